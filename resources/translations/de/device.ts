<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>Der Computer ist ausgelastet, daher kann das automatische Scannen ein Umblättern verpassen. Prüfen Sie die letzten Seiten und warten Sie nach jedem Umblättern, bis die Seite erfasst ist.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>Der Bilddienst, der das Umblättern erkennt, wurde wiederholt unerwartet beendet und kann vorerst nicht gestartet werden, daher erkennt das automatische Scannen jetzt kein Umblättern. Prüfen Sie die letzten Seiten und erfassen Sie jede Seite mit der Schaltfläche „Scannen“; wenn das so bleibt, starten Sie das Programm neu.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>Der Bilddienst, der das Umblättern erkennt, konnte einige Bilder nicht prüfen, daher hat das automatische Scannen womöglich ein Umblättern verpasst. Prüfen Sie die letzten Seiten.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>Die eben erfasste Seite konnte nicht gespeichert werden. Prüfen Sie, ob auf der Festplatte Platz frei ist, und scannen Sie die Seite dann erneut.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>Scannen ist nicht möglich, weil das Gerätehilfsprogramm nicht gefunden wurde. Installieren Sie das Paket skrim-scanner oder führen Sie, falls es bereits installiert ist, Folgendes in einem Terminal aus:
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>Das Gerätehilfsprogramm hat den Zugriff auf den Scanner verweigert. Starten Sie dieses Programm in der aktiven lokalen Desktopsitzung und prüfen Sie, ob der Dienst polkit läuft.</translation></message>
<message><source>文件类型：</source><translation>Dateityp:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>Ein anderes Programm verwendet die Kamera des Scanners. Schließen Sie dieses Programm, dann verbindet sich der Scanner von selbst.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>Dieses Programm hat so viele Dateien geöffnet, wie das System zulässt, und kann die Kamera des Scanners (%@) nicht öffnen. Starten Sie das Programm neu; die Kamera verbindet sich von selbst, sobald sie geöffnet werden kann.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>Die Kamera des Scanners sendet kein Bild. Das Programm versucht es von selbst erneut, zuerst alle paar Sekunden, dann in längeren Abständen von bis zu einer Minute, und zeigt das Bild, sobald die Kamera es sendet. Kommt es nie, ziehen Sie das USB-Kabel ab und stecken Sie es wieder ein.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>Der Scanner ist angeschlossen, aber das System erlaubt Ihnen nicht, seine Kamera zu verwenden (%@). Bitten Sie Ihren Administrator, Sie der Gruppe „video“ hinzuzufügen, und melden Sie sich dann ab und wieder an.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>Am USB-Anschluss des Scanners reicht die Bandbreite nicht für sein Bild, meist weil eine weitere Kamera am selben Hub hängt. Schließen Sie den Scanner direkt an einen anderen USB-Anschluss des Computers an oder ziehen Sie die andere Kamera ab, und stecken Sie den Scanner dann wieder ein.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>Die Kamera des Scanners kann kein Bild in der benötigten Größe in einem Format senden, das dieses Programm lesen kann; Aus- und Einstecken oder Aus- und Einschalten des Scanners ändert daran nichts. Bitte wenden Sie sich an den Support.</translation></message>
</context>
</TS>
