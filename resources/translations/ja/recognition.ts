<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>エンジンを起動しています…</translation></message>
<message><source>正在载入图片中...</source><translation>ページを読み込んでいます…</translation></message>
<message><source>正在进行OCR识别...</source><translation>文字を認識しています…</translation></message>
<message><source>正在导出文件...</source><translation>ファイルを書き出しています…</translation></message>
<message><source>后台任务执行完毕！</source><translation>バックグラウンドのタスクが完了しました</translation></message>
<message><source>【一鍵OCR】任务</source><translation>現在のページ、タスク </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Word 文書、タスク </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Excel ブック、タスク </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>検索可能な PDF、タスク </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>プレーンテキスト、タスク </translation></message>
<message><source>等待处理</source><translation>待機中</translation></message>
<message><source>正在处理</source><translation>処理中</translation></message>
<message><source>已取消</source><translation>キャンセル済み</translation></message>
<message><source>已完成（部分错误）</source><translation>完了（一部エラー）</translation></message>
<message><source>识别错误</source><translation>認識に失敗しました</translation></message>
<message><source>识别失败：%@</source><translation>文字を認識できませんでした：%@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>次のページは文字認識で扱える大きさ（一辺 32767 ピクセル、合計 2 億ピクセルまで）を超えているため、書き出されませんでした：</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>言語「%@」を読み込めませんでした。パッケージがインストールされているか確認してください。</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>文字認識が予期せず停止しました。もう一度お試しください。</translation></message>
<message><source>取消此任务</source><translation>このタスクをキャンセル</translation></message>
<message><source>取消全部任务</source><translation>すべてのタスクをキャンセル</translation></message>
<message><source>在后台继续</source><translation>バックグラウンドで続行</translation></message>
<message><source>后台任务</source><translation>バックグラウンドのタスク</translation></message>
<message><source>无后台任务</source><translation>バックグラウンドのタスクはありません</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Word、Excel、テキスト、検索可能な PDF へのエクスポートの進行状況がここに表示されます。</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>ネットワークに接続されていません。接続を確認して、もう一度お試しください。</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>認識できない数式がありました。もう一度囲んでからお試しください。</translation></message>
<message><source>无任务</source><translation>タスクはありません</translation></message>
<message><source>任务执行中...</source><translation>処理中…</translation></message>
<message><source>执行完毕！</source><translation>完了</translation></message>
<message><source>后台任务执行中...</source><translation>バックグラウンドでタスクを実行中</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>ほかの言語を使うには、そのパッケージ（ドイツ語なら tesseract-ocr-deu など）をインストールしてください。</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>言語がインストールされていません。</translation></message>
<message><source>Word 文档（RTF）</source><translation>Word 文書（RTF）</translation></message>
<message><source>Excel 工作簿</source><translation>Excel ブック</translation></message>
<message><source>可搜索PDF/A</source><translation>検索可能な PDF/A</translation></message>
<message><source>纯文本</source><translation>プレーンテキスト</translation></message>
<message><source>识别当前页面的文字</source><translation>このページの文字を認識</translation></message>
<message><source>文字识别（OCR）</source><translation>文字認識</translation></message>
<message><source>开始识别…</source><translation>認識…</translation></message>
<message><source>文档语言</source><translation>テキストの言語</translation></message>
<message><source>输出格式</source><translation>形式</translation></message>
<message><source>PDF 图片质量</source><translation>PDF の画質</translation></message>
<message><source>PDF 纸张大小</source><translation>PDF の用紙サイズ</translation></message>
<message><source>与扫描页面相同</source><translation>スキャンしたまま</translation></message>
<message><source>自动转正页面方向</source><translation>ページの向きを正す</translation></message>
<message><source>校正倾斜的文字</source><translation>傾いた文字をまっすぐにする</translation></message>
<message><source>识别前处理</source><translation>認識前の処理</translation></message>
<message><source>文件夹：%@</source><translation>フォルダー：%@</translation></message>
<message><source>显示</source><translation>表示</translation></message>
</context>
</TS>
