<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Fermer</translation></message>
<message><source>警告</source><translation>Attention</translation></message>
<message><source>完成</source><translation>Terminé</translation></message>
<message><source>进度</source><translation>Progression</translation></message>
<message><source>减小</source><translation>Diminuer</translation></message>
<message><source>增大</source><translation>Augmenter</translation></message>
<message><source>扫描仪已连接</source><translation>Scanner connecté</translation></message>
<message><source>%@ 已连接</source><translation>%@ connecté</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Scanner non reconnu</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Débranchez le scanner et rebranchez-le. Si cela ne suffit pas, mettez à jour l’application.</translation></message>
<message><source>未连接扫描仪</source><translation>Aucun scanner connecté</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Branchez le câble USB du scanner et allumez-le.</translation></message>
<message><source>扫描文件</source><translation>Pages</translation></message>
<message><source>展台视频</source><translation>Vidéos</translation></message>
<message><source>设置</source><translation>Paramètres</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Transformez livres et papiers en pages numériques nettes et bien à plat.</translation></message>
<message><source>扫描仪</source><translation>Scanner</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Numérisez des pages, organisez-les et exportez-les en PDF ou en texte.</translation></message>
<message><source>视频展台</source><translation>Visualiseur</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Présentez l’image en direct, annotez-la et enregistrez-la.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>Où avez-vous acheté votre scanner ?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>Nous ne posons la question qu’une fois, et vous pouvez l’ignorer.</translation></message>
<message><source>Skrim 在线商店</source><translation>Boutique en ligne Skrim</translation></message>
<message><source>其他渠道</source><translation>Ailleurs</translation></message>
<message><source>下一步</source><translation>Suivant</translation></message>
<message><source>上一步</source><translation>Précédent</translation></message>
<message><source>跳过</source><translation>Ignorer</translation></message>
<message><source>留下您的电子邮箱</source><translation>Laissez-nous votre adresse électronique</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>Elle est envoyée au fabricant avec votre réponse.</translation></message>
<message><source>电子邮箱地址</source><translation>Adresse électronique</translation></message>
<message><source>发送</source><translation>Envoyer</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Veuillez saisir votre adresse électronique.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>Cette adresse électronique semble incorrecte. Veuillez la vérifier.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>La résolution, les DPI et d’autres options apparaissent ici une fois un scanner connecté.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>Ce scanner ne propose ici aucun paramètre à modifier.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>L’application doit redémarrer pour changer de langue. La liste des pages sera effacée ; les pages enregistrées restent dans leur dossier. Redémarrer maintenant ?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>La langue n’a pas pu être enregistrée, l’application ne redémarre donc pas.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>Le redémarrage abandonne les tâches en arrière-plan non terminées.</translation></message>
<message><source>立即重启</source><translation>Redémarrer</translation></message>
<message><source>软件版本</source><translation>Version</translation></message>
<message><source>设备型号</source><translation>Modèle</translation></message>
<message><source>序列号</source><translation>Numéro de série</translation></message>
<message><source>固件版本</source><translation>Micrologiciel</translation></message>
<message><source>打开日志文件夹</source><translation>Ouvrir le dossier des journaux</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>Impossible d’ouvrir un gestionnaire de fichiers. Les journaux se trouvent dans %@</translation></message>
<message><source>允许软件使用网络</source><translation>Autoriser l’application à utiliser le réseau</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz (Europe, Afrique, Australie, majeure partie de l’Asie)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz (Amérique du Nord, Brésil, Corée du Sud)</translation></message>
<message><source>%@（默认）</source><translation>%@ (par défaut)</translation></message>
<message><source>宽度</source><translation>Largeur</translation></message>
<message><source>请输入 %d 至 %d</source><translation>De %d à %d</translation></message>
<message><source>× %d 像素</source><translation>× %d pixels</translation></message>
<message><source>分辨率</source><translation>Résolution</translation></message>
<message><source>自定义</source><translation>Personnalisée</translation></message>
<message><source>图片质量</source><translation>Qualité d’image</translation></message>
<message><source>文件更小</source><translation>Fichiers plus petits</translation></message>
<message><source>细节更多</source><translation>Plus de détails</translation></message>
<message><source>先左页，后右页</source><translation>Page de gauche en premier</translation></message>
<message><source>先右页，后左页</source><translation>Page de droite en premier</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>Impossible d’enregistrer dans %@. Veuillez choisir un autre dossier.</translation></message>
<message><source>更改…</source><translation>Modifier…</translation></message>
<message><source>页面文件夹</source><translation>Dossier des pages</translation></message>
<message><source>录像文件夹</source><translation>Dossier des enregistrements</translation></message>
<message><source>截图文件夹</source><translation>Dossier des captures d’écran</translation></message>
<message><source>通用</source><translation>Général</translation></message>
<message><source>扫描设置</source><translation>Numérisation</translation></message>
<message><source>通知</source><translation>Notifications</translation></message>
<message><source>语言</source><translation>Langue</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>L’application redémarre lorsque vous changez de langue.</translation></message>
<message><source>帮助</source><translation>Aide</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>Lorsque vous contactez l’assistance, joignez ces informations et les journaux.</translation></message>
<message><source>隐私</source><translation>Confidentialité</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>La numérisation, la retouche et l’exportation se font toutes sur cet ordinateur. Si cette option est désactivée, l’application ne se connecte jamais au réseau.</translation></message>
<message><source>光源频率</source><translation>Fréquence du secteur</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Choisissez la fréquence du secteur de votre région, pour que l’éclairage de la pièce ne provoque ni scintillement ni rayures.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>La taille de chaque prise de vue. Plus de pixels donnent plus de détails, mais le traitement est plus long et les fichiers plus gros.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>La densité de pixels enregistrée avec chaque page, qui détermine sa taille à l’impression.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>La qualité JPEG des nouvelles pages numérisées.</translation></message>
<message><source>页面顺序</source><translation>Ordre des pages</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>L’ordre dans lequel les deux pages d’un livre ouvert sont ajoutées à la liste.</translation></message>
<message><source>保存位置</source><translation>Emplacement d’enregistrement</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Chaque série de numérisations est placée ici dans un sous-dossier daté. Une modification s’applique à partir de la série suivante.</translation></message>
<message><source>录像与截图</source><translation>Enregistrements</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>L’emplacement où le visualiseur enregistre ses vidéos et ses captures d’écran.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Restauration des pages non traitées</translation></message>
<message><source>停止并清空列表</source><translation>Arrêter et vider la liste</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>L’arrêt vide la liste des pages et abandonne celles qui ne sont pas encore traitées.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>Les pages déjà traitées restent dans %@, d’où vous pouvez les importer à nouveau.</translation></message>
<message><source>恢复这些拍摄？</source><translation>Restaurer ces prises de vue ?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>L’application ne s’est pas fermée correctement la dernière fois. Restaurer la liste des pages et traiter les prises de vue encore en attente ?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n page n’a pas encore été traitée. Elle sera perdue si vous ne la restaurez pas.</numerusform><numerusform>%n pages n’ont pas encore été traitées. Elles seront perdues si vous ne les restaurez pas.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Les abandonner</translation></message>
<message><source>恢复</source><translation>Restaurer</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>Cochez d’abord les fichiers à traiter dans la liste de droite.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>Cochez d’abord au moins une page JPG terminée dans la liste de droite.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Des tâches en arrière-plan ne sont pas terminées. Les abandonner et quitter ?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Reconnaissance de texte : %n tâche en cours</numerusform><numerusform>Reconnaissance de texte : %n tâches en cours</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>Quitter maintenant ? La liste des pages et ses copies de travail seront effacées. Les pages enregistrées restent dans leur dossier.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n page n’a pas encore été traitée. Elle sera perdue si vous quittez maintenant.</numerusform><numerusform>%n pages n’ont pas encore été traitées. Elles seront perdues si vous quittez maintenant.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>Le micrologiciel est en cours de mise à jour : vous ne pouvez pas encore quitter. Laissez le scanner connecté.</translation></message>
<message><source>退出</source><translation>Quitter</translation></message>
<message><source>正在卸载引擎...</source><translation>Arrêt de la reconnaissance de texte…</translation></message>
<message><source>正在删除文件…</source><translation>Suppression des fichiers…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>Le disque répond lentement. Fermez à nouveau la fenêtre pour quitter tout de suite ; le prochain démarrage proposera de nouveau cette liste.</translation></message>
<message><source>以下文件无法删除：</source><translation>Ces fichiers n’ont pas pu être supprimés :</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Si vous quittez, ils restent dans leur dossier. Choisissez Annuler pour les garder dans la liste, vérifiez les droits d’accès au dossier et supprimez-les à nouveau.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Si vous redémarrez, ils restent dans leur dossier. Choisissez Annuler pour les garder dans la liste, vérifiez les droits d’accès au dossier et supprimez-les à nouveau.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>%n autre échec. Les pages qui n’ont pas pu être enregistrées sont signalées dans la liste.</numerusform><numerusform>%n autres échecs. Les pages qui n’ont pas pu être enregistrées sont signalées dans la liste.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner est déjà en cours d’exécution.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Skrim Scanner n’a pas pu redémarrer. Relancez-le depuis le bureau.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>« %@ » n’était pas terminé à la fermeture de l’application : %n de ses %@ pages est restée telle quelle :</numerusform><numerusform>« %@ » n’était pas terminé à la fermeture de l’application : %n de ses %@ pages sont restées telles quelles :</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>Si vous restaurez la liste, ces pages seront cochées, prêtes à être traitées de nouveau.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>Le fichier des paramètres n’a pas pu être lu : tous les paramètres ont repris leur valeur par défaut. Vérifiez le dossier des pages et vos autres choix dans Paramètres, en haut à droite de l’écran Pages.</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>L’ancien fichier est conservé sous le nom %@.</translation></message>
</context>
</TS>
