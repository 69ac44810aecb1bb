<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>No program could be opened to show the page. It is at %@</translation></message>
<message><source>框选区域</source><translation>Selection area</translation></message>
<message><source>全部删除</source><translation>Delete all</translation></message>
<message><source>实时画面</source><translation>Live picture</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>The picture from the scanner is damaged.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>The page you just captured cannot be used. Please scan it again.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>The page you just captured did not arrive whole from the scanner and was not saved. Please scan it again.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n of the pages you just captured did not arrive whole from the scanner and was not saved. Please scan it again.</numerusform><numerusform>%n of the pages you just captured did not arrive whole from the scanner and were not saved. Please scan them again.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Fill in rounded corners</translation></message>
<message><source>按文字方向自动转正</source><translation>Turn pages upright by their text</translation></message>
<message><source>修补残缺的页边</source><translation>Repair damaged edges</translation></message>
<message><source>调整裁切边距</source><translation>Adjust the crop margins</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>Positive values trim more of the edge; negative values keep more.</translation></message>
<message><source>左右边距</source><translation>Left and right</translation></message>
<message><source>上下边距</source><translation>Top and bottom</translation></message>
<message><source>-100 至 100 像素</source><translation>-100 to 100 pixels</translation></message>
<message><source>平整纸张设置</source><translation>Flat page settings</translation></message>
<message><source>去除黑边</source><translation>Remove black edges</translation></message>
<message><source>一次扫描多个目标</source><translation>Scan several items at once</translation></message>
<message><source>正反面合成设置</source><translation>Combine sides settings</translation></message>
<message><source>上下排列</source><translation>One above the other</translation></message>
<message><source>左右排列</source><translation>Side by side</translation></message>
<message><source>合成页的纸张</source><translation>Paper size</translation></message>
<message><source>排列方式</source><translation>Arrangement</translation></message>
<message><source>曲面书籍设置</source><translation>Facing pages settings</translation></message>
<message><source>去除按书的手指</source><translation>Remove fingers that hold the book</translation></message>
<message><source>戴指套去手指</source><translation>With finger cots</translation></message>
<message><source>不戴指套去手指</source><translation>Bare fingers</translation></message>
<message><source>智能分页</source><translation>Split into pages</translation></message>
<message><source>保留左右两页</source><translation>Keep both pages</translation></message>
<message><source>只保留左页</source><translation>Keep the left page only</translation></message>
<message><source>只保留右页</source><translation>Keep the right page only</translation></message>
<message><source>左页在前</source><translation>Left page first</translation></message>
<message><source>右页在前</source><translation>Right page first</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>Removing bare fingers can go wrong when:
1. your fingers are close to the paper in colour;
2. your nails are long or patterned.
In those cases, choose “With finger cots”.</translation></message>
<message><source>下次不再提示</source><translation>Don't show this again</translation></message>
<message><source>选择要保留的页面</source><translation>Choose the page to keep</translation></message>
<message><source>两页保留为一张图片</source><translation>Keep both as one picture</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>You scanned two pages, but only one is being replaced.</translation></message>
<message><source>复制所选</source><translation>Copy selected</translation></message>
<message><source>选择此条码</source><translation>Select this code</translation></message>
<message><source>复制</source><translation>Copy</translation></message>
<message><source>复制成功</source><translation>Copied</translation></message>
<message><source>平整纸张</source><translation>Flat page</translation></message>
<message><source>曲面书籍</source><translation>Facing pages</translation></message>
<message><source>正反面合成</source><translation>Combine sides</translation></message>
<message><source>手动选区</source><translation>Manual selection</translation></message>
<message><source>不处理</source><translation>No processing</translation></message>
<message><source>色彩模式</source><translation>Colour mode</translation></message>
<message><source>处理方式</source><translation>Processing</translation></message>
<message><source>双击重试</source><translation>Double-click to retry</translation></message>
<message><source>本次扫描的页面</source><translation>Pages scanned just now</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>Scanned pages will appear here</translation></message>
<message><source>请将书脊对准中线</source><translation>Line the spine up with the centre line</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Turn the sheet over and scan its back</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Lay the sheet face up and scan its front</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Drag with the mouse to mark the areas to scan</translation></message>
<message><source>对焦</source><translation>Focus</translation></message>
<message><source>提示音</source><translation>Beep</translation></message>
<message><source>曝光</source><translation>Exposure</translation></message>
<message><source>曝光：自动</source><translation>Exposure: automatic</translation></message>
<message><source>曝光：手动</source><translation>Exposure: manual</translation></message>
<message><source>提示音已打开</source><translation>The beep is on</translation></message>
<message><source>提示音已关闭</source><translation>The beep is off</translation></message>
<message><source>返回</source><translation>Back</translation></message>
<message><source>导入</source><translation>Import</translation></message>
<message><source>命名规则</source><translation>Naming</translation></message>
<message><source>打开保存文件夹</source><translation>Open the pages' folder</translation></message>
<message><source>向左旋转</source><translation>Rotate left</translation></message>
<message><source>向右旋转</source><translation>Rotate right</translation></message>
<message><source>自动检测翻页</source><translation>Scan when the page turns</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>A capture never arrived from the scanner. Check the USB cable and your last pages, then scan the missing page again.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>The scanner did not start sending its picture. Unplug the USB cable, wait a few seconds and plug it in again. If the picture still does not come, switch the scanner off and on again.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>Waiting for the scanner's picture. If it doesn't appear, unplug the USB cable and plug it in again.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>The scanner's camera sends pictures of only %@ pixels, fewer than the %@ needed. Pages are enlarged to their full size, but show less detail than the chosen resolution.</translation></message>
<message><source>已扫描</source><translation>Scanned</translation></message>
<message><source>已处理</source><translation>Processed</translation></message>
<message><source>正在接收图像…</source><translation>Receiving the picture…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Some pages are still being processed. Please wait a moment.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Allow this user to use the camera (usually by adding them to the “video” group and logging in again), then restart the program to continue.</translation></message>
<message><source>%@：%ld</source><translation>%@ %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>A page could not be saved, so “Scan when the page turns” has been switched off. Switch it on again once pages can be saved.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>The sheet %@ has been edited since its front was scanned, so its back will no longer be joined to it. Lay the next sheet face up and scan its front. To scan both sides of that sheet together, choose “Scan this page again and replace it” in the file list.</translation></message>
</context>
</TS>
