<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Recording_</translation></message>
<message><source>截图_</source><translation>Screenshot_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>The recording could not be saved. Check the free disk space and the folder for recordings.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>The disk is full, so the recording has stopped. What was recorded until then has been saved.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>The scanner was disconnected, so the recording has stopped. What was recorded until then has been saved.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>The screenshot could not be saved. Check the free disk space and the folder for screenshots.
%@</translation></message>
<message><source>视频加载失败</source><translation>This video cannot be played</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>Its file may be damaged, or may have been moved.</translation></message>
<message><source>播放</source><translation>Play</translation></message>
<message><source>暂停</source><translation>Pause</translation></message>
<message><source>停止</source><translation>Stop</translation></message>
<message><source>播放进度</source><translation>Position</translation></message>
<message><source>画笔</source><translation>Pen</translation></message>
<message><source>画笔颜色 %d</source><translation>Pen colour %d</translation></message>
<message><source>清除笔迹</source><translation>Clear</translation></message>
<message><source>截图</source><translation>Screenshot</translation></message>
<message><source>开始录像</source><translation>Record</translation></message>
<message><source>结束录像</source><translation>Stop recording</translation></message>
<message><source>还没有录像或截图</source><translation>No recordings yet</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Open the video booth to record a video or take a screenshot.</translation></message>
<message><source>打开视频展台</source><translation>Open video booth</translation></message>
<message><source>截图导出为 PDF</source><translation>Export screenshots as PDF</translation></message>
<message><source>录像尺寸</source><translation>Recording size</translation></message>
<message><source>录像中</source><translation>Recording</translation></message>
<message><source>请开始录像</source><translation>Ready to record</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Record the live picture with sound</translation></message>
<message><source>识别画面中的条码</source><translation>Read barcodes in the live picture</translation></message>
<message><source>识别并命名</source><translation>Name the next page after the code</translation></message>
<message><source>实时识别，显示数据</source><translation>Show the codes</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>A recording is running. Save it and leave?</translation></message>
</context>
</TS>
