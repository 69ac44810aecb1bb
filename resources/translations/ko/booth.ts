<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>녹화_</translation></message>
<message><source>截图_</source><translation>스크린샷_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>녹화를 저장할 수 없습니다. 디스크 여유 공간과 녹화 폴더를 확인하십시오.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>디스크가 가득 차서 녹화를 중지했습니다. 그때까지 녹화한 내용은 저장되었습니다.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>스캐너 연결이 끊어져 녹화를 중지했습니다. 그때까지 녹화한 내용은 저장되었습니다.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>스크린샷을 저장할 수 없습니다. 디스크 여유 공간과 스크린샷 폴더를 확인하십시오.
%@</translation></message>
<message><source>视频加载失败</source><translation>이 동영상을 재생할 수 없습니다</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>파일이 손상되었거나 이동되었을 수 있습니다.</translation></message>
<message><source>播放</source><translation>재생</translation></message>
<message><source>暂停</source><translation>일시 정지</translation></message>
<message><source>停止</source><translation>정지</translation></message>
<message><source>播放进度</source><translation>재생 위치</translation></message>
<message><source>画笔</source><translation>펜</translation></message>
<message><source>画笔颜色 %d</source><translation>펜 색상 %d</translation></message>
<message><source>清除笔迹</source><translation>지우기</translation></message>
<message><source>截图</source><translation>스크린샷</translation></message>
<message><source>开始录像</source><translation>녹화</translation></message>
<message><source>结束录像</source><translation>녹화 중지</translation></message>
<message><source>还没有录像或截图</source><translation>아직 녹화가 없습니다</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>비디오 부스를 열어 동영상을 녹화하거나 스크린샷을 찍으십시오.</translation></message>
<message><source>打开视频展台</source><translation>비디오 부스 열기</translation></message>
<message><source>截图导出为 PDF</source><translation>스크린샷을 PDF로 내보내기</translation></message>
<message><source>录像尺寸</source><translation>녹화 크기</translation></message>
<message><source>录像中</source><translation>녹화 중</translation></message>
<message><source>请开始录像</source><translation>녹화 준비됨</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>실시간 화면을 소리와 함께 녹화</translation></message>
<message><source>识别画面中的条码</source><translation>실시간 화면의 바코드 읽기</translation></message>
<message><source>识别并命名</source><translation>다음 페이지 이름을 코드로 지정</translation></message>
<message><source>实时识别，显示数据</source><translation>코드 표시</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>녹화 중입니다. 녹화를 저장하고 나가시겠습니까?</translation></message>
</context>
</TS>
