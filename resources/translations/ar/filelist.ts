<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>معاينة</translation></message>
<message><source>第一页</source><translation>الصفحة الأولى</translation></message>
<message><source>上一页</source><translation>الصفحة السابقة</translation></message>
<message><source>下一页</source><translation>الصفحة التالية</translation></message>
<message><source>最后一页</source><translation>الصفحة الأخيرة</translation></message>
<message><source>页码</source><translation>رقم الصفحة</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>و%n غيرها</numerusform><numerusform>وواحد آخر</numerusform><numerusform>واثنان آخران</numerusform><numerusform>و%n أخرى</numerusform><numerusform>و%n غيرها</numerusform><numerusform>و%n غيرها</numerusform></translation></message>
<message><source>正在处理此页</source><translation>تجري معالجة هذه الصفحة</translation></message>
<message><source>处理完成后会自动显示。</source><translation>ستظهر هنا فور أن تصبح جاهزة.</translation></message>
<message><source>此页未能保存</source><translation>تعذّر حفظ هذه الصفحة</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>احتُفظ بصورتها. انقر زر الحفظ في صفها لإعادة المحاولة.</translation></message>
<message><source>无法显示此页</source><translation>لا يمكن عرض هذه الصفحة</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>قد يكون ملفها تالفًا. امسح الصفحة مرة أخرى أو احذفها.</translation></message>
<message><source>自适应</source><translation>ملاءمة</translation></message>
<message><source>自适应宽高</source><translation>ملاءمة للنافذة</translation></message>
<message><source>1:1显示</source><translation>الحجم الفعلي</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>هل تريد حفظ التغييرات على هذه الصفحة؟</translation></message>
<message><source>保存</source><translation>حفظ</translation></message>
<message><source>不保存</source><translation>عدم الحفظ</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>تعذّر نقل هذه الملفات إلى سلة المهملات وبقيت في القائمة. تحقق من أذونات المجلد:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>تعذّر حذف هذه الملفات وبقيت في القائمة. تحقق من أذونات المجلد:</translation></message>
<message><source>移到回收站</source><translation>نقل إلى سلة المهملات</translation></message>
<message><source>删除</source><translation>حذف</translation></message>
<message><source>删除所选文件？</source><translation>هل تريد حذف الملفات المحددة؟</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>لا يمكن استعادة الملفات التي لا تمر بسلة المهملات.</translation></message>
<message><source>彻底删除？</source><translation>هل تريد حذف هذا الملف؟</translation></message>
<message><source>已完成</source><translation>تم</translation></message>
<message><source>未能保存</source><translation>غير محفوظة</translation></message>
<message><source>处理中…</source><translation>جارٍ المعالجة…</translation></message>
<message><source>图片尺寸：</source><translation>حجم الصورة:</translation></message>
<message><source>视频尺寸：</source><translation>حجم الفيديو:</translation></message>
<message><source>文件大小：</source><translation>حجم الملف:</translation></message>
<message><source>创建时间：</source><translation>تاريخ الإنشاء:</translation></message>
<message><source>修改时间：</source><translation>تاريخ التعديل:</translation></message>
<message><source>重试</source><translation>إعادة المحاولة</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>إعادة مسح هذه الصفحة واستبدالها</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>إدراج صفحات قبل هذه الصفحة</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>إدراج صفحات بعد هذه الصفحة</translation></message>
<message><source>文件详细信息</source><translation>تفاصيل الملف</translation></message>
<message><source>删除此文件</source><translation>حذف هذا الملف</translation></message>
<message><source>文件列表</source><translation>قائمة الملفات</translation></message>
<message><source>全选</source><translation>تحديد الكل</translation></message>
<message><source>打开所在文件夹</source><translation>إظهار في المجلد</translation></message>
<message><source>列表</source><translation>قائمة</translation></message>
<message><source>缩略图</source><translation>صور مصغرة</translation></message>
<message><source>所选页面</source><translation>الصفحات المحددة</translation></message>
<message><source>导出</source><translation>تصدير</translation></message>
<message><source>色彩</source><translation>الألوان</translation></message>
<message><source>旋转</source><translation>تدوير</translation></message>
<message><source>裁剪</source><translation>اقتصاص</translation></message>
<message><source>切边</source><translation>قص الحواف</translation></message>
<message><source>标准化</source><translation>توحيد الحجم</translation></message>
<message><source>空白页</source><translation>الصفحات الفارغة</translation></message>
<message><source>画质</source><translation>الجودة</translation></message>
<message><source>水印</source><translation>علامة مائية</translation></message>
<message><source>重命名</source><translation>إعادة تسمية</translation></message>
<message><source>补孔</source><translation>ملء الثقوب</translation></message>
<message><source>大小</source><translation>الحجم</translation></message>
<message><source>擦除笔迹</source><translation>محو الكتابة اليدوية</translation></message>
<message><source>打印</source><translation>طباعة</translation></message>
<message><source>可搜索PDF</source><translation>PDF قابل للبحث</translation></message>
<message><source>文本</source><translation>نص</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>اقتصاص الصفحات المفردة وصفحات الكتب دفعة واحدة.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>اقتصاص الصفحات المفردة دفعة واحدة.</translation></message>
<message><source>正在打印…</source><translation>جارٍ الطباعة…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>تعذّرت طباعة الصفحات. تحقق من الطابعة أو ملف الإخراج، ومن إمكانية فتح الصفحات.</translation></message>
<message><source>在此文件之前进行插入</source><translation>إدراج قبل هذه الصفحة</translation></message>
<message><source>在此文件之后进行追加</source><translation>إدراج بعد هذه الصفحة</translation></message>
<message><source>使用扫描仪扫描</source><translation>المسح بالماسح الضوئي</translation></message>
<message><source>从本地选择文件</source><translation>اختيار ملفات من هذا الحاسوب</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>استيراد مجلد يفرغ القائمة الحالية، وتبقى ملفاتها في مكانها. هل تريد المتابعة؟</translation></message>
<message><source>导入文件，可多选</source><translation>استيراد ملفات، يمكن اختيار عدة ملفات</translation></message>
<message><source>导入文件夹</source><translation>استيراد مجلد</translation></message>
<message><source>还没有页面</source><translation>لا توجد صفحات بعد</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>انقر «مسح ضوئي» أو استورد مجلدًا من الصور.</translation></message>
<message><source>选择所有左页</source><translation>تحديد كل الصفحات اليسرى</translation></message>
<message><source>选择所有右页</source><translation>تحديد كل الصفحات اليمنى</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>لا توجد صفحات يسرى في القائمة. تأتي من مسح الصفحات المتقابلة أو من قص الحواف.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>لا توجد صفحات يمنى في القائمة. تأتي من مسح الصفحات المتقابلة أو من قص الحواف.</translation></message>
<message><source>选择所有视频</source><translation>تحديد كل مقاطع الفيديو</translation></message>
<message><source>选择所有图片</source><translation>تحديد كل الصور</translation></message>
<message><source>列表中没有视频。</source><translation>لا توجد مقاطع فيديو في القائمة.</translation></message>
<message><source>列表中没有图片。</source><translation>لا توجد صور في القائمة.</translation></message>
<message><source>扫描</source><translation>مسح ضوئي</translation></message>
<message><source>没有正在预览的页面</source><translation>لا توجد صفحة لعرضها</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>انقر صفحة في القائمة على الجانب لتراها هنا.</translation></message>
</context>
</TS>
