<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>미리 보기</translation></message>
<message><source>第一页</source><translation>첫 페이지</translation></message>
<message><source>上一页</source><translation>이전 페이지</translation></message>
<message><source>下一页</source><translation>다음 페이지</translation></message>
<message><source>最后一页</source><translation>마지막 페이지</translation></message>
<message><source>页码</source><translation>페이지 번호</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>외 %n개</numerusform></translation></message>
<message><source>正在处理此页</source><translation>이 페이지를 처리하는 중입니다</translation></message>
<message><source>处理完成后会自动显示。</source><translation>준비되는 대로 여기에 표시됩니다.</translation></message>
<message><source>此页未能保存</source><translation>이 페이지를 저장할 수 없습니다</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>사진은 보관되어 있습니다. 해당 행의 저장 버튼을 클릭하여 다시 시도하십시오.</translation></message>
<message><source>无法显示此页</source><translation>이 페이지를 표시할 수 없습니다</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>파일이 손상되었을 수 있습니다. 페이지를 다시 스캔하거나 삭제하십시오.</translation></message>
<message><source>自适应</source><translation>맞춤</translation></message>
<message><source>自适应宽高</source><translation>창에 맞추기</translation></message>
<message><source>1:1显示</source><translation>실제 크기</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>이 페이지의 변경 사항을 저장하시겠습니까?</translation></message>
<message><source>保存</source><translation>저장</translation></message>
<message><source>不保存</source><translation>저장 안 함</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>다음 파일을 휴지통으로 옮기지 못해 목록에 남아 있습니다. 폴더 권한을 확인하십시오.</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>다음 파일을 삭제하지 못해 목록에 남아 있습니다. 폴더 권한을 확인하십시오.</translation></message>
<message><source>移到回收站</source><translation>휴지통으로 이동</translation></message>
<message><source>删除</source><translation>삭제</translation></message>
<message><source>删除所选文件？</source><translation>선택한 파일을 삭제하시겠습니까?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>휴지통을 거치지 않은 파일은 복구할 수 없습니다.</translation></message>
<message><source>彻底删除？</source><translation>이 파일을 삭제하시겠습니까?</translation></message>
<message><source>已完成</source><translation>완료</translation></message>
<message><source>未能保存</source><translation>저장 안 됨</translation></message>
<message><source>处理中…</source><translation>처리 중…</translation></message>
<message><source>图片尺寸：</source><translation>이미지 크기:</translation></message>
<message><source>视频尺寸：</source><translation>동영상 크기:</translation></message>
<message><source>文件大小：</source><translation>파일 크기:</translation></message>
<message><source>创建时间：</source><translation>만든 날짜:</translation></message>
<message><source>修改时间：</source><translation>수정한 날짜:</translation></message>
<message><source>重试</source><translation>다시 시도</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>이 페이지를 다시 스캔하여 대체</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>이 페이지 앞에 페이지 삽입</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>이 페이지 뒤에 페이지 삽입</translation></message>
<message><source>文件详细信息</source><translation>파일 정보</translation></message>
<message><source>删除此文件</source><translation>이 파일 삭제</translation></message>
<message><source>文件列表</source><translation>파일 목록</translation></message>
<message><source>全选</source><translation>모두 선택</translation></message>
<message><source>打开所在文件夹</source><translation>폴더에서 보기</translation></message>
<message><source>列表</source><translation>목록</translation></message>
<message><source>缩略图</source><translation>축소판</translation></message>
<message><source>所选页面</source><translation>선택한 페이지</translation></message>
<message><source>导出</source><translation>내보내기</translation></message>
<message><source>色彩</source><translation>색상</translation></message>
<message><source>旋转</source><translation>회전</translation></message>
<message><source>裁剪</source><translation>자르기</translation></message>
<message><source>切边</source><translation>가장자리 자르기</translation></message>
<message><source>标准化</source><translation>크기 통일</translation></message>
<message><source>空白页</source><translation>빈 페이지</translation></message>
<message><source>画质</source><translation>화질</translation></message>
<message><source>水印</source><translation>워터마크</translation></message>
<message><source>重命名</source><translation>이름 바꾸기</translation></message>
<message><source>补孔</source><translation>구멍 메우기</translation></message>
<message><source>大小</source><translation>크기</translation></message>
<message><source>擦除笔迹</source><translation>손글씨 지우기</translation></message>
<message><source>打印</source><translation>인쇄</translation></message>
<message><source>可搜索PDF</source><translation>검색 가능한 PDF</translation></message>
<message><source>文本</source><translation>텍스트</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>낱장 페이지와 책 페이지를 한 번에 자릅니다.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>낱장 페이지를 한 번에 자릅니다.</translation></message>
<message><source>正在打印…</source><translation>인쇄 중…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>페이지를 인쇄할 수 없습니다. 프린터나 출력 파일, 그리고 페이지를 열 수 있는지 확인하십시오.</translation></message>
<message><source>在此文件之前进行插入</source><translation>이 페이지 앞에 삽입</translation></message>
<message><source>在此文件之后进行追加</source><translation>이 페이지 뒤에 삽입</translation></message>
<message><source>使用扫描仪扫描</source><translation>스캐너로 스캔</translation></message>
<message><source>从本地选择文件</source><translation>이 컴퓨터에서 파일 선택</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>폴더를 가져오면 현재 목록이 지워집니다. 파일은 원래 위치에 그대로 있습니다. 계속하시겠습니까?</translation></message>
<message><source>导入文件，可多选</source><translation>파일 가져오기(여러 개 선택 가능)</translation></message>
<message><source>导入文件夹</source><translation>폴더 가져오기</translation></message>
<message><source>还没有页面</source><translation>아직 페이지가 없습니다</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>스캔을 클릭하거나 사진 폴더를 가져오십시오.</translation></message>
<message><source>选择所有左页</source><translation>왼쪽 페이지 모두 선택</translation></message>
<message><source>选择所有右页</source><translation>오른쪽 페이지 모두 선택</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>목록에 왼쪽 페이지가 없습니다. 왼쪽 페이지는 펼친 페이지를 스캔하거나 가장자리를 자르면 생깁니다.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>목록에 오른쪽 페이지가 없습니다. 오른쪽 페이지는 펼친 페이지를 스캔하거나 가장자리를 자르면 생깁니다.</translation></message>
<message><source>选择所有视频</source><translation>동영상 모두 선택</translation></message>
<message><source>选择所有图片</source><translation>사진 모두 선택</translation></message>
<message><source>列表中没有视频。</source><translation>목록에 동영상이 없습니다.</translation></message>
<message><source>列表中没有图片。</source><translation>목록에 사진이 없습니다.</translation></message>
<message><source>扫描</source><translation>스캔</translation></message>
<message><source>没有正在预览的页面</source><translation>표시할 페이지가 없습니다</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>오른쪽 목록에서 페이지를 클릭하면 여기에 표시됩니다.</translation></message>
</context>
</TS>
