<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>Služba není dostupná. Zkontrolujte připojení k síti a zkuste to znovu.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>Server neodpovídá. Zkuste to později.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>Server ohlásil chybu (HTTP %d). Zkuste to později.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>Odpovědi serveru se nepodařilo porozumět. Zkuste to později.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>Server požadavek odmítl (kód %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>Přístup k síti je vypnutý v části Nastavení › Soukromí vpravo nahoře na obrazovce Stránky.</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>Tato služba zatím nemá adresu. Můžete ji zadat v části Nastavení › Soukromí vpravo nahoře na obrazovce Stránky.</translation></message>
<message><source>请先登录。</source><translation>Nejdřív se přihlaste.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>Server neuvedl soubor firmwaru ani jeho kontrolní součet. Skener nebyl změněn.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>Firmware se nepodařilo stáhnout. Skener nebyl změněn.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>Stažený soubor neodpovídá kontrolnímu součtu: je poškozený nebo byl podvržen. Skener nebyl změněn.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>Skener byl odpojen, proto se nic nezapsalo. Připojte jej a zkuste to znovu.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>Skener nový firmware nepřijal. Zkontrolujte kabel USB a zkuste to znovu.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>Firmware byl zapsán, ale skener se zatím znovu nepřipojil. Vypněte skener a znovu jej zapněte.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>Firmware byl aktualizován. Aktuální verze: %@</translation></message>
<message><source>未设置</source><translation>Nenastaveno</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>Neuloženo: zadejte adresu začínající https://</translation></message>
<message><source>查看详情</source><translation>Více informací</translation></message>
<message><source>标为已读</source><translation>Označit jako přečtené</translation></message>
<message><source>没有消息</source><translation>Žádné zprávy</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>Nové zprávy se načítají při každém spuštění programu.</translation></message>
<message><source>服务地址</source><translation>Adresy služeb</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>Služba bez adresy se nikdy nepoužije.</translation></message>
<message><source>更新、消息与反馈</source><translation>Aktualizace, zprávy a zpětná vazba</translation></message>
<message><source>账号与公式识别</source><translation>Účet a rozpoznávání vzorců</translation></message>
<message><source>帮助网站</source><translation>Web s nápovědou</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>Prohlížeč se nepodařilo otevřít. Navštivte: %@</translation></message>
<message><source>检查更新</source><translation>Zkontrolovat aktualizace</translation></message>
<message><source>前往下载</source><translation>Stáhnout</translation></message>
<message><source>更新固件</source><translation>Aktualizovat firmware</translation></message>
<message><source>当前版本</source><translation>Nainstalovaná verze</translation></message>
<message><source>正在检查更新…</source><translation>Hledání aktualizací…</translation></message>
<message><source>已是最新版本。</source><translation>Máte nejnovější verzi.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>Skener neuvedl svůj model, proto nelze ověřit, zda mu nabízený firmware odpovídá. Připojte skener znovu a zkuste to ještě jednou.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>Nabízený firmware není pro tento skener určen.</translation></message>
<message><source>发现新版本：%@</source><translation>Je k dispozici verze %@.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>Dokud aktualizace neskončí, skener neodpojujte ani nevypínejte.</translation></message>
<message><source>正在下载固件…</source><translation>Stahování firmwaru…</translation></message>
<message><source>正在写入扫描仪…</source><translation>Zápis do skeneru…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>Skener se restartuje…</translation></message>
<message><source>软件有新版本：%@</source><translation>Je k dispozici verze programu %@</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>Pro váš skener je k dispozici firmware %@</translation></message>
<message><source>来自制造商的通知</source><translation>Zpráva od výrobce</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>Bez této aktualizace nelze pokračovat.</translation></message>
<message><source>版本更新</source><translation>Aktualizace</translation></message>
<message><source>不再提示此版本</source><translation>Na tuto verzi už neupozorňovat</translation></message>
<message><source>以后再说</source><translation>Později</translation></message>
<message><source>立即更新</source><translation>Aktualizovat nyní</translation></message>
<message><source>登录</source><translation>Přihlásit se</translation></message>
<message><source>注册</source><translation>Vytvořit účet</translation></message>
<message><source>用户名或手机号</source><translation>Uživatelské jméno nebo číslo mobilu</translation></message>
<message><source>登录密码</source><translation>Heslo</translation></message>
<message><source>记住密码，保持登录</source><translation>Zapamatovat heslo a neodhlašovat</translation></message>
<message><source>请输入用户名和密码。</source><translation>Zadejte uživatelské jméno a heslo.</translation></message>
<message><source>正在登录…</source><translation>Přihlašování…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Zbývající vzorce: %@</translation></message>
<message><source>不限</source><translation>bez omezení</translation></message>
<message><source>个人中心</source><translation>Účet</translation></message>
<message><source>退出登录</source><translation>Odhlásit se</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>Pokud se problém opakuje, odhlaste se a znovu se přihlaste.</translation></message>
<message><source>问题反馈</source><translation>Nahlásit problém</translation></message>
<message><source>反馈</source><translation>Nahlásit</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>Co je s touto stránkou špatně?</translation></message>
<message><source>意见建议</source><translation>Navrhnout zlepšení</translation></message>
<message><source>您希望我们改进什么？</source><translation>Co bychom měli zlepšit?</translation></message>
<message><source>保存为文件…</source><translation>Uložit jako soubor…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>Hlášení obsahuje tuto stránku, její původní snímky, data laseru, protokol, verzi programu a sériové číslo skeneru.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>Přiloží se verze programu a sériové číslo skeneru.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>Služba pro zpětnou vazbu teď není dostupná, proto se hlášení uloží do souboru, který můžete technické podpoře poslat sami.</translation></message>
<message><source>请先填写描述。</source><translation>Nejdřív vyplňte popis.</translation></message>
<message><source>正在发送…</source><translation>Odesílání…</translation></message>
<message><source>正在保存…</source><translation>Ukládání…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Odesláno. Děkujeme za zpětnou vazbu.</translation></message>
<message><source>已保存至 %@</source><translation>Uloženo jako %@</translation></message>
<message><source>无法保存报告：%@</source><translation>Hlášení se nepodařilo uložit: %@</translation></message>
<message><source>技术支持</source><translation>Technická podpora</translation></message>
<message><source>日志文件夹</source><translation>Složka protokolů</translation></message>
<message><source>在线帮助</source><translation>Nápověda online</translation></message>
<message><source>软件更新</source><translation>Aktualizace programu</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>Program také při každém spuštění hledá aktualizace.</translation></message>
<message><source>固件更新</source><translation>Aktualizace firmwaru</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>Firmware je program uvnitř skeneru. Aktualizace trvá několik minut a poté se skener restartuje.</translation></message>
<message><source>消息通知</source><translation>Zprávy</translation></message>
<message><source>来自制造商的消息。</source><translation>Novinky od výrobce.</translation></message>
<message><source>有新版本</source><translation>Je k dispozici nová verze</translation></message>
<message><source>有未读消息</source><translation>Máte nepřečtené zprávy</translation></message>
<message><source>查看账号信息</source><translation>Zobrazit účet</translation></message>
<message><source>登录账号</source><translation>Přihlásit se k účtu</translation></message>
<message><source>未登录</source><translation>Nepřihlášeno</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>Skenování knih a další návody</translation></message>
<message><source>官方教程</source><translation>Návody</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (zbývá %n kliknutí)</numerusform><numerusform>%@ (zbývají %n kliknutí)</numerusform><numerusform>%@ (zbývá %n kliknutí)</numerusform></translation></message>
<message><source>公式识别</source><translation>Vzorce</translation></message>
<message><source>公式云识别</source><translation>Rozpoznávání vzorců</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>Skener není připojen.
Zkontrolujte kabel a zkuste to znovu.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Nejdřív vyznačte vzorec rámečkem.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>úloha</translation></message>
<message><source>正在进行公式识别</source><translation>Rozpoznávání vzorců…</translation></message>
<message><source>框选公式</source><translation>Vyznačit vzorce</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Kolem každého vzorce vytáhněte rámeček, nejvýše %d. Obrázky v rámečcích se odešlou službě pro rozpoznávání.</translation></message>
<message><source>已框选：%d / %d</source><translation>Rámečky: %d z %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>Výsledek se otevře jako dokument Word. Uložte si jeho kopii: při ukončení programu se smaže.</translation></message>
<message><source>账号</source><translation>Účet</translation></message>
<message><source>识别</source><translation>Rozpoznat</translation></message>
<message><source>公式识别任务</source><translation>Úlohy rozpoznávání vzorců</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>Vzorce rozpoznává online služba. Chcete-li ji používat, přihlaste se.</translation></message>
<message><source>公式</source><translation>Vzorce</translation></message>
</context>
</TS>
