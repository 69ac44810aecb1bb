<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Náhled</translation></message>
<message><source>第一页</source><translation>První stránka</translation></message>
<message><source>上一页</source><translation>Předchozí stránka</translation></message>
<message><source>下一页</source><translation>Další stránka</translation></message>
<message><source>最后一页</source><translation>Poslední stránka</translation></message>
<message><source>页码</source><translation>Číslo stránky</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>a %n další</numerusform><numerusform>a %n další</numerusform><numerusform>a %n dalších</numerusform></translation></message>
<message><source>正在处理此页</source><translation>Stránka se zpracovává</translation></message>
<message><source>处理完成后会自动显示。</source><translation>Zobrazí se tu, jakmile bude hotová.</translation></message>
<message><source>此页未能保存</source><translation>Stránku se nepodařilo uložit</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>Její snímek zůstal zachován. Zkuste to znovu tlačítkem pro uložení v jejím řádku.</translation></message>
<message><source>无法显示此页</source><translation>Stránku nelze zobrazit</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>Její soubor je možná poškozený. Naskenujte stránku znovu nebo ji smažte.</translation></message>
<message><source>自适应</source><translation>Přizpůsobit</translation></message>
<message><source>自适应宽高</source><translation>Přizpůsobit oknu</translation></message>
<message><source>1:1显示</source><translation>Skutečná velikost</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>Uložit změny této stránky?</translation></message>
<message><source>保存</source><translation>Uložit</translation></message>
<message><source>不保存</source><translation>Neukládat</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>Tyto soubory se nepodařilo přesunout do koše, proto zůstávají v seznamu. Zkontrolujte oprávnění ke složce:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>Tyto soubory se nepodařilo smazat, proto zůstávají v seznamu. Zkontrolujte oprávnění ke složce:</translation></message>
<message><source>移到回收站</source><translation>Přesunout do koše</translation></message>
<message><source>删除</source><translation>Smazat</translation></message>
<message><source>删除所选文件？</source><translation>Smazat vybrané soubory?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>Soubory smazané mimo koš nelze obnovit.</translation></message>
<message><source>彻底删除？</source><translation>Smazat tento soubor?</translation></message>
<message><source>已完成</source><translation>Hotovo</translation></message>
<message><source>未能保存</source><translation>Neuloženo</translation></message>
<message><source>处理中…</source><translation>Zpracovává se…</translation></message>
<message><source>图片尺寸：</source><translation>Velikost obrázku:</translation></message>
<message><source>视频尺寸：</source><translation>Velikost videa:</translation></message>
<message><source>文件大小：</source><translation>Velikost souboru:</translation></message>
<message><source>创建时间：</source><translation>Vytvořeno:</translation></message>
<message><source>修改时间：</source><translation>Změněno:</translation></message>
<message><source>重试</source><translation>Zkusit znovu</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Naskenovat tuto stránku znovu a nahradit ji</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Vložit stránky před tuto</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Vložit stránky za tuto</translation></message>
<message><source>文件详细信息</source><translation>Podrobnosti o souboru</translation></message>
<message><source>删除此文件</source><translation>Smazat tento soubor</translation></message>
<message><source>文件列表</source><translation>Seznam souborů</translation></message>
<message><source>全选</source><translation>Vybrat vše</translation></message>
<message><source>打开所在文件夹</source><translation>Zobrazit ve složce</translation></message>
<message><source>列表</source><translation>Seznam</translation></message>
<message><source>缩略图</source><translation>Miniatury</translation></message>
<message><source>所选页面</source><translation>Vybrané stránky</translation></message>
<message><source>导出</source><translation>Exportovat</translation></message>
<message><source>色彩</source><translation>Barvy</translation></message>
<message><source>旋转</source><translation>Otočit</translation></message>
<message><source>裁剪</source><translation>Oříznout</translation></message>
<message><source>切边</source><translation>Oříznout okraje</translation></message>
<message><source>标准化</source><translation>Sjednotit</translation></message>
<message><source>空白页</source><translation>Prázdné stránky</translation></message>
<message><source>画质</source><translation>Kvalita</translation></message>
<message><source>水印</source><translation>Vodoznak</translation></message>
<message><source>重命名</source><translation>Přejmenovat</translation></message>
<message><source>补孔</source><translation>Vyplnit otvory</translation></message>
<message><source>大小</source><translation>Velikost</translation></message>
<message><source>擦除笔迹</source><translation>Vymazat rukopis</translation></message>
<message><source>打印</source><translation>Tisk</translation></message>
<message><source>可搜索PDF</source><translation>Prohledávatelné PDF</translation></message>
<message><source>文本</source><translation>Prostý text</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Oříznutí jednotlivých stránek i stránek knihy najednou.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Oříznutí jednotlivých stránek najednou.</translation></message>
<message><source>正在打印…</source><translation>Tiskne se…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>Stránky se nepodařilo vytisknout. Zkontrolujte tiskárnu nebo výstupní soubor a zda lze vybrané stránky otevřít.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Vložit před tuto stránku</translation></message>
<message><source>在此文件之后进行追加</source><translation>Vložit za tuto stránku</translation></message>
<message><source>使用扫描仪扫描</source><translation>Naskenovat stránky</translation></message>
<message><source>从本地选择文件</source><translation>Vybrat soubory v tomto počítači</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>Import složky vymaže aktuální seznam stránek. Soubory těchto stránek zůstanou na svém místě. Pokračovat?</translation></message>
<message><source>导入文件，可多选</source><translation>Importovat soubory, lze vybrat více</translation></message>
<message><source>导入文件夹</source><translation>Importovat složku</translation></message>
<message><source>还没有页面</source><translation>Zatím žádné stránky</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Klikněte na „Skenovat“, nebo importujte složku s obrázky.</translation></message>
<message><source>选择所有左页</source><translation>Vybrat všechny levé stránky</translation></message>
<message><source>选择所有右页</source><translation>Vybrat všechny pravé stránky</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>V seznamu nejsou žádné levé stránky. Vznikají při skenování dvoustran nebo při ořezávání okrajů.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>V seznamu nejsou žádné pravé stránky. Vznikají při skenování dvoustran nebo při ořezávání okrajů.</translation></message>
<message><source>选择所有视频</source><translation>Vybrat všechna videa</translation></message>
<message><source>选择所有图片</source><translation>Vybrat všechny obrázky</translation></message>
<message><source>列表中没有视频。</source><translation>V seznamu nejsou žádná videa.</translation></message>
<message><source>列表中没有图片。</source><translation>V seznamu nejsou žádné obrázky.</translation></message>
<message><source>扫描</source><translation>Skenovat</translation></message>
<message><source>没有正在预览的页面</source><translation>Žádná stránka k zobrazení</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Klikněte na stránku v seznamu vpravo a zobrazí se tady.</translation></message>
</context>
</TS>
