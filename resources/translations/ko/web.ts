<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>서비스에 연결할 수 없습니다. 네트워크를 확인한 후 다시 시도하십시오.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>서버가 응답하지 않습니다. 나중에 다시 시도하십시오.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>서버에서 오류가 발생했습니다(HTTP %d). 나중에 다시 시도하십시오.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>서버의 응답을 이해할 수 없습니다. 나중에 다시 시도하십시오.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>서버가 요청을 거부했습니다(코드 %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>[페이지] 화면 오른쪽 위의 설정 › 개인 정보 보호에서 네트워크 사용이 꺼져 있습니다.</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>이 서비스에는 아직 주소가 없습니다. [페이지] 화면 오른쪽 위의 설정 › 개인 정보 보호에서 입력할 수 있습니다.</translation></message>
<message><source>请先登录。</source><translation>먼저 로그인하십시오.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>서버가 펌웨어 파일과 체크섬을 알려 주지 않았습니다. 스캐너는 변경되지 않았습니다.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>펌웨어를 다운로드할 수 없습니다. 스캐너는 변경되지 않았습니다.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>다운로드한 파일이 체크섬과 일치하지 않습니다. 손상되었거나 변조되었습니다. 스캐너는 변경되지 않았습니다.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>스캐너 연결이 끊어져 아무것도 쓰지 않았습니다. 연결한 후 다시 시도하십시오.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>스캐너가 새 펌웨어를 받아들이지 않았습니다. USB 케이블을 확인한 후 다시 시도하십시오.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>펌웨어를 썼지만 스캐너가 다시 연결되지 않았습니다. 전원을 껐다가 다시 켜십시오.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>펌웨어를 업데이트했습니다. 스캐너는 이제 %@ 버전으로 작동합니다.</translation></message>
<message><source>未设置</source><translation>설정 안 됨</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>저장되지 않음: https://로 시작하는 주소를 입력하십시오</translation></message>
<message><source>查看详情</source><translation>자세히 보기</translation></message>
<message><source>标为已读</source><translation>읽음으로 표시</translation></message>
<message><source>没有消息</source><translation>메시지 없음</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>새 메시지는 애플리케이션을 시작할 때마다 가져옵니다.</translation></message>
<message><source>服务地址</source><translation>서비스 주소</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>주소가 없는 서비스에는 연결하지 않습니다.</translation></message>
<message><source>更新、消息与反馈</source><translation>업데이트, 메시지 및 의견</translation></message>
<message><source>账号与公式识别</source><translation>계정 및 수식 인식</translation></message>
<message><source>帮助网站</source><translation>도움말 웹사이트</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>브라우저를 열 수 없습니다. %@을(를) 방문하십시오</translation></message>
<message><source>检查更新</source><translation>업데이트 확인</translation></message>
<message><source>前往下载</source><translation>다운로드</translation></message>
<message><source>更新固件</source><translation>펌웨어 업데이트</translation></message>
<message><source>当前版本</source><translation>설치된 버전</translation></message>
<message><source>正在检查更新…</source><translation>업데이트를 확인하는 중…</translation></message>
<message><source>已是最新版本。</source><translation>최신 버전입니다.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>스캐너가 모델을 알려 주지 않아 제공된 펌웨어가 맞는지 확인할 수 없습니다. 스캐너를 다시 연결한 후 시도하십시오.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>제공된 펌웨어는 이 스캐너에 맞지 않습니다.</translation></message>
<message><source>发现新版本：%@</source><translation>%@ 버전을 사용할 수 있습니다.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>업데이트가 끝날 때까지 스캐너를 뽑거나 전원을 끄지 마십시오.</translation></message>
<message><source>正在下载固件…</source><translation>펌웨어를 다운로드하는 중…</translation></message>
<message><source>正在写入扫描仪…</source><translation>스캐너에 쓰는 중…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>스캐너를 다시 시작하는 중…</translation></message>
<message><source>软件有新版本：%@</source><translation>이 애플리케이션의 %@ 버전을 사용할 수 있습니다</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>스캐너용 펌웨어 %@을(를) 사용할 수 있습니다</translation></message>
<message><source>来自制造商的通知</source><translation>제조사 공지</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>계속 사용하려면 이 업데이트가 필요합니다.</translation></message>
<message><source>版本更新</source><translation>업데이트</translation></message>
<message><source>不再提示此版本</source><translation>이 버전에 대해 다시 알리지 않기</translation></message>
<message><source>以后再说</source><translation>나중에</translation></message>
<message><source>立即更新</source><translation>지금 업데이트</translation></message>
<message><source>登录</source><translation>로그인</translation></message>
<message><source>注册</source><translation>계정 만들기</translation></message>
<message><source>用户名或手机号</source><translation>사용자 이름 또는 휴대폰 번호</translation></message>
<message><source>登录密码</source><translation>비밀번호</translation></message>
<message><source>记住密码，保持登录</source><translation>비밀번호를 기억하고 로그인 상태 유지</translation></message>
<message><source>请输入用户名和密码。</source><translation>사용자 이름과 비밀번호를 입력하십시오.</translation></message>
<message><source>正在登录…</source><translation>로그인하는 중…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>남은 수식 인식 횟수: %@</translation></message>
<message><source>不限</source><translation>무제한</translation></message>
<message><source>个人中心</source><translation>계정</translation></message>
<message><source>退出登录</source><translation>로그아웃</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>이 문제가 계속되면 로그아웃한 후 다시 로그인하십시오.</translation></message>
<message><source>问题反馈</source><translation>문제 보고</translation></message>
<message><source>反馈</source><translation>보고</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>이 페이지에 어떤 문제가 있었습니까?</translation></message>
<message><source>意见建议</source><translation>제안하기</translation></message>
<message><source>您希望我们改进什么？</source><translation>어떤 점이 개선되기를 바라십니까?</translation></message>
<message><source>保存为文件…</source><translation>파일로 저장…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>보고서에는 이 페이지, 원본 사진, 레이저 데이터, 로그, 소프트웨어 버전, 스캐너 일련번호가 포함됩니다.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>소프트웨어 버전과 스캐너 일련번호가 첨부됩니다.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>의견 서비스를 사용할 수 없어 파일로 저장합니다. 이 파일을 지원팀에 직접 보내실 수 있습니다.</translation></message>
<message><source>请先填写描述。</source><translation>먼저 설명을 입력하십시오.</translation></message>
<message><source>正在发送…</source><translation>보내는 중…</translation></message>
<message><source>正在保存…</source><translation>저장하는 중…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>보냈습니다. 의견을 주셔서 감사합니다.</translation></message>
<message><source>已保存至 %@</source><translation>%@(으)로 저장했습니다</translation></message>
<message><source>无法保存报告：%@</source><translation>보고서를 저장할 수 없습니다: %@</translation></message>
<message><source>技术支持</source><translation>기술 지원</translation></message>
<message><source>日志文件夹</source><translation>로그 폴더</translation></message>
<message><source>在线帮助</source><translation>온라인 도움말</translation></message>
<message><source>软件更新</source><translation>소프트웨어 업데이트</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>애플리케이션은 시작할 때마다 업데이트도 확인합니다.</translation></message>
<message><source>固件更新</source><translation>펌웨어 업데이트</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>펌웨어는 스캐너 안에 있는 프로그램입니다. 업데이트는 몇 분 정도 걸리며 스캐너가 다시 시작됩니다.</translation></message>
<message><source>消息通知</source><translation>메시지</translation></message>
<message><source>来自制造商的消息。</source><translation>제조사의 소식입니다.</translation></message>
<message><source>有新版本</source><translation>새 버전이 있습니다</translation></message>
<message><source>有未读消息</source><translation>읽지 않은 메시지가 있습니다</translation></message>
<message><source>查看账号信息</source><translation>계정 보기</translation></message>
<message><source>登录账号</source><translation>계정에 로그인</translation></message>
<message><source>未登录</source><translation>로그인하지 않음</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>책 스캔 방법 및 기타 사용 안내</translation></message>
<message><source>官方教程</source><translation>사용 안내</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@(%n번 더 클릭하면 사라짐)</numerusform></translation></message>
<message><source>公式识别</source><translation>수식</translation></message>
<message><source>公式云识别</source><translation>수식 인식</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>스캐너가 연결되어 있지 않습니다.
케이블을 확인한 후 다시 시도하십시오.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>먼저 수식 주위에 상자를 그리십시오.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>작업</translation></message>
<message><source>正在进行公式识别</source><translation>수식을 인식하는 중</translation></message>
<message><source>框选公式</source><translation>수식 표시</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>각 수식 주위를 끌어 상자를 그리십시오(최대 %d개). 상자 안의 이미지는 인식 서비스로 전송됩니다.</translation></message>
<message><source>已框选：%d / %d</source><translation>상자: %d / %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>결과는 Word 문서로 열립니다. 종료하면 삭제되므로 사본을 저장하십시오.</translation></message>
<message><source>账号</source><translation>계정</translation></message>
<message><source>识别</source><translation>인식</translation></message>
<message><source>公式识别任务</source><translation>수식 작업</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>수식은 온라인 서비스에서 인식됩니다. 사용하려면 로그인하십시오.</translation></message>
<message><source>公式</source><translation>수학</translation></message>
</context>
</TS>
