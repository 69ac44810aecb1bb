<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Iniciando el motor…</translation></message>
<message><source>正在载入图片中...</source><translation>Cargando las páginas…</translation></message>
<message><source>正在进行OCR识别...</source><translation>Reconociendo el texto…</translation></message>
<message><source>正在导出文件...</source><translation>Escribiendo el archivo…</translation></message>
<message><source>后台任务执行完毕！</source><translation>Las tareas en segundo plano han terminado</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Página actual, tarea </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Documento de Word, tarea </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Libro de Excel, tarea </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>PDF con búsqueda, tarea </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Texto sin formato, tarea </translation></message>
<message><source>等待处理</source><translation>En espera</translation></message>
<message><source>正在处理</source><translation>En curso</translation></message>
<message><source>已取消</source><translation>Cancelada</translation></message>
<message><source>已完成（部分错误）</source><translation>Terminada con errores</translation></message>
<message><source>识别错误</source><translation>Error de reconocimiento</translation></message>
<message><source>识别失败：%@</source><translation>No se pudo reconocer el texto: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>Estas páginas son más grandes de lo que el reconocimiento de texto admite (como máximo 32.767 píxeles por lado y 200 millones en total) y se han omitido:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>No se pudo cargar el idioma «%@». Compruebe que su paquete está instalado.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>El reconocimiento de texto se detuvo inesperadamente. Vuelva a intentarlo.</translation></message>
<message><source>取消此任务</source><translation>Cancelar esta tarea</translation></message>
<message><source>取消全部任务</source><translation>Cancelar todas las tareas</translation></message>
<message><source>在后台继续</source><translation>Continuar en segundo plano</translation></message>
<message><source>后台任务</source><translation>Tareas en segundo plano</translation></message>
<message><source>无后台任务</source><translation>No hay tareas en segundo plano</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Aquí se muestra el progreso de las exportaciones a Word, Excel, texto o PDF con búsqueda.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>No hay conexión de red. Compruébela y vuelva a intentarlo.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>No se pudo reconocer una fórmula. Vuelva a enmarcarla e inténtelo de nuevo.</translation></message>
<message><source>无任务</source><translation>No hay tareas</translation></message>
<message><source>任务执行中...</source><translation>Trabajando…</translation></message>
<message><source>执行完毕！</source><translation>Terminado</translation></message>
<message><source>后台任务执行中...</source><translation>Hay tareas en segundo plano en curso</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>Para más idiomas, instale sus paquetes, por ejemplo tesseract-ocr-spa para español.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>No hay ningún idioma instalado.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Documento de Word (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Libro de Excel</translation></message>
<message><source>可搜索PDF/A</source><translation>PDF/A con búsqueda</translation></message>
<message><source>纯文本</source><translation>Texto sin formato</translation></message>
<message><source>识别当前页面的文字</source><translation>Reconocer el texto de esta página</translation></message>
<message><source>文字识别（OCR）</source><translation>Reconocimiento de texto (OCR)</translation></message>
<message><source>开始识别…</source><translation>Reconocer…</translation></message>
<message><source>文档语言</source><translation>Idiomas del texto</translation></message>
<message><source>输出格式</source><translation>Formato</translation></message>
<message><source>PDF 图片质量</source><translation>Calidad de imagen del PDF</translation></message>
<message><source>PDF 纸张大小</source><translation>Tamaño de papel del PDF</translation></message>
<message><source>与扫描页面相同</source><translation>Como se escaneó</translation></message>
<message><source>自动转正页面方向</source><translation>Poner las páginas al derecho</translation></message>
<message><source>校正倾斜的文字</source><translation>Enderezar el texto inclinado</translation></message>
<message><source>识别前处理</source><translation>Antes del reconocimiento</translation></message>
<message><source>文件夹：%@</source><translation>Carpeta: %@</translation></message>
<message><source>显示</source><translation>Mostrar</translation></message>
</context>
</TS>
