<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Enregistrement_</translation></message>
<message><source>截图_</source><translation>Capture_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>La vidéo n’a pas pu être enregistrée. Vérifiez l’espace disque disponible et le dossier des enregistrements.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>Le disque est plein : l’enregistrement s’est arrêté. Ce qui avait déjà été enregistré est conservé.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>Le scanner a été déconnecté : l’enregistrement s’est arrêté. Ce qui avait déjà été enregistré est conservé.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>La capture d’écran n’a pas pu être enregistrée. Vérifiez l’espace disque disponible et le dossier des captures d’écran.
%@</translation></message>
<message><source>视频加载失败</source><translation>Impossible de lire cette vidéo</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>Son fichier est peut-être endommagé ou a été déplacé.</translation></message>
<message><source>播放</source><translation>Lecture</translation></message>
<message><source>暂停</source><translation>Pause</translation></message>
<message><source>停止</source><translation>Arrêt</translation></message>
<message><source>播放进度</source><translation>Position</translation></message>
<message><source>画笔</source><translation>Stylo</translation></message>
<message><source>画笔颜色 %d</source><translation>Couleur du stylo %d</translation></message>
<message><source>清除笔迹</source><translation>Effacer</translation></message>
<message><source>截图</source><translation>Capture d’écran</translation></message>
<message><source>开始录像</source><translation>Démarrer l’enregistrement</translation></message>
<message><source>结束录像</source><translation>Arrêter l’enregistrement</translation></message>
<message><source>还没有录像或截图</source><translation>Aucun enregistrement pour l’instant</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Ouvrez le visualiseur pour enregistrer une vidéo ou faire une capture d’écran.</translation></message>
<message><source>打开视频展台</source><translation>Ouvrir le visualiseur</translation></message>
<message><source>截图导出为 PDF</source><translation>Exporter les captures d’écran en PDF</translation></message>
<message><source>录像尺寸</source><translation>Taille de l’enregistrement</translation></message>
<message><source>录像中</source><translation>Enregistrement en cours</translation></message>
<message><source>请开始录像</source><translation>Prêt à enregistrer</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Enregistrer l’image en direct avec le son</translation></message>
<message><source>识别画面中的条码</source><translation>Lire les codes-barres de l’image en direct</translation></message>
<message><source>识别并命名</source><translation>Nommer la page suivante d’après le code</translation></message>
<message><source>实时识别，显示数据</source><translation>Afficher les codes</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>Un enregistrement est en cours. L’enregistrer et quitter ?</translation></message>
</context>
</TS>
