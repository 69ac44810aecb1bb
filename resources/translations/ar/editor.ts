<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>تبييض الخلفية</translation></message>
<message><source>黑白</source><translation>أبيض وأسود</translation></message>
<message><source>印章</source><translation>الأختام</translation></message>
<message><source>纹理</source><translation>الزخارف</translation></message>
<message><source>古籍</source><translation>الكتب القديمة</translation></message>
<message><source>照片</source><translation>الصور</translation></message>
<message><source>无滤镜</source><translation>بلا مرشّح</translation></message>
<message><source>强度</source><translation>الشدة</translation></message>
<message><source>弱</source><translation>ضعيف</translation></message>
<message><source>强</source><translation>قوي</translation></message>
<message><source>对比度</source><translation>التباين</translation></message>
<message><source>锐度</source><translation>الحدة</translation></message>
<message><source>笔画粗细</source><translation>سُمك النص</translation></message>
<message><source>图像处理失败。</source><translation>تعذّرت معالجة الصورة.</translation></message>
<message><source>框选</source><translation>تحديد</translation></message>
<message><source>重置</source><translation>إعادة تعيين</translation></message>
<message><source>条码</source><translation>رمز شريطي</translation></message>
<message><source>矫正</source><translation>تصحيح</translation></message>
<message><source>辅助矫正</source><translation>تصحيح الصفحة</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>تعذّر حفظ التغيير. الصفحة كما كانت.</translation></message>
<message><source>未能保存全部更改。</source><translation>تعذّر حفظ التغيير كاملًا.</translation></message>
<message><source>未能应用此更改。</source><translation>تعذّر تطبيق هذا التغيير.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>تعذّرت إعادة تعيين هذه الصفحة. لم يتغير ملفها.</translation></message>
<message><source>找不到此页的备份。</source><translation>لا توجد نسخة احتياطية منها.</translation></message>
<message><source>放弃所有更改？</source><translation>هل تريد تجاهل كل التغييرات على هذه الصفحة؟</translation></message>
<message><source>留白，页面大小不变</source><translation>تركه فارغًا</translation></message>
<message><source>裁掉</source><translation>قصّه</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>اسحب إطارًا حول جزء الصفحة الذي تريد الإبقاء عليه.</translation></message>
<message><source>框外的部分</source><translation>خارج الإطار</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>اسحب إطارًا حول جزء من الصفحة.</translation></message>
<message><source>移动与缩放</source><translation>نقل وتغيير الحجم</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>اسحب الإطار لنقل ما بداخله، أو اسحب مقبضًا لتغيير حجمه. يصبح مكانه القديم أبيض.</translation></message>
<message><source>复制与删除</source><translation>نسخ وحذف</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>اضغط Ctrl+C لنسخ التحديد، أو Delete لحذفه.</translation></message>
<message><source>旋转 180°</source><translation>تدوير ⁦180°⁩</translation></message>
<message><source>水平翻转</source><translation>قلب أفقي</translation></message>
<message><source>垂直翻转</source><translation>قلب رأسي</translation></message>
<message><source>角度（°）</source><translation>الزاوية (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>الزوايا الموجبة تدير الصفحة عكس اتجاه عقارب الساعة.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>تغيير وضع الألوان يلغي التعديلات السابقة على هذه الصفحة.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>التصحيح يعيد إنشاء الصفحة من صورة الكاميرا، لذا تُلغى عمليات الاقتصاص والتدوير وتغييرات الجودة السابقة.</translation></message>
<message><source>左页</source><translation>الصفحة اليسرى</translation></message>
<message><source>右页</source><translation>الصفحة اليمنى</translation></message>
<message><source>上激光线</source><translation>الخط العلوي</translation></message>
<message><source>中激光线</source><translation>الخط الأوسط</translation></message>
<message><source>下激光线</source><translation>الخط السفلي</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>اسحب المقابض الحمراء حتى يمتد الخط على طول هامش التجليد بين الصفحتين.</translation></message>
<message><source>调整中缝线</source><translation>ضبط خط المنتصف</translation></message>
<message><source>调整激光线</source><translation>ضبط خطوط الليزر</translation></message>
<message><source>请选择一条激光线：</source><translation>اختر خطًا:</translation></message>
<message><source>移动点</source><translation>نقل النقاط</translation></message>
<message><source>重新绘制</source><translation>الرسم من جديد</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>اسحب النقاط حتى يتبع الخط البرتقالي خط الليزر الحقيقي.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>انقر على طول خط الليزر الحقيقي في 4 إلى 10 نقاط.</translation></message>
<message><source>矫正效果预览</source><translation>معاينة التصحيح</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>الصورة التي أُنشئت منها هذه الصفحة لم تعد موجودة، لذا لا يمكن تصحيح الصفحة.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>تحتاج الصفحة اليسرى إلى خطوط الليزر الثلاثة كلها.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>تحتاج الصفحة اليمنى إلى خطوط الليزر الثلاثة كلها.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>المعلومات عن خطوط الليزر غير كافية لتصحيح هذه الصفحة. يحتاج كل خط إلى أربع نقاط على الأقل.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>اسحب نقاط المخطط إلى زوايا الورقة وحوافها.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>لم يُعثر على رمز شريطي في هذه الصفحة. تأكد من أنه كامل وواضح.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>يتراوح كل منها بين ‎-5 و5. عند 0 تبقى الصفحة كما هي.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>اسحب النقاط حتى يتبع الخط البرتقالي الحافة الحقيقية للصفحة.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>انقر على طول الحافة الحقيقية للصفحة في 15 نقطة على الأكثر.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>بعض نقاط حواف الصفحة ناقصة، لذا يتعذّر إتمام العملية.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>لم تكفِ الذاكرة للعثور على نقاط الصفحة. أغلق البرامج الأخرى لتحرير بعض الذاكرة، ثم أعد المحاولة.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>توقفت خدمة معالجة الصور بشكل غير متوقع، فلم يُعثر على نقاط الصفحة. تعيد الخدمة تشغيل نفسها: أعد المحاولة.</translation></message>
<message><source>左页上边缘</source><translation>الحافة العليا للصفحة اليسرى</translation></message>
<message><source>右页上边缘</source><translation>الحافة العليا للصفحة اليمنى</translation></message>
<message><source>左页外边缘</source><translation>الحافة الخارجية للصفحة اليسرى</translation></message>
<message><source>右页外边缘</source><translation>الحافة الخارجية للصفحة اليمنى</translation></message>
<message><source>左页下边缘</source><translation>الحافة السفلى للصفحة اليسرى</translation></message>
<message><source>右页下边缘</source><translation>الحافة السفلى للصفحة اليمنى</translation></message>
<message><source>中缝线</source><translation>خط المنتصف</translation></message>
</context>
</TS>
