<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Vista previa</translation></message>
<message><source>第一页</source><translation>Primera página</translation></message>
<message><source>上一页</source><translation>Página anterior</translation></message>
<message><source>下一页</source><translation>Página siguiente</translation></message>
<message><source>最后一页</source><translation>Última página</translation></message>
<message><source>页码</source><translation>Número de página</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>y %n más</numerusform><numerusform>y %n más</numerusform></translation></message>
<message><source>正在处理此页</source><translation>Se está procesando esta página</translation></message>
<message><source>处理完成后会自动显示。</source><translation>Aparecerá aquí en cuanto esté lista.</translation></message>
<message><source>此页未能保存</source><translation>No se pudo guardar esta página</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>Se ha conservado la foto original. Haga clic en el botón de guardar de la fila de la página para volver a intentarlo.</translation></message>
<message><source>无法显示此页</source><translation>No se puede mostrar esta página</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>Es posible que el archivo esté dañado. Vuelva a escanear la página o elimínela.</translation></message>
<message><source>自适应</source><translation>Ajustar</translation></message>
<message><source>自适应宽高</source><translation>Ajustar a la ventana</translation></message>
<message><source>1:1显示</source><translation>Tamaño real</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>¿Guardar los cambios de esta página?</translation></message>
<message><source>保存</source><translation>Guardar</translation></message>
<message><source>不保存</source><translation>No guardar</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>Estos archivos no se pudieron mover a la papelera y siguen en la lista. Compruebe los permisos de la carpeta:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>Estos archivos no se pudieron eliminar y siguen en la lista. Compruebe los permisos de la carpeta:</translation></message>
<message><source>移到回收站</source><translation>Mover a la papelera</translation></message>
<message><source>删除</source><translation>Eliminar</translation></message>
<message><source>删除所选文件？</source><translation>¿Eliminar los archivos seleccionados?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>Los archivos que no pasan por la papelera no se podrán recuperar.</translation></message>
<message><source>彻底删除？</source><translation>¿Eliminar este archivo?</translation></message>
<message><source>已完成</source><translation>Terminado</translation></message>
<message><source>未能保存</source><translation>Sin guardar</translation></message>
<message><source>处理中…</source><translation>Procesando…</translation></message>
<message><source>图片尺寸：</source><translation>Tamaño de la imagen:</translation></message>
<message><source>视频尺寸：</source><translation>Tamaño del vídeo:</translation></message>
<message><source>文件大小：</source><translation>Tamaño del archivo:</translation></message>
<message><source>创建时间：</source><translation>Creado:</translation></message>
<message><source>修改时间：</source><translation>Modificado:</translation></message>
<message><source>重试</source><translation>Reintentar</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Volver a escanear esta página y reemplazarla</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Insertar páginas antes de esta</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Insertar páginas después de esta</translation></message>
<message><source>文件详细信息</source><translation>Detalles del archivo</translation></message>
<message><source>删除此文件</source><translation>Eliminar este archivo</translation></message>
<message><source>文件列表</source><translation>Lista de archivos</translation></message>
<message><source>全选</source><translation>Seleccionar todo</translation></message>
<message><source>打开所在文件夹</source><translation>Mostrar en la carpeta</translation></message>
<message><source>列表</source><translation>Lista</translation></message>
<message><source>缩略图</source><translation>Miniaturas</translation></message>
<message><source>所选页面</source><translation>Páginas seleccionadas</translation></message>
<message><source>导出</source><translation>Exportar</translation></message>
<message><source>色彩</source><translation>Color</translation></message>
<message><source>旋转</source><translation>Girar</translation></message>
<message><source>裁剪</source><translation>Recortar</translation></message>
<message><source>切边</source><translation>Cortar bordes</translation></message>
<message><source>标准化</source><translation>Normalizar</translation></message>
<message><source>空白页</source><translation>Páginas en blanco</translation></message>
<message><source>画质</source><translation>Calidad</translation></message>
<message><source>水印</source><translation>Marca de agua</translation></message>
<message><source>重命名</source><translation>Cambiar nombre</translation></message>
<message><source>补孔</source><translation>Rellenar agujeros</translation></message>
<message><source>大小</source><translation>Tamaño</translation></message>
<message><source>擦除笔迹</source><translation>Borrar escritura</translation></message>
<message><source>打印</source><translation>Imprimir</translation></message>
<message><source>可搜索PDF</source><translation>PDF con búsqueda</translation></message>
<message><source>文本</source><translation>Texto</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Recortar de una vez páginas sueltas y páginas de libro.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Recortar de una vez páginas sueltas.</translation></message>
<message><source>正在打印…</source><translation>Imprimiendo…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>No se pudieron imprimir las páginas. Compruebe la impresora o el archivo de salida, y que las páginas se pueden abrir.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Insertar antes de esta página</translation></message>
<message><source>在此文件之后进行追加</source><translation>Insertar después de esta página</translation></message>
<message><source>使用扫描仪扫描</source><translation>Escanear con el escáner</translation></message>
<message><source>从本地选择文件</source><translation>Elegir archivos de este equipo</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>Al importar una carpeta se vacía la lista actual. Los archivos de la lista se quedan donde están. ¿Continuar?</translation></message>
<message><source>导入文件，可多选</source><translation>Importar archivos; se pueden elegir varios</translation></message>
<message><source>导入文件夹</source><translation>Importar una carpeta</translation></message>
<message><source>还没有页面</source><translation>Todavía no hay páginas</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Haga clic en Escanear o importe una carpeta de imágenes.</translation></message>
<message><source>选择所有左页</source><translation>Seleccionar todas las páginas izquierdas</translation></message>
<message><source>选择所有右页</source><translation>Seleccionar todas las páginas derechas</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>No hay páginas izquierdas en la lista. Se obtienen al escanear un libro abierto o al cortar los bordes.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>No hay páginas derechas en la lista. Se obtienen al escanear un libro abierto o al cortar los bordes.</translation></message>
<message><source>选择所有视频</source><translation>Seleccionar todos los vídeos</translation></message>
<message><source>选择所有图片</source><translation>Seleccionar todas las imágenes</translation></message>
<message><source>列表中没有视频。</source><translation>No hay vídeos en la lista.</translation></message>
<message><source>列表中没有图片。</source><translation>No hay imágenes en la lista.</translation></message>
<message><source>扫描</source><translation>Escanear</translation></message>
<message><source>没有正在预览的页面</source><translation>No hay ninguna página que mostrar</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Haga clic en una página de la lista de la derecha para verla aquí.</translation></message>
</context>
</TS>
