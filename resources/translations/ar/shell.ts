<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>إغلاق</translation></message>
<message><source>警告</source><translation>تنبيه</translation></message>
<message><source>完成</source><translation>تم</translation></message>
<message><source>进度</source><translation>التقدم</translation></message>
<message><source>减小</source><translation>إنقاص</translation></message>
<message><source>增大</source><translation>زيادة</translation></message>
<message><source>扫描仪已连接</source><translation>الماسح الضوئي متصل</translation></message>
<message><source>%@ 已连接</source><translation>%@ متصل</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>لم يُتعرَّف على الماسح الضوئي</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>افصل الماسح الضوئي ثم أعد توصيله. إن لم ينفع ذلك، فحدّث هذا التطبيق.</translation></message>
<message><source>未连接扫描仪</source><translation>لا يوجد ماسح ضوئي متصل</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>وصّل كبل USB الخاص بالماسح الضوئي وشغّله.</translation></message>
<message><source>扫描文件</source><translation>الصفحات</translation></message>
<message><source>展台视频</source><translation>مقاطع الفيديو</translation></message>
<message><source>设置</source><translation>الإعدادات</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>حوّل الكتب والأوراق إلى صفحات رقمية مسطحة ونظيفة.</translation></message>
<message><source>扫描仪</source><translation>الماسح الضوئي</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>امسح الصفحات ونظّمها وصدّرها بصيغة PDF أو نص.</translation></message>
<message><source>视频展台</source><translation>منصة العرض</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>اعرض الصورة المباشرة وارسم عليها وسجّلها.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>من أين اشتريت الماسح الضوئي؟</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>نسأل مرة واحدة فقط، ولك أن تتخطى السؤال.</translation></message>
<message><source>Skrim 在线商店</source><translation>متجر Skrim الإلكتروني</translation></message>
<message><source>其他渠道</source><translation>مكان آخر</translation></message>
<message><source>下一步</source><translation>التالي</translation></message>
<message><source>上一步</source><translation>رجوع</translation></message>
<message><source>跳过</source><translation>تخطٍّ</translation></message>
<message><source>留下您的电子邮箱</source><translation>اترك لنا عنوان بريدك الإلكتروني</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>يُرسَل إلى الشركة المصنّعة مع إجابتك.</translation></message>
<message><source>电子邮箱地址</source><translation>عنوان البريد الإلكتروني</translation></message>
<message><source>发送</source><translation>إرسال</translation></message>
<message><source>请输入电子邮箱地址</source><translation>يُرجى إدخال عنوان بريدك الإلكتروني.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>لا يبدو هذا عنوان بريد إلكتروني. يُرجى التحقق منه.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>تظهر هنا الدقة وDPI وغيرها بعد توصيل ماسح ضوئي.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>لا توجد لهذا الماسح الضوئي إعدادات يمكن تغييرها هنا.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>يجب إعادة تشغيل التطبيق لتغيير لغته. ستُفرَّغ قائمة الصفحات، وتبقى الصفحات المحفوظة في مجلدها. هل تريد إعادة التشغيل الآن؟</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>تعذّر حفظ اللغة، لذلك لن يُعاد تشغيل التطبيق.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>ستُلغى مهام الخلفية التي لم تنتهِ عند إعادة التشغيل.</translation></message>
<message><source>立即重启</source><translation>إعادة التشغيل</translation></message>
<message><source>软件版本</source><translation>الإصدار</translation></message>
<message><source>设备型号</source><translation>الطراز</translation></message>
<message><source>序列号</source><translation>الرقم التسلسلي</translation></message>
<message><source>固件版本</source><translation>البرنامج الثابت</translation></message>
<message><source>打开日志文件夹</source><translation>فتح مجلد السجلات</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>تعذّر فتح مدير الملفات. السجلات موجودة في ⁦%@⁩</translation></message>
<message><source>允许软件使用网络</source><translation>السماح لهذا التطبيق باستخدام الشبكة</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 هرتز (أوروبا وأفريقيا وأستراليا ومعظم آسيا)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 هرتز (أمريكا الشمالية والبرازيل وكوريا الجنوبية)</translation></message>
<message><source>%@（默认）</source><translation>%@ (الافتراضي)</translation></message>
<message><source>宽度</source><translation>العرض</translation></message>
<message><source>请输入 %d 至 %d</source><translation>من %d إلى %d</translation></message>
<message><source>× %d 像素</source><translation>× %d بكسل</translation></message>
<message><source>分辨率</source><translation>الدقة</translation></message>
<message><source>自定义</source><translation>مخصص</translation></message>
<message><source>图片质量</source><translation>جودة الصورة</translation></message>
<message><source>文件更小</source><translation>ملفات أصغر</translation></message>
<message><source>细节更多</source><translation>تفاصيل أدق</translation></message>
<message><source>先左页，后右页</source><translation>الصفحة اليسرى أولًا</translation></message>
<message><source>先右页，后左页</source><translation>الصفحة اليمنى أولًا</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>لا يمكن حفظ شيء في ⁦%@⁩. يُرجى اختيار مجلد آخر.</translation></message>
<message><source>更改…</source><translation>تغيير…</translation></message>
<message><source>页面文件夹</source><translation>مجلد الصفحات</translation></message>
<message><source>录像文件夹</source><translation>مجلد التسجيلات</translation></message>
<message><source>截图文件夹</source><translation>مجلد لقطات الشاشة</translation></message>
<message><source>通用</source><translation>عام</translation></message>
<message><source>扫描设置</source><translation>المسح الضوئي</translation></message>
<message><source>通知</source><translation>الإشعارات</translation></message>
<message><source>语言</source><translation>اللغة</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>يُعاد تشغيل التطبيق عند تغيير لغته.</translation></message>
<message><source>帮助</source><translation>المساعدة</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>عند التواصل مع الدعم، يُرجى إرفاق هذه التفاصيل والسجلات.</translation></message>
<message><source>隐私</source><translation>الخصوصية</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>المسح والتحرير والتصدير كلها تجري على هذا الحاسوب. عند إيقاف هذا الخيار لا يتصل التطبيق بالشبكة أبدًا.</translation></message>
<message><source>光源频率</source><translation>تردد الكهرباء</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>اختر تردد الكهرباء المحلي حتى لا تسبب إضاءة الغرفة وميضًا أو خطوطًا.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>حجم كل التقاط. المزيد من البكسلات يعطي تفاصيل أدق، لكنه يستغرق وقتًا أطول ويُنتج ملفات أكبر.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>كثافة البكسلات المخزنة مع كل صفحة، وهي التي تحدد حجمها عند الطباعة.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>جودة JPEG للصفحات الممسوحة حديثًا.</translation></message>
<message><source>页面顺序</source><translation>ترتيب الصفحات</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>الترتيب الذي تُضاف به صفحتا الكتاب المفتوح إلى القائمة.</translation></message>
<message><source>保存位置</source><translation>موقع الحفظ</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>تذهب كل دفعة من الصفحات الممسوحة إلى مجلد فرعي مؤرخ هنا. يسري التغيير بدءًا من الدفعة التالية.</translation></message>
<message><source>录像与截图</source><translation>التسجيلات</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>المكان الذي تحفظ فيه منصة العرض تسجيلاتها ولقطات الشاشة.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>استعادة الصفحات غير المعالجة</translation></message>
<message><source>停止并清空列表</source><translation>إيقاف وإفراغ القائمة</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>يؤدي الإيقاف إلى إفراغ قائمة الصفحات والتخلي عن الصفحات التي لم تُعالَج بعد.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>تبقى الصفحات المعالَجة في %@، ويمكنك استيرادها من هناك من جديد.</translation></message>
<message><source>恢复这些拍摄？</source><translation>هل تريد استعادة هذه الالتقاطات؟</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>لم يُنهِ التطبيق عمله في المرة السابقة. هل تريد استعادة قائمة الصفحات ومعالجة الالتقاطات التي كانت لا تزال تنتظر؟</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>لا توجد صفحات لم تُعالج.</numerusform><numerusform>لم تُعالج صفحة واحدة بعد، وستضيع ما لم تستعدها.</numerusform><numerusform>لم تُعالج صفحتان بعد، وستضيعان ما لم تستعدهما.</numerusform><numerusform>لم تُعالج %n صفحات بعد، وستضيع ما لم تستعدها.</numerusform><numerusform>لم تُعالج %n صفحة بعد، وستضيع ما لم تستعدها.</numerusform><numerusform>لم تُعالج %n صفحة بعد، وستضيع ما لم تستعدها.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>تجاهلها</translation></message>
<message><source>恢复</source><translation>استعادة</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>حدد أولًا الملفات التي تريد العمل عليها في القائمة على الجانب.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>حدد أولًا صفحة JPG مكتملة واحدة على الأقل في القائمة على الجانب.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>بعض مهام الخلفية لم تنتهِ. هل تريد التخلي عنها والخروج؟</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>التعرف على النص: لا مهام غير منتهية</numerusform><numerusform>التعرف على النص: مهمة واحدة لم تنتهِ</numerusform><numerusform>التعرف على النص: مهمتان لم تنتهيا</numerusform><numerusform>التعرف على النص: %n مهام لم تنتهِ</numerusform><numerusform>التعرف على النص: %n مهمة لم تنتهِ</numerusform><numerusform>التعرف على النص: %n مهمة لم تنتهِ</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>هل تريد الخروج الآن؟ ستُفرَّغ قائمة الصفحات وتُحذف نسخها المؤقتة. تبقى الصفحات المحفوظة في مجلدها.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>لا توجد صفحات لم تُعالج.</numerusform><numerusform>لم تُعالج صفحة واحدة بعد، وستضيع إن خرجت الآن.</numerusform><numerusform>لم تُعالج صفحتان بعد، وستضيعان إن خرجت الآن.</numerusform><numerusform>لم تُعالج %n صفحات بعد، وستضيع إن خرجت الآن.</numerusform><numerusform>لم تُعالج %n صفحة بعد، وستضيع إن خرجت الآن.</numerusform><numerusform>لم تُعالج %n صفحة بعد، وستضيع إن خرجت الآن.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>يجري تحديث البرنامج الثابت، لذا لا يمكنك الخروج بعد. يُرجى إبقاء الماسح الضوئي متصلًا.</translation></message>
<message><source>退出</source><translation>خروج</translation></message>
<message><source>正在卸载引擎...</source><translation>جارٍ إيقاف التعرف على النص…</translation></message>
<message><source>正在删除文件…</source><translation>جارٍ حذف الملفات…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>القرص بطيء في الاستجابة. أغلق النافذة مرة أخرى للخروج الآن، وسيعرض البدء التالي هذه القائمة من جديد.</translation></message>
<message><source>以下文件无法删除：</source><translation>تعذّر حذف هذه الملفات:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>إذا خرجت، فستبقى في مجلدها. اختر «إلغاء» لتبقى في القائمة، ثم تحقق من أذونات المجلد واحذفها مرة أخرى.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>إذا أعدت التشغيل، فستبقى في مجلدها. اختر «إلغاء» لتبقى في القائمة، ثم تحقق من أذونات المجلد واحذفها مرة أخرى.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>لا أخطاء أخرى. الصفحات التي تعذّر حفظها معلَّمة في القائمة.</numerusform><numerusform>خطأ آخر واحد. الصفحات التي تعذّر حفظها معلَّمة في القائمة.</numerusform><numerusform>خطآن آخران. الصفحات التي تعذّر حفظها معلَّمة في القائمة.</numerusform><numerusform>%n أخطاء أخرى. الصفحات التي تعذّر حفظها معلَّمة في القائمة.</numerusform><numerusform>%n خطأً آخر. الصفحات التي تعذّر حفظها معلَّمة في القائمة.</numerusform><numerusform>%n خطأ آخر. الصفحات التي تعذّر حفظها معلَّمة في القائمة.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>⁦Skrim Scanner⁩ قيد التشغيل بالفعل.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>تعذّرت إعادة تشغيل ⁦Skrim Scanner⁩. شغّله مرة أخرى من سطح المكتب.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>لم تكتمل عملية «%@» عند إغلاق التطبيق: لم تبقَ أي صفحة من أصل %@ كما كانت:</numerusform><numerusform>لم تكتمل عملية «%@» عند إغلاق التطبيق: بقيت صفحة واحدة من أصل %@ كما كانت:</numerusform><numerusform>لم تكتمل عملية «%@» عند إغلاق التطبيق: بقيت صفحتان من أصل %@ كما كانتا:</numerusform><numerusform>لم تكتمل عملية «%@» عند إغلاق التطبيق: بقيت %n صفحات من أصل %@ كما كانت:</numerusform><numerusform>لم تكتمل عملية «%@» عند إغلاق التطبيق: بقيت %n صفحة من أصل %@ كما كانت:</numerusform><numerusform>لم تكتمل عملية «%@» عند إغلاق التطبيق: بقيت %n صفحة من أصل %@ كما كانت:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>إذا استعدت القائمة، فستُحدَّد هذه الصفحات لتتمكن من معالجتها مرة أخرى.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>تعذّرت قراءة ملف الإعدادات، فعادت كل الإعدادات إلى قيمها الافتراضية. راجع مجلد الصفحات وخياراتك الأخرى في الإعدادات، أعلى يسار شاشة الصفحات.</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>حُفظ الملف القديم باسم %@.</translation></message>
</context>
</TS>
