<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>Program pro zobrazení obrázků se nepodařilo otevřít. Stránka je zde: %@</translation></message>
<message><source>框选区域</source><translation>Oblast výběru</translation></message>
<message><source>全部删除</source><translation>Smazat vše</translation></message>
<message><source>实时画面</source><translation>Živý obraz</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>Obraz ze skeneru je poškozený.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>Právě pořízenou stránku nelze použít. Naskenujte ji znovu.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>Právě pořízená stránka nedorazila ze skeneru celá a nebyla uložena. Naskenujte ji znovu.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n z právě pořízených stránek nedorazila ze skeneru celá a nebyla uložena. Naskenujte ji znovu.</numerusform><numerusform>%n z právě pořízených stránek nedorazily ze skeneru celé a nebyly uloženy. Naskenujte je znovu.</numerusform><numerusform>%n z právě pořízených stránek nedorazilo ze skeneru celých a nebylo uloženo. Naskenujte je znovu.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Doplnit zaoblené rohy</translation></message>
<message><source>按文字方向自动转正</source><translation>Natočit stránky podle směru textu</translation></message>
<message><source>修补残缺的页边</source><translation>Opravit poškozené okraje</translation></message>
<message><source>调整裁切边距</source><translation>Upravit okraje ořezu</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>Kladné hodnoty odříznou více okraje, záporné ho více ponechají.</translation></message>
<message><source>左右边距</source><translation>Vlevo a vpravo</translation></message>
<message><source>上下边距</source><translation>Nahoře a dole</translation></message>
<message><source>-100 至 100 像素</source><translation>-100 až 100 pixelů</translation></message>
<message><source>平整纸张设置</source><translation>Nastavení režimu Plochý list</translation></message>
<message><source>去除黑边</source><translation>Odstranit černé okraje</translation></message>
<message><source>一次扫描多个目标</source><translation>Skenovat více předloh najednou</translation></message>
<message><source>正反面合成设置</source><translation>Nastavení režimu Obě strany listu</translation></message>
<message><source>上下排列</source><translation>Nad sebou</translation></message>
<message><source>左右排列</source><translation>Vedle sebe</translation></message>
<message><source>合成页的纸张</source><translation>Formát papíru</translation></message>
<message><source>排列方式</source><translation>Uspořádání</translation></message>
<message><source>曲面书籍设置</source><translation>Nastavení režimu Dvoustrana</translation></message>
<message><source>去除按书的手指</source><translation>Odstranit prsty, které drží knihu</translation></message>
<message><source>戴指套去手指</source><translation>S prstovými návleky</translation></message>
<message><source>不戴指套去手指</source><translation>Bez návleků</translation></message>
<message><source>智能分页</source><translation>Rozdělit na stránky</translation></message>
<message><source>保留左右两页</source><translation>Ponechat obě stránky</translation></message>
<message><source>只保留左页</source><translation>Ponechat jen levou stránku</translation></message>
<message><source>只保留右页</source><translation>Ponechat jen pravou stránku</translation></message>
<message><source>左页在前</source><translation>Nejdřív levá stránka</translation></message>
<message><source>右页在前</source><translation>Nejdřív pravá stránka</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>Odstranění prstů bez návleků se může nepovést, když:
1. mají prsty podobnou barvu jako papír;
2. jsou nehty dlouhé nebo nalakované se vzorem.
V takových případech zvolte „S prstovými návleky“.</translation></message>
<message><source>下次不再提示</source><translation>Příště nezobrazovat</translation></message>
<message><source>选择要保留的页面</source><translation>Vyberte stránku, která má zůstat</translation></message>
<message><source>两页保留为一张图片</source><translation>Ponechat obě jako jeden obrázek</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>Naskenovali jste dvě stránky, ale nahrazuje se jen jedna.</translation></message>
<message><source>复制所选</source><translation>Kopírovat vybrané</translation></message>
<message><source>选择此条码</source><translation>Vybrat tento kód</translation></message>
<message><source>复制</source><translation>Kopírovat</translation></message>
<message><source>复制成功</source><translation>Zkopírováno</translation></message>
<message><source>平整纸张</source><translation>Plochý list</translation></message>
<message><source>曲面书籍</source><translation>Dvoustrana</translation></message>
<message><source>正反面合成</source><translation>Obě strany listu</translation></message>
<message><source>手动选区</source><translation>Ruční výběr</translation></message>
<message><source>不处理</source><translation>Bez zpracování</translation></message>
<message><source>色彩模式</source><translation>Barevný režim</translation></message>
<message><source>处理方式</source><translation>Zpracování</translation></message>
<message><source>双击重试</source><translation>Dvojitým kliknutím zkusit znovu</translation></message>
<message><source>本次扫描的页面</source><translation>Právě naskenované stránky</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>Naskenované stránky se zobrazí zde</translation></message>
<message><source>请将书脊对准中线</source><translation>Zarovnejte hřbet knihy se středovou čárou</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Otočte list a naskenujte jeho rub</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Položte list lícem nahoru a naskenujte jej</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Myší vyznačte oblasti ke skenování</translation></message>
<message><source>对焦</source><translation>Zaostřit</translation></message>
<message><source>提示音</source><translation>Zvukový signál</translation></message>
<message><source>曝光</source><translation>Expozice</translation></message>
<message><source>曝光：自动</source><translation>Expozice: automatická</translation></message>
<message><source>曝光：手动</source><translation>Expozice: ruční</translation></message>
<message><source>提示音已打开</source><translation>Zvukový signál je zapnutý</translation></message>
<message><source>提示音已关闭</source><translation>Zvukový signál je vypnutý</translation></message>
<message><source>返回</source><translation>Zpět</translation></message>
<message><source>导入</source><translation>Importovat</translation></message>
<message><source>命名规则</source><translation>Názvy souborů</translation></message>
<message><source>打开保存文件夹</source><translation>Otevřít složku stránek</translation></message>
<message><source>向左旋转</source><translation>Otočit doleva</translation></message>
<message><source>向右旋转</source><translation>Otočit doprava</translation></message>
<message><source>自动检测翻页</source><translation>Skenovat po otočení stránky</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>Skener nepředal právě pořízený snímek. Zkontrolujte kabel USB a poslední stránky a chybějící stránku naskenujte znovu.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>Skener nezačal posílat obraz. Odpojte kabel USB, počkejte několik sekund a znovu jej připojte. Pokud obraz stále nepřichází, skener vypněte a znovu zapněte.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>Čeká se na obraz ze skeneru. Pokud se neobjeví, odpojte kabel USB a znovu jej připojte.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>Kamera skeneru posílá obrázky o pouhých %@ pixelech, méně než potřebných %@. Stránky se zvětší na plnou velikost, ale ukážou méně detailů, než odpovídá zvolenému rozlišení.</translation></message>
<message><source>已扫描</source><translation>Naskenováno</translation></message>
<message><source>已处理</source><translation>Zpracováno</translation></message>
<message><source>正在接收图像…</source><translation>Přijímání obrazu…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Některé stránky se ještě zpracovávají. Chvíli počkejte.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Povolte tomuto uživateli používat kameru (obvykle ho přidejte do skupiny „video“ a znovu se přihlaste) a potom program spusťte znovu.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>Stránku se nepodařilo uložit, proto bylo vypnuto „Skenovat po otočení stránky“. Až bude možné stránky ukládat, znovu je zapněte.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>List %@ byl upraven po naskenování líce, proto se k němu rub už nepřipojí. Položte další list lícem nahoru a naskenujte jej. Chcete-li naskenovat obě strany tohoto listu společně, zvolte v seznamu souborů „Naskenovat tuto stránku znovu a nahradit ji“.</translation></message>
</context>
</TS>
