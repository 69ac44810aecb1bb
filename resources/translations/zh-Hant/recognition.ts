<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>正在啟動引擎…</translation></message>
<message><source>正在载入图片中...</source><translation>正在載入頁面…</translation></message>
<message><source>正在进行OCR识别...</source><translation>正在辨識文字…</translation></message>
<message><source>正在导出文件...</source><translation>正在寫入檔案…</translation></message>
<message><source>后台任务执行完毕！</source><translation>背景工作已完成</translation></message>
<message><source>【一鍵OCR】任务</source><translation>目前頁面，工作 </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Word 文件，工作 </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Excel 活頁簿，工作 </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>可搜尋的 PDF，工作 </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>純文字，工作 </translation></message>
<message><source>等待处理</source><translation>等待中</translation></message>
<message><source>正在处理</source><translation>進行中</translation></message>
<message><source>已取消</source><translation>已取消</translation></message>
<message><source>已完成（部分错误）</source><translation>已完成，但不完整</translation></message>
<message><source>识别错误</source><translation>辨識失敗</translation></message>
<message><source>识别失败：%@</source><translation>無法辨識文字：%@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>以下頁面超出文字辨識可處理的大小（每邊最多 32767 像素，總計最多 2 億像素），未被匯出：</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>無法載入語言「%@」。請確認已安裝其套件。</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>文字辨識意外停止。請再試一次。</translation></message>
<message><source>取消此任务</source><translation>取消此工作</translation></message>
<message><source>取消全部任务</source><translation>取消所有工作</translation></message>
<message><source>在后台继续</source><translation>在背景繼續</translation></message>
<message><source>后台任务</source><translation>背景工作</translation></message>
<message><source>无后台任务</source><translation>沒有背景工作</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>匯出為 Word、Excel、文字或可搜尋的 PDF 時，進度會顯示在這裡。</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>沒有網路連線。請檢查後再試一次。</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>有公式無法辨識。請重新標示後再試一次。</translation></message>
<message><source>无任务</source><translation>沒有工作</translation></message>
<message><source>任务执行中...</source><translation>處理中…</translation></message>
<message><source>执行完毕！</source><translation>已完成</translation></message>
<message><source>后台任务执行中...</source><translation>背景工作執行中</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>若需要更多語言，請安裝對應的套件，例如德文的 tesseract-ocr-deu。</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>尚未安裝任何語言。</translation></message>
<message><source>Word 文档（RTF）</source><translation>Word 文件（RTF）</translation></message>
<message><source>Excel 工作簿</source><translation>Excel 活頁簿</translation></message>
<message><source>可搜索PDF/A</source><translation>可搜尋的 PDF/A</translation></message>
<message><source>纯文本</source><translation>純文字</translation></message>
<message><source>识别当前页面的文字</source><translation>辨識此頁的文字</translation></message>
<message><source>文字识别（OCR）</source><translation>辨識文字</translation></message>
<message><source>开始识别…</source><translation>辨識…</translation></message>
<message><source>文档语言</source><translation>文字的語言</translation></message>
<message><source>输出格式</source><translation>格式</translation></message>
<message><source>PDF 图片质量</source><translation>PDF 影像品質</translation></message>
<message><source>PDF 纸张大小</source><translation>PDF 紙張大小</translation></message>
<message><source>与扫描页面相同</source><translation>與掃描時相同</translation></message>
<message><source>自动转正页面方向</source><translation>將頁面轉正</translation></message>
<message><source>校正倾斜的文字</source><translation>校正傾斜的文字</translation></message>
<message><source>识别前处理</source><translation>辨識前處理</translation></message>
<message><source>文件夹：%@</source><translation>資料夾：%@</translation></message>
<message><source>显示</source><translation>顯示</translation></message>
</context>
</TS>
