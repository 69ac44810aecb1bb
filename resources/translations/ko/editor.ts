<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>배경 하얗게</translation></message>
<message><source>黑白</source><translation>흑백</translation></message>
<message><source>印章</source><translation>도장</translation></message>
<message><source>纹理</source><translation>무늬</translation></message>
<message><source>古籍</source><translation>고서</translation></message>
<message><source>照片</source><translation>사진</translation></message>
<message><source>无滤镜</source><translation>필터 없음</translation></message>
<message><source>强度</source><translation>강도</translation></message>
<message><source>弱</source><translation>약하게</translation></message>
<message><source>强</source><translation>강하게</translation></message>
<message><source>对比度</source><translation>대비</translation></message>
<message><source>锐度</source><translation>선명도</translation></message>
<message><source>笔画粗细</source><translation>글자 굵기</translation></message>
<message><source>图像处理失败。</source><translation>이미지를 처리할 수 없습니다.</translation></message>
<message><source>框选</source><translation>선택</translation></message>
<message><source>重置</source><translation>초기화</translation></message>
<message><source>条码</source><translation>바코드</translation></message>
<message><source>矫正</source><translation>보정</translation></message>
<message><source>辅助矫正</source><translation>페이지 보정</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>변경 사항을 저장할 수 없습니다. 페이지는 변경되지 않았습니다.</translation></message>
<message><source>未能保存全部更改。</source><translation>변경 사항 중 일부를 저장할 수 없습니다.</translation></message>
<message><source>未能应用此更改。</source><translation>이 변경 사항을 적용할 수 없습니다.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>이 페이지를 초기화할 수 없습니다. 파일은 변경되지 않았습니다.</translation></message>
<message><source>找不到此页的备份。</source><translation>백업이 없습니다.</translation></message>
<message><source>放弃所有更改？</source><translation>이 페이지의 모든 변경 사항을 버리시겠습니까?</translation></message>
<message><source>留白，页面大小不变</source><translation>비워 두기</translation></message>
<message><source>裁掉</source><translation>잘라 내기</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>남길 부분을 끌어서 상자로 둘러싸십시오.</translation></message>
<message><source>框外的部分</source><translation>상자 바깥</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>페이지의 일부를 끌어서 상자로 둘러싸십시오.</translation></message>
<message><source>移动与缩放</source><translation>이동 및 크기 조정</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>상자를 끌면 안의 내용이 이동하고, 핸들을 끌면 크기가 바뀝니다. 원래 자리는 흰색이 됩니다.</translation></message>
<message><source>复制与删除</source><translation>복사 및 삭제</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Ctrl+C를 눌러 선택 영역을 복사하거나 Delete를 눌러 지웁니다.</translation></message>
<message><source>旋转 180°</source><translation>180° 회전</translation></message>
<message><source>水平翻转</source><translation>좌우 반전</translation></message>
<message><source>垂直翻转</source><translation>상하 반전</translation></message>
<message><source>角度（°）</source><translation>각도(°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>양수 각도는 페이지를 시계 반대 방향으로 돌립니다.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>색상 모드를 바꾸면 이 페이지의 이전 편집이 취소됩니다.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>보정하면 카메라 이미지에서 페이지를 다시 만들기 때문에 이전의 자르기, 회전, 화질 변경이 취소됩니다.</translation></message>
<message><source>左页</source><translation>왼쪽 페이지</translation></message>
<message><source>右页</source><translation>오른쪽 페이지</translation></message>
<message><source>上激光线</source><translation>위쪽 선</translation></message>
<message><source>中激光线</source><translation>가운데 선</translation></message>
<message><source>下激光线</source><translation>아래쪽 선</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>빨간 핸들을 끌어 선이 두 페이지 사이의 제본 부분을 따라가게 하십시오.</translation></message>
<message><source>调整中缝线</source><translation>가운데 선 조정</translation></message>
<message><source>调整激光线</source><translation>레이저 선 조정</translation></message>
<message><source>请选择一条激光线：</source><translation>선 선택:</translation></message>
<message><source>移动点</source><translation>점 이동</translation></message>
<message><source>重新绘制</source><translation>다시 그리기</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>주황색 선이 실제 레이저 선을 따라가도록 점을 끄십시오.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>실제 레이저 선을 따라 4~10개 지점을 클릭하십시오.</translation></message>
<message><source>矫正效果预览</source><translation>보정 미리 보기</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>이 페이지를 만든 원본 이미지가 더 이상 없어 보정할 수 없습니다.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>왼쪽 페이지에는 레이저 선 세 개가 모두 필요합니다.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>오른쪽 페이지에는 레이저 선 세 개가 모두 필요합니다.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>레이저 선 정보가 부족하여 이 페이지를 보정할 수 없습니다. 각 선에 점이 네 개 이상 필요합니다.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>윤곽선의 점을 종이의 모서리와 가장자리로 끄십시오.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>이 페이지에서 바코드를 찾지 못했습니다. 바코드가 온전하고 선명한지 확인하십시오.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>각각 -5에서 5까지입니다. 0이면 페이지를 그대로 둡니다.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>주황색 선이 실제 페이지 가장자리를 따라가도록 점을 끄십시오.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>실제 페이지 가장자리를 따라 최대 15개 지점을 클릭하십시오.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>페이지 가장자리의 점이 부족하여 작업을 완료할 수 없습니다.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>메모리가 부족하여 페이지의 점을 찾을 수 없습니다. 다른 프로그램을 닫아 메모리를 확보한 후 다시 시도하십시오.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>이미지 처리 서비스가 예기치 않게 종료되어 페이지의 점을 찾을 수 없습니다. 서비스는 자동으로 다시 시작됩니다. 다시 시도하십시오.</translation></message>
<message><source>左页上边缘</source><translation>왼쪽 페이지 위쪽 가장자리</translation></message>
<message><source>右页上边缘</source><translation>오른쪽 페이지 위쪽 가장자리</translation></message>
<message><source>左页外边缘</source><translation>왼쪽 페이지 바깥쪽 가장자리</translation></message>
<message><source>右页外边缘</source><translation>오른쪽 페이지 바깥쪽 가장자리</translation></message>
<message><source>左页下边缘</source><translation>왼쪽 페이지 아래쪽 가장자리</translation></message>
<message><source>右页下边缘</source><translation>오른쪽 페이지 아래쪽 가장자리</translation></message>
<message><source>中缝线</source><translation>가운데 선</translation></message>
</context>
</TS>
