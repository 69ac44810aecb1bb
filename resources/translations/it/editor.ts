<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Sbianca lo sfondo</translation></message>
<message><source>黑白</source><translation>Bianco e nero</translation></message>
<message><source>印章</source><translation>Timbri</translation></message>
<message><source>纹理</source><translation>Trame</translation></message>
<message><source>古籍</source><translation>Libri antichi</translation></message>
<message><source>照片</source><translation>Foto</translation></message>
<message><source>无滤镜</source><translation>Nessun filtro</translation></message>
<message><source>强度</source><translation>Intensità</translation></message>
<message><source>弱</source><translation>Debole</translation></message>
<message><source>强</source><translation>Forte</translation></message>
<message><source>对比度</source><translation>Contrasto</translation></message>
<message><source>锐度</source><translation>Nitidezza</translation></message>
<message><source>笔画粗细</source><translation>Spessore del tratto</translation></message>
<message><source>图像处理失败。</source><translation>Impossibile elaborare l’immagine.</translation></message>
<message><source>框选</source><translation>Seleziona</translation></message>
<message><source>重置</source><translation>Reimposta</translation></message>
<message><source>条码</source><translation>Codice a barre</translation></message>
<message><source>矫正</source><translation>Correggi</translation></message>
<message><source>辅助矫正</source><translation>Correggi la pagina</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>Impossibile salvare la modifica. La pagina è rimasta com’era.</translation></message>
<message><source>未能保存全部更改。</source><translation>Non è stato possibile salvare tutte le modifiche.</translation></message>
<message><source>未能应用此更改。</source><translation>Impossibile applicare questa modifica.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>Impossibile reimpostare questa pagina. Il file non è cambiato.</translation></message>
<message><source>找不到此页的备份。</source><translation>Non esiste una copia di sicurezza di questa pagina.</translation></message>
<message><source>放弃所有更改？</source><translation>Scartare tutte le modifiche a questa pagina?</translation></message>
<message><source>留白，页面大小不变</source><translation>Lascia in bianco</translation></message>
<message><source>裁掉</source><translation>Taglia</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Tracci un riquadro attorno alla parte della pagina da mantenere.</translation></message>
<message><source>框外的部分</source><translation>Fuori dal riquadro</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Tracci un riquadro attorno a una parte della pagina.</translation></message>
<message><source>移动与缩放</source><translation>Sposta e ridimensiona</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Trascini il riquadro per spostarne il contenuto, o una maniglia per ridimensionarlo. La posizione precedente diventa bianca.</translation></message>
<message><source>复制与删除</source><translation>Copia ed elimina</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Prema Ctrl+C per copiare la selezione o Canc per cancellarla.</translation></message>
<message><source>旋转 180°</source><translation>Ruota di 180°</translation></message>
<message><source>水平翻转</source><translation>Rifletti orizzontalmente</translation></message>
<message><source>垂直翻转</source><translation>Rifletti verticalmente</translation></message>
<message><source>角度（°）</source><translation>Angolo (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Gli angoli positivi ruotano la pagina in senso antiorario.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Cambiare la modalità colore annulla le modifiche precedenti di questa pagina.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>La correzione ricrea la pagina dall’immagine della fotocamera, quindi ritagli, rotazioni e regolazioni della qualità precedenti vengono annullati.</translation></message>
<message><source>左页</source><translation>Pagina sinistra</translation></message>
<message><source>右页</source><translation>Pagina destra</translation></message>
<message><source>上激光线</source><translation>linea superiore</translation></message>
<message><source>中激光线</source><translation>linea centrale</translation></message>
<message><source>下激光线</source><translation>linea inferiore</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Trascini le maniglie rosse finché la linea non segue la piega centrale tra le due pagine.</translation></message>
<message><source>调整中缝线</source><translation>Regola la linea centrale</translation></message>
<message><source>调整激光线</source><translation>Regola le linee laser</translation></message>
<message><source>请选择一条激光线：</source><translation>Scelga una linea:</translation></message>
<message><source>移动点</source><translation>Sposta i punti</translation></message>
<message><source>重新绘制</source><translation>Ridisegna</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Trascini i punti finché la linea arancione non segue la vera linea laser.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Faccia clic lungo la vera linea laser, in 4–10 punti.</translation></message>
<message><source>矫正效果预览</source><translation>Anteprima della correzione</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>L’immagine da cui è stata ricavata questa pagina non esiste più, quindi la pagina non può essere corretta.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>La pagina sinistra ha bisogno di tutte e tre le linee laser.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>La pagina destra ha bisogno di tutte e tre le linee laser.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>I dati delle linee laser non bastano per correggere questa pagina. Ogni linea ha bisogno di almeno quattro punti.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Trascini i punti del contorno sugli angoli e sui bordi del foglio.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>Nessun codice a barre trovato in questa pagina. Controlli che sia completo e nitido.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Ogni valore va da -5 a 5. Con 0 la pagina resta com’è.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Trascini i punti finché la linea arancione non segue il vero bordo della pagina.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Faccia clic lungo il vero bordo della pagina per tracciare la linea, in 15 punti al massimo.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Mancano alcuni punti dei bordi della pagina: impossibile completare l’operazione.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>Memoria insufficiente per trovare i punti della pagina. Chiuda altri programmi per liberare memoria, poi riprovi.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>Il servizio immagini si è interrotto in modo imprevisto e i punti della pagina non sono stati trovati. Il servizio si riavvia da solo: riprovi.</translation></message>
<message><source>左页上边缘</source><translation>Bordo superiore della pagina sinistra</translation></message>
<message><source>右页上边缘</source><translation>Bordo superiore della pagina destra</translation></message>
<message><source>左页外边缘</source><translation>Bordo esterno della pagina sinistra</translation></message>
<message><source>右页外边缘</source><translation>Bordo esterno della pagina destra</translation></message>
<message><source>左页下边缘</source><translation>Bordo inferiore della pagina sinistra</translation></message>
<message><source>右页下边缘</source><translation>Bordo inferiore della pagina destra</translation></message>
<message><source>中缝线</source><translation>Linea centrale</translation></message>
</context>
</TS>
