<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Close</translation></message>
<message><source>警告</source><translation>Attention</translation></message>
<message><source>完成</source><translation>Done</translation></message>
<message><source>进度</source><translation>Progress</translation></message>
<message><source>减小</source><translation>Decrease</translation></message>
<message><source>增大</source><translation>Increase</translation></message>
<message><source>扫描仪已连接</source><translation>Scanner connected</translation></message>
<message><source>%@ 已连接</source><translation>%@ connected</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Scanner not recognised</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Unplug the scanner and plug it in again. If that does not help, update this application.</translation></message>
<message><source>未连接扫描仪</source><translation>No scanner connected</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Plug in the scanner's USB cable and switch it on.</translation></message>
<message><source>扫描文件</source><translation>Pages</translation></message>
<message><source>展台视频</source><translation>Videos</translation></message>
<message><source>设置</source><translation>Settings</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Turn books and papers into flat, clean digital pages.</translation></message>
<message><source>扫描仪</source><translation>Scanner</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Scan pages, tidy them up and export them as PDF or text.</translation></message>
<message><source>视频展台</source><translation>Video booth</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Present the live picture, draw on it and record it.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>Where did you buy your scanner?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>We ask only once, and you are free to skip it.</translation></message>
<message><source>Skrim 在线商店</source><translation>Skrim Online Store</translation></message>
<message><source>其他渠道</source><translation>Somewhere else</translation></message>
<message><source>下一步</source><translation>Next</translation></message>
<message><source>上一步</source><translation>Back</translation></message>
<message><source>跳过</source><translation>Skip</translation></message>
<message><source>留下您的电子邮箱</source><translation>Leave us your e-mail address</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>It is sent to the maker together with your answer.</translation></message>
<message><source>电子邮箱地址</source><translation>E-mail address</translation></message>
<message><source>发送</source><translation>Send</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Please enter your e-mail address.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>That does not look like an e-mail address. Please check it.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>Resolution, DPI and more appear here once a scanner is connected.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>This scanner has no settings to change here.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>The application has to restart to change its language. The page list will be cleared; saved pages stay in their folder. Restart now?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>The language could not be saved, so the application does not restart.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>Restarting abandons the background tasks that have not finished.</translation></message>
<message><source>立即重启</source><translation>Restart</translation></message>
<message><source>软件版本</source><translation>Version</translation></message>
<message><source>设备型号</source><translation>Model</translation></message>
<message><source>序列号</source><translation>Serial number</translation></message>
<message><source>固件版本</source><translation>Firmware</translation></message>
<message><source>打开日志文件夹</source><translation>Open log folder</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>No file manager could be opened. The logs are in %@</translation></message>
<message><source>允许软件使用网络</source><translation>Allow this application to use the network</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz (Europe, Africa, Australia, most of Asia)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz (North America, Brazil, South Korea)</translation></message>
<message><source>%@（默认）</source><translation>%@ (default)</translation></message>
<message><source>宽度</source><translation>Width</translation></message>
<message><source>请输入 %d 至 %d</source><translation>From %d to %d</translation></message>
<message><source>× %d 像素</source><translation>× %d pixels</translation></message>
<message><source>分辨率</source><translation>Resolution</translation></message>
<message><source>自定义</source><translation>Custom</translation></message>
<message><source>图片质量</source><translation>Image quality</translation></message>
<message><source>文件更小</source><translation>Smaller files</translation></message>
<message><source>细节更多</source><translation>Finer detail</translation></message>
<message><source>先左页，后右页</source><translation>Left page first</translation></message>
<message><source>先右页，后左页</source><translation>Right page first</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>Nothing can be saved in %@. Please choose another folder.</translation></message>
<message><source>更改…</source><translation>Change…</translation></message>
<message><source>页面文件夹</source><translation>Folder for pages</translation></message>
<message><source>录像文件夹</source><translation>Folder for recordings</translation></message>
<message><source>截图文件夹</source><translation>Folder for screenshots</translation></message>
<message><source>通用</source><translation>General</translation></message>
<message><source>扫描设置</source><translation>Scanning</translation></message>
<message><source>通知</source><translation>Notifications</translation></message>
<message><source>语言</source><translation>Language</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>The application restarts when you change its language.</translation></message>
<message><source>帮助</source><translation>Help</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>When you contact support, please include these details and the logs.</translation></message>
<message><source>隐私</source><translation>Privacy</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>Scanning, editing and exporting all happen on this computer. With this turned off, the application never connects to the network.</translation></message>
<message><source>光源频率</source><translation>Mains frequency</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Choose your local mains frequency, so that room lighting does not cause flicker or stripes.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>The size of each capture. More pixels give finer detail, but take longer and make larger files.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>The pixel density stored with each page, which decides how large it prints.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>The JPEG quality of newly scanned pages.</translation></message>
<message><source>页面顺序</source><translation>Page order</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>The order in which the two pages of an open book are added to the list.</translation></message>
<message><source>保存位置</source><translation>Save location</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Each batch of scans goes into a dated subfolder here. A change applies from the next batch on.</translation></message>
<message><source>录像与截图</source><translation>Recordings</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>Where the video booth saves its recordings and screenshots.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Restoring unprocessed pages</translation></message>
<message><source>停止并清空列表</source><translation>Stop and clear the list</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>Stopping clears the page list and gives up the pages not yet processed.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>Pages already processed stay in %@, from where you can import them again.</translation></message>
<message><source>恢复这些拍摄？</source><translation>Restore these captures?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>The application did not finish last time. Restore the page list and process any captures that were still waiting?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n page has not been processed yet. It will be lost unless you restore.</numerusform><numerusform>%n pages have not been processed yet. They will be lost unless you restore.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Discard them</translation></message>
<message><source>恢复</source><translation>Restore</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>First tick the files to work on in the list on the right.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>First tick at least one finished JPG page in the list on the right.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Some background tasks have not finished. Abandon them and quit?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Text recognition: %n task unfinished</numerusform><numerusform>Text recognition: %n tasks unfinished</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>Quit now? The page list and its working copies will be cleared. Saved pages stay in their folder.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n page has not been processed yet. It will be lost if you quit now.</numerusform><numerusform>%n pages have not been processed yet. They will be lost if you quit now.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>The firmware is being updated, so you cannot quit yet. Please keep the scanner connected.</translation></message>
<message><source>退出</source><translation>Quit</translation></message>
<message><source>正在卸载引擎...</source><translation>Stopping text recognition…</translation></message>
<message><source>正在删除文件…</source><translation>Deleting files…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>The disk is slow to answer. Close the window again to quit now: the next start offers this list again.</translation></message>
<message><source>以下文件无法删除：</source><translation>These files could not be deleted:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>If you quit, they stay in their folder. Cancel to keep them in the list, check the folder's permissions and delete them again.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>If you restart, they stay in their folder. Cancel to keep them in the list, check the folder's permissions and delete them again.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>%n further failure. Pages that could not be saved are marked in the list.</numerusform><numerusform>%n further failures. Pages that could not be saved are marked in the list.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner is already running.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Skrim Scanner could not start again. Start it again from the desktop.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>“%@” had not finished when the application ended: %n of its %@ pages is as it was:</numerusform><numerusform>“%@” had not finished when the application ended: %n of its %@ pages are as they were:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>If you restore the list, these pages will be ticked, ready to be run again.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>The settings file could not be read, so every setting is back at its default. Check the folder for pages and your other choices in Settings, at the top right of the Pages screen.</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>The old file is kept as %@.</translation></message>
</context>
</TS>
