<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>Le service est injoignable. Vérifiez le réseau et réessayez.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>Le serveur ne répond pas. Réessayez plus tard.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>Le serveur a signalé une erreur (HTTP %d). Réessayez plus tard.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>La réponse du serveur est incompréhensible. Réessayez plus tard.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>Le serveur a refusé la requête (code %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>L’utilisation du réseau est désactivée dans Paramètres › Confidentialité, en haut à droite de l’écran Pages.</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>Ce service n’a pas encore d’adresse. Vous pouvez en saisir une dans Paramètres › Confidentialité, en haut à droite de l’écran Pages.</translation></message>
<message><source>请先登录。</source><translation>Veuillez d’abord vous connecter.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>Le serveur n’a indiqué ni fichier de micrologiciel ni somme de contrôle. Le scanner n’a pas été modifié.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>Le micrologiciel n’a pas pu être téléchargé. Le scanner n’a pas été modifié.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>Le téléchargement ne correspond pas à sa somme de contrôle : il est endommagé ou a été falsifié. Le scanner n’a pas été modifié.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>Le scanner a été déconnecté : rien n’a été écrit. Reconnectez-le et réessayez.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>Le scanner n’a pas accepté le nouveau micrologiciel. Vérifiez le câble USB et réessayez.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>Le micrologiciel a été écrit, mais le scanner ne s’est pas reconnecté. Éteignez-le puis rallumez-le.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>Le micrologiciel a été mis à jour. Le scanner utilise désormais la version %@.</translation></message>
<message><source>未设置</source><translation>Non défini</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>Non enregistré : saisissez une adresse commençant par https://</translation></message>
<message><source>查看详情</source><translation>En savoir plus</translation></message>
<message><source>标为已读</source><translation>Marquer comme lu</translation></message>
<message><source>没有消息</source><translation>Aucun message</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>Les nouveaux messages sont récupérés à chaque démarrage de l’application.</translation></message>
<message><source>服务地址</source><translation>Adresses des services</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>Un service sans adresse n’est jamais contacté.</translation></message>
<message><source>更新、消息与反馈</source><translation>Mises à jour, messages et commentaires</translation></message>
<message><source>账号与公式识别</source><translation>Compte et reconnaissance des formules</translation></message>
<message><source>帮助网站</source><translation>Site d’aide</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>Impossible d’ouvrir un navigateur. Rendez-vous sur %@</translation></message>
<message><source>检查更新</source><translation>Rechercher des mises à jour</translation></message>
<message><source>前往下载</source><translation>Télécharger</translation></message>
<message><source>更新固件</source><translation>Mettre à jour le micrologiciel</translation></message>
<message><source>当前版本</source><translation>Version installée</translation></message>
<message><source>正在检查更新…</source><translation>Recherche de mises à jour…</translation></message>
<message><source>已是最新版本。</source><translation>Votre version est à jour.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>Le scanner n’a pas indiqué son modèle : impossible de vérifier que le micrologiciel proposé lui convient. Reconnectez le scanner et réessayez.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>Le micrologiciel proposé ne convient pas à ce scanner.</translation></message>
<message><source>发现新版本：%@</source><translation>La version %@ est disponible.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>Ne débranchez pas le scanner et ne l’éteignez pas avant la fin de la mise à jour.</translation></message>
<message><source>正在下载固件…</source><translation>Téléchargement du micrologiciel…</translation></message>
<message><source>正在写入扫描仪…</source><translation>Écriture sur le scanner…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>Redémarrage du scanner…</translation></message>
<message><source>软件有新版本：%@</source><translation>La version %@ de l’application est disponible</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>Le micrologiciel %@ est disponible pour votre scanner</translation></message>
<message><source>来自制造商的通知</source><translation>Un avis du fabricant</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>Cette mise à jour est nécessaire pour continuer.</translation></message>
<message><source>版本更新</source><translation>Mise à jour</translation></message>
<message><source>不再提示此版本</source><translation>Ne plus me signaler cette version</translation></message>
<message><source>以后再说</source><translation>Plus tard</translation></message>
<message><source>立即更新</source><translation>Mettre à jour</translation></message>
<message><source>登录</source><translation>Se connecter</translation></message>
<message><source>注册</source><translation>Créer un compte</translation></message>
<message><source>用户名或手机号</source><translation>Nom d’utilisateur ou numéro de portable</translation></message>
<message><source>登录密码</source><translation>Mot de passe</translation></message>
<message><source>记住密码，保持登录</source><translation>Mémoriser mon mot de passe et rester connecté</translation></message>
<message><source>请输入用户名和密码。</source><translation>Saisissez votre nom d’utilisateur et votre mot de passe.</translation></message>
<message><source>正在登录…</source><translation>Connexion…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Formules restantes : %@</translation></message>
<message><source>不限</source><translation>illimitées</translation></message>
<message><source>个人中心</source><translation>Compte</translation></message>
<message><source>退出登录</source><translation>Se déconnecter</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>Si le problème persiste, déconnectez-vous puis reconnectez-vous.</translation></message>
<message><source>问题反馈</source><translation>Signaler un problème</translation></message>
<message><source>反馈</source><translation>Signaler</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>Quel est le problème avec cette page ?</translation></message>
<message><source>意见建议</source><translation>Faire une suggestion</translation></message>
<message><source>您希望我们改进什么？</source><translation>Que souhaitez-vous que nous améliorions ?</translation></message>
<message><source>保存为文件…</source><translation>Enregistrer dans un fichier…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>Le rapport contient cette page, ses photos d’origine, les données laser, le journal, la version du logiciel et le numéro de série du scanner.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>La version du logiciel et le numéro de série du scanner sont joints.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>Le service de commentaires est indisponible : le rapport est enregistré dans un fichier que vous pourrez envoyer vous-même à l’assistance.</translation></message>
<message><source>请先填写描述。</source><translation>Rédigez d’abord une description.</translation></message>
<message><source>正在发送…</source><translation>Envoi…</translation></message>
<message><source>正在保存…</source><translation>Enregistrement…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Envoyé. Merci pour vos commentaires.</translation></message>
<message><source>已保存至 %@</source><translation>Enregistré sous %@</translation></message>
<message><source>无法保存报告：%@</source><translation>Impossible d’enregistrer le rapport : %@</translation></message>
<message><source>技术支持</source><translation>Assistance technique</translation></message>
<message><source>日志文件夹</source><translation>Dossier des journaux</translation></message>
<message><source>在线帮助</source><translation>Aide en ligne</translation></message>
<message><source>软件更新</source><translation>Mise à jour du logiciel</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>L’application recherche aussi des mises à jour à chaque démarrage.</translation></message>
<message><source>固件更新</source><translation>Mise à jour du micrologiciel</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>Le micrologiciel est le programme interne du scanner. Une mise à jour prend quelques minutes et redémarre le scanner.</translation></message>
<message><source>消息通知</source><translation>Messages</translation></message>
<message><source>来自制造商的消息。</source><translation>Les messages du fabricant.</translation></message>
<message><source>有新版本</source><translation>Une nouvelle version est disponible</translation></message>
<message><source>有未读消息</source><translation>Vous avez des messages non lus</translation></message>
<message><source>查看账号信息</source><translation>Voir votre compte</translation></message>
<message><source>登录账号</source><translation>Se connecter à votre compte</translation></message>
<message><source>未登录</source><translation>Non connecté</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>Comment numériser des livres, et autres tutoriels</translation></message>
<message><source>官方教程</source><translation>Tutoriels</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (encore %n clic)</numerusform><numerusform>%@ (encore %n clics)</numerusform></translation></message>
<message><source>公式识别</source><translation>Formules</translation></message>
<message><source>公式云识别</source><translation>Reconnaissance des formules</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>Le scanner n’est pas connecté.
Vérifiez son câble et réessayez.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Tracez d’abord un cadre autour d’une formule.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>tâche</translation></message>
<message><source>正在进行公式识别</source><translation>Reconnaissance des formules en cours</translation></message>
<message><source>框选公式</source><translation>Encadrer les formules</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Tracez un cadre autour de chaque formule, jusqu’à %d. Les images encadrées sont envoyées au service de reconnaissance.</translation></message>
<message><source>已框选：%d / %d</source><translation>Cadres : %d sur %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>Le résultat s’ouvre sous forme de document Word. Enregistrez-en une copie : il est supprimé lorsque vous quittez l’application.</translation></message>
<message><source>账号</source><translation>Compte</translation></message>
<message><source>识别</source><translation>Reconnaître</translation></message>
<message><source>公式识别任务</source><translation>Tâches de formules</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>Les formules sont reconnues par un service en ligne. Connectez-vous pour l’utiliser.</translation></message>
<message><source>公式</source><translation>Formule</translation></message>
</context>
</TS>
