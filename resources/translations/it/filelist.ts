<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Anteprima</translation></message>
<message><source>第一页</source><translation>Prima pagina</translation></message>
<message><source>上一页</source><translation>Pagina precedente</translation></message>
<message><source>下一页</source><translation>Pagina successiva</translation></message>
<message><source>最后一页</source><translation>Ultima pagina</translation></message>
<message><source>页码</source><translation>Numero di pagina</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>e altri %n</numerusform><numerusform>e altri %n</numerusform></translation></message>
<message><source>正在处理此页</source><translation>Elaborazione della pagina in corso</translation></message>
<message><source>处理完成后会自动显示。</source><translation>Comparirà qui non appena sarà pronta.</translation></message>
<message><source>此页未能保存</source><translation>Impossibile salvare questa pagina</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>La foto originale è stata conservata. Faccia clic sul pulsante di salvataggio nella riga della pagina per riprovare.</translation></message>
<message><source>无法显示此页</source><translation>Impossibile mostrare questa pagina</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>Il file potrebbe essere danneggiato. Scansioni di nuovo la pagina o la elimini.</translation></message>
<message><source>自适应</source><translation>Adatta</translation></message>
<message><source>自适应宽高</source><translation>Adatta alla finestra</translation></message>
<message><source>1:1显示</source><translation>Dimensioni reali</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>Salvare le modifiche a questa pagina?</translation></message>
<message><source>保存</source><translation>Salva</translation></message>
<message><source>不保存</source><translation>Non salvare</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>Non è stato possibile spostare questi file nel Cestino; restano nell’elenco. Controlli i permessi della cartella:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>Non è stato possibile eliminare questi file; restano nell’elenco. Controlli i permessi della cartella:</translation></message>
<message><source>移到回收站</source><translation>Sposta nel Cestino</translation></message>
<message><source>删除</source><translation>Elimina</translation></message>
<message><source>删除所选文件？</source><translation>Eliminare i file selezionati?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>I file che non passano dal Cestino non potranno essere recuperati.</translation></message>
<message><source>彻底删除？</source><translation>Eliminare questo file?</translation></message>
<message><source>已完成</source><translation>Completato</translation></message>
<message><source>未能保存</source><translation>Non salvata</translation></message>
<message><source>处理中…</source><translation>Elaborazione…</translation></message>
<message><source>图片尺寸：</source><translation>Dimensioni dell’immagine:</translation></message>
<message><source>视频尺寸：</source><translation>Dimensioni del video:</translation></message>
<message><source>文件大小：</source><translation>Dimensione del file:</translation></message>
<message><source>创建时间：</source><translation>Creato:</translation></message>
<message><source>修改时间：</source><translation>Modificato:</translation></message>
<message><source>重试</source><translation>Riprova</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Scansiona di nuovo questa pagina e sostituiscila</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Inserisci pagine prima di questa</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Inserisci pagine dopo questa</translation></message>
<message><source>文件详细信息</source><translation>Dettagli del file</translation></message>
<message><source>删除此文件</source><translation>Elimina questo file</translation></message>
<message><source>文件列表</source><translation>Elenco dei file</translation></message>
<message><source>全选</source><translation>Seleziona tutto</translation></message>
<message><source>打开所在文件夹</source><translation>Mostra nella cartella</translation></message>
<message><source>列表</source><translation>Elenco</translation></message>
<message><source>缩略图</source><translation>Miniature</translation></message>
<message><source>所选页面</source><translation>Pagine selezionate</translation></message>
<message><source>导出</source><translation>Esporta</translation></message>
<message><source>色彩</source><translation>Colore</translation></message>
<message><source>旋转</source><translation>Ruota</translation></message>
<message><source>裁剪</source><translation>Ritaglia</translation></message>
<message><source>切边</source><translation>Taglia bordi</translation></message>
<message><source>标准化</source><translation>Uniforma</translation></message>
<message><source>空白页</source><translation>Pagine bianche</translation></message>
<message><source>画质</source><translation>Qualità</translation></message>
<message><source>水印</source><translation>Filigrana</translation></message>
<message><source>重命名</source><translation>Rinomina</translation></message>
<message><source>补孔</source><translation>Riempi fori</translation></message>
<message><source>大小</source><translation>Dimensioni</translation></message>
<message><source>擦除笔迹</source><translation>Cancella scrittura</translation></message>
<message><source>打印</source><translation>Stampa</translation></message>
<message><source>可搜索PDF</source><translation>PDF ricercabile</translation></message>
<message><source>文本</source><translation>Testo</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Ritaglia in un colpo solo pagine singole e pagine di libri.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Ritaglia in un colpo solo pagine singole.</translation></message>
<message><source>正在打印…</source><translation>Stampa in corso…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>Impossibile stampare le pagine. Controlli la stampante o il file di destinazione, e che le pagine si possano aprire.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Inserisci prima di questa pagina</translation></message>
<message><source>在此文件之后进行追加</source><translation>Inserisci dopo questa pagina</translation></message>
<message><source>使用扫描仪扫描</source><translation>Scansiona con lo scanner</translation></message>
<message><source>从本地选择文件</source><translation>Scegli file su questo computer</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>L’importazione di una cartella svuota l’elenco attuale; i file dell’elenco restano dove sono. Continuare?</translation></message>
<message><source>导入文件，可多选</source><translation>Importa file; se ne possono scegliere più di uno</translation></message>
<message><source>导入文件夹</source><translation>Importa una cartella</translation></message>
<message><source>还没有页面</source><translation>Ancora nessuna pagina</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Faccia clic su Scansiona o importi una cartella di immagini.</translation></message>
<message><source>选择所有左页</source><translation>Seleziona tutte le pagine sinistre</translation></message>
<message><source>选择所有右页</source><translation>Seleziona tutte le pagine destre</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>Nell’elenco non ci sono pagine sinistre. Si ottengono scansionando un libro aperto o tagliando i bordi.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>Nell’elenco non ci sono pagine destre. Si ottengono scansionando un libro aperto o tagliando i bordi.</translation></message>
<message><source>选择所有视频</source><translation>Seleziona tutti i video</translation></message>
<message><source>选择所有图片</source><translation>Seleziona tutte le immagini</translation></message>
<message><source>列表中没有视频。</source><translation>Nell’elenco non ci sono video.</translation></message>
<message><source>列表中没有图片。</source><translation>Nell’elenco non ci sono immagini.</translation></message>
<message><source>扫描</source><translation>Scansiona</translation></message>
<message><source>没有正在预览的页面</source><translation>Nessuna pagina da mostrare</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Faccia clic su una pagina nell’elenco a destra per vederla qui.</translation></message>
</context>
</TS>
