<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>No se puede acceder al servicio. Compruebe la red y vuelva a intentarlo.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>El servidor no responde. Inténtelo más tarde.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>El servidor informó de un error (HTTP %d). Inténtelo más tarde.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>No se pudo entender la respuesta del servidor. Inténtelo más tarde.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>El servidor rechazó la solicitud (código %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>El uso de la red está desactivado en Configuración › Privacidad, arriba a la derecha de la pantalla Páginas.</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>Este servicio aún no tiene dirección. Puede indicar una en Configuración › Privacidad, arriba a la derecha de la pantalla Páginas.</translation></message>
<message><source>请先登录。</source><translation>Inicie sesión primero.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>El servidor no indicó ningún archivo de firmware con su suma de verificación. El escáner no se ha modificado.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>No se pudo descargar el firmware. El escáner no se ha modificado.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>La descarga no coincide con su suma de verificación: está dañada o ha sido manipulada. El escáner no se ha modificado.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>El escáner se desconectó, así que no se escribió nada. Conéctelo y vuelva a intentarlo.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>El escáner no aceptó el nuevo firmware. Compruebe el cable USB y vuelva a intentarlo.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>El firmware se ha escrito, pero el escáner no ha vuelto a conectarse. Apáguelo y vuelva a encenderlo.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>El firmware se ha actualizado. El escáner usa ahora la versión %@.</translation></message>
<message><source>未设置</source><translation>Sin definir</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>No guardado: escriba una dirección que empiece por https://</translation></message>
<message><source>查看详情</source><translation>Más información</translation></message>
<message><source>标为已读</source><translation>Marcar como leído</translation></message>
<message><source>没有消息</source><translation>No hay mensajes</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>Los mensajes nuevos se obtienen cada vez que se inicia la aplicación.</translation></message>
<message><source>服务地址</source><translation>Direcciones de los servicios</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>Un servicio sin dirección nunca se utiliza.</translation></message>
<message><source>更新、消息与反馈</source><translation>Actualizaciones, mensajes y comentarios</translation></message>
<message><source>账号与公式识别</source><translation>Cuenta y reconocimiento de fórmulas</translation></message>
<message><source>帮助网站</source><translation>Sitio web de ayuda</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>No se pudo abrir ningún navegador. Visite %@</translation></message>
<message><source>检查更新</source><translation>Buscar actualizaciones</translation></message>
<message><source>前往下载</source><translation>Descargar</translation></message>
<message><source>更新固件</source><translation>Actualizar el firmware</translation></message>
<message><source>当前版本</source><translation>Versión instalada</translation></message>
<message><source>正在检查更新…</source><translation>Buscando actualizaciones…</translation></message>
<message><source>已是最新版本。</source><translation>Tiene la versión más reciente.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>El escáner no indicó su modelo, así que no se puede comprobar si el firmware ofrecido le corresponde. Vuelva a conectar el escáner e inténtelo de nuevo.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>El firmware ofrecido no es adecuado para este escáner.</translation></message>
<message><source>发现新版本：%@</source><translation>La versión %@ está disponible.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>No desconecte ni apague el escáner hasta que termine la actualización.</translation></message>
<message><source>正在下载固件…</source><translation>Descargando el firmware…</translation></message>
<message><source>正在写入扫描仪…</source><translation>Escribiendo en el escáner…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>El escáner se está reiniciando…</translation></message>
<message><source>软件有新版本：%@</source><translation>La versión %@ de esta aplicación está disponible</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>El firmware %@ está disponible para su escáner</translation></message>
<message><source>来自制造商的通知</source><translation>Un aviso del fabricante</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>Necesita esta actualización para seguir.</translation></message>
<message><source>版本更新</source><translation>Actualización</translation></message>
<message><source>不再提示此版本</source><translation>No volver a avisar de esta versión</translation></message>
<message><source>以后再说</source><translation>Más tarde</translation></message>
<message><source>立即更新</source><translation>Actualizar ahora</translation></message>
<message><source>登录</source><translation>Iniciar sesión</translation></message>
<message><source>注册</source><translation>Crear una cuenta</translation></message>
<message><source>用户名或手机号</source><translation>Nombre de usuario o número de móvil</translation></message>
<message><source>登录密码</source><translation>Contraseña</translation></message>
<message><source>记住密码，保持登录</source><translation>Recordar la contraseña y mantener la sesión iniciada</translation></message>
<message><source>请输入用户名和密码。</source><translation>Escriba su nombre de usuario y su contraseña.</translation></message>
<message><source>正在登录…</source><translation>Iniciando sesión…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Fórmulas restantes: %@</translation></message>
<message><source>不限</source><translation>ilimitadas</translation></message>
<message><source>个人中心</source><translation>Cuenta</translation></message>
<message><source>退出登录</source><translation>Cerrar sesión</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>Si el problema persiste, cierre la sesión y vuelva a iniciarla.</translation></message>
<message><source>问题反馈</source><translation>Informar de un problema</translation></message>
<message><source>反馈</source><translation>Informar</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>¿Qué ha fallado en esta página?</translation></message>
<message><source>意见建议</source><translation>Hacer una sugerencia</translation></message>
<message><source>您希望我们改进什么？</source><translation>¿Qué le gustaría que mejoráramos?</translation></message>
<message><source>保存为文件…</source><translation>Guardar como archivo…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>El informe incluye esta página, sus fotos originales, los datos del láser, el registro, la versión del programa y el número de serie del escáner.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>Se adjuntan la versión del programa y el número de serie del escáner.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>El servicio de comentarios no está disponible, así que el informe se guarda como archivo para que pueda enviarlo usted al soporte técnico.</translation></message>
<message><source>请先填写描述。</source><translation>Escriba primero una descripción.</translation></message>
<message><source>正在发送…</source><translation>Enviando…</translation></message>
<message><source>正在保存…</source><translation>Guardando…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Enviado. Gracias por sus comentarios.</translation></message>
<message><source>已保存至 %@</source><translation>Guardado como %@</translation></message>
<message><source>无法保存报告：%@</source><translation>No se pudo guardar el informe: %@</translation></message>
<message><source>技术支持</source><translation>Soporte técnico</translation></message>
<message><source>日志文件夹</source><translation>Carpeta de registros</translation></message>
<message><source>在线帮助</source><translation>Ayuda en línea</translation></message>
<message><source>软件更新</source><translation>Actualización del programa</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>La aplicación también busca actualizaciones cada vez que se inicia.</translation></message>
<message><source>固件更新</source><translation>Actualización del firmware</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>El firmware es el programa interno del escáner. Una actualización tarda unos minutos y reinicia el escáner.</translation></message>
<message><source>消息通知</source><translation>Mensajes</translation></message>
<message><source>来自制造商的消息。</source><translation>Mensajes del fabricante.</translation></message>
<message><source>有新版本</source><translation>Hay una versión nueva disponible</translation></message>
<message><source>有未读消息</source><translation>Hay mensajes sin leer</translation></message>
<message><source>查看账号信息</source><translation>Ver su cuenta</translation></message>
<message><source>登录账号</source><translation>Iniciar sesión en su cuenta</translation></message>
<message><source>未登录</source><translation>Sin sesión iniciada</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>Cómo escanear libros, y otros tutoriales</translation></message>
<message><source>官方教程</source><translation>Tutoriales</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (queda %n clic)</numerusform><numerusform>%@ (quedan %n clics)</numerusform></translation></message>
<message><source>公式识别</source><translation>Fórmulas</translation></message>
<message><source>公式云识别</source><translation>Reconocimiento de fórmulas</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>El escáner no está conectado.
Compruebe el cable y vuelva a intentarlo.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Enmarque primero una fórmula.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>tarea</translation></message>
<message><source>正在进行公式识别</source><translation>Reconociendo fórmulas</translation></message>
<message><source>框选公式</source><translation>Enmarcar fórmulas</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Trace un marco alrededor de cada fórmula, hasta %d. Las imágenes de los marcos se envían al servicio de reconocimiento.</translation></message>
<message><source>已框选：%d / %d</source><translation>Marcos: %d de %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>El resultado se abre como documento de Word. Guarde una copia: se elimina al salir de la aplicación.</translation></message>
<message><source>账号</source><translation>Cuenta</translation></message>
<message><source>识别</source><translation>Reconocer</translation></message>
<message><source>公式识别任务</source><translation>Tareas de fórmulas</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>Las fórmulas las reconoce un servicio en línea. Inicie sesión para usarlo.</translation></message>
<message><source>公式</source><translation>Fórmula</translation></message>
</context>
</TS>
