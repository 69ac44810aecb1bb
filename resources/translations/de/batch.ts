<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Anwenden</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>%n Seite konnte nicht verarbeitet werden und bleibt unverändert. Prüfen Sie, ob die Datei lesbar ist und die Festplatte nicht voll ist:</numerusform><numerusform>%n Seiten konnten nicht verarbeitet werden und bleiben unverändert. Prüfen Sie, ob die Dateien lesbar sind und die Festplatte nicht voll ist:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>%n Seite konnte nicht verarbeitet werden und bleibt unverändert. Schließen Sie andere Programme, um Arbeitsspeicher freizugeben, und führen Sie den Vorgang für diese Seite noch einmal aus:</numerusform><numerusform>%n Seiten konnten nicht verarbeitet werden und bleiben unverändert. Schließen Sie andere Programme, um Arbeitsspeicher freizugeben, und führen Sie den Vorgang für diese Seiten noch einmal aus:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n Blatt bleibt unverändert, da seine Rückseite noch nicht mit ihm zusammengeführt ist. Versuchen Sie die Rückseite erneut oder löschen Sie sie, und führen Sie den Vorgang dann für dieses Blatt erneut aus:</numerusform><numerusform>%n Blätter bleiben unverändert, da ihre Rückseiten noch nicht mit ihnen zusammengeführt sind. Versuchen Sie die Rückseiten erneut oder löschen Sie sie, und führen Sie den Vorgang dann für diese Blätter erneut aus:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>Der Bildverarbeitungsdienst wurde unerwartet beendet. %n Seite konnte nicht verarbeitet werden und bleibt unverändert. Der Dienst startet von selbst neu: Führen Sie den Vorgang für diese Seite noch einmal aus:</numerusform><numerusform>Der Bildverarbeitungsdienst wurde unerwartet beendet. %n Seiten konnten nicht verarbeitet werden und bleiben unverändert. Der Dienst startet von selbst neu: Führen Sie den Vorgang für diese Seiten noch einmal aus:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>%n Seite konnte nicht geprüft werden. Prüfen Sie, ob die Datei lesbar ist:</numerusform><numerusform>%n Seiten konnten nicht geprüft werden. Prüfen Sie, ob die Dateien lesbar sind:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>Der Bildverarbeitungsdienst wurde unerwartet beendet. %n Seite konnte nicht geprüft werden. Der Dienst startet von selbst neu: Prüfen Sie diese Seite noch einmal:</numerusform><numerusform>Der Bildverarbeitungsdienst wurde unerwartet beendet. %n Seiten konnten nicht geprüft werden. Der Dienst startet von selbst neu: Prüfen Sie diese Seiten noch einmal:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>Keine Vorschau möglich</translation></message>
<message><source>向左转 90°</source><translation>90° nach links</translation></message>
<message><source>向右转 90°</source><translation>90° nach rechts</translation></message>
<message><source>上下镜像</source><translation>Vertikal spiegeln</translation></message>
<message><source>左右镜像</source><translation>Horizontal spiegeln</translation></message>
<message><source>转 180°</source><translation>180°</translation></message>
<message><source>批量旋转已完成</source><translation>Die Seiten wurden gedreht.</translation></message>
<message><source>批量手写擦除已完成</source><translation>Die Handschrift wurde entfernt.</translation></message>
<message><source>同时把纸张变白</source><translation>Auch das Papier aufhellen</translation></message>
<message><source>背景优化</source><translation>Hintergrund</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>Handschrift wird entfernt, Gedrucktes bleibt erhalten. Dies lässt sich nicht rückgängig machen – sehen Sie sich zuerst die Vorschau an.</translation></message>
<message><source>批量补孔已完成</source><translation>Die Löcher wurden gefüllt.</translation></message>
<message><source>最小</source><translation>Kleinster</translation></message>
<message><source>最大</source><translation>Größter</translation></message>
<message><source>孔的直径</source><translation>Lochdurchmesser</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>Lochungen dieser Größe nahe dem Seitenrand werden in der Farbe des Papiers gefüllt.</translation></message>
<message><source>10 号信封</source><translation>Umschlag Nr. 10</translation></message>
<message><source>长形 3 号信封</source><translation>Umschlag Chou 3</translation></message>
<message><source>DL 信封</source><translation>Umschlag DL</translation></message>
<message><source>批量标准化已完成</source><translation>Das Seitenformat wurde vereinheitlicht.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Jede Seite wird passend skaliert und mittig auf weißes Papier dieses Formats gesetzt.</translation></message>
<message><source>批量调整大小已完成</source><translation>Die Seitengröße wurde geändert.</translation></message>
<message><source>像素尺寸</source><translation>Größe in Pixeln</translation></message>
<message><source>质量越低，文件越小。</source><translation>Geringere Qualität ergibt kleinere Dateien.</translation></message>
<message><source>第一页：%@ → %@</source><translation>Erste Seite: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>Die Seiten wurden umbenannt.</translation></message>
<message><source>前缀</source><translation>Präfix</translation></message>
<message><source>起始编号</source><translation>Beginnen bei</translation></message>
<message><source>步长</source><translation>Schrittweite</translation></message>
<message><source>位数</source><translation>Stellen</translation></message>
<message><source>编号</source><translation>Nummerierung</translation></message>
<message><source>新扫描的页面将命名为</source><translation>Neue Scans erhalten den Namen</translation></message>
<message><source>新名称</source><translation>Neue Namen</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Füllen Sie alle drei Zahlen aus, jede mindestens 1. Das Präfix darf kein „/“ enthalten und nicht mit einem Punkt beginnen.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>Die Seiten konnten nicht umbenannt werden und behalten alle ihren Namen: %@</translation></message>
<message><source>正在查找空白页…</source><translation>Leerseiten werden gesucht …</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>Gefundene Seiten werden Ihnen zuerst gezeigt, und Sie entscheiden, welche gelöscht werden.</translation></message>
<message><source>没有找到空白页</source><translation>Keine Leerseiten gefunden</translation></message>
<message><source>没有需要删除的页面。</source><translation>Es gibt nichts zu löschen.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Leerseiten: %ld von %ld</translation></message>
<message><source>灰色</source><translation>Grau</translation></message>
<message><source>黑色</source><translation>Schwarz</translation></message>
<message><source>红色</source><translation>Rot</translation></message>
<message><source>橙色</source><translation>Orange</translation></message>
<message><source>绿色</source><translation>Grün</translation></message>
<message><source>蓝色</source><translation>Blau</translation></message>
<message><source>白色</source><translation>Weiß</translation></message>
<message><source>自定义水印</source><translation>Eigenes Wasserzeichen</translation></message>
<message><source>水印文字</source><translation>Text</translation></message>
<message><source>字体</source><translation>Schriftart</translation></message>
<message><source>文字大小</source><translation>Schriftgröße</translation></message>
<message><source>文字颜色</source><translation>Schriftfarbe</translation></message>
<message><source>不透明度</source><translation>Deckkraft</translation></message>
<message><source>机密</source><translation>Vertraulich</translation></message>
<message><source>草稿</source><translation>Entwurf</translation></message>
<message><source>副本</source><translation>Kopie</translation></message>
<message><source>样本</source><translation>Muster</translation></message>
<message><source>严禁复制</source><translation>Kopieren verboten</translation></message>
<message><source>左上</source><translation>Oben links</translation></message>
<message><source>上方居中</source><translation>Oben Mitte</translation></message>
<message><source>右上</source><translation>Oben rechts</translation></message>
<message><source>左侧居中</source><translation>Mitte links</translation></message>
<message><source>正中</source><translation>Mitte</translation></message>
<message><source>右侧居中</source><translation>Mitte rechts</translation></message>
<message><source>左下</source><translation>Unten links</translation></message>
<message><source>下方居中</source><translation>Unten Mitte</translation></message>
<message><source>右下</source><translation>Unten rechts</translation></message>
<message><source>批量添加水印已完成</source><translation>Das Wasserzeichen wurde hinzugefügt.</translation></message>
<message><source>文字方向</source><translation>Ausrichtung</translation></message>
<message><source>位置</source><translation>Position</translation></message>
<message><source>自定义…</source><translation>Eigener Text …</translation></message>
<message><source>斜向</source><translation>Diagonal</translation></message>
<message><source>平放</source><translation>Waagerecht</translation></message>
<message><source>裁剪框</source><translation>Zuschneiderahmen</translation></message>
<message><source>我知道了</source><translation>Verstanden</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Ziehen Sie die Markierungen auf den Linealen oder geben Sie Werte ein, um die Ränder aller Seiten festzulegen.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Ziehen Sie eine gestrichelte Linie auf einer Seite, um nur diese Seite anzupassen. Sie behält dann ihre eigenen Ränder.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Sehen Sie sich die Seiten an, bevor Sie den Zuschnitt anwenden: Er lässt sich nicht rückgängig machen.</translation></message>
<message><source>观看视频教程</source><translation>Videoanleitung ansehen</translation></message>
<message><source>留白</source><translation>Weiß füllen</translation></message>
<message><source>切除</source><translation>Abschneiden</translation></message>
<message><source>已单独调整</source><translation>Einzeln angepasst</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>Diese Ränder gelten für alle Seiten außer denen, die Sie einzeln angepasst haben.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n Seite wäre mit diesen Rändern leer.
Trotzdem zuschneiden?</numerusform><numerusform>%n Seiten wären mit diesen Rändern leer.
Trotzdem zuschneiden?</numerusform></translation></message>
<message><source>上边</source><translation>Oben</translation></message>
<message><source>下边</source><translation>Unten</translation></message>
<message><source>左边</source><translation>Links</translation></message>
<message><source>右边</source><translation>Rechts</translation></message>
<message><source>专业裁剪已完成！</source><translation>Die Seiten wurden zugeschnitten.</translation></message>
<message><source>从每一边裁去</source><translation>Von jeder Seite abschneiden</translation></message>
<message><source>从中心向外保留</source><translation>Um die Mitte herum behalten</translation></message>
<message><source>所有页面</source><translation>Alle Seiten</translation></message>
<message><source>仅单页</source><translation>Nur Einzelseiten</translation></message>
<message><source>边距</source><translation>Ränder</translation></message>
<message><source>框外部分</source><translation>Außerhalb des Rahmens</translation></message>
<message><source>应用于</source><translation>Anwenden auf</translation></message>
<message><source>一次裁剪多个页面</source><translation>Mehrere Seiten auf einmal zuschneiden</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>Die Ränder wurden abgeschnitten.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Alle Seiten wurden übersprungen, es wurde nichts geändert.</translation></message>
<message><source>左页保留宽度</source><translation>Beibehaltene Breite, linke Seite</translation></message>
<message><source>右页保留宽度</source><translation>Beibehaltene Breite, rechte Seite</translation></message>
<message><source>外侧边</source><translation>Außenränder</translation></message>
<message><source>中缝</source><translation>Falz</translation></message>
<message><source>上下边</source><translation>Oben und unten</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Ränder gegenüberliegender Seiten angleichen</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>Die Auswahl enthält keine Doppelseite. Markieren Sie die linke und die rechte Seite einer Doppelseite und versuchen Sie es erneut.</translation></message>
<message><source>批量调整色彩已完成</source><translation>Der Farbmodus wurde geändert.</translation></message>
<message><source>批量调整画质已完成</source><translation>Die Bildqualität wurde angepasst.</translation></message>
<message><source>调整幅度</source><translation>Anpassungen</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>Die Anpassungen gehen vom jetzigen Stand jeder Seite aus; 0 ändert nichts.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>Die Farbe wird aus der Originalseite neu berechnet, frühere Bearbeitungen wie Zuschnitte gehen dabei verloren.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Angehalten: %@ von %n Seite bearbeitet. Die übrigen sind unverändert.</numerusform><numerusform>Angehalten: %@ von %n Seiten bearbeitet. Die übrigen sind unverändert.</numerusform></translation></message>
</context>
</TS>
