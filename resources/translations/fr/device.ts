<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>L’ordinateur est surchargé : la numérisation automatique risque de manquer un changement de page. Vérifiez les dernières pages et attendez la fin de chaque prise de vue avant de tourner la suivante.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>Le service d’image qui détecte les changements de page s’est arrêté à plusieurs reprises et ne peut pas être relancé pour l’instant : la numérisation automatique ne voit donc plus les changements de page. Vérifiez les dernières pages et numérisez chaque page avec le bouton « Numériser » ; si cela continue, redémarrez le programme.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>Le service d’image qui détecte les changements de page n’a pas pu examiner certaines images : la numérisation automatique a pu manquer un changement de page. Vérifiez les dernières pages.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>La page qui vient d’être numérisée n’a pas pu être enregistrée. Vérifiez qu’il reste de l’espace sur le disque, puis numérisez de nouveau cette page.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>La numérisation est indisponible, car l’assistant de périphérique est introuvable. Installez le paquet skrim-scanner ou, s’il est déjà installé, exécutez ceci dans un terminal :
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>L’assistant de périphérique a refusé l’accès au scanner. Lancez ce programme dans la session de bureau locale active et vérifiez que le service polkit est en cours d’exécution.</translation></message>
<message><source>文件类型：</source><translation>Type de fichier :</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>Un autre programme utilise la caméra du scanner. Fermez ce programme, et le scanner se connectera ensuite de lui-même.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>Ce programme a autant de fichiers ouverts que le système le permet et ne peut pas ouvrir la caméra du scanner (%@). Redémarrez le programme ; la caméra se connectera d’elle-même dès qu’elle pourra être ouverte.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>La caméra du scanner n’envoie pas d’image. Le programme réessaie de lui-même, d’abord toutes les quelques secondes, puis à des intervalles plus longs, jusqu’à une minute, et affiche l’image dès que la caméra l’envoie. Si elle ne vient jamais, débranchez le câble USB et rebranchez-le.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>Le scanner est connecté, mais le système ne vous permet pas d’utiliser sa caméra (%@). Demandez à votre administrateur de vous ajouter au groupe « video », puis fermez votre session et rouvrez-la.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>Le port USB du scanner n’a plus assez de bande passante pour transmettre son image, en général parce qu’une autre caméra est branchée sur le même concentrateur. Branchez le scanner directement sur un autre port USB de l’ordinateur, ou débranchez l’autre caméra, puis rebranchez le scanner.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>La caméra du scanner ne peut pas envoyer d’image de la taille voulue dans un format que ce programme sait lire ; débrancher le scanner ou l’éteindre et le rallumer n’y changera rien. Veuillez contacter l’assistance.</translation></message>
</context>
</TS>
