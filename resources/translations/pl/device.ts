<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>Komputer jest mocno obciążony, więc automatyczne skanowanie może przeoczyć przewrócenie kartki. Sprawdź ostatnie strony i przewracaj kolejną kartkę dopiero po wykonaniu zdjęcia.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>Usługa obrazu, która wykrywa przewracanie kartek, raz po raz nieoczekiwanie się kończyła i na razie nie można jej uruchomić, więc automatyczne skanowanie nie wykrywa teraz przewrócenia kartki. Sprawdź ostatnie strony i skanuj każdą stronę przyciskiem „Skanuj”; jeśli to się powtarza, uruchom program ponownie.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>Usługa przetwarzania obrazu, która wykrywa przewracanie stron, nie mogła sprawdzić niektórych klatek, więc automatyczne skanowanie mogło przeoczyć przewrócenie strony. Sprawdź ostatnie strony.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>Nie udało się zapisać właśnie zeskanowanej strony. Sprawdź wolne miejsce na dysku, a potem zeskanuj tę stronę ponownie.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>Skanowanie jest niedostępne, ponieważ nie znaleziono pomocnika urządzenia. Zainstaluj pakiet skrim-scanner, a jeśli jest już zainstalowany, uruchom w terminalu:
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>Pomocnik urządzenia odmówił dostępu do skanera. Uruchom program w aktywnej lokalnej sesji pulpitu i sprawdź, czy usługa polkit działa.</translation></message>
<message><source>文件类型：</source><translation>Typ pliku:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>Kamera skanera jest używana przez inny program. Zamknij ten program, a skaner połączy się automatycznie.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>Ten program ma otwartych tyle plików, ile pozwala system, i nie może otworzyć kamery skanera (%@). Uruchom program ponownie; kamera połączy się automatycznie, gdy tylko będzie można ją otworzyć.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>Kamera skanera nie przesyła obrazu. Program sam ponawia próby, najpierw co kilka sekund, potem coraz rzadziej, aż do raza na minutę, i pokaże obraz, gdy tylko kamera go prześle. Jeśli obraz się nie pojawi, odłącz kabel USB i podłącz go ponownie.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>Skaner jest podłączony, ale system nie pozwala ci używać jego kamery (%@). Poproś administratora o dodanie cię do grupy „video”, a następnie wyloguj się i zaloguj ponownie.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>Port USB, do którego podłączony jest skaner, ma za mało przepustowości, aby przesyłać obraz, zwykle dlatego, że do tego samego koncentratora podłączona jest inna kamera. Podłącz skaner bezpośrednio do innego portu USB komputera lub odłącz drugą kamerę, a następnie podłącz skaner ponownie.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>Kamera skanera nie może przesyłać obrazu o potrzebnym rozmiarze w formacie, który ten program potrafi odczytać; odłączenie jej ani wyłączenie i ponowne włączenie skanera tego nie zmieni. Skontaktuj się z pomocą techniczną.</translation></message>
</context>
</TS>
