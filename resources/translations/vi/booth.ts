<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Ghi_hình_</translation></message>
<message><source>截图_</source><translation>Ảnh_chụp_màn_hình_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Không thể lưu bản ghi hình. Hãy kiểm tra dung lượng trống trên ổ đĩa và thư mục lưu bản ghi hình.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>Ổ đĩa đã đầy nên việc ghi hình đã dừng. Phần đã ghi trước đó đã được lưu.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>Máy quét đã bị ngắt kết nối nên việc ghi hình đã dừng. Phần đã ghi trước đó đã được lưu.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Không thể lưu ảnh chụp màn hình. Hãy kiểm tra dung lượng trống trên ổ đĩa và thư mục lưu ảnh chụp màn hình.
%@</translation></message>
<message><source>视频加载失败</source><translation>Không thể phát video này</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>Tệp có thể đã bị hỏng hoặc bị di chuyển.</translation></message>
<message><source>播放</source><translation>Phát</translation></message>
<message><source>暂停</source><translation>Tạm dừng</translation></message>
<message><source>停止</source><translation>Dừng</translation></message>
<message><source>播放进度</source><translation>Vị trí phát</translation></message>
<message><source>画笔</source><translation>Bút vẽ</translation></message>
<message><source>画笔颜色 %d</source><translation>Màu bút %d</translation></message>
<message><source>清除笔迹</source><translation>Xóa nét vẽ</translation></message>
<message><source>截图</source><translation>Chụp màn hình</translation></message>
<message><source>开始录像</source><translation>Ghi hình</translation></message>
<message><source>结束录像</source><translation>Dừng ghi hình</translation></message>
<message><source>还没有录像或截图</source><translation>Chưa có bản ghi hình nào</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Mở máy chiếu vật thể để ghi hình hoặc chụp màn hình.</translation></message>
<message><source>打开视频展台</source><translation>Mở máy chiếu vật thể</translation></message>
<message><source>截图导出为 PDF</source><translation>Xuất ảnh chụp màn hình thành PDF</translation></message>
<message><source>录像尺寸</source><translation>Kích thước ghi hình</translation></message>
<message><source>录像中</source><translation>Đang ghi hình</translation></message>
<message><source>请开始录像</source><translation>Sẵn sàng ghi hình</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Ghi lại hình ảnh trực tiếp kèm âm thanh</translation></message>
<message><source>识别画面中的条码</source><translation>Đọc mã vạch trong hình ảnh trực tiếp</translation></message>
<message><source>识别并命名</source><translation>Đặt tên trang tiếp theo theo mã</translation></message>
<message><source>实时识别，显示数据</source><translation>Hiển thị mã</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>Đang ghi hình. Lưu bản ghi và thoát?</translation></message>
</context>
</TS>
