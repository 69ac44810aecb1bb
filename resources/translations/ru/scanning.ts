<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>Не удалось открыть программу для просмотра изображений. Страница находится здесь: %@</translation></message>
<message><source>框选区域</source><translation>Область выделения</translation></message>
<message><source>全部删除</source><translation>Удалить все</translation></message>
<message><source>实时画面</source><translation>Изображение с камеры</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>Изображение со сканера повреждено.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>Только что снятую страницу нельзя использовать. Отсканируйте её ещё раз.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>Только что снятая страница пришла со сканера не целиком и не была сохранена. Отсканируйте её ещё раз.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n из только что снятых страниц пришла со сканера не целиком и не была сохранена. Отсканируйте её ещё раз.</numerusform><numerusform>%n из только что снятых страниц пришли со сканера не целиком и не были сохранены. Отсканируйте их ещё раз.</numerusform><numerusform>%n из только что снятых страниц пришли со сканера не целиком и не были сохранены. Отсканируйте их ещё раз.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Заполнять скруглённые углы</translation></message>
<message><source>按文字方向自动转正</source><translation>Исправлять ориентацию страниц по тексту</translation></message>
<message><source>修补残缺的页边</source><translation>Восстанавливать повреждённые края</translation></message>
<message><source>调整裁切边距</source><translation>Настраивать поля обрезки</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>Положительные значения срезают больше края, отрицательные оставляют больше.</translation></message>
<message><source>左右边距</source><translation>Слева и справа</translation></message>
<message><source>上下边距</source><translation>Сверху и снизу</translation></message>
<message><source>-100 至 100 像素</source><translation>От -100 до 100 пикселей</translation></message>
<message><source>平整纸张设置</source><translation>Параметры режима «Плоский лист»</translation></message>
<message><source>去除黑边</source><translation>Удалять чёрные края</translation></message>
<message><source>一次扫描多个目标</source><translation>Сканировать несколько объектов сразу</translation></message>
<message><source>正反面合成设置</source><translation>Параметры режима «Две стороны»</translation></message>
<message><source>上下排列</source><translation>Одна над другой</translation></message>
<message><source>左右排列</source><translation>Рядом</translation></message>
<message><source>合成页的纸张</source><translation>Формат бумаги</translation></message>
<message><source>排列方式</source><translation>Расположение</translation></message>
<message><source>曲面书籍设置</source><translation>Параметры режима «Разворот»</translation></message>
<message><source>去除按书的手指</source><translation>Удалять пальцы, держащие книгу</translation></message>
<message><source>戴指套去手指</source><translation>В напальчниках</translation></message>
<message><source>不戴指套去手指</source><translation>Без напальчников</translation></message>
<message><source>智能分页</source><translation>Разделять на страницы</translation></message>
<message><source>保留左右两页</source><translation>Оставлять обе страницы</translation></message>
<message><source>只保留左页</source><translation>Оставлять только левую страницу</translation></message>
<message><source>只保留右页</source><translation>Оставлять только правую страницу</translation></message>
<message><source>左页在前</source><translation>Сначала левая страница</translation></message>
<message><source>右页在前</source><translation>Сначала правая страница</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>Удаление пальцев без напальчников может не сработать, если:
1. цвет пальцев близок к цвету бумаги;
2. ногти длинные или с рисунком.
В таких случаях выберите «В напальчниках».</translation></message>
<message><source>下次不再提示</source><translation>Больше не показывать</translation></message>
<message><source>选择要保留的页面</source><translation>Выберите страницу, которую нужно оставить</translation></message>
<message><source>两页保留为一张图片</source><translation>Оставить обе одним изображением</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>Вы отсканировали две страницы, а заменяется только одна.</translation></message>
<message><source>复制所选</source><translation>Копировать выбранное</translation></message>
<message><source>选择此条码</source><translation>Выбрать этот код</translation></message>
<message><source>复制</source><translation>Копировать</translation></message>
<message><source>复制成功</source><translation>Скопировано</translation></message>
<message><source>平整纸张</source><translation>Плоский лист</translation></message>
<message><source>曲面书籍</source><translation>Разворот</translation></message>
<message><source>正反面合成</source><translation>Две стороны</translation></message>
<message><source>手动选区</source><translation>Ручное выделение</translation></message>
<message><source>不处理</source><translation>Без обработки</translation></message>
<message><source>色彩模式</source><translation>Цветовой режим</translation></message>
<message><source>处理方式</source><translation>Обработка</translation></message>
<message><source>双击重试</source><translation>Дважды щёлкните, чтобы повторить</translation></message>
<message><source>本次扫描的页面</source><translation>Только что отсканированные страницы</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>Здесь появятся отсканированные страницы</translation></message>
<message><source>请将书脊对准中线</source><translation>Совместите корешок с центральной линией</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Переверните лист и отсканируйте оборотную сторону</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Положите лист лицевой стороной вверх и отсканируйте его</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Выделите мышью области для сканирования</translation></message>
<message><source>对焦</source><translation>Фокус</translation></message>
<message><source>提示音</source><translation>Звуковой сигнал</translation></message>
<message><source>曝光</source><translation>Экспозиция</translation></message>
<message><source>曝光：自动</source><translation>Экспозиция: авто</translation></message>
<message><source>曝光：手动</source><translation>Экспозиция: вручную</translation></message>
<message><source>提示音已打开</source><translation>Звуковой сигнал включён</translation></message>
<message><source>提示音已关闭</source><translation>Звуковой сигнал выключен</translation></message>
<message><source>返回</source><translation>Назад</translation></message>
<message><source>导入</source><translation>Импорт</translation></message>
<message><source>命名规则</source><translation>Имена файлов</translation></message>
<message><source>打开保存文件夹</source><translation>Открыть папку страниц</translation></message>
<message><source>向左旋转</source><translation>Повернуть влево</translation></message>
<message><source>向右旋转</source><translation>Повернуть вправо</translation></message>
<message><source>自动检测翻页</source><translation>Сканировать при перелистывании</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>Сканер не передал только что сделанный снимок. Проверьте USB-кабель и последние страницы, затем отсканируйте недостающую страницу ещё раз.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>Сканер не начал передавать изображение. Отсоедините кабель USB, подождите несколько секунд и подключите его снова. Если изображения по-прежнему нет, выключите и снова включите сканер.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>Ожидание изображения со сканера. Если оно так и не появится, отсоедините USB-кабель и подключите его снова.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>Камера сканера передаёт изображения размером всего %@ пикселей — меньше необходимых %@. Страницы увеличиваются до полного размера, но деталей в них меньше, чем даёт выбранное разрешение.</translation></message>
<message><source>已扫描</source><translation>Отсканировано</translation></message>
<message><source>已处理</source><translation>Обработано</translation></message>
<message><source>正在接收图像…</source><translation>Получение изображения…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Некоторые страницы ещё обрабатываются. Подождите немного.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Разрешите этому пользователю доступ к камере (обычно нужно добавить его в группу «video» и войти заново), затем перезапустите программу.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>Не удалось сохранить страницу, поэтому «Сканировать при перелистывании» выключено. Включите его снова, когда страницы можно будет сохранять.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>Лист %@ был отредактирован после сканирования лицевой стороны, поэтому оборотная сторона больше не будет с ним объединена. Положите следующий лист лицевой стороной вверх и отсканируйте его. Чтобы отсканировать обе стороны этого листа вместе, выберите «Отсканировать страницу заново и заменить её» в списке файлов.</translation></message>
</context>
</TS>
