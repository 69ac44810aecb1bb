<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>Nie udało się otworzyć programu do wyświetlania obrazów. Strona znajduje się tutaj: %@</translation></message>
<message><source>框选区域</source><translation>Obszar zaznaczenia</translation></message>
<message><source>全部删除</source><translation>Usuń wszystko</translation></message>
<message><source>实时画面</source><translation>Obraz na żywo</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>Obraz ze skanera jest uszkodzony.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>Właśnie zeskanowanej strony nie da się użyć. Zeskanuj ją ponownie.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>Właśnie zeskanowana strona nie dotarła ze skanera w całości i nie została zapisana. Zeskanuj ją ponownie.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n z właśnie zeskanowanych stron nie dotarła ze skanera w całości i nie została zapisana. Zeskanuj ją ponownie.</numerusform><numerusform>%n z właśnie zeskanowanych stron nie dotarły ze skanera w całości i nie zostały zapisane. Zeskanuj je ponownie.</numerusform><numerusform>%n z właśnie zeskanowanych stron nie dotarło ze skanera w całości i nie zostało zapisanych. Zeskanuj je ponownie.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Wypełniaj zaokrąglone rogi</translation></message>
<message><source>按文字方向自动转正</source><translation>Obracaj strony według kierunku tekstu</translation></message>
<message><source>修补残缺的页边</source><translation>Naprawiaj uszkodzone krawędzie</translation></message>
<message><source>调整裁切边距</source><translation>Dostosowuj marginesy przycinania</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>Wartości dodatnie obcinają więcej krawędzi, ujemne zostawiają więcej.</translation></message>
<message><source>左右边距</source><translation>Lewy i prawy</translation></message>
<message><source>上下边距</source><translation>Górny i dolny</translation></message>
<message><source>-100 至 100 像素</source><translation>Od -100 do 100 pikseli</translation></message>
<message><source>平整纸张设置</source><translation>Ustawienia trybu „Płaska kartka”</translation></message>
<message><source>去除黑边</source><translation>Usuwaj czarne krawędzie</translation></message>
<message><source>一次扫描多个目标</source><translation>Skanuj kilka obiektów naraz</translation></message>
<message><source>正反面合成设置</source><translation>Ustawienia trybu „Obie strony kartki”</translation></message>
<message><source>上下排列</source><translation>Jedna nad drugą</translation></message>
<message><source>左右排列</source><translation>Obok siebie</translation></message>
<message><source>合成页的纸张</source><translation>Rozmiar papieru</translation></message>
<message><source>排列方式</source><translation>Układ</translation></message>
<message><source>曲面书籍设置</source><translation>Ustawienia trybu „Rozkładówka”</translation></message>
<message><source>去除按书的手指</source><translation>Usuwaj palce przytrzymujące książkę</translation></message>
<message><source>戴指套去手指</source><translation>W napalcznikach</translation></message>
<message><source>不戴指套去手指</source><translation>Bez napalczników</translation></message>
<message><source>智能分页</source><translation>Dziel na strony</translation></message>
<message><source>保留左右两页</source><translation>Zachowuj obie strony</translation></message>
<message><source>只保留左页</source><translation>Zachowuj tylko lewą stronę</translation></message>
<message><source>只保留右页</source><translation>Zachowuj tylko prawą stronę</translation></message>
<message><source>左页在前</source><translation>Najpierw lewa strona</translation></message>
<message><source>右页在前</source><translation>Najpierw prawa strona</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>Usuwanie palców bez napalczników może się nie udać, gdy:
1. palce mają kolor zbliżony do papieru;
2. paznokcie są długie lub mają wzory.
W takich przypadkach wybierz „W napalcznikach”.</translation></message>
<message><source>下次不再提示</source><translation>Nie pokazuj ponownie</translation></message>
<message><source>选择要保留的页面</source><translation>Wybierz stronę do zachowania</translation></message>
<message><source>两页保留为一张图片</source><translation>Zachowaj obie jako jeden obraz</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>Zeskanowano dwie strony, a zastępowana jest tylko jedna.</translation></message>
<message><source>复制所选</source><translation>Kopiuj zaznaczone</translation></message>
<message><source>选择此条码</source><translation>Wybierz ten kod</translation></message>
<message><source>复制</source><translation>Kopiuj</translation></message>
<message><source>复制成功</source><translation>Skopiowano</translation></message>
<message><source>平整纸张</source><translation>Płaska kartka</translation></message>
<message><source>曲面书籍</source><translation>Rozkładówka</translation></message>
<message><source>正反面合成</source><translation>Obie strony kartki</translation></message>
<message><source>手动选区</source><translation>Zaznaczenie ręczne</translation></message>
<message><source>不处理</source><translation>Bez przetwarzania</translation></message>
<message><source>色彩模式</source><translation>Tryb kolorów</translation></message>
<message><source>处理方式</source><translation>Przetwarzanie</translation></message>
<message><source>双击重试</source><translation>Kliknij dwukrotnie, aby ponowić</translation></message>
<message><source>本次扫描的页面</source><translation>Strony zeskanowane przed chwilą</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>Tutaj pojawią się zeskanowane strony</translation></message>
<message><source>请将书脊对准中线</source><translation>Ustaw grzbiet książki na linii środkowej</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Odwróć kartkę i zeskanuj drugą stronę</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Połóż kartkę przednią stroną do góry i zeskanuj ją</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Zaznacz myszą obszary do skanowania</translation></message>
<message><source>对焦</source><translation>Ustaw ostrość</translation></message>
<message><source>提示音</source><translation>Sygnał dźwiękowy</translation></message>
<message><source>曝光</source><translation>Ekspozycja</translation></message>
<message><source>曝光：自动</source><translation>Ekspozycja: automatyczna</translation></message>
<message><source>曝光：手动</source><translation>Ekspozycja: ręczna</translation></message>
<message><source>提示音已打开</source><translation>Sygnał dźwiękowy włączony</translation></message>
<message><source>提示音已关闭</source><translation>Sygnał dźwiękowy wyłączony</translation></message>
<message><source>返回</source><translation>Wstecz</translation></message>
<message><source>导入</source><translation>Importuj</translation></message>
<message><source>命名规则</source><translation>Nazwy plików</translation></message>
<message><source>打开保存文件夹</source><translation>Otwórz folder stron</translation></message>
<message><source>向左旋转</source><translation>Obróć w lewo</translation></message>
<message><source>向右旋转</source><translation>Obróć w prawo</translation></message>
<message><source>自动检测翻页</source><translation>Skanuj po przewróceniu kartki</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>Skaner nie przesłał właśnie zrobionego zdjęcia. Sprawdź kabel USB i ostatnie strony, a potem zeskanuj brakującą stronę ponownie.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>Skaner nie zaczął przesyłać obrazu. Odłącz kabel USB, odczekaj kilka sekund i podłącz go ponownie. Jeśli obraz nadal się nie pojawia, wyłącz skaner i włącz go ponownie.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>Oczekiwanie na obraz ze skanera. Jeśli się nie pojawi, odłącz kabel USB i podłącz go ponownie.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>Kamera skanera przesyła obrazy o rozmiarze tylko %@ pikseli, mniej niż potrzebne %@. Strony są powiększane do pełnego rozmiaru, ale mają mniej szczegółów, niż daje wybrana rozdzielczość.</translation></message>
<message><source>已扫描</source><translation>Zeskanowano</translation></message>
<message><source>已处理</source><translation>Przetworzono</translation></message>
<message><source>正在接收图像…</source><translation>Odbieranie obrazu…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Niektóre strony są jeszcze przetwarzane. Zaczekaj chwilę.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Zezwól temu użytkownikowi na korzystanie z kamery (zwykle przez dodanie go do grupy „video” i ponowne zalogowanie), a następnie uruchom program ponownie.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>Nie udało się zapisać strony, więc wyłączono „Skanuj po przewróceniu kartki”. Włącz je ponownie, gdy strony znów będzie można zapisywać.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>Kartka %@ została edytowana po zeskanowaniu przedniej strony, więc druga strona nie zostanie już do niej dołączona. Połóż następną kartkę przednią stroną do góry i zeskanuj ją. Aby zeskanować obie strony tej kartki razem, wybierz na liście plików „Zeskanuj tę stronę ponownie i zastąp ją”.</translation></message>
</context>
</TS>
