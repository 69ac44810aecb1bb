<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>Служба обработки изображений неожиданно остановилась.</translation></message>
<message><source>无法读取图像。</source><translation>Не удалось прочитать изображение.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>Не удалось обработать новый скан.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>Не удалось распрямить страницу по этим линиям.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>Не удалось сохранить данные для восстановления, поэтому при сбое ещё не обработанные страницы могут быть потеряны. Проверьте, есть ли место на диске.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>Не удалось сохранить данные для восстановления, поэтому эти файлы не удалены и остаются в списке. Проверьте, есть ли место на диске:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>Не удалось перенумеровать следующие страницы, поэтому вставленная страница получила имя %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>Не удалось сохранить новый скан, прежняя страница осталась без изменений. Отсканируйте эту страницу ещё раз.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>Не удалось сохранить: %@. Исходные снимки не потеряны: проверьте, есть ли место на диске и права на запись в папку, затем повторите попытку.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>Не удалось сохранить: %@. Исходные снимки не потеряны: закройте другие программы, чтобы освободить память, затем повторите попытку.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>Не удалось сохранить: %@. Исходные снимки не потеряны: повторите попытку.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>Не удалось сохранить: %@. Диск заполнен. Исходные снимки не потеряны: освободите место на диске, затем повторите попытку.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Не удалось скопировать эти файлы, они не вставлены:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>Имя файла %@ использовать нельзя.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>Изменено: %@. Остальные страницы остались прежними.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>Импортировано файлов: %d. Пропущено файлов: %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>не изображение JPEG</translation></message>
<message><source>不是图片</source><translation>не изображение</translation></message>
<message><source>文件为空</source><translation>пустой файл</translation></message>
<message><source>已损坏或不完整</source><translation>повреждён или записан не полностью</translation></message>
<message><source>文件过大</source><translation>слишком большой</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>Страница стала бы больше, чем может прочитать эта программа.</translation></message>
<message><source>文件名无法读取</source><translation>не удаётся прочитать имя файла</translation></message>
<message><source>无权读取此文件</source><translation>нет прав на чтение</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>такой JPEG прочитать нельзя</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Импортировать можно только файлы JPEG.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>Не удаётся прочитать папку %@. Проверьте, что она ещё существует и что у вас есть права на её чтение.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>Не удалось восстановить прошлый сеанс: программа завершилась некорректно, а её данные для восстановления повреждены.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>Повреждённые данные для восстановления сохранены в %@.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>Снимки того сеанса по-прежнему находятся в %@, и из них можно снова получить страницы.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>Эти снимки последнего сеанса не удаётся прочитать, и из них нельзя получить страницы:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>Этих страниц последнего сеанса больше нет на диске, и их нельзя создать заново:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>Вторая страница разворота с %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>Оборотная сторона этого листа, %@, ещё не объединена с ним. Повторите её обработку или удалите её, затем редактируйте лист.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>Оборотная сторона этого листа, %@, сейчас объединяется с ним. Редактируйте лист, когда это завершится.</translation></message>
</context>
</TS>
