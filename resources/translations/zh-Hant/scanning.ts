<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>無法開啟影像檢視程式。頁面位於：%@</translation></message>
<message><source>框选区域</source><translation>選取範圍</translation></message>
<message><source>全部删除</source><translation>全部刪除</translation></message>
<message><source>实时画面</source><translation>即時畫面</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>掃描器傳來的影像已損毀。</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>剛拍攝的頁面無法使用。請重新掃描。</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>剛拍攝的頁面沒有從掃描器完整傳來，未能儲存。請重新掃描。</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>剛拍攝的頁面中有 %n 頁沒有從掃描器完整傳來，未能儲存。請重新掃描這些頁面。</numerusform></translation></message>
<message><source>圆角补白</source><translation>填補圓角</translation></message>
<message><source>按文字方向自动转正</source><translation>依文字方向將頁面轉正</translation></message>
<message><source>修补残缺的页边</source><translation>修補破損的邊緣</translation></message>
<message><source>调整裁切边距</source><translation>調整裁切邊界</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>正值會多裁掉一些邊緣，負值會多保留一些。</translation></message>
<message><source>左右边距</source><translation>左右</translation></message>
<message><source>上下边距</source><translation>上下</translation></message>
<message><source>-100 至 100 像素</source><translation>-100 至 100 像素</translation></message>
<message><source>平整纸张设置</source><translation>單張紙設定</translation></message>
<message><source>去除黑边</source><translation>去除黑邊</translation></message>
<message><source>一次扫描多个目标</source><translation>一次掃描多個物件</translation></message>
<message><source>正反面合成设置</source><translation>正反面合併設定</translation></message>
<message><source>上下排列</source><translation>上下排列</translation></message>
<message><source>左右排列</source><translation>左右並排</translation></message>
<message><source>合成页的纸张</source><translation>紙張大小</translation></message>
<message><source>排列方式</source><translation>排列方式</translation></message>
<message><source>曲面书籍设置</source><translation>跨頁設定</translation></message>
<message><source>去除按书的手指</source><translation>去除扶書的手指</translation></message>
<message><source>戴指套去手指</source><translation>戴指套</translation></message>
<message><source>不戴指套去手指</source><translation>未戴指套</translation></message>
<message><source>智能分页</source><translation>分成單頁</translation></message>
<message><source>保留左右两页</source><translation>保留兩頁</translation></message>
<message><source>只保留左页</source><translation>只保留左頁</translation></message>
<message><source>只保留右页</source><translation>只保留右頁</translation></message>
<message><source>左页在前</source><translation>左頁在前</translation></message>
<message><source>右页在前</source><translation>右頁在前</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>在以下情況，去除未戴指套的手指可能出錯：
1. 手指與紙張的顏色相近；
2. 指甲較長或有彩繪。
遇到這些情況，請選擇「戴指套」。</translation></message>
<message><source>下次不再提示</source><translation>不要再顯示</translation></message>
<message><source>选择要保留的页面</source><translation>選擇要保留的頁面</translation></message>
<message><source>两页保留为一张图片</source><translation>兩頁合為一張圖片</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>您掃描了兩頁，但只會取代其中一頁。</translation></message>
<message><source>复制所选</source><translation>複製選取項目</translation></message>
<message><source>选择此条码</source><translation>選取此條碼</translation></message>
<message><source>复制</source><translation>複製</translation></message>
<message><source>复制成功</source><translation>已複製</translation></message>
<message><source>平整纸张</source><translation>單張紙</translation></message>
<message><source>曲面书籍</source><translation>跨頁</translation></message>
<message><source>正反面合成</source><translation>正反面合併</translation></message>
<message><source>手动选区</source><translation>手動選取</translation></message>
<message><source>不处理</source><translation>不處理</translation></message>
<message><source>色彩模式</source><translation>色彩模式</translation></message>
<message><source>处理方式</source><translation>處理</translation></message>
<message><source>双击重试</source><translation>按兩下即可重試</translation></message>
<message><source>本次扫描的页面</source><translation>剛掃描的頁面</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>掃描的頁面會顯示在這裡</translation></message>
<message><source>请将书脊对准中线</source><translation>將書脊對齊中線</translation></message>
<message><source>请放置反面，再次扫描</source><translation>將紙張翻面，掃描背面</translation></message>
<message><source>请放置正面，进行扫描</source><translation>將紙張正面朝上，掃描正面</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>用滑鼠拖曳，標示要掃描的區域</translation></message>
<message><source>对焦</source><translation>對焦</translation></message>
<message><source>提示音</source><translation>提示音</translation></message>
<message><source>曝光</source><translation>曝光</translation></message>
<message><source>曝光：自动</source><translation>曝光：自動</translation></message>
<message><source>曝光：手动</source><translation>曝光：手動</translation></message>
<message><source>提示音已打开</source><translation>提示音已開啟</translation></message>
<message><source>提示音已关闭</source><translation>提示音已關閉</translation></message>
<message><source>返回</source><translation>返回</translation></message>
<message><source>导入</source><translation>匯入</translation></message>
<message><source>命名规则</source><translation>命名</translation></message>
<message><source>打开保存文件夹</source><translation>開啟頁面所在的資料夾</translation></message>
<message><source>向左旋转</source><translation>向左旋轉</translation></message>
<message><source>向右旋转</source><translation>向右旋轉</translation></message>
<message><source>自动检测翻页</source><translation>翻頁時自動掃描</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>掃描器沒有傳來拍攝的影像。請檢查 USB 線和最後幾頁，然後重新掃描缺少的頁面。</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>掃描器沒有開始傳送畫面。請拔下 USB 線，稍候幾秒再重新插上。若仍然沒有畫面，請關閉掃描器電源後再開啟。</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>正在等待掃描器的畫面。若一直沒有出現，請拔下 USB 線再重新插上。</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>掃描器的攝影機只送來 %@ 像素的畫面，少於所需的 %@。頁面會放大到原來的尺寸，但細節會比所選的解析度少。</translation></message>
<message><source>已扫描</source><translation>已掃描</translation></message>
<message><source>已处理</source><translation>已處理</translation></message>
<message><source>正在接收图像…</source><translation>正在接收影像…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>部分頁面仍在處理中，請稍候。</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>請開啟攝影機存取權限（通常是將使用者加入「video」群組並重新登入），然後重新啟動軟體以繼續操作。</translation></message>
<message><source>%@：%ld</source><translation>%@：%ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>有頁面未能儲存，已關閉「翻頁時自動掃描」。頁面能夠儲存後，請重新開啟。</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>紙張 %@ 在掃描正面後已被編輯，背面不會再合併到這一頁。請將下一張紙正面朝上放置並掃描正面。要將這張紙的兩面一起掃描，請在檔案清單中選擇「重新掃描此頁並取代」。</translation></message>
</context>
</TS>
