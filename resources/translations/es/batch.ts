<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Aplicar</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>%n página no se pudo procesar y queda como estaba. Compruebe que su archivo se puede leer y que el disco no está lleno:</numerusform><numerusform>%n páginas no se pudieron procesar y quedan como estaban. Compruebe que los archivos se pueden leer y que el disco no está lleno:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>%n página no se pudo procesar y queda como estaba. Cierre otros programas para liberar memoria y vuelva a aplicar la operación a esta página:</numerusform><numerusform>%n páginas no se pudieron procesar y quedan como estaban. Cierre otros programas para liberar memoria y vuelva a aplicar la operación a estas páginas:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n hoja queda como estaba, porque su reverso aún no se ha unido a ella. Vuelva a intentar o elimine primero el reverso y luego repita la operación en esta hoja:</numerusform><numerusform>%n hojas quedan como estaban, porque sus reversos aún no se han unido a ellas. Vuelva a intentar o elimine primero los reversos y luego repita la operación en estas hojas:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>El servicio de procesamiento de imágenes se detuvo inesperadamente. %n página no se pudo procesar y queda como estaba. El servicio se reinicia solo: vuelva a aplicar la operación a esta página:</numerusform><numerusform>El servicio de procesamiento de imágenes se detuvo inesperadamente. %n páginas no se pudieron procesar y quedan como estaban. El servicio se reinicia solo: vuelva a aplicar la operación a estas páginas:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>%n página no se pudo analizar. Compruebe que su archivo se puede leer:</numerusform><numerusform>%n páginas no se pudieron analizar. Compruebe que los archivos se pueden leer:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>El servicio de procesamiento de imágenes se detuvo inesperadamente. %n página no se pudo analizar. El servicio se reinicia solo: vuelva a analizar esta página:</numerusform><numerusform>El servicio de procesamiento de imágenes se detuvo inesperadamente. %n páginas no se pudieron analizar. El servicio se reinicia solo: vuelva a analizar estas páginas:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>No se pudo generar la vista previa</translation></message>
<message><source>向左转 90°</source><translation>90° a la izquierda</translation></message>
<message><source>向右转 90°</source><translation>90° a la derecha</translation></message>
<message><source>上下镜像</source><translation>Voltear verticalmente</translation></message>
<message><source>左右镜像</source><translation>Voltear horizontalmente</translation></message>
<message><source>转 180°</source><translation>180°</translation></message>
<message><source>批量旋转已完成</source><translation>Las páginas se han girado.</translation></message>
<message><source>批量手写擦除已完成</source><translation>Se ha borrado la escritura a mano.</translation></message>
<message><source>同时把纸张变白</source><translation>Blanquear también el papel</translation></message>
<message><source>背景优化</source><translation>Fondo</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>Se borra la escritura a mano y se conserva el texto impreso. Esta operación no se puede deshacer: revise antes las vistas previas.</translation></message>
<message><source>批量补孔已完成</source><translation>Se han rellenado los agujeros.</translation></message>
<message><source>最小</source><translation>Mínimo</translation></message>
<message><source>最大</source><translation>Máximo</translation></message>
<message><source>孔的直径</source><translation>Diámetro de los agujeros</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>Los agujeros de perforación de este tamaño cercanos a los bordes de la página se rellenan con el color del papel.</translation></message>
<message><source>10 号信封</source><translation>Sobre n.º 10</translation></message>
<message><source>长形 3 号信封</source><translation>Sobre Chou 3</translation></message>
<message><source>DL 信封</source><translation>Sobre DL</translation></message>
<message><source>批量标准化已完成</source><translation>Se ha normalizado el tamaño de las páginas.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Cada página se escala para ajustarse y se centra sobre un papel blanco de este tamaño.</translation></message>
<message><source>批量调整大小已完成</source><translation>Se ha cambiado el tamaño de las páginas.</translation></message>
<message><source>像素尺寸</source><translation>Tamaño en píxeles</translation></message>
<message><source>质量越低，文件越小。</source><translation>Cuanto menor es la calidad, más pequeños son los archivos.</translation></message>
<message><source>第一页：%@ → %@</source><translation>Primera página: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>Se ha cambiado el nombre de las páginas.</translation></message>
<message><source>前缀</source><translation>Prefijo</translation></message>
<message><source>起始编号</source><translation>Empezar en</translation></message>
<message><source>步长</source><translation>Incremento</translation></message>
<message><source>位数</source><translation>Dígitos</translation></message>
<message><source>编号</source><translation>Numeración</translation></message>
<message><source>新扫描的页面将命名为</source><translation>Las páginas escaneadas nuevas se llamarán</translation></message>
<message><source>新名称</source><translation>Nombres nuevos</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Rellene los tres números, cada uno de 1 o más. El prefijo no puede contener «/» ni empezar por un punto.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>No se pudo cambiar el nombre de las páginas; todas conservan su nombre: %@</translation></message>
<message><source>正在查找空白页…</source><translation>Buscando páginas en blanco…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>Primero verá las páginas encontradas y decidirá cuáles eliminar.</translation></message>
<message><source>没有找到空白页</source><translation>No se encontraron páginas en blanco</translation></message>
<message><source>没有需要删除的页面。</source><translation>No hay nada que eliminar.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Páginas en blanco: %ld de %ld</translation></message>
<message><source>灰色</source><translation>Gris</translation></message>
<message><source>黑色</source><translation>Negro</translation></message>
<message><source>红色</source><translation>Rojo</translation></message>
<message><source>橙色</source><translation>Naranja</translation></message>
<message><source>绿色</source><translation>Verde</translation></message>
<message><source>蓝色</source><translation>Azul</translation></message>
<message><source>白色</source><translation>Blanco</translation></message>
<message><source>自定义水印</source><translation>Marca de agua personalizada</translation></message>
<message><source>水印文字</source><translation>Texto</translation></message>
<message><source>字体</source><translation>Tipo de letra</translation></message>
<message><source>文字大小</source><translation>Tamaño</translation></message>
<message><source>文字颜色</source><translation>Color</translation></message>
<message><source>不透明度</source><translation>Opacidad</translation></message>
<message><source>机密</source><translation>Confidencial</translation></message>
<message><source>草稿</source><translation>Borrador</translation></message>
<message><source>副本</source><translation>Copia</translation></message>
<message><source>样本</source><translation>Muestra</translation></message>
<message><source>严禁复制</source><translation>Prohibida su reproducción</translation></message>
<message><source>左上</source><translation>Arriba a la izquierda</translation></message>
<message><source>上方居中</source><translation>Arriba en el centro</translation></message>
<message><source>右上</source><translation>Arriba a la derecha</translation></message>
<message><source>左侧居中</source><translation>En medio a la izquierda</translation></message>
<message><source>正中</source><translation>En el centro</translation></message>
<message><source>右侧居中</source><translation>En medio a la derecha</translation></message>
<message><source>左下</source><translation>Abajo a la izquierda</translation></message>
<message><source>下方居中</source><translation>Abajo en el centro</translation></message>
<message><source>右下</source><translation>Abajo a la derecha</translation></message>
<message><source>批量添加水印已完成</source><translation>Se ha añadido la marca de agua.</translation></message>
<message><source>文字方向</source><translation>Orientación</translation></message>
<message><source>位置</source><translation>Posición</translation></message>
<message><source>自定义…</source><translation>Personalizado…</translation></message>
<message><source>斜向</source><translation>En diagonal</translation></message>
<message><source>平放</source><translation>En horizontal</translation></message>
<message><source>裁剪框</source><translation>Marco de recorte</translation></message>
<message><source>我知道了</source><translation>Entendido</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Arrastre los marcadores de las reglas o escriba valores para fijar los márgenes de todas las páginas.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Arrastre una línea discontinua en una página para ajustar solo esa página. A partir de entonces conserva sus propios márgenes.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Revise las páginas antes de aplicar el corte: no se puede deshacer.</translation></message>
<message><source>观看视频教程</source><translation>Ver el vídeo tutorial</translation></message>
<message><source>留白</source><translation>Pintar de blanco</translation></message>
<message><source>切除</source><translation>Cortar</translation></message>
<message><source>已单独调整</source><translation>Ajustada manualmente</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>Estos márgenes se aplican a todas las páginas, excepto a las que haya ajustado manualmente.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n página quedaría vacía con estos márgenes.
¿Recortar de todos modos?</numerusform><numerusform>%n páginas quedarían vacías con estos márgenes.
¿Recortar de todos modos?</numerusform></translation></message>
<message><source>上边</source><translation>Arriba</translation></message>
<message><source>下边</source><translation>Abajo</translation></message>
<message><source>左边</source><translation>Izquierda</translation></message>
<message><source>右边</source><translation>Derecha</translation></message>
<message><source>专业裁剪已完成！</source><translation>Las páginas se han recortado.</translation></message>
<message><source>从每一边裁去</source><translation>Quitar de cada lado</translation></message>
<message><source>从中心向外保留</source><translation>Conservar alrededor del centro</translation></message>
<message><source>所有页面</source><translation>Todas las páginas</translation></message>
<message><source>仅单页</source><translation>Solo páginas sueltas</translation></message>
<message><source>边距</source><translation>Márgenes</translation></message>
<message><source>框外部分</source><translation>Fuera del marco</translation></message>
<message><source>应用于</source><translation>Aplicar a</translation></message>
<message><source>一次裁剪多个页面</source><translation>Recortar varias páginas a la vez</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>Se han cortado los bordes.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Se han omitido todas las páginas, así que no ha cambiado nada.</translation></message>
<message><source>左页保留宽度</source><translation>Ancho conservado, página izquierda</translation></message>
<message><source>右页保留宽度</source><translation>Ancho conservado, página derecha</translation></message>
<message><source>外侧边</source><translation>Bordes exteriores</translation></message>
<message><source>中缝</source><translation>Pliegue central</translation></message>
<message><source>上下边</source><translation>Arriba y abajo</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Igualar los bordes de las páginas enfrentadas</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>La selección no contiene ninguna doble página. Marque la página izquierda y la derecha de una doble página y vuelva a intentarlo.</translation></message>
<message><source>批量调整色彩已完成</source><translation>Se ha cambiado el modo de color.</translation></message>
<message><source>批量调整画质已完成</source><translation>Se ha ajustado la calidad.</translation></message>
<message><source>调整幅度</source><translation>Ajustes</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>Los ajustes parten del estado actual de cada página; 0 no cambia nada.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>El color se vuelve a generar a partir de la página original, por lo que se deshacen las ediciones anteriores, como el recorte.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Detenido: %@ de %n página procesada. Las demás quedaron como estaban.</numerusform><numerusform>Detenido: %@ de %n páginas procesadas. Las demás quedaron como estaban.</numerusform></translation></message>
</context>
</TS>
