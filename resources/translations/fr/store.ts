<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>Le service de traitement d’image s’est arrêté de manière inattendue.</translation></message>
<message><source>无法读取图像。</source><translation>Impossible de lire l’image.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>La nouvelle numérisation n’a pas pu être traitée.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>Impossible d’aplanir la page le long de ces lignes.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>Le fichier de récupération n’a pas pu être enregistré : en cas de plantage, les pages encore en attente pourraient être perdues. Vérifiez qu’il reste de l’espace sur le disque.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>Le fichier de récupération n’a pas pu être enregistré : ces fichiers n’ont donc pas été supprimés et restent dans la liste. Vérifiez qu’il reste de l’espace sur le disque :</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>Les pages suivantes n’ont pas pu être renumérotées : la page insérée a été nommée %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>La nouvelle numérisation n’a pas pu être enregistrée et l’ancienne page a été conservée. Veuillez numériser de nouveau cette page.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>Impossible d’enregistrer %@. La prise de vue est conservée : vérifiez qu’il reste de l’espace sur le disque et que vous avez le droit d’écrire dans le dossier, puis réessayez.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>Impossible d’enregistrer %@. La prise de vue est conservée : fermez d’autres programmes pour libérer de la mémoire, puis réessayez.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>Impossible d’enregistrer %@. La prise de vue est conservée : réessayez.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>Impossible d’enregistrer %@ : le disque est plein. La prise de vue est conservée : libérez de l’espace sur le disque, puis réessayez.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Ces fichiers n’ont pas pu être copiés et n’ont pas été insérés :</translation></message>
<message><source>不能使用文件名 %@。</source><translation>Le nom de fichier %@ ne peut pas être utilisé.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@ a été modifié ; les autres pages sont inchangées.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>Fichiers importés : %d. Fichiers non importés : %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>n’est pas une image JPEG</translation></message>
<message><source>不是图片</source><translation>n’est pas une image</translation></message>
<message><source>文件为空</source><translation>fichier vide</translation></message>
<message><source>已损坏或不完整</source><translation>endommagé ou incomplet</translation></message>
<message><source>文件过大</source><translation>trop volumineux</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>La page serait plus grande que ce que ce programme peut lire.</translation></message>
<message><source>文件名无法读取</source><translation>son nom est illisible</translation></message>
<message><source>无权读取此文件</source><translation>lecture non autorisée</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>un type de JPEG illisible</translation></message>
<message><source>%@：%@</source><translation>%@ : %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Seuls les fichiers JPEG peuvent être importés.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>Le dossier %@ ne peut pas être lu. Vérifiez qu’il existe toujours et que vous avez le droit de le lire.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>La dernière session n’a pas pu être restaurée : l’application ne s’est pas fermée correctement et son fichier de récupération est endommagé.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>Le fichier endommagé a été conservé dans %@.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>Les prises de vue de cette session se trouvent toujours dans %@ ; vous pouvez à nouveau en faire des pages.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>Ces prises de vue de la dernière session sont illisibles ; vous ne pouvez pas en faire des pages :</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>Ces pages de la dernière session ne sont plus sur le disque ; vous ne pouvez pas les refaire :</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>L’autre page de la double page avec %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>Le verso de cette feuille, %@, ne lui a pas encore été joint. Réessayez le verso ou supprimez-le, puis modifiez la feuille.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>Le verso de cette feuille, %@, est en train de lui être joint. Modifiez la feuille une fois cela terminé.</translation></message>
</context>
</TS>
