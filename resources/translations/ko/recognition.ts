<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>엔진을 시작하는 중…</translation></message>
<message><source>正在载入图片中...</source><translation>페이지를 불러오는 중…</translation></message>
<message><source>正在进行OCR识别...</source><translation>텍스트를 인식하는 중…</translation></message>
<message><source>正在导出文件...</source><translation>파일을 쓰는 중…</translation></message>
<message><source>后台任务执行完毕！</source><translation>백그라운드 작업이 끝났습니다</translation></message>
<message><source>【一鍵OCR】任务</source><translation>현재 페이지, 작업 </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Word 문서, 작업 </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Excel 통합 문서, 작업 </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>검색 가능한 PDF, 작업 </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>일반 텍스트, 작업 </translation></message>
<message><source>等待处理</source><translation>대기 중</translation></message>
<message><source>正在处理</source><translation>진행 중</translation></message>
<message><source>已取消</source><translation>취소됨</translation></message>
<message><source>已完成（部分错误）</source><translation>완료(일부 오류)</translation></message>
<message><source>识别错误</source><translation>인식 실패</translation></message>
<message><source>识别失败：%@</source><translation>텍스트를 인식할 수 없습니다: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>다음 페이지는 문자 인식이 처리할 수 있는 크기(한 변 최대 32,767픽셀, 전체 최대 2억 픽셀)를 넘어 내보내지 않았습니다:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>언어 “%@”을(를) 불러올 수 없습니다. 해당 패키지가 설치되어 있는지 확인하십시오.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>텍스트 인식이 예기치 않게 중지되었습니다. 다시 시도하십시오.</translation></message>
<message><source>取消此任务</source><translation>이 작업 취소</translation></message>
<message><source>取消全部任务</source><translation>모든 작업 취소</translation></message>
<message><source>在后台继续</source><translation>백그라운드에서 계속</translation></message>
<message><source>后台任务</source><translation>백그라운드 작업</translation></message>
<message><source>无后台任务</source><translation>백그라운드 작업 없음</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>Word, Excel, 텍스트 또는 검색 가능한 PDF로 내보내는 진행 상황이 여기에 표시됩니다.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>네트워크에 연결되어 있지 않습니다. 연결을 확인한 후 다시 시도하십시오.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>수식을 인식하지 못했습니다. 다시 표시한 후 시도하십시오.</translation></message>
<message><source>无任务</source><translation>작업 없음</translation></message>
<message><source>任务执行中...</source><translation>작업 중…</translation></message>
<message><source>执行完毕！</source><translation>완료됨</translation></message>
<message><source>后台任务执行中...</source><translation>백그라운드 작업 실행 중</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>다른 언어를 사용하려면 해당 패키지를 설치하십시오. 예를 들어 독일어는 tesseract-ocr-deu입니다.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>설치된 언어가 없습니다.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Word 문서(RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Excel 통합 문서</translation></message>
<message><source>可搜索PDF/A</source><translation>검색 가능한 PDF/A</translation></message>
<message><source>纯文本</source><translation>일반 텍스트</translation></message>
<message><source>识别当前页面的文字</source><translation>이 페이지의 텍스트 인식</translation></message>
<message><source>文字识别（OCR）</source><translation>텍스트 인식</translation></message>
<message><source>开始识别…</source><translation>인식…</translation></message>
<message><source>文档语言</source><translation>텍스트 언어</translation></message>
<message><source>输出格式</source><translation>형식</translation></message>
<message><source>PDF 图片质量</source><translation>PDF 이미지 품질</translation></message>
<message><source>PDF 纸张大小</source><translation>PDF 용지 크기</translation></message>
<message><source>与扫描页面相同</source><translation>스캔한 그대로</translation></message>
<message><source>自动转正页面方向</source><translation>페이지 똑바로 세우기</translation></message>
<message><source>校正倾斜的文字</source><translation>기울어진 텍스트 바로잡기</translation></message>
<message><source>识别前处理</source><translation>인식 전 처리</translation></message>
<message><source>文件夹：%@</source><translation>폴더: %@</translation></message>
<message><source>显示</source><translation>보기</translation></message>
</context>
</TS>
