<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Đóng</translation></message>
<message><source>警告</source><translation>Chú ý</translation></message>
<message><source>完成</source><translation>Xong</translation></message>
<message><source>进度</source><translation>Tiến độ</translation></message>
<message><source>减小</source><translation>Giảm</translation></message>
<message><source>增大</source><translation>Tăng</translation></message>
<message><source>扫描仪已连接</source><translation>Đã kết nối máy quét</translation></message>
<message><source>%@ 已连接</source><translation>Đã kết nối %@</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Không nhận ra máy quét</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Hãy rút máy quét ra rồi cắm lại. Nếu vẫn không được, hãy cập nhật chương trình.</translation></message>
<message><source>未连接扫描仪</source><translation>Chưa kết nối máy quét</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Hãy cắm cáp USB của máy quét và bật nguồn.</translation></message>
<message><source>扫描文件</source><translation>Trang quét</translation></message>
<message><source>展台视频</source><translation>Video</translation></message>
<message><source>设置</source><translation>Cài đặt</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Biến sách và giấy tờ thành các trang tài liệu số phẳng và rõ nét.</translation></message>
<message><source>扫描仪</source><translation>Máy quét</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Quét trang, sắp xếp, chỉnh sửa và xuất thành PDF hoặc văn bản.</translation></message>
<message><source>视频展台</source><translation>Máy chiếu vật thể</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Trình chiếu hình ảnh trực tiếp, vẽ lên và ghi hình.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>Bạn đã mua máy quét ở đâu?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>Câu hỏi này chỉ xuất hiện một lần và có thể bỏ qua.</translation></message>
<message><source>Skrim 在线商店</source><translation>Cửa hàng trực tuyến Skrim</translation></message>
<message><source>其他渠道</source><translation>Nơi khác</translation></message>
<message><source>下一步</source><translation>Tiếp</translation></message>
<message><source>上一步</source><translation>Quay lại</translation></message>
<message><source>跳过</source><translation>Bỏ qua</translation></message>
<message><source>留下您的电子邮箱</source><translation>Để lại địa chỉ email của bạn</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>Địa chỉ này sẽ được gửi cho nhà sản xuất cùng với câu trả lời của bạn.</translation></message>
<message><source>电子邮箱地址</source><translation>Địa chỉ email</translation></message>
<message><source>发送</source><translation>Gửi</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Vui lòng nhập địa chỉ email.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>Địa chỉ email này có vẻ không đúng. Vui lòng kiểm tra lại.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>Độ phân giải, DPI và các tùy chọn khác sẽ hiện ở đây khi máy quét được kết nối.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>Máy quét này không có cài đặt nào để thay đổi ở đây.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>Cần khởi động lại chương trình để đổi ngôn ngữ. Danh sách trang sẽ bị xóa; các trang đã lưu vẫn nằm trong thư mục của chúng. Khởi động lại ngay?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>Không thể lưu ngôn ngữ nên chương trình sẽ không khởi động lại.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>Khởi động lại sẽ bỏ các tác vụ nền chưa hoàn tất.</translation></message>
<message><source>立即重启</source><translation>Khởi động lại</translation></message>
<message><source>软件版本</source><translation>Phiên bản</translation></message>
<message><source>设备型号</source><translation>Kiểu máy</translation></message>
<message><source>序列号</source><translation>Số sê-ri</translation></message>
<message><source>固件版本</source><translation>Phiên bản firmware</translation></message>
<message><source>打开日志文件夹</source><translation>Mở thư mục nhật ký</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>Không thể mở trình quản lý tệp. Nhật ký nằm tại %@</translation></message>
<message><source>允许软件使用网络</source><translation>Cho phép chương trình dùng mạng</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz (châu Âu, châu Phi, Úc, phần lớn châu Á)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz (Bắc Mỹ, Brazil, Hàn Quốc)</translation></message>
<message><source>%@（默认）</source><translation>%@ (mặc định)</translation></message>
<message><source>宽度</source><translation>Chiều rộng</translation></message>
<message><source>请输入 %d 至 %d</source><translation>Từ %d đến %d</translation></message>
<message><source>× %d 像素</source><translation>× %d điểm ảnh</translation></message>
<message><source>分辨率</source><translation>Độ phân giải</translation></message>
<message><source>自定义</source><translation>Tùy chỉnh</translation></message>
<message><source>图片质量</source><translation>Chất lượng ảnh</translation></message>
<message><source>文件更小</source><translation>Tệp nhỏ hơn</translation></message>
<message><source>细节更多</source><translation>Nhiều chi tiết hơn</translation></message>
<message><source>先左页，后右页</source><translation>Trang trái trước</translation></message>
<message><source>先右页，后左页</source><translation>Trang phải trước</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>Không thể lưu vào %@. Vui lòng chọn thư mục khác.</translation></message>
<message><source>更改…</source><translation>Thay đổi…</translation></message>
<message><source>页面文件夹</source><translation>Thư mục lưu trang</translation></message>
<message><source>录像文件夹</source><translation>Thư mục lưu bản ghi hình</translation></message>
<message><source>截图文件夹</source><translation>Thư mục lưu ảnh chụp màn hình</translation></message>
<message><source>通用</source><translation>Chung</translation></message>
<message><source>扫描设置</source><translation>Quét</translation></message>
<message><source>通知</source><translation>Thông báo</translation></message>
<message><source>语言</source><translation>Ngôn ngữ</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>Chương trình sẽ khởi động lại khi đổi ngôn ngữ.</translation></message>
<message><source>帮助</source><translation>Trợ giúp</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>Khi liên hệ bộ phận hỗ trợ, vui lòng gửi kèm các thông tin và nhật ký này.</translation></message>
<message><source>隐私</source><translation>Quyền riêng tư</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>Việc quét, chỉnh sửa và xuất đều diễn ra trên máy tính này. Khi tắt tùy chọn này, chương trình sẽ không bao giờ kết nối mạng.</translation></message>
<message><source>光源频率</source><translation>Tần số điện lưới</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Hãy chọn tần số điện lưới tại nơi bạn ở để đèn trong phòng không làm hình bị nhấp nháy hoặc có sọc.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>Kích thước của mỗi ảnh chụp. Càng nhiều điểm ảnh thì càng nhiều chi tiết, nhưng xử lý lâu hơn và tệp lớn hơn.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>Mật độ điểm ảnh ghi vào mỗi trang, quyết định kích thước khi in.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>Chất lượng JPEG của các trang mới quét.</translation></message>
<message><source>页面顺序</source><translation>Thứ tự trang</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>Thứ tự thêm hai trang của cuốn sách đang mở vào danh sách.</translation></message>
<message><source>保存位置</source><translation>Nơi lưu</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Mỗi đợt quét được lưu tại đây, trong một thư mục con đặt tên theo ngày. Thay đổi có hiệu lực từ đợt quét sau.</translation></message>
<message><source>录像与截图</source><translation>Bản ghi hình</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>Nơi máy chiếu vật thể lưu bản ghi hình và ảnh chụp màn hình.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Đang khôi phục các trang chưa xử lý</translation></message>
<message><source>停止并清空列表</source><translation>Dừng và xóa danh sách</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>Khi dừng, danh sách trang sẽ bị xóa và các trang chưa xử lý sẽ bị bỏ.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>Các trang đã xử lý vẫn nằm trong %@, bạn có thể nhập lại từ đó.</translation></message>
<message><source>恢复这些拍摄？</source><translation>Khôi phục các ảnh chụp này?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>Lần trước chương trình đã không thoát bình thường. Khôi phục danh sách trang và xử lý các ảnh chụp còn đang chờ?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>Còn %n trang chưa xử lý. Nếu không khôi phục, các trang này sẽ bị mất.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Bỏ các trang này</translation></message>
<message><source>恢复</source><translation>Khôi phục</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>Trước tiên, hãy đánh dấu các tệp cần xử lý trong danh sách bên phải.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>Trước tiên, hãy đánh dấu ít nhất một trang JPG đã xong trong danh sách bên phải.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Một số tác vụ nền chưa hoàn tất. Bỏ các tác vụ đó và thoát?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Nhận dạng văn bản: %n tác vụ chưa xong</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>Thoát ngay? Danh sách trang và các bản sao làm việc sẽ bị xóa. Các trang đã lưu vẫn nằm trong thư mục của chúng.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>Còn %n trang chưa xử lý. Nếu thoát bây giờ, các trang này sẽ bị mất.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>Đang cập nhật firmware nên chưa thể thoát. Vui lòng không ngắt kết nối máy quét.</translation></message>
<message><source>退出</source><translation>Thoát</translation></message>
<message><source>正在卸载引擎...</source><translation>Đang dừng nhận dạng văn bản…</translation></message>
<message><source>正在删除文件…</source><translation>Đang xóa tệp…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>Ổ đĩa phản hồi chậm. Đóng cửa sổ lần nữa để thoát ngay; lần khởi động sau sẽ đề nghị lại danh sách này.</translation></message>
<message><source>以下文件无法删除：</source><translation>Không thể xóa các tệp sau:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Nếu thoát, các tệp này sẽ ở lại trong thư mục. Chọn Hủy để giữ chúng trong danh sách, kiểm tra quyền của thư mục rồi xóa lại.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Nếu khởi động lại, các tệp này sẽ ở lại trong thư mục. Chọn Hủy để giữ chúng trong danh sách, kiểm tra quyền của thư mục rồi xóa lại.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>Còn %n lỗi khác. Các trang không lưu được đã được đánh dấu trong danh sách.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner đã được mở.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Không thể khởi động lại Skrim Scanner. Hãy mở lại từ màn hình nền.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>Khi chương trình thoát, “%@” chưa hoàn tất: %n trong số %@ trang vẫn giữ nguyên:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>Nếu khôi phục danh sách, các trang này sẽ được đánh dấu để xử lý lại.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>Không đọc được tệp cài đặt nên mọi cài đặt đã trở về mặc định. Hãy kiểm tra thư mục lưu trang và các lựa chọn khác trong Cài đặt, ở góc trên bên phải màn hình Trang quét.</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>Tệp cũ được giữ lại với tên %@.</translation></message>
</context>
</TS>
