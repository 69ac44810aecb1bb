<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>确定</source><translation>Aceptar</translation></message>
<message><source>取消</source><translation>Cancelar</translation></message>
<message><source>无法打开文件管理器。位置：%@</source><translation>No se pudo abrir ningún gestor de archivos. La ubicación es %@</translation></message>
</context>
</TS>
