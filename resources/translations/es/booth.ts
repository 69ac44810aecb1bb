<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Grabación_</translation></message>
<message><source>截图_</source><translation>Captura_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>No se pudo guardar la grabación. Compruebe el espacio libre en el disco y la carpeta de grabaciones.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>El disco está lleno y la grabación se ha detenido. Se ha guardado lo grabado hasta ese momento.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>El escáner se ha desconectado y la grabación se ha detenido. Se ha guardado lo grabado hasta ese momento.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>No se pudo guardar la captura de pantalla. Compruebe el espacio libre en el disco y la carpeta de capturas de pantalla.
%@</translation></message>
<message><source>视频加载失败</source><translation>No se puede reproducir este vídeo</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>Es posible que el archivo esté dañado o se haya movido.</translation></message>
<message><source>播放</source><translation>Reproducir</translation></message>
<message><source>暂停</source><translation>Pausa</translation></message>
<message><source>停止</source><translation>Detener</translation></message>
<message><source>播放进度</source><translation>Posición</translation></message>
<message><source>画笔</source><translation>Lápiz</translation></message>
<message><source>画笔颜色 %d</source><translation>Color del lápiz %d</translation></message>
<message><source>清除笔迹</source><translation>Borrar</translation></message>
<message><source>截图</source><translation>Captura de pantalla</translation></message>
<message><source>开始录像</source><translation>Grabar</translation></message>
<message><source>结束录像</source><translation>Detener la grabación</translation></message>
<message><source>还没有录像或截图</source><translation>Todavía no hay grabaciones</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Abra la cámara de documentos para grabar un vídeo o hacer una captura de pantalla.</translation></message>
<message><source>打开视频展台</source><translation>Abrir la cámara de documentos</translation></message>
<message><source>截图导出为 PDF</source><translation>Exportar las capturas de pantalla como PDF</translation></message>
<message><source>录像尺寸</source><translation>Tamaño de la grabación</translation></message>
<message><source>录像中</source><translation>Grabando</translation></message>
<message><source>请开始录像</source><translation>Listo para grabar</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Grabar la imagen en directo con sonido</translation></message>
<message><source>识别画面中的条码</source><translation>Leer códigos de barras en la imagen en directo</translation></message>
<message><source>识别并命名</source><translation>Nombrar la página siguiente según el código</translation></message>
<message><source>实时识别，显示数据</source><translation>Mostrar los códigos</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>Hay una grabación en curso. ¿Guardarla y salir?</translation></message>
</context>
</TS>
