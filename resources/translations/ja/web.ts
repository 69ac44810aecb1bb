<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>サービスに接続できません。ネットワークを確認して、もう一度お試しください。</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>サーバーが応答しません。しばらくしてからお試しください。</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>サーバーでエラーが発生しました（HTTP %d）。しばらくしてからお試しください。</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>サーバーの応答を解釈できませんでした。しばらくしてからお試しください。</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>サーバーが要求を拒否しました（コード %d）。</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>ネットワークの使用は［ページ］画面右上の［設定 › プライバシー］でオフになっています。</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>このサービスのアドレスはまだ設定されていません。［ページ］画面右上の［設定 › プライバシー］で入力できます。</translation></message>
<message><source>请先登录。</source><translation>先にサインインしてください。</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>サーバーがファームウェアのファイルとチェックサムを示しませんでした。スキャナーは変更されていません。</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>ファームウェアをダウンロードできませんでした。スキャナーは変更されていません。</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>ダウンロードしたファイルがチェックサムと一致しません。破損しているか改ざんされています。スキャナーは変更されていません。</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>スキャナーが切断されたため、何も書き込まれませんでした。接続して、もう一度お試しください。</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>スキャナーが新しいファームウェアを受け付けませんでした。USB ケーブルを確認して、もう一度お試しください。</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>ファームウェアは書き込まれましたが、スキャナーが再接続されていません。電源を切ってから入れ直してください。</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>ファームウェアを更新しました。スキャナーは現在 %@ で動作しています。</translation></message>
<message><source>未设置</source><translation>未設定</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>保存されていません：https:// で始まるアドレスを入力してください</translation></message>
<message><source>查看详情</source><translation>詳しく見る</translation></message>
<message><source>标为已读</source><translation>既読にする</translation></message>
<message><source>没有消息</source><translation>メッセージはありません</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>新しいメッセージはアプリケーションの起動時に毎回取得されます。</translation></message>
<message><source>服务地址</source><translation>サービスのアドレス</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>アドレスのないサービスには接続しません。</translation></message>
<message><source>更新、消息与反馈</source><translation>アップデート、メッセージ、フィードバック</translation></message>
<message><source>账号与公式识别</source><translation>アカウントと数式認識</translation></message>
<message><source>帮助网站</source><translation>ヘルプ Web サイト</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>ブラウザーを開けませんでした。%@ にアクセスしてください</translation></message>
<message><source>检查更新</source><translation>アップデートを確認</translation></message>
<message><source>前往下载</source><translation>ダウンロード</translation></message>
<message><source>更新固件</source><translation>ファームウェアを更新</translation></message>
<message><source>当前版本</source><translation>インストール済みのバージョン</translation></message>
<message><source>正在检查更新…</source><translation>アップデートを確認しています…</translation></message>
<message><source>已是最新版本。</source><translation>最新の状態です。</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>スキャナーがモデルを報告しなかったため、提供されているファームウェアが適合するか確認できません。スキャナーを接続し直して、もう一度お試しください。</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>提供されているファームウェアはこのスキャナーに適合しません。</translation></message>
<message><source>发现新版本：%@</source><translation>バージョン %@ を利用できます。</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>更新が終わるまで、スキャナーを取り外したり電源を切ったりしないでください。</translation></message>
<message><source>正在下载固件…</source><translation>ファームウェアをダウンロードしています…</translation></message>
<message><source>正在写入扫描仪…</source><translation>スキャナーに書き込んでいます…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>スキャナーを再起動しています…</translation></message>
<message><source>软件有新版本：%@</source><translation>このアプリケーションのバージョン %@ を利用できます</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>お使いのスキャナー用にファームウェア %@ を利用できます</translation></message>
<message><source>来自制造商的通知</source><translation>メーカーからのお知らせ</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>引き続き使用するには、このアップデートが必要です。</translation></message>
<message><source>版本更新</source><translation>アップデート</translation></message>
<message><source>不再提示此版本</source><translation>このバージョンについて今後通知しない</translation></message>
<message><source>以后再说</source><translation>後で</translation></message>
<message><source>立即更新</source><translation>今すぐ更新</translation></message>
<message><source>登录</source><translation>サインイン</translation></message>
<message><source>注册</source><translation>アカウントを作成</translation></message>
<message><source>用户名或手机号</source><translation>ユーザー名または携帯電話番号</translation></message>
<message><source>登录密码</source><translation>パスワード</translation></message>
<message><source>记住密码，保持登录</source><translation>パスワードを記憶してサインインしたままにする</translation></message>
<message><source>请输入用户名和密码。</source><translation>ユーザー名とパスワードを入力してください。</translation></message>
<message><source>正在登录…</source><translation>サインインしています…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>数式の残り回数：%@</translation></message>
<message><source>不限</source><translation>無制限</translation></message>
<message><source>个人中心</source><translation>アカウント</translation></message>
<message><source>退出登录</source><translation>サインアウト</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>この問題が続く場合は、サインアウトしてからもう一度サインインしてください。</translation></message>
<message><source>问题反馈</source><translation>問題を報告</translation></message>
<message><source>反馈</source><translation>報告</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>このページの何が問題でしたか？</translation></message>
<message><source>意见建议</source><translation>提案する</translation></message>
<message><source>您希望我们改进什么？</source><translation>どのような改善をご希望ですか？</translation></message>
<message><source>保存为文件…</source><translation>ファイルとして保存…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>報告には、このページ、その元の写真、レーザーのデータ、ログ、ソフトウェアのバージョン、スキャナーのシリアル番号が含まれます。</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>ソフトウェアのバージョンとスキャナーのシリアル番号が添付されます。</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>フィードバックサービスを利用できないため、ファイルとして保存します。サポートにご自身で送信してください。</translation></message>
<message><source>请先填写描述。</source><translation>先に内容を入力してください。</translation></message>
<message><source>正在发送…</source><translation>送信しています…</translation></message>
<message><source>正在保存…</source><translation>保存しています…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>送信しました。フィードバックをありがとうございます。</translation></message>
<message><source>已保存至 %@</source><translation>%@ として保存しました</translation></message>
<message><source>无法保存报告：%@</source><translation>報告を保存できませんでした：%@</translation></message>
<message><source>技术支持</source><translation>技術サポート</translation></message>
<message><source>日志文件夹</source><translation>ログフォルダー</translation></message>
<message><source>在线帮助</source><translation>オンラインヘルプ</translation></message>
<message><source>软件更新</source><translation>ソフトウェアのアップデート</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>アプリケーションは起動時にも毎回アップデートを確認します。</translation></message>
<message><source>固件更新</source><translation>ファームウェアのアップデート</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>ファームウェアはスキャナー内部のプログラムです。アップデートには数分かかり、スキャナーが再起動します。</translation></message>
<message><source>消息通知</source><translation>メッセージ</translation></message>
<message><source>来自制造商的消息。</source><translation>メーカーからのお知らせです。</translation></message>
<message><source>有新版本</source><translation>新しいバージョンがあります</translation></message>
<message><source>有未读消息</source><translation>未読のメッセージがあります</translation></message>
<message><source>查看账号信息</source><translation>アカウントを表示</translation></message>
<message><source>登录账号</source><translation>アカウントにサインイン</translation></message>
<message><source>未登录</source><translation>サインインしていません</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>本のスキャン方法とその他のチュートリアル</translation></message>
<message><source>官方教程</source><translation>チュートリアル</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@（あと %n 回クリックで非表示）</numerusform></translation></message>
<message><source>公式识别</source><translation>数式</translation></message>
<message><source>公式云识别</source><translation>数式認識</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>スキャナーが接続されていません。
ケーブルを確認して、もう一度お試しください。</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>先に数式を枠で囲んでください。</translation></message>
<message><source>【%@】%@%@</source><translation>%@、%@ %@</translation></message>
<message><source>任务</source><translation>タスク</translation></message>
<message><source>正在进行公式识别</source><translation>数式を認識しています</translation></message>
<message><source>框选公式</source><translation>数式を指定</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>各数式をドラッグして枠で囲んでください（最大 %d 個）。枠内の画像は認識サービスに送信されます。</translation></message>
<message><source>已框选：%d / %d</source><translation>枠：%d / %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>結果は Word 文書として開きます。終了時に削除されるため、コピーを保存してください。</translation></message>
<message><source>账号</source><translation>アカウント</translation></message>
<message><source>识别</source><translation>認識</translation></message>
<message><source>公式识别任务</source><translation>数式のタスク</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>数式はオンラインサービスで認識されます。使用するにはサインインしてください。</translation></message>
<message><source>公式</source><translation>数学</translation></message>
</context>
</TS>
