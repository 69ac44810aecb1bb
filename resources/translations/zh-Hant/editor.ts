<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>背景淨白</translation></message>
<message><source>黑白</source><translation>黑白</translation></message>
<message><source>印章</source><translation>印章</translation></message>
<message><source>纹理</source><translation>花紋</translation></message>
<message><source>古籍</source><translation>古籍</translation></message>
<message><source>照片</source><translation>照片</translation></message>
<message><source>无滤镜</source><translation>無濾鏡</translation></message>
<message><source>强度</source><translation>強度</translation></message>
<message><source>弱</source><translation>弱</translation></message>
<message><source>强</source><translation>強</translation></message>
<message><source>对比度</source><translation>對比</translation></message>
<message><source>锐度</source><translation>銳利度</translation></message>
<message><source>笔画粗细</source><translation>筆畫粗細</translation></message>
<message><source>图像处理失败。</source><translation>無法處理此影像。</translation></message>
<message><source>框选</source><translation>選取</translation></message>
<message><source>重置</source><translation>重設</translation></message>
<message><source>条码</source><translation>條碼</translation></message>
<message><source>矫正</source><translation>校正</translation></message>
<message><source>辅助矫正</source><translation>校正頁面</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>無法儲存變更，頁面維持原樣。</translation></message>
<message><source>未能保存全部更改。</source><translation>部分變更無法儲存。</translation></message>
<message><source>未能应用此更改。</source><translation>無法套用此變更。</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>無法重設此頁，檔案維持不變。</translation></message>
<message><source>找不到此页的备份。</source><translation>此頁沒有備份。</translation></message>
<message><source>放弃所有更改？</source><translation>要捨棄此頁的所有變更嗎？</translation></message>
<message><source>留白，页面大小不变</source><translation>留白</translation></message>
<message><source>裁掉</source><translation>裁掉</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>在頁面上拖曳出一個框，框住要保留的部分。</translation></message>
<message><source>框外的部分</source><translation>框外的部分</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>在頁面上拖曳出一個框，框住其中一部分。</translation></message>
<message><source>移动与缩放</source><translation>移動與縮放</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>拖曳框可移動框內的內容，拖曳控點可調整大小。原本的位置會變成白色。</translation></message>
<message><source>复制与删除</source><translation>複製與刪除</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>按 Ctrl+C 複製選取範圍，按 Delete 將其清除。</translation></message>
<message><source>旋转 180°</source><translation>旋轉 180°</translation></message>
<message><source>水平翻转</source><translation>左右翻轉</translation></message>
<message><source>垂直翻转</source><translation>上下翻轉</translation></message>
<message><source>角度（°）</source><translation>角度（°）</translation></message>
<message><source>正数为逆时针方向。</source><translation>正角度會讓頁面逆時針旋轉。</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>變更色彩模式會取消此頁先前的編輯。</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>校正會從相機的原始影像重新產生頁面，因此先前的裁切、旋轉和品質調整將會取消。</translation></message>
<message><source>左页</source><translation>左頁</translation></message>
<message><source>右页</source><translation>右頁</translation></message>
<message><source>上激光线</source><translation>上方雷射線</translation></message>
<message><source>中激光线</source><translation>中間雷射線</translation></message>
<message><source>下激光线</source><translation>下方雷射線</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>拖曳紅色控點，讓線對齊兩頁之間的裝訂邊。</translation></message>
<message><source>调整中缝线</source><translation>調整中線</translation></message>
<message><source>调整激光线</source><translation>調整雷射線</translation></message>
<message><source>请选择一条激光线：</source><translation>選擇一條線：</translation></message>
<message><source>移动点</source><translation>移動點</translation></message>
<message><source>重新绘制</source><translation>重新繪製</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>拖曳各點，讓橘色線貼合實際的雷射線。</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>沿著實際的雷射線點選 4 到 10 個點。</translation></message>
<message><source>矫正效果预览</source><translation>校正預覽</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>產生此頁的原始影像已不存在，因此無法校正此頁。</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>左頁需要完整的三條雷射線。</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>右頁需要完整的三條雷射線。</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>雷射線的資訊不足，無法校正此頁。每條線至少需要四個點。</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>將外框的各點拖到紙張的角落和邊緣上。</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>此頁上找不到條碼。請確認條碼完整且清晰。</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>每項的範圍是 -5 到 5，0 表示維持原樣。</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>拖曳各點，讓橘色線盡量貼合實際的頁面邊緣。</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>沿著實際的頁面邊緣點選各點，畫出這條線（最多 15 個點）。</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>頁面邊緣的點不足，無法完成此操作。</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>記憶體不足，未能找到頁面的控制點。請關閉其他程式以釋放記憶體，然後再試一次。</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>影像處理服務意外結束，未能找到頁面的控制點。服務會自動重新啟動，請再試一次。</translation></message>
<message><source>左页上边缘</source><translation>左頁上邊緣</translation></message>
<message><source>右页上边缘</source><translation>右頁上邊緣</translation></message>
<message><source>左页外边缘</source><translation>左頁外邊緣</translation></message>
<message><source>右页外边缘</source><translation>右頁外邊緣</translation></message>
<message><source>左页下边缘</source><translation>左頁下邊緣</translation></message>
<message><source>右页下边缘</source><translation>右頁下邊緣</translation></message>
<message><source>中缝线</source><translation>中線</translation></message>
</context>
</TS>
