<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>Không kết nối được với dịch vụ. Hãy kiểm tra mạng rồi thử lại.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>Máy chủ không phản hồi. Vui lòng thử lại sau.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>Máy chủ báo lỗi (HTTP %d). Vui lòng thử lại sau.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>Không hiểu được phản hồi của máy chủ. Vui lòng thử lại sau.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>Máy chủ đã từ chối yêu cầu (mã %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>Việc dùng mạng đã bị tắt trong Cài đặt › Quyền riêng tư, ở góc trên bên phải màn hình Trang quét.</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>Dịch vụ này chưa có địa chỉ. Bạn có thể nhập địa chỉ trong Cài đặt › Quyền riêng tư, ở góc trên bên phải màn hình Trang quét.</translation></message>
<message><source>请先登录。</source><translation>Vui lòng đăng nhập trước.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>Máy chủ không cung cấp tệp firmware hoặc mã kiểm tra của tệp. Máy quét không bị thay đổi.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>Không tải được firmware. Máy quét không bị thay đổi.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>Tệp tải về không khớp với mã kiểm tra: tệp đã bị hỏng hoặc bị sửa đổi. Máy quét không bị thay đổi.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>Máy quét đã bị ngắt kết nối nên chưa ghi gì. Hãy kết nối lại rồi thử lại.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>Máy quét không nhận firmware mới. Hãy kiểm tra cáp USB rồi thử lại.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>Đã ghi firmware nhưng máy quét chưa kết nối lại. Hãy tắt máy quét rồi bật lại.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>Đã cập nhật firmware. Phiên bản hiện tại: %@</translation></message>
<message><source>未设置</source><translation>Chưa đặt</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>Chưa lưu: hãy nhập địa chỉ bắt đầu bằng https://</translation></message>
<message><source>查看详情</source><translation>Xem chi tiết</translation></message>
<message><source>标为已读</source><translation>Đánh dấu đã đọc</translation></message>
<message><source>没有消息</source><translation>Không có tin nhắn</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>Tin nhắn mới được tải về mỗi khi khởi động chương trình.</translation></message>
<message><source>服务地址</source><translation>Địa chỉ dịch vụ</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>Dịch vụ không có địa chỉ sẽ không bao giờ được dùng.</translation></message>
<message><source>更新、消息与反馈</source><translation>Cập nhật, tin nhắn và phản hồi</translation></message>
<message><source>账号与公式识别</source><translation>Tài khoản và nhận dạng công thức</translation></message>
<message><source>帮助网站</source><translation>Trang web trợ giúp</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>Không thể mở trình duyệt. Vui lòng truy cập: %@</translation></message>
<message><source>检查更新</source><translation>Kiểm tra cập nhật</translation></message>
<message><source>前往下载</source><translation>Tải về</translation></message>
<message><source>更新固件</source><translation>Cập nhật firmware</translation></message>
<message><source>当前版本</source><translation>Phiên bản đã cài</translation></message>
<message><source>正在检查更新…</source><translation>Đang kiểm tra cập nhật…</translation></message>
<message><source>已是最新版本。</source><translation>Bạn đang dùng phiên bản mới nhất.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>Máy quét không cho biết kiểu máy nên không thể kiểm tra firmware được cung cấp có phù hợp hay không. Hãy kết nối lại máy quét rồi thử lại.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>Firmware được cung cấp không phù hợp với máy quét này.</translation></message>
<message><source>发现新版本：%@</source><translation>Đã có phiên bản %@.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>Không rút cáp hoặc tắt máy quét cho đến khi cập nhật xong.</translation></message>
<message><source>正在下载固件…</source><translation>Đang tải firmware…</translation></message>
<message><source>正在写入扫描仪…</source><translation>Đang ghi vào máy quét…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>Máy quét đang khởi động lại…</translation></message>
<message><source>软件有新版本：%@</source><translation>Đã có phiên bản %@ của chương trình</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>Đã có firmware %@ cho máy quét của bạn</translation></message>
<message><source>来自制造商的通知</source><translation>Tin nhắn từ nhà sản xuất</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>Cần cài bản cập nhật này để tiếp tục sử dụng.</translation></message>
<message><source>版本更新</source><translation>Cập nhật</translation></message>
<message><source>不再提示此版本</source><translation>Không nhắc lại về phiên bản này</translation></message>
<message><source>以后再说</source><translation>Để sau</translation></message>
<message><source>立即更新</source><translation>Cập nhật ngay</translation></message>
<message><source>登录</source><translation>Đăng nhập</translation></message>
<message><source>注册</source><translation>Tạo tài khoản</translation></message>
<message><source>用户名或手机号</source><translation>Tên người dùng hoặc số điện thoại</translation></message>
<message><source>登录密码</source><translation>Mật khẩu</translation></message>
<message><source>记住密码，保持登录</source><translation>Nhớ mật khẩu và duy trì đăng nhập</translation></message>
<message><source>请输入用户名和密码。</source><translation>Hãy nhập tên người dùng và mật khẩu.</translation></message>
<message><source>正在登录…</source><translation>Đang đăng nhập…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Lượt nhận dạng công thức còn lại: %@</translation></message>
<message><source>不限</source><translation>không giới hạn</translation></message>
<message><source>个人中心</source><translation>Tài khoản</translation></message>
<message><source>退出登录</source><translation>Đăng xuất</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>Nếu lỗi vẫn tiếp diễn, hãy đăng xuất rồi đăng nhập lại.</translation></message>
<message><source>问题反馈</source><translation>Báo cáo sự cố</translation></message>
<message><source>反馈</source><translation>Phản hồi</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>Kết quả xử lý trang này có vấn đề gì?</translation></message>
<message><source>意见建议</source><translation>Góp ý</translation></message>
<message><source>您希望我们改进什么？</source><translation>Bạn muốn chúng tôi cải thiện điều gì?</translation></message>
<message><source>保存为文件…</source><translation>Lưu thành tệp…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>Báo cáo gồm trang này và ảnh gốc của trang, dữ liệu laser, nhật ký, phiên bản chương trình và số sê-ri máy quét.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>Phiên bản chương trình và số sê-ri máy quét sẽ được gửi kèm.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>Hiện không kết nối được dịch vụ phản hồi, nên báo cáo sẽ được lưu thành tệp để bạn tự gửi cho bộ phận hỗ trợ.</translation></message>
<message><source>请先填写描述。</source><translation>Vui lòng nhập mô tả trước.</translation></message>
<message><source>正在发送…</source><translation>Đang gửi…</translation></message>
<message><source>正在保存…</source><translation>Đang lưu…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Đã gửi. Cảm ơn bạn đã phản hồi.</translation></message>
<message><source>已保存至 %@</source><translation>Đã lưu thành %@</translation></message>
<message><source>无法保存报告：%@</source><translation>Không thể lưu báo cáo: %@</translation></message>
<message><source>技术支持</source><translation>Hỗ trợ kỹ thuật</translation></message>
<message><source>日志文件夹</source><translation>Thư mục nhật ký</translation></message>
<message><source>在线帮助</source><translation>Trợ giúp trực tuyến</translation></message>
<message><source>软件更新</source><translation>Cập nhật chương trình</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>Chương trình cũng tự kiểm tra cập nhật mỗi khi khởi động.</translation></message>
<message><source>固件更新</source><translation>Cập nhật firmware</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>Firmware là chương trình bên trong máy quét. Quá trình cập nhật mất vài phút, sau đó máy quét sẽ khởi động lại.</translation></message>
<message><source>消息通知</source><translation>Tin nhắn</translation></message>
<message><source>来自制造商的消息。</source><translation>Tin nhắn từ nhà sản xuất.</translation></message>
<message><source>有新版本</source><translation>Đã có phiên bản mới</translation></message>
<message><source>有未读消息</source><translation>Có tin nhắn chưa đọc</translation></message>
<message><source>查看账号信息</source><translation>Xem thông tin tài khoản</translation></message>
<message><source>登录账号</source><translation>Đăng nhập tài khoản</translation></message>
<message><source>未登录</source><translation>Chưa đăng nhập</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>Cách quét sách và các hướng dẫn khác</translation></message>
<message><source>官方教程</source><translation>Hướng dẫn</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (còn %n lần nhấp)</numerusform></translation></message>
<message><source>公式识别</source><translation>Công thức</translation></message>
<message><source>公式云识别</source><translation>Nhận dạng công thức</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>Máy quét chưa được kết nối.
Hãy kiểm tra cáp rồi thử lại.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Hãy khoanh vùng một công thức trước.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>tác vụ</translation></message>
<message><source>正在进行公式识别</source><translation>Đang nhận dạng công thức</translation></message>
<message><source>框选公式</source><translation>Khoanh công thức</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Kéo một khung quanh mỗi công thức, tối đa %d khung. Ảnh trong các khung sẽ được gửi đến dịch vụ nhận dạng.</translation></message>
<message><source>已框选：%d / %d</source><translation>Đã khoanh: %d / %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>Kết quả sẽ mở ra dưới dạng tài liệu Word. Hãy lưu một bản sao: tài liệu này sẽ bị xóa khi thoát chương trình.</translation></message>
<message><source>账号</source><translation>Tài khoản</translation></message>
<message><source>识别</source><translation>Nhận dạng</translation></message>
<message><source>公式识别任务</source><translation>Tác vụ nhận dạng công thức</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>Công thức được nhận dạng bằng dịch vụ trực tuyến. Hãy đăng nhập để sử dụng.</translation></message>
<message><source>公式</source><translation>Công thức</translation></message>
</context>
</TS>
