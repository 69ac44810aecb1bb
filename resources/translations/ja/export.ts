<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>一部のページをエクスポートできませんでした。</translation></message>
<message><source>未能导出。</source><translation>何もエクスポートされませんでした。</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>次のページはまだ保存されていないか、ファイルがないため、除外されました：</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>次のページは見つからないか破損しているため、除外されました：</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>次のファイルを書き込めませんでした。ディスクの空き容量と、フォルダーへの書き込み権限を確認してください：</translation></message>
<message><source>导出为 %@</source><translation>%@ としてエクスポート</translation></message>
<message><source>导出…</source><translation>エクスポート…</translation></message>
<message><source>合并为一个文件</source><translation>全ページを 1 つのファイルに</translation></message>
<message><source>每页一个文件</source><translation>ページごとに 1 ファイル</translation></message>
<message><source>输出方式</source><translation>出力</translation></message>
<message><source>扫描文档</source><translation>スキャンした文書</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>選択した各ページは、元の名前の %@ ファイルとして、選んだフォルダーに保存されます。</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>そのフォルダーにある同じ名前のファイルは置き換えられます。</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>「%@」は既に存在します。置き換えますか？</translation></message>
<message><source>替换</source><translation>置き換える</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>そのフォルダーには次の名前のファイルが既にあります：
%@
置き換えますか？</translation></message>
<message><source>彩色</source><translation>カラー</translation></message>
<message><source>灰度</source><translation>グレースケール</translation></message>
<message><source>颜色</source><translation>カラー</translation></message>
<message><source>不压缩</source><translation>なし</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG（ファイルが小さい）</translation></message>
<message><source>LZW（无损）</source><translation>LZW（可逆）</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Group 4（白黒）</translation></message>
<message><source>压缩方式</source><translation>圧縮</translation></message>
<message><source>导出前调整页面顺序</source><translation>先にページの順序を確認する</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A（長期保存用）</translation></message>
<message><source>低（文件较小）</source><translation>低（ファイルが小さい）</translation></message>
<message><source>中等</source><translation>中</translation></message>
<message><source>高（细节更多）</source><translation>高（より精細）</translation></message>
<message><source>统一纸张大小</source><translation>全ページを同じ用紙サイズにする</translation></message>
<message><source>纸张</source><translation>用紙</translation></message>
<message><source>纸张大小</source><translation>用紙サイズ</translation></message>
<message><source>大小…</source><translation>サイズ…</translation></message>
<message><source>纸张方向</source><translation>用紙の向き</translation></message>
<message><source>方向…</source><translation>向き…</translation></message>
<message><source>纵向</source><translation>縦</translation></message>
<message><source>横向</source><translation>横</translation></message>
<message><source>上移至顶部</source><translation>先頭へ移動</translation></message>
<message><source>上移</source><translation>上へ移動</translation></message>
<message><source>下移</source><translation>下へ移動</translation></message>
<message><source>下移至底部</source><translation>末尾へ移動</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>%n ページをエクスポートしました。保存先：
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>%n ページを、ページごとに別のファイルとしてエクスポートしました。保存先フォルダー：
%@</numerusform></translation></message>
</context>
</TS>
