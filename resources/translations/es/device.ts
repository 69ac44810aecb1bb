<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>El equipo está muy ocupado, por lo que el escaneo automático podría no detectar un cambio de página. Revise las últimas páginas y espere a cada toma antes de pasar la siguiente.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>El servicio de imagen que detecta los cambios de página se ha cerrado una y otra vez y por ahora no se puede iniciar, así que el escaneo automático no detecta los cambios de página. Revise las últimas páginas y capture cada página con el botón «Escanear»; si esto continúa, reinicie el programa.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>El servicio de imagen que detecta el paso de página no pudo examinar algunos fotogramas, por lo que el escaneo automático puede haber perdido un paso de página. Revise las últimas páginas.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>No se pudo guardar la página que acaba de escanear. Compruebe que hay espacio libre en el disco y vuelva a escanear esa página.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>No se puede escanear porque no se encontró el asistente de dispositivos. Instale el paquete skrim-scanner o, si ya está instalado, ejecute esto en una terminal:
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>El asistente de dispositivos denegó el acceso al escáner. Ejecute este programa en la sesión de escritorio local activa y compruebe que el servicio polkit está en funcionamiento.</translation></message>
<message><source>文件类型：</source><translation>Tipo de archivo:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>Otro programa está usando la cámara del escáner. Cierre ese programa y el escáner se conectará automáticamente.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>Este programa tiene abiertos tantos archivos como permite el sistema y no puede abrir la cámara del escáner (%@). Reinicie el programa; la cámara se conectará automáticamente en cuanto pueda abrirse.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>La cámara del escáner no envía imagen. El programa vuelve a intentarlo automáticamente, primero cada pocos segundos y luego a intervalos más largos, de hasta un minuto, y muestra la imagen en cuanto la cámara la envía. Si no llega nunca, desconecte el cable USB y vuelva a conectarlo.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>El escáner está conectado, pero el sistema no le permite usar su cámara (%@). Pida a su administrador que le añada al grupo «video» y, a continuación, cierre la sesión y vuelva a iniciarla.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>El puerto USB del escáner no tiene ancho de banda suficiente para transmitir su imagen, normalmente porque hay otra cámara en el mismo concentrador. Conecte el escáner directamente a otro puerto USB del equipo o desconecte la otra cámara y, a continuación, vuelva a conectar el escáner.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>La cámara del escáner no puede enviar una imagen del tamaño necesario en un formato que este programa pueda leer; desconectarla o apagar y encender el escáner no lo cambiará. Póngase en contacto con el soporte técnico.</translation></message>
</context>
</TS>
