<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Previzualizare</translation></message>
<message><source>第一页</source><translation>Prima pagină</translation></message>
<message><source>上一页</source><translation>Pagina anterioară</translation></message>
<message><source>下一页</source><translation>Pagina următoare</translation></message>
<message><source>最后一页</source><translation>Ultima pagină</translation></message>
<message><source>页码</source><translation>Numărul paginii</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>și încă %n</numerusform><numerusform>și încă %n</numerusform><numerusform>și încă %n</numerusform></translation></message>
<message><source>正在处理此页</source><translation>Pagina este în curs de prelucrare</translation></message>
<message><source>处理完成后会自动显示。</source><translation>Va apărea aici imediat ce este gata.</translation></message>
<message><source>此页未能保存</source><translation>Pagina nu a putut fi salvată</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>Fotografia originală a fost păstrată. Faceți clic pe butonul de salvare din rândul paginii pentru a încerca din nou.</translation></message>
<message><source>无法显示此页</source><translation>Pagina nu poate fi afișată</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>Fișierul poate fi deteriorat. Scanați din nou pagina sau ștergeți-o.</translation></message>
<message><source>自适应</source><translation>Potrivește</translation></message>
<message><source>自适应宽高</source><translation>Potrivește în fereastră</translation></message>
<message><source>1:1显示</source><translation>Mărime reală</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>Salvați modificările acestei pagini?</translation></message>
<message><source>保存</source><translation>Salvează</translation></message>
<message><source>不保存</source><translation>Nu salva</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>Aceste fișiere nu au putut fi mutate la coșul de gunoi și rămân în listă. Verificați permisiunile dosarului:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>Aceste fișiere nu au putut fi șterse și rămân în listă. Verificați permisiunile dosarului:</translation></message>
<message><source>移到回收站</source><translation>Mută la coșul de gunoi</translation></message>
<message><source>删除</source><translation>Șterge</translation></message>
<message><source>删除所选文件？</source><translation>Ștergeți fișierele selectate?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>Fișierele care nu trec prin coșul de gunoi nu vor mai putea fi recuperate.</translation></message>
<message><source>彻底删除？</source><translation>Ștergeți acest fișier?</translation></message>
<message><source>已完成</source><translation>Gata</translation></message>
<message><source>未能保存</source><translation>Nesalvată</translation></message>
<message><source>处理中…</source><translation>Se prelucrează…</translation></message>
<message><source>图片尺寸：</source><translation>Dimensiunea imaginii:</translation></message>
<message><source>视频尺寸：</source><translation>Dimensiunea videoclipului:</translation></message>
<message><source>文件大小：</source><translation>Mărimea fișierului:</translation></message>
<message><source>创建时间：</source><translation>Creat:</translation></message>
<message><source>修改时间：</source><translation>Modificat:</translation></message>
<message><source>重试</source><translation>Reîncearcă</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Scanează din nou această pagină și înlocuiește-o</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Inserează pagini înaintea acesteia</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Inserează pagini după aceasta</translation></message>
<message><source>文件详细信息</source><translation>Detaliile fișierului</translation></message>
<message><source>删除此文件</source><translation>Șterge acest fișier</translation></message>
<message><source>文件列表</source><translation>Lista de fișiere</translation></message>
<message><source>全选</source><translation>Selectează tot</translation></message>
<message><source>打开所在文件夹</source><translation>Arată în dosar</translation></message>
<message><source>列表</source><translation>Listă</translation></message>
<message><source>缩略图</source><translation>Miniaturi</translation></message>
<message><source>所选页面</source><translation>Paginile selectate</translation></message>
<message><source>导出</source><translation>Exportă</translation></message>
<message><source>色彩</source><translation>Culoare</translation></message>
<message><source>旋转</source><translation>Rotește</translation></message>
<message><source>裁剪</source><translation>Decupează</translation></message>
<message><source>切边</source><translation>Taie marginile</translation></message>
<message><source>标准化</source><translation>Uniformizează</translation></message>
<message><source>空白页</source><translation>Pagini goale</translation></message>
<message><source>画质</source><translation>Calitate</translation></message>
<message><source>水印</source><translation>Filigran</translation></message>
<message><source>重命名</source><translation>Redenumește</translation></message>
<message><source>补孔</source><translation>Umple găurile</translation></message>
<message><source>大小</source><translation>Mărime</translation></message>
<message><source>擦除笔迹</source><translation>Șterge scrisul</translation></message>
<message><source>打印</source><translation>Imprimă</translation></message>
<message><source>可搜索PDF</source><translation>PDF căutabil</translation></message>
<message><source>文本</source><translation>Text</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Decupează dintr-odată pagini simple și pagini de carte.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Decupează dintr-odată pagini simple.</translation></message>
<message><source>正在打印…</source><translation>Se imprimă…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>Paginile nu au putut fi imprimate. Verificați imprimanta sau fișierul de ieșire și dacă paginile pot fi deschise.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Inserează înaintea acestei pagini</translation></message>
<message><source>在此文件之后进行追加</source><translation>Inserează după această pagină</translation></message>
<message><source>使用扫描仪扫描</source><translation>Scanează cu scanerul</translation></message>
<message><source>从本地选择文件</source><translation>Alege fișiere de pe acest calculator</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>Importarea unui dosar golește lista actuală; fișierele din listă rămân unde sunt. Continuați?</translation></message>
<message><source>导入文件，可多选</source><translation>Importă fișiere; se pot alege mai multe</translation></message>
<message><source>导入文件夹</source><translation>Importă un dosar</translation></message>
<message><source>还没有页面</source><translation>Încă nu există pagini</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Faceți clic pe Scanează sau importați un dosar de imagini.</translation></message>
<message><source>选择所有左页</source><translation>Selectează toate paginile din stânga</translation></message>
<message><source>选择所有右页</source><translation>Selectează toate paginile din dreapta</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>Lista nu conține pagini din stânga. Acestea provin din scanarea cărților deschise sau din tăierea marginilor.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>Lista nu conține pagini din dreapta. Acestea provin din scanarea cărților deschise sau din tăierea marginilor.</translation></message>
<message><source>选择所有视频</source><translation>Selectează toate videoclipurile</translation></message>
<message><source>选择所有图片</source><translation>Selectează toate imaginile</translation></message>
<message><source>列表中没有视频。</source><translation>Lista nu conține videoclipuri.</translation></message>
<message><source>列表中没有图片。</source><translation>Lista nu conține imagini.</translation></message>
<message><source>扫描</source><translation>Scanează</translation></message>
<message><source>没有正在预览的页面</source><translation>Nicio pagină de afișat</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Faceți clic pe o pagină din lista din dreapta pentru a o vedea aici.</translation></message>
</context>
</TS>
