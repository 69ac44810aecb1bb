<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>이미지 처리 서비스가 예기치 않게 중지되었습니다.</translation></message>
<message><source>无法读取图像。</source><translation>이미지를 읽을 수 없습니다.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>다시 스캔한 페이지를 처리할 수 없습니다.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>이 선을 따라 페이지를 평평하게 만들 수 없습니다.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>복구 기록을 저장할 수 없어, 프로그램이 비정상 종료되면 대기 중인 페이지를 잃을 수 있습니다. 디스크 여유 공간을 확인하십시오.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>복구 기록을 저장할 수 없어 다음 파일은 삭제되지 않았으며 목록에 남아 있습니다. 디스크 여유 공간을 확인하십시오:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>뒤쪽 페이지의 번호를 다시 매길 수 없어 삽입한 페이지의 이름을 %@(으)로 지정했습니다.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>다시 스캔한 페이지를 저장할 수 없어 원래 페이지를 유지했습니다. 그 페이지를 다시 스캔하십시오.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>%@을(를) 저장할 수 없습니다. 촬영 이미지는 보관되어 있습니다. 디스크 여유 공간과 폴더 쓰기 권한을 확인한 후 다시 시도하십시오.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>%@을(를) 저장할 수 없습니다. 촬영 이미지는 보관되어 있습니다. 다른 프로그램을 닫아 메모리를 확보한 후 다시 시도하십시오.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>%@을(를) 저장할 수 없습니다. 촬영 이미지는 보관되어 있습니다. 다시 시도하십시오.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>%@을(를) 저장할 수 없습니다. 디스크가 가득 찼습니다. 촬영 이미지는 보관되어 있습니다. 디스크 공간을 확보한 후 다시 시도하십시오.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>다음 파일은 복사할 수 없어 삽입하지 않았습니다.</translation></message>
<message><source>不能使用文件名 %@。</source><translation>파일 이름 %@은(는) 사용할 수 없습니다.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@을(를) 변경했습니다. 다른 페이지는 그대로입니다.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>가져온 파일: %d개. 제외된 파일: %d개.</translation></message>
<message><source>不是 JPEG 图片</source><translation>JPEG 이미지가 아닙니다</translation></message>
<message><source>不是图片</source><translation>이미지가 아닙니다</translation></message>
<message><source>文件为空</source><translation>빈 파일입니다</translation></message>
<message><source>已损坏或不完整</source><translation>손상되었거나 불완전합니다</translation></message>
<message><source>文件过大</source><translation>너무 큽니다</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>페이지가 이 프로그램이 읽을 수 있는 크기보다 커집니다.</translation></message>
<message><source>文件名无法读取</source><translation>파일 이름을 읽을 수 없습니다</translation></message>
<message><source>无权读取此文件</source><translation>읽기 권한이 없습니다</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>읽을 수 없는 종류의 JPEG입니다</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>JPEG 파일만 가져올 수 있습니다.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>폴더 %@을(를) 읽을 수 없습니다. 폴더가 아직 있는지, 읽기 권한이 있는지 확인하십시오.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>지난 작업을 복원하지 못했습니다. 프로그램이 비정상 종료되었고 복구 기록이 손상되었습니다.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>손상된 기록을 %@에 보관했습니다.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>그 작업의 촬영 이미지는 아직 %@에 있으며 다시 페이지로 처리할 수 있습니다.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>지난 작업의 다음 촬영 이미지는 읽을 수 없어 페이지로 복원할 수 없습니다:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>지난 작업의 다음 페이지는 디스크에 더 이상 없으며 다시 만들 수 없습니다:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>%@와 같은 펼침면의 다른 페이지</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>이 종이의 뒷면 %@이(가) 아직 합쳐지지 않았습니다. 뒷면을 다시 시도하거나 삭제한 다음 종이를 편집하십시오.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>이 종이의 뒷면 %@을(를) 합치는 중입니다. 완료된 후 종이를 편집하십시오.</translation></message>
</context>
</TS>
