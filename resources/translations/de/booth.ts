<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Aufnahme_</translation></message>
<message><source>截图_</source><translation>Bildschirmfoto_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Die Aufnahme konnte nicht gespeichert werden. Prüfen Sie den freien Speicherplatz und den Ordner für Aufnahmen.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>Die Festplatte ist voll, daher wurde die Aufnahme beendet. Das bis dahin Aufgenommene wurde gespeichert.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>Die Verbindung zum Scanner wurde getrennt, daher wurde die Aufnahme beendet. Das bis dahin Aufgenommene wurde gespeichert.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Das Bildschirmfoto konnte nicht gespeichert werden. Prüfen Sie den freien Speicherplatz und den Ordner für Bildschirmfotos.
%@</translation></message>
<message><source>视频加载失败</source><translation>Dieses Video kann nicht abgespielt werden</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>Die Datei ist möglicherweise beschädigt oder wurde verschoben.</translation></message>
<message><source>播放</source><translation>Abspielen</translation></message>
<message><source>暂停</source><translation>Pause</translation></message>
<message><source>停止</source><translation>Stopp</translation></message>
<message><source>播放进度</source><translation>Position</translation></message>
<message><source>画笔</source><translation>Stift</translation></message>
<message><source>画笔颜色 %d</source><translation>Stiftfarbe %d</translation></message>
<message><source>清除笔迹</source><translation>Zeichnungen löschen</translation></message>
<message><source>截图</source><translation>Bildschirmfoto</translation></message>
<message><source>开始录像</source><translation>Aufnehmen</translation></message>
<message><source>结束录像</source><translation>Aufnahme beenden</translation></message>
<message><source>还没有录像或截图</source><translation>Noch keine Aufnahmen</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Öffnen Sie die Dokumentenkamera, um ein Video aufzunehmen oder ein Bildschirmfoto zu machen.</translation></message>
<message><source>打开视频展台</source><translation>Dokumentenkamera öffnen</translation></message>
<message><source>截图导出为 PDF</source><translation>Bildschirmfotos als PDF exportieren</translation></message>
<message><source>录像尺寸</source><translation>Aufnahmegröße</translation></message>
<message><source>录像中</source><translation>Aufnahme läuft</translation></message>
<message><source>请开始录像</source><translation>Bereit zur Aufnahme</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Live-Bild mit Ton aufnehmen</translation></message>
<message><source>识别画面中的条码</source><translation>Strichcodes im Live-Bild lesen</translation></message>
<message><source>识别并命名</source><translation>Nächste Seite nach dem Code benennen</translation></message>
<message><source>实时识别，显示数据</source><translation>Codes anzeigen</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>Eine Aufnahme läuft. Speichern und beenden?</translation></message>
</context>
</TS>
