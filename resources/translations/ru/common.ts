<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>确定</source><translation>ОК</translation></message>
<message><source>取消</source><translation>Отмена</translation></message>
<message><source>无法打开文件管理器。位置：%@</source><translation>Не удалось открыть файловый менеджер. Расположение: %@</translation></message>
</context>
</TS>
