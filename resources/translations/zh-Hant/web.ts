<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>無法連上服務。請檢查網路後再試一次。</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>伺服器沒有回應，請稍後再試。</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>伺服器發生錯誤（HTTP %d），請稍後再試。</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>無法解讀伺服器的回覆，請稍後再試。</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>伺服器拒絕了要求（代碼 %d）。</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>已在「頁面」畫面右上角的「設定 › 隱私權」中關閉網路使用。</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>此服務尚未設定網址，您可以在「頁面」畫面右上角的「設定 › 隱私權」中輸入。</translation></message>
<message><source>请先登录。</source><translation>請先登入。</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>伺服器沒有提供韌體檔案及其檢查碼，掃描器未做任何變更。</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>無法下載韌體，掃描器未做任何變更。</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>下載的檔案與檢查碼不符：檔案已損毀或遭到竄改。掃描器未做任何變更。</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>掃描器已中斷連線，因此沒有寫入任何內容。請連接掃描器後再試一次。</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>掃描器不接受新的韌體。請檢查 USB 線後再試一次。</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>韌體已寫入，但掃描器尚未重新連線。請關閉掃描器電源再重新開啟。</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>韌體已更新，掃描器目前執行 %@。</translation></message>
<message><source>未设置</source><translation>未設定</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>未儲存：請輸入以 https:// 開頭的網址。</translation></message>
<message><source>查看详情</source><translation>閱讀更多</translation></message>
<message><source>标为已读</source><translation>標示為已讀</translation></message>
<message><source>没有消息</source><translation>沒有訊息</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>每次啟動應用程式時都會取得新訊息。</translation></message>
<message><source>服务地址</source><translation>服務網址</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>沒有網址的服務一律不會連線。</translation></message>
<message><source>更新、消息与反馈</source><translation>更新、訊息與意見回饋</translation></message>
<message><source>账号与公式识别</source><translation>帳號與公式辨識</translation></message>
<message><source>帮助网站</source><translation>說明網站</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>無法開啟瀏覽器。請前往 %@</translation></message>
<message><source>检查更新</source><translation>檢查更新</translation></message>
<message><source>前往下载</source><translation>下載</translation></message>
<message><source>更新固件</source><translation>更新韌體</translation></message>
<message><source>当前版本</source><translation>已安裝的版本</translation></message>
<message><source>正在检查更新…</source><translation>正在檢查更新…</translation></message>
<message><source>已是最新版本。</source><translation>您使用的已是最新版本。</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>掃描器沒有回報其型號，因此無法確認提供的韌體是否適用。請重新連接掃描器後再試一次。</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>提供的韌體不適用於這台掃描器。</translation></message>
<message><source>发现新版本：%@</source><translation>有新版本可用：%@</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>更新完成之前，請勿拔下掃描器或關閉其電源。</translation></message>
<message><source>正在下载固件…</source><translation>正在下載韌體…</translation></message>
<message><source>正在写入扫描仪…</source><translation>正在寫入掃描器…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>掃描器正在重新啟動…</translation></message>
<message><source>软件有新版本：%@</source><translation>本應用程式有新版本可用：%@</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>掃描器韌體有新版本可用：%@</translation></message>
<message><source>来自制造商的通知</source><translation>製造商的通知</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>您需要此更新才能繼續使用。</translation></message>
<message><source>版本更新</source><translation>更新</translation></message>
<message><source>不再提示此版本</source><translation>不要再提醒我此版本</translation></message>
<message><source>以后再说</source><translation>稍後</translation></message>
<message><source>立即更新</source><translation>立即更新</translation></message>
<message><source>登录</source><translation>登入</translation></message>
<message><source>注册</source><translation>建立帳號</translation></message>
<message><source>用户名或手机号</source><translation>使用者名稱或手機號碼</translation></message>
<message><source>登录密码</source><translation>密碼</translation></message>
<message><source>记住密码，保持登录</source><translation>記住我的密碼並保持登入</translation></message>
<message><source>请输入用户名和密码。</source><translation>請輸入使用者名稱和密碼。</translation></message>
<message><source>正在登录…</source><translation>正在登入…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>剩餘公式辨識次數：%@</translation></message>
<message><source>不限</source><translation>無限制</translation></message>
<message><source>个人中心</source><translation>帳號</translation></message>
<message><source>退出登录</source><translation>登出</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>如果持續發生此問題，請登出後再重新登入。</translation></message>
<message><source>问题反馈</source><translation>回報問題</translation></message>
<message><source>反馈</source><translation>回報</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>這一頁出了什麼問題？</translation></message>
<message><source>意见建议</source><translation>提供建議</translation></message>
<message><source>您希望我们改进什么？</source><translation>您希望我們改進什麼？</translation></message>
<message><source>保存为文件…</source><translation>另存為檔案…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>報告會附上這一頁、其原始照片、雷射資料、記錄檔、軟體版本和掃描器序號。</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>會附上軟體版本和掃描器序號。</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>無法使用意見回饋服務，因此會另存為檔案，您可以自行寄給技術支援。</translation></message>
<message><source>请先填写描述。</source><translation>請先填寫說明。</translation></message>
<message><source>正在发送…</source><translation>正在傳送…</translation></message>
<message><source>正在保存…</source><translation>正在儲存…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>已送出。感謝您的意見回饋。</translation></message>
<message><source>已保存至 %@</source><translation>已另存為 %@</translation></message>
<message><source>无法保存报告：%@</source><translation>無法儲存報告：%@</translation></message>
<message><source>技术支持</source><translation>技術協助</translation></message>
<message><source>日志文件夹</source><translation>記錄檔資料夾</translation></message>
<message><source>在线帮助</source><translation>線上說明</translation></message>
<message><source>软件更新</source><translation>軟體更新</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>應用程式每次啟動時也會檢查更新。</translation></message>
<message><source>固件更新</source><translation>韌體更新</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>韌體是掃描器內部的程式。更新需要幾分鐘，完成後掃描器會重新啟動。</translation></message>
<message><source>消息通知</source><translation>訊息</translation></message>
<message><source>来自制造商的消息。</source><translation>製造商的最新消息。</translation></message>
<message><source>有新版本</source><translation>有新版本可用</translation></message>
<message><source>有未读消息</source><translation>有未讀訊息</translation></message>
<message><source>查看账号信息</source><translation>檢視您的帳號</translation></message>
<message><source>登录账号</source><translation>登入您的帳號</translation></message>
<message><source>未登录</source><translation>尚未登入</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>如何掃描書本及其他教學</translation></message>
<message><source>官方教程</source><translation>教學</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@（再按 %n 次即消失）</numerusform></translation></message>
<message><source>公式识别</source><translation>公式</translation></message>
<message><source>公式云识别</source><translation>公式辨識</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>掃描器未連接。
請檢查連接線後再試一次。</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>請先在公式周圍畫一個框。</translation></message>
<message><source>【%@】%@%@</source><translation>%@，%@ %@</translation></message>
<message><source>任务</source><translation>工作</translation></message>
<message><source>正在进行公式识别</source><translation>正在辨識公式</translation></message>
<message><source>框选公式</source><translation>標示公式</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>在每個公式周圍拖曳出一個框，最多 %d 個。框內的影像會傳送到辨識服務。</translation></message>
<message><source>已框选：%d / %d</source><translation>框選：%d / %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>結果會以 Word 文件開啟。請另存一份副本：結束時它會被刪除。</translation></message>
<message><source>账号</source><translation>帳號</translation></message>
<message><source>识别</source><translation>辨識</translation></message>
<message><source>公式识别任务</source><translation>公式辨識工作</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>公式由線上服務辨識，請登入後使用。</translation></message>
<message><source>公式</source><translation>數學</translation></message>
</context>
</TS>
