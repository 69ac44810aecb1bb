<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>L’exportation est incomplète.</translation></message>
<message><source>未能导出。</source><translation>Rien n’a été exporté.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>Ces pages ne sont pas encore enregistrées ou leurs fichiers ont disparu ; elles ont été omises :</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>Ces pages sont manquantes ou endommagées ; elles ont été omises :</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>Impossible d’écrire ces fichiers. Vérifiez qu’il reste de l’espace sur le disque et que vous avez le droit d’écrire dans le dossier :</translation></message>
<message><source>导出为 %@</source><translation>Exporter en %@</translation></message>
<message><source>导出…</source><translation>Exporter…</translation></message>
<message><source>合并为一个文件</source><translation>Toutes les pages dans un seul fichier</translation></message>
<message><source>每页一个文件</source><translation>Un fichier par page</translation></message>
<message><source>输出方式</source><translation>Sortie</translation></message>
<message><source>扫描文档</source><translation>Document numérisé</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Chaque page sélectionnée est enregistrée sous son propre nom dans un fichier %@, dans le dossier de votre choix.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>Les fichiers de même nom dans ce dossier seront remplacés.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>« %@ » existe déjà. Voulez-vous le remplacer ?</translation></message>
<message><source>替换</source><translation>Remplacer</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>Ce dossier contient déjà des fichiers portant ces noms :
%@
Voulez-vous les remplacer ?</translation></message>
<message><source>彩色</source><translation>Couleur</translation></message>
<message><source>灰度</source><translation>Niveaux de gris</translation></message>
<message><source>颜色</source><translation>Couleur</translation></message>
<message><source>不压缩</source><translation>Aucune</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (fichier plus petit)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (sans perte)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Groupe 4 (noir et blanc)</translation></message>
<message><source>压缩方式</source><translation>Compression</translation></message>
<message><source>导出前调整页面顺序</source><translation>Vérifier d’abord l’ordre des pages</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A, pour l’archivage à long terme</translation></message>
<message><source>低（文件较小）</source><translation>Basse (fichier plus petit)</translation></message>
<message><source>中等</source><translation>Moyenne</translation></message>
<message><source>高（细节更多）</source><translation>Haute (plus de détails)</translation></message>
<message><source>统一纸张大小</source><translation>Même format de papier pour toutes les pages</translation></message>
<message><source>纸张</source><translation>Papier</translation></message>
<message><source>纸张大小</source><translation>Format du papier</translation></message>
<message><source>大小…</source><translation>Format…</translation></message>
<message><source>纸张方向</source><translation>Orientation du papier</translation></message>
<message><source>方向…</source><translation>Orientation…</translation></message>
<message><source>纵向</source><translation>Portrait</translation></message>
<message><source>横向</source><translation>Paysage</translation></message>
<message><source>上移至顶部</source><translation>Placer en haut</translation></message>
<message><source>上移</source><translation>Monter</translation></message>
<message><source>下移</source><translation>Descendre</translation></message>
<message><source>下移至底部</source><translation>Placer en bas</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>%n page exportée sous :
%@</numerusform><numerusform>%n pages exportées sous :
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>%n page exportée dans le dossier :
%@</numerusform><numerusform>%n pages exportées, un fichier chacune, dans le dossier :
%@</numerusform></translation></message>
</context>
</TS>
