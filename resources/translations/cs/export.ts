<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>Export není úplný.</translation></message>
<message><source>未能导出。</source><translation>Nic nebylo exportováno.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>Tyto stránky ještě nejsou uložené nebo jejich soubory zmizely, proto byly vynechány:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>Tyto stránky chybějí nebo jsou poškozené, proto byly vynechány:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>Tyto soubory se nepodařilo zapsat. Zkontrolujte volné místo na disku a oprávnění k zápisu do složky:</translation></message>
<message><source>导出为 %@</source><translation>Exportovat jako %@</translation></message>
<message><source>导出…</source><translation>Exportovat…</translation></message>
<message><source>合并为一个文件</source><translation>Všechny stránky do jednoho souboru</translation></message>
<message><source>每页一个文件</source><translation>Každá stránka do samostatného souboru</translation></message>
<message><source>输出方式</source><translation>Způsob uložení</translation></message>
<message><source>扫描文档</source><translation>Naskenovaný dokument</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Každá vybraná stránka se uloží pod svým názvem jako soubor %@ do složky, kterou zvolíte.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>Soubory se stejným názvem v této složce budou nahrazeny.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>„%@“ již existuje. Chcete jej nahradit?</translation></message>
<message><source>替换</source><translation>Nahradit</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>Tato složka již obsahuje soubory s těmito názvy:
%@
Chcete je nahradit?</translation></message>
<message><source>彩色</source><translation>Barevný</translation></message>
<message><source>灰度</source><translation>Odstíny šedi</translation></message>
<message><source>颜色</source><translation>Barva</translation></message>
<message><source>不压缩</source><translation>Bez komprese</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (menší soubor)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (bezeztrátová)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Group 4 (černobílá)</translation></message>
<message><source>压缩方式</source><translation>Komprese</translation></message>
<message><source>导出前调整页面顺序</source><translation>Nejdřív zkontrolovat pořadí stránek</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A pro dlouhodobou archivaci</translation></message>
<message><source>低（文件较小）</source><translation>Nízká (menší soubor)</translation></message>
<message><source>中等</source><translation>Střední</translation></message>
<message><source>高（细节更多）</source><translation>Vysoká (více detailů)</translation></message>
<message><source>统一纸张大小</source><translation>Stejný formát papíru pro všechny stránky</translation></message>
<message><source>纸张</source><translation>Papír</translation></message>
<message><source>纸张大小</source><translation>Formát papíru</translation></message>
<message><source>大小…</source><translation>Formát…</translation></message>
<message><source>纸张方向</source><translation>Orientace papíru</translation></message>
<message><source>方向…</source><translation>Orientace…</translation></message>
<message><source>纵向</source><translation>Na výšku</translation></message>
<message><source>横向</source><translation>Na šířku</translation></message>
<message><source>上移至顶部</source><translation>Přesunout na začátek</translation></message>
<message><source>上移</source><translation>Posunout nahoru</translation></message>
<message><source>下移</source><translation>Posunout dolů</translation></message>
<message><source>下移至底部</source><translation>Přesunout na konec</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>Exportována %n stránka do souboru:
%@</numerusform><numerusform>Exportovány %n stránky do souboru:
%@</numerusform><numerusform>Exportováno %n stránek do souboru:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>Exportována %n stránka do složky:
%@</numerusform><numerusform>Exportovány %n stránky, každá do vlastního souboru, do složky:
%@</numerusform><numerusform>Exportováno %n stránek, každá do vlastního souboru, do složky:
%@</numerusform></translation></message>
</context>
</TS>
