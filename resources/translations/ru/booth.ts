<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Запись_</translation></message>
<message><source>截图_</source><translation>Снимок_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Не удалось сохранить видеозапись. Проверьте, есть ли место на диске, и папку для видеозаписей.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>Диск заполнен, запись остановлена. Всё, что было записано до этого, сохранено.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>Сканер отключён, запись остановлена. Всё, что было записано до этого, сохранено.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Не удалось сохранить снимок экрана. Проверьте, есть ли место на диске, и папку для снимков экрана.
%@</translation></message>
<message><source>视频加载失败</source><translation>Не удаётся воспроизвести видео</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>Возможно, файл повреждён или перемещён.</translation></message>
<message><source>播放</source><translation>Воспроизвести</translation></message>
<message><source>暂停</source><translation>Пауза</translation></message>
<message><source>停止</source><translation>Остановить</translation></message>
<message><source>播放进度</source><translation>Позиция воспроизведения</translation></message>
<message><source>画笔</source><translation>Перо</translation></message>
<message><source>画笔颜色 %d</source><translation>Цвет пера %d</translation></message>
<message><source>清除笔迹</source><translation>Стереть рисунок</translation></message>
<message><source>截图</source><translation>Снимок экрана</translation></message>
<message><source>开始录像</source><translation>Записать</translation></message>
<message><source>结束录像</source><translation>Остановить запись</translation></message>
<message><source>还没有录像或截图</source><translation>Видеозаписей пока нет</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Откройте документ-камеру, чтобы записать видео или сделать снимок экрана.</translation></message>
<message><source>打开视频展台</source><translation>Открыть документ-камеру</translation></message>
<message><source>截图导出为 PDF</source><translation>Экспорт снимков экрана в PDF</translation></message>
<message><source>录像尺寸</source><translation>Размер видео</translation></message>
<message><source>录像中</source><translation>Идёт запись</translation></message>
<message><source>请开始录像</source><translation>Готово к записи</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Запись изображения с камеры со звуком</translation></message>
<message><source>识别画面中的条码</source><translation>Распознавание штрихкодов на изображении с камеры</translation></message>
<message><source>识别并命名</source><translation>Назвать следующую страницу по коду</translation></message>
<message><source>实时识别，显示数据</source><translation>Показывать коды</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>Идёт запись. Сохранить её и выйти?</translation></message>
</context>
</TS>
