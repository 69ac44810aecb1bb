<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Uruchamianie mechanizmu rozpoznawania…</translation></message>
<message><source>正在载入图片中...</source><translation>Wczytywanie stron…</translation></message>
<message><source>正在进行OCR识别...</source><translation>Rozpoznawanie tekstu…</translation></message>
<message><source>正在导出文件...</source><translation>Zapisywanie pliku…</translation></message>
<message><source>后台任务执行完毕！</source><translation>Zadania w tle zostały zakończone</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Bieżąca strona, zadanie </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Dokument Word, zadanie </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Skoroszyt Excel, zadanie </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>PDF z wyszukiwaniem, zadanie </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Zwykły tekst, zadanie </translation></message>
<message><source>等待处理</source><translation>Oczekuje</translation></message>
<message><source>正在处理</source><translation>W toku</translation></message>
<message><source>已取消</source><translation>Anulowano</translation></message>
<message><source>已完成（部分错误）</source><translation>Gotowe, ale niekompletne</translation></message>
<message><source>识别错误</source><translation>Błąd rozpoznawania</translation></message>
<message><source>识别失败：%@</source><translation>Nie udało się rozpoznać tekstu: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>Te strony są większe, niż rozpoznawanie tekstu może obsłużyć (najwyżej 32 767 pikseli na bok i 200 milionów łącznie), i zostały pominięte:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>Nie udało się wczytać języka „%@”. Sprawdź, czy jego pakiet jest zainstalowany.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>Rozpoznawanie tekstu nieoczekiwanie się zatrzymało. Spróbuj ponownie.</translation></message>
<message><source>取消此任务</source><translation>Anuluj to zadanie</translation></message>
<message><source>取消全部任务</source><translation>Anuluj wszystkie zadania</translation></message>
<message><source>在后台继续</source><translation>Kontynuuj w tle</translation></message>
<message><source>后台任务</source><translation>Zadania w tle</translation></message>
<message><source>无后台任务</source><translation>Brak zadań w tle</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Tutaj widać postęp eksportu do formatu Word, Excel, tekstu lub PDF z wyszukiwaniem.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>Brak połączenia z siecią. Sprawdź je i spróbuj ponownie.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>Nie udało się rozpoznać wzoru. Zaznacz go ponownie i spróbuj jeszcze raz.</translation></message>
<message><source>无任务</source><translation>Brak zadań</translation></message>
<message><source>任务执行中...</source><translation>Trwa wykonywanie…</translation></message>
<message><source>执行完毕！</source><translation>Zakończono</translation></message>
<message><source>后台任务执行中...</source><translation>Trwają zadania w tle</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>Aby dodać języki, zainstaluj ich pakiety, np. tesseract-ocr-deu dla niemieckiego.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>Nie zainstalowano żadnego języka.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Dokument Word (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Skoroszyt Excel</translation></message>
<message><source>可搜索PDF/A</source><translation>PDF/A z wyszukiwaniem</translation></message>
<message><source>纯文本</source><translation>Zwykły tekst</translation></message>
<message><source>识别当前页面的文字</source><translation>Rozpoznaj tekst tej strony</translation></message>
<message><source>文字识别（OCR）</source><translation>Rozpoznaj tekst</translation></message>
<message><source>开始识别…</source><translation>Rozpoznaj…</translation></message>
<message><source>文档语言</source><translation>Języki tekstu</translation></message>
<message><source>输出格式</source><translation>Format wyjściowy</translation></message>
<message><source>PDF 图片质量</source><translation>Jakość obrazów w PDF</translation></message>
<message><source>PDF 纸张大小</source><translation>Rozmiar papieru PDF</translation></message>
<message><source>与扫描页面相同</source><translation>Jak przy skanowaniu</translation></message>
<message><source>自动转正页面方向</source><translation>Automatycznie obracaj strony</translation></message>
<message><source>校正倾斜的文字</source><translation>Prostuj pochylony tekst</translation></message>
<message><source>识别前处理</source><translation>Przed rozpoznawaniem</translation></message>
<message><source>文件夹：%@</source><translation>Folder: %@</translation></message>
<message><source>显示</source><translation>Pokaż</translation></message>
</context>
</TS>
