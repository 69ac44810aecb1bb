<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Texterkennung wird gestartet …</translation></message>
<message><source>正在载入图片中...</source><translation>Seiten werden geladen …</translation></message>
<message><source>正在进行OCR识别...</source><translation>Text wird erkannt …</translation></message>
<message><source>正在导出文件...</source><translation>Datei wird geschrieben …</translation></message>
<message><source>后台任务执行完毕！</source><translation>Die Hintergrundaufgaben sind abgeschlossen</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Aktuelle Seite, Aufgabe </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Word-Dokument, Aufgabe </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Excel-Arbeitsmappe, Aufgabe </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>Durchsuchbares PDF, Aufgabe </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Reiner Text, Aufgabe </translation></message>
<message><source>等待处理</source><translation>Wartet</translation></message>
<message><source>正在处理</source><translation>Läuft</translation></message>
<message><source>已取消</source><translation>Abgebrochen</translation></message>
<message><source>已完成（部分错误）</source><translation>Mit Fehlern abgeschlossen</translation></message>
<message><source>识别错误</source><translation>Erkennung fehlgeschlagen</translation></message>
<message><source>识别失败：%@</source><translation>Der Text konnte nicht erkannt werden: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>Diese Seiten sind größer, als die Texterkennung verarbeiten kann (höchstens 32.767 Pixel je Seite und 200 Millionen insgesamt), und wurden ausgelassen:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>Die Sprache „%@“ konnte nicht geladen werden. Prüfen Sie, ob ihr Paket installiert ist.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>Die Texterkennung wurde unerwartet beendet. Bitte versuchen Sie es erneut.</translation></message>
<message><source>取消此任务</source><translation>Diese Aufgabe abbrechen</translation></message>
<message><source>取消全部任务</source><translation>Alle Aufgaben abbrechen</translation></message>
<message><source>在后台继续</source><translation>Im Hintergrund fortsetzen</translation></message>
<message><source>后台任务</source><translation>Hintergrundaufgaben</translation></message>
<message><source>无后台任务</source><translation>Keine Hintergrundaufgaben</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Hier sehen Sie den Fortschritt von Exporten nach Word, Excel, Text oder durchsuchbarem PDF.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>Keine Netzwerkverbindung. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>Eine Formel konnte nicht erkannt werden. Markieren Sie sie neu und versuchen Sie es erneut.</translation></message>
<message><source>无任务</source><translation>Keine Aufgaben</translation></message>
<message><source>任务执行中...</source><translation>Wird ausgeführt …</translation></message>
<message><source>执行完毕！</source><translation>Abgeschlossen</translation></message>
<message><source>后台任务执行中...</source><translation>Hintergrundaufgaben laufen</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>Installieren Sie für weitere Sprachen die passenden Pakete, zum Beispiel tesseract-ocr-deu für Deutsch.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>Es ist keine Sprache installiert.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Word-Dokument (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Excel-Arbeitsmappe</translation></message>
<message><source>可搜索PDF/A</source><translation>Durchsuchbares PDF/A</translation></message>
<message><source>纯文本</source><translation>Reiner Text</translation></message>
<message><source>识别当前页面的文字</source><translation>Text dieser Seite erkennen</translation></message>
<message><source>文字识别（OCR）</source><translation>Texterkennung (OCR)</translation></message>
<message><source>开始识别…</source><translation>Erkennen …</translation></message>
<message><source>文档语言</source><translation>Sprachen des Textes</translation></message>
<message><source>输出格式</source><translation>Format</translation></message>
<message><source>PDF 图片质量</source><translation>PDF-Bildqualität</translation></message>
<message><source>PDF 纸张大小</source><translation>PDF-Papierformat</translation></message>
<message><source>与扫描页面相同</source><translation>Wie gescannt</translation></message>
<message><source>自动转正页面方向</source><translation>Seiten aufrecht drehen</translation></message>
<message><source>校正倾斜的文字</source><translation>Schrägen Text gerade ausrichten</translation></message>
<message><source>识别前处理</source><translation>Vor der Erkennung</translation></message>
<message><source>文件夹：%@</source><translation>Ordner: %@</translation></message>
<message><source>显示</source><translation>Anzeigen</translation></message>
</context>
</TS>
