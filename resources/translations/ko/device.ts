<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>컴퓨터 부하가 높아 자동 스캔이 페이지 넘김을 놓칠 수 있습니다. 마지막 몇 페이지를 확인하고, 촬영이 끝난 후에 다음 페이지를 넘기십시오.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>페이지 넘김을 감지하는 이미지 서비스가 계속 비정상 종료되어 잠시 시작할 수 없으므로, 지금은 자동 스캔이 페이지 넘김을 감지하지 못합니다. 마지막 몇 페이지를 확인하고 [스캔] 버튼으로 한 페이지씩 촬영하십시오. 계속 이러면 프로그램을 다시 시작하십시오.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>페이지 넘김을 감지하는 이미지 처리 서비스가 일부 프레임을 확인하지 못해 자동 스캔이 페이지 넘김을 놓쳤을 수 있습니다. 마지막 몇 페이지를 확인하십시오.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>방금 촬영한 페이지를 저장할 수 없습니다. 디스크 여유 공간을 확인한 후 그 페이지를 다시 스캔하십시오.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>장치 도우미를 찾을 수 없어 스캔할 수 없습니다. skrim-scanner 패키지를 설치하거나, 이미 설치되어 있으면 터미널에서 다음을 실행하십시오.
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>장치 도우미가 스캐너 접근을 거부했습니다. 이 프로그램을 현재 활성화된 로컬 데스크톱 세션에서 실행하고 polkit 서비스가 실행 중인지 확인하십시오.</translation></message>
<message><source>文件类型：</source><translation>파일 형식:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>다른 프로그램이 스캐너의 카메라를 사용하고 있습니다. 그 프로그램을 닫으면 스캐너가 자동으로 연결됩니다.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>이 프로그램이 연 파일 수가 시스템 한도에 도달하여 스캐너의 카메라(%@)를 열 수 없습니다. 프로그램을 다시 시작하십시오. 카메라를 열 수 있게 되면 자동으로 연결됩니다.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>스캐너의 카메라에서 화면이 전송되지 않습니다. 프로그램이 자동으로 다시 시도합니다. 처음에는 몇 초마다, 이후에는 간격을 늘려 최대 1분마다 시도하며, 카메라가 화면을 보내는 즉시 표시합니다. 그래도 화면이 나오지 않으면 USB 케이블을 뽑았다가 다시 꽂으십시오.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>스캐너가 연결되어 있지만 시스템이 현재 사용자에게 스캐너 카메라(%@) 사용을 허용하지 않습니다. 관리자에게 “video” 그룹에 추가해 달라고 요청한 다음 로그아웃했다가 다시 로그인하십시오.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>스캐너가 연결된 USB 포트의 대역폭이 부족하여 화면을 전송할 수 없습니다. 보통 같은 허브에 다른 카메라가 연결되어 있기 때문입니다. 스캐너를 컴퓨터의 다른 USB 포트에 직접 연결하거나 다른 카메라를 분리한 다음 스캐너를 다시 연결하십시오.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>스캐너의 카메라가 이 프로그램이 읽을 수 있는 형식으로 필요한 크기의 화면을 보낼 수 없습니다. 다시 연결하거나 스캐너를 껐다 켜도 달라지지 않습니다. 기술 지원에 문의하세요.</translation></message>
</context>
</TS>
