<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Xem trước</translation></message>
<message><source>第一页</source><translation>Trang đầu</translation></message>
<message><source>上一页</source><translation>Trang trước</translation></message>
<message><source>下一页</source><translation>Trang sau</translation></message>
<message><source>最后一页</source><translation>Trang cuối</translation></message>
<message><source>页码</source><translation>Số trang</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>và %n mục khác</numerusform></translation></message>
<message><source>正在处理此页</source><translation>Trang này đang được xử lý</translation></message>
<message><source>处理完成后会自动显示。</source><translation>Trang sẽ hiện ở đây ngay khi xử lý xong.</translation></message>
<message><source>此页未能保存</source><translation>Không thể lưu trang này</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>Ảnh chụp của trang vẫn được giữ lại. Hãy nhấp nút lưu trên dòng của trang để thử lại.</translation></message>
<message><source>无法显示此页</source><translation>Không thể hiển thị trang này</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>Tệp của trang có thể đã bị hỏng. Hãy quét lại hoặc xóa trang này.</translation></message>
<message><source>自适应</source><translation>Vừa khung</translation></message>
<message><source>自适应宽高</source><translation>Vừa cửa sổ</translation></message>
<message><source>1:1显示</source><translation>Kích thước thật</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>Lưu các thay đổi của trang này?</translation></message>
<message><source>保存</source><translation>Lưu</translation></message>
<message><source>不保存</source><translation>Không lưu</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>Không thể chuyển các tệp sau vào Thùng rác, chúng vẫn nằm trong danh sách. Hãy kiểm tra quyền của thư mục:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>Không thể xóa các tệp sau, chúng vẫn nằm trong danh sách. Hãy kiểm tra quyền của thư mục:</translation></message>
<message><source>移到回收站</source><translation>Chuyển vào Thùng rác</translation></message>
<message><source>删除</source><translation>Xóa</translation></message>
<message><source>删除所选文件？</source><translation>Xóa các tệp đã chọn?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>Tệp bị xóa mà không qua Thùng rác sẽ không thể khôi phục.</translation></message>
<message><source>彻底删除？</source><translation>Xóa tệp này?</translation></message>
<message><source>已完成</source><translation>Đã xong</translation></message>
<message><source>未能保存</source><translation>Chưa lưu</translation></message>
<message><source>处理中…</source><translation>Đang xử lý…</translation></message>
<message><source>图片尺寸：</source><translation>Kích thước ảnh:</translation></message>
<message><source>视频尺寸：</source><translation>Kích thước video:</translation></message>
<message><source>文件大小：</source><translation>Dung lượng tệp:</translation></message>
<message><source>创建时间：</source><translation>Ngày tạo:</translation></message>
<message><source>修改时间：</source><translation>Ngày sửa đổi:</translation></message>
<message><source>重试</source><translation>Thử lại</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Quét lại và thay thế trang này</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Chèn trang trước trang này</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Chèn trang sau trang này</translation></message>
<message><source>文件详细信息</source><translation>Thông tin chi tiết tệp</translation></message>
<message><source>删除此文件</source><translation>Xóa tệp này</translation></message>
<message><source>文件列表</source><translation>Danh sách tệp</translation></message>
<message><source>全选</source><translation>Chọn tất cả</translation></message>
<message><source>打开所在文件夹</source><translation>Hiện trong thư mục</translation></message>
<message><source>列表</source><translation>Danh sách</translation></message>
<message><source>缩略图</source><translation>Hình thu nhỏ</translation></message>
<message><source>所选页面</source><translation>Các trang đã chọn</translation></message>
<message><source>导出</source><translation>Xuất</translation></message>
<message><source>色彩</source><translation>Màu sắc</translation></message>
<message><source>旋转</source><translation>Xoay</translation></message>
<message><source>裁剪</source><translation>Cắt</translation></message>
<message><source>切边</source><translation>Cắt mép</translation></message>
<message><source>标准化</source><translation>Chuẩn hóa</translation></message>
<message><source>空白页</source><translation>Trang trắng</translation></message>
<message><source>画质</source><translation>Chất lượng</translation></message>
<message><source>水印</source><translation>Hình mờ</translation></message>
<message><source>重命名</source><translation>Đổi tên</translation></message>
<message><source>补孔</source><translation>Lấp lỗ</translation></message>
<message><source>大小</source><translation>Kích thước</translation></message>
<message><source>擦除笔迹</source><translation>Xóa chữ viết tay</translation></message>
<message><source>打印</source><translation>In</translation></message>
<message><source>可搜索PDF</source><translation>PDF tìm kiếm được</translation></message>
<message><source>文本</source><translation>Văn bản</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Cắt hàng loạt trang đơn và trang sách.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Cắt hàng loạt trang đơn.</translation></message>
<message><source>正在打印…</source><translation>Đang in…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>Không thể in các trang. Hãy kiểm tra máy in hoặc tệp đầu ra, và xem các trang đã chọn có mở được không.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Chèn trước trang này</translation></message>
<message><source>在此文件之后进行追加</source><translation>Chèn sau trang này</translation></message>
<message><source>使用扫描仪扫描</source><translation>Quét trang mới</translation></message>
<message><source>从本地选择文件</source><translation>Chọn tệp trên máy tính này</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>Nhập một thư mục sẽ xóa danh sách trang hiện tại. Tệp của các trang đó vẫn ở nguyên chỗ cũ. Tiếp tục?</translation></message>
<message><source>导入文件，可多选</source><translation>Nhập tệp, có thể chọn nhiều tệp</translation></message>
<message><source>导入文件夹</source><translation>Nhập thư mục</translation></message>
<message><source>还没有页面</source><translation>Chưa có trang nào</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Nhấp “Quét” hoặc nhập một thư mục ảnh.</translation></message>
<message><source>选择所有左页</source><translation>Chọn tất cả trang trái</translation></message>
<message><source>选择所有右页</source><translation>Chọn tất cả trang phải</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>Danh sách không có trang trái nào. Trang trái được tạo ra khi quét sách mở hoặc khi cắt mép.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>Danh sách không có trang phải nào. Trang phải được tạo ra khi quét sách mở hoặc khi cắt mép.</translation></message>
<message><source>选择所有视频</source><translation>Chọn tất cả video</translation></message>
<message><source>选择所有图片</source><translation>Chọn tất cả ảnh</translation></message>
<message><source>列表中没有视频。</source><translation>Danh sách không có video nào.</translation></message>
<message><source>列表中没有图片。</source><translation>Danh sách không có ảnh nào.</translation></message>
<message><source>扫描</source><translation>Quét</translation></message>
<message><source>没有正在预览的页面</source><translation>Không có trang nào để xem</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Nhấp vào một trang trong danh sách bên phải để xem tại đây.</translation></message>
</context>
</TS>
