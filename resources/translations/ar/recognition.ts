<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>جارٍ تشغيل المحرك…</translation></message>
<message><source>正在载入图片中...</source><translation>جارٍ تحميل الصفحات…</translation></message>
<message><source>正在进行OCR识别...</source><translation>جارٍ التعرف على النص…</translation></message>
<message><source>正在导出文件...</source><translation>جارٍ كتابة الملف…</translation></message>
<message><source>后台任务执行完毕！</source><translation>انتهت مهام الخلفية</translation></message>
<message><source>【一鍵OCR】任务</source><translation>الصفحة الحالية، المهمة </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>مستند Word، المهمة </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>مصنف Excel، المهمة </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>PDF قابل للبحث، المهمة </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>نص عادي، المهمة </translation></message>
<message><source>等待处理</source><translation>في الانتظار</translation></message>
<message><source>正在处理</source><translation>قيد التنفيذ</translation></message>
<message><source>已取消</source><translation>أُلغيت</translation></message>
<message><source>已完成（部分错误）</source><translation>تمت، لكنها غير مكتملة</translation></message>
<message><source>识别错误</source><translation>فشل التعرف</translation></message>
<message><source>识别失败：%@</source><translation>تعذّر التعرف على النص: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>هذه الصفحات أكبر مما يستطيع التعرّف على النص معالجته (32767 بكسل على الأكثر لكل ضلع و200 مليون إجمالًا)، وقد استُبعدت:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>تعذّر تحميل اللغة «⁦%@⁩». تأكد من أن حزمتها مثبتة.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>توقف التعرف على النص بشكل غير متوقع. يُرجى المحاولة مرة أخرى.</translation></message>
<message><source>取消此任务</source><translation>إلغاء هذه المهمة</translation></message>
<message><source>取消全部任务</source><translation>إلغاء كل المهام</translation></message>
<message><source>在后台继续</source><translation>المتابعة في الخلفية</translation></message>
<message><source>后台任务</source><translation>مهام الخلفية</translation></message>
<message><source>无后台任务</source><translation>لا توجد مهام في الخلفية</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>يظهر هنا تقدّم التصدير إلى Word أو Excel أو نص أو PDF قابل للبحث.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>لا يوجد اتصال بالشبكة. تحقق منه وأعد المحاولة.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>تعذّر التعرف على معادلة. حددها من جديد وأعد المحاولة.</translation></message>
<message><source>无任务</source><translation>لا توجد مهام</translation></message>
<message><source>任务执行中...</source><translation>جارٍ العمل…</translation></message>
<message><source>执行完毕！</source><translation>انتهت</translation></message>
<message><source>后台任务执行中...</source><translation>مهام الخلفية قيد التنفيذ</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>لمزيد من اللغات، ثبّت حزمها، مثل tesseract-ocr-deu للألمانية.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>لا توجد لغة مثبتة.</translation></message>
<message><source>Word 文档（RTF）</source><translation>مستند Word (RTF)‎</translation></message>
<message><source>Excel 工作簿</source><translation>مصنف Excel</translation></message>
<message><source>可搜索PDF/A</source><translation>PDF/A قابل للبحث</translation></message>
<message><source>纯文本</source><translation>نص عادي</translation></message>
<message><source>识别当前页面的文字</source><translation>التعرف على نص هذه الصفحة</translation></message>
<message><source>文字识别（OCR）</source><translation>التعرف على النص</translation></message>
<message><source>开始识别…</source><translation>التعرف…</translation></message>
<message><source>文档语言</source><translation>لغات النص</translation></message>
<message><source>输出格式</source><translation>الصيغة</translation></message>
<message><source>PDF 图片质量</source><translation>جودة الصور في PDF</translation></message>
<message><source>PDF 纸张大小</source><translation>حجم الورق في PDF</translation></message>
<message><source>与扫描页面相同</source><translation>كما مُسحت</translation></message>
<message><source>自动转正页面方向</source><translation>تعديل اتجاه الصفحات</translation></message>
<message><source>校正倾斜的文字</source><translation>تقويم النص المائل</translation></message>
<message><source>识别前处理</source><translation>المعالجة قبل التعرف</translation></message>
<message><source>文件夹：%@</source><translation>المجلد: %@</translation></message>
<message><source>显示</source><translation>عرض</translation></message>
</context>
</TS>
