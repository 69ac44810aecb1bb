<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>Der Dienst ist nicht erreichbar. Prüfen Sie das Netzwerk und versuchen Sie es erneut.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>Der Server antwortet nicht. Versuchen Sie es später erneut.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>Der Server hat einen Fehler gemeldet (HTTP %d). Versuchen Sie es später erneut.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>Die Antwort des Servers war unverständlich. Versuchen Sie es später erneut.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>Der Server hat die Anfrage abgelehnt (Code %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>Die Netzwerknutzung ist unter Einstellungen › Datenschutz ausgeschaltet (oben rechts auf dem Bildschirm „Seiten“).</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>Für diesen Dienst ist noch keine Adresse eingetragen. Sie können eine unter Einstellungen › Datenschutz eingeben (oben rechts auf dem Bildschirm „Seiten“).</translation></message>
<message><source>请先登录。</source><translation>Bitte melden Sie sich zuerst an.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>Der Server hat keine Firmware-Datei mit Prüfsumme genannt. Der Scanner wurde nicht verändert.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>Die Firmware konnte nicht heruntergeladen werden. Der Scanner wurde nicht verändert.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>Der Download stimmt nicht mit seiner Prüfsumme überein: Er ist beschädigt oder wurde manipuliert. Der Scanner wurde nicht verändert.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>Die Verbindung zum Scanner wurde getrennt, daher wurde nichts geschrieben. Schließen Sie ihn an und versuchen Sie es erneut.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>Der Scanner hat die neue Firmware nicht angenommen. Prüfen Sie das USB-Kabel und versuchen Sie es erneut.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>Die Firmware wurde geschrieben, aber der Scanner hat sich nicht wieder gemeldet. Schalten Sie ihn aus und wieder ein.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>Die Firmware wurde aktualisiert. Auf dem Scanner läuft jetzt %@.</translation></message>
<message><source>未设置</source><translation>Nicht festgelegt</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>Nicht gespeichert: Geben Sie eine Adresse ein, die mit https:// beginnt.</translation></message>
<message><source>查看详情</source><translation>Mehr erfahren</translation></message>
<message><source>标为已读</source><translation>Als gelesen markieren</translation></message>
<message><source>没有消息</source><translation>Keine Nachrichten</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>Neue Nachrichten werden bei jedem Start der Anwendung abgerufen.</translation></message>
<message><source>服务地址</source><translation>Dienstadressen</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>Ein Dienst ohne Adresse wird nie kontaktiert.</translation></message>
<message><source>更新、消息与反馈</source><translation>Updates, Nachrichten und Rückmeldungen</translation></message>
<message><source>账号与公式识别</source><translation>Konto und Formelerkennung</translation></message>
<message><source>帮助网站</source><translation>Hilfe-Website</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>Es konnte kein Browser geöffnet werden. Bitte besuchen Sie %@</translation></message>
<message><source>检查更新</source><translation>Nach Updates suchen</translation></message>
<message><source>前往下载</source><translation>Herunterladen</translation></message>
<message><source>更新固件</source><translation>Firmware aktualisieren</translation></message>
<message><source>当前版本</source><translation>Installierte Version</translation></message>
<message><source>正在检查更新…</source><translation>Nach Updates wird gesucht …</translation></message>
<message><source>已是最新版本。</source><translation>Die neueste Version ist installiert.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>Der Scanner hat sein Modell nicht genannt, daher lässt sich nicht prüfen, ob die angebotene Firmware zu ihm passt. Schließen Sie den Scanner erneut an und versuchen Sie es noch einmal.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>Die angebotene Firmware passt nicht zu diesem Scanner.</translation></message>
<message><source>发现新版本：%@</source><translation>Version %@ ist verfügbar.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>Ziehen Sie den Scanner nicht ab und schalten Sie ihn nicht aus, bis das Update abgeschlossen ist.</translation></message>
<message><source>正在下载固件…</source><translation>Firmware wird heruntergeladen …</translation></message>
<message><source>正在写入扫描仪…</source><translation>Wird auf den Scanner geschrieben …</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>Der Scanner startet neu …</translation></message>
<message><source>软件有新版本：%@</source><translation>Version %@ dieser Anwendung ist verfügbar</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>Firmware %@ ist für Ihren Scanner verfügbar</translation></message>
<message><source>来自制造商的通知</source><translation>Eine Mitteilung des Herstellers</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>Sie benötigen dieses Update, um weiterzuarbeiten.</translation></message>
<message><source>版本更新</source><translation>Update</translation></message>
<message><source>不再提示此版本</source><translation>Nicht mehr an diese Version erinnern</translation></message>
<message><source>以后再说</source><translation>Später</translation></message>
<message><source>立即更新</source><translation>Jetzt aktualisieren</translation></message>
<message><source>登录</source><translation>Anmelden</translation></message>
<message><source>注册</source><translation>Konto erstellen</translation></message>
<message><source>用户名或手机号</source><translation>Benutzername oder Handynummer</translation></message>
<message><source>登录密码</source><translation>Passwort</translation></message>
<message><source>记住密码，保持登录</source><translation>Passwort merken und angemeldet bleiben</translation></message>
<message><source>请输入用户名和密码。</source><translation>Geben Sie Ihren Benutzernamen und Ihr Passwort ein.</translation></message>
<message><source>正在登录…</source><translation>Anmeldung läuft …</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Verbleibende Formeln: %@</translation></message>
<message><source>不限</source><translation>unbegrenzt</translation></message>
<message><source>个人中心</source><translation>Konto</translation></message>
<message><source>退出登录</source><translation>Abmelden</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>Wenn das weiterhin passiert, melden Sie sich ab und wieder an.</translation></message>
<message><source>问题反馈</source><translation>Problem melden</translation></message>
<message><source>反馈</source><translation>Melden</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>Was stimmt mit dieser Seite nicht?</translation></message>
<message><source>意见建议</source><translation>Vorschlag machen</translation></message>
<message><source>您希望我们改进什么？</source><translation>Was sollen wir verbessern?</translation></message>
<message><source>保存为文件…</source><translation>Als Datei speichern …</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>Der Bericht enthält diese Seite, ihre Originalfotos, die Laserdaten, das Protokoll, die Softwareversion und die Seriennummer des Scanners.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>Die Softwareversion und die Seriennummer des Scanners werden beigefügt.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>Der Rückmeldedienst ist nicht verfügbar. Der Bericht wird daher als Datei gespeichert, die Sie selbst an den Support senden können.</translation></message>
<message><source>请先填写描述。</source><translation>Schreiben Sie zuerst eine Beschreibung.</translation></message>
<message><source>正在发送…</source><translation>Wird gesendet …</translation></message>
<message><source>正在保存…</source><translation>Wird gespeichert …</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Gesendet. Vielen Dank für Ihre Rückmeldung.</translation></message>
<message><source>已保存至 %@</source><translation>Gespeichert als %@</translation></message>
<message><source>无法保存报告：%@</source><translation>Der Bericht konnte nicht gespeichert werden: %@</translation></message>
<message><source>技术支持</source><translation>Technischer Support</translation></message>
<message><source>日志文件夹</source><translation>Protokollordner</translation></message>
<message><source>在线帮助</source><translation>Online-Hilfe</translation></message>
<message><source>软件更新</source><translation>Software-Update</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>Die Anwendung sucht außerdem bei jedem Start nach Updates.</translation></message>
<message><source>固件更新</source><translation>Firmware-Update</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>Die Firmware ist das Programm im Inneren des Scanners. Ein Update dauert einige Minuten und startet den Scanner neu.</translation></message>
<message><source>消息通知</source><translation>Nachrichten</translation></message>
<message><source>来自制造商的消息。</source><translation>Nachrichten vom Hersteller.</translation></message>
<message><source>有新版本</source><translation>Eine neue Version ist verfügbar</translation></message>
<message><source>有未读消息</source><translation>Es gibt ungelesene Nachrichten</translation></message>
<message><source>查看账号信息</source><translation>Ihr Konto anzeigen</translation></message>
<message><source>登录账号</source><translation>Bei Ihrem Konto anmelden</translation></message>
<message><source>未登录</source><translation>Nicht angemeldet</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>Bücher scannen und weitere Anleitungen</translation></message>
<message><source>官方教程</source><translation>Anleitungen</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (noch %n Klick)</numerusform><numerusform>%@ (noch %n Klicks)</numerusform></translation></message>
<message><source>公式识别</source><translation>Formeln</translation></message>
<message><source>公式云识别</source><translation>Formelerkennung</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>Der Scanner ist nicht verbunden.
Prüfen Sie das Kabel und versuchen Sie es erneut.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Ziehen Sie zuerst einen Rahmen um eine Formel.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>Aufgabe</translation></message>
<message><source>正在进行公式识别</source><translation>Formelerkennung läuft</translation></message>
<message><source>框选公式</source><translation>Formeln markieren</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Ziehen Sie um jede Formel einen Rahmen, höchstens %d. Die Bilder in den Rahmen werden an den Erkennungsdienst gesendet.</translation></message>
<message><source>已框选：%d / %d</source><translation>Rahmen: %d von %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>Das Ergebnis öffnet sich als Word-Dokument. Speichern Sie eine Kopie davon: Es wird beim Beenden gelöscht.</translation></message>
<message><source>账号</source><translation>Konto</translation></message>
<message><source>识别</source><translation>Erkennen</translation></message>
<message><source>公式识别任务</source><translation>Formelaufgaben</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>Formeln werden von einem Online-Dienst erkannt. Melden Sie sich an, um ihn zu nutzen.</translation></message>
<message><source>公式</source><translation>Formel</translation></message>
</context>
</TS>
