<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Zamknij</translation></message>
<message><source>警告</source><translation>Uwaga</translation></message>
<message><source>完成</source><translation>Gotowe</translation></message>
<message><source>进度</source><translation>Postęp</translation></message>
<message><source>减小</source><translation>Zmniejsz</translation></message>
<message><source>增大</source><translation>Zwiększ</translation></message>
<message><source>扫描仪已连接</source><translation>Skaner podłączony</translation></message>
<message><source>%@ 已连接</source><translation>Podłączono: %@</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Nie rozpoznano skanera</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Odłącz skaner i podłącz go ponownie. Jeśli to nie pomoże, zaktualizuj program.</translation></message>
<message><source>未连接扫描仪</source><translation>Nie podłączono skanera</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Podłącz skaner kablem USB i włącz go.</translation></message>
<message><source>扫描文件</source><translation>Strony</translation></message>
<message><source>展台视频</source><translation>Wideo</translation></message>
<message><source>设置</source><translation>Ustawienia</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Zamieniaj książki i dokumenty w płaskie, czyste strony cyfrowe.</translation></message>
<message><source>扫描仪</source><translation>Skaner</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Skanuj strony, porządkuj je i eksportuj do PDF lub tekstu.</translation></message>
<message><source>视频展台</source><translation>Wizualizer</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Pokazuj obraz na żywo, rysuj na nim i nagrywaj go.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>Gdzie kupiono skaner?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>Pytamy tylko raz, a pytanie można pominąć.</translation></message>
<message><source>Skrim 在线商店</source><translation>Sklep internetowy Skrim</translation></message>
<message><source>其他渠道</source><translation>Gdzie indziej</translation></message>
<message><source>下一步</source><translation>Dalej</translation></message>
<message><source>上一步</source><translation>Wstecz</translation></message>
<message><source>跳过</source><translation>Pomiń</translation></message>
<message><source>留下您的电子邮箱</source><translation>Zostaw nam swój adres e-mail</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>Adres zostanie wysłany do producenta razem z odpowiedzią.</translation></message>
<message><source>电子邮箱地址</source><translation>Adres e-mail</translation></message>
<message><source>发送</source><translation>Wyślij</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Wpisz adres e-mail.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>To nie wygląda na adres e-mail. Sprawdź go.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>Rozdzielczość, DPI i inne opcje pojawią się tutaj po podłączeniu skanera.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>Ten skaner nie ma tu ustawień do zmiany.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>Aby zmienić język, trzeba ponownie uruchomić program. Lista stron zostanie wyczyszczona; zapisane strony pozostaną w swoim folderze. Uruchomić ponownie teraz?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>Nie udało się zapisać języka, więc program nie zostanie ponownie uruchomiony.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>Ponowne uruchomienie przerwie niezakończone zadania w tle.</translation></message>
<message><source>立即重启</source><translation>Uruchom ponownie</translation></message>
<message><source>软件版本</source><translation>Wersja</translation></message>
<message><source>设备型号</source><translation>Model urządzenia</translation></message>
<message><source>序列号</source><translation>Numer seryjny</translation></message>
<message><source>固件版本</source><translation>Wersja firmware'u</translation></message>
<message><source>打开日志文件夹</source><translation>Otwórz folder dzienników</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>Nie udało się otworzyć menedżera plików. Dzienniki znajdują się tutaj: %@</translation></message>
<message><source>允许软件使用网络</source><translation>Zezwalaj programowi na korzystanie z sieci</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz (Europa, Afryka, Australia, większość Azji)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz (Ameryka Północna, Brazylia, Korea Południowa)</translation></message>
<message><source>%@（默认）</source><translation>%@ (domyślnie)</translation></message>
<message><source>宽度</source><translation>Szerokość</translation></message>
<message><source>请输入 %d 至 %d</source><translation>Od %d do %d</translation></message>
<message><source>× %d 像素</source><translation>× %d px</translation></message>
<message><source>分辨率</source><translation>Rozdzielczość</translation></message>
<message><source>自定义</source><translation>Własna</translation></message>
<message><source>图片质量</source><translation>Jakość obrazu</translation></message>
<message><source>文件更小</source><translation>Mniejsze pliki</translation></message>
<message><source>细节更多</source><translation>Więcej szczegółów</translation></message>
<message><source>先左页，后右页</source><translation>Najpierw lewa strona</translation></message>
<message><source>先右页，后左页</source><translation>Najpierw prawa strona</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>Nie można zapisywać w %@. Wybierz inny folder.</translation></message>
<message><source>更改…</source><translation>Zmień…</translation></message>
<message><source>页面文件夹</source><translation>Folder stron</translation></message>
<message><source>录像文件夹</source><translation>Folder nagrań</translation></message>
<message><source>截图文件夹</source><translation>Folder zrzutów ekranu</translation></message>
<message><source>通用</source><translation>Ogólne</translation></message>
<message><source>扫描设置</source><translation>Skanowanie</translation></message>
<message><source>通知</source><translation>Powiadomienia</translation></message>
<message><source>语言</source><translation>Język</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>Po zmianie języka program uruchomi się ponownie.</translation></message>
<message><source>帮助</source><translation>Pomoc</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>Kontaktując się z pomocą techniczną, dołącz te informacje i dzienniki.</translation></message>
<message><source>隐私</source><translation>Prywatność</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>Skanowanie, edycja i eksport odbywają się na tym komputerze. Gdy ta opcja jest wyłączona, program nigdy nie łączy się z siecią.</translation></message>
<message><source>光源频率</source><translation>Częstotliwość sieci</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Wybierz częstotliwość sieci elektrycznej w swoim regionie, aby oświetlenie w pomieszczeniu nie powodowało migotania ani pasów.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>Rozmiar każdego zdjęcia. Więcej pikseli to więcej szczegółów, ale dłuższe przetwarzanie i większe pliki.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>Gęstość pikseli zapisywana z każdą stroną; od niej zależy rozmiar wydruku.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>Jakość JPEG nowo zeskanowanych stron.</translation></message>
<message><source>页面顺序</source><translation>Kolejność stron</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>Kolejność, w jakiej dwie strony otwartej książki trafiają na listę.</translation></message>
<message><source>保存位置</source><translation>Miejsce zapisu</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Każda seria skanów trafia tutaj do podfolderu nazwanego datą. Zmiana obowiązuje od następnej serii.</translation></message>
<message><source>录像与截图</source><translation>Nagrania</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>Miejsce, w którym wizualizer zapisuje nagrania i zrzuty ekranu.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Przywracanie nieprzetworzonych stron</translation></message>
<message><source>停止并清空列表</source><translation>Zatrzymaj i wyczyść listę</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>Zatrzymanie wyczyści listę stron i porzuci strony jeszcze nieprzetworzone.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>Strony już przetworzone pozostaną w %@, skąd można je ponownie zaimportować.</translation></message>
<message><source>恢复这些拍摄？</source><translation>Przywrócić te zdjęcia?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>Poprzednim razem program nie zakończył pracy prawidłowo. Przywrócić listę stron i przetworzyć zdjęcia, które jeszcze czekały?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n strona nie została jeszcze przetworzona. Jeśli jej nie przywrócisz, zostanie utracona.</numerusform><numerusform>%n strony nie zostały jeszcze przetworzone. Jeśli ich nie przywrócisz, zostaną utracone.</numerusform><numerusform>%n stron nie zostało jeszcze przetworzonych. Jeśli ich nie przywrócisz, zostaną utracone.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Odrzuć je</translation></message>
<message><source>恢复</source><translation>Przywróć</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>Najpierw zaznacz na liście po prawej pliki, na których chcesz pracować.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>Najpierw zaznacz na liście po prawej co najmniej jedną gotową stronę JPG.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Niektóre zadania w tle nie zostały zakończone. Przerwać je i zakończyć?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Rozpoznawanie tekstu: %n zadanie w toku</numerusform><numerusform>Rozpoznawanie tekstu: %n zadania w toku</numerusform><numerusform>Rozpoznawanie tekstu: %n zadań w toku</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>Zakończyć teraz? Lista stron i kopie robocze zostaną wyczyszczone. Zapisane strony pozostaną w swoim folderze.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n strona nie została jeszcze przetworzona. Jeśli zakończysz teraz, zostanie utracona.</numerusform><numerusform>%n strony nie zostały jeszcze przetworzone. Jeśli zakończysz teraz, zostaną utracone.</numerusform><numerusform>%n stron nie zostało jeszcze przetworzonych. Jeśli zakończysz teraz, zostaną utracone.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>Trwa aktualizacja firmware'u, więc nie można jeszcze zakończyć. Nie odłączaj skanera.</translation></message>
<message><source>退出</source><translation>Zakończ</translation></message>
<message><source>正在卸载引擎...</source><translation>Zatrzymywanie rozpoznawania tekstu…</translation></message>
<message><source>正在删除文件…</source><translation>Usuwanie plików…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>Dysk odpowiada powoli. Zamknij okno ponownie, aby zakończyć od razu; przy następnym uruchomieniu ta lista zostanie zaproponowana ponownie.</translation></message>
<message><source>以下文件无法删除：</source><translation>Nie udało się usunąć tych plików:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Jeśli zakończysz, pozostaną w swoim folderze. Wybierz Anuluj, aby zostały na liście, sprawdź uprawnienia do folderu i usuń je ponownie.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Jeśli uruchomisz ponownie, pozostaną w swoim folderze. Wybierz Anuluj, aby zostały na liście, sprawdź uprawnienia do folderu i usuń je ponownie.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>Jeszcze %n błąd. Strony, których nie udało się zapisać, są oznaczone na liście.</numerusform><numerusform>Jeszcze %n błędy. Strony, których nie udało się zapisać, są oznaczone na liście.</numerusform><numerusform>Jeszcze %n błędów. Strony, których nie udało się zapisać, są oznaczone na liście.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner jest już uruchomiony.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Nie udało się ponownie uruchomić Skrim Scanner. Uruchom aplikację ponownie z pulpitu.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>Operacja „%@” nie została dokończona przed zamknięciem programu: %n z %@ stron pozostała bez zmian:</numerusform><numerusform>Operacja „%@” nie została dokończona przed zamknięciem programu: %n z %@ stron pozostały bez zmian:</numerusform><numerusform>Operacja „%@” nie została dokończona przed zamknięciem programu: %n z %@ stron pozostało bez zmian:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>Jeśli przywrócisz listę, te strony zostaną zaznaczone, aby można je było przetworzyć ponownie.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>Nie udało się odczytać pliku ustawień, więc wszystkie ustawienia wróciły do wartości domyślnych. Sprawdź folder stron i inne opcje w sekcji „Ustawienia” (w prawym górnym rogu ekranu Strony).</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>Poprzedni plik zachowano jako %@.</translation></message>
</context>
</TS>
