<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Applica</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>Non è stato possibile elaborare %n pagina, che resta com’era. Controlli che il file sia leggibile e che il disco non sia pieno:</numerusform><numerusform>Non è stato possibile elaborare %n pagine, che restano com’erano. Controlli che i file siano leggibili e che il disco non sia pieno:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>Non è stato possibile elaborare %n pagina, che resta com’era. Chiuda altri programmi per liberare memoria, poi ripeta l’operazione su questa pagina:</numerusform><numerusform>Non è stato possibile elaborare %n pagine, che restano com’erano. Chiuda altri programmi per liberare memoria, poi ripeta l’operazione su queste pagine:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n foglio resta com’era, perché il suo retro non è ancora stato unito. Riprovi o elimini prima il retro, poi esegua di nuovo l’operazione su questo foglio:</numerusform><numerusform>%n fogli restano com’erano, perché i loro retri non sono ancora stati uniti. Riprovi o elimini prima i retri, poi esegua di nuovo l’operazione su questi fogli:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>Il servizio di elaborazione delle immagini si è interrotto in modo imprevisto. Non è stato possibile elaborare %n pagina, che resta com’era. Il servizio si riavvia da solo: ripeta l’operazione su questa pagina:</numerusform><numerusform>Il servizio di elaborazione delle immagini si è interrotto in modo imprevisto. Non è stato possibile elaborare %n pagine, che restano com’erano. Il servizio si riavvia da solo: ripeta l’operazione su queste pagine:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>Non è stato possibile analizzare %n pagina. Controlli che il file sia leggibile:</numerusform><numerusform>Non è stato possibile analizzare %n pagine. Controlli che i file siano leggibili:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>Il servizio di elaborazione delle immagini si è interrotto in modo imprevisto. Non è stato possibile analizzare %n pagina. Il servizio si riavvia da solo: analizzi di nuovo questa pagina:</numerusform><numerusform>Il servizio di elaborazione delle immagini si è interrotto in modo imprevisto. Non è stato possibile analizzare %n pagine. Il servizio si riavvia da solo: analizzi di nuovo queste pagine:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>Anteprima non disponibile</translation></message>
<message><source>向左转 90°</source><translation>90° a sinistra</translation></message>
<message><source>向右转 90°</source><translation>90° a destra</translation></message>
<message><source>上下镜像</source><translation>Rifletti verticalmente</translation></message>
<message><source>左右镜像</source><translation>Rifletti orizzontalmente</translation></message>
<message><source>转 180°</source><translation>180°</translation></message>
<message><source>批量旋转已完成</source><translation>Le pagine sono state ruotate.</translation></message>
<message><source>批量手写擦除已完成</source><translation>La scrittura a mano è stata cancellata.</translation></message>
<message><source>同时把纸张变白</source><translation>Sbianca anche la carta</translation></message>
<message><source>背景优化</source><translation>Sfondo</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>La scrittura a mano viene cancellata e la stampa resta. L’operazione non si può annullare: guardi prima le anteprime.</translation></message>
<message><source>批量补孔已完成</source><translation>I fori sono stati riempiti.</translation></message>
<message><source>最小</source><translation>Minimo</translation></message>
<message><source>最大</source><translation>Massimo</translation></message>
<message><source>孔的直径</source><translation>Diametro dei fori</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>I fori di perforazione di queste dimensioni vicini ai bordi della pagina vengono riempiti con il colore della carta.</translation></message>
<message><source>10 号信封</source><translation>Busta n. 10</translation></message>
<message><source>长形 3 号信封</source><translation>Busta Chou 3</translation></message>
<message><source>DL 信封</source><translation>Busta DL</translation></message>
<message><source>批量标准化已完成</source><translation>Il formato delle pagine è stato uniformato.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Ogni pagina viene adattata e centrata su un foglio bianco di questo formato.</translation></message>
<message><source>批量调整大小已完成</source><translation>Le pagine sono state ridimensionate.</translation></message>
<message><source>像素尺寸</source><translation>Dimensioni in pixel</translation></message>
<message><source>质量越低，文件越小。</source><translation>Una qualità più bassa produce file più piccoli.</translation></message>
<message><source>第一页：%@ → %@</source><translation>Prima pagina: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>Le pagine sono state rinominate.</translation></message>
<message><source>前缀</source><translation>Prefisso</translation></message>
<message><source>起始编号</source><translation>Inizia da</translation></message>
<message><source>步长</source><translation>Incremento</translation></message>
<message><source>位数</source><translation>Cifre</translation></message>
<message><source>编号</source><translation>Numerazione</translation></message>
<message><source>新扫描的页面将命名为</source><translation>Le nuove pagine scansionate si chiameranno</translation></message>
<message><source>新名称</source><translation>Nuovi nomi</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Compili tutti e tre i numeri, ciascuno almeno 1. Il prefisso non può contenere «/» né iniziare con un punto.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>Impossibile rinominare le pagine, che mantengono tutte il loro nome: %@</translation></message>
<message><source>正在查找空白页…</source><translation>Ricerca delle pagine bianche…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>Prima Le verranno mostrate le pagine trovate, poi deciderà quali eliminare.</translation></message>
<message><source>没有找到空白页</source><translation>Nessuna pagina bianca trovata</translation></message>
<message><source>没有需要删除的页面。</source><translation>Non c’è niente da eliminare.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Pagine bianche: %ld su %ld</translation></message>
<message><source>灰色</source><translation>Grigio</translation></message>
<message><source>黑色</source><translation>Nero</translation></message>
<message><source>红色</source><translation>Rosso</translation></message>
<message><source>橙色</source><translation>Arancione</translation></message>
<message><source>绿色</source><translation>Verde</translation></message>
<message><source>蓝色</source><translation>Blu</translation></message>
<message><source>白色</source><translation>Bianco</translation></message>
<message><source>自定义水印</source><translation>Filigrana personalizzata</translation></message>
<message><source>水印文字</source><translation>Testo</translation></message>
<message><source>字体</source><translation>Carattere</translation></message>
<message><source>文字大小</source><translation>Dimensione</translation></message>
<message><source>文字颜色</source><translation>Colore</translation></message>
<message><source>不透明度</source><translation>Opacità</translation></message>
<message><source>机密</source><translation>Riservato</translation></message>
<message><source>草稿</source><translation>Bozza</translation></message>
<message><source>副本</source><translation>Copia</translation></message>
<message><source>样本</source><translation>Campione</translation></message>
<message><source>严禁复制</source><translation>Vietata la riproduzione</translation></message>
<message><source>左上</source><translation>In alto a sinistra</translation></message>
<message><source>上方居中</source><translation>In alto al centro</translation></message>
<message><source>右上</source><translation>In alto a destra</translation></message>
<message><source>左侧居中</source><translation>Al centro a sinistra</translation></message>
<message><source>正中</source><translation>Al centro</translation></message>
<message><source>右侧居中</source><translation>Al centro a destra</translation></message>
<message><source>左下</source><translation>In basso a sinistra</translation></message>
<message><source>下方居中</source><translation>In basso al centro</translation></message>
<message><source>右下</source><translation>In basso a destra</translation></message>
<message><source>批量添加水印已完成</source><translation>La filigrana è stata aggiunta.</translation></message>
<message><source>文字方向</source><translation>Orientamento</translation></message>
<message><source>位置</source><translation>Posizione</translation></message>
<message><source>自定义…</source><translation>Personalizzata…</translation></message>
<message><source>斜向</source><translation>Diagonale</translation></message>
<message><source>平放</source><translation>Orizzontale</translation></message>
<message><source>裁剪框</source><translation>Riquadro di ritaglio</translation></message>
<message><source>我知道了</source><translation>Ho capito</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Trascini i cursori sui righelli o digiti dei valori per impostare i margini di tutte le pagine.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Trascini una linea tratteggiata su una pagina per regolare solo quella pagina. Da quel momento mantiene i propri margini.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Scorra le pagine prima di applicare il taglio: l’operazione non si può annullare.</translation></message>
<message><source>观看视频教程</source><translation>Guarda il video tutorial</translation></message>
<message><source>留白</source><translation>Riempi di bianco</translation></message>
<message><source>切除</source><translation>Taglia</translation></message>
<message><source>已单独调整</source><translation>Regolata manualmente</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>Questi margini valgono per tutte le pagine, tranne quelle regolate manualmente.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n pagina resterebbe vuota con questi margini.
Ritagliare comunque?</numerusform><numerusform>%n pagine resterebbero vuote con questi margini.
Ritagliare comunque?</numerusform></translation></message>
<message><source>上边</source><translation>In alto</translation></message>
<message><source>下边</source><translation>In basso</translation></message>
<message><source>左边</source><translation>Sinistra</translation></message>
<message><source>右边</source><translation>Destra</translation></message>
<message><source>专业裁剪已完成！</source><translation>Le pagine sono state ritagliate.</translation></message>
<message><source>从每一边裁去</source><translation>Togli da ogni lato</translation></message>
<message><source>从中心向外保留</source><translation>Mantieni attorno al centro</translation></message>
<message><source>所有页面</source><translation>Tutte le pagine</translation></message>
<message><source>仅单页</source><translation>Solo pagine singole</translation></message>
<message><source>边距</source><translation>Margini</translation></message>
<message><source>框外部分</source><translation>Fuori dal riquadro</translation></message>
<message><source>应用于</source><translation>Applica a</translation></message>
<message><source>一次裁剪多个页面</source><translation>Ritaglia più pagine insieme</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>I bordi sono stati tagliati.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Tutte le pagine sono state saltate, quindi non è cambiato nulla.</translation></message>
<message><source>左页保留宽度</source><translation>Larghezza mantenuta, pagina sinistra</translation></message>
<message><source>右页保留宽度</source><translation>Larghezza mantenuta, pagina destra</translation></message>
<message><source>外侧边</source><translation>Bordi esterni</translation></message>
<message><source>中缝</source><translation>Piega centrale</translation></message>
<message><source>上下边</source><translation>Sopra e sotto</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Pareggia i bordi delle pagine affiancate</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>La selezione non contiene doppie pagine. Selezioni la pagina sinistra e quella destra di una doppia pagina e riprovi.</translation></message>
<message><source>批量调整色彩已完成</source><translation>La modalità colore è stata cambiata.</translation></message>
<message><source>批量调整画质已完成</source><translation>La qualità è stata regolata.</translation></message>
<message><source>调整幅度</source><translation>Regolazioni</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>Le regolazioni partono dallo stato attuale di ogni pagina; 0 non cambia nulla.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>Il colore viene ricreato dalla pagina originale, quindi le modifiche precedenti, come il ritaglio, vengono annullate.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Interrotto: %@ su %n pagina elaborata. Le altre sono rimaste com’erano.</numerusform><numerusform>Interrotto: %@ su %n pagine elaborate. Le altre sono rimaste com’erano.</numerusform></translation></message>
</context>
</TS>
