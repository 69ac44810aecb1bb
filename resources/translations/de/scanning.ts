<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>Es konnte kein Programm zum Anzeigen der Seite geöffnet werden. Sie liegt unter %@</translation></message>
<message><source>框选区域</source><translation>Auswahlbereich</translation></message>
<message><source>全部删除</source><translation>Alle löschen</translation></message>
<message><source>实时画面</source><translation>Live-Bild</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>Das Bild vom Scanner ist beschädigt.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>Die eben erfasste Seite ist unbrauchbar. Bitte scannen Sie sie erneut.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>Die eben erfasste Seite ist nicht vollständig vom Scanner angekommen und wurde nicht gespeichert. Bitte scannen Sie sie erneut.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n der eben erfassten Seiten ist nicht vollständig vom Scanner angekommen und wurde nicht gespeichert. Bitte scannen Sie sie erneut.</numerusform><numerusform>%n der eben erfassten Seiten sind nicht vollständig vom Scanner angekommen und wurden nicht gespeichert. Bitte scannen Sie sie erneut.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Abgerundete Ecken auffüllen</translation></message>
<message><source>按文字方向自动转正</source><translation>Seiten anhand des Textes aufrecht drehen</translation></message>
<message><source>修补残缺的页边</source><translation>Beschädigte Ränder ausbessern</translation></message>
<message><source>调整裁切边距</source><translation>Zuschnittränder anpassen</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>Positive Werte schneiden mehr vom Rand ab, negative behalten mehr.</translation></message>
<message><source>左右边距</source><translation>Links und rechts</translation></message>
<message><source>上下边距</source><translation>Oben und unten</translation></message>
<message><source>-100 至 100 像素</source><translation>-100 bis 100 Pixel</translation></message>
<message><source>平整纸张设置</source><translation>Einstellungen für flache Blätter</translation></message>
<message><source>去除黑边</source><translation>Schwarze Ränder entfernen</translation></message>
<message><source>一次扫描多个目标</source><translation>Mehrere Vorlagen auf einmal scannen</translation></message>
<message><source>正反面合成设置</source><translation>Einstellungen für Vorder- und Rückseite</translation></message>
<message><source>上下排列</source><translation>Übereinander</translation></message>
<message><source>左右排列</source><translation>Nebeneinander</translation></message>
<message><source>合成页的纸张</source><translation>Papierformat</translation></message>
<message><source>排列方式</source><translation>Anordnung</translation></message>
<message><source>曲面书籍设置</source><translation>Einstellungen für aufgeschlagene Bücher</translation></message>
<message><source>去除按书的手指</source><translation>Finger entfernen, die das Buch halten</translation></message>
<message><source>戴指套去手指</source><translation>Mit Fingerlingen</translation></message>
<message><source>不戴指套去手指</source><translation>Bloße Finger</translation></message>
<message><source>智能分页</source><translation>In Seiten teilen</translation></message>
<message><source>保留左右两页</source><translation>Beide Seiten behalten</translation></message>
<message><source>只保留左页</source><translation>Nur die linke Seite behalten</translation></message>
<message><source>只保留右页</source><translation>Nur die rechte Seite behalten</translation></message>
<message><source>左页在前</source><translation>Linke Seite zuerst</translation></message>
<message><source>右页在前</source><translation>Rechte Seite zuerst</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>Das Entfernen bloßer Finger kann misslingen, wenn:
1. Ihre Finger eine ähnliche Farbe wie das Papier haben;
2. Ihre Nägel lang oder verziert sind.
Wählen Sie in diesen Fällen „Mit Fingerlingen“.</translation></message>
<message><source>下次不再提示</source><translation>Nicht mehr anzeigen</translation></message>
<message><source>选择要保留的页面</source><translation>Zu behaltende Seite wählen</translation></message>
<message><source>两页保留为一张图片</source><translation>Beide als ein Bild behalten</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>Sie haben zwei Seiten gescannt, ersetzt wird aber nur eine.</translation></message>
<message><source>复制所选</source><translation>Auswahl kopieren</translation></message>
<message><source>选择此条码</source><translation>Diesen Code auswählen</translation></message>
<message><source>复制</source><translation>Kopieren</translation></message>
<message><source>复制成功</source><translation>Kopiert</translation></message>
<message><source>平整纸张</source><translation>Flaches Blatt</translation></message>
<message><source>曲面书籍</source><translation>Aufgeschlagenes Buch</translation></message>
<message><source>正反面合成</source><translation>Vorder- und Rückseite</translation></message>
<message><source>手动选区</source><translation>Manuelle Auswahl</translation></message>
<message><source>不处理</source><translation>Keine Bearbeitung</translation></message>
<message><source>色彩模式</source><translation>Farbmodus</translation></message>
<message><source>处理方式</source><translation>Bearbeitung</translation></message>
<message><source>双击重试</source><translation>Zum Wiederholen doppelklicken</translation></message>
<message><source>本次扫描的页面</source><translation>Eben gescannte Seiten</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>Gescannte Seiten erscheinen hier</translation></message>
<message><source>请将书脊对准中线</source><translation>Richten Sie den Buchrücken an der Mittellinie aus</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Wenden Sie das Blatt und scannen Sie die Rückseite</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Legen Sie das Blatt mit der Vorderseite nach oben und scannen Sie sie</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Markieren Sie die zu scannenden Bereiche mit der Maus</translation></message>
<message><source>对焦</source><translation>Fokus</translation></message>
<message><source>提示音</source><translation>Signalton</translation></message>
<message><source>曝光</source><translation>Belichtung</translation></message>
<message><source>曝光：自动</source><translation>Belichtung: automatisch</translation></message>
<message><source>曝光：手动</source><translation>Belichtung: manuell</translation></message>
<message><source>提示音已打开</source><translation>Der Signalton ist an</translation></message>
<message><source>提示音已关闭</source><translation>Der Signalton ist aus</translation></message>
<message><source>返回</source><translation>Zurück</translation></message>
<message><source>导入</source><translation>Importieren</translation></message>
<message><source>命名规则</source><translation>Benennung</translation></message>
<message><source>打开保存文件夹</source><translation>Ordner der Seiten öffnen</translation></message>
<message><source>向左旋转</source><translation>Nach links drehen</translation></message>
<message><source>向右旋转</source><translation>Nach rechts drehen</translation></message>
<message><source>自动检测翻页</source><translation>Beim Umblättern scannen</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>Ein Kamerabild ist vom Scanner nicht angekommen. Prüfen Sie das USB-Kabel und Ihre letzten Seiten und scannen Sie die fehlende Seite dann erneut.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>Der Scanner hat nicht begonnen, sein Bild zu senden. Ziehen Sie das USB-Kabel ab, warten Sie einige Sekunden und stecken Sie es wieder ein. Kommt das Bild dann immer noch nicht, schalten Sie den Scanner aus und wieder ein.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>Warten auf das Bild des Scanners. Falls es nicht erscheint, ziehen Sie das USB-Kabel ab und stecken Sie es wieder ein.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>Die Kamera des Scanners liefert Bilder mit nur %@ Pixeln, weniger als die benötigten %@. Die Seiten werden auf ihre volle Größe vergrößert, zeigen aber weniger Details, als die gewählte Auflösung verspricht.</translation></message>
<message><source>已扫描</source><translation>Gescannt</translation></message>
<message><source>已处理</source><translation>Verarbeitet</translation></message>
<message><source>正在接收图像…</source><translation>Bild wird empfangen …</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Einige Seiten werden noch verarbeitet. Bitte warten Sie einen Moment.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Erlauben Sie diesem Benutzer die Kamera (meist, indem Sie ihn zur Gruppe „video“ hinzufügen und sich neu anmelden), und starten Sie das Programm dann neu.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>Eine Seite konnte nicht gespeichert werden, daher wurde „Beim Umblättern scannen“ ausgeschaltet. Schalten Sie es wieder ein, sobald sich Seiten speichern lassen.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>Das Blatt %@ wurde bearbeitet, nachdem seine Vorderseite gescannt wurde, daher wird seine Rückseite nicht mehr mit ihm zusammengeführt. Legen Sie das nächste Blatt mit der Vorderseite nach oben und scannen Sie sie. Um beide Seiten dieses Blatts zusammen zu scannen, wählen Sie in der Dateiliste „Diese Seite neu scannen und ersetzen“.</translation></message>
</context>
</TS>
