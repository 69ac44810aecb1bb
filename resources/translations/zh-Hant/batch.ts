<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>套用</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>有 %n 頁無法處理，維持原樣。請確認檔案可以讀取，且磁碟未滿：</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>有 %n 頁無法處理，維持原樣。請關閉其他程式以釋放記憶體，然後對這些頁面再執行一次：</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>以下頁面（共 %n 頁）的背面尚未合併，維持原樣。請先重試或刪除背面，再對這些頁面執行一次：</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>影像處理服務意外停止。有 %n 頁無法處理，維持原樣。服務會自動重新啟動，請對這些頁面再執行一次：</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>有 %n 頁無法檢查。請確認檔案可以讀取：</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>影像處理服務意外停止。有 %n 頁無法檢查。服務會自動重新啟動，請對這些頁面再檢查一次：</numerusform></translation></message>
<message><source>无法预览此页</source><translation>無法產生預覽</translation></message>
<message><source>向左转 90°</source><translation>向左轉 90°</translation></message>
<message><source>向右转 90°</source><translation>向右轉 90°</translation></message>
<message><source>上下镜像</source><translation>上下翻轉</translation></message>
<message><source>左右镜像</source><translation>左右翻轉</translation></message>
<message><source>转 180°</source><translation>轉 180°</translation></message>
<message><source>批量旋转已完成</source><translation>頁面已旋轉。</translation></message>
<message><source>批量手写擦除已完成</source><translation>手寫筆跡已擦除。</translation></message>
<message><source>同时把纸张变白</source><translation>同時讓紙張變白</translation></message>
<message><source>背景优化</source><translation>背景</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>將擦除手寫筆跡、保留印刷文字。此操作無法復原，請先逐一檢視預覽。</translation></message>
<message><source>批量补孔已完成</source><translation>裝訂孔已填補。</translation></message>
<message><source>最小</source><translation>最小</translation></message>
<message><source>最大</source><translation>最大</translation></message>
<message><source>孔的直径</source><translation>孔徑</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>頁面邊緣附近這個大小的裝訂孔，會以紙張的顏色填補。</translation></message>
<message><source>10 号信封</source><translation>10 號信封</translation></message>
<message><source>长形 3 号信封</source><translation>長形 3 號信封</translation></message>
<message><source>DL 信封</source><translation>DL 信封</translation></message>
<message><source>批量标准化已完成</source><translation>頁面已標準化。</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>每一頁會等比例縮放，置中放在這個大小的白紙上。</translation></message>
<message><source>批量调整大小已完成</source><translation>頁面大小已調整。</translation></message>
<message><source>像素尺寸</source><translation>像素尺寸</translation></message>
<message><source>质量越低，文件越小。</source><translation>品質越低，檔案越小。</translation></message>
<message><source>第一页：%@ → %@</source><translation>第一頁：%@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>頁面已重新命名。</translation></message>
<message><source>前缀</source><translation>字首</translation></message>
<message><source>起始编号</source><translation>起始號碼</translation></message>
<message><source>步长</source><translation>間隔</translation></message>
<message><source>位数</source><translation>位數</translation></message>
<message><source>编号</source><translation>編號</translation></message>
<message><source>新扫描的页面将命名为</source><translation>新掃描的頁面將命名為</translation></message>
<message><source>新名称</source><translation>新名稱</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>請填寫三個數字，每個至少為 1。字首不能包含「/」，也不能以「.」開頭。</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>無法重新命名，所有頁面都保留原本的名稱：%@</translation></message>
<message><source>正在查找空白页…</source><translation>正在尋找空白頁…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>找到的頁面會先列出，由您決定要刪除哪些。</translation></message>
<message><source>没有找到空白页</source><translation>沒有找到空白頁</translation></message>
<message><source>没有需要删除的页面。</source><translation>沒有需要刪除的頁面。</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>空白頁：%ld 頁，共檢查 %ld 頁</translation></message>
<message><source>灰色</source><translation>灰色</translation></message>
<message><source>黑色</source><translation>黑色</translation></message>
<message><source>红色</source><translation>紅色</translation></message>
<message><source>橙色</source><translation>橘色</translation></message>
<message><source>绿色</source><translation>綠色</translation></message>
<message><source>蓝色</source><translation>藍色</translation></message>
<message><source>白色</source><translation>白色</translation></message>
<message><source>自定义水印</source><translation>自訂浮水印</translation></message>
<message><source>水印文字</source><translation>文字</translation></message>
<message><source>字体</source><translation>字型</translation></message>
<message><source>文字大小</source><translation>大小</translation></message>
<message><source>文字颜色</source><translation>顏色</translation></message>
<message><source>不透明度</source><translation>不透明度</translation></message>
<message><source>机密</source><translation>機密</translation></message>
<message><source>草稿</source><translation>草稿</translation></message>
<message><source>副本</source><translation>副本</translation></message>
<message><source>样本</source><translation>樣本</translation></message>
<message><source>严禁复制</source><translation>禁止複製</translation></message>
<message><source>左上</source><translation>左上</translation></message>
<message><source>上方居中</source><translation>上方置中</translation></message>
<message><source>右上</source><translation>右上</translation></message>
<message><source>左侧居中</source><translation>左側置中</translation></message>
<message><source>正中</source><translation>正中央</translation></message>
<message><source>右侧居中</source><translation>右側置中</translation></message>
<message><source>左下</source><translation>左下</translation></message>
<message><source>下方居中</source><translation>下方置中</translation></message>
<message><source>右下</source><translation>右下</translation></message>
<message><source>批量添加水印已完成</source><translation>浮水印已加入。</translation></message>
<message><source>文字方向</source><translation>方向</translation></message>
<message><source>位置</source><translation>位置</translation></message>
<message><source>自定义…</source><translation>自訂…</translation></message>
<message><source>斜向</source><translation>斜向</translation></message>
<message><source>平放</source><translation>水平</translation></message>
<message><source>裁剪框</source><translation>裁切框</translation></message>
<message><source>我知道了</source><translation>我知道了</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>拖曳尺規上的標記或輸入數值，即可設定所有頁面的邊界。</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>在頁面上拖曳虛線可單獨調整該頁，之後它會保留自己的邊界。</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>套用裁切前請先逐頁檢查：此操作無法復原。</translation></message>
<message><source>观看视频教程</source><translation>觀看教學影片</translation></message>
<message><source>留白</source><translation>塗白</translation></message>
<message><source>切除</source><translation>裁掉</translation></message>
<message><source>已单独调整</source><translation>已手動調整</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>這些邊界會套用到所有頁面，手動調整過的頁面除外。</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n 頁會因這些邊界而變成空白。
仍要裁切嗎？</numerusform></translation></message>
<message><source>上边</source><translation>上</translation></message>
<message><source>下边</source><translation>下</translation></message>
<message><source>左边</source><translation>左</translation></message>
<message><source>右边</source><translation>右</translation></message>
<message><source>专业裁剪已完成！</source><translation>頁面已裁切。</translation></message>
<message><source>从每一边裁去</source><translation>從每一邊裁掉</translation></message>
<message><source>从中心向外保留</source><translation>以中心為準保留</translation></message>
<message><source>所有页面</source><translation>所有頁面</translation></message>
<message><source>仅单页</source><translation>僅單頁</translation></message>
<message><source>边距</source><translation>邊界</translation></message>
<message><source>框外部分</source><translation>框外的部分</translation></message>
<message><source>应用于</source><translation>套用至</translation></message>
<message><source>一次裁剪多个页面</source><translation>一次裁切多個頁面</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>邊緣已切除。</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>所有頁面都已略過，沒有頁面被變更。</translation></message>
<message><source>左页保留宽度</source><translation>左頁保留寬度</translation></message>
<message><source>右页保留宽度</source><translation>右頁保留寬度</translation></message>
<message><source>外侧边</source><translation>外側邊緣</translation></message>
<message><source>中缝</source><translation>裝訂邊</translation></message>
<message><source>上下边</source><translation>上下邊緣</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>修齊跨頁的邊緣</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>所選項目中沒有跨頁。請同時勾選跨頁的左頁和右頁，然後再試一次。</translation></message>
<message><source>批量调整色彩已完成</source><translation>色彩模式已變更。</translation></message>
<message><source>批量调整画质已完成</source><translation>品質已調整。</translation></message>
<message><source>调整幅度</source><translation>調整</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>以每一頁目前的樣子為起點；0 表示不變。</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>色彩會從原始頁面重新產生，因此先前的編輯（例如裁切）將會取消。</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>已停止：%n 頁中已處理 %@ 頁，其餘頁面保持原樣。</numerusform></translation></message>
</context>
</TS>
