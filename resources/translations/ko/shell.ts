<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>닫기</translation></message>
<message><source>警告</source><translation>주의</translation></message>
<message><source>完成</source><translation>완료</translation></message>
<message><source>进度</source><translation>진행률</translation></message>
<message><source>减小</source><translation>줄이기</translation></message>
<message><source>增大</source><translation>늘리기</translation></message>
<message><source>扫描仪已连接</source><translation>스캐너 연결됨</translation></message>
<message><source>%@ 已连接</source><translation>%@ 연결됨</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>스캐너를 인식할 수 없음</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>스캐너를 뽑았다가 다시 꽂으십시오. 그래도 안 되면 이 애플리케이션을 업데이트하십시오.</translation></message>
<message><source>未连接扫描仪</source><translation>연결된 스캐너 없음</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>스캐너의 USB 케이블을 꽂고 전원을 켜십시오.</translation></message>
<message><source>扫描文件</source><translation>페이지</translation></message>
<message><source>展台视频</source><translation>동영상</translation></message>
<message><source>设置</source><translation>설정</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>책과 서류를 평평하고 깨끗한 디지털 페이지로 만듭니다.</translation></message>
<message><source>扫描仪</source><translation>스캐너</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>페이지를 스캔하고 정리하여 PDF나 텍스트로 내보냅니다.</translation></message>
<message><source>视频展台</source><translation>비디오 부스</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>실시간 화면을 보여 주고, 그 위에 그리고, 녹화합니다.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>스캐너를 어디에서 구입하셨습니까?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>한 번만 묻습니다. 건너뛰셔도 됩니다.</translation></message>
<message><source>Skrim 在线商店</source><translation>Skrim 온라인 스토어</translation></message>
<message><source>其他渠道</source><translation>다른 곳</translation></message>
<message><source>下一步</source><translation>다음</translation></message>
<message><source>上一步</source><translation>뒤로</translation></message>
<message><source>跳过</source><translation>건너뛰기</translation></message>
<message><source>留下您的电子邮箱</source><translation>이메일 주소를 남겨 주십시오</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>답변과 함께 제조사에 전송됩니다.</translation></message>
<message><source>电子邮箱地址</source><translation>이메일 주소</translation></message>
<message><source>发送</source><translation>보내기</translation></message>
<message><source>请输入电子邮箱地址</source><translation>이메일 주소를 입력하십시오.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>이메일 주소 형식이 아닌 것 같습니다. 확인하십시오.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>스캐너를 연결하면 해상도, DPI 등이 여기에 표시됩니다.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>이 스캐너에는 여기서 변경할 수 있는 설정이 없습니다.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>언어를 바꾸려면 애플리케이션을 다시 시작해야 합니다. 페이지 목록은 지워지지만 저장된 페이지는 폴더에 남습니다. 지금 다시 시작하시겠습니까?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>언어를 저장할 수 없어 애플리케이션을 다시 시작하지 않습니다.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>다시 시작하면 끝나지 않은 백그라운드 작업이 중단됩니다.</translation></message>
<message><source>立即重启</source><translation>다시 시작</translation></message>
<message><source>软件版本</source><translation>버전</translation></message>
<message><source>设备型号</source><translation>모델</translation></message>
<message><source>序列号</source><translation>일련번호</translation></message>
<message><source>固件版本</source><translation>펌웨어</translation></message>
<message><source>打开日志文件夹</source><translation>로그 폴더 열기</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>파일 관리자를 열 수 없습니다. 로그 위치: %@</translation></message>
<message><source>允许软件使用网络</source><translation>이 애플리케이션의 네트워크 사용 허용</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50Hz(유럽, 아프리카, 오스트레일리아, 아시아 대부분)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60Hz(북미, 브라질, 대한민국)</translation></message>
<message><source>%@（默认）</source><translation>%@(기본값)</translation></message>
<message><source>宽度</source><translation>너비</translation></message>
<message><source>请输入 %d 至 %d</source><translation>%d~%d 사이로 입력</translation></message>
<message><source>× %d 像素</source><translation>× %d픽셀</translation></message>
<message><source>分辨率</source><translation>해상도</translation></message>
<message><source>自定义</source><translation>사용자 지정</translation></message>
<message><source>图片质量</source><translation>이미지 품질</translation></message>
<message><source>文件更小</source><translation>작은 파일</translation></message>
<message><source>细节更多</source><translation>세밀한 표현</translation></message>
<message><source>先左页，后右页</source><translation>왼쪽 페이지 먼저</translation></message>
<message><source>先右页，后左页</source><translation>오른쪽 페이지 먼저</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>%@에 저장할 수 없습니다. 다른 폴더를 선택하십시오.</translation></message>
<message><source>更改…</source><translation>변경…</translation></message>
<message><source>页面文件夹</source><translation>페이지 폴더</translation></message>
<message><source>录像文件夹</source><translation>녹화 폴더</translation></message>
<message><source>截图文件夹</source><translation>스크린샷 폴더</translation></message>
<message><source>通用</source><translation>일반</translation></message>
<message><source>扫描设置</source><translation>스캔</translation></message>
<message><source>通知</source><translation>알림</translation></message>
<message><source>语言</source><translation>언어</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>언어를 바꾸면 애플리케이션이 다시 시작됩니다.</translation></message>
<message><source>帮助</source><translation>도움말</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>지원팀에 문의할 때 이 정보와 로그를 함께 보내 주십시오.</translation></message>
<message><source>隐私</source><translation>개인 정보 보호</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>스캔, 편집, 내보내기는 모두 이 컴퓨터에서 이루어집니다. 이 옵션을 끄면 애플리케이션은 네트워크에 전혀 연결하지 않습니다.</translation></message>
<message><source>光源频率</source><translation>전원 주파수</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>실내 조명 때문에 화면이 깜박이거나 줄무늬가 생기지 않도록 해당 지역의 전원 주파수를 선택하십시오.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>촬영 한 장의 크기입니다. 픽셀이 많을수록 더 세밀하지만 시간이 더 걸리고 파일도 커집니다.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>각 페이지에 기록되는 픽셀 밀도로, 인쇄했을 때의 크기를 결정합니다.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>새로 스캔한 페이지의 JPEG 품질입니다.</translation></message>
<message><source>页面顺序</source><translation>페이지 순서</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>펼친 책의 두 페이지를 목록에 추가하는 순서입니다.</translation></message>
<message><source>保存位置</source><translation>저장 위치</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>스캔 묶음마다 이곳에 날짜가 붙은 하위 폴더가 만들어집니다. 변경 사항은 다음 묶음부터 적용됩니다.</translation></message>
<message><source>录像与截图</source><translation>녹화</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>비디오 부스가 녹화와 스크린샷을 저장하는 위치입니다.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>처리되지 않은 페이지 복원</translation></message>
<message><source>停止并清空列表</source><translation>중지하고 목록 비우기</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>중지하면 페이지 목록이 비워지고 아직 처리되지 않은 페이지는 버려집니다.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>이미 처리된 페이지는 %@에 남아 있으며, 그곳에서 다시 가져올 수 있습니다.</translation></message>
<message><source>恢复这些拍摄？</source><translation>이 촬영 이미지를 복원하시겠습니까?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>지난번에 애플리케이션이 정상적으로 종료되지 않았습니다. 페이지 목록을 복원하고 처리를 기다리던 촬영 이미지를 처리하시겠습니까?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>페이지 %n개가 아직 처리되지 않았습니다. 복원하지 않으면 사라집니다.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>버리기</translation></message>
<message><source>恢复</source><translation>복원</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>먼저 오른쪽 목록에서 작업할 파일을 선택하십시오.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>먼저 오른쪽 목록에서 완료된 JPG 페이지를 하나 이상 선택하십시오.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>끝나지 않은 백그라운드 작업이 있습니다. 작업을 중단하고 종료하시겠습니까?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>텍스트 인식: 끝나지 않은 작업 %n개</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>지금 종료하시겠습니까? 페이지 목록과 작업용 사본이 지워집니다. 저장된 페이지는 폴더에 남습니다.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>페이지 %n개가 아직 처리되지 않았습니다. 지금 종료하면 사라집니다.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>펌웨어를 업데이트하는 중이므로 아직 종료할 수 없습니다. 스캐너 연결을 유지하십시오.</translation></message>
<message><source>退出</source><translation>종료</translation></message>
<message><source>正在卸载引擎...</source><translation>텍스트 인식을 중지하는 중…</translation></message>
<message><source>正在删除文件…</source><translation>파일을 삭제하는 중…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>디스크 응답이 느립니다. 창을 다시 닫으면 바로 종료되며, 다음에 시작할 때 이 목록을 다시 제공합니다.</translation></message>
<message><source>以下文件无法删除：</source><translation>다음 파일을 삭제하지 못했습니다:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>종료하면 파일이 해당 폴더에 남습니다. 취소하면 목록에 남으므로 폴더 권한을 확인한 뒤 다시 삭제하십시오.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>다시 시작하면 파일이 해당 폴더에 남습니다. 취소하면 목록에 남으므로 폴더 권한을 확인한 뒤 다시 삭제하십시오.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>오류가 %n개 더 있습니다. 저장하지 못한 페이지는 목록에 표시되어 있습니다.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner가 이미 실행 중입니다.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Skrim Scanner를 다시 시작하지 못했습니다. 데스크톱에서 다시 실행하십시오.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>프로그램이 종료될 때 ‘%@’ 작업이 끝나지 않았습니다. %@페이지 중 %n페이지는 원래대로 남아 있습니다:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>목록을 복원하면 이 페이지들이 선택되어 다시 처리할 수 있습니다.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>설정 파일을 읽을 수 없어 모든 설정이 기본값으로 돌아갔습니다. [페이지] 화면 오른쪽 위의 설정에서 페이지 폴더와 다른 선택 사항을 확인하세요.</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>이전 파일은 %@(으)로 보관되어 있습니다.</translation></message>
</context>
</TS>
