<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>L’esportazione è incompleta.</translation></message>
<message><source>未能导出。</source><translation>Non è stato esportato nulla.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>Queste pagine non sono ancora salvate o i loro file non esistono più, e sono state escluse:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>Queste pagine mancano o sono danneggiate, e sono state escluse:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>Impossibile scrivere questi file. Controlli che ci sia spazio libero su disco e di avere il permesso di scrivere nella cartella:</translation></message>
<message><source>导出为 %@</source><translation>Esporta come %@</translation></message>
<message><source>导出…</source><translation>Esporta…</translation></message>
<message><source>合并为一个文件</source><translation>Tutte le pagine in un unico file</translation></message>
<message><source>每页一个文件</source><translation>Un file per pagina</translation></message>
<message><source>输出方式</source><translation>Output</translation></message>
<message><source>扫描文档</source><translation>Documento scansionato</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Ogni pagina selezionata viene salvata con il proprio nome come file %@, nella cartella che sceglierà.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>I file con lo stesso nome in quella cartella verranno sostituiti.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>«%@» esiste già. Vuole sostituirlo?</translation></message>
<message><source>替换</source><translation>Sostituisci</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>Quella cartella contiene già file con questi nomi:
%@
Vuole sostituirli?</translation></message>
<message><source>彩色</source><translation>Colore</translation></message>
<message><source>灰度</source><translation>Scala di grigi</translation></message>
<message><source>颜色</source><translation>Colore</translation></message>
<message><source>不压缩</source><translation>Nessuna</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (file più piccolo)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (senza perdita)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Gruppo 4 (bianco e nero)</translation></message>
<message><source>压缩方式</source><translation>Compressione</translation></message>
<message><source>导出前调整页面顺序</source><translation>Verifica prima l’ordine delle pagine</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A, per l’archiviazione a lungo termine</translation></message>
<message><source>低（文件较小）</source><translation>Bassa (file più piccolo)</translation></message>
<message><source>中等</source><translation>Media</translation></message>
<message><source>高（细节更多）</source><translation>Alta (più dettagli)</translation></message>
<message><source>统一纸张大小</source><translation>Stesso formato carta per tutte le pagine</translation></message>
<message><source>纸张</source><translation>Carta</translation></message>
<message><source>纸张大小</source><translation>Formato carta</translation></message>
<message><source>大小…</source><translation>Formato…</translation></message>
<message><source>纸张方向</source><translation>Orientamento della carta</translation></message>
<message><source>方向…</source><translation>Orientamento…</translation></message>
<message><source>纵向</source><translation>Verticale</translation></message>
<message><source>横向</source><translation>Orizzontale</translation></message>
<message><source>上移至顶部</source><translation>Sposta in cima</translation></message>
<message><source>上移</source><translation>Sposta su</translation></message>
<message><source>下移</source><translation>Sposta giù</translation></message>
<message><source>下移至底部</source><translation>Sposta in fondo</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>%n pagina esportata in:
%@</numerusform><numerusform>%n pagine esportate in:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>%n pagina esportata nella cartella:
%@</numerusform><numerusform>%n pagine esportate, un file ciascuna, nella cartella:
%@</numerusform></translation></message>
</context>
</TS>
