<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Whiten background</translation></message>
<message><source>黑白</source><translation>Black and white</translation></message>
<message><source>印章</source><translation>Seals</translation></message>
<message><source>纹理</source><translation>Patterns</translation></message>
<message><source>古籍</source><translation>Old books</translation></message>
<message><source>照片</source><translation>Photos</translation></message>
<message><source>无滤镜</source><translation>No filter</translation></message>
<message><source>强度</source><translation>Strength</translation></message>
<message><source>弱</source><translation>Weak</translation></message>
<message><source>强</source><translation>Strong</translation></message>
<message><source>对比度</source><translation>Contrast</translation></message>
<message><source>锐度</source><translation>Sharpness</translation></message>
<message><source>笔画粗细</source><translation>Text thickness</translation></message>
<message><source>图像处理失败。</source><translation>The picture could not be processed.</translation></message>
<message><source>框选</source><translation>Select</translation></message>
<message><source>重置</source><translation>Reset</translation></message>
<message><source>条码</source><translation>Barcode</translation></message>
<message><source>矫正</source><translation>Correct</translation></message>
<message><source>辅助矫正</source><translation>Correct the page</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>The change could not be saved. The page is as it was.</translation></message>
<message><source>未能保存全部更改。</source><translation>Not all of the change could be saved.</translation></message>
<message><source>未能应用此更改。</source><translation>This change could not be applied.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>This page could not be reset. Its file is unchanged.</translation></message>
<message><source>找不到此页的备份。</source><translation>There is no backup of it.</translation></message>
<message><source>放弃所有更改？</source><translation>Discard all changes to this page?</translation></message>
<message><source>留白，页面大小不变</source><translation>Leave it blank</translation></message>
<message><source>裁掉</source><translation>Cut it away</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Drag a box around the part of the page to keep.</translation></message>
<message><source>框外的部分</source><translation>Outside the box</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Drag a box around a part of the page.</translation></message>
<message><source>移动与缩放</source><translation>Move and resize</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Drag the box to move what is in it, or a handle to resize it. Its old place turns white.</translation></message>
<message><source>复制与删除</source><translation>Copy and delete</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Press Ctrl+C to copy the selection, or Delete to erase it.</translation></message>
<message><source>旋转 180°</source><translation>Rotate 180°</translation></message>
<message><source>水平翻转</source><translation>Flip horizontally</translation></message>
<message><source>垂直翻转</source><translation>Flip vertically</translation></message>
<message><source>角度（°）</source><translation>Angle (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Positive angles turn the page anticlockwise.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Changing the colour mode undoes earlier edits of this page.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>Correcting makes the page again from the camera's picture, so earlier crops, turns and quality changes are undone.</translation></message>
<message><source>左页</source><translation>Left page</translation></message>
<message><source>右页</source><translation>Right page</translation></message>
<message><source>上激光线</source><translation>top line</translation></message>
<message><source>中激光线</source><translation>middle line</translation></message>
<message><source>下激光线</source><translation>bottom line</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Drag the red handles until the line runs along the gutter between the two pages.</translation></message>
<message><source>调整中缝线</source><translation>Adjust the centre line</translation></message>
<message><source>调整激光线</source><translation>Adjust the laser lines</translation></message>
<message><source>请选择一条激光线：</source><translation>Choose a line:</translation></message>
<message><source>移动点</source><translation>Move points</translation></message>
<message><source>重新绘制</source><translation>Draw anew</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Drag the points until the orange line follows the real laser line.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Click along the real laser line, at 4 to 10 points.</translation></message>
<message><source>矫正效果预览</source><translation>Preview of the correction</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>The picture that this page was made from is no longer there, so the page cannot be corrected.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>The left page needs all three laser lines.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>The right page needs all three laser lines.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>Too little is known of the laser lines to correct this page. Each line needs at least four points.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Drag the points of the outline onto the corners and edges of the paper.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>No barcode was found on this page. Check that it is whole and sharp.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Each goes from -5 to 5. At 0 it leaves the page as it is.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Drag the points until the orange line follows the real edge of the page.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Click along the real edge of the page to draw the line, at up to 15 points.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Points of the page edges are missing, so this cannot be done.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>There was not enough memory to find the points of the page. Close other programs to free some memory, then try again.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>The image service stopped unexpectedly, so the points of the page were not found. The service starts again by itself: try again.</translation></message>
<message><source>左页上边缘</source><translation>Top edge of the left page</translation></message>
<message><source>右页上边缘</source><translation>Top edge of the right page</translation></message>
<message><source>左页外边缘</source><translation>Outer edge of the left page</translation></message>
<message><source>右页外边缘</source><translation>Outer edge of the right page</translation></message>
<message><source>左页下边缘</source><translation>Bottom edge of the left page</translation></message>
<message><source>右页下边缘</source><translation>Bottom edge of the right page</translation></message>
<message><source>中缝线</source><translation>Centre line between the pages</translation></message>
</context>
</TS>
