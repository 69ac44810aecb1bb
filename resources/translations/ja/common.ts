<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>确定</source><translation>OK</translation></message>
<message><source>取消</source><translation>キャンセル</translation></message>
<message><source>无法打开文件管理器。位置：%@</source><translation>ファイルマネージャーを開けませんでした。場所：%@</translation></message>
</context>
</TS>
