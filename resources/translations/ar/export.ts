<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>التصدير غير مكتمل.</translation></message>
<message><source>未能导出。</source><translation>لم يُصدَّر شيء.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>لم تُحفظ الصفحات التالية بعد أو فُقدت ملفاتها، فاستُبعدت:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>الصفحات التالية مفقودة أو تالفة، فاستُبعدت:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>تعذّرت كتابة الملفات التالية. تأكد من وجود مساحة حرة على القرص ومن أنه يحق لك الكتابة في المجلد:</translation></message>
<message><source>导出为 %@</source><translation>تصدير بصيغة %@</translation></message>
<message><source>导出…</source><translation>تصدير…</translation></message>
<message><source>合并为一个文件</source><translation>كل الصفحات في ملف واحد</translation></message>
<message><source>每页一个文件</source><translation>ملف لكل صفحة</translation></message>
<message><source>输出方式</source><translation>الإخراج</translation></message>
<message><source>扫描文档</source><translation>مستند ممسوح ضوئيًا</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>تُحفظ كل صفحة محددة باسمها كملف %@ في مجلد تختاره.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>تُستبدل الملفات التي تحمل الاسم نفسه في ذلك المجلد.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>«⁦%@⁩» موجود بالفعل. أتريد استبداله؟</translation></message>
<message><source>替换</source><translation>استبدال</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>يحتوي ذلك المجلد بالفعل على ملفات بهذه الأسماء:
%@
أتريد استبدالها؟</translation></message>
<message><source>彩色</source><translation>ملوّن</translation></message>
<message><source>灰度</source><translation>تدرّج رمادي</translation></message>
<message><source>颜色</source><translation>ملوّن</translation></message>
<message><source>不压缩</source><translation>بلا ضغط</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (ملف أصغر)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (بلا فقد)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Group 4 (أبيض وأسود)</translation></message>
<message><source>压缩方式</source><translation>الضغط</translation></message>
<message><source>导出前调整页面顺序</source><translation>مراجعة ترتيب الصفحات أولًا</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A، للأرشفة طويلة الأمد</translation></message>
<message><source>低（文件较小）</source><translation>منخفضة (ملف أصغر)</translation></message>
<message><source>中等</source><translation>متوسطة</translation></message>
<message><source>高（细节更多）</source><translation>عالية (تفاصيل أكثر)</translation></message>
<message><source>统一纸张大小</source><translation>حجم الورق نفسه لكل الصفحات</translation></message>
<message><source>纸张</source><translation>الورق</translation></message>
<message><source>纸张大小</source><translation>حجم الورق</translation></message>
<message><source>大小…</source><translation>الحجم…</translation></message>
<message><source>纸张方向</source><translation>اتجاه الورق</translation></message>
<message><source>方向…</source><translation>الاتجاه…</translation></message>
<message><source>纵向</source><translation>طولي</translation></message>
<message><source>横向</source><translation>عرضي</translation></message>
<message><source>上移至顶部</source><translation>نقل إلى الأعلى</translation></message>
<message><source>上移</source><translation>نقل لأعلى</translation></message>
<message><source>下移</source><translation>نقل لأسفل</translation></message>
<message><source>下移至底部</source><translation>نقل إلى الأسفل</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>لم تُصدَّر أي صفحة إلى:
⁦%@⁩</numerusform><numerusform>صُدِّرت صفحة واحدة إلى:
⁦%@⁩</numerusform><numerusform>صُدِّرت صفحتان إلى:
⁦%@⁩</numerusform><numerusform>صُدِّرت %n صفحات إلى:
⁦%@⁩</numerusform><numerusform>صُدِّرت %n صفحة إلى:
⁦%@⁩</numerusform><numerusform>صُدِّرت %n صفحة إلى:
⁦%@⁩</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>لم تُصدَّر أي صفحة إلى المجلد:
⁦%@⁩</numerusform><numerusform>صُدِّرت صفحة واحدة إلى المجلد:
⁦%@⁩</numerusform><numerusform>صُدِّرت صفحتان، كل منهما في ملف، إلى المجلد:
⁦%@⁩</numerusform><numerusform>صُدِّرت %n صفحات، كل منها في ملف، إلى المجلد:
⁦%@⁩</numerusform><numerusform>صُدِّرت %n صفحة، كل منها في ملف، إلى المجلد:
⁦%@⁩</numerusform><numerusform>صُدِّرت %n صفحة، كل منها في ملف، إلى المجلد:
⁦%@⁩</numerusform></translation></message>
</context>
</TS>
