<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Použít</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>%n stránku se nepodařilo upravit a zůstala beze změny. Zkontrolujte, zda lze soubor číst a zda není disk plný:</numerusform><numerusform>%n stránky se nepodařilo upravit a zůstaly beze změny. Zkontrolujte, zda lze soubory číst a zda není disk plný:</numerusform><numerusform>%n stránek se nepodařilo upravit a zůstalo beze změny. Zkontrolujte, zda lze soubory číst a zda není disk plný:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>%n stránku se nepodařilo upravit a zůstala beze změny. Zavřete jiné programy, aby se uvolnila paměť, a proveďte operaci s touto stránkou ještě jednou:</numerusform><numerusform>%n stránky se nepodařilo upravit a zůstaly beze změny. Zavřete jiné programy, aby se uvolnila paměť, a proveďte operaci s těmito stránkami ještě jednou:</numerusform><numerusform>%n stránek se nepodařilo upravit a zůstalo beze změny. Zavřete jiné programy, aby se uvolnila paměť, a proveďte operaci s těmito stránkami ještě jednou:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n list zůstal beze změny, protože k němu ještě nebyl připojen rub. Nejprve rub zkuste znovu nebo ho smažte a pak operaci pro tento list spusťte znovu:</numerusform><numerusform>%n listy zůstaly beze změny, protože k nim ještě nebyly připojeny ruby. Nejprve ruby zkuste znovu nebo je smažte a pak operaci pro tyto listy spusťte znovu:</numerusform><numerusform>%n listů zůstalo beze změny, protože k nim ještě nebyly připojeny ruby. Nejprve ruby zkuste znovu nebo je smažte a pak operaci pro tyto listy spusťte znovu:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>Služba pro zpracování obrazu se neočekávaně ukončila. %n stránku se nepodařilo upravit a zůstala beze změny. Služba se spustí znovu sama: proveďte operaci s touto stránkou ještě jednou:</numerusform><numerusform>Služba pro zpracování obrazu se neočekávaně ukončila. %n stránky se nepodařilo upravit a zůstaly beze změny. Služba se spustí znovu sama: proveďte operaci s těmito stránkami ještě jednou:</numerusform><numerusform>Služba pro zpracování obrazu se neočekávaně ukončila. %n stránek se nepodařilo upravit a zůstalo beze změny. Služba se spustí znovu sama: proveďte operaci s těmito stránkami ještě jednou:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>%n stránku se nepodařilo zkontrolovat. Zkontrolujte, zda lze soubor číst:</numerusform><numerusform>%n stránky se nepodařilo zkontrolovat. Zkontrolujte, zda lze soubory číst:</numerusform><numerusform>%n stránek se nepodařilo zkontrolovat. Zkontrolujte, zda lze soubory číst:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>Služba pro zpracování obrazu se neočekávaně ukončila. %n stránku se nepodařilo zkontrolovat. Služba se spustí znovu sama: zkontrolujte tuto stránku ještě jednou:</numerusform><numerusform>Služba pro zpracování obrazu se neočekávaně ukončila. %n stránky se nepodařilo zkontrolovat. Služba se spustí znovu sama: zkontrolujte tyto stránky ještě jednou:</numerusform><numerusform>Služba pro zpracování obrazu se neočekávaně ukončila. %n stránek se nepodařilo zkontrolovat. Služba se spustí znovu sama: zkontrolujte tyto stránky ještě jednou:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>Náhled nelze vytvořit</translation></message>
<message><source>向左转 90°</source><translation>O 90° doleva</translation></message>
<message><source>向右转 90°</source><translation>O 90° doprava</translation></message>
<message><source>上下镜像</source><translation>Převrátit svisle</translation></message>
<message><source>左右镜像</source><translation>Převrátit vodorovně</translation></message>
<message><source>转 180°</source><translation>O 180°</translation></message>
<message><source>批量旋转已完成</source><translation>Stránky byly otočeny.</translation></message>
<message><source>批量手写擦除已完成</source><translation>Rukopis byl vymazán.</translation></message>
<message><source>同时把纸张变白</source><translation>Zároveň vybělit papír</translation></message>
<message><source>背景优化</source><translation>Pozadí</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>Rukopis bude vymazán a tisk zůstane. Tuto akci nelze vrátit zpět, proto si nejdřív prohlédněte náhledy.</translation></message>
<message><source>批量补孔已完成</source><translation>Otvory byly vyplněny.</translation></message>
<message><source>最小</source><translation>Nejmenší</translation></message>
<message><source>最大</source><translation>Největší</translation></message>
<message><source>孔的直径</source><translation>Průměr otvorů</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>Otvory po děrovačce této velikosti u okrajů stránky se vyplní barvou papíru.</translation></message>
<message><source>10 号信封</source><translation>Obálka č. 10</translation></message>
<message><source>长形 3 号信封</source><translation>Obálka Chou 3</translation></message>
<message><source>DL 信封</source><translation>Obálka DL</translation></message>
<message><source>批量标准化已完成</source><translation>Stránky byly sjednoceny.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Každá stránka se při zachování poměru stran přizpůsobí a umístí doprostřed bílého listu tohoto formátu.</translation></message>
<message><source>批量调整大小已完成</source><translation>Velikost stránek byla změněna.</translation></message>
<message><source>像素尺寸</source><translation>Velikost v pixelech</translation></message>
<message><source>质量越低，文件越小。</source><translation>Čím nižší kvalita, tím menší soubory.</translation></message>
<message><source>第一页：%@ → %@</source><translation>První stránka: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>Stránky byly přejmenovány.</translation></message>
<message><source>前缀</source><translation>Předpona</translation></message>
<message><source>起始编号</source><translation>Začít od</translation></message>
<message><source>步长</source><translation>Krok</translation></message>
<message><source>位数</source><translation>Počet číslic</translation></message>
<message><source>编号</source><translation>Číslování</translation></message>
<message><source>新扫描的页面将命名为</source><translation>Nové skeny dostanou názvy</translation></message>
<message><source>新名称</source><translation>Nové názvy</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Vyplňte všechna tři čísla, každé alespoň 1. Předpona nesmí obsahovat „/“ ani začínat tečkou.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>Stránky se nepodařilo přejmenovat, všechny si ponechaly původní názvy: %@</translation></message>
<message><source>正在查找空白页…</source><translation>Hledání prázdných stránek…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>Nalezené stránky se nejdřív zobrazí a sami rozhodnete, které smazat.</translation></message>
<message><source>没有找到空白页</source><translation>Žádné prázdné stránky nebyly nalezeny</translation></message>
<message><source>没有需要删除的页面。</source><translation>Není co smazat.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Prázdné stránky: %ld z %ld</translation></message>
<message><source>灰色</source><translation>Šedá</translation></message>
<message><source>黑色</source><translation>Černá</translation></message>
<message><source>红色</source><translation>Červená</translation></message>
<message><source>橙色</source><translation>Oranžová</translation></message>
<message><source>绿色</source><translation>Zelená</translation></message>
<message><source>蓝色</source><translation>Modrá</translation></message>
<message><source>白色</source><translation>Bílá</translation></message>
<message><source>自定义水印</source><translation>Vlastní vodoznak</translation></message>
<message><source>水印文字</source><translation>Text vodoznaku</translation></message>
<message><source>字体</source><translation>Písmo</translation></message>
<message><source>文字大小</source><translation>Velikost</translation></message>
<message><source>文字颜色</source><translation>Barva</translation></message>
<message><source>不透明度</source><translation>Krytí</translation></message>
<message><source>机密</source><translation>Důvěrné</translation></message>
<message><source>草稿</source><translation>Koncept</translation></message>
<message><source>副本</source><translation>Kopie</translation></message>
<message><source>样本</source><translation>Vzor</translation></message>
<message><source>严禁复制</source><translation>Nekopírovat</translation></message>
<message><source>左上</source><translation>Vlevo nahoře</translation></message>
<message><source>上方居中</source><translation>Nahoře uprostřed</translation></message>
<message><source>右上</source><translation>Vpravo nahoře</translation></message>
<message><source>左侧居中</source><translation>Vlevo uprostřed</translation></message>
<message><source>正中</source><translation>Uprostřed</translation></message>
<message><source>右侧居中</source><translation>Vpravo uprostřed</translation></message>
<message><source>左下</source><translation>Vlevo dole</translation></message>
<message><source>下方居中</source><translation>Dole uprostřed</translation></message>
<message><source>右下</source><translation>Vpravo dole</translation></message>
<message><source>批量添加水印已完成</source><translation>Vodoznak byl přidán.</translation></message>
<message><source>文字方向</source><translation>Směr</translation></message>
<message><source>位置</source><translation>Umístění</translation></message>
<message><source>自定义…</source><translation>Vlastní…</translation></message>
<message><source>斜向</source><translation>Šikmo</translation></message>
<message><source>平放</source><translation>Vodorovně</translation></message>
<message><source>裁剪框</source><translation>Ořezový rámeček</translation></message>
<message><source>我知道了</source><translation>Rozumím</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Přetažením značek na pravítkách nebo zadáním čísel nastavíte okraje všech stránek.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Přetažením přerušované čáry na stránce upravíte jen tuto stránku. Od té chvíle má vlastní okraje.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Než ořez použijete, prohlédněte si stránky: tuto akci nelze vrátit zpět.</translation></message>
<message><source>观看视频教程</source><translation>Přehrát videonávod</translation></message>
<message><source>留白</source><translation>Vyplnit bílou</translation></message>
<message><source>切除</source><translation>Odříznout</translation></message>
<message><source>已单独调整</source><translation>Upraveno ručně</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>Tyto okraje platí pro všechny stránky kromě ručně upravených.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n stránka by při těchto okrajích zůstala prázdná.
Přesto oříznout?</numerusform><numerusform>%n stránky by při těchto okrajích zůstaly prázdné.
Přesto oříznout?</numerusform><numerusform>%n stránek by při těchto okrajích zůstalo prázdných.
Přesto oříznout?</numerusform></translation></message>
<message><source>上边</source><translation>Nahoře</translation></message>
<message><source>下边</source><translation>Dole</translation></message>
<message><source>左边</source><translation>Vlevo</translation></message>
<message><source>右边</source><translation>Vpravo</translation></message>
<message><source>专业裁剪已完成！</source><translation>Stránky byly oříznuty.</translation></message>
<message><source>从每一边裁去</source><translation>Odříznout z každé strany</translation></message>
<message><source>从中心向外保留</source><translation>Ponechat kolem středu</translation></message>
<message><source>所有页面</source><translation>Všechny stránky</translation></message>
<message><source>仅单页</source><translation>Jen jednotlivé</translation></message>
<message><source>边距</source><translation>Okraje</translation></message>
<message><source>框外部分</source><translation>Mimo rámeček</translation></message>
<message><source>应用于</source><translation>Použít na</translation></message>
<message><source>一次裁剪多个页面</source><translation>Oříznutí více stránek najednou</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>Okraje byly oříznuty.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Všechny stránky byly přeskočeny, nic se nezměnilo.</translation></message>
<message><source>左页保留宽度</source><translation>Šířka levé stránky</translation></message>
<message><source>右页保留宽度</source><translation>Šířka pravé stránky</translation></message>
<message><source>外侧边</source><translation>Vnější okraje</translation></message>
<message><source>中缝</source><translation>Střed dvoustrany</translation></message>
<message><source>上下边</source><translation>Nahoře a dole</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Oříznutí okrajů dvoustrany</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>Ve výběru nejsou stránky dvoustrany. Označte levou i pravou stránku dvoustrany a zkuste to znovu.</translation></message>
<message><source>批量调整色彩已完成</source><translation>Barevný režim byl změněn.</translation></message>
<message><source>批量调整画质已完成</source><translation>Kvalita byla upravena.</translation></message>
<message><source>调整幅度</source><translation>Úpravy</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>Úpravy vycházejí z nynější podoby každé stránky; 0 nic nemění.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>Barvy se vytvoří znovu z původní stránky, takže dřívější úpravy, např. oříznutí, se zruší.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Zastaveno: zpracováno %@ z %n stránky. Ostatní zůstaly beze změny.</numerusform><numerusform>Zastaveno: zpracováno %@ z %n stránek. Ostatní zůstaly beze změny.</numerusform><numerusform>Zastaveno: zpracováno %@ z %n stránek. Ostatní zůstaly beze změny.</numerusform></translation></message>
</context>
</TS>
