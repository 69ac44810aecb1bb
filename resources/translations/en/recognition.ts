<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Starting the engine…</translation></message>
<message><source>正在载入图片中...</source><translation>Loading pages…</translation></message>
<message><source>正在进行OCR识别...</source><translation>Recognising text…</translation></message>
<message><source>正在导出文件...</source><translation>Writing the file…</translation></message>
<message><source>后台任务执行完毕！</source><translation>The background tasks have finished</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Current page, task </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Word document, task </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Excel workbook, task </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>Searchable PDF, task </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Plain text, task </translation></message>
<message><source>等待处理</source><translation>Waiting</translation></message>
<message><source>正在处理</source><translation>In progress</translation></message>
<message><source>已取消</source><translation>Cancelled</translation></message>
<message><source>已完成（部分错误）</source><translation>Done, but incomplete</translation></message>
<message><source>识别错误</source><translation>Recognition failed</translation></message>
<message><source>识别失败：%@</source><translation>The text could not be recognised: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>These pages are larger than text recognition can take (at most 32,767 pixels a side, and 200 million in all), and were left out:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>The language “%@” could not be loaded. Check that its package is installed.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>Text recognition stopped unexpectedly. Please try again.</translation></message>
<message><source>取消此任务</source><translation>Cancel this task</translation></message>
<message><source>取消全部任务</source><translation>Cancel all tasks</translation></message>
<message><source>在后台继续</source><translation>Continue in the background</translation></message>
<message><source>后台任务</source><translation>Background tasks</translation></message>
<message><source>无后台任务</source><translation>No background tasks</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Exports to Word, Excel, text or searchable PDF show their progress here.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>There is no network connection. Check it and try again.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>A formula could not be recognised. Mark it anew and try again.</translation></message>
<message><source>无任务</source><translation>No tasks</translation></message>
<message><source>任务执行中...</source><translation>Working…</translation></message>
<message><source>执行完毕！</source><translation>Finished</translation></message>
<message><source>后台任务执行中...</source><translation>Background tasks are running</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>For more languages, install their packages, such as tesseract-ocr-deu for German.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>No language is installed.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Word document (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Excel workbook</translation></message>
<message><source>可搜索PDF/A</source><translation>Searchable PDF/A</translation></message>
<message><source>纯文本</source><translation>Plain text</translation></message>
<message><source>识别当前页面的文字</source><translation>Recognise the text of this page</translation></message>
<message><source>文字识别（OCR）</source><translation>Recognise text</translation></message>
<message><source>开始识别…</source><translation>Recognise…</translation></message>
<message><source>文档语言</source><translation>Languages of the text</translation></message>
<message><source>输出格式</source><translation>Format</translation></message>
<message><source>PDF 图片质量</source><translation>PDF image quality</translation></message>
<message><source>PDF 纸张大小</source><translation>PDF paper size</translation></message>
<message><source>与扫描页面相同</source><translation>As scanned</translation></message>
<message><source>自动转正页面方向</source><translation>Turn pages upright</translation></message>
<message><source>校正倾斜的文字</source><translation>Straighten slanting text</translation></message>
<message><source>识别前处理</source><translation>Before recognition</translation></message>
<message><source>文件夹：%@</source><translation>Folder: %@</translation></message>
<message><source>显示</source><translation>Show</translation></message>
</context>
</TS>
