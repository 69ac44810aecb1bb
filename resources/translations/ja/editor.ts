<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>背景を白くする</translation></message>
<message><source>黑白</source><translation>白黒</translation></message>
<message><source>印章</source><translation>印鑑</translation></message>
<message><source>纹理</source><translation>模様</translation></message>
<message><source>古籍</source><translation>古書</translation></message>
<message><source>照片</source><translation>写真</translation></message>
<message><source>无滤镜</source><translation>フィルターなし</translation></message>
<message><source>强度</source><translation>強さ</translation></message>
<message><source>弱</source><translation>弱</translation></message>
<message><source>强</source><translation>強</translation></message>
<message><source>对比度</source><translation>コントラスト</translation></message>
<message><source>锐度</source><translation>シャープネス</translation></message>
<message><source>笔画粗细</source><translation>文字の太さ</translation></message>
<message><source>图像处理失败。</source><translation>画像を処理できませんでした。</translation></message>
<message><source>框选</source><translation>選択</translation></message>
<message><source>重置</source><translation>リセット</translation></message>
<message><source>条码</source><translation>バーコード</translation></message>
<message><source>矫正</source><translation>補正</translation></message>
<message><source>辅助矫正</source><translation>ページを補正</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>変更を保存できませんでした。ページは元のままです。</translation></message>
<message><source>未能保存全部更改。</source><translation>変更の一部を保存できませんでした。</translation></message>
<message><source>未能应用此更改。</source><translation>この変更は適用できませんでした。</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>このページをリセットできませんでした。ファイルは変更されていません。</translation></message>
<message><source>找不到此页的备份。</source><translation>バックアップがありません。</translation></message>
<message><source>放弃所有更改？</source><translation>このページへの変更をすべて破棄しますか？</translation></message>
<message><source>留白，页面大小不变</source><translation>白紙のままにする</translation></message>
<message><source>裁掉</source><translation>切り取る</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>残したい部分をドラッグして枠で囲んでください。</translation></message>
<message><source>框外的部分</source><translation>枠の外側</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>ページの一部をドラッグして枠で囲んでください。</translation></message>
<message><source>移动与缩放</source><translation>移動とサイズ変更</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>枠をドラッグすると中身を移動でき、ハンドルをドラッグするとサイズを変更できます。元の場所は白くなります。</translation></message>
<message><source>复制与删除</source><translation>コピーと削除</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Ctrl+C で選択範囲をコピー、Delete で消去します。</translation></message>
<message><source>旋转 180°</source><translation>180° 回転</translation></message>
<message><source>水平翻转</source><translation>左右反転</translation></message>
<message><source>垂直翻转</source><translation>上下反転</translation></message>
<message><source>角度（°）</source><translation>角度（°）</translation></message>
<message><source>正数为逆时针方向。</source><translation>正の角度ではページが反時計回りに回転します。</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>カラーモードを変更すると、このページの以前の編集は取り消されます。</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>補正するとカメラの画像からページが作り直されるため、以前の切り抜き・回転・画質の変更は取り消されます。</translation></message>
<message><source>左页</source><translation>左ページ</translation></message>
<message><source>右页</source><translation>右ページ</translation></message>
<message><source>上激光线</source><translation>上の線</translation></message>
<message><source>中激光线</source><translation>中央の線</translation></message>
<message><source>下激光线</source><translation>下の線</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>赤いハンドルをドラッグして、線が 2 ページの間ののどに沿うようにしてください。</translation></message>
<message><source>调整中缝线</source><translation>中央線を調整</translation></message>
<message><source>调整激光线</source><translation>レーザー線を調整</translation></message>
<message><source>请选择一条激光线：</source><translation>線を選択：</translation></message>
<message><source>移动点</source><translation>点を移動</translation></message>
<message><source>重新绘制</source><translation>描き直す</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>オレンジの線が実際のレーザー線に沿うように点をドラッグしてください。</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>実際のレーザー線に沿って 4～10 か所をクリックしてください。</translation></message>
<message><source>矫正效果预览</source><translation>補正のプレビュー</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>このページの元になった画像がもうないため、補正できません。</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>左ページには 3 本のレーザー線がすべて必要です。</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>右ページには 3 本のレーザー線がすべて必要です。</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>レーザー線の情報が不足しているため、このページを補正できません。各線に 4 点以上が必要です。</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>輪郭の点を用紙の角と端までドラッグしてください。</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>このページにバーコードが見つかりませんでした。バーコード全体がはっきり写っているか確認してください。</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>それぞれ -5 から 5 まで設定できます。0 ではページはそのままです。</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>オレンジの線が実際のページの端に沿うまで点をドラッグしてください。</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>実際のページの端に沿って、最大 15 か所をクリックしてください。</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>ページの端の点が足りないため、操作を完了できません。</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>メモリーが足りず、ページの点を見つけられませんでした。ほかのプログラムを終了してメモリーを空けてから、もう一度お試しください。</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>画像処理サービスが予期せず終了したため、ページの点を見つけられませんでした。サービスは自動的に再起動します。もう一度お試しください。</translation></message>
<message><source>左页上边缘</source><translation>左ページの上端</translation></message>
<message><source>右页上边缘</source><translation>右ページの上端</translation></message>
<message><source>左页外边缘</source><translation>左ページの外側の端</translation></message>
<message><source>右页外边缘</source><translation>右ページの外側の端</translation></message>
<message><source>左页下边缘</source><translation>左ページの下端</translation></message>
<message><source>右页下边缘</source><translation>右ページの下端</translation></message>
<message><source>中缝线</source><translation>中央線</translation></message>
</context>
</TS>
