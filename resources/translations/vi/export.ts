<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>Xuất chưa đầy đủ.</translation></message>
<message><source>未能导出。</source><translation>Không xuất được gì.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>Các trang sau chưa được lưu hoặc tệp không còn nữa nên đã bị bỏ qua:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>Các trang sau bị mất hoặc bị hỏng nên đã bị bỏ qua:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>Không thể ghi các tệp sau. Hãy kiểm tra dung lượng trống trên ổ đĩa và quyền ghi vào thư mục:</translation></message>
<message><source>导出为 %@</source><translation>Xuất thành %@</translation></message>
<message><source>导出…</source><translation>Xuất…</translation></message>
<message><source>合并为一个文件</source><translation>Tất cả các trang trong một tệp</translation></message>
<message><source>每页一个文件</source><translation>Mỗi trang một tệp</translation></message>
<message><source>输出方式</source><translation>Cách xuất</translation></message>
<message><source>扫描文档</source><translation>Tài liệu quét</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Mỗi trang đã chọn sẽ được lưu với tên riêng thành một tệp %@ trong thư mục bạn chọn.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>Các tệp cùng tên trong thư mục đó sẽ bị thay thế.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>“%@” đã tồn tại. Bạn có muốn thay thế không?</translation></message>
<message><source>替换</source><translation>Thay thế</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>Thư mục đó đã có các tệp mang những tên này:
%@
Bạn có muốn thay thế chúng không?</translation></message>
<message><source>彩色</source><translation>Màu</translation></message>
<message><source>灰度</source><translation>Thang xám</translation></message>
<message><source>颜色</source><translation>Màu sắc</translation></message>
<message><source>不压缩</source><translation>Không nén</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (tệp nhỏ hơn)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (không mất dữ liệu)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Group 4 (đen trắng)</translation></message>
<message><source>压缩方式</source><translation>Kiểu nén</translation></message>
<message><source>导出前调整页面顺序</source><translation>Xem lại thứ tự trang trước</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A, để lưu trữ lâu dài</translation></message>
<message><source>低（文件较小）</source><translation>Thấp (tệp nhỏ hơn)</translation></message>
<message><source>中等</source><translation>Trung bình</translation></message>
<message><source>高（细节更多）</source><translation>Cao (nhiều chi tiết hơn)</translation></message>
<message><source>统一纸张大小</source><translation>Cùng khổ giấy cho tất cả các trang</translation></message>
<message><source>纸张</source><translation>Giấy</translation></message>
<message><source>纸张大小</source><translation>Khổ giấy</translation></message>
<message><source>大小…</source><translation>Khổ giấy…</translation></message>
<message><source>纸张方向</source><translation>Hướng giấy</translation></message>
<message><source>方向…</source><translation>Hướng…</translation></message>
<message><source>纵向</source><translation>Dọc</translation></message>
<message><source>横向</source><translation>Ngang</translation></message>
<message><source>上移至顶部</source><translation>Chuyển lên đầu</translation></message>
<message><source>上移</source><translation>Chuyển lên</translation></message>
<message><source>下移</source><translation>Chuyển xuống</translation></message>
<message><source>下移至底部</source><translation>Chuyển xuống cuối</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>Đã xuất %n trang vào:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>Đã xuất %n trang, mỗi trang một tệp, vào thư mục:
%@</numerusform></translation></message>
</context>
</TS>
