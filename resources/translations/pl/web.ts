<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>Usługa jest nieosiągalna. Sprawdź połączenie z siecią i spróbuj ponownie.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>Serwer nie odpowiada. Spróbuj ponownie później.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>Serwer zgłosił błąd (HTTP %d). Spróbuj ponownie później.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>Nie udało się zrozumieć odpowiedzi serwera. Spróbuj ponownie później.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>Serwer odrzucił żądanie (kod %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>Korzystanie z sieci jest wyłączone w sekcji „Ustawienia › Prywatność” (w prawym górnym rogu ekranu Strony).</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>Ta usługa nie ma jeszcze adresu. Można go wpisać w sekcji „Ustawienia › Prywatność” (w prawym górnym rogu ekranu Strony).</translation></message>
<message><source>请先登录。</source><translation>Najpierw się zaloguj.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>Serwer nie wskazał pliku firmware'u ani jego sumy kontrolnej. Skaner nie został zmieniony.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>Nie udało się pobrać firmware'u. Skaner nie został zmieniony.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>Pobrany plik nie zgadza się z sumą kontrolną: jest uszkodzony lub został podmieniony. Skaner nie został zmieniony.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>Skaner został odłączony, więc niczego nie zapisano. Podłącz go i spróbuj ponownie.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>Skaner nie przyjął nowego firmware'u. Sprawdź kabel USB i spróbuj ponownie.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>Firmware został zapisany, ale skaner jeszcze się nie połączył. Wyłącz skaner i włącz go ponownie.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>Firmware został zaktualizowany. Obecna wersja: %@</translation></message>
<message><source>未设置</source><translation>Nie ustawiono</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>Nie zapisano: wpisz adres zaczynający się od https://</translation></message>
<message><source>查看详情</source><translation>Szczegóły</translation></message>
<message><source>标为已读</source><translation>Oznacz jako przeczytane</translation></message>
<message><source>没有消息</source><translation>Brak wiadomości</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>Nowe wiadomości są pobierane przy każdym uruchomieniu programu.</translation></message>
<message><source>服务地址</source><translation>Adresy usług</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>Usługa bez adresu nigdy nie jest używana.</translation></message>
<message><source>更新、消息与反馈</source><translation>Aktualizacje, wiadomości i opinie</translation></message>
<message><source>账号与公式识别</source><translation>Konto i rozpoznawanie wzorów</translation></message>
<message><source>帮助网站</source><translation>Witryna pomocy</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>Nie udało się otworzyć przeglądarki. Odwiedź: %@</translation></message>
<message><source>检查更新</source><translation>Sprawdź aktualizacje</translation></message>
<message><source>前往下载</source><translation>Pobierz</translation></message>
<message><source>更新固件</source><translation>Zaktualizuj firmware</translation></message>
<message><source>当前版本</source><translation>Zainstalowana wersja</translation></message>
<message><source>正在检查更新…</source><translation>Sprawdzanie aktualizacji…</translation></message>
<message><source>已是最新版本。</source><translation>Masz najnowszą wersję.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>Skaner nie podał swojego modelu, więc nie można sprawdzić, czy oferowany firmware do niego pasuje. Podłącz skaner ponownie i spróbuj jeszcze raz.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>Oferowany firmware nie pasuje do tego skanera.</translation></message>
<message><source>发现新版本：%@</source><translation>Dostępna jest wersja %@.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>Nie odłączaj ani nie wyłączaj skanera, dopóki aktualizacja się nie zakończy.</translation></message>
<message><source>正在下载固件…</source><translation>Pobieranie firmware'u…</translation></message>
<message><source>正在写入扫描仪…</source><translation>Zapisywanie w skanerze…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>Skaner uruchamia się ponownie…</translation></message>
<message><source>软件有新版本：%@</source><translation>Dostępna jest wersja %@ programu</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>Dla skanera dostępny jest firmware %@</translation></message>
<message><source>来自制造商的通知</source><translation>Wiadomość od producenta</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>Ta aktualizacja jest wymagana do dalszej pracy.</translation></message>
<message><source>版本更新</source><translation>Aktualizacja</translation></message>
<message><source>不再提示此版本</source><translation>Nie przypominaj o tej wersji</translation></message>
<message><source>以后再说</source><translation>Później</translation></message>
<message><source>立即更新</source><translation>Zaktualizuj teraz</translation></message>
<message><source>登录</source><translation>Zaloguj się</translation></message>
<message><source>注册</source><translation>Utwórz konto</translation></message>
<message><source>用户名或手机号</source><translation>Nazwa użytkownika lub numer telefonu</translation></message>
<message><source>登录密码</source><translation>Hasło</translation></message>
<message><source>记住密码，保持登录</source><translation>Zapamiętaj hasło i nie wylogowuj mnie</translation></message>
<message><source>请输入用户名和密码。</source><translation>Wpisz nazwę użytkownika i hasło.</translation></message>
<message><source>正在登录…</source><translation>Logowanie…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Pozostało wzorów: %@</translation></message>
<message><source>不限</source><translation>bez limitu</translation></message>
<message><source>个人中心</source><translation>Konto</translation></message>
<message><source>退出登录</source><translation>Wyloguj się</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>Jeśli problem będzie się powtarzał, wyloguj się i zaloguj ponownie.</translation></message>
<message><source>问题反馈</source><translation>Zgłoś problem</translation></message>
<message><source>反馈</source><translation>Zgłoś</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>Co jest nie tak z tą stroną?</translation></message>
<message><source>意见建议</source><translation>Zaproponuj zmianę</translation></message>
<message><source>您希望我们改进什么？</source><translation>Co możemy ulepszyć?</translation></message>
<message><source>保存为文件…</source><translation>Zapisz jako plik…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>Zgłoszenie zawiera tę stronę, jej oryginalne zdjęcia, dane lasera, dziennik, wersję programu i numer seryjny skanera.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>Zostaną dołączone wersja programu i numer seryjny skanera.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>Usługa zgłoszeń jest teraz niedostępna, więc zgłoszenie zostanie zapisane w pliku, który można samodzielnie wysłać do pomocy technicznej.</translation></message>
<message><source>请先填写描述。</source><translation>Najpierw wpisz opis.</translation></message>
<message><source>正在发送…</source><translation>Wysyłanie…</translation></message>
<message><source>正在保存…</source><translation>Zapisywanie…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Wysłano. Dziękujemy za opinię.</translation></message>
<message><source>已保存至 %@</source><translation>Zapisano jako %@</translation></message>
<message><source>无法保存报告：%@</source><translation>Nie udało się zapisać zgłoszenia: %@</translation></message>
<message><source>技术支持</source><translation>Pomoc techniczna</translation></message>
<message><source>日志文件夹</source><translation>Folder dzienników</translation></message>
<message><source>在线帮助</source><translation>Pomoc online</translation></message>
<message><source>软件更新</source><translation>Aktualizacja programu</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>Program sprawdza też aktualizacje przy każdym uruchomieniu.</translation></message>
<message><source>固件更新</source><translation>Aktualizacja firmware'u</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>Firmware (oprogramowanie sprzętowe) to program wewnątrz skanera. Aktualizacja trwa kilka minut, a potem skaner uruchamia się ponownie.</translation></message>
<message><source>消息通知</source><translation>Wiadomości</translation></message>
<message><source>来自制造商的消息。</source><translation>Wiadomości od producenta.</translation></message>
<message><source>有新版本</source><translation>Dostępna jest nowa wersja</translation></message>
<message><source>有未读消息</source><translation>Masz nieprzeczytane wiadomości</translation></message>
<message><source>查看账号信息</source><translation>Pokaż konto</translation></message>
<message><source>登录账号</source><translation>Zaloguj się na konto</translation></message>
<message><source>未登录</source><translation>Nie zalogowano</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>Skanowanie książek i inne samouczki</translation></message>
<message><source>官方教程</source><translation>Samouczki</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (pozostało %n kliknięcie)</numerusform><numerusform>%@ (pozostały %n kliknięcia)</numerusform><numerusform>%@ (pozostało %n kliknięć)</numerusform></translation></message>
<message><source>公式识别</source><translation>Wzory</translation></message>
<message><source>公式云识别</source><translation>Rozpoznawanie wzorów</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>Skaner nie jest podłączony.
Sprawdź kabel i spróbuj ponownie.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Najpierw zaznacz wzór ramką.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>zadanie</translation></message>
<message><source>正在进行公式识别</source><translation>Rozpoznawanie wzorów…</translation></message>
<message><source>框选公式</source><translation>Zaznacz wzory</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Zaznacz ramką każdy wzór, najwyżej %d. Obrazy z ramek zostaną wysłane do usługi rozpoznawania.</translation></message>
<message><source>已框选：%d / %d</source><translation>Ramki: %d z %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>Wynik otworzy się jako dokument Word. Zapisz jego kopię: po zamknięciu programu zostanie usunięty.</translation></message>
<message><source>账号</source><translation>Konto</translation></message>
<message><source>识别</source><translation>Rozpoznaj</translation></message>
<message><source>公式识别任务</source><translation>Zadania rozpoznawania wzorów</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>Wzory rozpoznaje usługa online. Aby z niej korzystać, zaloguj się.</translation></message>
<message><source>公式</source><translation>Wzory</translation></message>
</context>
</TS>
