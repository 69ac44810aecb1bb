<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>No se pudo abrir ningún programa para mostrar la página. Está en %@</translation></message>
<message><source>框选区域</source><translation>Área seleccionada</translation></message>
<message><source>全部删除</source><translation>Eliminar todo</translation></message>
<message><source>实时画面</source><translation>Imagen en directo</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>La imagen recibida del escáner está dañada.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>La página que acaba de escanear no se puede usar. Vuelva a escanearla.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>La página que acaba de escanear no llegó completa desde el escáner y no se guardó. Vuelva a escanearla.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n de las páginas que acaba de escanear no llegó completa desde el escáner y no se guardó. Vuelva a escanearla.</numerusform><numerusform>%n de las páginas que acaba de escanear no llegaron completas desde el escáner y no se guardaron. Vuelva a escanearlas.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Rellenar esquinas redondeadas</translation></message>
<message><source>按文字方向自动转正</source><translation>Poner las páginas al derecho según su texto</translation></message>
<message><source>修补残缺的页边</source><translation>Reparar bordes dañados</translation></message>
<message><source>调整裁切边距</source><translation>Ajustar los márgenes de recorte</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>Los valores positivos recortan más borde; los negativos conservan más.</translation></message>
<message><source>左右边距</source><translation>Izquierda y derecha</translation></message>
<message><source>上下边距</source><translation>Arriba y abajo</translation></message>
<message><source>-100 至 100 像素</source><translation>De -100 a 100 píxeles</translation></message>
<message><source>平整纸张设置</source><translation>Ajustes de Hoja plana</translation></message>
<message><source>去除黑边</source><translation>Quitar bordes negros</translation></message>
<message><source>一次扫描多个目标</source><translation>Escanear varios documentos a la vez</translation></message>
<message><source>正反面合成设置</source><translation>Ajustes de Anverso y reverso</translation></message>
<message><source>上下排列</source><translation>Uno encima del otro</translation></message>
<message><source>左右排列</source><translation>Uno al lado del otro</translation></message>
<message><source>合成页的纸张</source><translation>Tamaño del papel</translation></message>
<message><source>排列方式</source><translation>Disposición</translation></message>
<message><source>曲面书籍设置</source><translation>Ajustes de Libro abierto</translation></message>
<message><source>去除按书的手指</source><translation>Quitar los dedos que sujetan el libro</translation></message>
<message><source>戴指套去手指</source><translation>Con dediles</translation></message>
<message><source>不戴指套去手指</source><translation>Dedos descubiertos</translation></message>
<message><source>智能分页</source><translation>Separar en páginas</translation></message>
<message><source>保留左右两页</source><translation>Conservar ambas páginas</translation></message>
<message><source>只保留左页</source><translation>Conservar solo la página izquierda</translation></message>
<message><source>只保留右页</source><translation>Conservar solo la página derecha</translation></message>
<message><source>左页在前</source><translation>Primero la página izquierda</translation></message>
<message><source>右页在前</source><translation>Primero la página derecha</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>Quitar los dedos descubiertos puede fallar si:
1. sus dedos tienen un color parecido al del papel;
2. sus uñas son largas o están decoradas.
En esos casos, elija «Con dediles».</translation></message>
<message><source>下次不再提示</source><translation>No volver a mostrar</translation></message>
<message><source>选择要保留的页面</source><translation>Elija la página que quiere conservar</translation></message>
<message><source>两页保留为一张图片</source><translation>Conservar ambas como una sola imagen</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>Ha escaneado dos páginas, pero solo se reemplaza una.</translation></message>
<message><source>复制所选</source><translation>Copiar selección</translation></message>
<message><source>选择此条码</source><translation>Seleccionar este código</translation></message>
<message><source>复制</source><translation>Copiar</translation></message>
<message><source>复制成功</source><translation>Copiado</translation></message>
<message><source>平整纸张</source><translation>Hoja plana</translation></message>
<message><source>曲面书籍</source><translation>Libro abierto</translation></message>
<message><source>正反面合成</source><translation>Anverso y reverso</translation></message>
<message><source>手动选区</source><translation>Selección manual</translation></message>
<message><source>不处理</source><translation>Sin procesamiento</translation></message>
<message><source>色彩模式</source><translation>Modo de color</translation></message>
<message><source>处理方式</source><translation>Procesamiento</translation></message>
<message><source>双击重试</source><translation>Haga doble clic para reintentar</translation></message>
<message><source>本次扫描的页面</source><translation>Páginas recién escaneadas</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>Las páginas escaneadas aparecerán aquí</translation></message>
<message><source>请将书脊对准中线</source><translation>Alinee el lomo del libro con la línea central</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Dé la vuelta a la hoja y escanee el reverso</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Coloque la hoja boca arriba y escanee el anverso</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Marque con el ratón las zonas que desea escanear</translation></message>
<message><source>对焦</source><translation>Enfoque</translation></message>
<message><source>提示音</source><translation>Pitido</translation></message>
<message><source>曝光</source><translation>Exposición</translation></message>
<message><source>曝光：自动</source><translation>Exposición: automática</translation></message>
<message><source>曝光：手动</source><translation>Exposición: manual</translation></message>
<message><source>提示音已打开</source><translation>El pitido está activado</translation></message>
<message><source>提示音已关闭</source><translation>El pitido está desactivado</translation></message>
<message><source>返回</source><translation>Atrás</translation></message>
<message><source>导入</source><translation>Importar</translation></message>
<message><source>命名规则</source><translation>Nombres</translation></message>
<message><source>打开保存文件夹</source><translation>Abrir la carpeta de las páginas</translation></message>
<message><source>向左旋转</source><translation>Girar a la izquierda</translation></message>
<message><source>向右旋转</source><translation>Girar a la derecha</translation></message>
<message><source>自动检测翻页</source><translation>Escanear al pasar la página</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>No se recibió una de las tomas del escáner. Compruebe el cable USB y sus últimas páginas, y vuelva a escanear la página que falta.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>El escáner no empezó a enviar su imagen. Desconecte el cable USB, espere unos segundos y vuelva a conectarlo. Si la imagen sigue sin llegar, apague el escáner y vuelva a encenderlo.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>Esperando la imagen del escáner. Si no aparece, desconecte el cable USB y vuelva a conectarlo.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>La cámara del escáner solo envía imágenes de %@ píxeles, menos que los %@ necesarios. Las páginas se amplían a su tamaño completo, pero muestran menos detalle que la resolución elegida.</translation></message>
<message><source>已扫描</source><translation>Escaneadas</translation></message>
<message><source>已处理</source><translation>Procesadas</translation></message>
<message><source>正在接收图像…</source><translation>Recibiendo la imagen…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Todavía se están procesando algunas páginas. Espere un momento.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Permita que este usuario use la cámara (normalmente añadiéndolo al grupo «video» y volviendo a iniciar sesión) y reinicie el programa para continuar.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>No se pudo guardar una página, así que se ha desactivado «Escanear al pasar la página». Vuelva a activarlo cuando se puedan guardar las páginas.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>La hoja %@ se ha editado después de escanear su anverso, así que ya no se le unirá el reverso. Coloque la hoja siguiente boca arriba y escanee el anverso. Para escanear juntas las dos caras de esa hoja, elija «Volver a escanear esta página y reemplazarla» en la lista de archivos.</translation></message>
</context>
</TS>
