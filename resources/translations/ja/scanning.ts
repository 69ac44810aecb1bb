<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>ページを表示するプログラムを開けませんでした。ページの場所：%@</translation></message>
<message><source>框选区域</source><translation>選択範囲</translation></message>
<message><source>全部删除</source><translation>すべて削除</translation></message>
<message><source>实时画面</source><translation>ライブ映像</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>スキャナーからの画像が破損しています。</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>撮影したページは使用できません。もう一度スキャンしてください。</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>撮影したページがスキャナーから完全に届かなかったため、保存されませんでした。もう一度スキャンしてください。</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>撮影したページのうち %n ページがスキャナーから完全に届かなかったため、保存されませんでした。もう一度スキャンしてください。</numerusform></translation></message>
<message><source>圆角补白</source><translation>角の丸みを補う</translation></message>
<message><source>按文字方向自动转正</source><translation>文字に合わせてページの向きを正す</translation></message>
<message><source>修补残缺的页边</source><translation>破れた端を補修する</translation></message>
<message><source>调整裁切边距</source><translation>切り抜きの余白を調整</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>正の値では端をより多く切り取り、負の値ではより多く残します。</translation></message>
<message><source>左右边距</source><translation>左右</translation></message>
<message><source>上下边距</source><translation>上下</translation></message>
<message><source>-100 至 100 像素</source><translation>-100～100 ピクセル</translation></message>
<message><source>平整纸张设置</source><translation>平らな原稿の設定</translation></message>
<message><source>去除黑边</source><translation>黒い縁を除去</translation></message>
<message><source>一次扫描多个目标</source><translation>複数の原稿を一度にスキャン</translation></message>
<message><source>正反面合成设置</source><translation>両面合成の設定</translation></message>
<message><source>上下排列</source><translation>上下に並べる</translation></message>
<message><source>左右排列</source><translation>左右に並べる</translation></message>
<message><source>合成页的纸张</source><translation>用紙サイズ</translation></message>
<message><source>排列方式</source><translation>配置</translation></message>
<message><source>曲面书籍设置</source><translation>見開きページの設定</translation></message>
<message><source>去除按书的手指</source><translation>本を押さえる指を除去</translation></message>
<message><source>戴指套去手指</source><translation>指サックあり</translation></message>
<message><source>不戴指套去手指</source><translation>素手</translation></message>
<message><source>智能分页</source><translation>ページに分割</translation></message>
<message><source>保留左右两页</source><translation>両方のページを残す</translation></message>
<message><source>只保留左页</source><translation>左ページだけを残す</translation></message>
<message><source>只保留右页</source><translation>右ページだけを残す</translation></message>
<message><source>左页在前</source><translation>左ページが先</translation></message>
<message><source>右页在前</source><translation>右ページが先</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>素手の指の除去は、次の場合にうまくいかないことがあります：
1. 指の色が紙の色に近い場合
2. 爪が長い、または模様がある場合
このような場合は「指サックあり」を選んでください。</translation></message>
<message><source>下次不再提示</source><translation>今後表示しない</translation></message>
<message><source>选择要保留的页面</source><translation>残すページを選択</translation></message>
<message><source>两页保留为一张图片</source><translation>両方を 1 枚の画像として残す</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>2 ページをスキャンしましたが、置き換えられるのは 1 ページだけです。</translation></message>
<message><source>复制所选</source><translation>選択項目をコピー</translation></message>
<message><source>选择此条码</source><translation>このコードを選択</translation></message>
<message><source>复制</source><translation>コピー</translation></message>
<message><source>复制成功</source><translation>コピーしました</translation></message>
<message><source>平整纸张</source><translation>平らな原稿</translation></message>
<message><source>曲面书籍</source><translation>見開きページ</translation></message>
<message><source>正反面合成</source><translation>両面合成</translation></message>
<message><source>手动选区</source><translation>手動選択</translation></message>
<message><source>不处理</source><translation>処理なし</translation></message>
<message><source>色彩模式</source><translation>カラーモード</translation></message>
<message><source>处理方式</source><translation>処理</translation></message>
<message><source>双击重试</source><translation>ダブルクリックで再試行</translation></message>
<message><source>本次扫描的页面</source><translation>今スキャンしたページ</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>スキャンしたページはここに表示されます</translation></message>
<message><source>请将书脊对准中线</source><translation>背を中央線に合わせてください</translation></message>
<message><source>请放置反面，再次扫描</source><translation>用紙を裏返して裏面をスキャンしてください</translation></message>
<message><source>请放置正面，进行扫描</source><translation>用紙を表向きに置いて表面をスキャンしてください</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>マウスでドラッグしてスキャンする範囲を指定してください</translation></message>
<message><source>对焦</source><translation>フォーカス</translation></message>
<message><source>提示音</source><translation>ビープ音</translation></message>
<message><source>曝光</source><translation>露出</translation></message>
<message><source>曝光：自动</source><translation>露出：自動</translation></message>
<message><source>曝光：手动</source><translation>露出：手動</translation></message>
<message><source>提示音已打开</source><translation>ビープ音はオンです</translation></message>
<message><source>提示音已关闭</source><translation>ビープ音はオフです</translation></message>
<message><source>返回</source><translation>戻る</translation></message>
<message><source>导入</source><translation>読み込み</translation></message>
<message><source>命名规则</source><translation>名前の付け方</translation></message>
<message><source>打开保存文件夹</source><translation>保存先フォルダーを開く</translation></message>
<message><source>向左旋转</source><translation>左に回転</translation></message>
<message><source>向右旋转</source><translation>右に回転</translation></message>
<message><source>自动检测翻页</source><translation>ページをめくったらスキャン</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>スキャナーから撮影画像が届きませんでした。USB ケーブルと最後のページを確認し、抜けたページをもう一度スキャンしてください。</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>スキャナーから映像が送られてきません。USB ケーブルを抜き、数秒待ってから差し直してください。それでも映像が表示されない場合は、スキャナーの電源を入れ直してください。</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>スキャナーの映像を待っています。表示されない場合は、USB ケーブルを抜いて差し直してください。</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>スキャナーのカメラから届く映像は %@ ピクセルしかなく、必要な %@ より少なくなっています。ページは本来の大きさに拡大されますが、選んだ解像度より細部が少なくなります。</translation></message>
<message><source>已扫描</source><translation>スキャン済み</translation></message>
<message><source>已处理</source><translation>処理済み</translation></message>
<message><source>正在接收图像…</source><translation>画像を受信しています…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>処理中のページがあります。しばらくお待ちください。</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>このユーザーにカメラの使用を許可してから（通常は「video」グループに追加して再ログインします）、プログラムを再起動してください。</translation></message>
<message><source>%@：%ld</source><translation>%@：%ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>ページを保存できなかったため、「ページをめくったらスキャン」をオフにしました。ページを保存できるようになったら、もう一度オンにしてください。</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>用紙 %@ は表面をスキャンした後に編集されたため、裏面はもう結合されません。次の用紙を表向きに置いて表面をスキャンしてください。この用紙の両面をまとめてスキャンするには、ファイル一覧で「このページをスキャンし直して置き換える」を選んでください。</translation></message>
</context>
</TS>
