<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Làm trắng nền</translation></message>
<message><source>黑白</source><translation>Đen trắng</translation></message>
<message><source>印章</source><translation>Con dấu</translation></message>
<message><source>纹理</source><translation>Hoa văn</translation></message>
<message><source>古籍</source><translation>Sách cổ</translation></message>
<message><source>照片</source><translation>Ảnh chụp</translation></message>
<message><source>无滤镜</source><translation>Không dùng bộ lọc</translation></message>
<message><source>强度</source><translation>Cường độ</translation></message>
<message><source>弱</source><translation>Yếu</translation></message>
<message><source>强</source><translation>Mạnh</translation></message>
<message><source>对比度</source><translation>Độ tương phản</translation></message>
<message><source>锐度</source><translation>Độ sắc nét</translation></message>
<message><source>笔画粗细</source><translation>Độ đậm nét chữ</translation></message>
<message><source>图像处理失败。</source><translation>Không thể xử lý hình ảnh.</translation></message>
<message><source>框选</source><translation>Chọn vùng</translation></message>
<message><source>重置</source><translation>Đặt lại</translation></message>
<message><source>条码</source><translation>Mã vạch</translation></message>
<message><source>矫正</source><translation>Hiệu chỉnh</translation></message>
<message><source>辅助矫正</source><translation>Hiệu chỉnh trang</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>Không thể lưu các thay đổi. Trang vẫn giữ nguyên.</translation></message>
<message><source>未能保存全部更改。</source><translation>Không thể lưu tất cả các thay đổi.</translation></message>
<message><source>未能应用此更改。</source><translation>Không thể áp dụng thay đổi này.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>Không thể đặt lại trang này. Tệp của trang không thay đổi.</translation></message>
<message><source>找不到此页的备份。</source><translation>Không tìm thấy bản sao lưu của trang này.</translation></message>
<message><source>放弃所有更改？</source><translation>Bỏ mọi thay đổi của trang này?</translation></message>
<message><source>留白，页面大小不变</source><translation>Để trống</translation></message>
<message><source>裁掉</source><translation>Cắt bỏ</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Kéo chuột trên trang để khoanh vùng cần giữ lại.</translation></message>
<message><source>框外的部分</source><translation>Phần ngoài khung</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Kéo chuột trên trang để khoanh một vùng.</translation></message>
<message><source>移动与缩放</source><translation>Di chuyển và đổi kích thước</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Kéo khung để di chuyển nội dung bên trong, hoặc kéo tay nắm để đổi kích thước. Chỗ cũ sẽ trở thành màu trắng.</translation></message>
<message><source>复制与删除</source><translation>Sao chép và xóa</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Nhấn Ctrl+C để sao chép vùng chọn, hoặc Delete để xóa vùng chọn.</translation></message>
<message><source>旋转 180°</source><translation>Xoay 180°</translation></message>
<message><source>水平翻转</source><translation>Lật ngang</translation></message>
<message><source>垂直翻转</source><translation>Lật dọc</translation></message>
<message><source>角度（°）</source><translation>Góc (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Góc dương xoay trang ngược chiều kim đồng hồ.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Đổi chế độ màu sẽ hủy các chỉnh sửa trước đó của trang này.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>Hiệu chỉnh sẽ tạo lại trang từ ảnh gốc của camera, nên các thao tác cắt, xoay và chỉnh chất lượng trước đó sẽ bị hủy.</translation></message>
<message><source>左页</source><translation>Trang trái</translation></message>
<message><source>右页</source><translation>Trang phải</translation></message>
<message><source>上激光线</source><translation>đường trên</translation></message>
<message><source>中激光线</source><translation>đường giữa</translation></message>
<message><source>下激光线</source><translation>đường dưới</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Kéo các tay nắm màu đỏ cho đến khi đường thẳng chạy dọc đường giữa hai trang sách.</translation></message>
<message><source>调整中缝线</source><translation>Đường giữa hai trang</translation></message>
<message><source>调整激光线</source><translation>Đường laser</translation></message>
<message><source>请选择一条激光线：</source><translation>Chọn một đường:</translation></message>
<message><source>移动点</source><translation>Di chuyển điểm</translation></message>
<message><source>重新绘制</source><translation>Vẽ lại</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Kéo các điểm cho đến khi đường màu cam trùng với đường laser thật.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Nhấp dọc theo đường laser thật, từ 4 đến 10 điểm.</translation></message>
<message><source>矫正效果预览</source><translation>Xem trước kết quả hiệu chỉnh</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>Ảnh gốc tạo ra trang này không còn nữa nên không thể hiệu chỉnh trang.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>Trang trái cần đủ cả ba đường laser.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>Trang phải cần đủ cả ba đường laser.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>Không đủ thông tin về các đường laser để hiệu chỉnh trang này. Mỗi đường cần ít nhất bốn điểm.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Kéo các điểm của đường viền vào đúng góc và mép tờ giấy.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>Không tìm thấy mã vạch trên trang này. Hãy kiểm tra xem mã vạch có đầy đủ và rõ nét không.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Mỗi mục điều chỉnh từ -5 đến 5. Ở mức 0, trang giữ nguyên.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Kéo các điểm cho đến khi đường màu cam bám theo mép thật của trang.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Nhấp dọc theo mép thật của trang để vẽ đường, tối đa 15 điểm.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Thiếu điểm trên mép trang nên không thể hoàn tất thao tác.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>Không đủ bộ nhớ để tìm các điểm của trang. Hãy đóng các chương trình khác để giải phóng bộ nhớ, rồi thử lại.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>Dịch vụ xử lý ảnh đã dừng đột ngột nên không tìm được các điểm của trang. Dịch vụ sẽ tự khởi động lại: hãy thử lại.</translation></message>
<message><source>左页上边缘</source><translation>Mép trên của trang trái</translation></message>
<message><source>右页上边缘</source><translation>Mép trên của trang phải</translation></message>
<message><source>左页外边缘</source><translation>Mép ngoài của trang trái</translation></message>
<message><source>右页外边缘</source><translation>Mép ngoài của trang phải</translation></message>
<message><source>左页下边缘</source><translation>Mép dưới của trang trái</translation></message>
<message><source>右页下边缘</source><translation>Mép dưới của trang phải</translation></message>
<message><source>中缝线</source><translation>Đường giữa hai trang</translation></message>
</context>
</TS>
