<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>適用</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>%n ページを変更できず、元のままです。ファイルが読み取れること、ディスクに空きがあることを確認してください：</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>%n ページを変更できず、元のままです。ほかのプログラムを終了してメモリーを空けてから、これらのページにもう一度実行してください：</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n 枚の用紙は裏面がまだ結合されていないため、元のままです。先に裏面を再試行するか削除してから、これらの用紙にもう一度実行してください：</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>画像処理サービスが予期せず停止しました。%n ページを変更できず、元のままです。サービスは自動的に再起動します：これらのページにもう一度実行してください：</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>%n ページを検査できませんでした。ファイルが読み取れることを確認してください：</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>画像処理サービスが予期せず停止しました。%n ページを検査できませんでした。サービスは自動的に再起動します：これらのページをもう一度検査してください：</numerusform></translation></message>
<message><source>无法预览此页</source><translation>プレビューを作成できませんでした</translation></message>
<message><source>向左转 90°</source><translation>左に 90°</translation></message>
<message><source>向右转 90°</source><translation>右に 90°</translation></message>
<message><source>上下镜像</source><translation>上下反転</translation></message>
<message><source>左右镜像</source><translation>左右反転</translation></message>
<message><source>转 180°</source><translation>180°</translation></message>
<message><source>批量旋转已完成</source><translation>ページを回転しました。</translation></message>
<message><source>批量手写擦除已完成</source><translation>手書き文字を消去しました。</translation></message>
<message><source>同时把纸张变白</source><translation>用紙も白くする</translation></message>
<message><source>背景优化</source><translation>背景</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>手書き文字を消去し、印刷された文字は残します。元に戻せないため、先にプレビューを確認してください。</translation></message>
<message><source>批量补孔已完成</source><translation>パンチ穴を除去しました。</translation></message>
<message><source>最小</source><translation>最小</translation></message>
<message><source>最大</source><translation>最大</translation></message>
<message><source>孔的直径</source><translation>穴の直径</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>ページの端付近にあるこの大きさのパンチ穴を、用紙の色で埋めます。</translation></message>
<message><source>10 号信封</source><translation>No.10 封筒</translation></message>
<message><source>长形 3 号信封</source><translation>長形 3 号封筒</translation></message>
<message><source>DL 信封</source><translation>DL 封筒</translation></message>
<message><source>批量标准化已完成</source><translation>ページのサイズを揃えました。</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>各ページを縮小・拡大して、このサイズの白い用紙の中央に配置します。</translation></message>
<message><source>批量调整大小已完成</source><translation>ページのサイズを変更しました。</translation></message>
<message><source>像素尺寸</source><translation>サイズ（ピクセル）</translation></message>
<message><source>质量越低，文件越小。</source><translation>画質を下げるとファイルが小さくなります。</translation></message>
<message><source>第一页：%@ → %@</source><translation>最初のページ：%@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>ページの名前を変更しました。</translation></message>
<message><source>前缀</source><translation>接頭辞</translation></message>
<message><source>起始编号</source><translation>開始番号</translation></message>
<message><source>步长</source><translation>増分</translation></message>
<message><source>位数</source><translation>桁数</translation></message>
<message><source>编号</source><translation>番号</translation></message>
<message><source>新扫描的页面将命名为</source><translation>新しいスキャンの名前</translation></message>
<message><source>新名称</source><translation>新しい名前</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>3 つの数値をすべて、それぞれ 1 以上で入力してください。接頭辞に「/」を含めたり、ピリオドで始めたりすることはできません。</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>名前を変更できなかったため、すべてのページは元の名前のままです：%@</translation></message>
<message><source>正在查找空白页…</source><translation>白紙ページを探しています…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>見つかったページが先に表示され、削除するページを選べます。</translation></message>
<message><source>没有找到空白页</source><translation>白紙ページは見つかりませんでした</translation></message>
<message><source>没有需要删除的页面。</source><translation>削除するものはありません。</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>白紙ページ：%ld / %ld</translation></message>
<message><source>灰色</source><translation>グレー</translation></message>
<message><source>黑色</source><translation>黒</translation></message>
<message><source>红色</source><translation>赤</translation></message>
<message><source>橙色</source><translation>オレンジ</translation></message>
<message><source>绿色</source><translation>緑</translation></message>
<message><source>蓝色</source><translation>青</translation></message>
<message><source>白色</source><translation>白</translation></message>
<message><source>自定义水印</source><translation>カスタム透かし</translation></message>
<message><source>水印文字</source><translation>テキスト</translation></message>
<message><source>字体</source><translation>フォント</translation></message>
<message><source>文字大小</source><translation>サイズ</translation></message>
<message><source>文字颜色</source><translation>色</translation></message>
<message><source>不透明度</source><translation>不透明度</translation></message>
<message><source>机密</source><translation>社外秘</translation></message>
<message><source>草稿</source><translation>下書き</translation></message>
<message><source>副本</source><translation>コピー</translation></message>
<message><source>样本</source><translation>見本</translation></message>
<message><source>严禁复制</source><translation>複製禁止</translation></message>
<message><source>左上</source><translation>左上</translation></message>
<message><source>上方居中</source><translation>中央上</translation></message>
<message><source>右上</source><translation>右上</translation></message>
<message><source>左侧居中</source><translation>左中央</translation></message>
<message><source>正中</source><translation>中央</translation></message>
<message><source>右侧居中</source><translation>右中央</translation></message>
<message><source>左下</source><translation>左下</translation></message>
<message><source>下方居中</source><translation>中央下</translation></message>
<message><source>右下</source><translation>右下</translation></message>
<message><source>批量添加水印已完成</source><translation>透かしを追加しました。</translation></message>
<message><source>文字方向</source><translation>向き</translation></message>
<message><source>位置</source><translation>位置</translation></message>
<message><source>自定义…</source><translation>カスタム…</translation></message>
<message><source>斜向</source><translation>斜め</translation></message>
<message><source>平放</source><translation>水平</translation></message>
<message><source>裁剪框</source><translation>切り抜き枠</translation></message>
<message><source>我知道了</source><translation>わかりました</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>ルーラーのマーカーをドラッグするか数値を入力して、すべてのページの余白を設定します。</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>ページ上の破線をドラッグすると、そのページだけを調整できます。以後、そのページは独自の余白を保ちます。</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>切り取りは元に戻せないため、適用する前にページを確認してください。</translation></message>
<message><source>观看视频教程</source><translation>チュートリアル動画を見る</translation></message>
<message><source>留白</source><translation>白で塗りつぶす</translation></message>
<message><source>切除</source><translation>切り取る</translation></message>
<message><source>已单独调整</source><translation>手動で調整済み</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>この余白は、手動で調整したページを除くすべてのページに適用されます。</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>この余白では %n ページが空白になります。
それでも切り取りますか？</numerusform></translation></message>
<message><source>上边</source><translation>上</translation></message>
<message><source>下边</source><translation>下</translation></message>
<message><source>左边</source><translation>左</translation></message>
<message><source>右边</source><translation>右</translation></message>
<message><source>专业裁剪已完成！</source><translation>ページを切り抜きました。</translation></message>
<message><source>从每一边裁去</source><translation>各辺から切り取る</translation></message>
<message><source>从中心向外保留</source><translation>中央を基準に残す</translation></message>
<message><source>所有页面</source><translation>すべてのページ</translation></message>
<message><source>仅单页</source><translation>単一ページのみ</translation></message>
<message><source>边距</source><translation>余白</translation></message>
<message><source>框外部分</source><translation>枠の外側</translation></message>
<message><source>应用于</source><translation>適用先</translation></message>
<message><source>一次裁剪多个页面</source><translation>複数のページをまとめて切り抜く</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>端を切り落としました。</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>すべてのページをスキップしたため、何も変更されていません。</translation></message>
<message><source>左页保留宽度</source><translation>幅を保持（左ページ）</translation></message>
<message><source>右页保留宽度</source><translation>幅を保持（右ページ）</translation></message>
<message><source>外侧边</source><translation>外側の端</translation></message>
<message><source>中缝</source><translation>のど</translation></message>
<message><source>上下边</source><translation>上下</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>見開きページの端を整える</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>選択範囲に見開きページがありません。見開きの左右両方のページにチェックを入れて、もう一度お試しください。</translation></message>
<message><source>批量调整色彩已完成</source><translation>カラーモードを変更しました。</translation></message>
<message><source>批量调整画质已完成</source><translation>画質を調整しました。</translation></message>
<message><source>调整幅度</source><translation>調整</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>現在の各ページを基準にします。0 は変更なしです。</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>色は元のページから作り直されるため、切り抜きなどの以前の編集は取り消されます。</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>停止しました：%n ページ中 %@ ページを処理しました。残りのページは元のままです。</numerusform></translation></message>
</context>
</TS>
