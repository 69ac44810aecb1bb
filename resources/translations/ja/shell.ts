<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>閉じる</translation></message>
<message><source>警告</source><translation>注意</translation></message>
<message><source>完成</source><translation>完了</translation></message>
<message><source>进度</source><translation>進行状況</translation></message>
<message><source>减小</source><translation>減らす</translation></message>
<message><source>增大</source><translation>増やす</translation></message>
<message><source>扫描仪已连接</source><translation>スキャナーが接続されました</translation></message>
<message><source>%@ 已连接</source><translation>%@ が接続されました</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>スキャナーを認識できません</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>スキャナーを抜いて差し直してください。それでも解決しない場合は、このアプリケーションを更新してください。</translation></message>
<message><source>未连接扫描仪</source><translation>スキャナーが接続されていません</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>スキャナーの USB ケーブルを接続し、電源を入れてください。</translation></message>
<message><source>扫描文件</source><translation>ページ</translation></message>
<message><source>展台视频</source><translation>動画</translation></message>
<message><source>设置</source><translation>設定</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>本や書類を、平らできれいなデジタルのページにします。</translation></message>
<message><source>扫描仪</source><translation>スキャナー</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>ページをスキャンして整え、PDF やテキストとしてエクスポートします。</translation></message>
<message><source>视频展台</source><translation>ビデオブース</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>ライブ映像を映し、書き込み、録画します。</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>スキャナーはどこで購入されましたか？</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>お尋ねするのは一度だけです。スキップしてもかまいません。</translation></message>
<message><source>Skrim 在线商店</source><translation>Skrim オンラインストア</translation></message>
<message><source>其他渠道</source><translation>その他</translation></message>
<message><source>下一步</source><translation>次へ</translation></message>
<message><source>上一步</source><translation>戻る</translation></message>
<message><source>跳过</source><translation>スキップ</translation></message>
<message><source>留下您的电子邮箱</source><translation>メールアドレスをお知らせください</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>ご回答と一緒にメーカーへ送信されます。</translation></message>
<message><source>电子邮箱地址</source><translation>メールアドレス</translation></message>
<message><source>发送</source><translation>送信</translation></message>
<message><source>请输入电子邮箱地址</source><translation>メールアドレスを入力してください。</translation></message>
<message><source>请正确填写邮箱地址</source><translation>メールアドレスの形式ではないようです。確認してください。</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>スキャナーを接続すると、解像度や DPI などがここに表示されます。</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>このスキャナーには、ここで変更できる設定がありません。</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>言語を変更するにはアプリケーションの再起動が必要です。ページ一覧は消去されますが、保存済みのページはフォルダーに残ります。今すぐ再起動しますか？</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>言語を保存できなかったため、アプリケーションは再起動しません。</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>再起動すると、完了していないバックグラウンドのタスクは中止されます。</translation></message>
<message><source>立即重启</source><translation>再起動</translation></message>
<message><source>软件版本</source><translation>バージョン</translation></message>
<message><source>设备型号</source><translation>モデル</translation></message>
<message><source>序列号</source><translation>シリアル番号</translation></message>
<message><source>固件版本</source><translation>ファームウェア</translation></message>
<message><source>打开日志文件夹</source><translation>ログフォルダーを開く</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>ファイルマネージャーを開けませんでした。ログの場所：%@</translation></message>
<message><source>允许软件使用网络</source><translation>このアプリケーションにネットワークの使用を許可する</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz（ヨーロッパ、アフリカ、オーストラリア、アジアの大部分）</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz（北米、ブラジル、韓国）</translation></message>
<message><source>%@（默认）</source><translation>%@（既定）</translation></message>
<message><source>宽度</source><translation>幅</translation></message>
<message><source>请输入 %d 至 %d</source><translation>%d～%d の範囲で入力</translation></message>
<message><source>× %d 像素</source><translation>× %d ピクセル</translation></message>
<message><source>分辨率</source><translation>解像度</translation></message>
<message><source>自定义</source><translation>カスタム</translation></message>
<message><source>图片质量</source><translation>画質</translation></message>
<message><source>文件更小</source><translation>ファイルを小さく</translation></message>
<message><source>细节更多</source><translation>より精細に</translation></message>
<message><source>先左页，后右页</source><translation>左ページが先</translation></message>
<message><source>先右页，后左页</source><translation>右ページが先</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>%@ には保存できません。別のフォルダーを選んでください。</translation></message>
<message><source>更改…</source><translation>変更…</translation></message>
<message><source>页面文件夹</source><translation>ページの保存先フォルダー</translation></message>
<message><source>录像文件夹</source><translation>録画の保存先フォルダー</translation></message>
<message><source>截图文件夹</source><translation>スクリーンショットの保存先フォルダー</translation></message>
<message><source>通用</source><translation>一般</translation></message>
<message><source>扫描设置</source><translation>スキャン</translation></message>
<message><source>通知</source><translation>通知</translation></message>
<message><source>语言</source><translation>言語</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>言語を変更するとアプリケーションが再起動します。</translation></message>
<message><source>帮助</source><translation>ヘルプ</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>サポートに問い合わせる際は、これらの情報とログを添えてください。</translation></message>
<message><source>隐私</source><translation>プライバシー</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>スキャン、編集、エクスポートはすべてこのコンピューター上で行われます。この設定をオフにすると、アプリケーションはネットワークに一切接続しません。</translation></message>
<message><source>光源频率</source><translation>電源周波数</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>室内の照明によるちらつきや縞模様を防ぐため、お住まいの地域の電源周波数を選んでください。</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>1 回の撮影のサイズです。ピクセル数が多いほど精細になりますが、時間がかかり、ファイルも大きくなります。</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>各ページに記録する画素密度で、印刷時の大きさを決めます。</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>新しくスキャンしたページの JPEG 画質です。</translation></message>
<message><source>页面顺序</source><translation>ページの順序</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>開いた本の 2 ページを一覧に追加する順序です。</translation></message>
<message><source>保存位置</source><translation>保存先</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>スキャンしたページは、作業ごとに日付名のサブフォルダーにまとめてここへ保存されます。変更は次の作業から適用されます。</translation></message>
<message><source>录像与截图</source><translation>録画</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>ビデオブースが録画とスクリーンショットを保存する場所です。</translation></message>
<message><source>正在恢复未处理的页面</source><translation>未処理のページの復元</translation></message>
<message><source>停止并清空列表</source><translation>停止してリストを空にする</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>停止するとページのリストが空になり、まだ処理されていないページは破棄されます。</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>処理済みのページは %@ に残っており、そこから読み込み直せます。</translation></message>
<message><source>恢复这些拍摄？</source><translation>これらの撮影画像を復元しますか？</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>前回、アプリケーションが正常に終了しませんでした。ページ一覧を復元し、処理待ちだった撮影画像を処理しますか？</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n ページがまだ処理されていません。復元しないと失われます。</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>破棄する</translation></message>
<message><source>恢复</source><translation>復元</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>まず右の一覧で、処理するファイルにチェックを入れてください。</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>まず右の一覧で、処理が完了した JPG ページに 1 つ以上チェックを入れてください。</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>完了していないバックグラウンドのタスクがあります。中止して終了しますか？</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>文字認識：未完了のタスク %n 件</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>今すぐ終了しますか？ページ一覧とその作業用コピーは消去されます。保存済みのページはフォルダーに残ります。</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n ページがまだ処理されていません。今終了すると失われます。</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>ファームウェアの更新中のため、まだ終了できません。スキャナーを接続したままにしてください。</translation></message>
<message><source>退出</source><translation>終了</translation></message>
<message><source>正在卸载引擎...</source><translation>文字認識を停止中…</translation></message>
<message><source>正在删除文件…</source><translation>ファイルを削除中…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>ディスクの応答が遅れています。もう一度ウィンドウを閉じるとすぐに終了し、次回の起動時にこの一覧をもう一度表示します。</translation></message>
<message><source>以下文件无法删除：</source><translation>次のファイルは削除できませんでした：</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>終了すると、これらはフォルダーに残ります。キャンセルすると一覧に残るので、フォルダーのアクセス権を確認してから、もう一度削除してください。</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>再起動すると、これらはフォルダーに残ります。キャンセルすると一覧に残るので、フォルダーのアクセス権を確認してから、もう一度削除してください。</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>ほかに %n 件のエラーがあります。保存できなかったページには一覧で印が付いています。</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner はすでに実行中です。</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Skrim Scanner を再起動できませんでした。デスクトップからもう一度起動してください。</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>プログラムの終了時に「%@」は完了していませんでした。%@ ページのうち %n ページは元のままです：</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>一覧を復元すると、これらのページにチェックが入り、もう一度処理できます。</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>設定ファイルを読み込めなかったため、すべての設定が既定値に戻りました。［ページ］画面右上の［設定］で、ページの保存先フォルダーとその他の設定を確認してください。</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>元のファイルは %@ として保存されています。</translation></message>
</context>
</TS>
