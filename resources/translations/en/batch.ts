<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Apply</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>%n page could not be changed and stayed as before. Check that its file can be read and that the disk is not full:</numerusform><numerusform>%n of the pages could not be changed and stayed as before. Check that the files can be read and that the disk is not full:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>%n page could not be changed and stayed as before. Close other programs to free some memory, then run the batch again on this page:</numerusform><numerusform>%n of the pages could not be changed and stayed as before. Close other programs to free some memory, then run the batch again on these pages:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n sheet stayed as before, as its back has not been joined to it yet. Retry or delete the back first, then run the batch again on this sheet:</numerusform><numerusform>%n of the sheets stayed as before, as their backs have not been joined to them yet. Retry or delete the backs first, then run the batch again on these sheets:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>The image service stopped unexpectedly. %n page could not be changed and stayed as before. The service starts again by itself: run the batch again on this page:</numerusform><numerusform>The image service stopped unexpectedly. %n of the pages could not be changed and stayed as before. The service starts again by itself: run the batch again on these pages:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>%n page could not be tested. Check that its file can be read:</numerusform><numerusform>%n of the pages could not be tested. Check that the files can be read:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>The image service stopped unexpectedly. %n page could not be tested. The service starts again by itself: test this page again:</numerusform><numerusform>The image service stopped unexpectedly. %n of the pages could not be tested. The service starts again by itself: test these pages again:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>No preview could be made</translation></message>
<message><source>向左转 90°</source><translation>90° left</translation></message>
<message><source>向右转 90°</source><translation>90° right</translation></message>
<message><source>上下镜像</source><translation>Flip vertically</translation></message>
<message><source>左右镜像</source><translation>Flip horizontally</translation></message>
<message><source>转 180°</source><translation>180°</translation></message>
<message><source>批量旋转已完成</source><translation>The pages have been rotated.</translation></message>
<message><source>批量手写擦除已完成</source><translation>The handwriting has been erased.</translation></message>
<message><source>同时把纸张变白</source><translation>Also whiten the paper</translation></message>
<message><source>背景优化</source><translation>Background</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>Handwriting is erased and print is kept. This cannot be undone, so look through the previews first.</translation></message>
<message><source>批量补孔已完成</source><translation>The holes have been filled.</translation></message>
<message><source>最小</source><translation>Smallest</translation></message>
<message><source>最大</source><translation>Largest</translation></message>
<message><source>孔的直径</source><translation>Hole diameter</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>Punched holes of this size near the edges of a page are filled with the colour of the paper.</translation></message>
<message><source>10 号信封</source><translation>No. 10 envelope</translation></message>
<message><source>长形 3 号信封</source><translation>Chou 3 envelope</translation></message>
<message><source>DL 信封</source><translation>DL envelope</translation></message>
<message><source>批量标准化已完成</source><translation>The pages have been standardised.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Each page is scaled to fit, and centred on white paper of this size.</translation></message>
<message><source>批量调整大小已完成</source><translation>The pages have been resized.</translation></message>
<message><source>像素尺寸</source><translation>Size in pixels</translation></message>
<message><source>质量越低，文件越小。</source><translation>A lower quality gives smaller files.</translation></message>
<message><source>第一页：%@ → %@</source><translation>First page: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>The pages have been renamed.</translation></message>
<message><source>前缀</source><translation>Prefix</translation></message>
<message><source>起始编号</source><translation>Start at</translation></message>
<message><source>步长</source><translation>Step</translation></message>
<message><source>位数</source><translation>Digits</translation></message>
<message><source>编号</source><translation>Numbering</translation></message>
<message><source>新扫描的页面将命名为</source><translation>New scans will be named</translation></message>
<message><source>新名称</source><translation>New names</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Fill in all three numbers, each 1 or more. The prefix cannot contain “/” or begin with a full stop.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>The pages could not be renamed, and all keep their names: %@</translation></message>
<message><source>正在查找空白页…</source><translation>Looking for blank pages…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>You will see them first, and decide which to delete.</translation></message>
<message><source>没有找到空白页</source><translation>No blank pages were found</translation></message>
<message><source>没有需要删除的页面。</source><translation>There is nothing to delete.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Blank pages: %ld of %ld</translation></message>
<message><source>灰色</source><translation>Grey</translation></message>
<message><source>黑色</source><translation>Black</translation></message>
<message><source>红色</source><translation>Red</translation></message>
<message><source>橙色</source><translation>Orange</translation></message>
<message><source>绿色</source><translation>Green</translation></message>
<message><source>蓝色</source><translation>Blue</translation></message>
<message><source>白色</source><translation>White</translation></message>
<message><source>自定义水印</source><translation>Custom watermark</translation></message>
<message><source>水印文字</source><translation>Text</translation></message>
<message><source>字体</source><translation>Font</translation></message>
<message><source>文字大小</source><translation>Size</translation></message>
<message><source>文字颜色</source><translation>Colour</translation></message>
<message><source>不透明度</source><translation>Opacity</translation></message>
<message><source>机密</source><translation>Confidential</translation></message>
<message><source>草稿</source><translation>Draft</translation></message>
<message><source>副本</source><translation>Copy</translation></message>
<message><source>样本</source><translation>Sample</translation></message>
<message><source>严禁复制</source><translation>Do not copy</translation></message>
<message><source>左上</source><translation>Top left</translation></message>
<message><source>上方居中</source><translation>Top centre</translation></message>
<message><source>右上</source><translation>Top right</translation></message>
<message><source>左侧居中</source><translation>Middle left</translation></message>
<message><source>正中</source><translation>Centre</translation></message>
<message><source>右侧居中</source><translation>Middle right</translation></message>
<message><source>左下</source><translation>Bottom left</translation></message>
<message><source>下方居中</source><translation>Bottom centre</translation></message>
<message><source>右下</source><translation>Bottom right</translation></message>
<message><source>批量添加水印已完成</source><translation>The watermark has been added.</translation></message>
<message><source>文字方向</source><translation>Direction</translation></message>
<message><source>位置</source><translation>Position</translation></message>
<message><source>自定义…</source><translation>Custom…</translation></message>
<message><source>斜向</source><translation>Diagonal</translation></message>
<message><source>平放</source><translation>Level</translation></message>
<message><source>裁剪框</source><translation>Crop box</translation></message>
<message><source>我知道了</source><translation>Got it</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Drag the markers on the rulers, or type numbers, to set the margins of all pages.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Drag a dashed line on a page to adjust that page alone. It then keeps its own margins.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Look through the pages before you apply the cut: it cannot be undone.</translation></message>
<message><source>观看视频教程</source><translation>Watch the video tutorial</translation></message>
<message><source>留白</source><translation>Paint white</translation></message>
<message><source>切除</source><translation>Cut away</translation></message>
<message><source>已单独调整</source><translation>Adjusted by hand</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>These margins apply to all pages, except those that you adjusted by hand.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n page would be left empty by these margins.
Cut it all the same?</numerusform><numerusform>%n of the pages would be left empty by these margins.
Cut them all the same?</numerusform></translation></message>
<message><source>上边</source><translation>Top</translation></message>
<message><source>下边</source><translation>Bottom</translation></message>
<message><source>左边</source><translation>Left</translation></message>
<message><source>右边</source><translation>Right</translation></message>
<message><source>专业裁剪已完成！</source><translation>The pages have been cropped.</translation></message>
<message><source>从每一边裁去</source><translation>Take off each side</translation></message>
<message><source>从中心向外保留</source><translation>Keep around the centre</translation></message>
<message><source>所有页面</source><translation>All pages</translation></message>
<message><source>仅单页</source><translation>Single pages only</translation></message>
<message><source>边距</source><translation>Margins</translation></message>
<message><source>框外部分</source><translation>Outside the box</translation></message>
<message><source>应用于</source><translation>Apply to</translation></message>
<message><source>一次裁剪多个页面</source><translation>Crop many pages at once</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>The edges have been cut.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Every page was skipped, so nothing was changed.</translation></message>
<message><source>左页保留宽度</source><translation>Width kept, left page</translation></message>
<message><source>右页保留宽度</source><translation>Width kept, right page</translation></message>
<message><source>外侧边</source><translation>Outer edges</translation></message>
<message><source>中缝</source><translation>Gutter</translation></message>
<message><source>上下边</source><translation>Top and bottom</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Trim the edges of facing pages</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>There are no facing pages in the selection. Tick both the left and the right page of a spread, then try again.</translation></message>
<message><source>批量调整色彩已完成</source><translation>The colour mode has been changed.</translation></message>
<message><source>批量调整画质已完成</source><translation>The quality has been adjusted.</translation></message>
<message><source>调整幅度</source><translation>Adjustments</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>These start from each page as it is now; 0 changes nothing.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>The colour is made anew from the original page, so earlier edits, such as cropping, are undone.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Stopped after %@ of %n page. The others are as they were.</numerusform><numerusform>Stopped after %@ of %n pages. The others are as they were.</numerusform></translation></message>
</context>
</TS>
