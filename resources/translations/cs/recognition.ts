<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Spouštění rozpoznávání…</translation></message>
<message><source>正在载入图片中...</source><translation>Načítání stránek…</translation></message>
<message><source>正在进行OCR识别...</source><translation>Rozpoznávání textu…</translation></message>
<message><source>正在导出文件...</source><translation>Zapisování souboru…</translation></message>
<message><source>后台任务执行完毕！</source><translation>Úlohy na pozadí jsou dokončeny</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Aktuální stránka, úloha </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Dokument Word, úloha </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Sešit Excel, úloha </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>Prohledávatelné PDF, úloha </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Prostý text, úloha </translation></message>
<message><source>等待处理</source><translation>Čeká</translation></message>
<message><source>正在处理</source><translation>Probíhá</translation></message>
<message><source>已取消</source><translation>Zrušeno</translation></message>
<message><source>已完成（部分错误）</source><translation>Hotovo, ale neúplné</translation></message>
<message><source>识别错误</source><translation>Rozpoznání selhalo</translation></message>
<message><source>识别失败：%@</source><translation>Text se nepodařilo rozpoznat: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>Tyto stránky jsou větší, než rozpoznávání textu zvládne (nejvýše 32 767 pixelů na stranu a 200 milionů celkem), a byly vynechány:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>Jazyk „%@“ se nepodařilo načíst. Zkontrolujte, zda je nainstalován jeho balíček.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>Rozpoznávání textu se neočekávaně zastavilo. Zkuste to znovu.</translation></message>
<message><source>取消此任务</source><translation>Zrušit tuto úlohu</translation></message>
<message><source>取消全部任务</source><translation>Zrušit všechny úlohy</translation></message>
<message><source>在后台继续</source><translation>Pokračovat na pozadí</translation></message>
<message><source>后台任务</source><translation>Úlohy na pozadí</translation></message>
<message><source>无后台任务</source><translation>Žádné úlohy na pozadí</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Zde se zobrazuje průběh exportu do formátu Word, Excel, textu nebo prohledávatelného PDF.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>Není k dispozici připojení k síti. Zkontrolujte je a zkuste to znovu.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>Vzorec se nepodařilo rozpoznat. Vyznačte jej znovu a zkuste to ještě jednou.</translation></message>
<message><source>无任务</source><translation>Žádné úlohy</translation></message>
<message><source>任务执行中...</source><translation>Pracuje se…</translation></message>
<message><source>执行完毕！</source><translation>Dokončeno</translation></message>
<message><source>后台任务执行中...</source><translation>Probíhají úlohy na pozadí</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>Další jazyky získáte instalací jejich balíčků, např. tesseract-ocr-deu pro němčinu.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>Není nainstalován žádný jazyk.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Dokument Word (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Sešit Excel</translation></message>
<message><source>可搜索PDF/A</source><translation>Prohledávatelné PDF/A</translation></message>
<message><source>纯文本</source><translation>Prostý text</translation></message>
<message><source>识别当前页面的文字</source><translation>Rozpoznat text této stránky</translation></message>
<message><source>文字识别（OCR）</source><translation>Rozpoznat text</translation></message>
<message><source>开始识别…</source><translation>Rozpoznat…</translation></message>
<message><source>文档语言</source><translation>Jazyky textu</translation></message>
<message><source>输出格式</source><translation>Výstupní formát</translation></message>
<message><source>PDF 图片质量</source><translation>Kvalita obrázků v PDF</translation></message>
<message><source>PDF 纸张大小</source><translation>Formát papíru PDF</translation></message>
<message><source>与扫描页面相同</source><translation>Jako při skenování</translation></message>
<message><source>自动转正页面方向</source><translation>Automaticky natočit stránky</translation></message>
<message><source>校正倾斜的文字</source><translation>Narovnat šikmý text</translation></message>
<message><source>识别前处理</source><translation>Před rozpoznáním</translation></message>
<message><source>文件夹：%@</source><translation>Složka: %@</translation></message>
<message><source>显示</source><translation>Zobrazit</translation></message>
</context>
</TS>
