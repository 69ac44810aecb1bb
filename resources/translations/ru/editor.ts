<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Выбелить фон</translation></message>
<message><source>黑白</source><translation>Чёрно-белый</translation></message>
<message><source>印章</source><translation>Печати</translation></message>
<message><source>纹理</source><translation>Узоры</translation></message>
<message><source>古籍</source><translation>Старинные книги</translation></message>
<message><source>照片</source><translation>Фотографии</translation></message>
<message><source>无滤镜</source><translation>Без фильтра</translation></message>
<message><source>强度</source><translation>Сила</translation></message>
<message><source>弱</source><translation>Слабо</translation></message>
<message><source>强</source><translation>Сильно</translation></message>
<message><source>对比度</source><translation>Контрастность</translation></message>
<message><source>锐度</source><translation>Резкость</translation></message>
<message><source>笔画粗细</source><translation>Толщина линий текста</translation></message>
<message><source>图像处理失败。</source><translation>Не удалось обработать изображение.</translation></message>
<message><source>框选</source><translation>Выделить</translation></message>
<message><source>重置</source><translation>Сбросить</translation></message>
<message><source>条码</source><translation>Штрихкод</translation></message>
<message><source>矫正</source><translation>Исправить</translation></message>
<message><source>辅助矫正</source><translation>Исправить страницу</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>Не удалось сохранить изменения. Страница осталась прежней.</translation></message>
<message><source>未能保存全部更改。</source><translation>Не все изменения удалось сохранить.</translation></message>
<message><source>未能应用此更改。</source><translation>Не удалось применить это изменение.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>Не удалось сбросить изменения страницы. Её файл не изменён.</translation></message>
<message><source>找不到此页的备份。</source><translation>Резервная копия этой страницы не найдена.</translation></message>
<message><source>放弃所有更改？</source><translation>Отменить все изменения этой страницы?</translation></message>
<message><source>留白，页面大小不变</source><translation>Оставить пустым</translation></message>
<message><source>裁掉</source><translation>Отрезать</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Обведите рамкой часть страницы, которую нужно оставить.</translation></message>
<message><source>框外的部分</source><translation>За пределами рамки</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Обведите рамкой часть страницы.</translation></message>
<message><source>移动与缩放</source><translation>Перемещение и размер</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Перетащите рамку, чтобы переместить её содержимое, или маркер, чтобы изменить размер. Прежнее место станет белым.</translation></message>
<message><source>复制与删除</source><translation>Копирование и удаление</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Нажмите Ctrl+C, чтобы скопировать выделенное, или Delete, чтобы стереть его.</translation></message>
<message><source>旋转 180°</source><translation>Повернуть на 180°</translation></message>
<message><source>水平翻转</source><translation>Отразить по горизонтали</translation></message>
<message><source>垂直翻转</source><translation>Отразить по вертикали</translation></message>
<message><source>角度（°）</source><translation>Угол (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Положительный угол поворачивает страницу против часовой стрелки.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Смена цветового режима отменяет прежние правки этой страницы.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>Исправление заново строит страницу из снимка камеры, поэтому прежняя обрезка, повороты и настройка качества будут отменены.</translation></message>
<message><source>左页</source><translation>Левая страница</translation></message>
<message><source>右页</source><translation>Правая страница</translation></message>
<message><source>上激光线</source><translation>верхняя линия</translation></message>
<message><source>中激光线</source><translation>средняя линия</translation></message>
<message><source>下激光线</source><translation>нижняя линия</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Перетащите красные маркеры так, чтобы линия прошла по середине разворота между двумя страницами.</translation></message>
<message><source>调整中缝线</source><translation>Линия середины разворота</translation></message>
<message><source>调整激光线</source><translation>Лазерные линии</translation></message>
<message><source>请选择一条激光线：</source><translation>Выберите линию:</translation></message>
<message><source>移动点</source><translation>Переместить точки</translation></message>
<message><source>重新绘制</source><translation>Нарисовать заново</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Перетаскивайте точки, пока оранжевая линия не совпадёт с настоящей лазерной линией.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Щёлкайте вдоль настоящей лазерной линии, от 4 до 10 точек.</translation></message>
<message><source>矫正效果预览</source><translation>Предпросмотр исправления</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>Снимка, из которого получена эта страница, больше нет, поэтому её нельзя исправить.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>Для левой страницы нужны все три лазерные линии.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>Для правой страницы нужны все три лазерные линии.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>Недостаточно данных о лазерных линиях, чтобы исправить эту страницу. Для каждой линии нужно не меньше четырёх точек.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Перетащите точки контура на углы и края листа.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>На этой странице не найден штрихкод. Убедитесь, что он целый и чёткий.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Каждый параметр меняется от -5 до 5. При 0 страница остаётся как есть.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Перетаскивайте точки, пока оранжевая линия не пойдёт по настоящему краю страницы.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Щёлкайте вдоль настоящего края страницы, до 15 точек.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Не хватает точек на краях страницы, поэтому выполнить это нельзя.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>Не хватило памяти, чтобы найти точки страницы. Закройте другие программы, чтобы освободить память, затем повторите попытку.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>Служба обработки изображений неожиданно остановилась, и точки страницы не найдены. Служба перезапустится сама: повторите попытку.</translation></message>
<message><source>左页上边缘</source><translation>Верхний край левой страницы</translation></message>
<message><source>右页上边缘</source><translation>Верхний край правой страницы</translation></message>
<message><source>左页外边缘</source><translation>Внешний край левой страницы</translation></message>
<message><source>右页外边缘</source><translation>Внешний край правой страницы</translation></message>
<message><source>左页下边缘</source><translation>Нижний край левой страницы</translation></message>
<message><source>右页下边缘</source><translation>Нижний край правой страницы</translation></message>
<message><source>中缝线</source><translation>Линия середины разворота</translation></message>
</context>
</TS>
