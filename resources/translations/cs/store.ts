<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>Služba pro zpracování obrazu se neočekávaně ukončila.</translation></message>
<message><source>无法读取图像。</source><translation>Obrázek se nepodařilo načíst.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>Nový sken se nepodařilo zpracovat.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>Stránku se nepodařilo podle těchto čar narovnat.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>Záznam pro obnovení se nepodařilo uložit, takže při pádu programu by se mohly ztratit stránky, které ještě čekají na zpracování. Zkontrolujte volné místo na disku.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>Záznam pro obnovení se nepodařilo uložit, takže tyto soubory nebyly smazány a zůstávají v seznamu. Zkontrolujte volné místo na disku:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>Následující stránky se nepodařilo přečíslovat, proto vložená stránka dostala název %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>Nový sken se nepodařilo uložit, původní stránka zůstala zachována. Naskenujte tuto stránku znovu.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>Nepodařilo se uložit: %@. Snímky zůstaly zachovány: zkontrolujte volné místo na disku a oprávnění k zápisu do složky a zkuste to znovu.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>Nepodařilo se uložit: %@. Snímky zůstaly zachovány: zavřete jiné programy, aby se uvolnila paměť, a zkuste to znovu.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>Nepodařilo se uložit: %@. Snímky zůstaly zachovány: zkuste to znovu.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>Nepodařilo se uložit: %@. Disk je plný. Snímky zůstaly zachovány: uvolněte místo na disku a zkuste to znovu.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Tyto soubory se nepodařilo zkopírovat, proto nebyly vloženy:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>Název souboru %@ nelze použít.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>Změněno: %@. Ostatní stránky zůstaly beze změny.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>Importované soubory: %d. Vynechané soubory: %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>není ve formátu JPEG</translation></message>
<message><source>不是图片</source><translation>není obrázek</translation></message>
<message><source>文件为空</source><translation>prázdný soubor</translation></message>
<message><source>已损坏或不完整</source><translation>poškozený nebo neúplný</translation></message>
<message><source>文件过大</source><translation>příliš velký</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>Stránka by byla větší, než jakou tento program dokáže přečíst.</translation></message>
<message><source>文件名无法读取</source><translation>jeho název nelze přečíst</translation></message>
<message><source>无权读取此文件</source><translation>chybí oprávnění ke čtení</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>tento druh JPEG nelze přečíst</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Importovat lze jen soubory JPEG.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>Složku %@ nelze přečíst. Zkontrolujte, zda stále existuje a zda máte oprávnění ke čtení.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>Minulou relaci se nepodařilo obnovit: program se neukončil správně a jeho záznam pro obnovení je poškozený.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>Poškozený záznam byl uložen do %@.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>Snímky z té relace jsou stále v %@ a lze z nich znovu zpracovat stránky.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>Tyto snímky z minulé relace nelze přečíst, a proto z nich nelze vytvořit stránky:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>Tyto stránky z minulé relace už nejsou na disku a nelze je znovu vytvořit:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>Druhá stránka dvojstrany s %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>Rub tohoto listu, %@, k němu ještě nebyl připojen. Zkuste rub znovu nebo ho smažte a potom list upravte.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>Rub tohoto listu, %@, se k němu právě připojuje. List upravte, až to skončí.</translation></message>
</context>
</TS>
