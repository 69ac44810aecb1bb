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
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>Impossibile rinumerare le pagine successive, quindi la pagina inserita è stata chiamata %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>Impossibile salvare la nuova scansione; la pagina precedente è stata mantenuta. Scansioni di nuovo quella pagina.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>Impossibile salvare %@. Lo scatto è stato conservato: controlli che ci sia spazio libero su disco e di avere il permesso di scrivere nella cartella, poi riprovi.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Non è stato possibile copiare questi file, che non sono stati inseriti:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>Il nome file %@ non può essere usato.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@ è stato modificato; le altre pagine sono rimaste com’erano.</translation></message>
</context>
</TS>
