<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>الحاسوب مشغول، لذا قد يفوت المسح التلقائي قلب صفحة. راجع الصفحات الأخيرة، وانتظر اكتمال كل التقاط قبل أن تقلب الصفحة التالية.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>تعذّر حفظ الصفحة التي التقطتها للتو. تأكد من وجود مساحة حرة على القرص، ثم امسح تلك الصفحة مرة أخرى.
⁦%@⁩</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>المسح الضوئي غير متاح لأن مساعد الجهاز غير موجود. ثبّت الحزمة skrim-scanner، أو إن كانت مثبتة فنفّذ هذا في الطرفية:
⁦%@⁩</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>رفض مساعد الجهاز الوصول إلى الماسح الضوئي. شغّل هذا البرنامج في جلسة سطح المكتب المحلية النشطة، وتأكد من أن خدمة polkit قيد التشغيل.</translation></message>
<message><source>文件类型：</source><translation>نوع الملف:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，然后拔下 USB 线再重新插上。</source><translation>يستخدم برنامج آخر كاميرا الماسح الضوئي. أغلق ذلك البرنامج، ثم افصل كبل USB وأعد توصيله.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>الماسح الضوئي متصل، لكن النظام لا يسمح لك باستخدام الكاميرا الخاصة به (%@). اطلب من المسؤول إضافتك إلى المجموعة «video»، ثم سجّل الخروج وسجّل الدخول مرة أخرى.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>لا يتوفر في منفذ USB المتصل به الماسح الضوئي عرض نطاق كافٍ لنقل الصورة، ويرجع ذلك عادةً إلى وجود كاميرا أخرى على الموزّع نفسه. وصّل الماسح الضوئي مباشرةً بمنفذ USB آخر في الكمبيوتر، أو افصل الكاميرا الأخرى، ثم أعد توصيل الماسح الضوئي.</translation></message>
</context>
</TS>
