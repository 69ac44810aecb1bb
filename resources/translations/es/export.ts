<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>La exportación está incompleta.</translation></message>
<message><source>未能导出。</source><translation>No se exportó nada.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>Estas páginas aún no se han guardado o sus archivos ya no existen, y se han omitido:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>Estas páginas faltan o están dañadas, y se han omitido:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>No se pudieron escribir estos archivos. Compruebe que hay espacio libre en el disco y que tiene permiso para escribir en la carpeta:</translation></message>
<message><source>导出为 %@</source><translation>Exportar como %@</translation></message>
<message><source>导出…</source><translation>Exportar…</translation></message>
<message><source>合并为一个文件</source><translation>Todas las páginas en un archivo</translation></message>
<message><source>每页一个文件</source><translation>Un archivo por página</translation></message>
<message><source>输出方式</source><translation>Salida</translation></message>
<message><source>扫描文档</source><translation>Documento escaneado</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Cada página seleccionada se guarda con su propio nombre como archivo %@ en la carpeta que elija.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>Se reemplazarán los archivos con el mismo nombre de esa carpeta.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>«%@» ya existe. ¿Desea reemplazarlo?</translation></message>
<message><source>替换</source><translation>Reemplazar</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>Esa carpeta ya contiene archivos con estos nombres:
%@
¿Desea reemplazarlos?</translation></message>
<message><source>彩色</source><translation>Color</translation></message>
<message><source>灰度</source><translation>Escala de grises</translation></message>
<message><source>颜色</source><translation>Color</translation></message>
<message><source>不压缩</source><translation>Ninguna</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (archivo más pequeño)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (sin pérdida)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Grupo 4 (blanco y negro)</translation></message>
<message><source>压缩方式</source><translation>Compresión</translation></message>
<message><source>导出前调整页面顺序</source><translation>Revisar antes el orden de las páginas</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A, para archivo a largo plazo</translation></message>
<message><source>低（文件较小）</source><translation>Baja (archivo más pequeño)</translation></message>
<message><source>中等</source><translation>Media</translation></message>
<message><source>高（细节更多）</source><translation>Alta (más detalle)</translation></message>
<message><source>统一纸张大小</source><translation>Mismo tamaño de papel para todas las páginas</translation></message>
<message><source>纸张</source><translation>Papel</translation></message>
<message><source>纸张大小</source><translation>Tamaño del papel</translation></message>
<message><source>大小…</source><translation>Tamaño…</translation></message>
<message><source>纸张方向</source><translation>Orientación del papel</translation></message>
<message><source>方向…</source><translation>Orientación…</translation></message>
<message><source>纵向</source><translation>Vertical</translation></message>
<message><source>横向</source><translation>Horizontal</translation></message>
<message><source>上移至顶部</source><translation>Mover al principio</translation></message>
<message><source>上移</source><translation>Subir</translation></message>
<message><source>下移</source><translation>Bajar</translation></message>
<message><source>下移至底部</source><translation>Mover al final</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>%n página exportada a:
%@</numerusform><numerusform>%n páginas exportadas a:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>%n página exportada a la carpeta:
%@</numerusform><numerusform>%n páginas exportadas, un archivo cada una, a la carpeta:
%@</numerusform></translation></message>
</context>
</TS>
