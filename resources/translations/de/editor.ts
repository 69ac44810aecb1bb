<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Hintergrund aufhellen</translation></message>
<message><source>黑白</source><translation>Schwarzweiß</translation></message>
<message><source>印章</source><translation>Stempel</translation></message>
<message><source>纹理</source><translation>Texturen</translation></message>
<message><source>古籍</source><translation>Alte Bücher</translation></message>
<message><source>照片</source><translation>Fotos</translation></message>
<message><source>无滤镜</source><translation>Kein Filter</translation></message>
<message><source>强度</source><translation>Stärke</translation></message>
<message><source>弱</source><translation>Schwach</translation></message>
<message><source>强</source><translation>Stark</translation></message>
<message><source>对比度</source><translation>Kontrast</translation></message>
<message><source>锐度</source><translation>Schärfe</translation></message>
<message><source>笔画粗细</source><translation>Strichstärke</translation></message>
<message><source>图像处理失败。</source><translation>Das Bild konnte nicht verarbeitet werden.</translation></message>
<message><source>框选</source><translation>Auswählen</translation></message>
<message><source>重置</source><translation>Zurücksetzen</translation></message>
<message><source>条码</source><translation>Strichcode</translation></message>
<message><source>矫正</source><translation>Entzerren</translation></message>
<message><source>辅助矫正</source><translation>Seite entzerren</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>Die Änderung konnte nicht gespeichert werden. Die Seite ist unverändert.</translation></message>
<message><source>未能保存全部更改。</source><translation>Nicht alle Änderungen konnten gespeichert werden.</translation></message>
<message><source>未能应用此更改。</source><translation>Diese Änderung konnte nicht angewendet werden.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>Diese Seite konnte nicht zurückgesetzt werden. Die Datei ist unverändert.</translation></message>
<message><source>找不到此页的备份。</source><translation>Es gibt keine Sicherung dieser Seite.</translation></message>
<message><source>放弃所有更改？</source><translation>Alle Änderungen an dieser Seite verwerfen?</translation></message>
<message><source>留白，页面大小不变</source><translation>Leer lassen</translation></message>
<message><source>裁掉</source><translation>Abschneiden</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Ziehen Sie einen Rahmen um den Teil der Seite, der erhalten bleiben soll.</translation></message>
<message><source>框外的部分</source><translation>Außerhalb des Rahmens</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Ziehen Sie einen Rahmen um einen Teil der Seite.</translation></message>
<message><source>移动与缩放</source><translation>Verschieben und skalieren</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Ziehen Sie den Rahmen, um seinen Inhalt zu verschieben, oder einen Anfasser, um die Größe zu ändern. Die alte Stelle wird weiß.</translation></message>
<message><source>复制与删除</source><translation>Kopieren und löschen</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Drücken Sie Strg+C, um die Auswahl zu kopieren, oder Entf, um sie zu löschen.</translation></message>
<message><source>旋转 180°</source><translation>Um 180° drehen</translation></message>
<message><source>水平翻转</source><translation>Horizontal spiegeln</translation></message>
<message><source>垂直翻转</source><translation>Vertikal spiegeln</translation></message>
<message><source>角度（°）</source><translation>Winkel (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Positive Winkel drehen die Seite gegen den Uhrzeigersinn.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Wenn Sie den Farbmodus ändern, werden frühere Bearbeitungen dieser Seite rückgängig gemacht.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>Beim Entzerren wird die Seite aus dem Kamerabild neu erstellt, frühere Zuschnitte, Drehungen und Qualitätsanpassungen gehen verloren.</translation></message>
<message><source>左页</source><translation>Linke Seite</translation></message>
<message><source>右页</source><translation>Rechte Seite</translation></message>
<message><source>上激光线</source><translation>obere Linie</translation></message>
<message><source>中激光线</source><translation>mittlere Linie</translation></message>
<message><source>下激光线</source><translation>untere Linie</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Ziehen Sie die roten Anfasser, bis die Linie im Falz zwischen den beiden Seiten verläuft.</translation></message>
<message><source>调整中缝线</source><translation>Mittellinie anpassen</translation></message>
<message><source>调整激光线</source><translation>Laserlinien anpassen</translation></message>
<message><source>请选择一条激光线：</source><translation>Wählen Sie eine Linie:</translation></message>
<message><source>移动点</source><translation>Punkte verschieben</translation></message>
<message><source>重新绘制</source><translation>Neu zeichnen</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Ziehen Sie die Punkte, bis die orangefarbene Linie der echten Laserlinie folgt.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Klicken Sie entlang der echten Laserlinie, an 4 bis 10 Punkten.</translation></message>
<message><source>矫正效果预览</source><translation>Vorschau der Entzerrung</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>Das Bild, aus dem diese Seite erstellt wurde, ist nicht mehr vorhanden. Die Seite kann daher nicht entzerrt werden.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>Die linke Seite braucht alle drei Laserlinien.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>Die rechte Seite braucht alle drei Laserlinien.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>Die Daten der Laserlinien reichen nicht aus, um diese Seite zu entzerren. Jede Linie braucht mindestens vier Punkte.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Ziehen Sie die Punkte des Umrisses auf die Ecken und Kanten des Papiers.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>Auf dieser Seite wurde kein Strichcode gefunden. Prüfen Sie, ob er vollständig und scharf ist.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Jeder Wert reicht von -5 bis 5. Bei 0 bleibt die Seite unverändert.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Ziehen Sie die Punkte, bis die orangefarbene Linie dem echten Seitenrand folgt.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Klicken Sie am echten Seitenrand entlang, um die Linie zu zeichnen, mit höchstens 15 Punkten.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Es fehlen Punkte an den Seitenrändern, daher lässt sich der Vorgang nicht abschließen.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>Der Arbeitsspeicher reichte nicht aus, um die Punkte der Seite zu finden. Schließen Sie andere Programme, um Arbeitsspeicher freizugeben, und versuchen Sie es dann erneut.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>Der Bilddienst wurde unerwartet beendet, daher wurden die Punkte der Seite nicht gefunden. Der Dienst startet von selbst neu: Versuchen Sie es erneut.</translation></message>
<message><source>左页上边缘</source><translation>Oberer Rand der linken Seite</translation></message>
<message><source>右页上边缘</source><translation>Oberer Rand der rechten Seite</translation></message>
<message><source>左页外边缘</source><translation>Äußerer Rand der linken Seite</translation></message>
<message><source>右页外边缘</source><translation>Äußerer Rand der rechten Seite</translation></message>
<message><source>左页下边缘</source><translation>Unterer Rand der linken Seite</translation></message>
<message><source>右页下边缘</source><translation>Unterer Rand der rechten Seite</translation></message>
<message><source>中缝线</source><translation>Mittellinie</translation></message>
</context>
</TS>
