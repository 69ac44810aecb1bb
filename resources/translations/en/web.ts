<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>The service cannot be reached. Check the network and try again.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>The server is not answering. Try again later.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>The server reported an error (HTTP %d). Try again later.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>The server's reply could not be understood. Try again later.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>The server refused the request (code %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>Network use is switched off in Settings › Privacy, at the top right of the Pages screen.</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>This service has no address yet. You can enter one in Settings › Privacy, at the top right of the Pages screen.</translation></message>
<message><source>请先登录。</source><translation>Please sign in first.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>The server did not name a firmware file and its checksum. The scanner was not changed.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>The firmware could not be downloaded. The scanner was not changed.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>The download does not match its checksum: it is damaged or has been tampered with. The scanner was not changed.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>The scanner was disconnected, so nothing was written. Connect it and try again.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>The scanner did not accept the new firmware. Check the USB cable and try again.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>The firmware was written, but the scanner has not come back. Switch it off and on again.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>The firmware has been updated. The scanner now runs %@.</translation></message>
<message><source>未设置</source><translation>Not set</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>Not saved: enter an address that begins with https://</translation></message>
<message><source>查看详情</source><translation>Read more</translation></message>
<message><source>标为已读</source><translation>Mark as read</translation></message>
<message><source>没有消息</source><translation>No messages</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>New messages are fetched each time the application starts.</translation></message>
<message><source>服务地址</source><translation>Service addresses</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>A service without an address is never contacted.</translation></message>
<message><source>更新、消息与反馈</source><translation>Updates, messages and feedback</translation></message>
<message><source>账号与公式识别</source><translation>Account and formula recognition</translation></message>
<message><source>帮助网站</source><translation>Help website</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>No browser could be opened. Please visit %@</translation></message>
<message><source>检查更新</source><translation>Check for updates</translation></message>
<message><source>前往下载</source><translation>Download</translation></message>
<message><source>更新固件</source><translation>Update firmware</translation></message>
<message><source>当前版本</source><translation>Installed version</translation></message>
<message><source>正在检查更新…</source><translation>Checking for updates…</translation></message>
<message><source>已是最新版本。</source><translation>You are up to date.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>The scanner did not say which model it is, so the firmware on offer cannot be checked against it. Reconnect the scanner and try again.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>The firmware on offer does not suit this scanner.</translation></message>
<message><source>发现新版本：%@</source><translation>Version %@ is available.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>Do not unplug the scanner or switch it off until the update has finished.</translation></message>
<message><source>正在下载固件…</source><translation>Downloading the firmware…</translation></message>
<message><source>正在写入扫描仪…</source><translation>Writing to the scanner…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>The scanner is restarting…</translation></message>
<message><source>软件有新版本：%@</source><translation>Version %@ of this application is available</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>Firmware %@ is available for your scanner</translation></message>
<message><source>来自制造商的通知</source><translation>A notice from the manufacturer</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>You need this update to carry on.</translation></message>
<message><source>版本更新</source><translation>Update</translation></message>
<message><source>不再提示此版本</source><translation>Don't tell me about this version again</translation></message>
<message><source>以后再说</source><translation>Later</translation></message>
<message><source>立即更新</source><translation>Update now</translation></message>
<message><source>登录</source><translation>Sign in</translation></message>
<message><source>注册</source><translation>Create account</translation></message>
<message><source>用户名或手机号</source><translation>User name or mobile number</translation></message>
<message><source>登录密码</source><translation>Password</translation></message>
<message><source>记住密码，保持登录</source><translation>Remember my password and keep me signed in</translation></message>
<message><source>请输入用户名和密码。</source><translation>Enter your user name and password.</translation></message>
<message><source>正在登录…</source><translation>Signing in…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Formulas left: %@</translation></message>
<message><source>不限</source><translation>unlimited</translation></message>
<message><source>个人中心</source><translation>Account</translation></message>
<message><source>退出登录</source><translation>Sign out</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>If this keeps happening, sign out and sign in again.</translation></message>
<message><source>问题反馈</source><translation>Report a problem</translation></message>
<message><source>反馈</source><translation>Report</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>What went wrong with this page?</translation></message>
<message><source>意见建议</source><translation>Make a suggestion</translation></message>
<message><source>您希望我们改进什么？</source><translation>What would you like us to improve?</translation></message>
<message><source>保存为文件…</source><translation>Save as a file…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>The report includes this page, its original photos, the laser data, the log, the software version and the scanner's serial number.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>The software version and the scanner's serial number are attached.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>The feedback service is not available, so this is saved as a file that you can send to support yourself.</translation></message>
<message><source>请先填写描述。</source><translation>Write a description first.</translation></message>
<message><source>正在发送…</source><translation>Sending…</translation></message>
<message><source>正在保存…</source><translation>Saving…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Sent. Thank you for your feedback.</translation></message>
<message><source>已保存至 %@</source><translation>Saved as %@</translation></message>
<message><source>无法保存报告：%@</source><translation>The report could not be saved: %@</translation></message>
<message><source>技术支持</source><translation>Technical help</translation></message>
<message><source>日志文件夹</source><translation>Log folder</translation></message>
<message><source>在线帮助</source><translation>Online help</translation></message>
<message><source>软件更新</source><translation>Software update</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>The application also checks for updates each time it starts.</translation></message>
<message><source>固件更新</source><translation>Firmware update</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>Firmware is the program inside the scanner. An update takes a few minutes and restarts the scanner.</translation></message>
<message><source>消息通知</source><translation>Messages</translation></message>
<message><source>来自制造商的消息。</source><translation>News from the manufacturer.</translation></message>
<message><source>有新版本</source><translation>A new version is available</translation></message>
<message><source>有未读消息</source><translation>There are unread messages</translation></message>
<message><source>查看账号信息</source><translation>View your account</translation></message>
<message><source>登录账号</source><translation>Sign in to your account</translation></message>
<message><source>未登录</source><translation>Not signed in</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>How to scan books, and other tutorials</translation></message>
<message><source>官方教程</source><translation>Tutorials</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (%n click left)</numerusform><numerusform>%@ (%n clicks left)</numerusform></translation></message>
<message><source>公式识别</source><translation>Formulas</translation></message>
<message><source>公式云识别</source><translation>Formula recognition</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>The scanner is not connected.
Check its cable and try again.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Draw a box around a formula first.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>task</translation></message>
<message><source>正在进行公式识别</source><translation>Recognising formulas</translation></message>
<message><source>框选公式</source><translation>Mark formulas</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Drag a box around each formula, up to %d. The pictures in the boxes are sent to the recognition service.</translation></message>
<message><source>已框选：%d / %d</source><translation>Boxes: %d of %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>The result opens as a Word document. Save a copy of it: it is deleted when you quit.</translation></message>
<message><source>账号</source><translation>Account</translation></message>
<message><source>识别</source><translation>Recognise</translation></message>
<message><source>公式识别任务</source><translation>Formula tasks</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>Formulas are recognised by an online service. Sign in to use it.</translation></message>
<message><source>公式</source><translation>Maths</translation></message>
</context>
</TS>
