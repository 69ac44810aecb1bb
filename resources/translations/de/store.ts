<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>Der Bildverarbeitungsdienst wurde unerwartet beendet.</translation></message>
<message><source>无法读取图像。</source><translation>Das Bild konnte nicht gelesen werden.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>Der neue Scan konnte nicht verarbeitet werden.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>Die Seite konnte entlang dieser Linien nicht geglättet werden.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>Die Wiederherstellungsdatei konnte nicht gespeichert werden, daher könnten bei einem Absturz noch wartende Seiten verloren gehen. Prüfen Sie, ob auf der Festplatte Platz frei ist.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>Die Wiederherstellungsdatei konnte nicht gespeichert werden, daher wurden diese Dateien nicht gelöscht und bleiben in der Liste. Prüfen Sie, ob auf der Festplatte Platz frei ist:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>Die folgenden Seiten konnten nicht neu nummeriert werden, daher erhielt die eingefügte Seite den Namen %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>Der neue Scan konnte nicht gespeichert werden, die alte Seite wurde behalten. Bitte scannen Sie diese Seite erneut.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>Speichern nicht möglich: %@. Das Kamerabild wurde aufbewahrt: Prüfen Sie, ob auf der Festplatte Platz frei ist und Sie in den Ordner schreiben dürfen, und versuchen Sie es dann erneut.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>Speichern nicht möglich: %@. Das Kamerabild wurde aufbewahrt: Schließen Sie andere Programme, um Arbeitsspeicher freizugeben, und versuchen Sie es dann erneut.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>Speichern nicht möglich: %@. Das Kamerabild wurde aufbewahrt: Versuchen Sie es erneut.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>Speichern nicht möglich: %@. Die Festplatte ist voll. Das Kamerabild wurde aufbewahrt: Schaffen Sie Platz auf der Festplatte, und versuchen Sie es dann erneut.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Diese Dateien konnten nicht kopiert werden und wurden nicht eingefügt:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>Der Dateiname %@ kann nicht verwendet werden.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@ wurde geändert; die übrigen Seiten sind unverändert.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>Importierte Dateien: %d. Nicht importierte Dateien: %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>kein JPEG-Bild</translation></message>
<message><source>不是图片</source><translation>kein Bild</translation></message>
<message><source>文件为空</source><translation>leere Datei</translation></message>
<message><source>已损坏或不完整</source><translation>beschädigt oder unvollständig</translation></message>
<message><source>文件过大</source><translation>zu groß</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>Die Seite wäre größer, als dieses Programm lesen kann.</translation></message>
<message><source>文件名无法读取</source><translation>Dateiname nicht lesbar</translation></message>
<message><source>无权读取此文件</source><translation>keine Leseberechtigung</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>diese Art JPEG kann nicht gelesen werden</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Nur JPEG-Dateien können importiert werden.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>Der Ordner %@ kann nicht gelesen werden. Prüfen Sie, ob er noch vorhanden ist und ob Sie ihn lesen dürfen.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>Die letzte Sitzung konnte nicht wiederhergestellt werden: Das Programm wurde nicht ordnungsgemäß beendet, und seine Wiederherstellungsdatei ist beschädigt.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>Die beschädigte Datei wurde in %@ aufbewahrt.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>Die Kamerabilder dieser Sitzung liegen noch in %@ und können erneut zu Seiten verarbeitet werden.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>Diese Kamerabilder der letzten Sitzung können nicht gelesen und nicht zu Seiten verarbeitet werden:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>Diese Seiten der letzten Sitzung sind nicht mehr auf der Festplatte und können nicht neu erstellt werden:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>Die andere Seite der Doppelseite mit %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>Die Rückseite dieses Blatts, %@, ist noch nicht mit ihm zusammengeführt. Versuchen Sie die Rückseite erneut oder löschen Sie sie, und bearbeiten Sie dann das Blatt.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>Die Rückseite dieses Blatts, %@, wird gerade mit ihm zusammengeführt. Bearbeiten Sie das Blatt, sobald das abgeschlossen ist.</translation></message>
</context>
</TS>
