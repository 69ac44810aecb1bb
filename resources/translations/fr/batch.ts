<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Appliquer</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>%n page n’a pas pu être traitée et reste telle quelle. Vérifiez que son fichier est lisible et que le disque n’est pas plein :</numerusform><numerusform>%n pages n’ont pas pu être traitées et restent telles quelles. Vérifiez que les fichiers sont lisibles et que le disque n’est pas plein :</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>%n page n’a pas pu être traitée et reste telle quelle. Fermez d’autres programmes pour libérer de la mémoire, puis relancez l’opération sur cette page :</numerusform><numerusform>%n pages n’ont pas pu être traitées et restent telles quelles. Fermez d’autres programmes pour libérer de la mémoire, puis relancez l’opération sur ces pages :</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n feuille reste telle quelle, car son verso ne lui a pas encore été joint. Réessayez ou supprimez d’abord le verso, puis relancez le traitement sur cette feuille :</numerusform><numerusform>%n feuilles restent telles quelles, car leur verso ne leur a pas encore été joint. Réessayez ou supprimez d’abord les versos, puis relancez le traitement sur ces feuilles :</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>Le service de traitement d’image s’est arrêté de manière inattendue. %n page n’a pas pu être traitée et reste telle quelle. Le service redémarre de lui-même : relancez l’opération sur cette page :</numerusform><numerusform>Le service de traitement d’image s’est arrêté de manière inattendue. %n pages n’ont pas pu être traitées et restent telles quelles. Le service redémarre de lui-même : relancez l’opération sur ces pages :</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>%n page n’a pas pu être analysée. Vérifiez que son fichier est lisible :</numerusform><numerusform>%n pages n’ont pas pu être analysées. Vérifiez que les fichiers sont lisibles :</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>Le service de traitement d’image s’est arrêté de manière inattendue. %n page n’a pas pu être analysée. Le service redémarre de lui-même : analysez de nouveau cette page :</numerusform><numerusform>Le service de traitement d’image s’est arrêté de manière inattendue. %n pages n’ont pas pu être analysées. Le service redémarre de lui-même : analysez de nouveau ces pages :</numerusform></translation></message>
<message><source>无法预览此页</source><translation>Aperçu impossible</translation></message>
<message><source>向左转 90°</source><translation>90° à gauche</translation></message>
<message><source>向右转 90°</source><translation>90° à droite</translation></message>
<message><source>上下镜像</source><translation>Retourner verticalement</translation></message>
<message><source>左右镜像</source><translation>Retourner horizontalement</translation></message>
<message><source>转 180°</source><translation>180°</translation></message>
<message><source>批量旋转已完成</source><translation>La rotation des pages est terminée.</translation></message>
<message><source>批量手写擦除已完成</source><translation>L’écriture manuscrite a été effacée.</translation></message>
<message><source>同时把纸张变白</source><translation>Blanchir aussi le papier</translation></message>
<message><source>背景优化</source><translation>Arrière-plan</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>L’écriture manuscrite est effacée, le texte imprimé est conservé. Cette opération est irréversible : parcourez d’abord les aperçus.</translation></message>
<message><source>批量补孔已完成</source><translation>Les trous ont été comblés.</translation></message>
<message><source>最小</source><translation>Minimum</translation></message>
<message><source>最大</source><translation>Maximum</translation></message>
<message><source>孔的直径</source><translation>Diamètre des trous</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>Les trous de perforation de cette taille situés près des bords de la page sont comblés avec la couleur du papier.</translation></message>
<message><source>10 号信封</source><translation>Enveloppe n° 10</translation></message>
<message><source>长形 3 号信封</source><translation>Enveloppe Chou 3</translation></message>
<message><source>DL 信封</source><translation>Enveloppe DL</translation></message>
<message><source>批量标准化已完成</source><translation>Le format des pages a été uniformisé.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Chaque page est mise à l’échelle et centrée sur une feuille blanche de ce format.</translation></message>
<message><source>批量调整大小已完成</source><translation>Les pages ont été redimensionnées.</translation></message>
<message><source>像素尺寸</source><translation>Taille en pixels</translation></message>
<message><source>质量越低，文件越小。</source><translation>Plus la qualité est basse, plus les fichiers sont petits.</translation></message>
<message><source>第一页：%@ → %@</source><translation>Première page : %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>Les pages ont été renommées.</translation></message>
<message><source>前缀</source><translation>Préfixe</translation></message>
<message><source>起始编号</source><translation>Commencer à</translation></message>
<message><source>步长</source><translation>Pas</translation></message>
<message><source>位数</source><translation>Chiffres</translation></message>
<message><source>编号</source><translation>Numérotation</translation></message>
<message><source>新扫描的页面将命名为</source><translation>Les nouvelles pages numérisées seront nommées</translation></message>
<message><source>新名称</source><translation>Nouveaux noms</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Renseignez les trois nombres, chacun au moins égal à 1. Le préfixe ne peut pas contenir « / » ni commencer par un point.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>Impossible de renommer les pages, elles gardent toutes leur nom : %@</translation></message>
<message><source>正在查找空白页…</source><translation>Recherche des pages blanches…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>Les pages trouvées vous seront d’abord présentées : vous choisirez celles à supprimer.</translation></message>
<message><source>没有找到空白页</source><translation>Aucune page blanche trouvée</translation></message>
<message><source>没有需要删除的页面。</source><translation>Il n’y a rien à supprimer.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Pages blanches : %ld sur %ld</translation></message>
<message><source>灰色</source><translation>Gris</translation></message>
<message><source>黑色</source><translation>Noir</translation></message>
<message><source>红色</source><translation>Rouge</translation></message>
<message><source>橙色</source><translation>Orange</translation></message>
<message><source>绿色</source><translation>Vert</translation></message>
<message><source>蓝色</source><translation>Bleu</translation></message>
<message><source>白色</source><translation>Blanc</translation></message>
<message><source>自定义水印</source><translation>Filigrane personnalisé</translation></message>
<message><source>水印文字</source><translation>Texte</translation></message>
<message><source>字体</source><translation>Police</translation></message>
<message><source>文字大小</source><translation>Taille</translation></message>
<message><source>文字颜色</source><translation>Couleur</translation></message>
<message><source>不透明度</source><translation>Opacité</translation></message>
<message><source>机密</source><translation>Confidentiel</translation></message>
<message><source>草稿</source><translation>Brouillon</translation></message>
<message><source>副本</source><translation>Copie</translation></message>
<message><source>样本</source><translation>Spécimen</translation></message>
<message><source>严禁复制</source><translation>Reproduction interdite</translation></message>
<message><source>左上</source><translation>En haut à gauche</translation></message>
<message><source>上方居中</source><translation>En haut au centre</translation></message>
<message><source>右上</source><translation>En haut à droite</translation></message>
<message><source>左侧居中</source><translation>Au milieu à gauche</translation></message>
<message><source>正中</source><translation>Au centre</translation></message>
<message><source>右侧居中</source><translation>Au milieu à droite</translation></message>
<message><source>左下</source><translation>En bas à gauche</translation></message>
<message><source>下方居中</source><translation>En bas au centre</translation></message>
<message><source>右下</source><translation>En bas à droite</translation></message>
<message><source>批量添加水印已完成</source><translation>Le filigrane a été ajouté.</translation></message>
<message><source>文字方向</source><translation>Orientation</translation></message>
<message><source>位置</source><translation>Position</translation></message>
<message><source>自定义…</source><translation>Personnalisé…</translation></message>
<message><source>斜向</source><translation>En diagonale</translation></message>
<message><source>平放</source><translation>À l’horizontale</translation></message>
<message><source>裁剪框</source><translation>Cadre de rognage</translation></message>
<message><source>我知道了</source><translation>J’ai compris</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Faites glisser les repères sur les règles ou saisissez des valeurs pour définir les marges de toutes les pages.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Faites glisser une ligne pointillée sur une page pour ajuster cette page seule. Elle garde ensuite ses propres marges.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Parcourez les pages avant d’appliquer la découpe : cette opération est irréversible.</translation></message>
<message><source>观看视频教程</source><translation>Voir le tutoriel vidéo</translation></message>
<message><source>留白</source><translation>Peindre en blanc</translation></message>
<message><source>切除</source><translation>Couper</translation></message>
<message><source>已单独调整</source><translation>Ajustée manuellement</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>Ces marges s’appliquent à toutes les pages, sauf à celles que vous avez ajustées manuellement.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n page serait entièrement vide avec ces marges.
Rogner quand même ?</numerusform><numerusform>%n pages seraient entièrement vides avec ces marges.
Rogner quand même ?</numerusform></translation></message>
<message><source>上边</source><translation>Haut</translation></message>
<message><source>下边</source><translation>Bas</translation></message>
<message><source>左边</source><translation>Gauche</translation></message>
<message><source>右边</source><translation>Droite</translation></message>
<message><source>专业裁剪已完成！</source><translation>Les pages ont été rognées.</translation></message>
<message><source>从每一边裁去</source><translation>Retirer de chaque côté</translation></message>
<message><source>从中心向外保留</source><translation>Garder autour du centre</translation></message>
<message><source>所有页面</source><translation>Toutes les pages</translation></message>
<message><source>仅单页</source><translation>Pages simples uniquement</translation></message>
<message><source>边距</source><translation>Marges</translation></message>
<message><source>框外部分</source><translation>Hors du cadre</translation></message>
<message><source>应用于</source><translation>Appliquer à</translation></message>
<message><source>一次裁剪多个页面</source><translation>Rogner plusieurs pages à la fois</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>Les bords ont été coupés.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Toutes les pages ont été ignorées : rien n’a été modifié.</translation></message>
<message><source>左页保留宽度</source><translation>Largeur conservée, page de gauche</translation></message>
<message><source>右页保留宽度</source><translation>Largeur conservée, page de droite</translation></message>
<message><source>外侧边</source><translation>Bords extérieurs</translation></message>
<message><source>中缝</source><translation>Pli central</translation></message>
<message><source>上下边</source><translation>Haut et bas</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Égaliser les bords des pages en vis-à-vis</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>La sélection ne contient aucune double page. Cochez la page de gauche et la page de droite d’une double page, puis réessayez.</translation></message>
<message><source>批量调整色彩已完成</source><translation>Le mode couleur a été modifié.</translation></message>
<message><source>批量调整画质已完成</source><translation>La qualité a été ajustée.</translation></message>
<message><source>调整幅度</source><translation>Réglages</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>Les réglages partent de l’état actuel de chaque page ; 0 ne change rien.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>La couleur est recalculée à partir de la page d’origine : les modifications antérieures, comme le rognage, sont annulées.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Arrêté : traitement effectué pour %@ sur %n page. Les autres sont restées telles quelles.</numerusform><numerusform>Arrêté : traitement effectué pour %@ sur %n pages. Les autres sont restées telles quelles.</numerusform></translation></message>
</context>
</TS>
