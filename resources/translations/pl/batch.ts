<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Zastosuj</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>Nie udało się zmienić %n strony; pozostała bez zmian. Sprawdź, czy plik można odczytać i czy dysk nie jest pełny:</numerusform><numerusform>Nie udało się zmienić %n stron; pozostały bez zmian. Sprawdź, czy pliki można odczytać i czy dysk nie jest pełny:</numerusform><numerusform>Nie udało się zmienić %n stron; pozostały bez zmian. Sprawdź, czy pliki można odczytać i czy dysk nie jest pełny:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>Nie udało się zmienić %n strony; pozostała bez zmian. Zamknij inne programy, aby zwolnić pamięć, a potem wykonaj operację na tej stronie jeszcze raz:</numerusform><numerusform>Nie udało się zmienić %n stron; pozostały bez zmian. Zamknij inne programy, aby zwolnić pamięć, a potem wykonaj operację na tych stronach jeszcze raz:</numerusform><numerusform>Nie udało się zmienić %n stron; pozostały bez zmian. Zamknij inne programy, aby zwolnić pamięć, a potem wykonaj operację na tych stronach jeszcze raz:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n kartka pozostała bez zmian, bo jej druga strona nie została jeszcze dołączona. Najpierw ponów lub usuń drugą stronę, a potem uruchom operację ponownie dla tej kartki:</numerusform><numerusform>%n kartki pozostały bez zmian, bo ich drugie strony nie zostały jeszcze dołączone. Najpierw ponów lub usuń drugie strony, a potem uruchom operację ponownie dla tych kartek:</numerusform><numerusform>%n kartek pozostało bez zmian, bo ich drugie strony nie zostały jeszcze dołączone. Najpierw ponów lub usuń drugie strony, a potem uruchom operację ponownie dla tych kartek:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>Usługa przetwarzania obrazów nieoczekiwanie się zatrzymała. Nie udało się zmienić %n strony; pozostała bez zmian. Usługa uruchomi się ponownie sama: wykonaj operację na tej stronie jeszcze raz:</numerusform><numerusform>Usługa przetwarzania obrazów nieoczekiwanie się zatrzymała. Nie udało się zmienić %n stron; pozostały bez zmian. Usługa uruchomi się ponownie sama: wykonaj operację na tych stronach jeszcze raz:</numerusform><numerusform>Usługa przetwarzania obrazów nieoczekiwanie się zatrzymała. Nie udało się zmienić %n stron; pozostały bez zmian. Usługa uruchomi się ponownie sama: wykonaj operację na tych stronach jeszcze raz:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>Nie udało się sprawdzić %n strony. Sprawdź, czy plik można odczytać:</numerusform><numerusform>Nie udało się sprawdzić %n stron. Sprawdź, czy pliki można odczytać:</numerusform><numerusform>Nie udało się sprawdzić %n stron. Sprawdź, czy pliki można odczytać:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>Usługa przetwarzania obrazów nieoczekiwanie się zatrzymała. Nie udało się sprawdzić %n strony. Usługa uruchomi się ponownie sama: sprawdź tę stronę jeszcze raz:</numerusform><numerusform>Usługa przetwarzania obrazów nieoczekiwanie się zatrzymała. Nie udało się sprawdzić %n stron. Usługa uruchomi się ponownie sama: sprawdź te strony jeszcze raz:</numerusform><numerusform>Usługa przetwarzania obrazów nieoczekiwanie się zatrzymała. Nie udało się sprawdzić %n stron. Usługa uruchomi się ponownie sama: sprawdź te strony jeszcze raz:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>Nie można utworzyć podglądu</translation></message>
<message><source>向左转 90°</source><translation>90° w lewo</translation></message>
<message><source>向右转 90°</source><translation>90° w prawo</translation></message>
<message><source>上下镜像</source><translation>Odbij w pionie</translation></message>
<message><source>左右镜像</source><translation>Odbij w poziomie</translation></message>
<message><source>转 180°</source><translation>O 180°</translation></message>
<message><source>批量旋转已完成</source><translation>Strony zostały obrócone.</translation></message>
<message><source>批量手写擦除已完成</source><translation>Pismo odręczne zostało usunięte.</translation></message>
<message><source>同时把纸张变白</source><translation>Wybiel też papier</translation></message>
<message><source>背景优化</source><translation>Tło</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>Pismo odręczne zostanie usunięte, a druk pozostanie. Tej operacji nie można cofnąć, więc najpierw przejrzyj podglądy.</translation></message>
<message><source>批量补孔已完成</source><translation>Otwory zostały wypełnione.</translation></message>
<message><source>最小</source><translation>Najmniejsza</translation></message>
<message><source>最大</source><translation>Największa</translation></message>
<message><source>孔的直径</source><translation>Średnica otworów</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>Otwory po dziurkaczu tej wielkości przy krawędziach strony zostaną wypełnione kolorem papieru.</translation></message>
<message><source>10 号信封</source><translation>Koperta nr 10</translation></message>
<message><source>长形 3 号信封</source><translation>Koperta Chou 3</translation></message>
<message><source>DL 信封</source><translation>Koperta DL</translation></message>
<message><source>批量标准化已完成</source><translation>Strony zostały ujednolicone.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Każda strona zostanie proporcjonalnie przeskalowana i wyśrodkowana na białym arkuszu tego formatu.</translation></message>
<message><source>批量调整大小已完成</source><translation>Rozmiar stron został zmieniony.</translation></message>
<message><source>像素尺寸</source><translation>Rozmiar w pikselach</translation></message>
<message><source>质量越低，文件越小。</source><translation>Im niższa jakość, tym mniejsze pliki.</translation></message>
<message><source>第一页：%@ → %@</source><translation>Pierwsza strona: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>Nazwy stron zostały zmienione.</translation></message>
<message><source>前缀</source><translation>Przedrostek</translation></message>
<message><source>起始编号</source><translation>Zacznij od</translation></message>
<message><source>步长</source><translation>Krok</translation></message>
<message><source>位数</source><translation>Liczba cyfr</translation></message>
<message><source>编号</source><translation>Numeracja</translation></message>
<message><source>新扫描的页面将命名为</source><translation>Nowe skany otrzymają nazwy</translation></message>
<message><source>新名称</source><translation>Nowe nazwy</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Wpisz wszystkie trzy liczby, każdą co najmniej 1. Przedrostek nie może zawierać znaku „/” ani zaczynać się od kropki.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>Nie udało się zmienić nazw; wszystkie strony zachowały dotychczasowe nazwy: %@</translation></message>
<message><source>正在查找空白页…</source><translation>Wyszukiwanie pustych stron…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>Znalezione strony zostaną najpierw wyświetlone – wtedy zdecydujesz, które usunąć.</translation></message>
<message><source>没有找到空白页</source><translation>Nie znaleziono pustych stron</translation></message>
<message><source>没有需要删除的页面。</source><translation>Nie ma nic do usunięcia.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Puste strony: %ld z %ld</translation></message>
<message><source>灰色</source><translation>Szary</translation></message>
<message><source>黑色</source><translation>Czarny</translation></message>
<message><source>红色</source><translation>Czerwony</translation></message>
<message><source>橙色</source><translation>Pomarańczowy</translation></message>
<message><source>绿色</source><translation>Zielony</translation></message>
<message><source>蓝色</source><translation>Niebieski</translation></message>
<message><source>白色</source><translation>Biały</translation></message>
<message><source>自定义水印</source><translation>Własny znak wodny</translation></message>
<message><source>水印文字</source><translation>Tekst</translation></message>
<message><source>字体</source><translation>Czcionka</translation></message>
<message><source>文字大小</source><translation>Rozmiar</translation></message>
<message><source>文字颜色</source><translation>Kolor</translation></message>
<message><source>不透明度</source><translation>Krycie</translation></message>
<message><source>机密</source><translation>Poufne</translation></message>
<message><source>草稿</source><translation>Wersja robocza</translation></message>
<message><source>副本</source><translation>Kopia</translation></message>
<message><source>样本</source><translation>Wzór</translation></message>
<message><source>严禁复制</source><translation>Nie kopiować</translation></message>
<message><source>左上</source><translation>U góry po lewej</translation></message>
<message><source>上方居中</source><translation>U góry na środku</translation></message>
<message><source>右上</source><translation>U góry po prawej</translation></message>
<message><source>左侧居中</source><translation>Na środku po lewej</translation></message>
<message><source>正中</source><translation>Na środku</translation></message>
<message><source>右侧居中</source><translation>Na środku po prawej</translation></message>
<message><source>左下</source><translation>U dołu po lewej</translation></message>
<message><source>下方居中</source><translation>U dołu na środku</translation></message>
<message><source>右下</source><translation>U dołu po prawej</translation></message>
<message><source>批量添加水印已完成</source><translation>Znak wodny został dodany.</translation></message>
<message><source>文字方向</source><translation>Kierunek</translation></message>
<message><source>位置</source><translation>Położenie</translation></message>
<message><source>自定义…</source><translation>Własny…</translation></message>
<message><source>斜向</source><translation>Ukośnie</translation></message>
<message><source>平放</source><translation>Poziomo</translation></message>
<message><source>裁剪框</source><translation>Ramka przycinania</translation></message>
<message><source>我知道了</source><translation>Rozumiem</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Przeciągnij znaczniki na linijkach lub wpisz liczby, aby ustawić marginesy wszystkich stron.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Przeciągnij przerywaną linię na stronie, aby zmienić tylko tę stronę. Od tej chwili ma ona własne marginesy.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Przed przycięciem przejrzyj strony: tej operacji nie można cofnąć.</translation></message>
<message><source>观看视频教程</source><translation>Obejrzyj samouczek wideo</translation></message>
<message><source>留白</source><translation>Zamaluj na biało</translation></message>
<message><source>切除</source><translation>Odetnij</translation></message>
<message><source>已单独调整</source><translation>Zmieniono ręcznie</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>Te marginesy dotyczą wszystkich stron oprócz zmienionych ręcznie.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n strona zostanie pusta przy tych marginesach.
Przyciąć mimo to?</numerusform><numerusform>%n strony zostaną puste przy tych marginesach.
Przyciąć mimo to?</numerusform><numerusform>%n stron zostanie pustych przy tych marginesach.
Przyciąć mimo to?</numerusform></translation></message>
<message><source>上边</source><translation>Górny</translation></message>
<message><source>下边</source><translation>Dolny</translation></message>
<message><source>左边</source><translation>Lewy</translation></message>
<message><source>右边</source><translation>Prawy</translation></message>
<message><source>专业裁剪已完成！</source><translation>Strony zostały przycięte.</translation></message>
<message><source>从每一边裁去</source><translation>Odetnij z każdego boku</translation></message>
<message><source>从中心向外保留</source><translation>Zachowaj wokół środka</translation></message>
<message><source>所有页面</source><translation>Wszystkie strony</translation></message>
<message><source>仅单页</source><translation>Tylko pojedyncze</translation></message>
<message><source>边距</source><translation>Marginesy</translation></message>
<message><source>框外部分</source><translation>Poza ramką</translation></message>
<message><source>应用于</source><translation>Zastosuj do</translation></message>
<message><source>一次裁剪多个页面</source><translation>Przycinanie wielu stron naraz</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>Krawędzie zostały przycięte.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Wszystkie strony zostały pominięte, więc nic nie zmieniono.</translation></message>
<message><source>左页保留宽度</source><translation>Szerokość lewej strony</translation></message>
<message><source>右页保留宽度</source><translation>Szerokość prawej strony</translation></message>
<message><source>外侧边</source><translation>Krawędzie zewnętrzne</translation></message>
<message><source>中缝</source><translation>Środek rozkładówki</translation></message>
<message><source>上下边</source><translation>Góra i dół</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Przycinanie krawędzi rozkładówki</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>Zaznaczenie nie zawiera stron rozkładówki. Zaznacz lewą i prawą stronę rozkładówki, a potem spróbuj ponownie.</translation></message>
<message><source>批量调整色彩已完成</source><translation>Tryb kolorów został zmieniony.</translation></message>
<message><source>批量调整画质已完成</source><translation>Jakość została dostosowana.</translation></message>
<message><source>调整幅度</source><translation>Korekta</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>Zmiany są liczone od obecnego wyglądu każdej strony; 0 niczego nie zmienia.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>Kolory zostaną odtworzone z oryginalnej strony, więc wcześniejsze zmiany, np. przycięcie, zostaną cofnięte.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Zatrzymano: przetworzono %@ z %n strony. Pozostałe nie zostały zmienione.</numerusform><numerusform>Zatrzymano: przetworzono %@ z %n stron. Pozostałe nie zostały zmienione.</numerusform><numerusform>Zatrzymano: przetworzono %@ z %n stron. Pozostałe nie zostały zmienione.</numerusform></translation></message>
</context>
</TS>
