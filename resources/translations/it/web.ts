<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>Il servizio non è raggiungibile. Controlli la rete e riprovi.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>Il server non risponde. Riprovi più tardi.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>Il server ha segnalato un errore (HTTP %d). Riprovi più tardi.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>Impossibile interpretare la risposta del server. Riprovi più tardi.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>Il server ha rifiutato la richiesta (codice %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>L’uso della rete è disattivato in Impostazioni › Privacy, in alto a destra nella schermata Pagine.</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>Questo servizio non ha ancora un indirizzo. Può inserirne uno in Impostazioni › Privacy, in alto a destra nella schermata Pagine.</translation></message>
<message><source>请先登录。</source><translation>Acceda prima al suo account.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>Il server non ha indicato un file di firmware con il relativo checksum. Lo scanner non è stato modificato.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>Impossibile scaricare il firmware. Lo scanner non è stato modificato.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>Il download non corrisponde al suo checksum: è danneggiato o è stato manomesso. Lo scanner non è stato modificato.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>Lo scanner è stato scollegato, quindi non è stato scritto nulla. Lo ricolleghi e riprovi.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>Lo scanner non ha accettato il nuovo firmware. Controlli il cavo USB e riprovi.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>Il firmware è stato scritto, ma lo scanner non si è ricollegato. Lo spenga e lo riaccenda.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>Il firmware è stato aggiornato. Lo scanner ora usa la versione %@.</translation></message>
<message><source>未设置</source><translation>Non impostato</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>Non salvato: inserisca un indirizzo che inizi con https://</translation></message>
<message><source>查看详情</source><translation>Ulteriori informazioni</translation></message>
<message><source>标为已读</source><translation>Segna come letto</translation></message>
<message><source>没有消息</source><translation>Nessun messaggio</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>I nuovi messaggi vengono scaricati a ogni avvio dell’applicazione.</translation></message>
<message><source>服务地址</source><translation>Indirizzi dei servizi</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>Un servizio senza indirizzo non viene mai contattato.</translation></message>
<message><source>更新、消息与反馈</source><translation>Aggiornamenti, messaggi e segnalazioni</translation></message>
<message><source>账号与公式识别</source><translation>Account e riconoscimento delle formule</translation></message>
<message><source>帮助网站</source><translation>Sito di aiuto</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>Impossibile aprire un browser. Visiti %@</translation></message>
<message><source>检查更新</source><translation>Verifica aggiornamenti</translation></message>
<message><source>前往下载</source><translation>Scarica</translation></message>
<message><source>更新固件</source><translation>Aggiorna il firmware</translation></message>
<message><source>当前版本</source><translation>Versione installata</translation></message>
<message><source>正在检查更新…</source><translation>Verifica degli aggiornamenti…</translation></message>
<message><source>已是最新版本。</source><translation>È già installata la versione più recente.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>Lo scanner non ha indicato il proprio modello, quindi non è possibile verificare se il firmware proposto è adatto. Ricolleghi lo scanner e riprovi.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>Il firmware proposto non è adatto a questo scanner.</translation></message>
<message><source>发现新版本：%@</source><translation>È disponibile la versione %@.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>Non scolleghi né spenga lo scanner finché l’aggiornamento non è terminato.</translation></message>
<message><source>正在下载固件…</source><translation>Download del firmware…</translation></message>
<message><source>正在写入扫描仪…</source><translation>Scrittura sullo scanner…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>Riavvio dello scanner…</translation></message>
<message><source>软件有新版本：%@</source><translation>È disponibile la versione %@ di questa applicazione</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>È disponibile il firmware %@ per il suo scanner</translation></message>
<message><source>来自制造商的通知</source><translation>Un avviso del produttore</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>Questo aggiornamento è necessario per continuare.</translation></message>
<message><source>版本更新</source><translation>Aggiornamento</translation></message>
<message><source>不再提示此版本</source><translation>Non segnalare più questa versione</translation></message>
<message><source>以后再说</source><translation>Più tardi</translation></message>
<message><source>立即更新</source><translation>Aggiorna ora</translation></message>
<message><source>登录</source><translation>Accedi</translation></message>
<message><source>注册</source><translation>Crea un account</translation></message>
<message><source>用户名或手机号</source><translation>Nome utente o numero di cellulare</translation></message>
<message><source>登录密码</source><translation>Password</translation></message>
<message><source>记住密码，保持登录</source><translation>Ricorda la password e mantieni l’accesso</translation></message>
<message><source>请输入用户名和密码。</source><translation>Inserisca nome utente e password.</translation></message>
<message><source>正在登录…</source><translation>Accesso in corso…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Formule rimanenti: %@</translation></message>
<message><source>不限</source><translation>illimitate</translation></message>
<message><source>个人中心</source><translation>Account</translation></message>
<message><source>退出登录</source><translation>Disconnetti</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>Se il problema persiste, si disconnetta e acceda di nuovo.</translation></message>
<message><source>问题反馈</source><translation>Segnala un problema</translation></message>
<message><source>反馈</source><translation>Segnala</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>Che cosa non va in questa pagina?</translation></message>
<message><source>意见建议</source><translation>Invia un suggerimento</translation></message>
<message><source>您希望我们改进什么？</source><translation>Che cosa vorrebbe che migliorassimo?</translation></message>
<message><source>保存为文件…</source><translation>Salva come file…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>La segnalazione include questa pagina, le sue foto originali, i dati laser, il registro, la versione del software e il numero di serie dello scanner.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>Vengono allegati la versione del software e il numero di serie dello scanner.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>Il servizio di segnalazione non è disponibile: la segnalazione viene salvata in un file, che potrà inviare personalmente all’assistenza.</translation></message>
<message><source>请先填写描述。</source><translation>Scriva prima una descrizione.</translation></message>
<message><source>正在发送…</source><translation>Invio in corso…</translation></message>
<message><source>正在保存…</source><translation>Salvataggio in corso…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Inviato. Grazie per la segnalazione.</translation></message>
<message><source>已保存至 %@</source><translation>Salvato come %@</translation></message>
<message><source>无法保存报告：%@</source><translation>Impossibile salvare la segnalazione: %@</translation></message>
<message><source>技术支持</source><translation>Assistenza tecnica</translation></message>
<message><source>日志文件夹</source><translation>Cartella dei registri</translation></message>
<message><source>在线帮助</source><translation>Aiuto online</translation></message>
<message><source>软件更新</source><translation>Aggiornamento del software</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>L’applicazione verifica anche gli aggiornamenti a ogni avvio.</translation></message>
<message><source>固件更新</source><translation>Aggiornamento del firmware</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>Il firmware è il programma interno dello scanner. Un aggiornamento richiede alcuni minuti e riavvia lo scanner.</translation></message>
<message><source>消息通知</source><translation>Messaggi</translation></message>
<message><source>来自制造商的消息。</source><translation>Messaggi dal produttore.</translation></message>
<message><source>有新版本</source><translation>È disponibile una nuova versione</translation></message>
<message><source>有未读消息</source><translation>Ci sono messaggi non letti</translation></message>
<message><source>查看账号信息</source><translation>Visualizza il suo account</translation></message>
<message><source>登录账号</source><translation>Accedi al suo account</translation></message>
<message><source>未登录</source><translation>Accesso non effettuato</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>Come scansionare libri, e altri tutorial</translation></message>
<message><source>官方教程</source><translation>Tutorial</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (ancora %n clic)</numerusform><numerusform>%@ (ancora %n clic)</numerusform></translation></message>
<message><source>公式识别</source><translation>Formule</translation></message>
<message><source>公式云识别</source><translation>Riconoscimento delle formule</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>Lo scanner non è collegato.
Controlli il cavo e riprovi.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Tracci prima un riquadro attorno a una formula.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>attività</translation></message>
<message><source>正在进行公式识别</source><translation>Riconoscimento delle formule in corso</translation></message>
<message><source>框选公式</source><translation>Riquadra le formule</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Tracci un riquadro attorno a ogni formula, fino a %d. Le immagini nei riquadri vengono inviate al servizio di riconoscimento.</translation></message>
<message><source>已框选：%d / %d</source><translation>Riquadri: %d su %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>Il risultato si apre come documento Word. Ne salvi una copia: viene eliminato quando esce dall’applicazione.</translation></message>
<message><source>账号</source><translation>Account</translation></message>
<message><source>识别</source><translation>Riconosci</translation></message>
<message><source>公式识别任务</source><translation>Attività sulle formule</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>Le formule vengono riconosciute da un servizio online. Acceda per usarlo.</translation></message>
<message><source>公式</source><translation>Formula</translation></message>
</context>
</TS>
