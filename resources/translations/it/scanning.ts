<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>Impossibile aprire un programma per mostrare la pagina. Si trova in %@</translation></message>
<message><source>框选区域</source><translation>Area selezionata</translation></message>
<message><source>全部删除</source><translation>Elimina tutto</translation></message>
<message><source>实时画面</source><translation>Immagine dal vivo</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>L’immagine ricevuta dallo scanner è danneggiata.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>La pagina appena scansionata non è utilizzabile. La scansioni di nuovo.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>La pagina appena scansionata non è arrivata completa dallo scanner e non è stata salvata. La scansioni di nuovo.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n delle pagine appena scansionate non è arrivata completa dallo scanner e non è stata salvata. La scansioni di nuovo.</numerusform><numerusform>%n delle pagine appena scansionate non sono arrivate complete dallo scanner e non sono state salvate. Le scansioni di nuovo.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Riempi gli angoli arrotondati</translation></message>
<message><source>按文字方向自动转正</source><translation>Orienta le pagine in base al testo</translation></message>
<message><source>修补残缺的页边</source><translation>Ripara i bordi danneggiati</translation></message>
<message><source>调整裁切边距</source><translation>Regola i margini di ritaglio</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>I valori positivi tagliano più bordo, quelli negativi ne mantengono di più.</translation></message>
<message><source>左右边距</source><translation>Sinistra e destra</translation></message>
<message><source>上下边距</source><translation>Sopra e sotto</translation></message>
<message><source>-100 至 100 像素</source><translation>Da -100 a 100 pixel</translation></message>
<message><source>平整纸张设置</source><translation>Impostazioni Foglio piano</translation></message>
<message><source>去除黑边</source><translation>Rimuovi i bordi neri</translation></message>
<message><source>一次扫描多个目标</source><translation>Scansiona più documenti insieme</translation></message>
<message><source>正反面合成设置</source><translation>Impostazioni Fronte e retro</translation></message>
<message><source>上下排列</source><translation>Uno sopra l’altro</translation></message>
<message><source>左右排列</source><translation>Affiancati</translation></message>
<message><source>合成页的纸张</source><translation>Formato carta</translation></message>
<message><source>排列方式</source><translation>Disposizione</translation></message>
<message><source>曲面书籍设置</source><translation>Impostazioni Libro aperto</translation></message>
<message><source>去除按书的手指</source><translation>Rimuovi le dita che tengono il libro</translation></message>
<message><source>戴指套去手指</source><translation>Con ditali</translation></message>
<message><source>不戴指套去手指</source><translation>Dita nude</translation></message>
<message><source>智能分页</source><translation>Dividi in pagine</translation></message>
<message><source>保留左右两页</source><translation>Mantieni entrambe le pagine</translation></message>
<message><source>只保留左页</source><translation>Mantieni solo la pagina sinistra</translation></message>
<message><source>只保留右页</source><translation>Mantieni solo la pagina destra</translation></message>
<message><source>左页在前</source><translation>Prima la pagina sinistra</translation></message>
<message><source>右页在前</source><translation>Prima la pagina destra</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>La rimozione delle dita nude può non riuscire quando:
1. le dita hanno un colore simile a quello della carta;
2. le unghie sono lunghe o decorate.
In questi casi, scelga «Con ditali».</translation></message>
<message><source>下次不再提示</source><translation>Non mostrare più</translation></message>
<message><source>选择要保留的页面</source><translation>Scegli la pagina da mantenere</translation></message>
<message><source>两页保留为一张图片</source><translation>Mantieni entrambe in un’unica immagine</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>Ha scansionato due pagine, ma ne viene sostituita solo una.</translation></message>
<message><source>复制所选</source><translation>Copia selezione</translation></message>
<message><source>选择此条码</source><translation>Seleziona questo codice</translation></message>
<message><source>复制</source><translation>Copia</translation></message>
<message><source>复制成功</source><translation>Copiato</translation></message>
<message><source>平整纸张</source><translation>Foglio piano</translation></message>
<message><source>曲面书籍</source><translation>Libro aperto</translation></message>
<message><source>正反面合成</source><translation>Fronte e retro</translation></message>
<message><source>手动选区</source><translation>Selezione manuale</translation></message>
<message><source>不处理</source><translation>Nessuna elaborazione</translation></message>
<message><source>色彩模式</source><translation>Modalità colore</translation></message>
<message><source>处理方式</source><translation>Elaborazione</translation></message>
<message><source>双击重试</source><translation>Doppio clic per riprovare</translation></message>
<message><source>本次扫描的页面</source><translation>Pagine appena scansionate</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>Le pagine scansionate compariranno qui</translation></message>
<message><source>请将书脊对准中线</source><translation>Allinei il dorso del libro alla linea centrale</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Giri il foglio e scansioni il retro</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Appoggi il foglio a faccia in su e scansioni il fronte</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Tracci con il mouse le aree da scansionare</translation></message>
<message><source>对焦</source><translation>Messa a fuoco</translation></message>
<message><source>提示音</source><translation>Segnale acustico</translation></message>
<message><source>曝光</source><translation>Esposizione</translation></message>
<message><source>曝光：自动</source><translation>Esposizione: automatica</translation></message>
<message><source>曝光：手动</source><translation>Esposizione: manuale</translation></message>
<message><source>提示音已打开</source><translation>Segnale acustico attivo</translation></message>
<message><source>提示音已关闭</source><translation>Segnale acustico disattivato</translation></message>
<message><source>返回</source><translation>Indietro</translation></message>
<message><source>导入</source><translation>Importa</translation></message>
<message><source>命名规则</source><translation>Nomi</translation></message>
<message><source>打开保存文件夹</source><translation>Apri la cartella delle pagine</translation></message>
<message><source>向左旋转</source><translation>Ruota a sinistra</translation></message>
<message><source>向右旋转</source><translation>Ruota a destra</translation></message>
<message><source>自动检测翻页</source><translation>Scansiona al cambio pagina</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>Uno scatto non è arrivato dallo scanner. Controlli il cavo USB e le ultime pagine, poi scansioni di nuovo la pagina mancante.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>Lo scanner non ha iniziato a inviare l’immagine. Scolleghi il cavo USB, attenda qualche secondo e lo ricolleghi. Se l’immagine continua a non arrivare, spenga e riaccenda lo scanner.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>In attesa dell’immagine dello scanner. Se non compare, scolleghi il cavo USB e lo ricolleghi.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>La fotocamera dello scanner invia immagini di soli %@ pixel, meno dei %@ necessari. Le pagine vengono ingrandite alle loro dimensioni, ma mostrano meno dettagli della risoluzione scelta.</translation></message>
<message><source>已扫描</source><translation>Scansionate</translation></message>
<message><source>已处理</source><translation>Elaborate</translation></message>
<message><source>正在接收图像…</source><translation>Ricezione dell’immagine…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Alcune pagine sono ancora in elaborazione. Attenda un momento.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Consenta a questo utente di usare la fotocamera (di solito aggiungendolo al gruppo “video” e accedendo di nuovo), poi riavvii il programma per continuare.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>Non è stato possibile salvare una pagina, quindi «Scansiona al cambio pagina» è stato disattivato. Riattivalo quando sarà di nuovo possibile salvare le pagine.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>Il foglio %@ è stato modificato dopo la scansione del fronte, quindi il retro non gli verrà più unito. Appoggi il foglio successivo a faccia in su e scansioni il fronte. Per scansionare insieme i due lati di quel foglio, scelga «Scansiona di nuovo questa pagina e sostituiscila» nell’elenco dei file.</translation></message>
</context>
</TS>
