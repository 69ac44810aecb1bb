<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>确定</source><translation>確定</translation></message>
<message><source>取消</source><translation>取消</translation></message>
<message><source>无法打开文件管理器。位置：%@</source><translation>無法開啟檔案管理員。位置：%@</translation></message>
</context>
</TS>
