<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>تطبيق</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>لا توجد صفحات تعذّر تعديلها.</numerusform><numerusform>تعذّر تعديل صفحة واحدة وبقيت كما كانت. تأكد من أن ملفها قابل للقراءة وأن القرص غير ممتلئ:</numerusform><numerusform>تعذّر تعديل صفحتين وبقيتا كما كانتا. تأكد من أن ملفيهما قابلان للقراءة وأن القرص غير ممتلئ:</numerusform><numerusform>تعذّر تعديل %n صفحات وبقيت كما كانت. تأكد من أن الملفات قابلة للقراءة وأن القرص غير ممتلئ:</numerusform><numerusform>تعذّر تعديل %n صفحة وبقيت كما كانت. تأكد من أن الملفات قابلة للقراءة وأن القرص غير ممتلئ:</numerusform><numerusform>تعذّر تعديل %n صفحة وبقيت كما كانت. تأكد من أن الملفات قابلة للقراءة وأن القرص غير ممتلئ:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>لا توجد صفحات تعذّر تعديلها.</numerusform><numerusform>تعذّر تعديل صفحة واحدة وبقيت كما كانت. أغلق البرامج الأخرى لتحرير بعض الذاكرة، ثم أعد العملية على هذه الصفحة:</numerusform><numerusform>تعذّر تعديل صفحتين وبقيتا كما كانتا. أغلق البرامج الأخرى لتحرير بعض الذاكرة، ثم أعد العملية على هاتين الصفحتين:</numerusform><numerusform>تعذّر تعديل %n صفحات وبقيت كما كانت. أغلق البرامج الأخرى لتحرير بعض الذاكرة، ثم أعد العملية على هذه الصفحات:</numerusform><numerusform>تعذّر تعديل %n صفحة وبقيت كما كانت. أغلق البرامج الأخرى لتحرير بعض الذاكرة، ثم أعد العملية على هذه الصفحات:</numerusform><numerusform>تعذّر تعديل %n صفحة وبقيت كما كانت. أغلق البرامج الأخرى لتحرير بعض الذاكرة، ثم أعد العملية على هذه الصفحات:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>لا توجد أوراق بقيت كما كانت.</numerusform><numerusform>بقيت ورقة واحدة كما كانت لأن ظهرها لم يُدمج بها بعد. أعد محاولة الظهر أو احذفه أولًا، ثم أعد العملية على هذه الورقة:</numerusform><numerusform>بقيت ورقتان كما كانتا لأن ظهريهما لم يُدمجا بهما بعد. أعد محاولة الظهرين أو احذفهما أولًا، ثم أعد العملية على هاتين الورقتين:</numerusform><numerusform>بقيت %n أوراق كما كانت لأن ظهورها لم تُدمج بها بعد. أعد محاولة الظهور أو احذفها أولًا، ثم أعد العملية على هذه الأوراق:</numerusform><numerusform>بقيت %n ورقة كما كانت لأن ظهورها لم تُدمج بها بعد. أعد محاولة الظهور أو احذفها أولًا، ثم أعد العملية على هذه الأوراق:</numerusform><numerusform>بقيت %n ورقة كما كانت لأن ظهورها لم تُدمج بها بعد. أعد محاولة الظهور أو احذفها أولًا، ثم أعد العملية على هذه الأوراق:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. لا توجد صفحات تعذّر تعديلها. ستبدأ الخدمة من جديد تلقائيًا:</numerusform><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. تعذّر تعديل صفحة واحدة وبقيت كما كانت. ستبدأ الخدمة من جديد تلقائيًا، فأعد العملية على هذه الصفحة:</numerusform><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. تعذّر تعديل صفحتين وبقيتا كما كانتا. ستبدأ الخدمة من جديد تلقائيًا، فأعد العملية على هاتين الصفحتين:</numerusform><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. تعذّر تعديل %n صفحات وبقيت كما كانت. ستبدأ الخدمة من جديد تلقائيًا، فأعد العملية على هذه الصفحات:</numerusform><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. تعذّر تعديل %n صفحة وبقيت كما كانت. ستبدأ الخدمة من جديد تلقائيًا، فأعد العملية على هذه الصفحات:</numerusform><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. تعذّر تعديل %n صفحة وبقيت كما كانت. ستبدأ الخدمة من جديد تلقائيًا، فأعد العملية على هذه الصفحات:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>لا توجد صفحات تعذّر فحصها.</numerusform><numerusform>تعذّر فحص صفحة واحدة. تأكد من أن ملفها قابل للقراءة:</numerusform><numerusform>تعذّر فحص صفحتين. تأكد من أن ملفيهما قابلان للقراءة:</numerusform><numerusform>تعذّر فحص %n صفحات. تأكد من أن الملفات قابلة للقراءة:</numerusform><numerusform>تعذّر فحص %n صفحة. تأكد من أن الملفات قابلة للقراءة:</numerusform><numerusform>تعذّر فحص %n صفحة. تأكد من أن الملفات قابلة للقراءة:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. لا توجد صفحات تعذّر فحصها. ستبدأ الخدمة من جديد تلقائيًا:</numerusform><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. تعذّر فحص صفحة واحدة. ستبدأ الخدمة من جديد تلقائيًا، فافحص هذه الصفحة مرة أخرى:</numerusform><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. تعذّر فحص صفحتين. ستبدأ الخدمة من جديد تلقائيًا، فافحص هاتين الصفحتين مرة أخرى:</numerusform><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. تعذّر فحص %n صفحات. ستبدأ الخدمة من جديد تلقائيًا، فافحص هذه الصفحات مرة أخرى:</numerusform><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. تعذّر فحص %n صفحة. ستبدأ الخدمة من جديد تلقائيًا، فافحص هذه الصفحات مرة أخرى:</numerusform><numerusform>توقفت خدمة معالجة الصور بشكل غير متوقع. تعذّر فحص %n صفحة. ستبدأ الخدمة من جديد تلقائيًا، فافحص هذه الصفحات مرة أخرى:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>تعذّر إنشاء معاينة</translation></message>
<message><source>向左转 90°</source><translation>⁦90°⁩ إلى اليسار</translation></message>
<message><source>向右转 90°</source><translation>⁦90°⁩ إلى اليمين</translation></message>
<message><source>上下镜像</source><translation>قلب رأسي</translation></message>
<message><source>左右镜像</source><translation>قلب أفقي</translation></message>
<message><source>转 180°</source><translation>⁦180°⁩</translation></message>
<message><source>批量旋转已完成</source><translation>تم تدوير الصفحات.</translation></message>
<message><source>批量手写擦除已完成</source><translation>تم محو الكتابة اليدوية.</translation></message>
<message><source>同时把纸张变白</source><translation>تبييض الورق أيضًا</translation></message>
<message><source>背景优化</source><translation>الخلفية</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>تُمحى الكتابة اليدوية ويُحتفظ بالنص المطبوع. لا يمكن التراجع عن ذلك، فراجع المعاينات أولًا.</translation></message>
<message><source>批量补孔已完成</source><translation>تم ملء الثقوب.</translation></message>
<message><source>最小</source><translation>الأصغر</translation></message>
<message><source>最大</source><translation>الأكبر</translation></message>
<message><source>孔的直径</source><translation>قطر الثقب</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>تُملأ ثقوب التخريم التي بهذا الحجم قرب حواف الصفحة بلون الورق.</translation></message>
<message><source>10 号信封</source><translation>مغلف رقم 10</translation></message>
<message><source>长形 3 号信封</source><translation>مغلف Chou 3</translation></message>
<message><source>DL 信封</source><translation>مغلف DL</translation></message>
<message><source>批量标准化已完成</source><translation>تم توحيد حجم الصفحات.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>يُغيَّر حجم كل صفحة لتلائم ورقة بيضاء بهذا الحجم وتوضع في وسطها.</translation></message>
<message><source>批量调整大小已完成</source><translation>تم تغيير حجم الصفحات.</translation></message>
<message><source>像素尺寸</source><translation>الحجم بالبكسل</translation></message>
<message><source>质量越低，文件越小。</source><translation>الجودة الأقل تعطي ملفات أصغر.</translation></message>
<message><source>第一页：%@ → %@</source><translation>الصفحة الأولى: ⁦%@⁩ ← ⁦%@⁩</translation></message>
<message><source>批量重命名已完成</source><translation>تمت إعادة تسمية الصفحات.</translation></message>
<message><source>前缀</source><translation>البادئة</translation></message>
<message><source>起始编号</source><translation>البدء من</translation></message>
<message><source>步长</source><translation>الخطوة</translation></message>
<message><source>位数</source><translation>عدد الخانات</translation></message>
<message><source>编号</source><translation>الترقيم</translation></message>
<message><source>新扫描的页面将命名为</source><translation>ستُسمّى الصفحات الممسوحة الجديدة</translation></message>
<message><source>新名称</source><translation>الأسماء الجديدة</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>املأ الأرقام الثلاثة، وكلٌّ منها 1 أو أكثر. لا يمكن أن تحتوي البادئة على «/» أو أن تبدأ بنقطة.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>تعذّرت إعادة تسمية الصفحات، واحتفظت جميعها بأسمائها: ⁦%@⁩</translation></message>
<message><source>正在查找空白页…</source><translation>جارٍ البحث عن الصفحات الفارغة…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>ستراها أولًا، ثم تقرر ما تحذفه منها.</translation></message>
<message><source>没有找到空白页</source><translation>لم يُعثر على صفحات فارغة</translation></message>
<message><source>没有需要删除的页面。</source><translation>لا يوجد ما يُحذف.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>الصفحات الفارغة: %ld من %ld</translation></message>
<message><source>灰色</source><translation>رمادي</translation></message>
<message><source>黑色</source><translation>أسود</translation></message>
<message><source>红色</source><translation>أحمر</translation></message>
<message><source>橙色</source><translation>برتقالي</translation></message>
<message><source>绿色</source><translation>أخضر</translation></message>
<message><source>蓝色</source><translation>أزرق</translation></message>
<message><source>白色</source><translation>أبيض</translation></message>
<message><source>自定义水印</source><translation>علامة مائية مخصصة</translation></message>
<message><source>水印文字</source><translation>النص</translation></message>
<message><source>字体</source><translation>الخط</translation></message>
<message><source>文字大小</source><translation>الحجم</translation></message>
<message><source>文字颜色</source><translation>اللون</translation></message>
<message><source>不透明度</source><translation>العتامة</translation></message>
<message><source>机密</source><translation>سري</translation></message>
<message><source>草稿</source><translation>مسودة</translation></message>
<message><source>副本</source><translation>نسخة</translation></message>
<message><source>样本</source><translation>عينة</translation></message>
<message><source>严禁复制</source><translation>ممنوع النسخ</translation></message>
<message><source>左上</source><translation>أعلى اليسار</translation></message>
<message><source>上方居中</source><translation>أعلى الوسط</translation></message>
<message><source>右上</source><translation>أعلى اليمين</translation></message>
<message><source>左侧居中</source><translation>وسط اليسار</translation></message>
<message><source>正中</source><translation>الوسط</translation></message>
<message><source>右侧居中</source><translation>وسط اليمين</translation></message>
<message><source>左下</source><translation>أسفل اليسار</translation></message>
<message><source>下方居中</source><translation>أسفل الوسط</translation></message>
<message><source>右下</source><translation>أسفل اليمين</translation></message>
<message><source>批量添加水印已完成</source><translation>تمت إضافة العلامة المائية.</translation></message>
<message><source>文字方向</source><translation>الاتجاه</translation></message>
<message><source>位置</source><translation>الموضع</translation></message>
<message><source>自定义…</source><translation>مخصص…</translation></message>
<message><source>斜向</source><translation>مائل</translation></message>
<message><source>平放</source><translation>أفقي</translation></message>
<message><source>裁剪框</source><translation>إطار القص</translation></message>
<message><source>我知道了</source><translation>حسنًا</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>اسحب العلامات على المساطر أو اكتب أرقامًا لتعيين هوامش جميع الصفحات.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>اسحب خطًا متقطعًا على صفحة لضبط تلك الصفحة وحدها، فتحتفظ بعد ذلك بهوامشها الخاصة.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>راجع الصفحات قبل تطبيق القص، فلا يمكن التراجع عنه.</translation></message>
<message><source>观看视频教程</source><translation>مشاهدة الفيديو التعليمي</translation></message>
<message><source>留白</source><translation>طلاء بالأبيض</translation></message>
<message><source>切除</source><translation>قص</translation></message>
<message><source>已单独调整</source><translation>مضبوطة يدويًا</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>تنطبق هذه الهوامش على جميع الصفحات باستثناء الصفحات التي ضبطتها يدويًا.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>لن تصبح أي صفحة فارغة بهذه الهوامش.
هل تريد القص؟</numerusform><numerusform>ستصبح صفحة واحدة فارغة بهذه الهوامش.
هل تريد القص رغم ذلك؟</numerusform><numerusform>ستصبح صفحتان فارغتين بهذه الهوامش.
هل تريد القص رغم ذلك؟</numerusform><numerusform>ستصبح %n صفحات فارغة بهذه الهوامش.
هل تريد القص رغم ذلك؟</numerusform><numerusform>ستصبح %n صفحة فارغة بهذه الهوامش.
هل تريد القص رغم ذلك؟</numerusform><numerusform>ستصبح %n صفحة فارغة بهذه الهوامش.
هل تريد القص رغم ذلك؟</numerusform></translation></message>
<message><source>上边</source><translation>أعلى</translation></message>
<message><source>下边</source><translation>أسفل</translation></message>
<message><source>左边</source><translation>يسار</translation></message>
<message><source>右边</source><translation>يمين</translation></message>
<message><source>专业裁剪已完成！</source><translation>تم اقتصاص الصفحات.</translation></message>
<message><source>从每一边裁去</source><translation>اقتطاع من كل جانب</translation></message>
<message><source>从中心向外保留</source><translation>الإبقاء حول المركز</translation></message>
<message><source>所有页面</source><translation>كل الصفحات</translation></message>
<message><source>仅单页</source><translation>الصفحات المفردة فقط</translation></message>
<message><source>边距</source><translation>الهوامش</translation></message>
<message><source>框外部分</source><translation>خارج الإطار</translation></message>
<message><source>应用于</source><translation>تطبيق على</translation></message>
<message><source>一次裁剪多个页面</source><translation>اقتصاص صفحات كثيرة دفعة واحدة</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>تم قص الحواف.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>تم تخطي كل الصفحات، فلم يتغير شيء.</translation></message>
<message><source>左页保留宽度</source><translation>العرض المحفوظ، الصفحة اليسرى</translation></message>
<message><source>右页保留宽度</source><translation>العرض المحفوظ، الصفحة اليمنى</translation></message>
<message><source>外侧边</source><translation>الحواف الخارجية</translation></message>
<message><source>中缝</source><translation>هامش التجليد</translation></message>
<message><source>上下边</source><translation>الأعلى والأسفل</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>تشذيب حواف الصفحتين المتقابلتين</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>لا توجد صفحات متقابلة في التحديد. حدد الصفحة اليسرى والصفحة اليمنى من الصفحتين المتقابلتين معًا، ثم أعد المحاولة.</translation></message>
<message><source>批量调整色彩已完成</source><translation>تم تغيير وضع الألوان.</translation></message>
<message><source>批量调整画质已完成</source><translation>تم ضبط الجودة.</translation></message>
<message><source>调整幅度</source><translation>التعديلات</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>تبدأ هذه من كل صفحة كما هي الآن؛ والقيمة 0 لا تغيّر شيئًا.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>يُعاد إنشاء الألوان من الصفحة الأصلية، لذا تُلغى التعديلات السابقة مثل الاقتصاص.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>توقف: عولجت %@ من أصل %n صفحة. بقيت الصفحات الأخرى كما كانت.</numerusform><numerusform>توقف: عولجت %@ من أصل %n صفحة. بقيت الصفحات الأخرى كما كانت.</numerusform><numerusform>توقف: عولجت %@ من أصل %n صفحة. بقيت الصفحات الأخرى كما كانت.</numerusform><numerusform>توقف: عولجت %@ من أصل %n صفحة. بقيت الصفحات الأخرى كما كانت.</numerusform><numerusform>توقف: عولجت %@ من أصل %n صفحة. بقيت الصفحات الأخرى كما كانت.</numerusform><numerusform>توقف: عولجت %@ من أصل %n صفحة. بقيت الصفحات الأخرى كما كانت.</numerusform></translation></message>
</context>
</TS>
