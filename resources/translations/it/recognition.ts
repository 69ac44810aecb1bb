<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Avvio del motore…</translation></message>
<message><source>正在载入图片中...</source><translation>Caricamento delle pagine…</translation></message>
<message><source>正在进行OCR识别...</source><translation>Riconoscimento del testo…</translation></message>
<message><source>正在导出文件...</source><translation>Scrittura del file…</translation></message>
<message><source>后台任务执行完毕！</source><translation>Le attività in secondo piano sono terminate</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Pagina corrente, attività </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Documento Word, attività </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Cartella di lavoro Excel, attività </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>PDF ricercabile, attività </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Testo semplice, attività </translation></message>
<message><source>等待处理</source><translation>In attesa</translation></message>
<message><source>正在处理</source><translation>In corso</translation></message>
<message><source>已取消</source><translation>Annullata</translation></message>
<message><source>已完成（部分错误）</source><translation>Terminata con errori</translation></message>
<message><source>识别错误</source><translation>Riconoscimento non riuscito</translation></message>
<message><source>识别失败：%@</source><translation>Impossibile riconoscere il testo: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>Queste pagine sono più grandi di quanto il riconoscimento del testo possa elaborare (al massimo 32.767 pixel per lato e 200 milioni in tutto) e sono state escluse:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>Impossibile caricare la lingua «%@». Controlli che il suo pacchetto sia installato.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>Il riconoscimento del testo si è interrotto in modo imprevisto. Riprovi.</translation></message>
<message><source>取消此任务</source><translation>Annulla questa attività</translation></message>
<message><source>取消全部任务</source><translation>Annulla tutte le attività</translation></message>
<message><source>在后台继续</source><translation>Continua in secondo piano</translation></message>
<message><source>后台任务</source><translation>Attività in secondo piano</translation></message>
<message><source>无后台任务</source><translation>Nessuna attività in secondo piano</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Qui compare l’avanzamento delle esportazioni in Word, Excel, testo o PDF ricercabile.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>Nessuna connessione di rete. La controlli e riprovi.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>Non è stato possibile riconoscere una formula. La riquadri di nuovo e riprovi.</translation></message>
<message><source>无任务</source><translation>Nessuna attività</translation></message>
<message><source>任务执行中...</source><translation>Elaborazione in corso…</translation></message>
<message><source>执行完毕！</source><translation>Terminato</translation></message>
<message><source>后台任务执行中...</source><translation>Attività in secondo piano in corso</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>Per altre lingue, installi i relativi pacchetti, per esempio tesseract-ocr-ita per l’italiano.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>Nessuna lingua installata.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Documento Word (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Cartella di lavoro Excel</translation></message>
<message><source>可搜索PDF/A</source><translation>PDF/A ricercabile</translation></message>
<message><source>纯文本</source><translation>Testo semplice</translation></message>
<message><source>识别当前页面的文字</source><translation>Riconosci il testo di questa pagina</translation></message>
<message><source>文字识别（OCR）</source><translation>Riconoscimento del testo (OCR)</translation></message>
<message><source>开始识别…</source><translation>Riconosci…</translation></message>
<message><source>文档语言</source><translation>Lingue del testo</translation></message>
<message><source>输出格式</source><translation>Formato</translation></message>
<message><source>PDF 图片质量</source><translation>Qualità delle immagini del PDF</translation></message>
<message><source>PDF 纸张大小</source><translation>Formato carta del PDF</translation></message>
<message><source>与扫描页面相同</source><translation>Come scansionato</translation></message>
<message><source>自动转正页面方向</source><translation>Orienta correttamente le pagine</translation></message>
<message><source>校正倾斜的文字</source><translation>Raddrizza il testo inclinato</translation></message>
<message><source>识别前处理</source><translation>Prima del riconoscimento</translation></message>
<message><source>文件夹：%@</source><translation>Cartella: %@</translation></message>
<message><source>显示</source><translation>Mostra</translation></message>
</context>
</TS>
