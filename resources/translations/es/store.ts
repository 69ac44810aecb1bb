<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>El servicio de procesamiento de imágenes se detuvo inesperadamente.</translation></message>
<message><source>无法读取图像。</source><translation>No se pudo leer la imagen.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>No se pudo procesar el nuevo escaneo.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>No se pudo aplanar la página siguiendo estas líneas.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>No se pudo guardar el archivo de recuperación, por lo que con un cierre inesperado podrían perderse las páginas que aún esperan. Compruebe que hay espacio libre en el disco.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>No se pudo guardar el archivo de recuperación, por lo que estos archivos no se eliminaron y siguen en la lista. Compruebe que hay espacio libre en el disco:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>No se pudieron renumerar las páginas siguientes, por lo que la página insertada se ha llamado %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>No se pudo guardar el nuevo escaneo y se ha conservado la página anterior. Vuelva a escanear esa página.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>No se pudo guardar %@. Se ha conservado la toma: compruebe que hay espacio libre en el disco y que tiene permiso para escribir en la carpeta, y vuelva a intentarlo.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>No se pudo guardar %@. Se ha conservado la toma: cierre otros programas para liberar memoria y vuelva a intentarlo.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>No se pudo guardar %@. Se ha conservado la toma: vuelva a intentarlo.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>No se pudo guardar %@: el disco está lleno. Se ha conservado la toma: libere espacio en el disco y vuelva a intentarlo.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Estos archivos no se pudieron copiar y no se han insertado:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>No se puede usar el nombre de archivo %@.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>Se ha cambiado %@; las demás páginas quedan como estaban.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>Archivos importados: %d. Archivos no importados: %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>no es una imagen JPEG</translation></message>
<message><source>不是图片</source><translation>no es una imagen</translation></message>
<message><source>文件为空</source><translation>archivo vacío</translation></message>
<message><source>已损坏或不完整</source><translation>dañado o incompleto</translation></message>
<message><source>文件过大</source><translation>demasiado grande</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>La página sería más grande de lo que este programa puede leer.</translation></message>
<message><source>文件名无法读取</source><translation>su nombre no se puede leer</translation></message>
<message><source>无权读取此文件</source><translation>sin permiso de lectura</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>un tipo de JPEG que no se puede leer</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Solo se pueden importar archivos JPEG.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>No se puede leer la carpeta %@. Compruebe que sigue existiendo y que tiene permiso para leerla.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>No se pudo restaurar la última sesión: el programa no se cerró correctamente y su archivo de recuperación está dañado.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>El archivo dañado se ha guardado en %@.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>Las tomas de esa sesión siguen en %@ y se pueden volver a procesar como páginas.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>Estas tomas de la última sesión no se pueden leer ni procesar como páginas:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>Estas páginas de la última sesión ya no están en el disco y no se pueden volver a crear:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>La otra página de la doble página con %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>El reverso de esta hoja, %@, aún no se ha unido a ella. Vuelva a intentar el reverso o elimínelo y luego edite la hoja.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>El reverso de esta hoja, %@, se está uniendo a ella. Edite la hoja cuando haya terminado.</translation></message>
</context>
</TS>
