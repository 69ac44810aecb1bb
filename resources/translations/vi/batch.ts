<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Áp dụng</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>Có %n trang không xử lý được và vẫn giữ nguyên. Hãy kiểm tra xem các tệp có đọc được không và ổ đĩa có bị đầy không:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>Có %n trang không xử lý được và vẫn giữ nguyên. Hãy đóng các chương trình khác để giải phóng bộ nhớ, rồi chạy lại thao tác cho các trang này:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>Có %n tờ vẫn giữ nguyên vì mặt sau chưa được ghép vào. Hãy thử lại hoặc xóa mặt sau trước, rồi chạy lại cho các tờ này:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>Dịch vụ xử lý ảnh đã dừng đột ngột. Có %n trang không xử lý được và vẫn giữ nguyên. Dịch vụ sẽ tự khởi động lại: hãy chạy lại thao tác cho các trang này:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>Có %n trang không kiểm tra được. Hãy kiểm tra xem các tệp có đọc được không:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>Dịch vụ xử lý ảnh đã dừng đột ngột. Có %n trang không kiểm tra được. Dịch vụ sẽ tự khởi động lại: hãy kiểm tra lại các trang này:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>Không thể tạo bản xem trước</translation></message>
<message><source>向左转 90°</source><translation>Xoay trái 90°</translation></message>
<message><source>向右转 90°</source><translation>Xoay phải 90°</translation></message>
<message><source>上下镜像</source><translation>Lật dọc</translation></message>
<message><source>左右镜像</source><translation>Lật ngang</translation></message>
<message><source>转 180°</source><translation>Xoay 180°</translation></message>
<message><source>批量旋转已完成</source><translation>Đã xoay các trang.</translation></message>
<message><source>批量手写擦除已完成</source><translation>Đã xóa chữ viết tay.</translation></message>
<message><source>同时把纸张变白</source><translation>Đồng thời làm trắng giấy</translation></message>
<message><source>背景优化</source><translation>Nền</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>Chữ viết tay sẽ bị xóa, chữ in được giữ lại. Không thể hoàn tác thao tác này, vì vậy hãy kiểm tra kỹ các bản xem trước rồi mới áp dụng.</translation></message>
<message><source>批量补孔已完成</source><translation>Đã lấp các lỗ.</translation></message>
<message><source>最小</source><translation>Nhỏ nhất</translation></message>
<message><source>最大</source><translation>Lớn nhất</translation></message>
<message><source>孔的直径</source><translation>Đường kính lỗ</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>Các lỗ bấm có kích thước trong khoảng này gần mép trang sẽ được lấp bằng màu giấy.</translation></message>
<message><source>10 号信封</source><translation>Phong bì số 10</translation></message>
<message><source>长形 3 号信封</source><translation>Phong bì Chou 3</translation></message>
<message><source>DL 信封</source><translation>Phong bì DL</translation></message>
<message><source>批量标准化已完成</source><translation>Đã chuẩn hóa các trang.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Mỗi trang được thu phóng theo đúng tỉ lệ và đặt vào giữa một tờ giấy trắng có khổ này.</translation></message>
<message><source>批量调整大小已完成</source><translation>Đã đổi kích thước các trang.</translation></message>
<message><source>像素尺寸</source><translation>Kích thước theo điểm ảnh</translation></message>
<message><source>质量越低，文件越小。</source><translation>Chất lượng càng thấp, tệp càng nhỏ.</translation></message>
<message><source>第一页：%@ → %@</source><translation>Trang đầu: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>Đã đổi tên các trang.</translation></message>
<message><source>前缀</source><translation>Tiền tố</translation></message>
<message><source>起始编号</source><translation>Bắt đầu từ</translation></message>
<message><source>步长</source><translation>Bước nhảy</translation></message>
<message><source>位数</source><translation>Số chữ số</translation></message>
<message><source>编号</source><translation>Đánh số</translation></message>
<message><source>新扫描的页面将命名为</source><translation>Trang quét mới sẽ được đặt tên</translation></message>
<message><source>新名称</source><translation>Tên mới</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Hãy điền cả ba số, mỗi số từ 1 trở lên. Tiền tố không được chứa “/” hoặc bắt đầu bằng dấu chấm.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>Không thể đổi tên, tất cả các trang vẫn giữ tên cũ: %@</translation></message>
<message><source>正在查找空白页…</source><translation>Đang tìm trang trắng…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>Các trang tìm thấy sẽ được liệt kê trước để bạn quyết định xóa trang nào.</translation></message>
<message><source>没有找到空白页</source><translation>Không tìm thấy trang trắng nào</translation></message>
<message><source>没有需要删除的页面。</source><translation>Không có gì để xóa.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Trang trắng: %ld / %ld</translation></message>
<message><source>灰色</source><translation>Xám</translation></message>
<message><source>黑色</source><translation>Đen</translation></message>
<message><source>红色</source><translation>Đỏ</translation></message>
<message><source>橙色</source><translation>Cam</translation></message>
<message><source>绿色</source><translation>Xanh lá</translation></message>
<message><source>蓝色</source><translation>Xanh dương</translation></message>
<message><source>白色</source><translation>Trắng</translation></message>
<message><source>自定义水印</source><translation>Hình mờ tùy chỉnh</translation></message>
<message><source>水印文字</source><translation>Nội dung</translation></message>
<message><source>字体</source><translation>Phông chữ</translation></message>
<message><source>文字大小</source><translation>Cỡ chữ</translation></message>
<message><source>文字颜色</source><translation>Màu chữ</translation></message>
<message><source>不透明度</source><translation>Độ mờ đục</translation></message>
<message><source>机密</source><translation>Mật</translation></message>
<message><source>草稿</source><translation>Bản nháp</translation></message>
<message><source>副本</source><translation>Bản sao</translation></message>
<message><source>样本</source><translation>Mẫu</translation></message>
<message><source>严禁复制</source><translation>Cấm sao chép</translation></message>
<message><source>左上</source><translation>Trên cùng bên trái</translation></message>
<message><source>上方居中</source><translation>Trên cùng ở giữa</translation></message>
<message><source>右上</source><translation>Trên cùng bên phải</translation></message>
<message><source>左侧居中</source><translation>Giữa bên trái</translation></message>
<message><source>正中</source><translation>Chính giữa</translation></message>
<message><source>右侧居中</source><translation>Giữa bên phải</translation></message>
<message><source>左下</source><translation>Dưới cùng bên trái</translation></message>
<message><source>下方居中</source><translation>Dưới cùng ở giữa</translation></message>
<message><source>右下</source><translation>Dưới cùng bên phải</translation></message>
<message><source>批量添加水印已完成</source><translation>Đã thêm hình mờ.</translation></message>
<message><source>文字方向</source><translation>Hướng chữ</translation></message>
<message><source>位置</source><translation>Vị trí</translation></message>
<message><source>自定义…</source><translation>Tùy chỉnh…</translation></message>
<message><source>斜向</source><translation>Chéo</translation></message>
<message><source>平放</source><translation>Nằm ngang</translation></message>
<message><source>裁剪框</source><translation>Khung cắt</translation></message>
<message><source>我知道了</source><translation>Đã hiểu</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Kéo các con trượt trên thước hoặc nhập số để đặt lề cho tất cả các trang.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Kéo đường nét đứt trên một trang để chỉ chỉnh riêng trang đó. Từ đó trang này có lề riêng.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Hãy xem qua các trang trước khi cắt: không thể hoàn tác thao tác này.</translation></message>
<message><source>观看视频教程</source><translation>Xem video hướng dẫn</translation></message>
<message><source>留白</source><translation>Tô trắng</translation></message>
<message><source>切除</source><translation>Cắt bỏ</translation></message>
<message><source>已单独调整</source><translation>Đã chỉnh riêng</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>Các lề này áp dụng cho tất cả các trang, trừ những trang đã chỉnh riêng.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n trang sẽ trống hoàn toàn với các lề này.
Vẫn tiếp tục cắt?</numerusform></translation></message>
<message><source>上边</source><translation>Trên</translation></message>
<message><source>下边</source><translation>Dưới</translation></message>
<message><source>左边</source><translation>Trái</translation></message>
<message><source>右边</source><translation>Phải</translation></message>
<message><source>专业裁剪已完成！</source><translation>Đã cắt các trang.</translation></message>
<message><source>从每一边裁去</source><translation>Cắt bớt mỗi cạnh</translation></message>
<message><source>从中心向外保留</source><translation>Giữ lại quanh tâm</translation></message>
<message><source>所有页面</source><translation>Tất cả các trang</translation></message>
<message><source>仅单页</source><translation>Chỉ trang đơn</translation></message>
<message><source>边距</source><translation>Lề</translation></message>
<message><source>框外部分</source><translation>Phần ngoài khung</translation></message>
<message><source>应用于</source><translation>Áp dụng cho</translation></message>
<message><source>一次裁剪多个页面</source><translation>Cắt nhiều trang cùng lúc</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>Đã cắt mép.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Đã bỏ qua mọi trang nên không có gì thay đổi.</translation></message>
<message><source>左页保留宽度</source><translation>Chiều rộng trang trái</translation></message>
<message><source>右页保留宽度</source><translation>Chiều rộng trang phải</translation></message>
<message><source>外侧边</source><translation>Mép ngoài</translation></message>
<message><source>中缝</source><translation>Đường giữa hai trang</translation></message>
<message><source>上下边</source><translation>Trên và dưới</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Cắt thẳng mép hai trang sách mở</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>Không có trang sách mở nào trong các mục đã chọn. Hãy đánh dấu cả trang trái và trang phải của một cặp trang rồi thử lại.</translation></message>
<message><source>批量调整色彩已完成</source><translation>Đã đổi chế độ màu.</translation></message>
<message><source>批量调整画质已完成</source><translation>Đã điều chỉnh chất lượng.</translation></message>
<message><source>调整幅度</source><translation>Mức điều chỉnh</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>Điều chỉnh tính từ trạng thái hiện tại của mỗi trang; 0 là không thay đổi.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>Màu sẽ được tạo lại từ trang gốc, nên các chỉnh sửa trước đó như cắt sẽ bị hủy.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Đã dừng: đã xử lý %@ trên %n trang. Các trang còn lại vẫn giữ nguyên.</numerusform></translation></message>
</context>
</TS>
