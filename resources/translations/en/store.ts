<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>The image service stopped unexpectedly.</translation></message>
<message><source>无法读取图像。</source><translation>The picture could not be read.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>The new scan could not be processed.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>The page could not be flattened along these lines.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>The recovery record could not be saved, so a crash could lose pages that are still waiting. Check that the disk has free space.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>The recovery record could not be saved, so these files were not deleted and stay in the list. Check that the disk has free space:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>The following pages could not be renumbered, so the inserted page was named %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>The new scan could not be saved, and the old page was kept. Please scan that page again.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>%@ could not be saved. The capture has been kept: check that the disk has free space and that you may write to the folder, then try again.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>%@ could not be saved. The capture has been kept: close other programs to free some memory, then try again.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>%@ could not be saved. The capture has been kept: try again.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>%@ could not be saved: the disk is full. The capture has been kept: make room on the disk, then try again.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>These files could not be copied and were not inserted:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>The file name %@ cannot be used.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@ has been changed; the other pages are as they were.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>Files imported: %d. Files left out: %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>not a JPEG picture</translation></message>
<message><source>不是图片</source><translation>not a picture</translation></message>
<message><source>文件为空</source><translation>empty</translation></message>
<message><source>已损坏或不完整</source><translation>damaged or incomplete</translation></message>
<message><source>文件过大</source><translation>too large</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>The page would be larger than this program can read.</translation></message>
<message><source>文件名无法读取</source><translation>its name cannot be read</translation></message>
<message><source>无权读取此文件</source><translation>you are not allowed to read it</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>a kind of JPEG that cannot be read</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Only JPEG files can be imported.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>The folder %@ cannot be read. Check that it is still there and that you may read it.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>The last session could not be restored: the program did not end normally, and its recovery record is damaged.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>The damaged record has been kept in %@.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>The captures of that session are still in %@ and can be made into pages again.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>These captures of the last session cannot be read and cannot be made into pages:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>These pages of the last session are no longer on the disk and cannot be made again:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>The other page of the spread with %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>The back of this sheet, %@, has not been joined to it yet. Retry the back or delete it, then edit the sheet.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>The back of this sheet, %@, is being joined to it. Edit the sheet once that is done.</translation></message>
</context>
</TS>
