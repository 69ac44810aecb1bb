<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>确定</source><translation>확인</translation></message>
<message><source>取消</source><translation>취소</translation></message>
<message><source>无法打开文件管理器。位置：%@</source><translation>파일 관리자를 열 수 없습니다. 위치: %@</translation></message>
</context>
</TS>
