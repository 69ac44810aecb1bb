<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Просмотр</translation></message>
<message><source>第一页</source><translation>Первая страница</translation></message>
<message><source>上一页</source><translation>Предыдущая страница</translation></message>
<message><source>下一页</source><translation>Следующая страница</translation></message>
<message><source>最后一页</source><translation>Последняя страница</translation></message>
<message><source>页码</source><translation>Номер страницы</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>и ещё %n</numerusform><numerusform>и ещё %n</numerusform><numerusform>и ещё %n</numerusform></translation></message>
<message><source>正在处理此页</source><translation>Страница обрабатывается</translation></message>
<message><source>处理完成后会自动显示。</source><translation>Она появится здесь, как только будет готова.</translation></message>
<message><source>此页未能保存</source><translation>Не удалось сохранить страницу</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>Её исходный снимок не потерян. Нажмите кнопку сохранения в её строке, чтобы повторить попытку.</translation></message>
<message><source>无法显示此页</source><translation>Не удаётся показать страницу</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>Возможно, её файл повреждён. Отсканируйте страницу ещё раз или удалите её.</translation></message>
<message><source>自适应</source><translation>По размеру</translation></message>
<message><source>自适应宽高</source><translation>По размеру окна</translation></message>
<message><source>1:1显示</source><translation>Фактический размер</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>Сохранить изменения этой страницы?</translation></message>
<message><source>保存</source><translation>Сохранить</translation></message>
<message><source>不保存</source><translation>Не сохранять</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>Не удалось переместить эти файлы в корзину, они остались в списке. Проверьте права доступа к папке:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>Не удалось удалить эти файлы, они остались в списке. Проверьте права доступа к папке:</translation></message>
<message><source>移到回收站</source><translation>Переместить в корзину</translation></message>
<message><source>删除</source><translation>Удалить</translation></message>
<message><source>删除所选文件？</source><translation>Удалить выбранные файлы?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>Файлы, удалённые без корзины, восстановить нельзя.</translation></message>
<message><source>彻底删除？</source><translation>Удалить этот файл?</translation></message>
<message><source>已完成</source><translation>Готово</translation></message>
<message><source>未能保存</source><translation>Не сохранено</translation></message>
<message><source>处理中…</source><translation>Обработка…</translation></message>
<message><source>图片尺寸：</source><translation>Размер изображения:</translation></message>
<message><source>视频尺寸：</source><translation>Размер видео:</translation></message>
<message><source>文件大小：</source><translation>Размер файла:</translation></message>
<message><source>创建时间：</source><translation>Создан:</translation></message>
<message><source>修改时间：</source><translation>Изменён:</translation></message>
<message><source>重试</source><translation>Повторить</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Отсканировать страницу заново и заменить её</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Вставить страницы перед этой</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Вставить страницы после этой</translation></message>
<message><source>文件详细信息</source><translation>Сведения о файле</translation></message>
<message><source>删除此文件</source><translation>Удалить этот файл</translation></message>
<message><source>文件列表</source><translation>Список файлов</translation></message>
<message><source>全选</source><translation>Выбрать все</translation></message>
<message><source>打开所在文件夹</source><translation>Показать в папке</translation></message>
<message><source>列表</source><translation>Список</translation></message>
<message><source>缩略图</source><translation>Миниатюры</translation></message>
<message><source>所选页面</source><translation>Выбранные страницы</translation></message>
<message><source>导出</source><translation>Экспорт</translation></message>
<message><source>色彩</source><translation>Цвет</translation></message>
<message><source>旋转</source><translation>Повернуть</translation></message>
<message><source>裁剪</source><translation>Обрезать</translation></message>
<message><source>切边</source><translation>Подрезать края</translation></message>
<message><source>标准化</source><translation>Единый формат</translation></message>
<message><source>空白页</source><translation>Пустые страницы</translation></message>
<message><source>画质</source><translation>Качество</translation></message>
<message><source>水印</source><translation>Водяной знак</translation></message>
<message><source>重命名</source><translation>Переименовать</translation></message>
<message><source>补孔</source><translation>Заполнить отверстия</translation></message>
<message><source>大小</source><translation>Размер</translation></message>
<message><source>擦除笔迹</source><translation>Стереть рукописный текст</translation></message>
<message><source>打印</source><translation>Печать</translation></message>
<message><source>可搜索PDF</source><translation>PDF с поиском</translation></message>
<message><source>文本</source><translation>Текст</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Обрезка одиночных страниц и страниц книги за один раз.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Обрезка одиночных страниц за один раз.</translation></message>
<message><source>正在打印…</source><translation>Печать…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>Не удалось напечатать страницы. Проверьте принтер или файл для вывода, а также открываются ли выбранные страницы.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Вставить перед этой страницей</translation></message>
<message><source>在此文件之后进行追加</source><translation>Вставить после этой страницы</translation></message>
<message><source>使用扫描仪扫描</source><translation>Отсканировать на сканере</translation></message>
<message><source>从本地选择文件</source><translation>Выбрать файлы на компьютере</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>Импорт папки очистит текущий список страниц. Файлы этих страниц останутся на своих местах. Продолжить?</translation></message>
<message><source>导入文件，可多选</source><translation>Импортировать файлы, можно выбрать несколько</translation></message>
<message><source>导入文件夹</source><translation>Импортировать папку</translation></message>
<message><source>还没有页面</source><translation>Страниц пока нет</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Нажмите «Сканировать» или импортируйте папку с изображениями.</translation></message>
<message><source>选择所有左页</source><translation>Выбрать все левые страницы</translation></message>
<message><source>选择所有右页</source><translation>Выбрать все правые страницы</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>В списке нет левых страниц. Они появляются при сканировании разворотов или подрезке краёв.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>В списке нет правых страниц. Они появляются при сканировании разворотов или подрезке краёв.</translation></message>
<message><source>选择所有视频</source><translation>Выбрать все видео</translation></message>
<message><source>选择所有图片</source><translation>Выбрать все изображения</translation></message>
<message><source>列表中没有视频。</source><translation>В списке нет видео.</translation></message>
<message><source>列表中没有图片。</source><translation>В списке нет изображений.</translation></message>
<message><source>扫描</source><translation>Сканировать</translation></message>
<message><source>没有正在预览的页面</source><translation>Нет страницы для просмотра</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Щёлкните страницу в списке справа, чтобы увидеть её здесь.</translation></message>
</context>
</TS>
