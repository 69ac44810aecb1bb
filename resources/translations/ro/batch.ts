<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Aplică</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>%n pagină nu a putut fi prelucrată și a rămas neschimbată. Verificați dacă fișierul poate fi citit și dacă discul nu este plin:</numerusform><numerusform>%n pagini nu au putut fi prelucrate și au rămas neschimbate. Verificați dacă fișierele pot fi citite și dacă discul nu este plin:</numerusform><numerusform>%n de pagini nu au putut fi prelucrate și au rămas neschimbate. Verificați dacă fișierele pot fi citite și dacă discul nu este plin:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>%n pagină nu a putut fi prelucrată și a rămas neschimbată. Închideți alte programe pentru a elibera memorie, apoi aplicați operația încă o dată acestei pagini:</numerusform><numerusform>%n pagini nu au putut fi prelucrate și au rămas neschimbate. Închideți alte programe pentru a elibera memorie, apoi aplicați operația încă o dată acestor pagini:</numerusform><numerusform>%n de pagini nu au putut fi prelucrate și au rămas neschimbate. Închideți alte programe pentru a elibera memorie, apoi aplicați operația încă o dată acestor pagini:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n foaie a rămas neschimbată, deoarece versoul nu i-a fost încă alăturat. Reîncercați sau ștergeți mai întâi versoul, apoi rulați din nou operația pentru această foaie:</numerusform><numerusform>%n foi au rămas neschimbate, deoarece versourile nu le-au fost încă alăturate. Reîncercați sau ștergeți mai întâi versourile, apoi rulați din nou operația pentru aceste foi:</numerusform><numerusform>%n de foi au rămas neschimbate, deoarece versourile nu le-au fost încă alăturate. Reîncercați sau ștergeți mai întâi versourile, apoi rulați din nou operația pentru aceste foi:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>Serviciul de prelucrare a imaginilor s-a oprit neașteptat. %n pagină nu a putut fi prelucrată și a rămas neschimbată. Serviciul pornește din nou singur: aplicați operația încă o dată acestei pagini:</numerusform><numerusform>Serviciul de prelucrare a imaginilor s-a oprit neașteptat. %n pagini nu au putut fi prelucrate și au rămas neschimbate. Serviciul pornește din nou singur: aplicați operația încă o dată acestor pagini:</numerusform><numerusform>Serviciul de prelucrare a imaginilor s-a oprit neașteptat. %n de pagini nu au putut fi prelucrate și au rămas neschimbate. Serviciul pornește din nou singur: aplicați operația încă o dată acestor pagini:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>%n pagină nu a putut fi verificată. Verificați dacă fișierul poate fi citit:</numerusform><numerusform>%n pagini nu au putut fi verificate. Verificați dacă fișierele pot fi citite:</numerusform><numerusform>%n de pagini nu au putut fi verificate. Verificați dacă fișierele pot fi citite:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>Serviciul de prelucrare a imaginilor s-a oprit neașteptat. %n pagină nu a putut fi verificată. Serviciul pornește din nou singur: verificați din nou această pagină:</numerusform><numerusform>Serviciul de prelucrare a imaginilor s-a oprit neașteptat. %n pagini nu au putut fi verificate. Serviciul pornește din nou singur: verificați din nou aceste pagini:</numerusform><numerusform>Serviciul de prelucrare a imaginilor s-a oprit neașteptat. %n de pagini nu au putut fi verificate. Serviciul pornește din nou singur: verificați din nou aceste pagini:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>Previzualizarea nu a putut fi creată</translation></message>
<message><source>向左转 90°</source><translation>90° spre stânga</translation></message>
<message><source>向右转 90°</source><translation>90° spre dreapta</translation></message>
<message><source>上下镜像</source><translation>Oglindește vertical</translation></message>
<message><source>左右镜像</source><translation>Oglindește orizontal</translation></message>
<message><source>转 180°</source><translation>180°</translation></message>
<message><source>批量旋转已完成</source><translation>Paginile au fost rotite.</translation></message>
<message><source>批量手写擦除已完成</source><translation>Scrisul de mână a fost șters.</translation></message>
<message><source>同时把纸张变白</source><translation>Albește și hârtia</translation></message>
<message><source>背景优化</source><translation>Fundal</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>Scrisul de mână este șters, textul tipărit se păstrează. Operația nu poate fi anulată, așa că parcurgeți mai întâi previzualizările.</translation></message>
<message><source>批量补孔已完成</source><translation>Găurile au fost umplute.</translation></message>
<message><source>最小</source><translation>Minim</translation></message>
<message><source>最大</source><translation>Maxim</translation></message>
<message><source>孔的直径</source><translation>Diametrul găurilor</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>Găurile de perforare de această mărime aflate lângă marginile paginii sunt umplute cu culoarea hârtiei.</translation></message>
<message><source>10 号信封</source><translation>Plic nr. 10</translation></message>
<message><source>长形 3 号信封</source><translation>Plic Chou 3</translation></message>
<message><source>DL 信封</source><translation>Plic DL</translation></message>
<message><source>批量标准化已完成</source><translation>Formatul paginilor a fost uniformizat.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Fiecare pagină este scalată ca să încapă și centrată pe o foaie albă de acest format.</translation></message>
<message><source>批量调整大小已完成</source><translation>Paginile au fost redimensionate.</translation></message>
<message><source>像素尺寸</source><translation>Dimensiune în pixeli</translation></message>
<message><source>质量越低，文件越小。</source><translation>O calitate mai mică dă fișiere mai mici.</translation></message>
<message><source>第一页：%@ → %@</source><translation>Prima pagină: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>Paginile au fost redenumite.</translation></message>
<message><source>前缀</source><translation>Prefix</translation></message>
<message><source>起始编号</source><translation>Începe de la</translation></message>
<message><source>步长</source><translation>Pas</translation></message>
<message><source>位数</source><translation>Cifre</translation></message>
<message><source>编号</source><translation>Numerotare</translation></message>
<message><source>新扫描的页面将命名为</source><translation>Paginile scanate de acum înainte se vor numi</translation></message>
<message><source>新名称</source><translation>Nume noi</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Completați toate cele trei numere, fiecare cel puțin 1. Prefixul nu poate conține „/” și nu poate începe cu punct.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>Paginile nu au putut fi redenumite și își păstrează toate numele: %@</translation></message>
<message><source>正在查找空白页…</source><translation>Se caută paginile goale…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>Paginile găsite vă sunt arătate mai întâi, iar dumneavoastră decideți pe care le ștergeți.</translation></message>
<message><source>没有找到空白页</source><translation>Nu s-au găsit pagini goale</translation></message>
<message><source>没有需要删除的页面。</source><translation>Nu este nimic de șters.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Pagini goale: %ld din %ld</translation></message>
<message><source>灰色</source><translation>Gri</translation></message>
<message><source>黑色</source><translation>Negru</translation></message>
<message><source>红色</source><translation>Roșu</translation></message>
<message><source>橙色</source><translation>Portocaliu</translation></message>
<message><source>绿色</source><translation>Verde</translation></message>
<message><source>蓝色</source><translation>Albastru</translation></message>
<message><source>白色</source><translation>Alb</translation></message>
<message><source>自定义水印</source><translation>Filigran personalizat</translation></message>
<message><source>水印文字</source><translation>Text</translation></message>
<message><source>字体</source><translation>Font</translation></message>
<message><source>文字大小</source><translation>Mărime</translation></message>
<message><source>文字颜色</source><translation>Culoare</translation></message>
<message><source>不透明度</source><translation>Opacitate</translation></message>
<message><source>机密</source><translation>Confidențial</translation></message>
<message><source>草稿</source><translation>Ciornă</translation></message>
<message><source>副本</source><translation>Copie</translation></message>
<message><source>样本</source><translation>Specimen</translation></message>
<message><source>严禁复制</source><translation>Copierea interzisă</translation></message>
<message><source>左上</source><translation>Stânga sus</translation></message>
<message><source>上方居中</source><translation>Centru sus</translation></message>
<message><source>右上</source><translation>Dreapta sus</translation></message>
<message><source>左侧居中</source><translation>Stânga mijloc</translation></message>
<message><source>正中</source><translation>Centru</translation></message>
<message><source>右侧居中</source><translation>Dreapta mijloc</translation></message>
<message><source>左下</source><translation>Stânga jos</translation></message>
<message><source>下方居中</source><translation>Centru jos</translation></message>
<message><source>右下</source><translation>Dreapta jos</translation></message>
<message><source>批量添加水印已完成</source><translation>Filigranul a fost adăugat.</translation></message>
<message><source>文字方向</source><translation>Orientare</translation></message>
<message><source>位置</source><translation>Poziție</translation></message>
<message><source>自定义…</source><translation>Personalizat…</translation></message>
<message><source>斜向</source><translation>Diagonal</translation></message>
<message><source>平放</source><translation>Orizontal</translation></message>
<message><source>裁剪框</source><translation>Cadru de decupare</translation></message>
<message><source>我知道了</source><translation>Am înțeles</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Trageți de marcajele de pe rigle sau introduceți valori pentru a stabili marginile tuturor paginilor.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Trageți de o linie întreruptă pe o pagină pentru a ajusta doar acea pagină. Apoi ea își păstrează propriile margini.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Parcurgeți paginile înainte de a aplica tăierea: operația nu poate fi anulată.</translation></message>
<message><source>观看视频教程</source><translation>Vizionați tutorialul video</translation></message>
<message><source>留白</source><translation>Umple cu alb</translation></message>
<message><source>切除</source><translation>Taie</translation></message>
<message><source>已单独调整</source><translation>Ajustată manual</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>Aceste margini se aplică tuturor paginilor, cu excepția celor ajustate manual.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n pagină ar rămâne goală cu aceste margini.
Decupați totuși?</numerusform><numerusform>%n pagini ar rămâne goale cu aceste margini.
Decupați totuși?</numerusform><numerusform>%n de pagini ar rămâne goale cu aceste margini.
Decupați totuși?</numerusform></translation></message>
<message><source>上边</source><translation>Sus</translation></message>
<message><source>下边</source><translation>Jos</translation></message>
<message><source>左边</source><translation>Stânga</translation></message>
<message><source>右边</source><translation>Dreapta</translation></message>
<message><source>专业裁剪已完成！</source><translation>Paginile au fost decupate.</translation></message>
<message><source>从每一边裁去</source><translation>Taie din fiecare latură</translation></message>
<message><source>从中心向外保留</source><translation>Păstrează în jurul centrului</translation></message>
<message><source>所有页面</source><translation>Toate paginile</translation></message>
<message><source>仅单页</source><translation>Numai pagini simple</translation></message>
<message><source>边距</source><translation>Margini</translation></message>
<message><source>框外部分</source><translation>În afara cadrului</translation></message>
<message><source>应用于</source><translation>Aplică la</translation></message>
<message><source>一次裁剪多个页面</source><translation>Decupează mai multe pagini deodată</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>Marginile au fost tăiate.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Toate paginile au fost omise, deci nu s-a schimbat nimic.</translation></message>
<message><source>左页保留宽度</source><translation>Lățime păstrată, pagina din stânga</translation></message>
<message><source>右页保留宽度</source><translation>Lățime păstrată, pagina din dreapta</translation></message>
<message><source>外侧边</source><translation>Margini exterioare</translation></message>
<message><source>中缝</source><translation>Pliul central</translation></message>
<message><source>上下边</source><translation>Sus și jos</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Egalizează marginile paginilor alăturate</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>Selecția nu conține nicio pagină dublă. Bifați pagina din stânga și pe cea din dreapta ale unei pagini duble, apoi încercați din nou.</translation></message>
<message><source>批量调整色彩已完成</source><translation>Modul de culoare a fost schimbat.</translation></message>
<message><source>批量调整画质已完成</source><translation>Calitatea a fost ajustată.</translation></message>
<message><source>调整幅度</source><translation>Ajustări</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>Ajustările pornesc de la starea actuală a fiecărei pagini; 0 nu schimbă nimic.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>Culoarea este refăcută din pagina originală, așa că modificările anterioare, cum ar fi decuparea, se anulează.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Oprit: %@ din %n pagină prelucrată. Celelalte au rămas neschimbate.</numerusform><numerusform>Oprit: %@ din %n pagini prelucrate. Celelalte au rămas neschimbate.</numerusform><numerusform>Oprit: %@ din %n de pagini prelucrate. Celelalte au rămas neschimbate.</numerusform></translation></message>
</context>
</TS>
