<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Blanquear el fondo</translation></message>
<message><source>黑白</source><translation>Blanco y negro</translation></message>
<message><source>印章</source><translation>Sellos</translation></message>
<message><source>纹理</source><translation>Tramas</translation></message>
<message><source>古籍</source><translation>Libros antiguos</translation></message>
<message><source>照片</source><translation>Fotos</translation></message>
<message><source>无滤镜</source><translation>Sin filtro</translation></message>
<message><source>强度</source><translation>Intensidad</translation></message>
<message><source>弱</source><translation>Débil</translation></message>
<message><source>强</source><translation>Fuerte</translation></message>
<message><source>对比度</source><translation>Contraste</translation></message>
<message><source>锐度</source><translation>Nitidez</translation></message>
<message><source>笔画粗细</source><translation>Grosor del trazo</translation></message>
<message><source>图像处理失败。</source><translation>No se pudo procesar la imagen.</translation></message>
<message><source>框选</source><translation>Seleccionar</translation></message>
<message><source>重置</source><translation>Restablecer</translation></message>
<message><source>条码</source><translation>Código de barras</translation></message>
<message><source>矫正</source><translation>Corregir</translation></message>
<message><source>辅助矫正</source><translation>Corregir la página</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>No se pudo guardar el cambio. La página queda como estaba.</translation></message>
<message><source>未能保存全部更改。</source><translation>No se pudieron guardar todos los cambios.</translation></message>
<message><source>未能应用此更改。</source><translation>No se pudo aplicar este cambio.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>No se pudo restablecer esta página. El archivo no ha cambiado.</translation></message>
<message><source>找不到此页的备份。</source><translation>No hay ninguna copia de seguridad de esta página.</translation></message>
<message><source>放弃所有更改？</source><translation>¿Descartar todos los cambios de esta página?</translation></message>
<message><source>留白，页面大小不变</source><translation>Dejar en blanco</translation></message>
<message><source>裁掉</source><translation>Cortar</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Trace un marco alrededor de la parte de la página que quiere conservar.</translation></message>
<message><source>框外的部分</source><translation>Fuera del marco</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Trace un marco alrededor de una parte de la página.</translation></message>
<message><source>移动与缩放</source><translation>Mover y cambiar el tamaño</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Arrastre el marco para mover su contenido, o un tirador para cambiar su tamaño. Su lugar anterior queda en blanco.</translation></message>
<message><source>复制与删除</source><translation>Copiar y eliminar</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Pulse Ctrl+C para copiar la selección o Supr para borrarla.</translation></message>
<message><source>旋转 180°</source><translation>Girar 180°</translation></message>
<message><source>水平翻转</source><translation>Voltear horizontalmente</translation></message>
<message><source>垂直翻转</source><translation>Voltear verticalmente</translation></message>
<message><source>角度（°）</source><translation>Ángulo (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Los ángulos positivos giran la página en sentido antihorario.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Cambiar el modo de color deshace las ediciones anteriores de esta página.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>Al corregir, la página se vuelve a generar a partir de la imagen de la cámara, por lo que se deshacen los recortes, giros y ajustes de calidad anteriores.</translation></message>
<message><source>左页</source><translation>Página izquierda</translation></message>
<message><source>右页</source><translation>Página derecha</translation></message>
<message><source>上激光线</source><translation>línea superior</translation></message>
<message><source>中激光线</source><translation>línea central</translation></message>
<message><source>下激光线</source><translation>línea inferior</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Arrastre los tiradores rojos hasta que la línea siga el pliegue central entre las dos páginas.</translation></message>
<message><source>调整中缝线</source><translation>Ajustar la línea central</translation></message>
<message><source>调整激光线</source><translation>Ajustar las líneas láser</translation></message>
<message><source>请选择一条激光线：</source><translation>Elija una línea:</translation></message>
<message><source>移动点</source><translation>Mover puntos</translation></message>
<message><source>重新绘制</source><translation>Volver a dibujar</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Arrastre los puntos hasta que la línea naranja siga la línea láser real.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Haga clic a lo largo de la línea láser real, en 4 a 10 puntos.</translation></message>
<message><source>矫正效果预览</source><translation>Vista previa de la corrección</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>La imagen a partir de la cual se creó esta página ya no existe, por lo que no se puede corregir.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>La página izquierda necesita sus tres líneas láser.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>La página derecha necesita sus tres líneas láser.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>No hay datos suficientes de las líneas láser para corregir esta página. Cada línea necesita al menos cuatro puntos.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Arrastre los puntos del contorno a las esquinas y bordes del papel.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>No se encontró ningún código de barras en esta página. Compruebe que esté completo y nítido.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Cada valor va de -5 a 5. Con 0, la página queda como está.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Arrastre los puntos hasta que la línea naranja siga el borde real de la página.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Haga clic a lo largo del borde real de la página para dibujar la línea, con 15 puntos como máximo.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Faltan puntos en los bordes de la página: no se puede completar la operación.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>No hubo memoria suficiente para encontrar los puntos de la página. Cierre otros programas para liberar memoria y vuelva a intentarlo.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>El servicio de imagen se detuvo inesperadamente y no se encontraron los puntos de la página. El servicio se reinicia solo: vuelva a intentarlo.</translation></message>
<message><source>左页上边缘</source><translation>Borde superior de la página izquierda</translation></message>
<message><source>右页上边缘</source><translation>Borde superior de la página derecha</translation></message>
<message><source>左页外边缘</source><translation>Borde exterior de la página izquierda</translation></message>
<message><source>右页外边缘</source><translation>Borde exterior de la página derecha</translation></message>
<message><source>左页下边缘</source><translation>Borde inferior de la página izquierda</translation></message>
<message><source>右页下边缘</source><translation>Borde inferior de la página derecha</translation></message>
<message><source>中缝线</source><translation>Línea central</translation></message>
</context>
</TS>
