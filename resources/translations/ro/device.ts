<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>Calculatorul este prea ocupat, așa că scanarea automată poate rata o întoarcere de pagină. Verificați ultimele pagini și așteptați fiecare fotografie înainte de a întoarce pagina următoare.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>Serviciul de imagine care detectează întoarcerea paginilor s-a oprit iar și iar și deocamdată nu poate fi pornit, așa că scanarea automată nu vede acum întoarcerea paginilor. Verificați ultimele pagini și fotografiați fiecare pagină cu butonul „Scanează”; dacă problema continuă, reporniți programul.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>Serviciul de imagini care detectează întoarcerea paginii nu a putut verifica unele cadre, așa că scanarea automată poate să fi ratat o întoarcere de pagină. Verificați ultimele pagini.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>Pagina abia fotografiată nu a putut fi salvată. Verificați dacă mai este spațiu liber pe disc, apoi scanați din nou pagina.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>Scanarea nu este disponibilă, deoarece asistentul de dispozitiv nu a fost găsit. Instalați pachetul skrim-scanner sau, dacă este deja instalat, rulați într-un terminal:
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>Asistentul de dispozitiv a refuzat accesul la scaner. Rulați acest program în sesiunea desktop locală activă și verificați dacă serviciul polkit rulează.</translation></message>
<message><source>文件类型：</source><translation>Tip fișier:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>Camera scanerului este folosită de alt program. Închideți acel program, iar scanerul se va conecta automat.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>Acest program are deschise atâtea fișiere câte permite sistemul și nu poate deschide camera scanerului (%@). Reporniți programul; camera se va conecta automat imediat ce poate fi deschisă.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>Camera scanerului nu trimite imaginea. Programul reîncearcă automat, mai întâi la câteva secunde, apoi la intervale tot mai lungi, de până la un minut, și afișează imaginea imediat ce camera o trimite. Dacă imaginea nu apare deloc, deconectați cablul USB și conectați-l din nou.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>Scanerul este conectat, dar sistemul nu vă permite să folosiți camera lui (%@). Cereți administratorului să vă adauge în grupul „video”, apoi deconectați-vă și conectați-vă din nou.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>Portul USB la care este conectat scanerul nu mai are suficientă lățime de bandă pentru a transmite imaginea, de obicei pentru că pe același hub se află o altă cameră. Conectați scanerul direct la alt port USB al computerului sau deconectați cealaltă cameră, apoi conectați din nou scanerul.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>Camera scanerului nu poate trimite o imagine de dimensiunea necesară într-un format pe care acest program îl poate citi; deconectarea sau oprirea și pornirea scanerului nu schimbă acest lucru. Contactați asistența.</translation></message>
</context>
</TS>
