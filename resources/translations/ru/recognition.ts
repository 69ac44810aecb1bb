<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Запуск модуля распознавания…</translation></message>
<message><source>正在载入图片中...</source><translation>Загрузка страниц…</translation></message>
<message><source>正在进行OCR识别...</source><translation>Распознавание текста…</translation></message>
<message><source>正在导出文件...</source><translation>Запись файла…</translation></message>
<message><source>后台任务执行完毕！</source><translation>Фоновые задачи выполнены</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Текущая страница, задача </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Документ Word, задача </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Книга Excel, задача </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>PDF с поиском, задача </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Обычный текст, задача </translation></message>
<message><source>等待处理</source><translation>Ожидание</translation></message>
<message><source>正在处理</source><translation>Выполняется</translation></message>
<message><source>已取消</source><translation>Отменено</translation></message>
<message><source>已完成（部分错误）</source><translation>Готово, но не полностью</translation></message>
<message><source>识别错误</source><translation>Ошибка распознавания</translation></message>
<message><source>识别失败：%@</source><translation>Не удалось распознать текст: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>Эти страницы больше, чем может обработать распознавание текста (не более 32 767 пикселей по стороне и 200 миллионов всего), и были пропущены:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>Не удалось загрузить язык «%@». Проверьте, установлен ли его пакет.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>Распознавание текста неожиданно остановилось. Повторите попытку.</translation></message>
<message><source>取消此任务</source><translation>Отменить эту задачу</translation></message>
<message><source>取消全部任务</source><translation>Отменить все задачи</translation></message>
<message><source>在后台继续</source><translation>Продолжить в фоне</translation></message>
<message><source>后台任务</source><translation>Фоновые задачи</translation></message>
<message><source>无后台任务</source><translation>Фоновых задач нет</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Здесь показывается ход экспорта в Word, Excel, текст или PDF с поиском.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>Нет подключения к сети. Проверьте его и повторите попытку.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>Не удалось распознать формулу. Выделите её заново и повторите попытку.</translation></message>
<message><source>无任务</source><translation>Задач нет</translation></message>
<message><source>任务执行中...</source><translation>Выполнение…</translation></message>
<message><source>执行完毕！</source><translation>Завершено</translation></message>
<message><source>后台任务执行中...</source><translation>Выполняются фоновые задачи</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>Чтобы добавить языки, установите их пакеты, например tesseract-ocr-deu для немецкого.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>Не установлен ни один язык.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Документ Word (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Книга Excel</translation></message>
<message><source>可搜索PDF/A</source><translation>PDF/A с поиском</translation></message>
<message><source>纯文本</source><translation>Обычный текст</translation></message>
<message><source>识别当前页面的文字</source><translation>Распознать текст этой страницы</translation></message>
<message><source>文字识别（OCR）</source><translation>Распознать текст</translation></message>
<message><source>开始识别…</source><translation>Распознать…</translation></message>
<message><source>文档语言</source><translation>Языки текста</translation></message>
<message><source>输出格式</source><translation>Формат</translation></message>
<message><source>PDF 图片质量</source><translation>Качество изображений в PDF</translation></message>
<message><source>PDF 纸张大小</source><translation>Формат бумаги PDF</translation></message>
<message><source>与扫描页面相同</source><translation>Как при сканировании</translation></message>
<message><source>自动转正页面方向</source><translation>Исправлять ориентацию страниц по тексту</translation></message>
<message><source>校正倾斜的文字</source><translation>Устранять наклон текста</translation></message>
<message><source>识别前处理</source><translation>Перед распознаванием</translation></message>
<message><source>文件夹：%@</source><translation>Папка: %@</translation></message>
<message><source>显示</source><translation>Показать</translation></message>
</context>
</TS>
