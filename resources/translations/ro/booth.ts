<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Înregistrare_</translation></message>
<message><source>截图_</source><translation>Captură_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Înregistrarea nu a putut fi salvată. Verificați spațiul liber pe disc și dosarul pentru înregistrări.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>Discul este plin, așa că înregistrarea s-a oprit. Ce s-a înregistrat până atunci a fost salvat.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>Scanerul a fost deconectat, așa că înregistrarea s-a oprit. Ce s-a înregistrat până atunci a fost salvat.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Captura de ecran nu a putut fi salvată. Verificați spațiul liber pe disc și dosarul pentru capturi de ecran.
%@</translation></message>
<message><source>视频加载失败</source><translation>Acest videoclip nu poate fi redat</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>Fișierul poate fi deteriorat sau mutat în altă parte.</translation></message>
<message><source>播放</source><translation>Redă</translation></message>
<message><source>暂停</source><translation>Pauză</translation></message>
<message><source>停止</source><translation>Oprește</translation></message>
<message><source>播放进度</source><translation>Poziție</translation></message>
<message><source>画笔</source><translation>Stilou</translation></message>
<message><source>画笔颜色 %d</source><translation>Culoarea stiloului %d</translation></message>
<message><source>清除笔迹</source><translation>Curăță</translation></message>
<message><source>截图</source><translation>Captură de ecran</translation></message>
<message><source>开始录像</source><translation>Înregistrează</translation></message>
<message><source>结束录像</source><translation>Oprește înregistrarea</translation></message>
<message><source>还没有录像或截图</source><translation>Încă nu există înregistrări</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Deschideți camera pentru documente pentru a înregistra un videoclip sau a face o captură de ecran.</translation></message>
<message><source>打开视频展台</source><translation>Deschide camera pentru documente</translation></message>
<message><source>截图导出为 PDF</source><translation>Exportă capturile de ecran ca PDF</translation></message>
<message><source>录像尺寸</source><translation>Mărimea înregistrării</translation></message>
<message><source>录像中</source><translation>Se înregistrează</translation></message>
<message><source>请开始录像</source><translation>Gata de înregistrare</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Înregistrează imaginea în direct, cu sunet</translation></message>
<message><source>识别画面中的条码</source><translation>Citește codurile de bare din imaginea în direct</translation></message>
<message><source>识别并命名</source><translation>Denumește pagina următoare după cod</translation></message>
<message><source>实时识别，显示数据</source><translation>Arată codurile</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>O înregistrare este în curs. O salvați și ieșiți?</translation></message>
</context>
</TS>
