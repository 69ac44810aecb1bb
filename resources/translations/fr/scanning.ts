<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>Aucun programme n’a pu afficher la page. Elle se trouve ici : %@</translation></message>
<message><source>框选区域</source><translation>Zone sélectionnée</translation></message>
<message><source>全部删除</source><translation>Tout supprimer</translation></message>
<message><source>实时画面</source><translation>Image en direct</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>L’image reçue du scanner est endommagée.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>La page qui vient d’être numérisée est inutilisable. Veuillez la numériser de nouveau.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>La page qui vient d’être numérisée n’est pas arrivée entière du scanner et n’a pas été enregistrée. Veuillez la numériser de nouveau.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n des pages qui viennent d’être numérisées n’est pas arrivée entière du scanner et n’a pas été enregistrée. Veuillez la numériser de nouveau.</numerusform><numerusform>%n des pages qui viennent d’être numérisées ne sont pas arrivées entières du scanner et n’ont pas été enregistrées. Veuillez les numériser de nouveau.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Combler les coins arrondis</translation></message>
<message><source>按文字方向自动转正</source><translation>Remettre les pages à l’endroit d’après le texte</translation></message>
<message><source>修补残缺的页边</source><translation>Réparer les bords abîmés</translation></message>
<message><source>调整裁切边距</source><translation>Ajuster les marges de rognage</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>Une valeur positive rogne davantage le bord, une valeur négative en garde davantage.</translation></message>
<message><source>左右边距</source><translation>Gauche et droite</translation></message>
<message><source>上下边距</source><translation>Haut et bas</translation></message>
<message><source>-100 至 100 像素</source><translation>-100 à 100 pixels</translation></message>
<message><source>平整纸张设置</source><translation>Réglages Feuille à plat</translation></message>
<message><source>去除黑边</source><translation>Supprimer les bords noirs</translation></message>
<message><source>一次扫描多个目标</source><translation>Numériser plusieurs documents à la fois</translation></message>
<message><source>正反面合成设置</source><translation>Réglages Recto verso</translation></message>
<message><source>上下排列</source><translation>L’un au-dessus de l’autre</translation></message>
<message><source>左右排列</source><translation>Côte à côte</translation></message>
<message><source>合成页的纸张</source><translation>Format du papier</translation></message>
<message><source>排列方式</source><translation>Disposition</translation></message>
<message><source>曲面书籍设置</source><translation>Réglages Livre ouvert</translation></message>
<message><source>去除按书的手指</source><translation>Supprimer les doigts qui tiennent le livre</translation></message>
<message><source>戴指套去手指</source><translation>Avec doigtiers</translation></message>
<message><source>不戴指套去手指</source><translation>Doigts nus</translation></message>
<message><source>智能分页</source><translation>Séparer les pages</translation></message>
<message><source>保留左右两页</source><translation>Garder les deux pages</translation></message>
<message><source>只保留左页</source><translation>Garder seulement la page de gauche</translation></message>
<message><source>只保留右页</source><translation>Garder seulement la page de droite</translation></message>
<message><source>左页在前</source><translation>Page de gauche en premier</translation></message>
<message><source>右页在前</source><translation>Page de droite en premier</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>La suppression des doigts nus peut échouer :
1. si vos doigts sont d’une couleur proche de celle du papier ;
2. si vos ongles sont longs ou décorés.
Dans ces cas, choisissez « Avec doigtiers ».</translation></message>
<message><source>下次不再提示</source><translation>Ne plus afficher</translation></message>
<message><source>选择要保留的页面</source><translation>Choisir la page à garder</translation></message>
<message><source>两页保留为一张图片</source><translation>Garder les deux en une seule image</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>Vous avez numérisé deux pages, mais une seule est remplacée.</translation></message>
<message><source>复制所选</source><translation>Copier la sélection</translation></message>
<message><source>选择此条码</source><translation>Sélectionner ce code</translation></message>
<message><source>复制</source><translation>Copier</translation></message>
<message><source>复制成功</source><translation>Copié</translation></message>
<message><source>平整纸张</source><translation>Feuille à plat</translation></message>
<message><source>曲面书籍</source><translation>Livre ouvert</translation></message>
<message><source>正反面合成</source><translation>Recto verso</translation></message>
<message><source>手动选区</source><translation>Sélection manuelle</translation></message>
<message><source>不处理</source><translation>Aucun traitement</translation></message>
<message><source>色彩模式</source><translation>Mode couleur</translation></message>
<message><source>处理方式</source><translation>Traitement</translation></message>
<message><source>双击重试</source><translation>Double-cliquez pour réessayer</translation></message>
<message><source>本次扫描的页面</source><translation>Pages numérisées à l’instant</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>Les pages numérisées apparaîtront ici</translation></message>
<message><source>请将书脊对准中线</source><translation>Alignez le dos du livre sur la ligne centrale</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Retournez la feuille et numérisez son verso</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Posez la feuille face visible et numérisez son recto</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Tracez à la souris les zones à numériser</translation></message>
<message><source>对焦</source><translation>Mise au point</translation></message>
<message><source>提示音</source><translation>Bip</translation></message>
<message><source>曝光</source><translation>Exposition</translation></message>
<message><source>曝光：自动</source><translation>Exposition : automatique</translation></message>
<message><source>曝光：手动</source><translation>Exposition : manuelle</translation></message>
<message><source>提示音已打开</source><translation>Le bip est activé</translation></message>
<message><source>提示音已关闭</source><translation>Le bip est désactivé</translation></message>
<message><source>返回</source><translation>Retour</translation></message>
<message><source>导入</source><translation>Importer</translation></message>
<message><source>命名规则</source><translation>Nommage</translation></message>
<message><source>打开保存文件夹</source><translation>Ouvrir le dossier des pages</translation></message>
<message><source>向左旋转</source><translation>Pivoter à gauche</translation></message>
<message><source>向右旋转</source><translation>Pivoter à droite</translation></message>
<message><source>自动检测翻页</source><translation>Numériser au changement de page</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>Une prise de vue n’a pas été reçue du scanner. Vérifiez le câble USB et vos dernières pages, puis numérisez de nouveau la page manquante.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>Le scanner n’a pas commencé à envoyer son image. Débranchez le câble USB, attendez quelques secondes et rebranchez-le. Si l’image n’apparaît toujours pas, éteignez le scanner puis rallumez-le.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>En attente de l’image du scanner. Si elle n’apparaît pas, débranchez le câble USB et rebranchez-le.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>La caméra du scanner n’envoie que des images de %@ pixels, moins que les %@ nécessaires. Les pages sont agrandies à leur taille réelle, mais montrent moins de détails que la résolution choisie.</translation></message>
<message><source>已扫描</source><translation>Numérisées</translation></message>
<message><source>已处理</source><translation>Traitées</translation></message>
<message><source>正在接收图像…</source><translation>Réception de l’image…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Des pages sont encore en cours de traitement. Veuillez patienter.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Autorisez l’accès à la caméra pour cet utilisateur (en général en l’ajoutant au groupe « video » puis en se reconnectant), puis redémarrez le programme pour continuer.</translation></message>
<message><source>%@：%ld</source><translation>%@ : %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>Une page n’a pas pu être enregistrée : « Numériser au changement de page » a donc été désactivé. Réactivez-le dès que les pages peuvent être enregistrées.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>La feuille %@ a été modifiée après la numérisation de son recto : son verso ne lui sera donc plus joint. Posez la feuille suivante face visible et numérisez son recto. Pour numériser ensemble les deux faces de cette feuille, choisissez « Numériser de nouveau cette page et la remplacer » dans la liste des fichiers.</translation></message>
</context>
</TS>
