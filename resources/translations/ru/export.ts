<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>Экспорт выполнен не полностью.</translation></message>
<message><source>未能导出。</source><translation>Ничего не экспортировано.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>Эти страницы ещё не сохранены или их файлов больше нет, они пропущены:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>Эти страницы потеряны или повреждены, они пропущены:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>Не удалось записать эти файлы. Проверьте, есть ли место на диске и права на запись в папку:</translation></message>
<message><source>导出为 %@</source><translation>Экспорт в %@</translation></message>
<message><source>导出…</source><translation>Экспорт…</translation></message>
<message><source>合并为一个文件</source><translation>Все страницы в один файл</translation></message>
<message><source>每页一个文件</source><translation>Каждая страница в отдельный файл</translation></message>
<message><source>输出方式</source><translation>Способ сохранения</translation></message>
<message><source>扫描文档</source><translation>Отсканированный документ</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Каждая выбранная страница будет сохранена под своим именем как файл %@ в выбранной вами папке.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>Файлы с такими же именами в этой папке будут заменены.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>«%@» уже существует. Заменить его?</translation></message>
<message><source>替换</source><translation>Заменить</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>В этой папке уже есть файлы с такими именами:
%@
Заменить их?</translation></message>
<message><source>彩色</source><translation>Цветной</translation></message>
<message><source>灰度</source><translation>Оттенки серого</translation></message>
<message><source>颜色</source><translation>Цвет</translation></message>
<message><source>不压缩</source><translation>Без сжатия</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (файл меньше)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (без потерь)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Group 4 (чёрно-белый)</translation></message>
<message><source>压缩方式</source><translation>Сжатие</translation></message>
<message><source>导出前调整页面顺序</source><translation>Сначала проверить порядок страниц</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A для долговременного хранения</translation></message>
<message><source>低（文件较小）</source><translation>Низкое (файл меньше)</translation></message>
<message><source>中等</source><translation>Среднее</translation></message>
<message><source>高（细节更多）</source><translation>Высокое (больше деталей)</translation></message>
<message><source>统一纸张大小</source><translation>Один формат бумаги для всех страниц</translation></message>
<message><source>纸张</source><translation>Бумага</translation></message>
<message><source>纸张大小</source><translation>Формат бумаги</translation></message>
<message><source>大小…</source><translation>Формат…</translation></message>
<message><source>纸张方向</source><translation>Ориентация бумаги</translation></message>
<message><source>方向…</source><translation>Ориентация…</translation></message>
<message><source>纵向</source><translation>Книжная</translation></message>
<message><source>横向</source><translation>Альбомная</translation></message>
<message><source>上移至顶部</source><translation>В начало</translation></message>
<message><source>上移</source><translation>Вверх</translation></message>
<message><source>下移</source><translation>Вниз</translation></message>
<message><source>下移至底部</source><translation>В конец</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>%n страница экспортирована в файл:
%@</numerusform><numerusform>%n страницы экспортированы в файл:
%@</numerusform><numerusform>%n страниц экспортировано в файл:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>%n страница экспортирована, по файлу на страницу, в папку:
%@</numerusform><numerusform>%n страницы экспортированы, по файлу на страницу, в папку:
%@</numerusform><numerusform>%n страниц экспортировано, по файлу на страницу, в папку:
%@</numerusform></translation></message>
</context>
</TS>
