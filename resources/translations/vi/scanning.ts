<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>Không thể mở chương trình xem ảnh. Trang nằm tại: %@</translation></message>
<message><source>框选区域</source><translation>Vùng chọn</translation></message>
<message><source>全部删除</source><translation>Xóa tất cả</translation></message>
<message><source>实时画面</source><translation>Hình ảnh trực tiếp</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>Hình ảnh từ máy quét bị hỏng.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>Không thể dùng trang vừa chụp. Hãy quét lại trang đó.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>Trang vừa chụp không được máy quét gửi về đầy đủ nên chưa được lưu. Hãy quét lại trang đó.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n trang vừa chụp không được máy quét gửi về đầy đủ nên chưa được lưu. Hãy quét lại các trang đó.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Lấp các góc bo tròn</translation></message>
<message><source>按文字方向自动转正</source><translation>Tự động xoay trang đúng chiều theo hướng chữ</translation></message>
<message><source>修补残缺的页边</source><translation>Sửa mép trang bị hỏng</translation></message>
<message><source>调整裁切边距</source><translation>Chỉnh lề cắt</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>Giá trị dương cắt bớt mép nhiều hơn, giá trị âm giữ lại nhiều hơn.</translation></message>
<message><source>左右边距</source><translation>Lề trái và phải</translation></message>
<message><source>上下边距</source><translation>Lề trên và dưới</translation></message>
<message><source>-100 至 100 像素</source><translation>Từ -100 đến 100 điểm ảnh</translation></message>
<message><source>平整纸张设置</source><translation>Cài đặt chế độ Tờ phẳng</translation></message>
<message><source>去除黑边</source><translation>Xóa viền đen</translation></message>
<message><source>一次扫描多个目标</source><translation>Quét nhiều đối tượng cùng lúc</translation></message>
<message><source>正反面合成设置</source><translation>Cài đặt chế độ Ghép hai mặt</translation></message>
<message><source>上下排列</source><translation>Xếp trên dưới</translation></message>
<message><source>左右排列</source><translation>Xếp cạnh nhau</translation></message>
<message><source>合成页的纸张</source><translation>Khổ giấy</translation></message>
<message><source>排列方式</source><translation>Cách sắp xếp</translation></message>
<message><source>曲面书籍设置</source><translation>Cài đặt chế độ Sách mở</translation></message>
<message><source>去除按书的手指</source><translation>Xóa ngón tay giữ sách</translation></message>
<message><source>戴指套去手指</source><translation>Có đeo bao ngón tay</translation></message>
<message><source>不戴指套去手指</source><translation>Không đeo bao ngón tay</translation></message>
<message><source>智能分页</source><translation>Tách thành từng trang</translation></message>
<message><source>保留左右两页</source><translation>Giữ cả hai trang</translation></message>
<message><source>只保留左页</source><translation>Chỉ giữ trang trái</translation></message>
<message><source>只保留右页</source><translation>Chỉ giữ trang phải</translation></message>
<message><source>左页在前</source><translation>Trang trái trước</translation></message>
<message><source>右页在前</source><translation>Trang phải trước</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>Việc xóa ngón tay không đeo bao có thể không chính xác khi:
1. màu ngón tay gần giống màu giấy;
2. móng tay dài hoặc có sơn hoa văn.
Khi đó, hãy chọn “Có đeo bao ngón tay”.</translation></message>
<message><source>下次不再提示</source><translation>Không hiện lại</translation></message>
<message><source>选择要保留的页面</source><translation>Chọn trang cần giữ</translation></message>
<message><source>两页保留为一张图片</source><translation>Giữ cả hai thành một ảnh</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>Bạn vừa quét hai trang, nhưng chỉ có một trang cần thay thế.</translation></message>
<message><source>复制所选</source><translation>Sao chép mục đã chọn</translation></message>
<message><source>选择此条码</source><translation>Chọn mã này</translation></message>
<message><source>复制</source><translation>Sao chép</translation></message>
<message><source>复制成功</source><translation>Đã sao chép</translation></message>
<message><source>平整纸张</source><translation>Tờ phẳng</translation></message>
<message><source>曲面书籍</source><translation>Sách mở</translation></message>
<message><source>正反面合成</source><translation>Ghép hai mặt</translation></message>
<message><source>手动选区</source><translation>Chọn vùng thủ công</translation></message>
<message><source>不处理</source><translation>Không xử lý</translation></message>
<message><source>色彩模式</source><translation>Chế độ màu</translation></message>
<message><source>处理方式</source><translation>Cách xử lý</translation></message>
<message><source>双击重试</source><translation>Nhấp đúp để thử lại</translation></message>
<message><source>本次扫描的页面</source><translation>Các trang vừa quét</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>Các trang đã quét sẽ hiện ở đây</translation></message>
<message><source>请将书脊对准中线</source><translation>Đặt gáy sách thẳng với đường giữa</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Lật mặt sau lên và quét tiếp</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Đặt tờ giấy với mặt trước hướng lên rồi quét</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Kéo chuột để khoanh các vùng cần quét</translation></message>
<message><source>对焦</source><translation>Lấy nét</translation></message>
<message><source>提示音</source><translation>Tiếng bíp</translation></message>
<message><source>曝光</source><translation>Phơi sáng</translation></message>
<message><source>曝光：自动</source><translation>Phơi sáng: tự động</translation></message>
<message><source>曝光：手动</source><translation>Phơi sáng: thủ công</translation></message>
<message><source>提示音已打开</source><translation>Đã bật tiếng bíp</translation></message>
<message><source>提示音已关闭</source><translation>Đã tắt tiếng bíp</translation></message>
<message><source>返回</source><translation>Quay lại</translation></message>
<message><source>导入</source><translation>Nhập</translation></message>
<message><source>命名规则</source><translation>Đặt tên</translation></message>
<message><source>打开保存文件夹</source><translation>Mở thư mục lưu trang</translation></message>
<message><source>向左旋转</source><translation>Xoay trái</translation></message>
<message><source>向右旋转</source><translation>Xoay phải</translation></message>
<message><source>自动检测翻页</source><translation>Quét khi lật trang</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>Máy quét không gửi ảnh vừa chụp. Hãy kiểm tra cáp USB và các trang cuối, rồi quét lại trang bị thiếu.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>Máy quét chưa bắt đầu gửi hình ảnh. Hãy rút cáp USB, đợi vài giây rồi cắm lại. Nếu vẫn không có hình ảnh, hãy tắt máy quét rồi bật lại.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>Đang chờ hình ảnh từ máy quét. Nếu vẫn không thấy, hãy rút cáp USB ra và cắm lại.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>Camera của máy quét chỉ gửi hình ảnh %@ điểm ảnh, ít hơn %@ cần có. Các trang được phóng to đến kích thước đầy đủ nhưng có ít chi tiết hơn độ phân giải đã chọn.</translation></message>
<message><source>已扫描</source><translation>Đã quét</translation></message>
<message><source>已处理</source><translation>Đã xử lý</translation></message>
<message><source>正在接收图像…</source><translation>Đang nhận hình ảnh…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Một số trang vẫn đang được xử lý. Vui lòng đợi một chút.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Hãy cho phép người dùng này sử dụng camera (thường là thêm vào nhóm “video” rồi đăng nhập lại), sau đó khởi động lại chương trình để tiếp tục.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>Không lưu được một trang nên “Quét khi lật trang” đã được tắt. Hãy bật lại khi có thể lưu trang.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>Tờ %@ đã được chỉnh sửa sau khi quét mặt trước, nên mặt sau sẽ không được ghép vào nữa. Đặt tờ tiếp theo với mặt trước hướng lên rồi quét. Để quét cả hai mặt của tờ đó cùng nhau, hãy chọn “Quét lại và thay thế trang này” trong danh sách tệp.</translation></message>
</context>
</TS>
