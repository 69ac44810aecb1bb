<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Vorschau</translation></message>
<message><source>第一页</source><translation>Erste Seite</translation></message>
<message><source>上一页</source><translation>Vorherige Seite</translation></message>
<message><source>下一页</source><translation>Nächste Seite</translation></message>
<message><source>最后一页</source><translation>Letzte Seite</translation></message>
<message><source>页码</source><translation>Seitenzahl</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>und %n weitere</numerusform><numerusform>und %n weitere</numerusform></translation></message>
<message><source>正在处理此页</source><translation>Diese Seite wird verarbeitet</translation></message>
<message><source>处理完成后会自动显示。</source><translation>Sie erscheint hier, sobald sie fertig ist.</translation></message>
<message><source>此页未能保存</source><translation>Diese Seite konnte nicht gespeichert werden</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>Das Kamerabild wurde aufbewahrt. Klicken Sie in der Zeile der Seite auf „Speichern“, um es erneut zu versuchen.</translation></message>
<message><source>无法显示此页</source><translation>Diese Seite kann nicht angezeigt werden</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>Die Datei ist möglicherweise beschädigt. Scannen Sie die Seite erneut oder löschen Sie sie.</translation></message>
<message><source>自适应</source><translation>Einpassen</translation></message>
<message><source>自适应宽高</source><translation>An Fenster anpassen</translation></message>
<message><source>1:1显示</source><translation>Originalgröße</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>Änderungen an dieser Seite speichern?</translation></message>
<message><source>保存</source><translation>Speichern</translation></message>
<message><source>不保存</source><translation>Nicht speichern</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>Diese Dateien konnten nicht in den Papierkorb verschoben werden und bleiben in der Liste. Prüfen Sie die Zugriffsrechte des Ordners:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>Diese Dateien konnten nicht gelöscht werden und bleiben in der Liste. Prüfen Sie die Zugriffsrechte des Ordners:</translation></message>
<message><source>移到回收站</source><translation>In den Papierkorb verschieben</translation></message>
<message><source>删除</source><translation>Löschen</translation></message>
<message><source>删除所选文件？</source><translation>Ausgewählte Dateien löschen?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>Dateien, die nicht in den Papierkorb verschoben werden, lassen sich nicht wiederherstellen.</translation></message>
<message><source>彻底删除？</source><translation>Diese Datei löschen?</translation></message>
<message><source>已完成</source><translation>Fertig</translation></message>
<message><source>未能保存</source><translation>Nicht gespeichert</translation></message>
<message><source>处理中…</source><translation>Wird verarbeitet …</translation></message>
<message><source>图片尺寸：</source><translation>Bildgröße:</translation></message>
<message><source>视频尺寸：</source><translation>Videogröße:</translation></message>
<message><source>文件大小：</source><translation>Dateigröße:</translation></message>
<message><source>创建时间：</source><translation>Erstellt:</translation></message>
<message><source>修改时间：</source><translation>Geändert:</translation></message>
<message><source>重试</source><translation>Erneut versuchen</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Diese Seite neu scannen und ersetzen</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Seiten vor dieser einfügen</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Seiten nach dieser einfügen</translation></message>
<message><source>文件详细信息</source><translation>Dateieigenschaften</translation></message>
<message><source>删除此文件</source><translation>Diese Datei löschen</translation></message>
<message><source>文件列表</source><translation>Dateiliste</translation></message>
<message><source>全选</source><translation>Alle auswählen</translation></message>
<message><source>打开所在文件夹</source><translation>Im Ordner anzeigen</translation></message>
<message><source>列表</source><translation>Liste</translation></message>
<message><source>缩略图</source><translation>Miniaturansichten</translation></message>
<message><source>所选页面</source><translation>Ausgewählte Seiten</translation></message>
<message><source>导出</source><translation>Exportieren</translation></message>
<message><source>色彩</source><translation>Farbe</translation></message>
<message><source>旋转</source><translation>Drehen</translation></message>
<message><source>裁剪</source><translation>Zuschneiden</translation></message>
<message><source>切边</source><translation>Ränder abschneiden</translation></message>
<message><source>标准化</source><translation>Vereinheitlichen</translation></message>
<message><source>空白页</source><translation>Leerseiten</translation></message>
<message><source>画质</source><translation>Qualität</translation></message>
<message><source>水印</source><translation>Wasserzeichen</translation></message>
<message><source>重命名</source><translation>Umbenennen</translation></message>
<message><source>补孔</source><translation>Löcher füllen</translation></message>
<message><source>大小</source><translation>Größe</translation></message>
<message><source>擦除笔迹</source><translation>Handschrift entfernen</translation></message>
<message><source>打印</source><translation>Drucken</translation></message>
<message><source>可搜索PDF</source><translation>Durchsuchbares PDF</translation></message>
<message><source>文本</source><translation>Text</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Einzelseiten und Buchseiten in einem Durchgang zuschneiden.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Einzelseiten in einem Durchgang zuschneiden.</translation></message>
<message><source>正在打印…</source><translation>Wird gedruckt …</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>Die Seiten konnten nicht gedruckt werden. Prüfen Sie den Drucker bzw. die Ausgabedatei und ob sich die Seiten öffnen lassen.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Vor dieser Seite einfügen</translation></message>
<message><source>在此文件之后进行追加</source><translation>Nach dieser Seite einfügen</translation></message>
<message><source>使用扫描仪扫描</source><translation>Mit dem Scanner scannen</translation></message>
<message><source>从本地选择文件</source><translation>Dateien auf diesem Computer auswählen</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>Beim Importieren eines Ordners wird die aktuelle Liste geleert. Die Dateien bleiben, wo sie sind. Fortfahren?</translation></message>
<message><source>导入文件，可多选</source><translation>Dateien importieren, Mehrfachauswahl möglich</translation></message>
<message><source>导入文件夹</source><translation>Ordner importieren</translation></message>
<message><source>还没有页面</source><translation>Noch keine Seiten</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Klicken Sie auf „Scannen“ oder importieren Sie einen Ordner mit Bildern.</translation></message>
<message><source>选择所有左页</source><translation>Alle linken Seiten auswählen</translation></message>
<message><source>选择所有右页</source><translation>Alle rechten Seiten auswählen</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>Die Liste enthält keine linken Seiten. Sie entstehen beim Scannen aufgeschlagener Bücher oder beim Abschneiden der Ränder.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>Die Liste enthält keine rechten Seiten. Sie entstehen beim Scannen aufgeschlagener Bücher oder beim Abschneiden der Ränder.</translation></message>
<message><source>选择所有视频</source><translation>Alle Videos auswählen</translation></message>
<message><source>选择所有图片</source><translation>Alle Bilder auswählen</translation></message>
<message><source>列表中没有视频。</source><translation>Die Liste enthält keine Videos.</translation></message>
<message><source>列表中没有图片。</source><translation>Die Liste enthält keine Bilder.</translation></message>
<message><source>扫描</source><translation>Scannen</translation></message>
<message><source>没有正在预览的页面</source><translation>Keine Seite zum Anzeigen</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Klicken Sie in der Liste rechts auf eine Seite, um sie hier anzuzeigen.</translation></message>
</context>
</TS>
