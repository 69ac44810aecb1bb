<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Preview</translation></message>
<message><source>第一页</source><translation>First page</translation></message>
<message><source>上一页</source><translation>Previous page</translation></message>
<message><source>下一页</source><translation>Next page</translation></message>
<message><source>最后一页</source><translation>Last page</translation></message>
<message><source>页码</source><translation>Page number</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>and %n more</numerusform><numerusform>and %n more</numerusform></translation></message>
<message><source>正在处理此页</source><translation>This page is being processed</translation></message>
<message><source>处理完成后会自动显示。</source><translation>It will appear here as soon as it is ready.</translation></message>
<message><source>此页未能保存</source><translation>This page could not be saved</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>Its photo has been kept. Click the save button in its row to try again.</translation></message>
<message><source>无法显示此页</source><translation>This page cannot be shown</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>Its file may be damaged. Scan the page again, or delete it.</translation></message>
<message><source>自适应</source><translation>Fit</translation></message>
<message><source>自适应宽高</source><translation>Fit to window</translation></message>
<message><source>1:1显示</source><translation>Actual size</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>Save the changes to this page?</translation></message>
<message><source>保存</source><translation>Save</translation></message>
<message><source>不保存</source><translation>Don’t save</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>These files could not be moved to the Trash and stay in the list. Check the folder’s permissions:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>These files could not be deleted and stay in the list. Check the folder’s permissions:</translation></message>
<message><source>移到回收站</source><translation>Move to the Trash</translation></message>
<message><source>删除</source><translation>Delete</translation></message>
<message><source>删除所选文件？</source><translation>Delete the selected files?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>Files that skip the Trash cannot be recovered.</translation></message>
<message><source>彻底删除？</source><translation>Delete this file?</translation></message>
<message><source>已完成</source><translation>Done</translation></message>
<message><source>未能保存</source><translation>Not saved</translation></message>
<message><source>处理中…</source><translation>Processing…</translation></message>
<message><source>图片尺寸：</source><translation>Image size:</translation></message>
<message><source>视频尺寸：</source><translation>Video size:</translation></message>
<message><source>文件大小：</source><translation>File size:</translation></message>
<message><source>创建时间：</source><translation>Created:</translation></message>
<message><source>修改时间：</source><translation>Modified:</translation></message>
<message><source>重试</source><translation>Try again</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Scan this page again and replace it</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Insert pages before this one</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Insert pages after this one</translation></message>
<message><source>文件详细信息</source><translation>File details</translation></message>
<message><source>删除此文件</source><translation>Delete this file</translation></message>
<message><source>文件列表</source><translation>File list</translation></message>
<message><source>全选</source><translation>Select all</translation></message>
<message><source>打开所在文件夹</source><translation>Show in folder</translation></message>
<message><source>列表</source><translation>List</translation></message>
<message><source>缩略图</source><translation>Thumbnails</translation></message>
<message><source>所选页面</source><translation>Selected pages</translation></message>
<message><source>导出</source><translation>Export</translation></message>
<message><source>色彩</source><translation>Colour</translation></message>
<message><source>旋转</source><translation>Rotate</translation></message>
<message><source>裁剪</source><translation>Crop</translation></message>
<message><source>切边</source><translation>Cut edges</translation></message>
<message><source>标准化</source><translation>Standardise</translation></message>
<message><source>空白页</source><translation>Blank pages</translation></message>
<message><source>画质</source><translation>Quality</translation></message>
<message><source>水印</source><translation>Watermark</translation></message>
<message><source>重命名</source><translation>Rename</translation></message>
<message><source>补孔</source><translation>Fill holes</translation></message>
<message><source>大小</source><translation>Size</translation></message>
<message><source>擦除笔迹</source><translation>Erase ink</translation></message>
<message><source>打印</source><translation>Print</translation></message>
<message><source>可搜索PDF</source><translation>Searchable PDF</translation></message>
<message><source>文本</source><translation>Text</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Crop single pages and book pages in one go.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Crop single pages in one go.</translation></message>
<message><source>正在打印…</source><translation>Printing…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>The pages could not be printed. Check the printer or the output file, and that the pages can be opened.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Insert before this page</translation></message>
<message><source>在此文件之后进行追加</source><translation>Insert after this page</translation></message>
<message><source>使用扫描仪扫描</source><translation>Scan with the scanner</translation></message>
<message><source>从本地选择文件</source><translation>Choose files on this computer</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>Importing a folder clears the current list. Its files stay where they are. Continue?</translation></message>
<message><source>导入文件，可多选</source><translation>Import files; you can choose several</translation></message>
<message><source>导入文件夹</source><translation>Import a folder</translation></message>
<message><source>还没有页面</source><translation>No pages yet</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Click Scan, or import a folder of pictures.</translation></message>
<message><source>选择所有左页</source><translation>Select all left pages</translation></message>
<message><source>选择所有右页</source><translation>Select all right pages</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>There are no left pages in the list. They come from scanning facing pages or from cutting edges.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>There are no right pages in the list. They come from scanning facing pages or from cutting edges.</translation></message>
<message><source>选择所有视频</source><translation>Select all videos</translation></message>
<message><source>选择所有图片</source><translation>Select all pictures</translation></message>
<message><source>列表中没有视频。</source><translation>There are no videos in the list.</translation></message>
<message><source>列表中没有图片。</source><translation>There are no pictures in the list.</translation></message>
<message><source>扫描</source><translation>Scan</translation></message>
<message><source>没有正在预览的页面</source><translation>No page to show</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Click a page in the list on the right to see it here.</translation></message>
</context>
</TS>
