<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Schließen</translation></message>
<message><source>警告</source><translation>Achtung</translation></message>
<message><source>完成</source><translation>Fertig</translation></message>
<message><source>进度</source><translation>Fortschritt</translation></message>
<message><source>减小</source><translation>Verringern</translation></message>
<message><source>增大</source><translation>Erhöhen</translation></message>
<message><source>扫描仪已连接</source><translation>Scanner verbunden</translation></message>
<message><source>%@ 已连接</source><translation>%@ verbunden</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Scanner nicht erkannt</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Ziehen Sie den Scanner ab und schließen Sie ihn wieder an. Hilft das nicht, aktualisieren Sie diese Anwendung.</translation></message>
<message><source>未连接扫描仪</source><translation>Kein Scanner verbunden</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Schließen Sie den Scanner mit dem USB-Kabel an und schalten Sie ihn ein.</translation></message>
<message><source>扫描文件</source><translation>Seiten</translation></message>
<message><source>展台视频</source><translation>Videos</translation></message>
<message><source>设置</source><translation>Einstellungen</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Macht aus Büchern und Dokumenten glatte, saubere digitale Seiten.</translation></message>
<message><source>扫描仪</source><translation>Scanner</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Seiten scannen, ordnen und als PDF oder Text exportieren.</translation></message>
<message><source>视频展台</source><translation>Dokumentenkamera</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Das Live-Bild zeigen, darauf zeichnen und es aufnehmen.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>Wo haben Sie Ihren Scanner gekauft?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>Wir fragen nur einmal, und Sie können die Frage überspringen.</translation></message>
<message><source>Skrim 在线商店</source><translation>Skrim Online-Shop</translation></message>
<message><source>其他渠道</source><translation>Anderswo</translation></message>
<message><source>下一步</source><translation>Weiter</translation></message>
<message><source>上一步</source><translation>Zurück</translation></message>
<message><source>跳过</source><translation>Überspringen</translation></message>
<message><source>留下您的电子邮箱</source><translation>Hinterlassen Sie uns Ihre E-Mail-Adresse</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>Sie wird zusammen mit Ihrer Antwort an den Hersteller gesendet.</translation></message>
<message><source>电子邮箱地址</source><translation>E-Mail-Adresse</translation></message>
<message><source>发送</source><translation>Senden</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>Das sieht nicht nach einer E-Mail-Adresse aus. Bitte prüfen Sie sie.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>Auflösung, DPI und weitere Optionen erscheinen hier, sobald ein Scanner verbunden ist.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>Dieser Scanner hat hier keine Einstellungen, die sich ändern lassen.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>Die Anwendung muss neu gestartet werden, um die Sprache zu wechseln. Die Seitenliste wird geleert; gespeicherte Seiten bleiben in ihrem Ordner. Jetzt neu starten?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>Die Sprache konnte nicht gespeichert werden, daher wird die Anwendung nicht neu gestartet.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>Beim Neustart werden die nicht abgeschlossenen Hintergrundaufgaben verworfen.</translation></message>
<message><source>立即重启</source><translation>Neu starten</translation></message>
<message><source>软件版本</source><translation>Version</translation></message>
<message><source>设备型号</source><translation>Modell</translation></message>
<message><source>序列号</source><translation>Seriennummer</translation></message>
<message><source>固件版本</source><translation>Firmware</translation></message>
<message><source>打开日志文件夹</source><translation>Protokollordner öffnen</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>Es konnte keine Dateiverwaltung geöffnet werden. Die Protokolle liegen in %@</translation></message>
<message><source>允许软件使用网络</source><translation>Dieser Anwendung die Nutzung des Netzwerks erlauben</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz (Europa, Afrika, Australien, großer Teil Asiens)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz (Nordamerika, Brasilien, Südkorea)</translation></message>
<message><source>%@（默认）</source><translation>%@ (Standard)</translation></message>
<message><source>宽度</source><translation>Breite</translation></message>
<message><source>请输入 %d 至 %d</source><translation>Von %d bis %d</translation></message>
<message><source>× %d 像素</source><translation>× %d Pixel</translation></message>
<message><source>分辨率</source><translation>Auflösung</translation></message>
<message><source>自定义</source><translation>Benutzerdefiniert</translation></message>
<message><source>图片质量</source><translation>Bildqualität</translation></message>
<message><source>文件更小</source><translation>Kleinere Dateien</translation></message>
<message><source>细节更多</source><translation>Mehr Details</translation></message>
<message><source>先左页，后右页</source><translation>Linke Seite zuerst</translation></message>
<message><source>先右页，后左页</source><translation>Rechte Seite zuerst</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>In %@ kann nichts gespeichert werden. Bitte wählen Sie einen anderen Ordner.</translation></message>
<message><source>更改…</source><translation>Ändern …</translation></message>
<message><source>页面文件夹</source><translation>Ordner für Seiten</translation></message>
<message><source>录像文件夹</source><translation>Ordner für Aufnahmen</translation></message>
<message><source>截图文件夹</source><translation>Ordner für Bildschirmfotos</translation></message>
<message><source>通用</source><translation>Allgemein</translation></message>
<message><source>扫描设置</source><translation>Scannen</translation></message>
<message><source>通知</source><translation>Benachrichtigungen</translation></message>
<message><source>语言</source><translation>Sprache</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>Die Anwendung startet neu, wenn Sie die Sprache wechseln.</translation></message>
<message><source>帮助</source><translation>Hilfe</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>Wenn Sie sich an den Support wenden, geben Sie bitte diese Angaben und die Protokolle mit.</translation></message>
<message><source>隐私</source><translation>Datenschutz</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>Scannen, Bearbeiten und Exportieren geschehen vollständig auf diesem Computer. Ist diese Option ausgeschaltet, verbindet sich die Anwendung nie mit dem Netzwerk.</translation></message>
<message><source>光源频率</source><translation>Netzfrequenz</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Wählen Sie die Netzfrequenz Ihrer Region, damit die Raumbeleuchtung kein Flimmern und keine Streifen verursacht.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>Die Größe jedes Kamerabilds. Mehr Pixel ergeben feinere Details, brauchen aber länger und erzeugen größere Dateien.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>Die mit jeder Seite gespeicherte Pixeldichte, die ihre Druckgröße bestimmt.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>Die JPEG-Qualität neu gescannter Seiten.</translation></message>
<message><source>页面顺序</source><translation>Seitenreihenfolge</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>Die Reihenfolge, in der die beiden Seiten eines aufgeschlagenen Buchs zur Liste hinzugefügt werden.</translation></message>
<message><source>保存位置</source><translation>Speicherort</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Jeder Scandurchgang wird hier in einem Unterordner mit Datum gespeichert. Eine Änderung gilt ab dem nächsten Durchgang.</translation></message>
<message><source>录像与截图</source><translation>Aufnahmen</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>Wo die Dokumentenkamera ihre Aufnahmen und Bildschirmfotos speichert.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Unverarbeitete Seiten werden wiederhergestellt</translation></message>
<message><source>停止并清空列表</source><translation>Anhalten und Liste leeren</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>Anhalten leert die Seitenliste und verwirft die noch nicht verarbeiteten Seiten.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>Bereits verarbeitete Seiten bleiben in %@, von wo Sie sie erneut importieren können.</translation></message>
<message><source>恢复这些拍摄？</source><translation>Diese Kamerabilder wiederherstellen?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>Die Anwendung wurde beim letzten Mal nicht ordnungsgemäß beendet. Die Seitenliste wiederherstellen und noch wartende Kamerabilder verarbeiten?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n Seite ist noch nicht verarbeitet. Sie geht verloren, wenn Sie sie nicht wiederherstellen.</numerusform><numerusform>%n Seiten sind noch nicht verarbeitet. Sie gehen verloren, wenn Sie sie nicht wiederherstellen.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Diese Seiten verwerfen</translation></message>
<message><source>恢复</source><translation>Wiederherstellen</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>Markieren Sie zuerst in der Liste rechts die zu bearbeitenden Dateien.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>Markieren Sie zuerst in der Liste rechts mindestens eine fertige JPG-Seite.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Einige Hintergrundaufgaben sind nicht abgeschlossen. Verwerfen und beenden?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Texterkennung: %n Aufgabe offen</numerusform><numerusform>Texterkennung: %n Aufgaben offen</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>Jetzt beenden? Die Seitenliste wird geleert und ihre Arbeitskopien werden gelöscht. Gespeicherte Seiten bleiben in ihrem Ordner.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n Seite ist noch nicht verarbeitet. Sie geht verloren, wenn Sie das Programm jetzt beenden.</numerusform><numerusform>%n Seiten sind noch nicht verarbeitet. Sie gehen verloren, wenn Sie das Programm jetzt beenden.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>Die Firmware wird aktualisiert. Die Anwendung lässt sich erst danach beenden. Bitte lassen Sie den Scanner verbunden.</translation></message>
<message><source>退出</source><translation>Beenden</translation></message>
<message><source>正在卸载引擎...</source><translation>Texterkennung wird beendet …</translation></message>
<message><source>正在删除文件…</source><translation>Dateien werden gelöscht …</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>Die Festplatte antwortet langsam. Schließen Sie das Fenster erneut, um sofort zu beenden; beim nächsten Start wird diese Liste wieder angeboten.</translation></message>
<message><source>以下文件无法删除：</source><translation>Diese Dateien konnten nicht gelöscht werden:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Wenn Sie beenden, bleiben sie in ihrem Ordner. Wählen Sie „Abbrechen“, damit sie in der Liste bleiben, prüfen Sie die Zugriffsrechte des Ordners und löschen Sie sie erneut.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Wenn Sie neu starten, bleiben sie in ihrem Ordner. Wählen Sie „Abbrechen“, damit sie in der Liste bleiben, prüfen Sie die Zugriffsrechte des Ordners und löschen Sie sie erneut.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>%n weiterer Fehler. Seiten, die nicht gespeichert werden konnten, sind in der Liste markiert.</numerusform><numerusform>%n weitere Fehler. Seiten, die nicht gespeichert werden konnten, sind in der Liste markiert.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner läuft bereits.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Skrim Scanner konnte nicht neu gestartet werden. Starten Sie die Anwendung erneut über den Desktop.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>„%@“ war beim Beenden der Anwendung nicht fertig: %n von %@ Seiten ist unverändert geblieben:</numerusform><numerusform>„%@“ war beim Beenden der Anwendung nicht fertig: %n von %@ Seiten sind unverändert geblieben:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>Wenn Sie die Liste wiederherstellen, werden diese Seiten markiert, damit Sie sie erneut bearbeiten können.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>Die Einstellungsdatei konnte nicht gelesen werden, daher gelten wieder alle Standardwerte. Prüfen Sie den Ordner für Seiten und Ihre übrigen Einstellungen unter Einstellungen (oben rechts auf dem Bildschirm „Seiten“).</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>Die alte Datei wurde als %@ aufbewahrt.</translation></message>
</context>
</TS>
