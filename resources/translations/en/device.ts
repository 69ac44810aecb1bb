<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>The computer is busy, so automatic scanning may miss a page turn. Check the last pages, and wait for each capture before you turn the next.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>The image service that watches for page turns stopped again and again and cannot be started for the moment, so automatic scanning does not see page turns now. Check the last pages and capture each page with the “Scan” button; if this keeps happening, restart the program.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>The image service that watches for page turns could not look at some frames, so automatic scanning may have missed a page turn. Check the last pages.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>The page you just captured could not be saved. Check that the disk has free space, then scan that page again.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>Scanning is unavailable because the device helper was not found. Install the skrim-scanner package or, if it is already installed, run this in a terminal:
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>The device helper refused access to the scanner. Run this program in the active local desktop session, and check that the polkit service is running.</translation></message>
<message><source>文件类型：</source><translation>File Type:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>Another program is using the scanner's camera. Close that program, and the scanner connects by itself.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>This program has as many files open as the system allows, and cannot open the scanner's camera (%@). Restart the program; the camera connects by itself as soon as it can be opened.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>The scanner's camera is sending no picture. The program tries again by itself, every few seconds at first and then at longer intervals of up to a minute, and shows the picture as soon as the camera sends it. If it never comes, unplug the USB cable and plug it in again.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>The scanner is connected, but the system does not let you use its camera (%@). Ask your administrator to add you to the “video” group, then log out and log in again.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>The USB port that the scanner is on has too little bandwidth left for its picture, usually because another camera is on the same hub. Plug the scanner straight into another USB port of the computer, or unplug the other camera, then plug the scanner in again.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>The scanner's camera cannot send a picture of the size needed in a format that this program can read; unplugging it or switching the scanner off and on will not change that. Please contact support.</translation></message>
</context>
</TS>
