<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>페이지를 표시할 프로그램을 열 수 없습니다. 페이지 위치: %@</translation></message>
<message><source>框选区域</source><translation>선택 영역</translation></message>
<message><source>全部删除</source><translation>모두 삭제</translation></message>
<message><source>实时画面</source><translation>실시간 화면</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>스캐너에서 받은 이미지가 손상되었습니다.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>방금 촬영한 페이지를 사용할 수 없습니다. 다시 스캔하십시오.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>방금 촬영한 페이지가 스캐너에서 온전히 전송되지 않아 저장되지 않았습니다. 다시 스캔하십시오.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>방금 촬영한 페이지 중 %n페이지가 스캐너에서 온전히 전송되지 않아 저장되지 않았습니다. 다시 스캔하십시오.</numerusform></translation></message>
<message><source>圆角补白</source><translation>둥근 모서리 채우기</translation></message>
<message><source>按文字方向自动转正</source><translation>텍스트 방향에 맞춰 페이지 세우기</translation></message>
<message><source>修补残缺的页边</source><translation>손상된 가장자리 복원</translation></message>
<message><source>调整裁切边距</source><translation>자르기 여백 조정</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>양수 값은 가장자리를 더 많이 잘라 내고, 음수 값은 더 많이 남깁니다.</translation></message>
<message><source>左右边距</source><translation>왼쪽과 오른쪽</translation></message>
<message><source>上下边距</source><translation>위쪽과 아래쪽</translation></message>
<message><source>-100 至 100 像素</source><translation>-100~100픽셀</translation></message>
<message><source>平整纸张设置</source><translation>낱장 설정</translation></message>
<message><source>去除黑边</source><translation>검은 테두리 제거</translation></message>
<message><source>一次扫描多个目标</source><translation>여러 항목을 한 번에 스캔</translation></message>
<message><source>正反面合成设置</source><translation>양면 합치기 설정</translation></message>
<message><source>上下排列</source><translation>위아래로</translation></message>
<message><source>左右排列</source><translation>나란히</translation></message>
<message><source>合成页的纸张</source><translation>용지 크기</translation></message>
<message><source>排列方式</source><translation>배치</translation></message>
<message><source>曲面书籍设置</source><translation>펼친 페이지 설정</translation></message>
<message><source>去除按书的手指</source><translation>책을 잡은 손가락 제거</translation></message>
<message><source>戴指套去手指</source><translation>손가락 골무 착용</translation></message>
<message><source>不戴指套去手指</source><translation>맨손</translation></message>
<message><source>智能分页</source><translation>페이지로 나누기</translation></message>
<message><source>保留左右两页</source><translation>두 페이지 모두 유지</translation></message>
<message><source>只保留左页</source><translation>왼쪽 페이지만 유지</translation></message>
<message><source>只保留右页</source><translation>오른쪽 페이지만 유지</translation></message>
<message><source>左页在前</source><translation>왼쪽 페이지 먼저</translation></message>
<message><source>右页在前</source><translation>오른쪽 페이지 먼저</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>다음과 같은 경우 맨손 손가락 제거가 잘못될 수 있습니다.
1. 손가락 색이 종이 색과 비슷한 경우
2. 손톱이 길거나 무늬가 있는 경우
이런 경우에는 “손가락 골무 착용”을 선택하십시오.</translation></message>
<message><source>下次不再提示</source><translation>다시 표시 안 함</translation></message>
<message><source>选择要保留的页面</source><translation>남길 페이지 선택</translation></message>
<message><source>两页保留为一张图片</source><translation>두 페이지를 한 이미지로 유지</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>두 페이지를 스캔했지만 한 페이지만 대체됩니다.</translation></message>
<message><source>复制所选</source><translation>선택 항목 복사</translation></message>
<message><source>选择此条码</source><translation>이 코드 선택</translation></message>
<message><source>复制</source><translation>복사</translation></message>
<message><source>复制成功</source><translation>복사됨</translation></message>
<message><source>平整纸张</source><translation>낱장</translation></message>
<message><source>曲面书籍</source><translation>펼친 페이지</translation></message>
<message><source>正反面合成</source><translation>양면 합치기</translation></message>
<message><source>手动选区</source><translation>수동 선택</translation></message>
<message><source>不处理</source><translation>처리 안 함</translation></message>
<message><source>色彩模式</source><translation>색상 모드</translation></message>
<message><source>处理方式</source><translation>처리</translation></message>
<message><source>双击重试</source><translation>다시 시도하려면 두 번 클릭</translation></message>
<message><source>本次扫描的页面</source><translation>방금 스캔한 페이지</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>스캔한 페이지가 여기에 표시됩니다</translation></message>
<message><source>请将书脊对准中线</source><translation>책등을 가운데 선에 맞추십시오</translation></message>
<message><source>请放置反面，再次扫描</source><translation>종이를 뒤집어 뒷면을 스캔하십시오</translation></message>
<message><source>请放置正面，进行扫描</source><translation>종이 앞면이 위로 오게 놓고 앞면을 스캔하십시오</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>마우스로 끌어서 스캔할 영역을 표시하십시오</translation></message>
<message><source>对焦</source><translation>초점</translation></message>
<message><source>提示音</source><translation>신호음</translation></message>
<message><source>曝光</source><translation>노출</translation></message>
<message><source>曝光：自动</source><translation>노출: 자동</translation></message>
<message><source>曝光：手动</source><translation>노출: 수동</translation></message>
<message><source>提示音已打开</source><translation>신호음 켜짐</translation></message>
<message><source>提示音已关闭</source><translation>신호음 꺼짐</translation></message>
<message><source>返回</source><translation>뒤로</translation></message>
<message><source>导入</source><translation>가져오기</translation></message>
<message><source>命名规则</source><translation>이름 지정</translation></message>
<message><source>打开保存文件夹</source><translation>저장 폴더 열기</translation></message>
<message><source>向左旋转</source><translation>왼쪽으로 회전</translation></message>
<message><source>向右旋转</source><translation>오른쪽으로 회전</translation></message>
<message><source>自动检测翻页</source><translation>페이지를 넘기면 스캔</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>스캐너에서 촬영 이미지가 오지 않았습니다. USB 케이블과 마지막 페이지들을 확인한 후 빠진 페이지를 다시 스캔하십시오.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>스캐너에서 화면 전송이 시작되지 않았습니다. USB 케이블을 뽑고 몇 초 기다린 후 다시 꽂으십시오. 그래도 화면이 나오지 않으면 스캐너 전원을 껐다가 다시 켜십시오.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>스캐너의 화면을 기다리는 중입니다. 나타나지 않으면 USB 케이블을 뽑았다가 다시 꽂으십시오.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>스캐너 카메라가 %@ 픽셀 화면만 보내며, 필요한 %@보다 적습니다. 페이지는 원래 크기로 확대되지만 선택한 해상도보다 세부 묘사가 적습니다.</translation></message>
<message><source>已扫描</source><translation>스캔됨</translation></message>
<message><source>已处理</source><translation>처리됨</translation></message>
<message><source>正在接收图像…</source><translation>이미지를 받는 중…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>아직 처리 중인 페이지가 있습니다. 잠시 기다려 주십시오.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>이 사용자가 카메라를 사용할 수 있도록 허용한 다음(보통 “video” 그룹에 추가하고 다시 로그인합니다) 프로그램을 다시 시작하십시오.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>페이지를 저장하지 못해 ‘페이지를 넘기면 스캔’을 껐습니다. 페이지를 저장할 수 있게 되면 다시 켜 주세요.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>종이 %@은(는) 앞면을 스캔한 뒤 편집되어 뒷면이 더 이상 합쳐지지 않습니다. 다음 종이의 앞면이 위로 오게 놓고 앞면을 스캔하십시오. 이 종이의 양면을 함께 스캔하려면 파일 목록에서 ‘이 페이지를 다시 스캔하여 대체’를 선택하십시오.</translation></message>
</context>
</TS>
