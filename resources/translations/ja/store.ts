<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>画像処理サービスが予期せず停止しました。</translation></message>
<message><source>无法读取图像。</source><translation>画像を読み取れませんでした。</translation></message>
<message><source>重扫的页面未能处理。</source><translation>新しいスキャンを処理できませんでした。</translation></message>
<message><source>无法按这些线展平页面。</source><translation>これらの線に沿ってページを平らにできませんでした。</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>復旧用の記録を保存できなかったため、クラッシュすると処理待ちのページが失われるおそれがあります。ディスクの空き容量を確認してください。</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>復旧用の記録を保存できなかったため、次のファイルは削除されず、リストに残っています。ディスクの空き容量を確認してください：</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>後続のページの番号を振り直せなかったため、挿入したページの名前は %@ になりました。</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>新しいスキャンを保存できなかったため、元のページを残しました。そのページをもう一度スキャンしてください。</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>%@ を保存できませんでした。撮影画像は保持されています。ディスクの空き容量とフォルダーへの書き込み権限を確認してから、もう一度お試しください。</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>%@ を保存できませんでした。撮影画像は保持されています。ほかのプログラムを終了してメモリーを空けてから、もう一度お試しください。</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>%@ を保存できませんでした。撮影画像は保持されています。もう一度お試しください。</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>%@ を保存できませんでした。ディスクがいっぱいです。撮影画像は保持されています。ディスクの空き容量を増やしてから、もう一度お試しください。</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>次のファイルはコピーできなかったため、挿入されませんでした：</translation></message>
<message><source>不能使用文件名 %@。</source><translation>ファイル名 %@ は使用できません。</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@ を変更しました。ほかのページは元のままです。</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>%d 個のファイルを読み込み、%d 個のファイルを除外しました。</translation></message>
<message><source>不是 JPEG 图片</source><translation>JPEG 画像ではありません</translation></message>
<message><source>不是图片</source><translation>画像ではありません</translation></message>
<message><source>文件为空</source><translation>空のファイルです</translation></message>
<message><source>已损坏或不完整</source><translation>破損しているか不完全です</translation></message>
<message><source>文件过大</source><translation>大きすぎます</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>ページがこのプログラムで読み込める大きさを超えてしまいます。</translation></message>
<message><source>文件名无法读取</source><translation>ファイル名を読み取れません</translation></message>
<message><source>无权读取此文件</source><translation>読み取る権限がありません</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>この種類の JPEG は読み取れません</translation></message>
<message><source>%@：%@</source><translation>%@：%@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>読み込めるのは JPEG ファイルだけです。</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>フォルダー %@ を読み込めません。フォルダーがまだ存在するか、読み取り権限があるかを確認してください。</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>前回の作業を復元できませんでした。プログラムが正常に終了せず、復旧用の記録が破損しています。</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>破損した記録は %@ に別に保存しました。</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>その作業の撮影画像は %@ に残っており、もう一度ページとして処理できます。</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>前回の作業の次の撮影画像は読み取れないため、ページとして復元できません：</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>前回の作業の次のページはディスク上になく、作り直すこともできません：</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>%@ と同じ見開きのもう一方のページ</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>この用紙の裏面 %@ はまだ結合されていません。裏面を再試行するか削除してから、用紙を編集してください。</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>この用紙の裏面 %@ を結合しています。完了してから用紙を編集してください。</translation></message>
</context>
</TS>
