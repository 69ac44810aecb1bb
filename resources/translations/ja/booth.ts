<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>録画_</translation></message>
<message><source>截图_</source><translation>スクリーンショット_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>録画を保存できませんでした。ディスクの空き容量と録画の保存先フォルダーを確認してください。
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>ディスクがいっぱいになったため、録画を停止しました。それまでに録画した内容は保存されています。</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>スキャナーが切断されたため、録画を停止しました。それまでに録画した内容は保存されています。</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>スクリーンショットを保存できませんでした。ディスクの空き容量とスクリーンショットの保存先フォルダーを確認してください。
%@</translation></message>
<message><source>视频加载失败</source><translation>この動画は再生できません</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>ファイルが破損しているか、移動された可能性があります。</translation></message>
<message><source>播放</source><translation>再生</translation></message>
<message><source>暂停</source><translation>一時停止</translation></message>
<message><source>停止</source><translation>停止</translation></message>
<message><source>播放进度</source><translation>再生位置</translation></message>
<message><source>画笔</source><translation>ペン</translation></message>
<message><source>画笔颜色 %d</source><translation>ペンの色 %d</translation></message>
<message><source>清除笔迹</source><translation>消去</translation></message>
<message><source>截图</source><translation>スクリーンショット</translation></message>
<message><source>开始录像</source><translation>録画</translation></message>
<message><source>结束录像</source><translation>録画を停止</translation></message>
<message><source>还没有录像或截图</source><translation>録画はまだありません</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>ビデオブースを開くと、録画やスクリーンショットの撮影ができます。</translation></message>
<message><source>打开视频展台</source><translation>ビデオブースを開く</translation></message>
<message><source>截图导出为 PDF</source><translation>スクリーンショットを PDF としてエクスポート</translation></message>
<message><source>录像尺寸</source><translation>録画サイズ</translation></message>
<message><source>录像中</source><translation>録画中</translation></message>
<message><source>请开始录像</source><translation>録画待機中</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>ライブ映像を音声付きで録画</translation></message>
<message><source>识别画面中的条码</source><translation>ライブ映像のバーコードを読み取る</translation></message>
<message><source>识别并命名</source><translation>コードを次のページの名前にする</translation></message>
<message><source>实时识别，显示数据</source><translation>コードを表示</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>録画中です。録画を保存して終了しますか？</translation></message>
</context>
</TS>
