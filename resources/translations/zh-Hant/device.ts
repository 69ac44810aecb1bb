<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>電腦忙碌中，自動掃描可能會漏掉翻頁。請檢查最後幾頁，並等每次拍攝完成後再翻下一頁。</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>偵測翻頁的影像服務一再意外結束，暫時無法啟動，因此自動掃描目前看不到翻頁。請檢查最後幾頁，並先用「掃描」按鈕逐頁拍攝；如果一直如此，請重新啟動本程式。</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>識別翻頁的影像服務未能檢查部分畫面，自動掃描可能漏掉了翻頁。請檢查最後幾頁。</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>剛拍攝的頁面無法儲存。請確認磁碟有可用空間，然後重新掃描該頁。
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>找不到裝置協助程式，因此無法掃描。請安裝 skrim-scanner 套件；若已安裝，請在終端機中執行：
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>裝置協助程式拒絕存取掃描器。請在目前使用中的本機桌面工作階段中執行本程式，並確認 polkit 服務正在執行。</translation></message>
<message><source>文件类型：</source><translation>檔案類型：</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>掃描器的攝影機正被另一個程式使用。請關閉該程式，掃描器隨後會自動連接。</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>本程式開啟的檔案數已達到系統上限，無法開啟掃描器的攝影機（%@）。請重新啟動本程式；攝影機一能開啟就會自動連接。</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>掃描器的攝影機沒有送來畫面。程式會自動重試，起初每隔幾秒一次，之後間隔逐漸延長到一分鐘；攝影機一送來畫面就會顯示。若一直沒有畫面，請重新插拔 USB 線。</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>掃描器已連接，但系統不允許目前的使用者使用它的攝影機（%@）。請讓管理員把你加入 video 群組，然後登出並重新登入。</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>掃描器所在的 USB 連接埠沒有足夠的頻寬傳送畫面，通常是因為同一集線器上還有其他攝影機。請把掃描器直接插到電腦的另一個 USB 連接埠上，或拔下其他攝影機，然後重新插上掃描器。</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>掃描器的攝影機無法以本程式可以讀取的格式傳送所需尺寸的畫面，重新插拔或重新啟動掃描器都無法改變。請聯絡技術支援。</translation></message>
</context>
</TS>
