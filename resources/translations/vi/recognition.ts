<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Đang khởi động bộ nhận dạng…</translation></message>
<message><source>正在载入图片中...</source><translation>Đang tải các trang…</translation></message>
<message><source>正在进行OCR识别...</source><translation>Đang nhận dạng văn bản…</translation></message>
<message><source>正在导出文件...</source><translation>Đang ghi tệp…</translation></message>
<message><source>后台任务执行完毕！</source><translation>Các tác vụ nền đã hoàn tất</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Trang hiện tại, tác vụ </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Tài liệu Word, tác vụ </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Sổ làm việc Excel, tác vụ </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>PDF tìm kiếm được, tác vụ </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Văn bản thuần, tác vụ </translation></message>
<message><source>等待处理</source><translation>Đang chờ</translation></message>
<message><source>正在处理</source><translation>Đang thực hiện</translation></message>
<message><source>已取消</source><translation>Đã hủy</translation></message>
<message><source>已完成（部分错误）</source><translation>Đã xong nhưng chưa đầy đủ</translation></message>
<message><source>识别错误</source><translation>Nhận dạng thất bại</translation></message>
<message><source>识别失败：%@</source><translation>Không thể nhận dạng văn bản: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>Các trang sau lớn hơn mức nhận dạng văn bản có thể xử lý (tối đa 32.767 điểm ảnh mỗi cạnh và 200 triệu điểm ảnh tổng cộng) và đã bị bỏ qua:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>Không thể tải ngôn ngữ “%@”. Hãy kiểm tra xem gói của ngôn ngữ này đã được cài chưa.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>Nhận dạng văn bản đã dừng đột ngột. Vui lòng thử lại.</translation></message>
<message><source>取消此任务</source><translation>Hủy tác vụ này</translation></message>
<message><source>取消全部任务</source><translation>Hủy tất cả tác vụ</translation></message>
<message><source>在后台继续</source><translation>Tiếp tục chạy nền</translation></message>
<message><source>后台任务</source><translation>Tác vụ nền</translation></message>
<message><source>无后台任务</source><translation>Không có tác vụ nền</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Tiến độ xuất sang Word, Excel, văn bản hoặc PDF tìm kiếm được sẽ hiện ở đây.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>Không có kết nối mạng. Hãy kiểm tra kết nối rồi thử lại.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>Không nhận dạng được một công thức. Hãy khoanh lại rồi thử lại.</translation></message>
<message><source>无任务</source><translation>Không có tác vụ</translation></message>
<message><source>任务执行中...</source><translation>Đang thực hiện…</translation></message>
<message><source>执行完毕！</source><translation>Đã hoàn tất</translation></message>
<message><source>后台任务执行中...</source><translation>Đang chạy tác vụ nền</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>Để có thêm ngôn ngữ, hãy cài gói tương ứng, ví dụ tesseract-ocr-deu cho tiếng Đức.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>Chưa cài ngôn ngữ nào.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Tài liệu Word (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Sổ làm việc Excel</translation></message>
<message><source>可搜索PDF/A</source><translation>PDF/A tìm kiếm được</translation></message>
<message><source>纯文本</source><translation>Văn bản thuần</translation></message>
<message><source>识别当前页面的文字</source><translation>Nhận dạng văn bản của trang này</translation></message>
<message><source>文字识别（OCR）</source><translation>Nhận dạng văn bản</translation></message>
<message><source>开始识别…</source><translation>Nhận dạng…</translation></message>
<message><source>文档语言</source><translation>Ngôn ngữ của văn bản</translation></message>
<message><source>输出格式</source><translation>Định dạng</translation></message>
<message><source>PDF 图片质量</source><translation>Chất lượng ảnh trong PDF</translation></message>
<message><source>PDF 纸张大小</source><translation>Khổ giấy PDF</translation></message>
<message><source>与扫描页面相同</source><translation>Giống trang quét</translation></message>
<message><source>自动转正页面方向</source><translation>Tự động xoay trang đúng chiều</translation></message>
<message><source>校正倾斜的文字</source><translation>Chỉnh thẳng chữ bị nghiêng</translation></message>
<message><source>识别前处理</source><translation>Trước khi nhận dạng</translation></message>
<message><source>文件夹：%@</source><translation>Thư mục: %@</translation></message>
<message><source>显示</source><translation>Hiển thị</translation></message>
</context>
</TS>
