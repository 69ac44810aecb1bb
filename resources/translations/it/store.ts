<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>Il servizio di elaborazione delle immagini si è interrotto in modo imprevisto.</translation></message>
<message><source>无法读取图像。</source><translation>Impossibile leggere l’immagine.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>Impossibile elaborare la nuova scansione.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>Impossibile spianare la pagina lungo queste linee.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>Impossibile salvare il file di ripristino, quindi in caso di arresto anomalo le pagine ancora in attesa potrebbero andare perse. Controlli che ci sia spazio libero su disco.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>Impossibile salvare il file di ripristino, quindi questi file non sono stati eliminati e restano nell’elenco. Controlli che ci sia spazio libero su disco:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>Impossibile rinumerare le pagine successive, quindi la pagina inserita è stata chiamata %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>Impossibile salvare la nuova scansione; la pagina precedente è stata mantenuta. Scansioni di nuovo quella pagina.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>Impossibile salvare %@. Lo scatto è stato conservato: controlli che ci sia spazio libero su disco e di avere il permesso di scrivere nella cartella, poi riprovi.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>Impossibile salvare %@. Lo scatto è stato conservato: chiuda altri programmi per liberare memoria, poi riprovi.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>Impossibile salvare %@. Lo scatto è stato conservato: riprovi.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>Impossibile salvare %@: il disco è pieno. Lo scatto è stato conservato: liberi spazio sul disco, poi riprovi.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Non è stato possibile copiare questi file, che non sono stati inseriti:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>Il nome file %@ non può essere usato.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@ è stato modificato; le altre pagine sono rimaste com’erano.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>File importati: %d. File non importati: %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>non è un’immagine JPEG</translation></message>
<message><source>不是图片</source><translation>non è un’immagine</translation></message>
<message><source>文件为空</source><translation>file vuoto</translation></message>
<message><source>已损坏或不完整</source><translation>danneggiato o incompleto</translation></message>
<message><source>文件过大</source><translation>troppo grande</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>La pagina sarebbe più grande di quanto questo programma possa leggere.</translation></message>
<message><source>文件名无法读取</source><translation>il nome non è leggibile</translation></message>
<message><source>无权读取此文件</source><translation>lettura non consentita</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>un tipo di JPEG che non si può leggere</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Si possono importare solo file JPEG.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>Impossibile leggere la cartella %@. Controlli che esista ancora e di avere il permesso di leggerla.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>Non è stato possibile ripristinare l’ultima sessione: il programma non si è chiuso correttamente e il suo file di ripristino è danneggiato.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>Il file danneggiato è stato conservato in %@.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>Gli scatti di quella sessione si trovano ancora in %@ e possono essere rielaborati come pagine.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>Questi scatti dell'ultima sessione non si possono leggere né elaborare come pagine:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>Queste pagine dell'ultima sessione non sono più sul disco e non si possono ricreare:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>L’altra pagina della doppia pagina con %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>Il retro di questo foglio, %@, non è ancora stato unito al foglio. Riprovi il retro o lo elimini, poi modifichi il foglio.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>Il retro di questo foglio, %@, è in corso di unione al foglio. Modifichi il foglio quando avrà finito.</translation></message>
</context>
</TS>
