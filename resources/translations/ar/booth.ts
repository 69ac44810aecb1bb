<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>تسجيل_</translation></message>
<message><source>截图_</source><translation>لقطة_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>تعذّر حفظ التسجيل. تحقق من المساحة الحرة على القرص ومن مجلد التسجيلات.
⁦%@⁩</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>القرص ممتلئ، لذا توقف التسجيل. حُفظ ما سُجّل حتى ذلك الحين.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>انقطع اتصال الماسح الضوئي، لذا توقف التسجيل. حُفظ ما سُجّل حتى ذلك الحين.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>تعذّر حفظ لقطة الشاشة. تحقق من المساحة الحرة على القرص ومن مجلد لقطات الشاشة.
⁦%@⁩</translation></message>
<message><source>视频加载失败</source><translation>لا يمكن تشغيل هذا الفيديو</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>قد يكون ملفه تالفًا أو نُقل من مكانه.</translation></message>
<message><source>播放</source><translation>تشغيل</translation></message>
<message><source>暂停</source><translation>إيقاف مؤقت</translation></message>
<message><source>停止</source><translation>إيقاف</translation></message>
<message><source>播放进度</source><translation>الموضع</translation></message>
<message><source>画笔</source><translation>القلم</translation></message>
<message><source>画笔颜色 %d</source><translation>لون القلم %d</translation></message>
<message><source>清除笔迹</source><translation>محو</translation></message>
<message><source>截图</source><translation>لقطة شاشة</translation></message>
<message><source>开始录像</source><translation>تسجيل</translation></message>
<message><source>结束录像</source><translation>إيقاف التسجيل</translation></message>
<message><source>还没有录像或截图</source><translation>لا توجد تسجيلات بعد</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>افتح منصة العرض لتسجيل فيديو أو التقاط لقطة شاشة.</translation></message>
<message><source>打开视频展台</source><translation>فتح منصة العرض</translation></message>
<message><source>截图导出为 PDF</source><translation>تصدير لقطات الشاشة بصيغة PDF</translation></message>
<message><source>录像尺寸</source><translation>حجم التسجيل</translation></message>
<message><source>录像中</source><translation>جارٍ التسجيل</translation></message>
<message><source>请开始录像</source><translation>جاهز للتسجيل</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>تسجيل الصورة المباشرة مع الصوت</translation></message>
<message><source>识别画面中的条码</source><translation>قراءة الرموز الشريطية في الصورة المباشرة</translation></message>
<message><source>识别并命名</source><translation>تسمية الصفحة التالية باسم الرمز</translation></message>
<message><source>实时识别，显示数据</source><translation>إظهار الرموز</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>التسجيل جارٍ. هل تريد حفظه والخروج؟</translation></message>
</context>
</TS>
