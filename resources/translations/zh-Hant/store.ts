<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>影像處理服務意外停止。</translation></message>
<message><source>无法读取图像。</source><translation>無法讀取影像。</translation></message>
<message><source>重扫的页面未能处理。</source><translation>無法處理重新掃描的頁面。</translation></message>
<message><source>无法按这些线展平页面。</source><translation>無法依這些線將頁面展平。</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>無法儲存復原記錄，當機時可能會遺失仍在等待處理的頁面。請確認磁碟有可用空間。</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>無法為後面的頁面重新編號，因此插入的頁面已命名為 %@。</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>無法儲存重新掃描的頁面，已保留原本的頁面。請重新掃描該頁。</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>無法儲存 %@。拍攝的影像已保留：請確認磁碟有可用空間且您有權限寫入該資料夾，然後再試一次。</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>以下檔案無法複製，因此未插入：</translation></message>
<message><source>不能使用文件名 %@。</source><translation>無法使用檔案名稱 %@。</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@ 已變更，其他頁面維持原樣。</translation></message>
</context>
</TS>
