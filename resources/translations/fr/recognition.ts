<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Démarrage du moteur…</translation></message>
<message><source>正在载入图片中...</source><translation>Chargement des pages…</translation></message>
<message><source>正在进行OCR识别...</source><translation>Reconnaissance du texte…</translation></message>
<message><source>正在导出文件...</source><translation>Écriture du fichier…</translation></message>
<message><source>后台任务执行完毕！</source><translation>Les tâches en arrière-plan sont terminées</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Page actuelle, tâche </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Document Word, tâche </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Classeur Excel, tâche </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>PDF avec recherche, tâche </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Texte brut, tâche </translation></message>
<message><source>等待处理</source><translation>En attente</translation></message>
<message><source>正在处理</source><translation>En cours</translation></message>
<message><source>已取消</source><translation>Annulée</translation></message>
<message><source>已完成（部分错误）</source><translation>Terminée avec des erreurs</translation></message>
<message><source>识别错误</source><translation>Échec de la reconnaissance</translation></message>
<message><source>识别失败：%@</source><translation>Le texte n’a pas pu être reconnu : %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>Ces pages sont plus grandes que ce que la reconnaissance de texte peut traiter (32 767 pixels au plus par côté, et 200 millions en tout), et ont été omises :</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>Impossible de charger la langue « %@ ». Vérifiez que son paquet est installé.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>La reconnaissance de texte s’est arrêtée de manière inattendue. Veuillez réessayer.</translation></message>
<message><source>取消此任务</source><translation>Annuler cette tâche</translation></message>
<message><source>取消全部任务</source><translation>Annuler toutes les tâches</translation></message>
<message><source>在后台继续</source><translation>Continuer en arrière-plan</translation></message>
<message><source>后台任务</source><translation>Tâches en arrière-plan</translation></message>
<message><source>无后台任务</source><translation>Aucune tâche en arrière-plan</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>L’avancement des exportations en Word, Excel, texte ou PDF avec recherche s’affiche ici.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>Aucune connexion réseau. Vérifiez-la et réessayez.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>Une formule n’a pas pu être reconnue. Encadrez-la de nouveau et réessayez.</translation></message>
<message><source>无任务</source><translation>Aucune tâche</translation></message>
<message><source>任务执行中...</source><translation>Traitement en cours…</translation></message>
<message><source>执行完毕！</source><translation>Terminé</translation></message>
<message><source>后台任务执行中...</source><translation>Des tâches en arrière-plan sont en cours</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>Pour d’autres langues, installez les paquets correspondants, par exemple tesseract-ocr-fra pour le français.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>Aucune langue n’est installée.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Document Word (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Classeur Excel</translation></message>
<message><source>可搜索PDF/A</source><translation>PDF/A avec recherche</translation></message>
<message><source>纯文本</source><translation>Texte brut</translation></message>
<message><source>识别当前页面的文字</source><translation>Reconnaître le texte de cette page</translation></message>
<message><source>文字识别（OCR）</source><translation>Reconnaissance de texte (OCR)</translation></message>
<message><source>开始识别…</source><translation>Reconnaître…</translation></message>
<message><source>文档语言</source><translation>Langues du texte</translation></message>
<message><source>输出格式</source><translation>Format</translation></message>
<message><source>PDF 图片质量</source><translation>Qualité d’image du PDF</translation></message>
<message><source>PDF 纸张大小</source><translation>Format de papier du PDF</translation></message>
<message><source>与扫描页面相同</source><translation>Comme numérisé</translation></message>
<message><source>自动转正页面方向</source><translation>Remettre les pages à l’endroit</translation></message>
<message><source>校正倾斜的文字</source><translation>Redresser le texte incliné</translation></message>
<message><source>识别前处理</source><translation>Avant la reconnaissance</translation></message>
<message><source>文件夹：%@</source><translation>Dossier : %@</translation></message>
<message><source>显示</source><translation>Afficher</translation></message>
</context>
</TS>
