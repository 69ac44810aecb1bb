<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Záznam_</translation></message>
<message><source>截图_</source><translation>Snímek_obrazovky_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Záznam se nepodařilo uložit. Zkontrolujte volné místo na disku a složku pro záznamy.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>Disk je plný, proto se nahrávání zastavilo. Vše, co bylo nahráno do té doby, je uloženo.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>Skener byl odpojen, proto se nahrávání zastavilo. Vše, co bylo nahráno do té doby, je uloženo.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Snímek obrazovky se nepodařilo uložit. Zkontrolujte volné místo na disku a složku pro snímky obrazovky.
%@</translation></message>
<message><source>视频加载失败</source><translation>Toto video nelze přehrát</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>Soubor je možná poškozený nebo byl přesunut.</translation></message>
<message><source>播放</source><translation>Přehrát</translation></message>
<message><source>暂停</source><translation>Pozastavit</translation></message>
<message><source>停止</source><translation>Zastavit</translation></message>
<message><source>播放进度</source><translation>Pozice přehrávání</translation></message>
<message><source>画笔</source><translation>Pero</translation></message>
<message><source>画笔颜色 %d</source><translation>Barva pera %d</translation></message>
<message><source>清除笔迹</source><translation>Smazat kresbu</translation></message>
<message><source>截图</source><translation>Snímek obrazovky</translation></message>
<message><source>开始录像</source><translation>Spustit nahrávání</translation></message>
<message><source>结束录像</source><translation>Zastavit nahrávání</translation></message>
<message><source>还没有录像或截图</source><translation>Zatím žádné záznamy</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Otevřete vizualizér a nahrajte video nebo pořiďte snímek obrazovky.</translation></message>
<message><source>打开视频展台</source><translation>Otevřít vizualizér</translation></message>
<message><source>截图导出为 PDF</source><translation>Exportovat snímky obrazovky do PDF</translation></message>
<message><source>录像尺寸</source><translation>Velikost záznamu</translation></message>
<message><source>录像中</source><translation>Nahrává se</translation></message>
<message><source>请开始录像</source><translation>Připraveno k nahrávání</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Nahrávání živého obrazu se zvukem</translation></message>
<message><source>识别画面中的条码</source><translation>Čtení čárových kódů v živém obraze</translation></message>
<message><source>识别并命名</source><translation>Pojmenovat další stránku podle kódu</translation></message>
<message><source>实时识别，显示数据</source><translation>Zobrazovat kódy</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>Probíhá nahrávání. Uložit záznam a odejít?</translation></message>
</context>
</TS>
