<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>Exportul este incomplet.</translation></message>
<message><source>未能导出。</source><translation>Nu s-a exportat nimic.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>Aceste pagini nu sunt încă salvate sau fișierele lor nu mai există și au fost omise:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>Aceste pagini lipsesc sau sunt deteriorate și au fost omise:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>Aceste fișiere nu au putut fi scrise. Verificați dacă mai este spațiu liber pe disc și dacă aveți drept de scriere în dosar:</translation></message>
<message><source>导出为 %@</source><translation>Exportă ca %@</translation></message>
<message><source>导出…</source><translation>Exportă…</translation></message>
<message><source>合并为一个文件</source><translation>Toate paginile într-un singur fișier</translation></message>
<message><source>每页一个文件</source><translation>Un fișier pentru fiecare pagină</translation></message>
<message><source>输出方式</source><translation>Mod de export</translation></message>
<message><source>扫描文档</source><translation>Document scanat</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Fiecare pagină selectată este salvată sub propriul nume ca fișier %@, într-un dosar ales de dumneavoastră.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>Fișierele cu același nume din acel dosar vor fi înlocuite.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>„%@” există deja. Doriți să îl înlocuiți?</translation></message>
<message><source>替换</source><translation>Înlocuiește</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>Acel dosar conține deja fișiere cu aceste nume:
%@
Doriți să le înlocuiți?</translation></message>
<message><source>彩色</source><translation>Color</translation></message>
<message><source>灰度</source><translation>Tonuri de gri</translation></message>
<message><source>颜色</source><translation>Culoare</translation></message>
<message><source>不压缩</source><translation>Fără</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (fișier mai mic)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (fără pierderi)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Grupa 4 (alb-negru)</translation></message>
<message><source>压缩方式</source><translation>Compresie</translation></message>
<message><source>导出前调整页面顺序</source><translation>Verifică mai întâi ordinea paginilor</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A, pentru arhivare pe termen lung</translation></message>
<message><source>低（文件较小）</source><translation>Scăzută (fișier mai mic)</translation></message>
<message><source>中等</source><translation>Medie</translation></message>
<message><source>高（细节更多）</source><translation>Ridicată (mai multe detalii)</translation></message>
<message><source>统一纸张大小</source><translation>Același format de hârtie pentru toate paginile</translation></message>
<message><source>纸张</source><translation>Hârtie</translation></message>
<message><source>纸张大小</source><translation>Formatul hârtiei</translation></message>
<message><source>大小…</source><translation>Format…</translation></message>
<message><source>纸张方向</source><translation>Orientarea hârtiei</translation></message>
<message><source>方向…</source><translation>Orientare…</translation></message>
<message><source>纵向</source><translation>Portret</translation></message>
<message><source>横向</source><translation>Peisaj</translation></message>
<message><source>上移至顶部</source><translation>Mută la început</translation></message>
<message><source>上移</source><translation>Mută în sus</translation></message>
<message><source>下移</source><translation>Mută în jos</translation></message>
<message><source>下移至底部</source><translation>Mută la sfârșit</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>%n pagină exportată în:
%@</numerusform><numerusform>%n pagini exportate în:
%@</numerusform><numerusform>%n de pagini exportate în:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>%n pagină exportată în dosarul:
%@</numerusform><numerusform>%n pagini exportate, câte un fișier fiecare, în dosarul:
%@</numerusform><numerusform>%n de pagini exportate, câte un fișier fiecare, în dosarul:
%@</numerusform></translation></message>
</context>
</TS>
