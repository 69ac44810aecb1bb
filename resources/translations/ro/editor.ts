<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Albește fundalul</translation></message>
<message><source>黑白</source><translation>Alb-negru</translation></message>
<message><source>印章</source><translation>Ștampile</translation></message>
<message><source>纹理</source><translation>Modele</translation></message>
<message><source>古籍</source><translation>Cărți vechi</translation></message>
<message><source>照片</source><translation>Fotografii</translation></message>
<message><source>无滤镜</source><translation>Fără filtru</translation></message>
<message><source>强度</source><translation>Intensitate</translation></message>
<message><source>弱</source><translation>Slab</translation></message>
<message><source>强</source><translation>Puternic</translation></message>
<message><source>对比度</source><translation>Contrast</translation></message>
<message><source>锐度</source><translation>Claritate</translation></message>
<message><source>笔画粗细</source><translation>Grosimea trăsăturii</translation></message>
<message><source>图像处理失败。</source><translation>Imaginea nu a putut fi prelucrată.</translation></message>
<message><source>框选</source><translation>Selectează</translation></message>
<message><source>重置</source><translation>Resetează</translation></message>
<message><source>条码</source><translation>Cod de bare</translation></message>
<message><source>矫正</source><translation>Corectează</translation></message>
<message><source>辅助矫正</source><translation>Corectează pagina</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>Modificarea nu a putut fi salvată. Pagina a rămas neschimbată.</translation></message>
<message><source>未能保存全部更改。</source><translation>Nu toate modificările au putut fi salvate.</translation></message>
<message><source>未能应用此更改。</source><translation>Această modificare nu a putut fi aplicată.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>Pagina nu a putut fi resetată. Fișierul ei este neschimbat.</translation></message>
<message><source>找不到此页的备份。</source><translation>Nu există nicio copie de siguranță a acestei pagini.</translation></message>
<message><source>放弃所有更改？</source><translation>Renunțați la toate modificările acestei pagini?</translation></message>
<message><source>留白，页面大小不变</source><translation>Lasă în alb</translation></message>
<message><source>裁掉</source><translation>Taie</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Desenați un cadru în jurul părții din pagină pe care vreți să o păstrați.</translation></message>
<message><source>框外的部分</source><translation>În afara cadrului</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Desenați un cadru în jurul unei părți a paginii.</translation></message>
<message><source>移动与缩放</source><translation>Mută și redimensionează</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Trageți de cadru pentru a muta conținutul sau de un mâner pentru a-l redimensiona. Locul vechi devine alb.</translation></message>
<message><source>复制与删除</source><translation>Copiază și șterge</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Apăsați Ctrl+C pentru a copia selecția sau Delete pentru a o șterge.</translation></message>
<message><source>旋转 180°</source><translation>Rotește cu 180°</translation></message>
<message><source>水平翻转</source><translation>Oglindește orizontal</translation></message>
<message><source>垂直翻转</source><translation>Oglindește vertical</translation></message>
<message><source>角度（°）</source><translation>Unghi (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Unghiurile pozitive rotesc pagina în sens invers acelor de ceasornic.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Schimbarea modului de culoare anulează modificările anterioare ale acestei pagini.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>Corectarea reface pagina din imaginea camerei, așa că decupările, rotirile și ajustările de calitate anterioare se anulează.</translation></message>
<message><source>左页</source><translation>Pagina din stânga</translation></message>
<message><source>右页</source><translation>Pagina din dreapta</translation></message>
<message><source>上激光线</source><translation>linia de sus</translation></message>
<message><source>中激光线</source><translation>linia din mijloc</translation></message>
<message><source>下激光线</source><translation>linia de jos</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Trageți de mânerele roșii până când linia urmează pliul central dintre cele două pagini.</translation></message>
<message><source>调整中缝线</source><translation>Ajustează linia centrală</translation></message>
<message><source>调整激光线</source><translation>Ajustează liniile laser</translation></message>
<message><source>请选择一条激光线：</source><translation>Alegeți o linie:</translation></message>
<message><source>移动点</source><translation>Mută punctele</translation></message>
<message><source>重新绘制</source><translation>Redesenează</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Trageți de puncte până când linia portocalie urmează linia laser reală.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Faceți clic de-a lungul liniei laser reale, în 4–10 puncte.</translation></message>
<message><source>矫正效果预览</source><translation>Previzualizarea corecției</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>Imaginea din care a fost creată această pagină nu mai există, așa că pagina nu poate fi corectată.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>Pagina din stânga are nevoie de toate cele trei linii laser.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>Pagina din dreapta are nevoie de toate cele trei linii laser.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>Datele liniilor laser nu sunt suficiente pentru a corecta această pagină. Fiecare linie are nevoie de cel puțin patru puncte.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Trageți punctele conturului pe colțurile și marginile hârtiei.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>Pe această pagină nu s-a găsit niciun cod de bare. Verificați dacă este întreg și clar.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Fiecare valoare merge de la -5 la 5. La 0, pagina rămâne neschimbată.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Trageți punctele până când linia portocalie urmează marginea reală a paginii.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Faceți clic de-a lungul marginii reale a paginii pentru a trasa linia, cu cel mult 15 puncte.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Lipsesc puncte de pe marginile paginii: operația nu poate fi finalizată.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>Nu a fost suficientă memorie pentru a găsi punctele paginii. Închideți alte programe pentru a elibera memorie, apoi încercați din nou.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>Serviciul de imagini s-a oprit neașteptat, așa că punctele paginii nu au fost găsite. Serviciul pornește din nou singur: încercați din nou.</translation></message>
<message><source>左页上边缘</source><translation>Marginea de sus a paginii din stânga</translation></message>
<message><source>右页上边缘</source><translation>Marginea de sus a paginii din dreapta</translation></message>
<message><source>左页外边缘</source><translation>Marginea exterioară a paginii din stânga</translation></message>
<message><source>右页外边缘</source><translation>Marginea exterioară a paginii din dreapta</translation></message>
<message><source>左页下边缘</source><translation>Marginea de jos a paginii din stânga</translation></message>
<message><source>右页下边缘</source><translation>Marginea de jos a paginii din dreapta</translation></message>
<message><source>中缝线</source><translation>Linia centrală</translation></message>
</context>
</TS>
