<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>导出不完整。</source><translation>A exportação está incompleta.</translation></message>
<message><source>未能导出。</source><translation>Nada foi exportado.</translation></message>
<message><source>以下页面尚未保存或文件已不存在，未被导出：</source><translation>Estas páginas ainda não foram salvas ou seus arquivos não existem mais, e ficaram de fora:</translation></message>
<message><source>以下页面已丢失或损坏，未被导出：</source><translation>Estas páginas estão faltando ou danificadas, e ficaram de fora:</translation></message>
<message><source>以下文件无法写入，请检查磁盘空间和文件夹权限：</source><translation>Não foi possível salvar estes arquivos. Verifique se há espaço livre em disco e se você tem permissão de escrita na pasta:</translation></message>
<message><source>导出为 %@</source><translation>Exportar como %@</translation></message>
<message><source>导出…</source><translation>Exportar…</translation></message>
<message><source>合并为一个文件</source><translation>Todas as páginas em um arquivo</translation></message>
<message><source>每页一个文件</source><translation>Um arquivo por página</translation></message>
<message><source>输出方式</source><translation>Saída</translation></message>
<message><source>扫描文档</source><translation>Documento digitalizado</translation></message>
<message><source>每个所选页面将以原名另存为一个 %@ 文件，存入您选择的文件夹。</source><translation>Cada página selecionada é salva com o próprio nome como arquivo %@, em uma pasta que você escolher.</translation></message>
<message><source>文件夹中的同名文件将被替换。</source><translation>Arquivos com o mesmo nome nessa pasta serão substituídos.</translation></message>
<message><source>“%@”已存在。要替换它吗？</source><translation>“%@” já existe. Deseja substituí-lo?</translation></message>
<message><source>替换</source><translation>Substituir</translation></message>
<message><source>该文件夹中已有同名文件：
%@
要替换它们吗？</source><translation>Essa pasta já contém arquivos com estes nomes:
%@
Deseja substituí-los?</translation></message>
<message><source>彩色</source><translation>Colorido</translation></message>
<message><source>灰度</source><translation>Tons de cinza</translation></message>
<message><source>颜色</source><translation>Cor</translation></message>
<message><source>不压缩</source><translation>Nenhuma</translation></message>
<message><source>JPEG（文件较小）</source><translation>JPEG (arquivo menor)</translation></message>
<message><source>LZW（无损）</source><translation>LZW (sem perdas)</translation></message>
<message><source>CCITT Group 4（黑白）</source><translation>CCITT Grupo 4 (preto e branco)</translation></message>
<message><source>压缩方式</source><translation>Compressão</translation></message>
<message><source>导出前调整页面顺序</source><translation>Revisar antes a ordem das páginas</translation></message>
<message><source>PDF/A（用于长期存档）</source><translation>PDF/A, para arquivamento de longo prazo</translation></message>
<message><source>低（文件较小）</source><translation>Baixa (arquivo menor)</translation></message>
<message><source>中等</source><translation>Média</translation></message>
<message><source>高（细节更多）</source><translation>Alta (mais detalhes)</translation></message>
<message><source>统一纸张大小</source><translation>Mesmo tamanho de papel para todas as páginas</translation></message>
<message><source>纸张</source><translation>Papel</translation></message>
<message><source>纸张大小</source><translation>Tamanho do papel</translation></message>
<message><source>大小…</source><translation>Tamanho…</translation></message>
<message><source>纸张方向</source><translation>Orientação do papel</translation></message>
<message><source>方向…</source><translation>Orientação…</translation></message>
<message><source>纵向</source><translation>Retrato</translation></message>
<message><source>横向</source><translation>Paisagem</translation></message>
<message><source>上移至顶部</source><translation>Mover para o início</translation></message>
<message><source>上移</source><translation>Mover para cima</translation></message>
<message><source>下移</source><translation>Mover para baixo</translation></message>
<message><source>下移至底部</source><translation>Mover para o fim</translation></message>
<message numerus="yes"><source>已导出 %n 页，保存为：
%@</source><translation><numerusform>%n página exportada para:
%@</numerusform><numerusform>%n páginas exportadas para:
%@</numerusform></translation></message>
<message numerus="yes"><source>已导出 %n 页，每页一个文件，保存在文件夹：
%@</source><translation><numerusform>%n página exportada para a pasta:
%@</numerusform><numerusform>%n páginas exportadas, um arquivo cada, para a pasta:
%@</numerusform></translation></message>
</context>
</TS>
