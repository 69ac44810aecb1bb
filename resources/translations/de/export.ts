<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>Der Export ist unvollständig.</translation></message>
<message><source>未能导出。</source><translation>Es wurde nichts exportiert.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>Diese Seiten sind noch nicht gespeichert oder ihre Dateien fehlen; sie wurden ausgelassen:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>Diese Seiten fehlen oder sind beschädigt; sie wurden ausgelassen:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>Diese Dateien konnten nicht geschrieben werden. Prüfen Sie, ob auf der Festplatte Platz frei ist und Sie in den Ordner schreiben dürfen:</translation></message>
<message><source>导出为 %@</source><translation>Als %@ exportieren</translation></message>
<message><source>导出…</source><translation>Exportieren …</translation></message>
<message><source>合并为一个文件</source><translation>Alle Seiten in einer Datei</translation></message>
<message><source>每页一个文件</source><translation>Eine Datei pro Seite</translation></message>
<message><source>输出方式</source><translation>Ausgabe</translation></message>
<message><source>扫描文档</source><translation>Gescanntes Dokument</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Jede ausgewählte Seite wird unter ihrem eigenen Namen als %@-Datei in einem Ordner Ihrer Wahl gespeichert.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>Gleichnamige Dateien in diesem Ordner werden ersetzt.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>„%@“ ist bereits vorhanden. Möchten Sie es ersetzen?</translation></message>
<message><source>替换</source><translation>Ersetzen</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>Dieser Ordner enthält bereits Dateien mit diesen Namen:
%@
Möchten Sie sie ersetzen?</translation></message>
<message><source>彩色</source><translation>Farbe</translation></message>
<message><source>灰度</source><translation>Graustufen</translation></message>
<message><source>颜色</source><translation>Farbe</translation></message>
<message><source>不压缩</source><translation>Keine</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (kleinere Datei)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (verlustfrei)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Gruppe 4 (Schwarzweiß)</translation></message>
<message><source>压缩方式</source><translation>Komprimierung</translation></message>
<message><source>导出前调整页面顺序</source><translation>Zuerst die Seitenreihenfolge prüfen</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A zur Langzeitarchivierung</translation></message>
<message><source>低（文件较小）</source><translation>Niedrig (kleinere Datei)</translation></message>
<message><source>中等</source><translation>Mittel</translation></message>
<message><source>高（细节更多）</source><translation>Hoch (mehr Details)</translation></message>
<message><source>统一纸张大小</source><translation>Gleiches Papierformat für alle Seiten</translation></message>
<message><source>纸张</source><translation>Papier</translation></message>
<message><source>纸张大小</source><translation>Papierformat</translation></message>
<message><source>大小…</source><translation>Format …</translation></message>
<message><source>纸张方向</source><translation>Papierausrichtung</translation></message>
<message><source>方向…</source><translation>Ausrichtung …</translation></message>
<message><source>纵向</source><translation>Hochformat</translation></message>
<message><source>横向</source><translation>Querformat</translation></message>
<message><source>上移至顶部</source><translation>Ganz nach oben</translation></message>
<message><source>上移</source><translation>Nach oben</translation></message>
<message><source>下移</source><translation>Nach unten</translation></message>
<message><source>下移至底部</source><translation>Ganz nach unten</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>%n Seite exportiert nach:
%@</numerusform><numerusform>%n Seiten exportiert nach:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>%n Seite exportiert in den Ordner:
%@</numerusform><numerusform>%n Seiten exportiert, je eine Datei, in den Ordner:
%@</numerusform></translation></message>
</context>
</TS>
