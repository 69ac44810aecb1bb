<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>The export is incomplete.</translation></message>
<message><source>未能导出。</source><translation>Nothing was exported.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>These pages are not saved yet, or their files are gone, and were left out:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>These pages are missing or damaged, and were left out:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>These files could not be written. Check that the disk has free space and that you may write to the folder:</translation></message>
<message><source>导出为 %@</source><translation>Export as %@</translation></message>
<message><source>导出…</source><translation>Export…</translation></message>
<message><source>合并为一个文件</source><translation>All pages in one file</translation></message>
<message><source>每页一个文件</source><translation>One file per page</translation></message>
<message><source>输出方式</source><translation>Output</translation></message>
<message><source>扫描文档</source><translation>Scanned document</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Each selected page is saved under its own name as a %@ file, in a folder that you choose.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>Files of the same name in that folder are replaced.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>“%@” already exists. Do you want to replace it?</translation></message>
<message><source>替换</source><translation>Replace</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>That folder already holds files of these names:
%@
Do you want to replace them?</translation></message>
<message><source>彩色</source><translation>Colour</translation></message>
<message><source>灰度</source><translation>Greyscale</translation></message>
<message><source>颜色</source><translation>Colour</translation></message>
<message><source>不压缩</source><translation>None</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (smaller file)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (lossless)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Group 4 (black and white)</translation></message>
<message><source>压缩方式</source><translation>Compression</translation></message>
<message><source>导出前调整页面顺序</source><translation>Review the page order first</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A, for long-term archiving</translation></message>
<message><source>低（文件较小）</source><translation>Low (smaller file)</translation></message>
<message><source>中等</source><translation>Medium</translation></message>
<message><source>高（细节更多）</source><translation>High (more detail)</translation></message>
<message><source>统一纸张大小</source><translation>Same paper size for all pages</translation></message>
<message><source>纸张</source><translation>Paper</translation></message>
<message><source>纸张大小</source><translation>Paper size</translation></message>
<message><source>大小…</source><translation>Size…</translation></message>
<message><source>纸张方向</source><translation>Paper orientation</translation></message>
<message><source>方向…</source><translation>Orientation…</translation></message>
<message><source>纵向</source><translation>Portrait</translation></message>
<message><source>横向</source><translation>Landscape</translation></message>
<message><source>上移至顶部</source><translation>Move to the top</translation></message>
<message><source>上移</source><translation>Move up</translation></message>
<message><source>下移</source><translation>Move down</translation></message>
<message><source>下移至底部</source><translation>Move to the bottom</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>%n page exported to:
%@</numerusform><numerusform>%n pages exported to:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>%n page exported to the folder:
%@</numerusform><numerusform>%n pages exported, one file each, to the folder:
%@</numerusform></translation></message>
</context>
</TS>
