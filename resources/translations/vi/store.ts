<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>Dịch vụ xử lý ảnh đã dừng đột ngột.</translation></message>
<message><source>无法读取图像。</source><translation>Không thể đọc hình ảnh.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>Không thể xử lý bản quét mới.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>Không thể làm phẳng trang theo các đường này.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>Không thể lưu tệp khôi phục, nên nếu chương trình gặp sự cố, các trang đang chờ xử lý có thể bị mất. Hãy kiểm tra dung lượng trống trên ổ đĩa.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>Không thể lưu tệp khôi phục, nên các tệp sau chưa bị xóa và vẫn còn trong danh sách. Hãy kiểm tra dung lượng trống trên ổ đĩa:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>Không thể đánh số lại các trang phía sau, nên trang được chèn đã được đặt tên là %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>Không thể lưu bản quét mới, trang cũ vẫn được giữ nguyên. Vui lòng quét lại trang đó.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>Không thể lưu: %@. Ảnh chụp vẫn được giữ lại: hãy kiểm tra dung lượng trống trên ổ đĩa và quyền ghi vào thư mục, rồi thử lại.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>Không thể lưu: %@. Ảnh chụp vẫn được giữ lại: hãy đóng các chương trình khác để giải phóng bộ nhớ, rồi thử lại.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>Không thể lưu: %@. Ảnh chụp vẫn được giữ lại: hãy thử lại.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>Không thể lưu: %@. Ổ đĩa đã đầy. Ảnh chụp vẫn được giữ lại: hãy giải phóng dung lượng trên ổ đĩa, rồi thử lại.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Không thể sao chép các tệp sau nên chúng không được chèn:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>Không thể dùng tên tệp %@.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>Đã thay đổi: %@. Các trang còn lại vẫn giữ nguyên.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>Đã nhập %d tệp; %d tệp không được nhập.</translation></message>
<message><source>不是 JPEG 图片</source><translation>không phải ảnh JPEG</translation></message>
<message><source>不是图片</source><translation>không phải ảnh</translation></message>
<message><source>文件为空</source><translation>tệp trống</translation></message>
<message><source>已损坏或不完整</source><translation>bị hỏng hoặc không đầy đủ</translation></message>
<message><source>文件过大</source><translation>quá lớn</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>Trang sẽ lớn hơn mức chương trình này có thể đọc.</translation></message>
<message><source>文件名无法读取</source><translation>không đọc được tên tệp</translation></message>
<message><source>无权读取此文件</source><translation>không có quyền đọc</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>loại JPEG không đọc được</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Chỉ có thể nhập tệp JPEG.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>Không thể đọc thư mục %@. Hãy kiểm tra xem thư mục vẫn còn và bạn có quyền đọc thư mục đó không.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>Không thể khôi phục phiên làm việc trước: chương trình đã thoát bất thường và tệp khôi phục của phiên đó bị hỏng.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>Tệp khôi phục bị hỏng đã được giữ lại trong %@.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>Các ảnh chụp của phiên đó vẫn nằm trong %@ và có thể được xử lý lại thành trang.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>Không thể đọc các ảnh chụp sau của phiên trước nên không thể xử lý thành trang:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>Các trang sau của phiên trước không còn trên ổ đĩa và không thể tạo lại:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>Trang còn lại của trang đôi cùng với %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>Mặt sau của tờ này, %@, chưa được ghép vào. Hãy thử lại mặt sau hoặc xóa nó, rồi chỉnh sửa tờ.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>Mặt sau của tờ này, %@, đang được ghép vào. Hãy chỉnh sửa tờ khi việc đó hoàn tất.</translation></message>
</context>
</TS>
