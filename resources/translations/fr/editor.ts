<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Blanchir le fond</translation></message>
<message><source>黑白</source><translation>Noir et blanc</translation></message>
<message><source>印章</source><translation>Tampons</translation></message>
<message><source>纹理</source><translation>Motifs</translation></message>
<message><source>古籍</source><translation>Livres anciens</translation></message>
<message><source>照片</source><translation>Photos</translation></message>
<message><source>无滤镜</source><translation>Aucun filtre</translation></message>
<message><source>强度</source><translation>Intensité</translation></message>
<message><source>弱</source><translation>Faible</translation></message>
<message><source>强</source><translation>Forte</translation></message>
<message><source>对比度</source><translation>Contraste</translation></message>
<message><source>锐度</source><translation>Netteté</translation></message>
<message><source>笔画粗细</source><translation>Épaisseur du texte</translation></message>
<message><source>图像处理失败。</source><translation>L’image n’a pas pu être traitée.</translation></message>
<message><source>框选</source><translation>Sélectionner</translation></message>
<message><source>重置</source><translation>Réinitialiser</translation></message>
<message><source>条码</source><translation>Code-barres</translation></message>
<message><source>矫正</source><translation>Corriger</translation></message>
<message><source>辅助矫正</source><translation>Corriger la page</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>La modification n’a pas pu être enregistrée. La page est restée telle quelle.</translation></message>
<message><source>未能保存全部更改。</source><translation>Une partie de la modification n’a pas pu être enregistrée.</translation></message>
<message><source>未能应用此更改。</source><translation>Impossible d’appliquer cette modification.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>Impossible de réinitialiser cette page. Son fichier n’a pas été modifié.</translation></message>
<message><source>找不到此页的备份。</source><translation>Aucune sauvegarde de cette page n’a été trouvée.</translation></message>
<message><source>放弃所有更改？</source><translation>Abandonner toutes les modifications de cette page ?</translation></message>
<message><source>留白，页面大小不变</source><translation>Laisser en blanc</translation></message>
<message><source>裁掉</source><translation>Couper</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Tracez un cadre autour de la partie de la page à conserver.</translation></message>
<message><source>框外的部分</source><translation>Hors du cadre</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Tracez un cadre autour d’une partie de la page.</translation></message>
<message><source>移动与缩放</source><translation>Déplacer et redimensionner</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Faites glisser le cadre pour déplacer son contenu, ou une poignée pour le redimensionner. Son ancien emplacement devient blanc.</translation></message>
<message><source>复制与删除</source><translation>Copier et supprimer</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Appuyez sur Ctrl+C pour copier la sélection, ou sur Suppr pour l’effacer.</translation></message>
<message><source>旋转 180°</source><translation>Pivoter de 180°</translation></message>
<message><source>水平翻转</source><translation>Retourner horizontalement</translation></message>
<message><source>垂直翻转</source><translation>Retourner verticalement</translation></message>
<message><source>角度（°）</source><translation>Angle (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Un angle positif fait pivoter la page dans le sens inverse des aiguilles d’une montre.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Changer le mode couleur annule les modifications antérieures de cette page.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>La correction recrée la page à partir de l’image de la caméra : les rognages, rotations et réglages de qualité antérieurs sont annulés.</translation></message>
<message><source>左页</source><translation>Page de gauche</translation></message>
<message><source>右页</source><translation>Page de droite</translation></message>
<message><source>上激光线</source><translation>ligne du haut</translation></message>
<message><source>中激光线</source><translation>ligne du milieu</translation></message>
<message><source>下激光线</source><translation>ligne du bas</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Faites glisser les poignées rouges jusqu’à ce que la ligne suive le pli central entre les deux pages.</translation></message>
<message><source>调整中缝线</source><translation>Ajuster la ligne centrale</translation></message>
<message><source>调整激光线</source><translation>Ajuster les lignes laser</translation></message>
<message><source>请选择一条激光线：</source><translation>Choisissez une ligne :</translation></message>
<message><source>移动点</source><translation>Déplacer les points</translation></message>
<message><source>重新绘制</source><translation>Redessiner</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Faites glisser les points jusqu’à ce que la ligne orange suive la vraie ligne laser.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Cliquez le long de la vraie ligne laser, en 4 à 10 points.</translation></message>
<message><source>矫正效果预览</source><translation>Aperçu de la correction</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>L’image d’origine de cette page n’existe plus : la page ne peut pas être corrigée.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>La page de gauche a besoin de ses trois lignes laser.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>La page de droite a besoin de ses trois lignes laser.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>Les données des lignes laser sont insuffisantes pour corriger cette page. Chaque ligne doit compter au moins quatre points.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Faites glisser les points du contour sur les coins et les bords du papier.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>Aucun code-barres trouvé sur cette page. Vérifiez qu’il est entier et net.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Chaque réglage va de -5 à 5. À 0, la page reste telle quelle.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Faites glisser les points jusqu’à ce que la ligne orange suive le vrai bord de la page.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Cliquez le long du vrai bord de la page pour tracer la ligne, en 15 points au plus.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Il manque des points sur les bords de page : l’opération est impossible.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>Mémoire insuffisante pour trouver les points de la page. Fermez d’autres programmes pour libérer de la mémoire, puis réessayez.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>Le service d’image s’est arrêté de façon inattendue : les points de la page n’ont pas été trouvés. Le service redémarre de lui-même : réessayez.</translation></message>
<message><source>左页上边缘</source><translation>Bord supérieur de la page de gauche</translation></message>
<message><source>右页上边缘</source><translation>Bord supérieur de la page de droite</translation></message>
<message><source>左页外边缘</source><translation>Bord extérieur de la page de gauche</translation></message>
<message><source>右页外边缘</source><translation>Bord extérieur de la page de droite</translation></message>
<message><source>左页下边缘</source><translation>Bord inférieur de la page de gauche</translation></message>
<message><source>右页下边缘</source><translation>Bord inférieur de la page de droite</translation></message>
<message><source>中缝线</source><translation>Ligne centrale</translation></message>
</context>
</TS>
