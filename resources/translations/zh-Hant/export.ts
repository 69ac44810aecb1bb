<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>匯出未完成。</translation></message>
<message><source>未能导出。</source><translation>沒有匯出任何內容。</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>以下頁面尚未儲存或檔案已不存在，因此未匯出：</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>以下頁面遺失或損毀，因此未匯出：</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>以下檔案無法寫入。請確認磁碟有可用空間，且您有權限寫入該資料夾：</translation></message>
<message><source>导出为 %@</source><translation>匯出為 %@</translation></message>
<message><source>导出…</source><translation>匯出…</translation></message>
<message><source>合并为一个文件</source><translation>所有頁面合併為一個檔案</translation></message>
<message><source>每页一个文件</source><translation>每頁一個檔案</translation></message>
<message><source>输出方式</source><translation>輸出</translation></message>
<message><source>扫描文档</source><translation>掃描文件</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>每個選取的頁面會以原本的名稱另存為一個 %@ 檔案，存入您選擇的資料夾。</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>該資料夾中的同名檔案將被取代。</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>「%@」已存在。要取代它嗎？</translation></message>
<message><source>替换</source><translation>取代</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>該資料夾中已有同名檔案：
%@
要取代它們嗎？</translation></message>
<message><source>彩色</source><translation>彩色</translation></message>
<message><source>灰度</source><translation>灰階</translation></message>
<message><source>颜色</source><translation>顏色</translation></message>
<message><source>不压缩</source><translation>無</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG（檔案較小）</translation></message>
<message><source>LZW（无损）</source><translation>LZW（無失真）</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Group 4（黑白）</translation></message>
<message><source>压缩方式</source><translation>壓縮</translation></message>
<message><source>导出前调整页面顺序</source><translation>先檢查頁面順序</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A（長期保存用）</translation></message>
<message><source>低（文件较小）</source><translation>低（檔案較小）</translation></message>
<message><source>中等</source><translation>中</translation></message>
<message><source>高（细节更多）</source><translation>高（細節較多）</translation></message>
<message><source>统一纸张大小</source><translation>所有頁面使用相同的紙張大小</translation></message>
<message><source>纸张</source><translation>紙張</translation></message>
<message><source>纸张大小</source><translation>紙張大小</translation></message>
<message><source>大小…</source><translation>大小…</translation></message>
<message><source>纸张方向</source><translation>紙張方向</translation></message>
<message><source>方向…</source><translation>方向…</translation></message>
<message><source>纵向</source><translation>縱向</translation></message>
<message><source>横向</source><translation>橫向</translation></message>
<message><source>上移至顶部</source><translation>移到最上面</translation></message>
<message><source>上移</source><translation>上移</translation></message>
<message><source>下移</source><translation>下移</translation></message>
<message><source>下移至底部</source><translation>移到最下面</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>已匯出 %n 頁，儲存為：
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>已匯出 %n 頁，每頁一個檔案，存放在資料夾：
%@</numerusform></translation></message>
</context>
</TS>
