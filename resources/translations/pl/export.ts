<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>Eksport jest niepełny.</translation></message>
<message><source>未能导出。</source><translation>Niczego nie wyeksportowano.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>Te strony nie są jeszcze zapisane lub ich pliki zniknęły, więc zostały pominięte:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>Te strony zaginęły lub są uszkodzone, więc zostały pominięte:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>Nie udało się zapisać tych plików. Sprawdź wolne miejsce na dysku i uprawnienia do zapisu w folderze:</translation></message>
<message><source>导出为 %@</source><translation>Eksportuj jako %@</translation></message>
<message><source>导出…</source><translation>Eksportuj…</translation></message>
<message><source>合并为一个文件</source><translation>Wszystkie strony w jednym pliku</translation></message>
<message><source>每页一个文件</source><translation>Każda strona w osobnym pliku</translation></message>
<message><source>输出方式</source><translation>Sposób zapisu</translation></message>
<message><source>扫描文档</source><translation>Zeskanowany dokument</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Każda zaznaczona strona zostanie zapisana pod własną nazwą jako plik %@ w wybranym folderze.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>Pliki o tych samych nazwach w tym folderze zostaną zastąpione.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>„%@” już istnieje. Czy chcesz go zastąpić?</translation></message>
<message><source>替换</source><translation>Zastąp</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>Ten folder zawiera już pliki o tych nazwach:
%@
Czy chcesz je zastąpić?</translation></message>
<message><source>彩色</source><translation>Kolorowy</translation></message>
<message><source>灰度</source><translation>Skala szarości</translation></message>
<message><source>颜色</source><translation>Kolor</translation></message>
<message><source>不压缩</source><translation>Bez kompresji</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (mniejszy plik)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (bezstratna)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Group 4 (czarno-biała)</translation></message>
<message><source>压缩方式</source><translation>Kompresja</translation></message>
<message><source>导出前调整页面顺序</source><translation>Najpierw sprawdź kolejność stron</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A do długoterminowej archiwizacji</translation></message>
<message><source>低（文件较小）</source><translation>Niska (mniejszy plik)</translation></message>
<message><source>中等</source><translation>Średnia</translation></message>
<message><source>高（细节更多）</source><translation>Wysoka (więcej szczegółów)</translation></message>
<message><source>统一纸张大小</source><translation>Ten sam rozmiar papieru dla wszystkich stron</translation></message>
<message><source>纸张</source><translation>Papier</translation></message>
<message><source>纸张大小</source><translation>Rozmiar papieru</translation></message>
<message><source>大小…</source><translation>Rozmiar…</translation></message>
<message><source>纸张方向</source><translation>Orientacja papieru</translation></message>
<message><source>方向…</source><translation>Orientacja…</translation></message>
<message><source>纵向</source><translation>Pionowa</translation></message>
<message><source>横向</source><translation>Pozioma</translation></message>
<message><source>上移至顶部</source><translation>Przenieś na początek</translation></message>
<message><source>上移</source><translation>Przenieś w górę</translation></message>
<message><source>下移</source><translation>Przenieś w dół</translation></message>
<message><source>下移至底部</source><translation>Przenieś na koniec</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>Wyeksportowano %n stronę do pliku:
%@</numerusform><numerusform>Wyeksportowano %n strony do pliku:
%@</numerusform><numerusform>Wyeksportowano %n stron do pliku:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>Wyeksportowano %n stronę do folderu:
%@</numerusform><numerusform>Wyeksportowano %n strony, każdą jako osobny plik, do folderu:
%@</numerusform><numerusform>Wyeksportowano %n stron, każdą jako osobny plik, do folderu:
%@</numerusform></translation></message>
</context>
</TS>
