<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>Serviciul de prelucrare a imaginilor s-a oprit neașteptat.</translation></message>
<message><source>无法读取图像。</source><translation>Imaginea nu a putut fi citită.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>Noua scanare nu a putut fi prelucrată.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>Pagina nu a putut fi aplatizată de-a lungul acestor linii.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>Fișierul de recuperare nu a putut fi salvat, așa că la o oprire neașteptată s-ar putea pierde paginile aflate încă în așteptare. Verificați dacă mai este spațiu liber pe disc.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>Fișierul de recuperare nu a putut fi salvat, așa că aceste fișiere nu au fost șterse și rămân în listă. Verificați dacă mai este spațiu liber pe disc:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>Paginile următoare nu au putut fi renumerotate, așa că pagina inserată a primit numele %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>Noua scanare nu a putut fi salvată, iar pagina veche a fost păstrată. Scanați din nou acea pagină.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>Nu s-a putut salva %@. Fotografia a fost păstrată: verificați dacă mai este spațiu liber pe disc și dacă aveți drept de scriere în dosar, apoi încercați din nou.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>Nu s-a putut salva %@. Fotografia a fost păstrată: închideți alte programe pentru a elibera memorie, apoi încercați din nou.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>Nu s-a putut salva %@. Fotografia a fost păstrată: încercați din nou.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>Nu s-a putut salva %@: discul este plin. Fotografia a fost păstrată: eliberați spațiu pe disc, apoi încercați din nou.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Aceste fișiere nu au putut fi copiate și nu au fost inserate:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>Numele de fișier %@ nu poate fi folosit.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@ a fost modificat; celelalte pagini au rămas neschimbate.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>Fișiere importate: %d. Fișiere neimportate: %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>nu este o imagine JPEG</translation></message>
<message><source>不是图片</source><translation>nu este o imagine</translation></message>
<message><source>文件为空</source><translation>fișier gol</translation></message>
<message><source>已损坏或不完整</source><translation>deteriorat sau incomplet</translation></message>
<message><source>文件过大</source><translation>prea mare</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>Pagina ar fi mai mare decât poate citi acest program.</translation></message>
<message><source>文件名无法读取</source><translation>numele nu poate fi citit</translation></message>
<message><source>无权读取此文件</source><translation>lipsește permisiunea de citire</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>un tip de JPEG care nu poate fi citit</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Se pot importa doar fișiere JPEG.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>Dosarul %@ nu poate fi citit. Verificați dacă mai există și dacă aveți drept de citire.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>Sesiunea trecută nu a putut fi restaurată: programul nu s-a închis corect, iar fișierul său de recuperare este deteriorat.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>Fișierul deteriorat a fost păstrat în %@.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>Fotografiile acelei sesiuni sunt încă în %@ și pot fi prelucrate din nou ca pagini.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>Aceste fotografii ale ultimei sesiuni nu pot fi citite și nu pot fi prelucrate ca pagini:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>Aceste pagini ale ultimei sesiuni nu mai sunt pe disc și nu pot fi create din nou:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>Cealaltă pagină a paginii duble cu %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>Versoul acestei foi, %@, nu i-a fost încă alăturat. Reîncercați versoul sau ștergeți-l, apoi editați foaia.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>Versoul acestei foi, %@, i se alătură acum. Editați foaia după ce se termină.</translation></message>
</context>
</TS>
