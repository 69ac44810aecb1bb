<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Wybiel tło</translation></message>
<message><source>黑白</source><translation>Czarno-biały</translation></message>
<message><source>印章</source><translation>Pieczęcie</translation></message>
<message><source>纹理</source><translation>Tekstury</translation></message>
<message><source>古籍</source><translation>Stare druki</translation></message>
<message><source>照片</source><translation>Zdjęcia</translation></message>
<message><source>无滤镜</source><translation>Bez filtra</translation></message>
<message><source>强度</source><translation>Siła</translation></message>
<message><source>弱</source><translation>Słabo</translation></message>
<message><source>强</source><translation>Mocno</translation></message>
<message><source>对比度</source><translation>Kontrast</translation></message>
<message><source>锐度</source><translation>Ostrość</translation></message>
<message><source>笔画粗细</source><translation>Grubość pisma</translation></message>
<message><source>图像处理失败。</source><translation>Nie udało się przetworzyć obrazu.</translation></message>
<message><source>框选</source><translation>Zaznacz</translation></message>
<message><source>重置</source><translation>Resetuj</translation></message>
<message><source>条码</source><translation>Kod kreskowy</translation></message>
<message><source>矫正</source><translation>Popraw</translation></message>
<message><source>辅助矫正</source><translation>Popraw stronę</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>Nie udało się zapisać zmian. Strona pozostała taka, jak była.</translation></message>
<message><source>未能保存全部更改。</source><translation>Nie wszystkie zmiany udało się zapisać.</translation></message>
<message><source>未能应用此更改。</source><translation>Nie udało się zastosować tej zmiany.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>Nie udało się zresetować tej strony. Jej plik pozostał bez zmian.</translation></message>
<message><source>找不到此页的备份。</source><translation>Nie ma kopii zapasowej tej strony.</translation></message>
<message><source>放弃所有更改？</source><translation>Odrzucić wszystkie zmiany tej strony?</translation></message>
<message><source>留白，页面大小不变</source><translation>Zostaw puste</translation></message>
<message><source>裁掉</source><translation>Odetnij</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Zaznacz ramką część strony, którą chcesz zachować.</translation></message>
<message><source>框外的部分</source><translation>Poza ramką</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Zaznacz ramką fragment strony.</translation></message>
<message><source>移动与缩放</source><translation>Przesuwanie i zmiana rozmiaru</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Przeciągnij ramkę, aby przesunąć jej zawartość, lub uchwyt, aby zmienić rozmiar. Poprzednie miejsce stanie się białe.</translation></message>
<message><source>复制与删除</source><translation>Kopiowanie i usuwanie</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Naciśnij Ctrl+C, aby skopiować zaznaczenie, lub Delete, aby je wymazać.</translation></message>
<message><source>旋转 180°</source><translation>Obróć o 180°</translation></message>
<message><source>水平翻转</source><translation>Odbij w poziomie</translation></message>
<message><source>垂直翻转</source><translation>Odbij w pionie</translation></message>
<message><source>角度（°）</source><translation>Kąt (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Kąt dodatni obraca stronę przeciwnie do ruchu wskazówek zegara.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Zmiana trybu kolorów cofa wcześniejsze zmiany tej strony.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>Poprawianie tworzy stronę od nowa ze zdjęcia z kamery, więc wcześniejsze przycięcia, obroty i zmiany jakości zostaną cofnięte.</translation></message>
<message><source>左页</source><translation>Lewa strona</translation></message>
<message><source>右页</source><translation>Prawa strona</translation></message>
<message><source>上激光线</source><translation>górna linia</translation></message>
<message><source>中激光线</source><translation>środkowa linia</translation></message>
<message><source>下激光线</source><translation>dolna linia</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Przeciągnij czerwone uchwyty, aż linia przebiegnie środkiem rozkładówki między dwiema stronami.</translation></message>
<message><source>调整中缝线</source><translation>Linia środka rozkładówki</translation></message>
<message><source>调整激光线</source><translation>Linie lasera</translation></message>
<message><source>请选择一条激光线：</source><translation>Wybierz linię:</translation></message>
<message><source>移动点</source><translation>Przesuń punkty</translation></message>
<message><source>重新绘制</source><translation>Narysuj od nowa</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Przeciągaj punkty, aż pomarańczowa linia pokryje się z prawdziwą linią lasera.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Klikaj wzdłuż prawdziwej linii lasera, od 4 do 10 punktów.</translation></message>
<message><source>矫正效果预览</source><translation>Podgląd poprawki</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>Zdjęcia, z którego powstała ta strona, już nie ma, więc nie można jej poprawić.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>Lewa strona wymaga wszystkich trzech linii lasera.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>Prawa strona wymaga wszystkich trzech linii lasera.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>Brakuje danych o liniach lasera, aby poprawić tę stronę. Każda linia wymaga co najmniej czterech punktów.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Przeciągnij punkty obrysu na rogi i krawędzie kartki.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>Na tej stronie nie znaleziono kodu kreskowego. Sprawdź, czy jest cały i ostry.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Każdą wartość można ustawić od -5 do 5. Przy 0 strona pozostaje bez zmian.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Przeciągaj punkty, aż pomarańczowa linia będzie biec wzdłuż prawdziwej krawędzi strony.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Klikaj wzdłuż prawdziwej krawędzi strony, do 15 punktów.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Brakuje punktów na krawędziach stron, więc nie można tego wykonać.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>Zabrakło pamięci, aby znaleźć punkty strony. Zamknij inne programy, aby zwolnić pamięć, a potem spróbuj ponownie.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>Usługa przetwarzania obrazu nieoczekiwanie się zatrzymała, więc nie znaleziono punktów strony. Usługa uruchomi się ponownie sama: spróbuj ponownie.</translation></message>
<message><source>左页上边缘</source><translation>Górna krawędź lewej strony</translation></message>
<message><source>右页上边缘</source><translation>Górna krawędź prawej strony</translation></message>
<message><source>左页外边缘</source><translation>Zewnętrzna krawędź lewej strony</translation></message>
<message><source>右页外边缘</source><translation>Zewnętrzna krawędź prawej strony</translation></message>
<message><source>左页下边缘</source><translation>Dolna krawędź lewej strony</translation></message>
<message><source>右页下边缘</source><translation>Dolna krawędź prawej strony</translation></message>
<message><source>中缝线</source><translation>Linia środka rozkładówki</translation></message>
</context>
</TS>
