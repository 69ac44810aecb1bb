<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>적용</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>다음 페이지 %n개를 변경하지 못해 원래대로 남아 있습니다. 파일을 읽을 수 있는지, 디스크가 가득 차지 않았는지 확인하십시오.</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>다음 페이지 %n개를 변경하지 못해 원래대로 남아 있습니다. 다른 프로그램을 닫아 메모리를 확보한 후 이 페이지들에 작업을 한 번 더 실행하십시오:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>뒷면이 아직 합쳐지지 않아 종이 %n장이 원래대로 남아 있습니다. 먼저 뒷면을 다시 시도하거나 삭제한 다음 이 종이에 다시 실행하십시오:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>이미지 처리 서비스가 예기치 않게 중지되었습니다. 다음 페이지 %n개를 변경하지 못해 원래대로 남아 있습니다. 서비스는 자동으로 다시 시작됩니다: 이 페이지들에 작업을 한 번 더 실행하십시오:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>다음 페이지 %n개를 검사하지 못했습니다. 파일을 읽을 수 있는지 확인하십시오.</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>이미지 처리 서비스가 예기치 않게 중지되었습니다. 다음 페이지 %n개를 검사하지 못했습니다. 서비스는 자동으로 다시 시작됩니다: 이 페이지들을 한 번 더 검사하십시오:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>미리 보기를 만들 수 없습니다</translation></message>
<message><source>向左转 90°</source><translation>왼쪽으로 90°</translation></message>
<message><source>向右转 90°</source><translation>오른쪽으로 90°</translation></message>
<message><source>上下镜像</source><translation>상하 반전</translation></message>
<message><source>左右镜像</source><translation>좌우 반전</translation></message>
<message><source>转 180°</source><translation>180°</translation></message>
<message><source>批量旋转已完成</source><translation>페이지를 회전했습니다.</translation></message>
<message><source>批量手写擦除已完成</source><translation>손글씨를 지웠습니다.</translation></message>
<message><source>同时把纸张变白</source><translation>종이도 하얗게</translation></message>
<message><source>背景优化</source><translation>배경</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>손글씨는 지우고 인쇄된 글자는 남깁니다. 되돌릴 수 없으므로 먼저 미리 보기를 확인하십시오.</translation></message>
<message><source>批量补孔已完成</source><translation>구멍을 메웠습니다.</translation></message>
<message><source>最小</source><translation>최소</translation></message>
<message><source>最大</source><translation>최대</translation></message>
<message><source>孔的直径</source><translation>구멍 지름</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>페이지 가장자리 근처에 있는 이 크기의 펀치 구멍을 종이 색으로 메웁니다.</translation></message>
<message><source>10 号信封</source><translation>No. 10 봉투</translation></message>
<message><source>长形 3 号信封</source><translation>Chou 3 봉투</translation></message>
<message><source>DL 信封</source><translation>DL 봉투</translation></message>
<message><source>批量标准化已完成</source><translation>페이지 크기를 통일했습니다.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>각 페이지를 크기에 맞게 조정하여 이 크기의 흰 종이 가운데에 놓습니다.</translation></message>
<message><source>批量调整大小已完成</source><translation>페이지 크기를 변경했습니다.</translation></message>
<message><source>像素尺寸</source><translation>크기(픽셀)</translation></message>
<message><source>质量越低，文件越小。</source><translation>품질이 낮을수록 파일이 작아집니다.</translation></message>
<message><source>第一页：%@ → %@</source><translation>첫 페이지: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>페이지 이름을 변경했습니다.</translation></message>
<message><source>前缀</source><translation>접두사</translation></message>
<message><source>起始编号</source><translation>시작 번호</translation></message>
<message><source>步长</source><translation>증가 값</translation></message>
<message><source>位数</source><translation>자릿수</translation></message>
<message><source>编号</source><translation>번호 매기기</translation></message>
<message><source>新扫描的页面将命名为</source><translation>새 스캔의 이름</translation></message>
<message><source>新名称</source><translation>새 이름</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>세 숫자를 모두 1 이상으로 입력하십시오. 접두사에는 “/”를 넣을 수 없고 마침표로 시작할 수 없습니다.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>이름을 변경할 수 없어 모든 페이지가 원래 이름을 유지합니다: %@</translation></message>
<message><source>正在查找空白页…</source><translation>빈 페이지를 찾는 중…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>찾은 페이지를 먼저 보여 드리며, 삭제할 페이지는 직접 정합니다.</translation></message>
<message><source>没有找到空白页</source><translation>빈 페이지가 없습니다</translation></message>
<message><source>没有需要删除的页面。</source><translation>삭제할 항목이 없습니다.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>빈 페이지: %ld / %ld</translation></message>
<message><source>灰色</source><translation>회색</translation></message>
<message><source>黑色</source><translation>검정</translation></message>
<message><source>红色</source><translation>빨강</translation></message>
<message><source>橙色</source><translation>주황</translation></message>
<message><source>绿色</source><translation>초록</translation></message>
<message><source>蓝色</source><translation>파랑</translation></message>
<message><source>白色</source><translation>흰색</translation></message>
<message><source>自定义水印</source><translation>사용자 지정 워터마크</translation></message>
<message><source>水印文字</source><translation>텍스트</translation></message>
<message><source>字体</source><translation>글꼴</translation></message>
<message><source>文字大小</source><translation>크기</translation></message>
<message><source>文字颜色</source><translation>색</translation></message>
<message><source>不透明度</source><translation>불투명도</translation></message>
<message><source>机密</source><translation>대외비</translation></message>
<message><source>草稿</source><translation>초안</translation></message>
<message><source>副本</source><translation>사본</translation></message>
<message><source>样本</source><translation>견본</translation></message>
<message><source>严禁复制</source><translation>복사 금지</translation></message>
<message><source>左上</source><translation>왼쪽 위</translation></message>
<message><source>上方居中</source><translation>가운데 위</translation></message>
<message><source>右上</source><translation>오른쪽 위</translation></message>
<message><source>左侧居中</source><translation>왼쪽 가운데</translation></message>
<message><source>正中</source><translation>가운데</translation></message>
<message><source>右侧居中</source><translation>오른쪽 가운데</translation></message>
<message><source>左下</source><translation>왼쪽 아래</translation></message>
<message><source>下方居中</source><translation>가운데 아래</translation></message>
<message><source>右下</source><translation>오른쪽 아래</translation></message>
<message><source>批量添加水印已完成</source><translation>워터마크를 추가했습니다.</translation></message>
<message><source>文字方向</source><translation>방향</translation></message>
<message><source>位置</source><translation>위치</translation></message>
<message><source>自定义…</source><translation>사용자 지정…</translation></message>
<message><source>斜向</source><translation>대각선</translation></message>
<message><source>平放</source><translation>수평</translation></message>
<message><source>裁剪框</source><translation>자르기 상자</translation></message>
<message><source>我知道了</source><translation>알겠습니다</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>눈금자의 표시를 끌거나 숫자를 입력하여 모든 페이지의 여백을 설정합니다.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>페이지의 점선을 끌면 그 페이지만 조정합니다. 이후 그 페이지는 자체 여백을 유지합니다.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>자르기는 되돌릴 수 없으므로 적용하기 전에 페이지를 확인하십시오.</translation></message>
<message><source>观看视频教程</source><translation>동영상 안내 보기</translation></message>
<message><source>留白</source><translation>흰색으로 칠하기</translation></message>
<message><source>切除</source><translation>잘라 내기</translation></message>
<message><source>已单独调整</source><translation>직접 조정함</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>이 여백은 직접 조정한 페이지를 제외한 모든 페이지에 적용됩니다.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>이 여백으로는 페이지 %n개가 비게 됩니다.
그래도 자르시겠습니까?</numerusform></translation></message>
<message><source>上边</source><translation>위</translation></message>
<message><source>下边</source><translation>아래</translation></message>
<message><source>左边</source><translation>왼쪽</translation></message>
<message><source>右边</source><translation>오른쪽</translation></message>
<message><source>专业裁剪已完成！</source><translation>페이지를 잘랐습니다.</translation></message>
<message><source>从每一边裁去</source><translation>각 변에서 잘라 내기</translation></message>
<message><source>从中心向外保留</source><translation>가운데를 기준으로 남기기</translation></message>
<message><source>所有页面</source><translation>모든 페이지</translation></message>
<message><source>仅单页</source><translation>낱장 페이지만</translation></message>
<message><source>边距</source><translation>여백</translation></message>
<message><source>框外部分</source><translation>상자 바깥</translation></message>
<message><source>应用于</source><translation>적용 대상</translation></message>
<message><source>一次裁剪多个页面</source><translation>여러 페이지를 한 번에 자르기</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>가장자리를 잘라 냈습니다.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>모든 페이지를 건너뛰어 아무것도 바뀌지 않았습니다.</translation></message>
<message><source>左页保留宽度</source><translation>너비 유지, 왼쪽 페이지</translation></message>
<message><source>右页保留宽度</source><translation>너비 유지, 오른쪽 페이지</translation></message>
<message><source>外侧边</source><translation>바깥쪽 가장자리</translation></message>
<message><source>中缝</source><translation>제본 여백</translation></message>
<message><source>上下边</source><translation>위아래</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>펼친 페이지의 가장자리 다듬기</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>선택한 항목에 펼친 페이지가 없습니다. 펼친 면의 왼쪽과 오른쪽 페이지를 모두 선택한 후 다시 시도하십시오.</translation></message>
<message><source>批量调整色彩已完成</source><translation>색상 모드를 변경했습니다.</translation></message>
<message><source>批量调整画质已完成</source><translation>화질을 조정했습니다.</translation></message>
<message><source>调整幅度</source><translation>조정</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>각 페이지의 현재 상태를 기준으로 합니다. 0은 변경하지 않습니다.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>색상을 원본 페이지에서 다시 만들기 때문에 자르기 등 이전 편집은 취소됩니다.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>중지됨: %n페이지 중 %@페이지를 처리했습니다. 나머지 페이지는 그대로입니다.</numerusform></translation></message>
</context>
</TS>
