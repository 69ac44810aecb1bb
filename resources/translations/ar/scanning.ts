<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>تعذّر فتح برنامج لعرض الصفحة. إنها في ⁦%@⁩</translation></message>
<message><source>框选区域</source><translation>منطقة التحديد</translation></message>
<message><source>全部删除</source><translation>حذف الكل</translation></message>
<message><source>实时画面</source><translation>الصورة المباشرة</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>الصورة الواردة من الماسح الضوئي تالفة.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>لا يمكن استخدام الصفحة التي التقطتها للتو. يُرجى مسحها مرة أخرى.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>لم تصل الصفحة التي التقطتها للتو كاملةً من الماسح الضوئي ولم تُحفظ. يُرجى مسحها مرة أخرى.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>لم تصل %n من الصفحات التي التقطتها للتو كاملةً من الماسح الضوئي ولم تُحفظ. يُرجى مسحها مرة أخرى.</numerusform><numerusform>لم تصل صفحة واحدة من الصفحات التي التقطتها للتو كاملةً من الماسح الضوئي ولم تُحفظ. يُرجى مسحها مرة أخرى.</numerusform><numerusform>لم تصل صفحتان من الصفحات التي التقطتها للتو كاملتين من الماسح الضوئي ولم تُحفظا. يُرجى مسحهما مرة أخرى.</numerusform><numerusform>لم تصل %n صفحات مما التقطته للتو كاملةً من الماسح الضوئي ولم تُحفظ. يُرجى مسحها مرة أخرى.</numerusform><numerusform>لم تصل %n صفحة مما التقطته للتو كاملةً من الماسح الضوئي ولم تُحفظ. يُرجى مسحها مرة أخرى.</numerusform><numerusform>لم تصل %n صفحة مما التقطته للتو كاملةً من الماسح الضوئي ولم تُحفظ. يُرجى مسحها مرة أخرى.</numerusform></translation></message>
<message><source>圆角补白</source><translation>ملء الزوايا المستديرة</translation></message>
<message><source>按文字方向自动转正</source><translation>تعديل اتجاه الصفحات حسب نصها</translation></message>
<message><source>修补残缺的页边</source><translation>إصلاح الحواف التالفة</translation></message>
<message><source>调整裁切边距</source><translation>ضبط هوامش القص</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>القيم الموجبة تقتطع المزيد من الحافة، والسالبة تبقي المزيد منها.</translation></message>
<message><source>左右边距</source><translation>اليسار واليمين</translation></message>
<message><source>上下边距</source><translation>الأعلى والأسفل</translation></message>
<message><source>-100 至 100 像素</source><translation>من ‎-100 إلى 100 بكسل</translation></message>
<message><source>平整纸张设置</source><translation>إعدادات الصفحة المسطحة</translation></message>
<message><source>去除黑边</source><translation>إزالة الحواف السوداء</translation></message>
<message><source>一次扫描多个目标</source><translation>مسح عدة عناصر دفعة واحدة</translation></message>
<message><source>正反面合成设置</source><translation>إعدادات دمج الوجهين</translation></message>
<message><source>上下排列</source><translation>أحدهما فوق الآخر</translation></message>
<message><source>左右排列</source><translation>جنبًا إلى جنب</translation></message>
<message><source>合成页的纸张</source><translation>حجم الورق</translation></message>
<message><source>排列方式</source><translation>الترتيب</translation></message>
<message><source>曲面书籍设置</source><translation>إعدادات الصفحتين المتقابلتين</translation></message>
<message><source>去除按书的手指</source><translation>إزالة الأصابع التي تمسك الكتاب</translation></message>
<message><source>戴指套去手指</source><translation>مع أغطية الأصابع</translation></message>
<message><source>不戴指套去手指</source><translation>أصابع عارية</translation></message>
<message><source>智能分页</source><translation>التقسيم إلى صفحات</translation></message>
<message><source>保留左右两页</source><translation>الإبقاء على الصفحتين</translation></message>
<message><source>只保留左页</source><translation>الإبقاء على الصفحة اليسرى فقط</translation></message>
<message><source>只保留右页</source><translation>الإبقاء على الصفحة اليمنى فقط</translation></message>
<message><source>左页在前</source><translation>الصفحة اليسرى أولًا</translation></message>
<message><source>右页在前</source><translation>الصفحة اليمنى أولًا</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>قد تخطئ إزالة الأصابع العارية عندما:
1. يكون لون أصابعك قريبًا من لون الورق؛
2. تكون أظافرك طويلة أو مزخرفة.
في هذه الحالات، اختر «مع أغطية الأصابع».</translation></message>
<message><source>下次不再提示</source><translation>عدم الإظهار مرة أخرى</translation></message>
<message><source>选择要保留的页面</source><translation>اختر الصفحة التي تريد الإبقاء عليها</translation></message>
<message><source>两页保留为一张图片</source><translation>الإبقاء على الصفحتين كصورة واحدة</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>لقد مسحت صفحتين، لكن صفحة واحدة فقط ستُستبدل.</translation></message>
<message><source>复制所选</source><translation>نسخ المحدد</translation></message>
<message><source>选择此条码</source><translation>تحديد هذا الرمز</translation></message>
<message><source>复制</source><translation>نسخ</translation></message>
<message><source>复制成功</source><translation>تم النسخ</translation></message>
<message><source>平整纸张</source><translation>صفحة مسطحة</translation></message>
<message><source>曲面书籍</source><translation>صفحتان متقابلتان</translation></message>
<message><source>正反面合成</source><translation>دمج الوجهين</translation></message>
<message><source>手动选区</source><translation>تحديد يدوي</translation></message>
<message><source>不处理</source><translation>بلا معالجة</translation></message>
<message><source>色彩模式</source><translation>وضع الألوان</translation></message>
<message><source>处理方式</source><translation>المعالجة</translation></message>
<message><source>双击重试</source><translation>انقر نقرًا مزدوجًا لإعادة المحاولة</translation></message>
<message><source>本次扫描的页面</source><translation>الصفحات الممسوحة للتو</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>ستظهر الصفحات الممسوحة هنا</translation></message>
<message><source>请将书脊对准中线</source><translation>حاذِ كعب الكتاب مع خط المنتصف</translation></message>
<message><source>请放置反面，再次扫描</source><translation>اقلب الورقة وامسح ظهرها</translation></message>
<message><source>请放置正面，进行扫描</source><translation>ضع الورقة ووجهها لأعلى وامسح وجهها</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>اسحب بالفأرة لتحديد المناطق المراد مسحها</translation></message>
<message><source>对焦</source><translation>التركيز</translation></message>
<message><source>提示音</source><translation>صوت التنبيه</translation></message>
<message><source>曝光</source><translation>التعريض</translation></message>
<message><source>曝光：自动</source><translation>التعريض: تلقائي</translation></message>
<message><source>曝光：手动</source><translation>التعريض: يدوي</translation></message>
<message><source>提示音已打开</source><translation>صوت التنبيه مفعّل</translation></message>
<message><source>提示音已关闭</source><translation>صوت التنبيه معطّل</translation></message>
<message><source>返回</source><translation>رجوع</translation></message>
<message><source>导入</source><translation>استيراد</translation></message>
<message><source>命名规则</source><translation>التسمية</translation></message>
<message><source>打开保存文件夹</source><translation>فتح مجلد الصفحات</translation></message>
<message><source>向左旋转</source><translation>تدوير لليسار</translation></message>
<message><source>向右旋转</source><translation>تدوير لليمين</translation></message>
<message><source>自动检测翻页</source><translation>المسح عند قلب الصفحة</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>لم يصل أي التقاط من الماسح الضوئي. تحقق من كبل USB ومن صفحاتك الأخيرة، ثم امسح الصفحة الناقصة مرة أخرى.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>لم يبدأ الماسح الضوئي بإرسال صورته. افصل كبل USB، وانتظر بضع ثوانٍ، ثم أعد توصيله. إن لم تظهر الصورة بعد ذلك، فأطفئ الماسح الضوئي ثم شغّله مرة أخرى.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>في انتظار صورة الماسح الضوئي. إن لم تظهر، افصل كبل USB ثم أعد توصيله.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>ترسل كاميرا الماسح الضوئي صورًا بحجم %@ بكسل فقط، وهو أقل من %@ المطلوبة. تُكبَّر الصفحات إلى حجمها الكامل، لكنها تُظهر تفاصيل أقل من الدقة المختارة.</translation></message>
<message><source>已扫描</source><translation>ممسوحة</translation></message>
<message><source>已处理</source><translation>معالَجة</translation></message>
<message><source>正在接收图像…</source><translation>جارٍ استلام الصورة…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>ما زالت بعض الصفحات قيد المعالجة. يُرجى الانتظار قليلًا.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>اسمح لهذا المستخدم باستخدام الكاميرا (عادةً بإضافته إلى المجموعة «video» ثم تسجيل الدخول من جديد)، ثم أعد تشغيل البرنامج للمتابعة.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>تعذّر حفظ صفحة، فأُوقف «المسح عند قلب الصفحة». شغّله من جديد حين يصبح حفظ الصفحات ممكنًا.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>عُدّلت الورقة %@ بعد مسح وجهها، فلن يُدمج ظهرها بها بعد الآن. ضع الورقة التالية ووجهها لأعلى وامسح وجهها. لمسح وجهي تلك الورقة معًا، اختر «إعادة مسح هذه الصفحة واستبدالها» في قائمة الملفات.</translation></message>
</context>
</TS>
