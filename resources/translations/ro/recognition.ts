<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Se pornește motorul…</translation></message>
<message><source>正在载入图片中...</source><translation>Se încarcă paginile…</translation></message>
<message><source>正在进行OCR识别...</source><translation>Se recunoaște textul…</translation></message>
<message><source>正在导出文件...</source><translation>Se scrie fișierul…</translation></message>
<message><source>后台任务执行完毕！</source><translation>Sarcinile în fundal s-au încheiat</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Pagina curentă, sarcina </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Document Word, sarcina </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Registru Excel, sarcina </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>PDF căutabil, sarcina </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Text simplu, sarcina </translation></message>
<message><source>等待处理</source><translation>În așteptare</translation></message>
<message><source>正在处理</source><translation>În curs</translation></message>
<message><source>已取消</source><translation>Anulată</translation></message>
<message><source>已完成（部分错误）</source><translation>Încheiată cu erori</translation></message>
<message><source>识别错误</source><translation>Recunoașterea a eșuat</translation></message>
<message><source>识别失败：%@</source><translation>Textul nu a putut fi recunoscut: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>Aceste pagini sunt mai mari decât poate prelucra recunoașterea textului (cel mult 32.767 de pixeli pe latură și 200 de milioane în total) și au fost omise:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>Limba „%@” nu a putut fi încărcată. Verificați dacă pachetul ei este instalat.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>Recunoașterea textului s-a oprit neașteptat. Încercați din nou.</translation></message>
<message><source>取消此任务</source><translation>Anulează această sarcină</translation></message>
<message><source>取消全部任务</source><translation>Anulează toate sarcinile</translation></message>
<message><source>在后台继续</source><translation>Continuă în fundal</translation></message>
<message><source>后台任务</source><translation>Sarcini în fundal</translation></message>
<message><source>无后台任务</source><translation>Nicio sarcină în fundal</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Aici apare progresul exporturilor în Word, Excel, text sau PDF căutabil.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>Nu există conexiune la rețea. Verificați-o și încercați din nou.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>O formulă nu a putut fi recunoscută. Încadrați-o din nou și reîncercați.</translation></message>
<message><source>无任务</source><translation>Nicio sarcină</translation></message>
<message><source>任务执行中...</source><translation>Se lucrează…</translation></message>
<message><source>执行完毕！</source><translation>Gata</translation></message>
<message><source>后台任务执行中...</source><translation>Sarcini în fundal în curs</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>Pentru alte limbi, instalați pachetele lor, de exemplu tesseract-ocr-ron pentru română.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>Nu este instalată nicio limbă.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Document Word (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Registru Excel</translation></message>
<message><source>可搜索PDF/A</source><translation>PDF/A căutabil</translation></message>
<message><source>纯文本</source><translation>Text simplu</translation></message>
<message><source>识别当前页面的文字</source><translation>Recunoaște textul acestei pagini</translation></message>
<message><source>文字识别（OCR）</source><translation>Recunoaștere text (OCR)</translation></message>
<message><source>开始识别…</source><translation>Recunoaște…</translation></message>
<message><source>文档语言</source><translation>Limbile textului</translation></message>
<message><source>输出格式</source><translation>Format</translation></message>
<message><source>PDF 图片质量</source><translation>Calitatea imaginilor din PDF</translation></message>
<message><source>PDF 纸张大小</source><translation>Formatul hârtiei în PDF</translation></message>
<message><source>与扫描页面相同</source><translation>Ca la scanare</translation></message>
<message><source>自动转正页面方向</source><translation>Corectează orientarea paginilor</translation></message>
<message><source>校正倾斜的文字</source><translation>Îndreaptă textul înclinat</translation></message>
<message><source>识别前处理</source><translation>Înainte de recunoaștere</translation></message>
<message><source>文件夹：%@</source><translation>Dosar: %@</translation></message>
<message><source>显示</source><translation>Afișează</translation></message>
</context>
</TS>
