<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>일부 페이지를 내보내지 못했습니다.</translation></message>
<message><source>未能导出。</source><translation>내보낸 항목이 없습니다.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>다음 페이지는 아직 저장되지 않았거나 파일이 없어 제외되었습니다.</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>다음 페이지는 없거나 손상되어 제외되었습니다.</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>다음 파일을 쓸 수 없습니다. 디스크 여유 공간과 폴더 쓰기 권한을 확인하십시오.</translation></message>
<message><source>导出为 %@</source><translation>%@(으)로 내보내기</translation></message>
<message><source>导出…</source><translation>내보내기…</translation></message>
<message><source>合并为一个文件</source><translation>모든 페이지를 한 파일로</translation></message>
<message><source>每页一个文件</source><translation>페이지마다 한 파일</translation></message>
<message><source>输出方式</source><translation>출력</translation></message>
<message><source>扫描文档</source><translation>스캔한 문서</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>선택한 각 페이지를 원래 이름의 %@ 파일로, 선택한 폴더에 저장합니다.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>그 폴더에 있는 같은 이름의 파일은 대체됩니다.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>“%@”이(가) 이미 있습니다. 대체하시겠습니까?</translation></message>
<message><source>替换</source><translation>대체</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>그 폴더에 다음 이름의 파일이 이미 있습니다:
%@
대체하시겠습니까?</translation></message>
<message><source>彩色</source><translation>컬러</translation></message>
<message><source>灰度</source><translation>회색조</translation></message>
<message><source>颜色</source><translation>컬러</translation></message>
<message><source>不压缩</source><translation>없음</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG(파일 작음)</translation></message>
<message><source>LZW（无损）</source><translation>LZW(무손실)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Group 4(흑백)</translation></message>
<message><source>压缩方式</source><translation>압축</translation></message>
<message><source>导出前调整页面顺序</source><translation>먼저 페이지 순서 검토</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A, 장기 보관용</translation></message>
<message><source>低（文件较小）</source><translation>낮음(파일 작음)</translation></message>
<message><source>中等</source><translation>보통</translation></message>
<message><source>高（细节更多）</source><translation>높음(더 세밀함)</translation></message>
<message><source>统一纸张大小</source><translation>모든 페이지를 같은 용지 크기로</translation></message>
<message><source>纸张</source><translation>용지</translation></message>
<message><source>纸张大小</source><translation>용지 크기</translation></message>
<message><source>大小…</source><translation>크기…</translation></message>
<message><source>纸张方向</source><translation>용지 방향</translation></message>
<message><source>方向…</source><translation>방향…</translation></message>
<message><source>纵向</source><translation>세로</translation></message>
<message><source>横向</source><translation>가로</translation></message>
<message><source>上移至顶部</source><translation>맨 위로 이동</translation></message>
<message><source>上移</source><translation>위로 이동</translation></message>
<message><source>下移</source><translation>아래로 이동</translation></message>
<message><source>下移至底部</source><translation>맨 아래로 이동</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>페이지 %n개를 내보냈습니다. 저장 위치:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>페이지 %n개를 페이지마다 한 파일로 내보냈습니다. 저장 폴더:
%@</numerusform></translation></message>
</context>
</TS>
