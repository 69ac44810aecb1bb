<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>框选区域</source><translation>Selection area</translation></message>
<message><source>全部删除</source><translation>Delete all</translation></message>
<message><source>实时画面</source><translation>Live picture</translation></message>
</context>
</TS>
