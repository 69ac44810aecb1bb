<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>Počítač je vytížený, proto může automatické skenování přehlédnout otočení stránky. Zkontrolujte poslední stránky a další stránku otočte až po pořízení snímku.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>Obrazová služba, která sleduje otáčení stránek, se opakovaně neočekávaně ukončila a teď ji nelze spustit, takže automatické skenování nyní otočení stránky nepozná. Zkontrolujte poslední stránky a každou stránku snímejte tlačítkem „Skenovat“; pokud to trvá, spusťte program znovu.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>Služba zpracování obrazu, která rozpoznává otočení stránky, nemohla zkontrolovat některé snímky, takže automatické skenování mohlo otočení stránky přehlédnout. Zkontrolujte poslední stránky.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>Právě pořízenou stránku se nepodařilo uložit. Zkontrolujte volné místo na disku a naskenujte tuto stránku znovu.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>Skenování není k dispozici, protože nebyl nalezen pomocník zařízení. Nainstalujte balíček skrim-scanner, a pokud už je nainstalován, spusťte v terminálu:
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>Pomocník zařízení odepřel přístup ke skeneru. Spusťte program v aktivní místní relaci pracovního prostředí a zkontrolujte, zda běží služba polkit.</translation></message>
<message><source>文件类型：</source><translation>Typ souboru:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>Kameru skeneru používá jiný program. Zavřete ho a skener se připojí sám.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>Tento program má otevřeno tolik souborů, kolik systém dovolí, a nemůže otevřít kameru skeneru (%@). Restartujte program; kamera se připojí sama, jakmile ji bude možné otevřít.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>Kamera skeneru neposílá obraz. Program to sám zkouší znovu, nejprve každých několik sekund, potom v delších odstupech až do jedné minuty, a obraz zobrazí, jakmile ho kamera pošle. Pokud obraz nepřijde vůbec, odpojte kabel USB a znovu jej připojte.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>Skener je připojen, ale systém vám nedovoluje používat jeho kameru (%@). Požádejte správce, aby vás přidal do skupiny „video“, a pak se odhlaste a znovu přihlaste.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>USB port, ke kterému je skener připojen, nemá dost šířky pásma pro přenos obrazu, obvykle proto, že je na stejném rozbočovači další kamera. Připojte skener přímo k jinému portu USB počítače nebo odpojte druhou kameru a pak skener znovu připojte.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>Kamera skeneru nemůže posílat obraz potřebné velikosti ve formátu, který tento program umí přečíst; odpojení ani vypnutí a zapnutí skeneru na tom nic nezmění. Obraťte se na podporu.</translation></message>
</context>
</TS>
