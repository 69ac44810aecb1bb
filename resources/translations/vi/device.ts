<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>Máy tính đang bận nên chế độ quét tự động có thể bỏ lỡ lần lật trang. Hãy kiểm tra các trang cuối và chỉ lật sang trang tiếp theo khi đã chụp xong.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>Dịch vụ hình ảnh theo dõi việc lật trang liên tục dừng đột ngột và tạm thời không thể khởi động, nên chế độ quét tự động hiện không nhận ra lần lật trang. Hãy kiểm tra các trang cuối và chụp từng trang bằng nút “Quét”; nếu tình trạng này tiếp diễn, hãy khởi động lại chương trình.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>Dịch vụ xử lý ảnh nhận biết lật trang không kiểm tra được một số khung hình, nên chức năng quét tự động có thể đã bỏ lỡ một lần lật trang. Hãy kiểm tra các trang cuối.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>Không thể lưu trang vừa chụp. Hãy kiểm tra dung lượng trống trên ổ đĩa rồi quét lại trang đó.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>Không thể quét vì không tìm thấy trình trợ giúp thiết bị. Hãy cài gói skrim-scanner; nếu đã cài, hãy chạy lệnh sau trong cửa sổ dòng lệnh:
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>Trình trợ giúp thiết bị đã từ chối truy cập máy quét. Hãy chạy chương trình trong phiên làm việc cục bộ đang hoạt động và kiểm tra xem dịch vụ polkit có đang chạy không.</translation></message>
<message><source>文件类型：</source><translation>Loại tệp:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>Một chương trình khác đang dùng camera của máy quét. Hãy đóng chương trình đó, máy quét sẽ tự động kết nối.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>Chương trình này đã mở số tệp tối đa mà hệ thống cho phép nên không thể mở camera của máy quét (%@). Hãy khởi động lại chương trình; camera sẽ tự động kết nối ngay khi có thể mở được.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>Camera của máy quét không gửi hình ảnh. Chương trình sẽ tự động thử lại, lúc đầu cách vài giây, sau đó thưa dần đến một phút một lần, và hiển thị hình ảnh ngay khi camera gửi đến. Nếu vẫn không có hình ảnh, hãy rút cáp USB rồi cắm lại.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>Máy quét đã được kết nối, nhưng hệ thống không cho phép bạn dùng camera của nó (%@). Hãy nhờ quản trị viên thêm bạn vào nhóm “video”, sau đó đăng xuất và đăng nhập lại.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>Cổng USB mà máy quét đang cắm không còn đủ băng thông để truyền hình ảnh, thường là do có một camera khác trên cùng bộ chia. Hãy cắm máy quét trực tiếp vào một cổng USB khác của máy tính, hoặc rút camera kia ra, rồi cắm lại máy quét.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>Camera của máy quét không thể gửi hình ảnh đúng kích thước cần thiết ở định dạng mà chương trình này đọc được; rút ra cắm lại hay tắt và bật lại máy quét cũng không thay đổi được. Vui lòng liên hệ bộ phận hỗ trợ.</translation></message>
</context>
</TS>
