<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>彩色</source><translation>Colour</translation></message>
<message><source>底色净化</source><translation>Whiten background</translation></message>
<message><source>黑白</source><translation>Black and white</translation></message>
<message><source>灰度</source><translation>Greyscale</translation></message>
<message><source>印章</source><translation>Seals</translation></message>
<message><source>纹理</source><translation>Patterns</translation></message>
<message><source>古籍</source><translation>Old books</translation></message>
<message><source>照片</source><translation>Photos</translation></message>
<message><source>无滤镜</source><translation>No filter</translation></message>
<message><source>强度</source><translation>Strength</translation></message>
<message><source>弱</source><translation>Weak</translation></message>
<message><source>强</source><translation>Strong</translation></message>
<message><source>对比度</source><translation>Contrast</translation></message>
<message><source>锐度</source><translation>Sharpness</translation></message>
<message><source>笔画粗细</source><translation>Text thickness</translation></message>
<message><source>图像处理失败。</source><translation>The picture could not be processed.</translation></message>
</context>
</TS>
