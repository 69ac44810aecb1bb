<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Close</translation></message>
<message><source>警告</source><translation>Attention</translation></message>
<message><source>完成</source><translation>Done</translation></message>
<message><source>进度</source><translation>Progress</translation></message>
<message><source>减小</source><translation>Decrease</translation></message>
<message><source>增大</source><translation>Increase</translation></message>
</context>
</TS>
