<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Vybělit pozadí</translation></message>
<message><source>黑白</source><translation>Černobílý</translation></message>
<message><source>印章</source><translation>Razítka</translation></message>
<message><source>纹理</source><translation>Textury</translation></message>
<message><source>古籍</source><translation>Staré tisky</translation></message>
<message><source>照片</source><translation>Fotografie</translation></message>
<message><source>无滤镜</source><translation>Bez filtru</translation></message>
<message><source>强度</source><translation>Síla</translation></message>
<message><source>弱</source><translation>Slabá</translation></message>
<message><source>强</source><translation>Silná</translation></message>
<message><source>对比度</source><translation>Kontrast</translation></message>
<message><source>锐度</source><translation>Ostrost</translation></message>
<message><source>笔画粗细</source><translation>Tloušťka písma</translation></message>
<message><source>图像处理失败。</source><translation>Obrázek se nepodařilo zpracovat.</translation></message>
<message><source>框选</source><translation>Vybrat</translation></message>
<message><source>重置</source><translation>Resetovat</translation></message>
<message><source>条码</source><translation>Čárový kód</translation></message>
<message><source>矫正</source><translation>Opravit</translation></message>
<message><source>辅助矫正</source><translation>Opravit stránku</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>Změny se nepodařilo uložit. Stránka zůstala v původním stavu.</translation></message>
<message><source>未能保存全部更改。</source><translation>Některé změny se nepodařilo uložit.</translation></message>
<message><source>未能应用此更改。</source><translation>Tuto změnu se nepodařilo použít.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>Tuto stránku se nepodařilo resetovat. Její soubor se nezměnil.</translation></message>
<message><source>找不到此页的备份。</source><translation>Záloha této stránky neexistuje.</translation></message>
<message><source>放弃所有更改？</source><translation>Zahodit všechny změny této stránky?</translation></message>
<message><source>留白，页面大小不变</source><translation>Nechat prázdné</translation></message>
<message><source>裁掉</source><translation>Odříznout</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Tažením myši vyznačte rámečkem část stránky, která má zůstat.</translation></message>
<message><source>框外的部分</source><translation>Mimo rámeček</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Tažením myši vyznačte rámečkem část stránky.</translation></message>
<message><source>移动与缩放</source><translation>Přesunutí a změna velikosti</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Tažením rámečku přesunete jeho obsah, tažením úchytu změníte velikost. Původní místo zbělá.</translation></message>
<message><source>复制与删除</source><translation>Kopírování a mazání</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Stisknutím Ctrl+C výběr zkopírujete, klávesou Delete jej vymažete.</translation></message>
<message><source>旋转 180°</source><translation>Otočit o 180°</translation></message>
<message><source>水平翻转</source><translation>Převrátit vodorovně</translation></message>
<message><source>垂直翻转</source><translation>Převrátit svisle</translation></message>
<message><source>角度（°）</source><translation>Úhel (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Kladný úhel otáčí stránku proti směru hodinových ručiček.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Změna barevného režimu zruší dřívější úpravy této stránky.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>Oprava vytvoří stránku znovu ze snímku kamery, takže dřívější oříznutí, otočení a úpravy kvality se zruší.</translation></message>
<message><source>左页</source><translation>Levá stránka</translation></message>
<message><source>右页</source><translation>Pravá stránka</translation></message>
<message><source>上激光线</source><translation>horní čára</translation></message>
<message><source>中激光线</source><translation>prostřední čára</translation></message>
<message><source>下激光线</source><translation>dolní čára</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Táhněte červené úchyty, dokud čára nepovede středem dvoustrany mezi oběma stránkami.</translation></message>
<message><source>调整中缝线</source><translation>Čára středu dvoustrany</translation></message>
<message><source>调整激光线</source><translation>Laserové čáry</translation></message>
<message><source>请选择一条激光线：</source><translation>Vyberte čáru:</translation></message>
<message><source>移动点</source><translation>Posunout body</translation></message>
<message><source>重新绘制</source><translation>Nakreslit znovu</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Táhněte body, dokud oranžová čára nesleduje skutečnou laserovou čáru.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Klikejte podél skutečné laserové čáry, 4 až 10 bodů.</translation></message>
<message><source>矫正效果预览</source><translation>Náhled opravy</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>Snímek, ze kterého tato stránka vznikla, už neexistuje, proto ji nelze opravit.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>Levá stránka potřebuje všechny tři laserové čáry.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>Pravá stránka potřebuje všechny tři laserové čáry.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>K opravě této stránky chybí údaje o laserových čarách. Každá čára potřebuje alespoň čtyři body.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Přetáhněte body obrysu na rohy a okraje listu.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>Na této stránce nebyl nalezen žádný čárový kód. Zkontrolujte, zda je celý a ostrý.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Každou hodnotu lze nastavit od -5 do 5. Při 0 zůstane stránka beze změny.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Táhněte body, dokud oranžová čára nesleduje skutečný okraj stránky.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Klikejte podél skutečného okraje stránky, nejvýše 15 bodů.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Chybějí body okrajů stránek, proto to nelze provést.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>Nedostatek paměti k nalezení bodů stránky. Zavřete jiné programy, aby se uvolnila paměť, a zkuste to znovu.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>Služba zpracování obrazu se neočekávaně ukončila, a body stránky se proto nenašly. Služba se spustí znovu sama: zkuste to znovu.</translation></message>
<message><source>左页上边缘</source><translation>Horní okraj levé stránky</translation></message>
<message><source>右页上边缘</source><translation>Horní okraj pravé stránky</translation></message>
<message><source>左页外边缘</source><translation>Vnější okraj levé stránky</translation></message>
<message><source>右页外边缘</source><translation>Vnější okraj pravé stránky</translation></message>
<message><source>左页下边缘</source><translation>Dolní okraj levé stránky</translation></message>
<message><source>右页下边缘</source><translation>Dolní okraj pravé stránky</translation></message>
<message><source>中缝线</source><translation>Čára středu dvoustrany</translation></message>
</context>
</TS>
