<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>لا يمكن الوصول إلى الخدمة. تحقق من الشبكة وأعد المحاولة.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>الخادم لا يستجيب. أعد المحاولة لاحقًا.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>أبلغ الخادم عن خطأ (HTTP %d). أعد المحاولة لاحقًا.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>تعذّر فهم رد الخادم. أعد المحاولة لاحقًا.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>رفض الخادم الطلب (الرمز %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>استخدام الشبكة متوقف في الإعدادات › الخصوصية، أعلى يسار شاشة الصفحات.</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>ليس لهذه الخدمة عنوان بعد. يمكنك إدخاله في الإعدادات › الخصوصية، أعلى يسار شاشة الصفحات.</translation></message>
<message><source>请先登录。</source><translation>يُرجى تسجيل الدخول أولًا.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>لم يحدد الخادم ملف البرنامج الثابت ومجموعه الاختباري. لم يتغير شيء في الماسح الضوئي.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>تعذّر تنزيل البرنامج الثابت. لم يتغير شيء في الماسح الضوئي.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>الملف المنزَّل لا يطابق مجموعه الاختباري: إنه تالف أو تم العبث به. لم يتغير شيء في الماسح الضوئي.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>انقطع اتصال الماسح الضوئي، فلم يُكتب شيء. وصّله وأعد المحاولة.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>لم يقبل الماسح الضوئي البرنامج الثابت الجديد. تحقق من كبل USB وأعد المحاولة.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>كُتب البرنامج الثابت، لكن الماسح الضوئي لم يتصل من جديد. أطفئه ثم شغّله مرة أخرى.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>تم تحديث البرنامج الثابت. يعمل الماسح الضوئي الآن بالإصدار %@.</translation></message>
<message><source>未设置</source><translation>غير معيّن</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>لم يُحفظ: أدخل عنوانًا يبدأ بـ ⁦https://⁩.</translation></message>
<message><source>查看详情</source><translation>قراءة المزيد</translation></message>
<message><source>标为已读</source><translation>تعليم كمقروءة</translation></message>
<message><source>没有消息</source><translation>لا توجد رسائل</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>تُجلب الرسائل الجديدة في كل مرة يبدأ فيها التطبيق.</translation></message>
<message><source>服务地址</source><translation>عناوين الخدمات</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>الخدمة التي ليس لها عنوان لا يُتصل بها أبدًا.</translation></message>
<message><source>更新、消息与反馈</source><translation>التحديثات والرسائل والملاحظات</translation></message>
<message><source>账号与公式识别</source><translation>الحساب والتعرف على المعادلات</translation></message>
<message><source>帮助网站</source><translation>موقع المساعدة</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>تعذّر فتح متصفح. يُرجى زيارة ⁦%@⁩</translation></message>
<message><source>检查更新</source><translation>التحقق من وجود تحديثات</translation></message>
<message><source>前往下载</source><translation>تنزيل</translation></message>
<message><source>更新固件</source><translation>تحديث البرنامج الثابت</translation></message>
<message><source>当前版本</source><translation>الإصدار المثبت</translation></message>
<message><source>正在检查更新…</source><translation>جارٍ التحقق من وجود تحديثات…</translation></message>
<message><source>已是最新版本。</source><translation>لديك أحدث إصدار.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>لم يُعلن الماسح الضوئي عن طرازه، لذا لا يمكن التحقق من ملاءمة البرنامج الثابت المعروض له. أعد توصيل الماسح الضوئي وحاول مرة أخرى.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>البرنامج الثابت المعروض لا يناسب هذا الماسح الضوئي.</translation></message>
<message><source>发现新版本：%@</source><translation>الإصدار %@ متاح.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>لا تفصل الماسح الضوئي ولا تطفئه حتى ينتهي التحديث.</translation></message>
<message><source>正在下载固件…</source><translation>جارٍ تنزيل البرنامج الثابت…</translation></message>
<message><source>正在写入扫描仪…</source><translation>جارٍ الكتابة إلى الماسح الضوئي…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>جارٍ إعادة تشغيل الماسح الضوئي…</translation></message>
<message><source>软件有新版本：%@</source><translation>الإصدار %@ من هذا التطبيق متاح</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>البرنامج الثابت %@ متاح لماسحك الضوئي</translation></message>
<message><source>来自制造商的通知</source><translation>إشعار من الشركة المصنّعة</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>تحتاج إلى هذا التحديث لمواصلة الاستخدام.</translation></message>
<message><source>版本更新</source><translation>تحديث</translation></message>
<message><source>不再提示此版本</source><translation>لا تذكّرني بهذا الإصدار مرة أخرى</translation></message>
<message><source>以后再说</source><translation>لاحقًا</translation></message>
<message><source>立即更新</source><translation>التحديث الآن</translation></message>
<message><source>登录</source><translation>تسجيل الدخول</translation></message>
<message><source>注册</source><translation>إنشاء حساب</translation></message>
<message><source>用户名或手机号</source><translation>اسم المستخدم أو رقم الجوال</translation></message>
<message><source>登录密码</source><translation>كلمة المرور</translation></message>
<message><source>记住密码，保持登录</source><translation>تذكّر كلمة المرور وأبقني مسجّلًا</translation></message>
<message><source>请输入用户名和密码。</source><translation>أدخل اسم المستخدم وكلمة المرور.</translation></message>
<message><source>正在登录…</source><translation>جارٍ تسجيل الدخول…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>المعادلات المتبقية: %@</translation></message>
<message><source>不限</source><translation>غير محدود</translation></message>
<message><source>个人中心</source><translation>الحساب</translation></message>
<message><source>退出登录</source><translation>تسجيل الخروج</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>إذا تكرر هذا، فسجّل الخروج ثم سجّل الدخول مرة أخرى.</translation></message>
<message><source>问题反馈</source><translation>الإبلاغ عن مشكلة</translation></message>
<message><source>反馈</source><translation>إبلاغ</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>ما المشكلة في هذه الصفحة؟</translation></message>
<message><source>意见建议</source><translation>تقديم اقتراح</translation></message>
<message><source>您希望我们改进什么？</source><translation>ما الذي تود أن نحسّنه؟</translation></message>
<message><source>保存为文件…</source><translation>حفظ كملف…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>يتضمن التقرير هذه الصفحة وصورها الأصلية وبيانات الليزر والسجل وإصدار البرنامج والرقم التسلسلي للماسح الضوئي.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>يُرفق إصدار البرنامج والرقم التسلسلي للماسح الضوئي.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>خدمة الملاحظات غير متاحة، لذا يُحفظ هذا كملف يمكنك إرساله إلى الدعم بنفسك.</translation></message>
<message><source>请先填写描述。</source><translation>اكتب وصفًا أولًا.</translation></message>
<message><source>正在发送…</source><translation>جارٍ الإرسال…</translation></message>
<message><source>正在保存…</source><translation>جارٍ الحفظ…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>تم الإرسال. شكرًا لملاحظاتك.</translation></message>
<message><source>已保存至 %@</source><translation>حُفظ باسم ⁦%@⁩</translation></message>
<message><source>无法保存报告：%@</source><translation>تعذّر حفظ التقرير: %@</translation></message>
<message><source>技术支持</source><translation>المساعدة التقنية</translation></message>
<message><source>日志文件夹</source><translation>مجلد السجلات</translation></message>
<message><source>在线帮助</source><translation>المساعدة عبر الإنترنت</translation></message>
<message><source>软件更新</source><translation>تحديث البرنامج</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>يتحقق التطبيق أيضًا من وجود تحديثات في كل مرة يبدأ فيها.</translation></message>
<message><source>固件更新</source><translation>تحديث البرنامج الثابت</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>البرنامج الثابت هو البرنامج الموجود داخل الماسح الضوئي. يستغرق التحديث بضع دقائق ويعيد تشغيل الماسح الضوئي.</translation></message>
<message><source>消息通知</source><translation>الرسائل</translation></message>
<message><source>来自制造商的消息。</source><translation>أخبار من الشركة المصنّعة.</translation></message>
<message><source>有新版本</source><translation>يتوفر إصدار جديد</translation></message>
<message><source>有未读消息</source><translation>توجد رسائل غير مقروءة</translation></message>
<message><source>查看账号信息</source><translation>عرض حسابك</translation></message>
<message><source>登录账号</source><translation>تسجيل الدخول إلى حسابك</translation></message>
<message><source>未登录</source><translation>لم يُسجَّل الدخول</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>كيفية مسح الكتب، ودروس أخرى</translation></message>
<message><source>官方教程</source><translation>الدروس</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (لا نقرات متبقية)</numerusform><numerusform>%@ (نقرة واحدة متبقية)</numerusform><numerusform>%@ (نقرتان متبقيتان)</numerusform><numerusform>%@ (%n نقرات متبقية)</numerusform><numerusform>%@ (%n نقرة متبقية)</numerusform><numerusform>%@ (%n نقرة متبقية)</numerusform></translation></message>
<message><source>公式识别</source><translation>المعادلات</translation></message>
<message><source>公式云识别</source><translation>التعرف على المعادلات</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>الماسح الضوئي غير متصل.
تحقق من كبله وأعد المحاولة.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>ارسم إطارًا حول معادلة أولًا.</translation></message>
<message><source>【%@】%@%@</source><translation>%@، %@ %@</translation></message>
<message><source>任务</source><translation>مهمة</translation></message>
<message><source>正在进行公式识别</source><translation>جارٍ التعرف على المعادلات</translation></message>
<message><source>框选公式</source><translation>تحديد المعادلات</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>اسحب إطارًا حول كل معادلة (%d كحد أقصى). تُرسَل الصور داخل الإطارات إلى خدمة التعرف.</translation></message>
<message><source>已框选：%d / %d</source><translation>الإطارات: %d من %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>تُفتح النتيجة كمستند Word. احفظ نسخة منها، فهي تُحذف عند الخروج.</translation></message>
<message><source>账号</source><translation>الحساب</translation></message>
<message><source>识别</source><translation>التعرف</translation></message>
<message><source>公式识别任务</source><translation>مهام المعادلات</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>تتعرف خدمة عبر الإنترنت على المعادلات. سجّل الدخول لاستخدامها.</translation></message>
<message><source>公式</source><translation>الرياضيات</translation></message>
</context>
</TS>
