<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>正在初始化引擎...</source><translation>Iniciando o mecanismo…</translation></message>
<message><source>正在载入图片中...</source><translation>Carregando as páginas…</translation></message>
<message><source>正在进行OCR识别...</source><translation>Reconhecendo o texto…</translation></message>
<message><source>正在导出文件...</source><translation>Escrevendo o arquivo…</translation></message>
<message><source>后台任务执行完毕！</source><translation>As tarefas em segundo plano terminaram</translation></message>
<message><source>【一鍵OCR】任务</source><translation>Página atual, tarefa </translation></message>
<message><source>【输出Word (OCR)】任务</source><translation>Documento do Word, tarefa </translation></message>
<message><source>【输出Excel (OCR)】任务</source><translation>Pasta de trabalho do Excel, tarefa </translation></message>
<message><source>【输出PDF (OCR)】任务</source><translation>PDF pesquisável, tarefa </translation></message>
<message><source>【输出TXT (OCR)】任务</source><translation>Texto simples, tarefa </translation></message>
<message><source>等待处理</source><translation>Aguardando</translation></message>
<message><source>正在处理</source><translation>Em andamento</translation></message>
<message><source>已取消</source><translation>Cancelada</translation></message>
<message><source>已完成（部分错误）</source><translation>Concluída com erros</translation></message>
<message><source>识别错误</source><translation>Falha no reconhecimento</translation></message>
<message><source>识别失败：%@</source><translation>Não foi possível reconhecer o texto: %@</translation></message>
<message><source>以下页面超出文字识别可处理的大小（每边最多 32767 像素，总计最多 2 亿像素），未被导出：</source><translation>Estas páginas são maiores do que o reconhecimento de texto consegue processar (no máximo 32.767 pixels por lado e 200 milhões no total) e foram deixadas de fora:</translation></message>
<message><source>无法载入识别语言“%@”，请检查其语言包是否已安装。</source><translation>Não foi possível carregar o idioma “%@”. Verifique se o pacote dele está instalado.</translation></message>
<message><source>文字识别服务意外退出，请重试。</source><translation>O reconhecimento de texto parou inesperadamente. Tente novamente.</translation></message>
<message><source>取消此任务</source><translation>Cancelar esta tarefa</translation></message>
<message><source>取消全部任务</source><translation>Cancelar todas as tarefas</translation></message>
<message><source>在后台继续</source><translation>Continuar em segundo plano</translation></message>
<message><source>后台任务</source><translation>Tarefas em segundo plano</translation></message>
<message><source>无后台任务</source><translation>Nenhuma tarefa em segundo plano</translation></message>
<message><source>将页面导出为 Word、Excel、文本或可搜索PDF时，可在此查看进度。</source><translation>O andamento das exportações para Word, Excel, texto ou PDF pesquisável aparece aqui.</translation></message>
<message><source>网络不可用，请检查网络连接后再识别。</source><translation>Não há conexão de rede. Verifique-a e tente novamente.</translation></message>
<message><source>有公式未能识别，请重新框选后再试。</source><translation>Não foi possível reconhecer uma fórmula. Marque-a de novo e tente novamente.</translation></message>
<message><source>无任务</source><translation>Nenhuma tarefa</translation></message>
<message><source>任务执行中...</source><translation>Trabalhando…</translation></message>
<message><source>执行完毕！</source><translation>Concluído</translation></message>
<message><source>后台任务执行中...</source><translation>Há tarefas em segundo plano em andamento</translation></message>
<message><source>如需更多语言，请安装相应的软件包，例如德语的 tesseract-ocr-deu。</source><translation>Para mais idiomas, instale os pacotes correspondentes, por exemplo tesseract-ocr-por para português.</translation></message>
<message><source>尚未安装任何识别语言。</source><translation>Nenhum idioma instalado.</translation></message>
<message><source>Word 文档（RTF）</source><translation>Documento do Word (RTF)</translation></message>
<message><source>Excel 工作簿</source><translation>Pasta de trabalho do Excel</translation></message>
<message><source>可搜索PDF/A</source><translation>PDF/A pesquisável</translation></message>
<message><source>纯文本</source><translation>Texto simples</translation></message>
<message><source>识别当前页面的文字</source><translation>Reconhecer o texto desta página</translation></message>
<message><source>文字识别（OCR）</source><translation>Reconhecimento de texto (OCR)</translation></message>
<message><source>开始识别…</source><translation>Reconhecer…</translation></message>
<message><source>文档语言</source><translation>Idiomas do texto</translation></message>
<message><source>输出格式</source><translation>Formato</translation></message>
<message><source>PDF 图片质量</source><translation>Qualidade de imagem do PDF</translation></message>
<message><source>PDF 纸张大小</source><translation>Tamanho de papel do PDF</translation></message>
<message><source>与扫描页面相同</source><translation>Como digitalizado</translation></message>
<message><source>自动转正页面方向</source><translation>Corrigir a orientação das páginas</translation></message>
<message><source>校正倾斜的文字</source><translation>Endireitar texto inclinado</translation></message>
<message><source>识别前处理</source><translation>Antes do reconhecimento</translation></message>
<message><source>文件夹：%@</source><translation>Pasta: %@</translation></message>
<message><source>显示</source><translation>Mostrar</translation></message>
</context>
</TS>
