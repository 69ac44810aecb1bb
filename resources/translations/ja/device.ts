<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>コンピューターの負荷が高いため、自動スキャンでページめくりを見逃すおそれがあります。最後のページを確認し、撮影が終わってから次のページをめくってください。</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>ページめくりを検出する画像サービスが繰り返し異常終了し、しばらく起動できないため、自動スキャンは現在ページめくりを検出できません。最後のページを確認し、「スキャン」ボタンで1ページずつ撮影してください。この状態が続く場合は、本プログラムを再起動してください。</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>ページめくりを検出する画像処理サービスが一部のフレームを確認できなかったため、自動スキャンがページめくりを見逃した可能性があります。最後の数ページを確認してください。</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>撮影したページを保存できませんでした。ディスクの空き容量を確認してから、そのページをもう一度スキャンしてください。
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>デバイスヘルパーが見つからないため、スキャンできません。skrim-scanner パッケージをインストールしてください。インストール済みの場合は、ターミナルで次を実行してください：
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>デバイスヘルパーがスキャナーへのアクセスを拒否しました。このプログラムをアクティブなローカルのデスクトップセッションで実行し、polkit サービスが動作していることを確認してください。</translation></message>
<message><source>文件类型：</source><translation>ファイルの種類：</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>スキャナーのカメラを別のプログラムが使用しています。そのプログラムを閉じると、スキャナーは自動的に接続されます。</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>スキャナーは接続されていますが、システムがこのユーザーにカメラ（%@）の使用を許可していません。管理者に「video」グループへ追加してもらい、ログアウトしてから再度ログインしてください。</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>スキャナーが接続されている USB ポートの帯域幅が足りず、画像を送れません。多くの場合、同じハブに別のカメラが接続されていることが原因です。スキャナーをコンピューターの別の USB ポートに直接接続するか、別のカメラを取り外してから、スキャナーを接続し直してください。</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>スキャナーのカメラは、このプログラムが読み取れる形式で必要なサイズの画像を送れません。抜き差ししても、スキャナーの電源を入れ直しても変わりません。サポートにお問い合わせください。</translation></message>
</context>
</TS>
