<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Aperçu</translation></message>
<message><source>第一页</source><translation>Première page</translation></message>
<message><source>上一页</source><translation>Page précédente</translation></message>
<message><source>下一页</source><translation>Page suivante</translation></message>
<message><source>最后一页</source><translation>Dernière page</translation></message>
<message><source>页码</source><translation>Numéro de page</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>et %n autre</numerusform><numerusform>et %n autres</numerusform></translation></message>
<message><source>正在处理此页</source><translation>Traitement de cette page en cours</translation></message>
<message><source>处理完成后会自动显示。</source><translation>Elle s’affichera ici dès qu’elle sera prête.</translation></message>
<message><source>此页未能保存</source><translation>Cette page n’a pas pu être enregistrée</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>Son image d’origine est conservée. Cliquez sur le bouton d’enregistrement de sa ligne pour réessayer.</translation></message>
<message><source>无法显示此页</source><translation>Impossible d’afficher cette page</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>Son fichier est peut-être endommagé. Numérisez de nouveau la page ou supprimez-la.</translation></message>
<message><source>自适应</source><translation>Ajuster</translation></message>
<message><source>自适应宽高</source><translation>Ajuster à la fenêtre</translation></message>
<message><source>1:1显示</source><translation>Taille réelle</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>Enregistrer les modifications de cette page ?</translation></message>
<message><source>保存</source><translation>Enregistrer</translation></message>
<message><source>不保存</source><translation>Ne pas enregistrer</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>Ces fichiers n’ont pas pu être mis à la corbeille et restent dans la liste. Vérifiez les droits d’accès au dossier :</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>Ces fichiers n’ont pas pu être supprimés et restent dans la liste. Vérifiez les droits d’accès au dossier :</translation></message>
<message><source>移到回收站</source><translation>Mettre à la corbeille</translation></message>
<message><source>删除</source><translation>Supprimer</translation></message>
<message><source>删除所选文件？</source><translation>Supprimer les fichiers sélectionnés ?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>Les fichiers qui ne passent pas par la corbeille ne pourront pas être récupérés.</translation></message>
<message><source>彻底删除？</source><translation>Supprimer ce fichier ?</translation></message>
<message><source>已完成</source><translation>Terminé</translation></message>
<message><source>未能保存</source><translation>Non enregistrée</translation></message>
<message><source>处理中…</source><translation>Traitement…</translation></message>
<message><source>图片尺寸：</source><translation>Taille de l’image :</translation></message>
<message><source>视频尺寸：</source><translation>Taille de la vidéo :</translation></message>
<message><source>文件大小：</source><translation>Taille du fichier :</translation></message>
<message><source>创建时间：</source><translation>Création :</translation></message>
<message><source>修改时间：</source><translation>Modification :</translation></message>
<message><source>重试</source><translation>Réessayer</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Numériser de nouveau cette page et la remplacer</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Insérer des pages avant celle-ci</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Insérer des pages après celle-ci</translation></message>
<message><source>文件详细信息</source><translation>Détails du fichier</translation></message>
<message><source>删除此文件</source><translation>Supprimer ce fichier</translation></message>
<message><source>文件列表</source><translation>Liste des fichiers</translation></message>
<message><source>全选</source><translation>Tout sélectionner</translation></message>
<message><source>打开所在文件夹</source><translation>Afficher dans le dossier</translation></message>
<message><source>列表</source><translation>Liste</translation></message>
<message><source>缩略图</source><translation>Miniatures</translation></message>
<message><source>所选页面</source><translation>Pages sélectionnées</translation></message>
<message><source>导出</source><translation>Exporter</translation></message>
<message><source>色彩</source><translation>Couleur</translation></message>
<message><source>旋转</source><translation>Pivoter</translation></message>
<message><source>裁剪</source><translation>Rogner</translation></message>
<message><source>切边</source><translation>Couper les bords</translation></message>
<message><source>标准化</source><translation>Uniformiser</translation></message>
<message><source>空白页</source><translation>Pages blanches</translation></message>
<message><source>画质</source><translation>Qualité</translation></message>
<message><source>水印</source><translation>Filigrane</translation></message>
<message><source>重命名</source><translation>Renommer</translation></message>
<message><source>补孔</source><translation>Combler les trous</translation></message>
<message><source>大小</source><translation>Taille</translation></message>
<message><source>擦除笔迹</source><translation>Effacer l’écriture</translation></message>
<message><source>打印</source><translation>Imprimer</translation></message>
<message><source>可搜索PDF</source><translation>PDF avec recherche</translation></message>
<message><source>文本</source><translation>Texte</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Rogner en une fois des pages simples et des pages de livre.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Rogner en une fois des pages simples.</translation></message>
<message><source>正在打印…</source><translation>Impression…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>Impossible d’imprimer les pages. Vérifiez l’imprimante ou le fichier de sortie, et que les pages peuvent être ouvertes.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Insérer avant cette page</translation></message>
<message><source>在此文件之后进行追加</source><translation>Insérer après cette page</translation></message>
<message><source>使用扫描仪扫描</source><translation>Numériser avec le scanner</translation></message>
<message><source>从本地选择文件</source><translation>Choisir des fichiers sur cet ordinateur</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>L’importation d’un dossier efface la liste actuelle ; les fichiers de celle-ci restent à leur place. Continuer ?</translation></message>
<message><source>导入文件，可多选</source><translation>Importer des fichiers ; plusieurs peuvent être choisis</translation></message>
<message><source>导入文件夹</source><translation>Importer un dossier</translation></message>
<message><source>还没有页面</source><translation>Aucune page pour l’instant</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Cliquez sur Numériser ou importez un dossier d’images.</translation></message>
<message><source>选择所有左页</source><translation>Sélectionner toutes les pages de gauche</translation></message>
<message><source>选择所有右页</source><translation>Sélectionner toutes les pages de droite</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>La liste ne contient aucune page de gauche. Elles proviennent du mode Livre ouvert ou de la coupe des bords.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>La liste ne contient aucune page de droite. Elles proviennent du mode Livre ouvert ou de la coupe des bords.</translation></message>
<message><source>选择所有视频</source><translation>Sélectionner toutes les vidéos</translation></message>
<message><source>选择所有图片</source><translation>Sélectionner toutes les images</translation></message>
<message><source>列表中没有视频。</source><translation>La liste ne contient aucune vidéo.</translation></message>
<message><source>列表中没有图片。</source><translation>La liste ne contient aucune image.</translation></message>
<message><source>扫描</source><translation>Numériser</translation></message>
<message><source>没有正在预览的页面</source><translation>Aucune page à afficher</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Cliquez sur une page dans la liste de droite pour l’afficher ici.</translation></message>
</context>
</TS>
