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
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>無法儲存復原記錄，以下檔案未刪除，仍保留在清單中。請確認磁碟有可用空間：</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>無法為後面的頁面重新編號，因此插入的頁面已命名為 %@。</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>無法儲存重新掃描的頁面，已保留原本的頁面。請重新掃描該頁。</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>無法儲存 %@。拍攝的影像已保留：請確認磁碟有可用空間且您有權限寫入該資料夾，然後再試一次。</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>無法儲存 %@。拍攝的影像已保留：請關閉其他程式以釋放記憶體，然後再試一次。</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>無法儲存 %@。拍攝的影像已保留：請再試一次。</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>無法儲存 %@：磁碟已滿。拍攝的影像已保留：請釋放磁碟空間，然後再試一次。</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>以下檔案無法複製，因此未插入：</translation></message>
<message><source>不能使用文件名 %@。</source><translation>無法使用檔案名稱 %@。</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@ 已變更，其他頁面維持原樣。</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>已匯入 %d 個檔案，另有 %d 個檔案未匯入。</translation></message>
<message><source>不是 JPEG 图片</source><translation>不是 JPEG 圖片</translation></message>
<message><source>不是图片</source><translation>不是圖片</translation></message>
<message><source>文件为空</source><translation>檔案是空的</translation></message>
<message><source>已损坏或不完整</source><translation>已損毀或不完整</translation></message>
<message><source>文件过大</source><translation>檔案過大</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>頁面會大於本程式能讀取的大小。</translation></message>
<message><source>文件名无法读取</source><translation>檔名無法讀取</translation></message>
<message><source>无权读取此文件</source><translation>無權讀取此檔案</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>此類 JPEG 無法讀取</translation></message>
<message><source>%@：%@</source><translation>%@：%@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>只能匯入 JPEG 檔案。</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>無法讀取資料夾 %@。請確認它仍然存在，且您有權限讀取它。</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>無法還原上次的工作：程式未正常結束，且其復原記錄已損毀。</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>損毀的記錄已另存於 %@。</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>該次工作拍攝的影像仍在 %@ 中，可以重新處理成頁面。</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>上次工作的以下拍攝影像無法讀取，不能恢復為頁面：</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>上次工作的以下頁面已不在磁碟上，也無法重新產生：</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>與 %@ 同一對開頁的另一頁</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>這張紙的背面 %@ 尚未合併到這一頁。請先重試背面或將其刪除，再編輯這張紙。</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>這張紙的背面 %@ 正在合併到這一頁。請在它完成後再編輯這張紙。</translation></message>
</context>
</TS>
