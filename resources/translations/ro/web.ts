<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>Serviciul nu poate fi accesat. Verificați rețeaua și încercați din nou.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>Serverul nu răspunde. Încercați din nou mai târziu.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>Serverul a raportat o eroare (HTTP %d). Încercați din nou mai târziu.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>Răspunsul serverului nu a putut fi înțeles. Încercați din nou mai târziu.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>Serverul a refuzat cererea (cod %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>Folosirea rețelei este dezactivată în Setări › Confidențialitate, în colțul din dreapta sus al ecranului Pagini.</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>Acest serviciu nu are încă o adresă. Puteți introduce una în Setări › Confidențialitate, în colțul din dreapta sus al ecranului Pagini.</translation></message>
<message><source>请先登录。</source><translation>Autentificați-vă mai întâi.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>Serverul nu a indicat niciun fișier de firmware cu suma lui de control. Scanerul nu a fost modificat.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>Firmware-ul nu a putut fi descărcat. Scanerul nu a fost modificat.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>Descărcarea nu corespunde sumei de control: este deteriorată sau a fost modificată de altcineva. Scanerul nu a fost modificat.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>Scanerul a fost deconectat, așa că nu s-a scris nimic. Conectați-l și încercați din nou.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>Scanerul nu a acceptat noul firmware. Verificați cablul USB și încercați din nou.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>Firmware-ul a fost scris, dar scanerul nu s-a mai reconectat. Opriți-l și porniți-l din nou.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>Firmware-ul a fost actualizat. Scanerul folosește acum versiunea %@.</translation></message>
<message><source>未设置</source><translation>Nedefinit</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>Nesalvat: introduceți o adresă care începe cu https://</translation></message>
<message><source>查看详情</source><translation>Aflați mai multe</translation></message>
<message><source>标为已读</source><translation>Marchează ca citit</translation></message>
<message><source>没有消息</source><translation>Niciun mesaj</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>Mesajele noi sunt preluate la fiecare pornire a aplicației.</translation></message>
<message><source>服务地址</source><translation>Adresele serviciilor</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>Un serviciu fără adresă nu este contactat niciodată.</translation></message>
<message><source>更新、消息与反馈</source><translation>Actualizări, mesaje și sugestii</translation></message>
<message><source>账号与公式识别</source><translation>Cont și recunoașterea formulelor</translation></message>
<message><source>帮助网站</source><translation>Site de ajutor</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>Nu s-a putut deschide niciun navigator. Vizitați %@</translation></message>
<message><source>检查更新</source><translation>Caută actualizări</translation></message>
<message><source>前往下载</source><translation>Descarcă</translation></message>
<message><source>更新固件</source><translation>Actualizează firmware-ul</translation></message>
<message><source>当前版本</source><translation>Versiunea instalată</translation></message>
<message><source>正在检查更新…</source><translation>Se caută actualizări…</translation></message>
<message><source>已是最新版本。</source><translation>Este instalată cea mai nouă versiune.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>Scanerul nu și-a indicat modelul, așa că nu se poate verifica dacă firmware-ul oferit i se potrivește. Reconectați scanerul și încercați din nou.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>Firmware-ul oferit nu este potrivit pentru acest scaner.</translation></message>
<message><source>发现新版本：%@</source><translation>Versiunea %@ este disponibilă.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>Nu deconectați și nu opriți scanerul până la terminarea actualizării.</translation></message>
<message><source>正在下载固件…</source><translation>Se descarcă firmware-ul…</translation></message>
<message><source>正在写入扫描仪…</source><translation>Se scrie în scaner…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>Scanerul repornește…</translation></message>
<message><source>软件有新版本：%@</source><translation>Versiunea %@ a acestei aplicații este disponibilă</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>Firmware-ul %@ este disponibil pentru scanerul dumneavoastră</translation></message>
<message><source>来自制造商的通知</source><translation>O notificare de la producător</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>Aveți nevoie de această actualizare pentru a continua.</translation></message>
<message><source>版本更新</source><translation>Actualizare</translation></message>
<message><source>不再提示此版本</source><translation>Nu mai anunța această versiune</translation></message>
<message><source>以后再说</source><translation>Mai târziu</translation></message>
<message><source>立即更新</source><translation>Actualizează acum</translation></message>
<message><source>登录</source><translation>Autentificare</translation></message>
<message><source>注册</source><translation>Creează un cont</translation></message>
<message><source>用户名或手机号</source><translation>Nume de utilizator sau număr de mobil</translation></message>
<message><source>登录密码</source><translation>Parolă</translation></message>
<message><source>记住密码，保持登录</source><translation>Memorează parola și păstrează autentificarea</translation></message>
<message><source>请输入用户名和密码。</source><translation>Introduceți numele de utilizator și parola.</translation></message>
<message><source>正在登录…</source><translation>Se face autentificarea…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Formule rămase: %@</translation></message>
<message><source>不限</source><translation>nelimitat</translation></message>
<message><source>个人中心</source><translation>Cont</translation></message>
<message><source>退出登录</source><translation>Deconectare</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>Dacă problema persistă, deconectați-vă și autentificați-vă din nou.</translation></message>
<message><source>问题反馈</source><translation>Raportează o problemă</translation></message>
<message><source>反馈</source><translation>Raportează</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>Ce nu a mers bine la această pagină?</translation></message>
<message><source>意见建议</source><translation>Fă o sugestie</translation></message>
<message><source>您希望我们改进什么？</source><translation>Ce ați dori să îmbunătățim?</translation></message>
<message><source>保存为文件…</source><translation>Salvează ca fișier…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>Raportul conține această pagină, fotografiile ei originale, datele laser, jurnalul, versiunea aplicației și numărul de serie al scanerului.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>Se atașează versiunea aplicației și numărul de serie al scanerului.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>Serviciul de sugestii nu este disponibil, așa că raportul se salvează ca fișier, pe care îl puteți trimite dumneavoastră asistenței.</translation></message>
<message><source>请先填写描述。</source><translation>Scrieți mai întâi o descriere.</translation></message>
<message><source>正在发送…</source><translation>Se trimite…</translation></message>
<message><source>正在保存…</source><translation>Se salvează…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Trimis. Vă mulțumim pentru sugestie.</translation></message>
<message><source>已保存至 %@</source><translation>Salvat ca %@</translation></message>
<message><source>无法保存报告：%@</source><translation>Raportul nu a putut fi salvat: %@</translation></message>
<message><source>技术支持</source><translation>Asistență tehnică</translation></message>
<message><source>日志文件夹</source><translation>Dosarul jurnalelor</translation></message>
<message><source>在线帮助</source><translation>Ajutor online</translation></message>
<message><source>软件更新</source><translation>Actualizarea aplicației</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>Aplicația caută actualizări și la fiecare pornire.</translation></message>
<message><source>固件更新</source><translation>Actualizarea firmware-ului</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>Firmware-ul este programul din interiorul scanerului. O actualizare durează câteva minute și repornește scanerul.</translation></message>
<message><source>消息通知</source><translation>Mesaje</translation></message>
<message><source>来自制造商的消息。</source><translation>Mesaje de la producător.</translation></message>
<message><source>有新版本</source><translation>Este disponibilă o versiune nouă</translation></message>
<message><source>有未读消息</source><translation>Aveți mesaje necitite</translation></message>
<message><source>查看账号信息</source><translation>Vedeți contul dumneavoastră</translation></message>
<message><source>登录账号</source><translation>Autentificați-vă în cont</translation></message>
<message><source>未登录</source><translation>Neautentificat</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>Cum se scanează cărțile și alte tutoriale</translation></message>
<message><source>官方教程</source><translation>Tutoriale</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (a mai rămas %n clic)</numerusform><numerusform>%@ (au mai rămas %n clicuri)</numerusform><numerusform>%@ (au mai rămas %n de clicuri)</numerusform></translation></message>
<message><source>公式识别</source><translation>Formule</translation></message>
<message><source>公式云识别</source><translation>Recunoașterea formulelor</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>Scanerul nu este conectat.
Verificați cablul și încercați din nou.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Încadrați mai întâi o formulă.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>sarcina</translation></message>
<message><source>正在进行公式识别</source><translation>Se recunosc formulele</translation></message>
<message><source>框选公式</source><translation>Încadrează formulele</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Desenați un cadru în jurul fiecărei formule, cel mult %d. Imaginile din cadre sunt trimise serviciului de recunoaștere.</translation></message>
<message><source>已框选：%d / %d</source><translation>Cadre: %d din %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>Rezultatul se deschide ca document Word. Salvați o copie a lui: este șters când ieșiți din aplicație.</translation></message>
<message><source>账号</source><translation>Cont</translation></message>
<message><source>识别</source><translation>Recunoaște</translation></message>
<message><source>公式识别任务</source><translation>Sarcini de formule</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>Formulele sunt recunoscute de un serviciu online. Autentificați-vă pentru a-l folosi.</translation></message>
<message><source>公式</source><translation>Formulă</translation></message>
</context>
</TS>
