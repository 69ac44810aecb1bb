<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>Nu s-a putut deschide niciun program pentru afișarea paginii. Ea se află în %@</translation></message>
<message><source>框选区域</source><translation>Zona selectată</translation></message>
<message><source>全部删除</source><translation>Șterge tot</translation></message>
<message><source>实时画面</source><translation>Imagine în direct</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>Imaginea primită de la scaner este deteriorată.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>Pagina abia fotografiată nu poate fi folosită. Scanați-o din nou.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>Pagina abia fotografiată nu a sosit întreagă de la scaner și nu a fost salvată. Scanați-o din nou.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n dintre paginile abia fotografiate nu a sosit întreagă de la scaner și nu a fost salvată. Scanați-o din nou.</numerusform><numerusform>%n dintre paginile abia fotografiate nu au sosit întregi de la scaner și nu au fost salvate. Scanați-le din nou.</numerusform><numerusform>%n dintre paginile abia fotografiate nu au sosit întregi de la scaner și nu au fost salvate. Scanați-le din nou.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Completează colțurile rotunjite</translation></message>
<message><source>按文字方向自动转正</source><translation>Corectează orientarea paginilor după text</translation></message>
<message><source>修补残缺的页边</source><translation>Repară marginile deteriorate</translation></message>
<message><source>调整裁切边距</source><translation>Ajustează marginile de decupare</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>Valorile pozitive taie mai mult din margine, cele negative păstrează mai mult.</translation></message>
<message><source>左右边距</source><translation>Stânga și dreapta</translation></message>
<message><source>上下边距</source><translation>Sus și jos</translation></message>
<message><source>-100 至 100 像素</source><translation>Între -100 și 100 pixeli</translation></message>
<message><source>平整纸张设置</source><translation>Setări Foaie plană</translation></message>
<message><source>去除黑边</source><translation>Elimină marginile negre</translation></message>
<message><source>一次扫描多个目标</source><translation>Scanează mai multe documente deodată</translation></message>
<message><source>正反面合成设置</source><translation>Setări Față și verso</translation></message>
<message><source>上下排列</source><translation>Una sub alta</translation></message>
<message><source>左右排列</source><translation>Una lângă alta</translation></message>
<message><source>合成页的纸张</source><translation>Formatul hârtiei</translation></message>
<message><source>排列方式</source><translation>Aranjare</translation></message>
<message><source>曲面书籍设置</source><translation>Setări Carte deschisă</translation></message>
<message><source>去除按书的手指</source><translation>Elimină degetele care țin cartea</translation></message>
<message><source>戴指套去手指</source><translation>Cu degetare</translation></message>
<message><source>不戴指套去手指</source><translation>Degete neprotejate</translation></message>
<message><source>智能分页</source><translation>Împarte în pagini</translation></message>
<message><source>保留左右两页</source><translation>Păstrează ambele pagini</translation></message>
<message><source>只保留左页</source><translation>Păstrează numai pagina din stânga</translation></message>
<message><source>只保留右页</source><translation>Păstrează numai pagina din dreapta</translation></message>
<message><source>左页在前</source><translation>Întâi pagina din stânga</translation></message>
<message><source>右页在前</source><translation>Întâi pagina din dreapta</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>Eliminarea degetelor neprotejate poate da greș atunci când:
1. degetele au o culoare apropiată de cea a hârtiei;
2. unghiile sunt lungi sau decorate.
În aceste cazuri, alegeți „Cu degetare”.</translation></message>
<message><source>下次不再提示</source><translation>Nu mai afișa</translation></message>
<message><source>选择要保留的页面</source><translation>Alegeți pagina de păstrat</translation></message>
<message><source>两页保留为一张图片</source><translation>Păstrează ambele într-o singură imagine</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>Ați scanat două pagini, dar se înlocuiește doar una.</translation></message>
<message><source>复制所选</source><translation>Copiază selecția</translation></message>
<message><source>选择此条码</source><translation>Selectează acest cod</translation></message>
<message><source>复制</source><translation>Copiază</translation></message>
<message><source>复制成功</source><translation>Copiat</translation></message>
<message><source>平整纸张</source><translation>Foaie plană</translation></message>
<message><source>曲面书籍</source><translation>Carte deschisă</translation></message>
<message><source>正反面合成</source><translation>Față și verso</translation></message>
<message><source>手动选区</source><translation>Selecție manuală</translation></message>
<message><source>不处理</source><translation>Fără prelucrare</translation></message>
<message><source>色彩模式</source><translation>Mod de culoare</translation></message>
<message><source>处理方式</source><translation>Prelucrare</translation></message>
<message><source>双击重试</source><translation>Dublu clic pentru a reîncerca</translation></message>
<message><source>本次扫描的页面</source><translation>Pagini scanate acum</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>Paginile scanate vor apărea aici</translation></message>
<message><source>请将书脊对准中线</source><translation>Aliniați cotorul cărții cu linia centrală</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Întoarceți foaia și scanați versoul</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Așezați foaia cu fața în sus și scanați-o</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Trasați cu mouse-ul zonele de scanat</translation></message>
<message><source>对焦</source><translation>Focalizare</translation></message>
<message><source>提示音</source><translation>Semnal sonor</translation></message>
<message><source>曝光</source><translation>Expunere</translation></message>
<message><source>曝光：自动</source><translation>Expunere: automată</translation></message>
<message><source>曝光：手动</source><translation>Expunere: manuală</translation></message>
<message><source>提示音已打开</source><translation>Semnalul sonor este pornit</translation></message>
<message><source>提示音已关闭</source><translation>Semnalul sonor este oprit</translation></message>
<message><source>返回</source><translation>Înapoi</translation></message>
<message><source>导入</source><translation>Importă</translation></message>
<message><source>命名规则</source><translation>Denumire</translation></message>
<message><source>打开保存文件夹</source><translation>Deschide dosarul paginilor</translation></message>
<message><source>向左旋转</source><translation>Rotește spre stânga</translation></message>
<message><source>向右旋转</source><translation>Rotește spre dreapta</translation></message>
<message><source>自动检测翻页</source><translation>Scanează la întoarcerea paginii</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>Nu s-a primit o fotografie de la scaner. Verificați cablul USB și ultimele pagini, apoi scanați din nou pagina lipsă.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>Scanerul nu a început să trimită imaginea. Deconectați cablul USB, așteptați câteva secunde și conectați-l din nou. Dacă imaginea tot nu apare, opriți scanerul și porniți-l din nou.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>Se așteaptă imaginea scanerului. Dacă nu apare, scoateți cablul USB și introduceți-l din nou.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>Camera scanerului trimite imagini de doar %@ pixeli, mai puțin decât cei %@ necesari. Paginile sunt mărite la dimensiunea lor reală, dar au mai puține detalii decât rezoluția aleasă.</translation></message>
<message><source>已扫描</source><translation>Scanate</translation></message>
<message><source>已处理</source><translation>Prelucrate</translation></message>
<message><source>正在接收图像…</source><translation>Se primește imaginea…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Unele pagini sunt încă în curs de prelucrare. Așteptați puțin.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Permiteți acestui utilizator să folosească camera (de obicei adăugându-l în grupul „video” și autentificându-vă din nou), apoi reporniți programul pentru a continua.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>O pagină nu a putut fi salvată, așa că „Scanează la întoarcerea paginii” a fost oprit. Porniți-l din nou când paginile se pot salva.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>Foaia %@ a fost editată după scanarea feței, așa că versoul nu i se mai alătură. Așezați foaia următoare cu fața în sus și scanați-o. Pentru a scana împreună ambele fețe ale acestei foi, alegeți „Scanează din nou această pagină și înlocuiește-o” în lista de fișiere.</translation></message>
</context>
</TS>
