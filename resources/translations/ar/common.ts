<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>确定</source><translation>موافق</translation></message>
<message><source>取消</source><translation>إلغاء</translation></message>
<message><source>无法打开文件管理器。位置：%@</source><translation>تعذّر فتح مدير الملفات. الموقع هو ⁦%@⁩</translation></message>
</context>
</TS>
