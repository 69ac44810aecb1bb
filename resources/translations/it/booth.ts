<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Registrazione_</translation></message>
<message><source>截图_</source><translation>Schermata_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Impossibile salvare la registrazione. Controlli lo spazio libero su disco e la cartella delle registrazioni.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>Il disco è pieno e la registrazione si è interrotta. Quanto registrato fino a quel momento è stato salvato.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>Lo scanner è stato scollegato e la registrazione si è interrotta. Quanto registrato fino a quel momento è stato salvato.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Impossibile salvare la schermata. Controlli lo spazio libero su disco e la cartella delle schermate.
%@</translation></message>
<message><source>视频加载失败</source><translation>Impossibile riprodurre questo video</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>Il file potrebbe essere danneggiato o essere stato spostato.</translation></message>
<message><source>播放</source><translation>Riproduci</translation></message>
<message><source>暂停</source><translation>Pausa</translation></message>
<message><source>停止</source><translation>Ferma</translation></message>
<message><source>播放进度</source><translation>Posizione</translation></message>
<message><source>画笔</source><translation>Penna</translation></message>
<message><source>画笔颜色 %d</source><translation>Colore penna %d</translation></message>
<message><source>清除笔迹</source><translation>Cancella</translation></message>
<message><source>截图</source><translation>Schermata</translation></message>
<message><source>开始录像</source><translation>Registra</translation></message>
<message><source>结束录像</source><translation>Ferma registrazione</translation></message>
<message><source>还没有录像或截图</source><translation>Ancora nessuna registrazione</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Apra la telecamera per documenti per registrare un video o catturare una schermata.</translation></message>
<message><source>打开视频展台</source><translation>Apri la telecamera per documenti</translation></message>
<message><source>截图导出为 PDF</source><translation>Esporta le schermate in PDF</translation></message>
<message><source>录像尺寸</source><translation>Dimensioni della registrazione</translation></message>
<message><source>录像中</source><translation>Registrazione in corso</translation></message>
<message><source>请开始录像</source><translation>Pronto a registrare</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Registra l’immagine dal vivo con l’audio</translation></message>
<message><source>识别画面中的条码</source><translation>Leggi i codici a barre nell’immagine dal vivo</translation></message>
<message><source>识别并命名</source><translation>Dai alla pagina successiva il nome del codice</translation></message>
<message><source>实时识别，显示数据</source><translation>Mostra i codici</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>È in corso una registrazione. Salvarla e uscire?</translation></message>
</context>
</TS>
