<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Cerrar</translation></message>
<message><source>警告</source><translation>Atención</translation></message>
<message><source>完成</source><translation>Hecho</translation></message>
<message><source>进度</source><translation>Progreso</translation></message>
<message><source>减小</source><translation>Reducir</translation></message>
<message><source>增大</source><translation>Aumentar</translation></message>
<message><source>扫描仪已连接</source><translation>Escáner conectado</translation></message>
<message><source>%@ 已连接</source><translation>%@ conectado</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Escáner no reconocido</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Desconecte el escáner y vuelva a conectarlo. Si eso no lo soluciona, actualice esta aplicación.</translation></message>
<message><source>未连接扫描仪</source><translation>No hay ningún escáner conectado</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Conecte el cable USB del escáner y enciéndalo.</translation></message>
<message><source>扫描文件</source><translation>Páginas</translation></message>
<message><source>展台视频</source><translation>Vídeos</translation></message>
<message><source>设置</source><translation>Configuración</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Convierta libros y documentos en páginas digitales planas y limpias.</translation></message>
<message><source>扫描仪</source><translation>Escáner</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Escanee páginas, ordénelas y expórtelas como PDF o texto.</translation></message>
<message><source>视频展台</source><translation>Cámara de documentos</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Muestre la imagen en directo, dibuje sobre ella y grábela.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>¿Dónde compró su escáner?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>Solo se lo preguntamos una vez, y puede omitirlo.</translation></message>
<message><source>Skrim 在线商店</source><translation>Tienda en línea de Skrim</translation></message>
<message><source>其他渠道</source><translation>En otro sitio</translation></message>
<message><source>下一步</source><translation>Siguiente</translation></message>
<message><source>上一步</source><translation>Anterior</translation></message>
<message><source>跳过</source><translation>Omitir</translation></message>
<message><source>留下您的电子邮箱</source><translation>Déjenos su dirección de correo electrónico</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>Se envía al fabricante junto con su respuesta.</translation></message>
<message><source>电子邮箱地址</source><translation>Dirección de correo electrónico</translation></message>
<message><source>发送</source><translation>Enviar</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Escriba su dirección de correo electrónico.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>Esa dirección de correo electrónico no parece válida. Revísela.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>La resolución, los DPI y otras opciones aparecen aquí cuando se conecta un escáner.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>Este escáner no tiene aquí ninguna configuración que cambiar.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>La aplicación tiene que reiniciarse para cambiar de idioma. Se borrará la lista de páginas; las páginas guardadas se quedan en su carpeta. ¿Reiniciar ahora?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>No se ha podido guardar el idioma, así que la aplicación no se reinicia.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>Al reiniciar se abandonan las tareas en segundo plano que no han terminado.</translation></message>
<message><source>立即重启</source><translation>Reiniciar</translation></message>
<message><source>软件版本</source><translation>Versión</translation></message>
<message><source>设备型号</source><translation>Modelo</translation></message>
<message><source>序列号</source><translation>Número de serie</translation></message>
<message><source>固件版本</source><translation>Firmware</translation></message>
<message><source>打开日志文件夹</source><translation>Abrir la carpeta de registros</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>No se pudo abrir ningún gestor de archivos. Los registros están en %@</translation></message>
<message><source>允许软件使用网络</source><translation>Permitir que esta aplicación use la red</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz (Europa, África, Australia, gran parte de Asia)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz (Norteamérica, Brasil, Corea del Sur)</translation></message>
<message><source>%@（默认）</source><translation>%@ (predeterminado)</translation></message>
<message><source>宽度</source><translation>Ancho</translation></message>
<message><source>请输入 %d 至 %d</source><translation>De %d a %d</translation></message>
<message><source>× %d 像素</source><translation>× %d píxeles</translation></message>
<message><source>分辨率</source><translation>Resolución</translation></message>
<message><source>自定义</source><translation>Personalizada</translation></message>
<message><source>图片质量</source><translation>Calidad de imagen</translation></message>
<message><source>文件更小</source><translation>Archivos más pequeños</translation></message>
<message><source>细节更多</source><translation>Más detalle</translation></message>
<message><source>先左页，后右页</source><translation>Primero la página izquierda</translation></message>
<message><source>先右页，后左页</source><translation>Primero la página derecha</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>No se puede guardar nada en %@. Elija otra carpeta.</translation></message>
<message><source>更改…</source><translation>Cambiar…</translation></message>
<message><source>页面文件夹</source><translation>Carpeta de páginas</translation></message>
<message><source>录像文件夹</source><translation>Carpeta de grabaciones</translation></message>
<message><source>截图文件夹</source><translation>Carpeta de capturas de pantalla</translation></message>
<message><source>通用</source><translation>General</translation></message>
<message><source>扫描设置</source><translation>Escaneo</translation></message>
<message><source>通知</source><translation>Notificaciones</translation></message>
<message><source>语言</source><translation>Idioma</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>La aplicación se reinicia al cambiar de idioma.</translation></message>
<message><source>帮助</source><translation>Ayuda</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>Cuando contacte con el soporte técnico, incluya estos datos y los registros.</translation></message>
<message><source>隐私</source><translation>Privacidad</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>El escaneo, la edición y la exportación se hacen en este equipo. Si desactiva esta opción, la aplicación nunca se conecta a la red.</translation></message>
<message><source>光源频率</source><translation>Frecuencia de la red eléctrica</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Elija la frecuencia de la red eléctrica de su zona, para que la iluminación de la sala no cause parpadeo ni franjas.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>El tamaño de cada toma. Más píxeles dan más detalle, pero tardan más y generan archivos más grandes.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>La densidad de píxeles guardada con cada página, que determina su tamaño al imprimirla.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>La calidad JPEG de las páginas escaneadas nuevas.</translation></message>
<message><source>页面顺序</source><translation>Orden de las páginas</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>El orden en que se añaden a la lista las dos páginas de un libro abierto.</translation></message>
<message><source>保存位置</source><translation>Ubicación de guardado</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Cada tanda de escaneos se guarda aquí en una subcarpeta con la fecha. Los cambios se aplican a partir de la siguiente tanda.</translation></message>
<message><source>录像与截图</source><translation>Grabaciones</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>Dónde guarda la cámara de documentos sus grabaciones y capturas de pantalla.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Restaurando las páginas sin procesar</translation></message>
<message><source>停止并清空列表</source><translation>Detener y vaciar la lista</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>Al detener, se vacía la lista de páginas y se descartan las que aún no se han procesado.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>Las páginas ya procesadas siguen en %@, desde donde puede volver a importarlas.</translation></message>
<message><source>恢复这些拍摄？</source><translation>¿Restaurar estas tomas?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>La aplicación no se cerró correctamente la última vez. ¿Restaurar la lista de páginas y procesar las tomas que seguían pendientes?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n página aún no se ha procesado. Se perderá si no la restaura.</numerusform><numerusform>%n páginas aún no se han procesado. Se perderán si no las restaura.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Descartarlas</translation></message>
<message><source>恢复</source><translation>Restaurar</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>Marque primero los archivos con los que trabajar en la lista de la derecha.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>Marque primero al menos una página JPG terminada en la lista de la derecha.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Algunas tareas en segundo plano no han terminado. ¿Abandonarlas y salir?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Reconocimiento de texto: %n tarea en curso</numerusform><numerusform>Reconocimiento de texto: %n tareas en curso</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>¿Salir ahora? Se borrarán la lista de páginas y sus copias de trabajo. Las páginas guardadas se quedan en su carpeta.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n página aún no se ha procesado. Se perderá si sale ahora.</numerusform><numerusform>%n páginas aún no se han procesado. Se perderán si sale ahora.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>Se está actualizando el firmware, así que aún no puede salir. Mantenga el escáner conectado.</translation></message>
<message><source>退出</source><translation>Salir</translation></message>
<message><source>正在卸载引擎...</source><translation>Deteniendo el reconocimiento de texto…</translation></message>
<message><source>正在删除文件…</source><translation>Eliminando archivos…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>El disco tarda en responder. Cierre la ventana otra vez para salir ahora; el próximo inicio volverá a ofrecer esta lista.</translation></message>
<message><source>以下文件无法删除：</source><translation>Estos archivos no se pudieron eliminar:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Si sale, se quedarán en su carpeta. Elija Cancelar para mantenerlos en la lista, compruebe los permisos de la carpeta y vuelva a eliminarlos.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Si reinicia, se quedarán en su carpeta. Elija Cancelar para mantenerlos en la lista, compruebe los permisos de la carpeta y vuelva a eliminarlos.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>%n error más. Las páginas que no se pudieron guardar están marcadas en la lista.</numerusform><numerusform>%n errores más. Las páginas que no se pudieron guardar están marcadas en la lista.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner ya se está ejecutando.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Skrim Scanner no se ha podido reiniciar. Ábralo de nuevo desde el escritorio.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>«%@» no había terminado cuando se cerró la aplicación: %n de sus %@ páginas quedó como estaba:</numerusform><numerusform>«%@» no había terminado cuando se cerró la aplicación: %n de sus %@ páginas quedaron como estaban:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>Si restaura la lista, estas páginas quedarán marcadas, listas para procesarlas de nuevo.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>No se pudo leer el archivo de configuración, así que todos los ajustes han vuelto a sus valores predeterminados. Revise la carpeta de páginas y sus demás opciones en Configuración, arriba a la derecha de la pantalla Páginas.</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>El archivo anterior se conserva como %@.</translation></message>
</context>
</TS>
