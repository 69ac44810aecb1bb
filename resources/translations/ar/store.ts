<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>توقفت خدمة معالجة الصور بشكل غير متوقع.</translation></message>
<message><source>无法读取图像。</source><translation>تعذّرت قراءة الصورة.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>تعذّرت معالجة الصفحة المعاد مسحها.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>تعذّر تسطيح الصفحة على طول هذه الخطوط.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>تعذّر حفظ سجل الاستعادة، لذا قد يؤدي تعطل مفاجئ إلى فقدان صفحات ما زالت تنتظر. تأكد من وجود مساحة حرة على القرص.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>تعذّر حفظ سجل الاستعادة، لذا لم تُحذف هذه الملفات وما زالت في القائمة. تأكد من وجود مساحة حرة على القرص:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>تعذّرت إعادة ترقيم الصفحات اللاحقة، لذا سُمّيت الصفحة المدرجة ⁦%@⁩.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>تعذّر حفظ الصفحة المعاد مسحها، فاحتُفظ بالصفحة القديمة. يُرجى مسح تلك الصفحة مرة أخرى.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>تعذّر حفظ ⁦%@⁩. احتُفظ بالالتقاط: تأكد من وجود مساحة حرة على القرص ومن أنه يحق لك الكتابة في المجلد، ثم أعد المحاولة.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>تعذّر حفظ ⁦%@⁩. احتُفظ بالالتقاط: أغلق البرامج الأخرى لتحرير بعض الذاكرة، ثم أعد المحاولة.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>تعذّر حفظ ⁦%@⁩. احتُفظ بالالتقاط: أعد المحاولة.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>تعذّر حفظ ⁦%@⁩. القرص ممتلئ. احتُفظ بالالتقاط: وفّر مساحة على القرص، ثم أعد المحاولة.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>تعذّر نسخ الملفات التالية، فلم تُدرج:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>لا يمكن استخدام اسم الملف ⁦%@⁩.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>تم تغيير ⁦%@⁩، وبقيت الصفحات الأخرى كما كانت.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>الملفات المستوردة: %d. الملفات المستبعدة: %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>ليس صورة JPEG</translation></message>
<message><source>不是图片</source><translation>ليس صورة</translation></message>
<message><source>文件为空</source><translation>ملف فارغ</translation></message>
<message><source>已损坏或不完整</source><translation>تالف أو غير مكتمل</translation></message>
<message><source>文件过大</source><translation>كبير جدًا</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>ستصبح الصفحة أكبر مما يستطيع هذا البرنامج قراءته.</translation></message>
<message><source>文件名无法读取</source><translation>تعذّرت قراءة اسمه</translation></message>
<message><source>无权读取此文件</source><translation>لا يوجد إذن بالقراءة</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>نوع من JPEG لا يمكن قراءته</translation></message>
<message><source>%@：%@</source><translation>‏%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>يمكن استيراد ملفات JPEG فقط.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>تعذّرت قراءة المجلد %@. تأكد من أنه لا يزال موجودًا ومن أنه يحق لك قراءته.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>تعذّرت استعادة العمل السابق: لم ينتهِ البرنامج بشكل طبيعي، وسجل الاستعادة الخاص به تالف.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>حُفظ السجل التالف في ⁦%@⁩.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>ما زالت التقاطات ذلك العمل في ⁦%@⁩، ويمكن معالجتها من جديد لتصبح صفحات.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>لا يمكن قراءة التقاطات العمل السابق التالية، ولا يمكن جعلها صفحات:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>الصفحات التالية من العمل السابق لم تعد على القرص، ولا يمكن إنشاؤها من جديد:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>الصفحة الأخرى من الصفحتين المتقابلتين مع %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>لم يُدمج ظهر هذه الورقة، %@، بها بعد. أعد محاولة الظهر أو احذفه، ثم حرّر الورقة.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>يجري دمج ظهر هذه الورقة، %@، بها. حرّر الورقة بعد انتهاء ذلك.</translation></message>
</context>
</TS>
