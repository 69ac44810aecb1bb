<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>關閉</translation></message>
<message><source>警告</source><translation>注意</translation></message>
<message><source>完成</source><translation>完成</translation></message>
<message><source>进度</source><translation>進度</translation></message>
<message><source>减小</source><translation>減少</translation></message>
<message><source>增大</source><translation>增加</translation></message>
<message><source>扫描仪已连接</source><translation>已連接掃描器</translation></message>
<message><source>%@ 已连接</source><translation>已連接 %@</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>無法辨識掃描器</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>請拔下掃描器再重新插上。若仍無效，請更新本應用程式。</translation></message>
<message><source>未连接扫描仪</source><translation>未連接掃描器</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>請插上掃描器的 USB 線並開啟電源。</translation></message>
<message><source>扫描文件</source><translation>頁面</translation></message>
<message><source>展台视频</source><translation>影片</translation></message>
<message><source>设置</source><translation>設定</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>把書本和文件變成平整、乾淨的數位頁面。</translation></message>
<message><source>扫描仪</source><translation>掃描器</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>掃描頁面、加以整理，並匯出為 PDF 或文字。</translation></message>
<message><source>视频展台</source><translation>影像展示台</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>展示即時畫面，在上面繪圖並錄影。</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>您在哪裡購買掃描器？</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>我們只會詢問一次，您也可以略過。</translation></message>
<message><source>Skrim 在线商店</source><translation>Skrim 線上商店</translation></message>
<message><source>其他渠道</source><translation>其他地方</translation></message>
<message><source>下一步</source><translation>下一步</translation></message>
<message><source>上一步</source><translation>上一步</translation></message>
<message><source>跳过</source><translation>略過</translation></message>
<message><source>留下您的电子邮箱</source><translation>留下您的電子郵件地址</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>它會連同您的回答一起傳送給製造商。</translation></message>
<message><source>电子邮箱地址</source><translation>電子郵件地址</translation></message>
<message><source>发送</source><translation>傳送</translation></message>
<message><source>请输入电子邮箱地址</source><translation>請輸入您的電子郵件地址。</translation></message>
<message><source>请正确填写邮箱地址</source><translation>這看起來不像電子郵件地址，請再檢查一次。</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>連接掃描器後，解析度、DPI 等設定會顯示在這裡。</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>此掃描器沒有可在這裡更改的設定。</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>變更語言需要重新啟動應用程式。頁面清單將被清除，已儲存的頁面仍會留在資料夾中。要立即重新啟動嗎？</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>無法儲存所選的語言，應用程式不會重新啟動。</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>重新啟動將放棄尚未完成的背景工作。</translation></message>
<message><source>立即重启</source><translation>重新啟動</translation></message>
<message><source>软件版本</source><translation>版本</translation></message>
<message><source>设备型号</source><translation>型號</translation></message>
<message><source>序列号</source><translation>序號</translation></message>
<message><source>固件版本</source><translation>韌體</translation></message>
<message><source>打开日志文件夹</source><translation>開啟記錄檔資料夾</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>無法開啟檔案管理員。記錄檔位於 %@</translation></message>
<message><source>允许软件使用网络</source><translation>允許此應用程式使用網路</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz（歐洲、非洲、澳洲、亞洲大部分地區）</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz（北美、巴西、韓國）</translation></message>
<message><source>%@（默认）</source><translation>%@（預設）</translation></message>
<message><source>宽度</source><translation>寬度</translation></message>
<message><source>请输入 %d 至 %d</source><translation>請輸入 %d 至 %d</translation></message>
<message><source>× %d 像素</source><translation>× %d 像素</translation></message>
<message><source>分辨率</source><translation>解析度</translation></message>
<message><source>自定义</source><translation>自訂</translation></message>
<message><source>图片质量</source><translation>影像品質</translation></message>
<message><source>文件更小</source><translation>檔案較小</translation></message>
<message><source>细节更多</source><translation>細節較多</translation></message>
<message><source>先左页，后右页</source><translation>左頁優先</translation></message>
<message><source>先右页，后左页</source><translation>右頁優先</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>無法在 %@ 儲存任何內容。請選擇其他資料夾。</translation></message>
<message><source>更改…</source><translation>變更…</translation></message>
<message><source>页面文件夹</source><translation>頁面資料夾</translation></message>
<message><source>录像文件夹</source><translation>錄影資料夾</translation></message>
<message><source>截图文件夹</source><translation>截圖資料夾</translation></message>
<message><source>通用</source><translation>一般</translation></message>
<message><source>扫描设置</source><translation>掃描</translation></message>
<message><source>通知</source><translation>通知</translation></message>
<message><source>语言</source><translation>語言</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>變更語言時，應用程式會重新啟動。</translation></message>
<message><source>帮助</source><translation>說明</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>聯絡技術支援時，請附上這些資訊和記錄檔。</translation></message>
<message><source>隐私</source><translation>隱私權</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>掃描、編輯和匯出都在這部電腦上進行。關閉此選項後，應用程式絕不會連線到網路。</translation></message>
<message><source>光源频率</source><translation>電源頻率</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>請選擇當地的電源頻率，以免室內照明造成閃爍或條紋。</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>每次拍攝的大小。像素越多細節越細緻，但處理較久，檔案也較大。</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>每頁所記錄的像素密度，決定列印出來的大小。</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>新掃描頁面的 JPEG 品質。</translation></message>
<message><source>页面顺序</source><translation>頁面順序</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>攤開的書本兩頁加入清單的先後順序。</translation></message>
<message><source>保存位置</source><translation>儲存位置</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>每一批掃描會存入此處一個以日期命名的子資料夾。變更將從下一批開始生效。</translation></message>
<message><source>录像与截图</source><translation>錄影</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>影像展示台儲存錄影和截圖的位置。</translation></message>
<message><source>正在恢复未处理的页面</source><translation>正在還原未處理的頁面</translation></message>
<message><source>停止并清空列表</source><translation>停止並清空清單</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>停止後，頁面清單將被清空，尚未處理的頁面將被放棄。</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>已處理的頁面仍保存在 %@ 中，可從那裡重新匯入。</translation></message>
<message><source>恢复这些拍摄？</source><translation>要還原這些拍攝的影像嗎？</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>應用程式上次未正常結束。要還原頁面清單，並處理仍在等待的拍攝影像嗎？</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>有 %n 頁尚未處理。若不還原，這些頁面將會遺失。</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>捨棄這些頁面</translation></message>
<message><source>恢复</source><translation>還原</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>請先在右側清單中勾選要處理的檔案。</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>請先在右側清單中勾選至少一個已完成的 JPG 頁面。</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>部分背景工作尚未完成。要放棄這些工作並結束嗎？</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>文字辨識：%n 個工作未完成</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>要立即結束嗎？頁面清單和其工作副本將被清除，已儲存的頁面仍會留在資料夾中。</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>有 %n 頁尚未處理。若現在結束，這些頁面將會遺失。</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>正在更新韌體，因此還無法結束。請保持掃描器連接。</translation></message>
<message><source>退出</source><translation>結束</translation></message>
<message><source>正在卸载引擎...</source><translation>正在停止文字辨識…</translation></message>
<message><source>正在删除文件…</source><translation>正在刪除檔案…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>磁碟回應緩慢。再次關閉視窗即可立即結束，下次啟動時將再次提供此清單。</translation></message>
<message><source>以下文件无法删除：</source><translation>以下檔案無法刪除：</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>結束後，它們會留在所在的資料夾中。取消則它們仍留在清單中，您可以檢查資料夾的權限後再刪除。</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>重新啟動後，它們會留在所在的資料夾中。取消則它們仍留在清單中，您可以檢查資料夾的權限後再刪除。</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>另有 %n 個錯誤。無法儲存的頁面已在清單中標示。</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner 已在執行中。</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Skrim Scanner 未能重新啟動，請從桌面再次開啟。</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>程式結束時，「%@」尚未完成：其 %@ 頁中有 %n 頁保持原樣：</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>還原清單時，這些頁面將被勾選，以便再次處理。</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>無法讀取設定檔，所有設定已恢復為預設值。請在「頁面」畫面右上角的「設定」中檢查頁面資料夾和其他選項。</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>原來的檔案已保留為 %@。</translation></message>
</context>
</TS>
