<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>Il computer è sovraccarico, quindi la scansione automatica potrebbe perdere un cambio di pagina. Controlli le ultime pagine e attenda ogni scatto prima di girare la pagina successiva.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>Il servizio immagini che rileva il cambio pagina si è chiuso più volte e per ora non può essere avviato, quindi la scansione automatica non rileva i cambi di pagina. Controlli le ultime pagine e acquisisca ogni pagina con il pulsante «Scansiona»; se continua, riavvii il programma.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>Il servizio immagini che rileva il cambio pagina non ha potuto esaminare alcuni fotogrammi, quindi la scansione automatica potrebbe aver perso un cambio pagina. Controlli le ultime pagine.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>Impossibile salvare la pagina appena scansionata. Controlli che ci sia spazio libero su disco, poi scansioni di nuovo quella pagina.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>La scansione non è disponibile perché l’assistente del dispositivo non è stato trovato. Installi il pacchetto skrim-scanner oppure, se è già installato, esegua questo comando in un terminale:
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>L’assistente del dispositivo ha negato l’accesso allo scanner. Avvii questo programma nella sessione desktop locale attiva e controlli che il servizio polkit sia in esecuzione.</translation></message>
<message><source>文件类型：</source><translation>Tipo di file:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>Un altro programma sta usando la fotocamera dello scanner. Chiudi quel programma e lo scanner si collegherà da solo.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>Questo programma ha aperto tutti i file che il sistema consente e non può aprire la fotocamera dello scanner (%@). Riavvia il programma; la fotocamera si collegherà da sola non appena potrà essere aperta.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>La fotocamera dello scanner non invia l’immagine. Il programma riprova da solo, prima ogni pochi secondi e poi a intervalli più lunghi, fino a un minuto, e mostra l’immagine appena la fotocamera la invia. Se non arriva mai, scolleghi il cavo USB e lo ricolleghi.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>Lo scanner è collegato, ma il sistema non ti consente di usarne la fotocamera (%@). Chiedi all’amministratore di aggiungerti al gruppo “video”, poi esci e accedi di nuovo.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>La porta USB a cui è collegato lo scanner non ha più banda sufficiente per trasmetterne l’immagine, di solito perché sullo stesso hub c’è un’altra fotocamera. Collega lo scanner direttamente a un’altra porta USB del computer, oppure scollega l’altra fotocamera, quindi ricollega lo scanner.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>La fotocamera dello scanner non può inviare un’immagine delle dimensioni richieste in un formato che questo programma sa leggere; scollegarla o spegnere e riaccendere lo scanner non cambia nulla. Contatta l’assistenza.</translation></message>
</context>
</TS>
