<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Nagranie_</translation></message>
<message><source>截图_</source><translation>Zrzut_ekranu_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Nie udało się zapisać nagrania. Sprawdź wolne miejsce na dysku i folder nagrań.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>Dysk jest pełny, więc nagrywanie zostało zatrzymane. To, co nagrano do tej pory, zostało zapisane.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>Skaner został odłączony, więc nagrywanie zostało zatrzymane. To, co nagrano do tej pory, zostało zapisane.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Nie udało się zapisać zrzutu ekranu. Sprawdź wolne miejsce na dysku i folder zrzutów ekranu.
%@</translation></message>
<message><source>视频加载失败</source><translation>Nie można odtworzyć tego wideo</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>Plik może być uszkodzony lub przeniesiony.</translation></message>
<message><source>播放</source><translation>Odtwórz</translation></message>
<message><source>暂停</source><translation>Wstrzymaj</translation></message>
<message><source>停止</source><translation>Zatrzymaj</translation></message>
<message><source>播放进度</source><translation>Pozycja odtwarzania</translation></message>
<message><source>画笔</source><translation>Pióro</translation></message>
<message><source>画笔颜色 %d</source><translation>Kolor pióra %d</translation></message>
<message><source>清除笔迹</source><translation>Wyczyść rysunek</translation></message>
<message><source>截图</source><translation>Zrzut ekranu</translation></message>
<message><source>开始录像</source><translation>Rozpocznij nagrywanie</translation></message>
<message><source>结束录像</source><translation>Zatrzymaj nagrywanie</translation></message>
<message><source>还没有录像或截图</source><translation>Nie ma jeszcze nagrań</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Otwórz wizualizer, aby nagrać wideo lub zrobić zrzut ekranu.</translation></message>
<message><source>打开视频展台</source><translation>Otwórz wizualizer</translation></message>
<message><source>截图导出为 PDF</source><translation>Eksportuj zrzuty ekranu do PDF</translation></message>
<message><source>录像尺寸</source><translation>Rozmiar nagrania</translation></message>
<message><source>录像中</source><translation>Nagrywanie</translation></message>
<message><source>请开始录像</source><translation>Można nagrywać</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Nagrywanie obrazu na żywo z dźwiękiem</translation></message>
<message><source>识别画面中的条码</source><translation>Odczytywanie kodów kreskowych z obrazu na żywo</translation></message>
<message><source>识别并命名</source><translation>Nazwij następną stronę według kodu</translation></message>
<message><source>实时识别，显示数据</source><translation>Pokazuj kody</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>Trwa nagrywanie. Zapisać je i wyjść?</translation></message>
</context>
</TS>
