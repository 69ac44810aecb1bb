<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Применить</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>%n страницу не удалось изменить, всё осталось как было. Проверьте, читаются ли файлы и есть ли место на диске:</numerusform><numerusform>%n страницы не удалось изменить, всё осталось как было. Проверьте, читаются ли файлы и есть ли место на диске:</numerusform><numerusform>%n страниц не удалось изменить, всё осталось как было. Проверьте, читаются ли файлы и есть ли место на диске:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>%n страницу не удалось изменить, она осталась как была. Закройте другие программы, чтобы освободить память, затем повторите операцию для этой страницы:</numerusform><numerusform>%n страницы не удалось изменить, они остались как были. Закройте другие программы, чтобы освободить память, затем повторите операцию для этих страниц:</numerusform><numerusform>%n страниц не удалось изменить, они остались как были. Закройте другие программы, чтобы освободить память, затем повторите операцию для этих страниц:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n лист остался как был: его оборотная сторона ещё не объединена с ним. Сначала повторите обработку оборотной стороны или удалите её, затем повторите операцию для этого листа:</numerusform><numerusform>%n листа остались как были: их оборотные стороны ещё не объединены с ними. Сначала повторите обработку оборотных сторон или удалите их, затем повторите операцию для этих листов:</numerusform><numerusform>%n листов остались как были: их оборотные стороны ещё не объединены с ними. Сначала повторите обработку оборотных сторон или удалите их, затем повторите операцию для этих листов:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>Служба обработки изображений неожиданно остановилась. %n страницу не удалось изменить, она осталась как была. Служба запустится снова сама: повторите операцию для этой страницы:</numerusform><numerusform>Служба обработки изображений неожиданно остановилась. %n страницы не удалось изменить, они остались как были. Служба запустится снова сама: повторите операцию для этих страниц:</numerusform><numerusform>Служба обработки изображений неожиданно остановилась. %n страниц не удалось изменить, они остались как были. Служба запустится снова сама: повторите операцию для этих страниц:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>Не удалось проверить %n страницу. Проверьте, читаются ли файлы:</numerusform><numerusform>Не удалось проверить %n страницы. Проверьте, читаются ли файлы:</numerusform><numerusform>Не удалось проверить %n страниц. Проверьте, читаются ли файлы:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>Служба обработки изображений неожиданно остановилась. Не удалось проверить %n страницу. Служба запустится снова сама: проверьте эту страницу ещё раз:</numerusform><numerusform>Служба обработки изображений неожиданно остановилась. Не удалось проверить %n страницы. Служба запустится снова сама: проверьте эти страницы ещё раз:</numerusform><numerusform>Служба обработки изображений неожиданно остановилась. Не удалось проверить %n страниц. Служба запустится снова сама: проверьте эти страницы ещё раз:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>Не удалось создать предпросмотр</translation></message>
<message><source>向左转 90°</source><translation>90° влево</translation></message>
<message><source>向右转 90°</source><translation>90° вправо</translation></message>
<message><source>上下镜像</source><translation>Отразить по вертикали</translation></message>
<message><source>左右镜像</source><translation>Отразить по горизонтали</translation></message>
<message><source>转 180°</source><translation>На 180°</translation></message>
<message><source>批量旋转已完成</source><translation>Страницы повёрнуты.</translation></message>
<message><source>批量手写擦除已完成</source><translation>Рукописный текст удалён.</translation></message>
<message><source>同时把纸张变白</source><translation>Также выбелить бумагу</translation></message>
<message><source>背景优化</source><translation>Фон</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>Рукописный текст будет удалён, печатный останется. Это действие нельзя отменить, поэтому сначала просмотрите страницы.</translation></message>
<message><source>批量补孔已完成</source><translation>Отверстия заполнены.</translation></message>
<message><source>最小</source><translation>Наименьший</translation></message>
<message><source>最大</source><translation>Наибольший</translation></message>
<message><source>孔的直径</source><translation>Диаметр отверстий</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>Отверстия от дырокола такого размера у краёв страницы заполняются цветом бумаги.</translation></message>
<message><source>10 号信封</source><translation>Конверт № 10</translation></message>
<message><source>长形 3 号信封</source><translation>Конверт Chou 3</translation></message>
<message><source>DL 信封</source><translation>Конверт DL</translation></message>
<message><source>批量标准化已完成</source><translation>Страницы приведены к единому формату.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Каждая страница масштабируется с сохранением пропорций и помещается по центру белого листа этого формата.</translation></message>
<message><source>批量调整大小已完成</source><translation>Размер страниц изменён.</translation></message>
<message><source>像素尺寸</source><translation>Размер в пикселях</translation></message>
<message><source>质量越低，文件越小。</source><translation>Чем ниже качество, тем меньше файлы.</translation></message>
<message><source>第一页：%@ → %@</source><translation>Первая страница: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>Страницы переименованы.</translation></message>
<message><source>前缀</source><translation>Префикс</translation></message>
<message><source>起始编号</source><translation>Начать с</translation></message>
<message><source>步长</source><translation>Шаг</translation></message>
<message><source>位数</source><translation>Число цифр</translation></message>
<message><source>编号</source><translation>Нумерация</translation></message>
<message><source>新扫描的页面将命名为</source><translation>Новые сканы будут называться</translation></message>
<message><source>新名称</source><translation>Новые имена</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Заполните все три числа, каждое не меньше 1. Префикс не может содержать «/» или начинаться с точки.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>Не удалось переименовать страницы, все они сохранили прежние имена: %@</translation></message>
<message><source>正在查找空白页…</source><translation>Поиск пустых страниц…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>Сначала вы увидите найденные страницы и сами решите, какие удалить.</translation></message>
<message><source>没有找到空白页</source><translation>Пустые страницы не найдены</translation></message>
<message><source>没有需要删除的页面。</source><translation>Удалять нечего.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Пустых страниц: %ld из %ld</translation></message>
<message><source>灰色</source><translation>Серый</translation></message>
<message><source>黑色</source><translation>Чёрный</translation></message>
<message><source>红色</source><translation>Красный</translation></message>
<message><source>橙色</source><translation>Оранжевый</translation></message>
<message><source>绿色</source><translation>Зелёный</translation></message>
<message><source>蓝色</source><translation>Синий</translation></message>
<message><source>白色</source><translation>Белый</translation></message>
<message><source>自定义水印</source><translation>Свой водяной знак</translation></message>
<message><source>水印文字</source><translation>Текст</translation></message>
<message><source>字体</source><translation>Шрифт</translation></message>
<message><source>文字大小</source><translation>Размер</translation></message>
<message><source>文字颜色</source><translation>Цвет</translation></message>
<message><source>不透明度</source><translation>Непрозрачность</translation></message>
<message><source>机密</source><translation>Конфиденциально</translation></message>
<message><source>草稿</source><translation>Черновик</translation></message>
<message><source>副本</source><translation>Копия</translation></message>
<message><source>样本</source><translation>Образец</translation></message>
<message><source>严禁复制</source><translation>Не копировать</translation></message>
<message><source>左上</source><translation>Вверху слева</translation></message>
<message><source>上方居中</source><translation>Вверху по центру</translation></message>
<message><source>右上</source><translation>Вверху справа</translation></message>
<message><source>左侧居中</source><translation>Слева по центру</translation></message>
<message><source>正中</source><translation>По центру</translation></message>
<message><source>右侧居中</source><translation>Справа по центру</translation></message>
<message><source>左下</source><translation>Внизу слева</translation></message>
<message><source>下方居中</source><translation>Внизу по центру</translation></message>
<message><source>右下</source><translation>Внизу справа</translation></message>
<message><source>批量添加水印已完成</source><translation>Водяной знак добавлен.</translation></message>
<message><source>文字方向</source><translation>Направление</translation></message>
<message><source>位置</source><translation>Положение</translation></message>
<message><source>自定义…</source><translation>Свой…</translation></message>
<message><source>斜向</source><translation>По диагонали</translation></message>
<message><source>平放</source><translation>Горизонтально</translation></message>
<message><source>裁剪框</source><translation>Рамка обрезки</translation></message>
<message><source>我知道了</source><translation>Понятно</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Перетащите маркеры на линейках или введите числа, чтобы задать поля для всех страниц.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Перетащите пунктирную линию на странице, чтобы изменить только эту страницу. После этого у неё будут свои поля.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Прежде чем применить обрезку, просмотрите страницы: её нельзя отменить.</translation></message>
<message><source>观看视频教程</source><translation>Смотреть видеоурок</translation></message>
<message><source>留白</source><translation>Закрасить белым</translation></message>
<message><source>切除</source><translation>Отрезать</translation></message>
<message><source>已单独调整</source><translation>Изменено вручную</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>Эти поля применяются ко всем страницам, кроме изменённых вручную.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n страница окажется пустой при таких полях.
Всё равно обрезать?</numerusform><numerusform>%n страницы окажутся пустыми при таких полях.
Всё равно обрезать?</numerusform><numerusform>%n страниц окажутся пустыми при таких полях.
Всё равно обрезать?</numerusform></translation></message>
<message><source>上边</source><translation>Сверху</translation></message>
<message><source>下边</source><translation>Снизу</translation></message>
<message><source>左边</source><translation>Слева</translation></message>
<message><source>右边</source><translation>Справа</translation></message>
<message><source>专业裁剪已完成！</source><translation>Страницы обрезаны.</translation></message>
<message><source>从每一边裁去</source><translation>Отрезать с каждой стороны</translation></message>
<message><source>从中心向外保留</source><translation>Оставить вокруг центра</translation></message>
<message><source>所有页面</source><translation>Все страницы</translation></message>
<message><source>仅单页</source><translation>Только одиночные</translation></message>
<message><source>边距</source><translation>Поля</translation></message>
<message><source>框外部分</source><translation>За пределами рамки</translation></message>
<message><source>应用于</source><translation>Применить к</translation></message>
<message><source>一次裁剪多个页面</source><translation>Обрезка нескольких страниц сразу</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>Края подрезаны.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Все страницы пропущены, ничего не изменено.</translation></message>
<message><source>左页保留宽度</source><translation>Ширина левой страницы</translation></message>
<message><source>右页保留宽度</source><translation>Ширина правой страницы</translation></message>
<message><source>外侧边</source><translation>Внешние края</translation></message>
<message><source>中缝</source><translation>Середина разворота</translation></message>
<message><source>上下边</source><translation>Верх и низ</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Подрезка краёв разворота</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>Среди выбранных нет страниц разворота. Отметьте левую и правую страницы разворота и повторите попытку.</translation></message>
<message><source>批量调整色彩已完成</source><translation>Цветовой режим изменён.</translation></message>
<message><source>批量调整画质已完成</source><translation>Качество изменено.</translation></message>
<message><source>调整幅度</source><translation>Коррекция</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>Изменения отсчитываются от текущего вида каждой страницы; 0 ничего не меняет.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>Цвета будут заново рассчитаны по исходной странице, поэтому прежние правки, например обрезка, будут отменены.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Остановлено: обработано %@ из %n страницы. Остальные остались без изменений.</numerusform><numerusform>Остановлено: обработано %@ из %n страниц. Остальные остались без изменений.</numerusform><numerusform>Остановлено: обработано %@ из %n страниц. Остальные остались без изменений.</numerusform></translation></message>
</context>
</TS>
