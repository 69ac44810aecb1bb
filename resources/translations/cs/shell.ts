<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Zavřít</translation></message>
<message><source>警告</source><translation>Upozornění</translation></message>
<message><source>完成</source><translation>Hotovo</translation></message>
<message><source>进度</source><translation>Průběh</translation></message>
<message><source>减小</source><translation>Snížit</translation></message>
<message><source>增大</source><translation>Zvýšit</translation></message>
<message><source>扫描仪已连接</source><translation>Skener je připojen</translation></message>
<message><source>%@ 已连接</source><translation>Připojeno: %@</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Skener nebyl rozpoznán</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Odpojte skener a znovu jej připojte. Pokud to nepomůže, aktualizujte program.</translation></message>
<message><source>未连接扫描仪</source><translation>Není připojen žádný skener</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Připojte skener kabelem USB a zapněte jej.</translation></message>
<message><source>扫描文件</source><translation>Stránky</translation></message>
<message><source>展台视频</source><translation>Videa</translation></message>
<message><source>设置</source><translation>Nastavení</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Převádějte knihy a dokumenty na rovné a čisté digitální stránky.</translation></message>
<message><source>扫描仪</source><translation>Skener</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Skenujte stránky, upravujte je a exportujte do PDF nebo textu.</translation></message>
<message><source>视频展台</source><translation>Vizualizér</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Promítejte živý obraz, kreslete do něj a nahrávejte jej.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>Kde jste skener koupili?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>Ptáme se jen jednou a otázku můžete přeskočit.</translation></message>
<message><source>Skrim 在线商店</source><translation>Internetový obchod Skrim</translation></message>
<message><source>其他渠道</source><translation>Jinde</translation></message>
<message><source>下一步</source><translation>Další</translation></message>
<message><source>上一步</source><translation>Zpět</translation></message>
<message><source>跳过</source><translation>Přeskočit</translation></message>
<message><source>留下您的电子邮箱</source><translation>Zanechte nám svou e-mailovou adresu</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>Adresa bude odeslána výrobci spolu s vaší odpovědí.</translation></message>
<message><source>电子邮箱地址</source><translation>E-mailová adresa</translation></message>
<message><source>发送</source><translation>Odeslat</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Zadejte e-mailovou adresu.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>Toto nevypadá jako e-mailová adresa. Zkontrolujte ji.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>Rozlišení, DPI a další volby se zde zobrazí po připojení skeneru.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>Tento skener zde nemá žádná nastavení ke změně.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>Ke změně jazyka je nutné program restartovat. Seznam stránek bude vymazán, uložené stránky zůstanou ve své složce. Restartovat nyní?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>Jazyk se nepodařilo uložit, a proto se program nerestartuje.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>Restart přeruší nedokončené úlohy na pozadí.</translation></message>
<message><source>立即重启</source><translation>Restartovat</translation></message>
<message><source>软件版本</source><translation>Verze</translation></message>
<message><source>设备型号</source><translation>Model zařízení</translation></message>
<message><source>序列号</source><translation>Sériové číslo</translation></message>
<message><source>固件版本</source><translation>Verze firmwaru</translation></message>
<message><source>打开日志文件夹</source><translation>Otevřít složku protokolů</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>Správce souborů se nepodařilo otevřít. Protokoly jsou ve složce %@</translation></message>
<message><source>允许软件使用网络</source><translation>Povolit programu přístup k síti</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz (Evropa, Afrika, Austrálie, většina Asie)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz (Severní Amerika, Brazílie, Jižní Korea)</translation></message>
<message><source>%@（默认）</source><translation>%@ (výchozí)</translation></message>
<message><source>宽度</source><translation>Šířka</translation></message>
<message><source>请输入 %d 至 %d</source><translation>Od %d do %d</translation></message>
<message><source>× %d 像素</source><translation>× %d px</translation></message>
<message><source>分辨率</source><translation>Rozlišení</translation></message>
<message><source>自定义</source><translation>Vlastní</translation></message>
<message><source>图片质量</source><translation>Kvalita obrazu</translation></message>
<message><source>文件更小</source><translation>Menší soubory</translation></message>
<message><source>细节更多</source><translation>Více detailů</translation></message>
<message><source>先左页，后右页</source><translation>Nejdřív levá stránka</translation></message>
<message><source>先右页，后左页</source><translation>Nejdřív pravá stránka</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>Do složky %@ nelze ukládat. Zvolte jinou složku.</translation></message>
<message><source>更改…</source><translation>Změnit…</translation></message>
<message><source>页面文件夹</source><translation>Složka pro stránky</translation></message>
<message><source>录像文件夹</source><translation>Složka pro záznamy</translation></message>
<message><source>截图文件夹</source><translation>Složka pro snímky obrazovky</translation></message>
<message><source>通用</source><translation>Obecné</translation></message>
<message><source>扫描设置</source><translation>Skenování</translation></message>
<message><source>通知</source><translation>Oznámení</translation></message>
<message><source>语言</source><translation>Jazyk</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>Po změně jazyka se program restartuje.</translation></message>
<message><source>帮助</source><translation>Nápověda</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>Když se obracíte na technickou podporu, přiložte prosím tyto údaje a protokoly.</translation></message>
<message><source>隐私</source><translation>Soukromí</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>Skenování, úpravy i export probíhají v tomto počítači. Když tuto volbu vypnete, program se nikdy nepřipojí k síti.</translation></message>
<message><source>光源频率</source><translation>Frekvence sítě</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Zvolte frekvenci místní elektrické sítě, aby osvětlení v místnosti nezpůsobovalo blikání nebo pruhy.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>Velikost každého snímku. Více pixelů znamená více detailů, ale delší zpracování a větší soubory.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>Hustota pixelů uložená s každou stránkou; určuje, jak velká bude stránka při tisku.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>Kvalita JPEG nově naskenovaných stránek.</translation></message>
<message><source>页面顺序</source><translation>Pořadí stránek</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>Pořadí, v jakém se dvě stránky otevřené knihy přidávají do seznamu.</translation></message>
<message><source>保存位置</source><translation>Umístění pro ukládání</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Každá dávka skenů se ukládá sem do podsložky pojmenované podle data. Změna platí od příští dávky.</translation></message>
<message><source>录像与截图</source><translation>Záznamy</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>Kam vizualizér ukládá záznamy a snímky obrazovky.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Obnovování nezpracovaných stránek</translation></message>
<message><source>停止并清空列表</source><translation>Zastavit a vyprázdnit seznam</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>Zastavení vyprázdní seznam stránek a dosud nezpracované stránky zahodí.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>Již zpracované stránky zůstanou v %@, odkud je můžete znovu importovat.</translation></message>
<message><source>恢复这些拍摄？</source><translation>Obnovit tyto snímky?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>Program se minule neukončil správně. Obnovit seznam stránek a zpracovat snímky, které ještě čekaly?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n stránka ještě nebyla zpracována. Pokud ji neobnovíte, bude ztracena.</numerusform><numerusform>%n stránky ještě nebyly zpracovány. Pokud je neobnovíte, budou ztraceny.</numerusform><numerusform>%n stránek ještě nebylo zpracováno. Pokud je neobnovíte, budou ztraceny.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Zahodit je</translation></message>
<message><source>恢复</source><translation>Obnovit</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>Nejdřív v seznamu vpravo označte soubory, se kterými chcete pracovat.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>Nejdřív v seznamu vpravo označte alespoň jednu hotovou stránku JPG.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Některé úlohy na pozadí nejsou dokončeny. Přerušit je a ukončit program?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Rozpoznávání textu: %n úloha ve frontě</numerusform><numerusform>Rozpoznávání textu: %n úlohy ve frontě</numerusform><numerusform>Rozpoznávání textu: %n úloh ve frontě</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>Ukončit nyní? Seznam stránek a pracovní kopie budou vymazány. Uložené stránky zůstanou ve své složce.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n stránka ještě nebyla zpracována. Pokud program nyní ukončíte, bude ztracena.</numerusform><numerusform>%n stránky ještě nebyly zpracovány. Pokud program nyní ukončíte, budou ztraceny.</numerusform><numerusform>%n stránek ještě nebylo zpracováno. Pokud program nyní ukončíte, budou ztraceny.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>Probíhá aktualizace firmwaru, proto program zatím nelze ukončit. Skener prosím neodpojujte.</translation></message>
<message><source>退出</source><translation>Ukončit</translation></message>
<message><source>正在卸载引擎...</source><translation>Zastavování rozpoznávání textu…</translation></message>
<message><source>正在删除文件…</source><translation>Mazání souborů…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>Disk odpovídá pomalu. Zavřete okno znovu a aplikace se hned ukončí; při příštím spuštění vám tento seznam znovu nabídne.</translation></message>
<message><source>以下文件无法删除：</source><translation>Tyto soubory se nepodařilo smazat:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Když aplikaci ukončíte, zůstanou ve své složce. Zvolte Zrušit, aby zůstaly v seznamu, zkontrolujte oprávnění ke složce a smažte je znovu.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Když aplikaci restartujete, zůstanou ve své složce. Zvolte Zrušit, aby zůstaly v seznamu, zkontrolujte oprávnění ke složce a smažte je znovu.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>Ještě %n chyba. Stránky, které se nepodařilo uložit, jsou v seznamu označeny.</numerusform><numerusform>Ještě %n chyby. Stránky, které se nepodařilo uložit, jsou v seznamu označeny.</numerusform><numerusform>Ještě %n chyb. Stránky, které se nepodařilo uložit, jsou v seznamu označeny.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner už běží.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Skrim Scanner se nepodařilo znovu spustit. Spusťte jej znovu z plochy.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>Operace „%@“ nebyla při ukončení programu dokončena: %n z %@ stránek zůstala beze změny:</numerusform><numerusform>Operace „%@“ nebyla při ukončení programu dokončena: %n z %@ stránek zůstaly beze změny:</numerusform><numerusform>Operace „%@“ nebyla při ukončení programu dokončena: %n z %@ stránek zůstalo beze změny:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>Pokud seznam obnovíte, budou tyto stránky označené, abyste je mohli zpracovat znovu.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>Soubor s nastavením nebylo možné přečíst, proto se všechna nastavení vrátila na výchozí hodnoty. Zkontrolujte složku pro stránky a další volby v části Nastavení vpravo nahoře na obrazovce Stránky.</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>Původní soubor je uložen jako %@.</translation></message>
</context>
</TS>
