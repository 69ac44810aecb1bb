<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>錄影_</translation></message>
<message><source>截图_</source><translation>截圖_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>錄影無法儲存。請檢查磁碟可用空間和錄影資料夾。
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>磁碟已滿，錄影已停止。在此之前錄下的內容已儲存。</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>掃描器已中斷連線，錄影已停止。在此之前錄下的內容已儲存。</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>截圖無法儲存。請檢查磁碟可用空間和截圖資料夾。
%@</translation></message>
<message><source>视频加载失败</source><translation>無法播放此影片</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>檔案可能已損毀或已被移動。</translation></message>
<message><source>播放</source><translation>播放</translation></message>
<message><source>暂停</source><translation>暫停</translation></message>
<message><source>停止</source><translation>停止</translation></message>
<message><source>播放进度</source><translation>位置</translation></message>
<message><source>画笔</source><translation>畫筆</translation></message>
<message><source>画笔颜色 %d</source><translation>畫筆顏色 %d</translation></message>
<message><source>清除笔迹</source><translation>清除</translation></message>
<message><source>截图</source><translation>截圖</translation></message>
<message><source>开始录像</source><translation>錄影</translation></message>
<message><source>结束录像</source><translation>停止錄影</translation></message>
<message><source>还没有录像或截图</source><translation>尚無錄影或截圖</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>開啟影像展示台即可錄影或截圖。</translation></message>
<message><source>打开视频展台</source><translation>開啟影像展示台</translation></message>
<message><source>截图导出为 PDF</source><translation>將截圖匯出為 PDF</translation></message>
<message><source>录像尺寸</source><translation>錄影大小</translation></message>
<message><source>录像中</source><translation>錄影中</translation></message>
<message><source>请开始录像</source><translation>準備錄影</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>錄下即時畫面與聲音</translation></message>
<message><source>识别画面中的条码</source><translation>讀取即時畫面中的條碼</translation></message>
<message><source>识别并命名</source><translation>以條碼內容命名下一頁</translation></message>
<message><source>实时识别，显示数据</source><translation>顯示條碼</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>正在錄影。要儲存錄影並離開嗎？</translation></message>
</context>
</TS>
