<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Visualização</translation></message>
<message><source>第一页</source><translation>Primeira página</translation></message>
<message><source>上一页</source><translation>Página anterior</translation></message>
<message><source>下一页</source><translation>Próxima página</translation></message>
<message><source>最后一页</source><translation>Última página</translation></message>
<message><source>页码</source><translation>Número da página</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>e mais %n</numerusform><numerusform>e mais %n</numerusform></translation></message>
<message><source>正在处理此页</source><translation>Esta página está sendo processada</translation></message>
<message><source>处理完成后会自动显示。</source><translation>Ela aparecerá aqui assim que estiver pronta.</translation></message>
<message><source>此页未能保存</source><translation>Não foi possível salvar esta página</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>A foto original foi mantida. Clique no botão de salvar na linha da página para tentar novamente.</translation></message>
<message><source>无法显示此页</source><translation>Não é possível mostrar esta página</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>O arquivo pode estar danificado. Digitalize a página novamente ou exclua-a.</translation></message>
<message><source>自适应</source><translation>Ajustar</translation></message>
<message><source>自适应宽高</source><translation>Ajustar à janela</translation></message>
<message><source>1:1显示</source><translation>Tamanho real</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>Salvar as alterações desta página?</translation></message>
<message><source>保存</source><translation>Salvar</translation></message>
<message><source>不保存</source><translation>Não salvar</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>Não foi possível mover estes arquivos para a Lixeira; eles continuam na lista. Verifique as permissões da pasta:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>Não foi possível excluir estes arquivos; eles continuam na lista. Verifique as permissões da pasta:</translation></message>
<message><source>移到回收站</source><translation>Mover para a Lixeira</translation></message>
<message><source>删除</source><translation>Excluir</translation></message>
<message><source>删除所选文件？</source><translation>Excluir os arquivos selecionados?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>Arquivos que não passam pela Lixeira não poderão ser recuperados.</translation></message>
<message><source>彻底删除？</source><translation>Excluir este arquivo?</translation></message>
<message><source>已完成</source><translation>Concluído</translation></message>
<message><source>未能保存</source><translation>Não salva</translation></message>
<message><source>处理中…</source><translation>Processando…</translation></message>
<message><source>图片尺寸：</source><translation>Tamanho da imagem:</translation></message>
<message><source>视频尺寸：</source><translation>Tamanho do vídeo:</translation></message>
<message><source>文件大小：</source><translation>Tamanho do arquivo:</translation></message>
<message><source>创建时间：</source><translation>Criado em:</translation></message>
<message><source>修改时间：</source><translation>Modificado em:</translation></message>
<message><source>重试</source><translation>Tentar novamente</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Digitalizar esta página de novo e substituí-la</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Inserir páginas antes desta</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Inserir páginas depois desta</translation></message>
<message><source>文件详细信息</source><translation>Detalhes do arquivo</translation></message>
<message><source>删除此文件</source><translation>Excluir este arquivo</translation></message>
<message><source>文件列表</source><translation>Lista de arquivos</translation></message>
<message><source>全选</source><translation>Selecionar tudo</translation></message>
<message><source>打开所在文件夹</source><translation>Mostrar na pasta</translation></message>
<message><source>列表</source><translation>Lista</translation></message>
<message><source>缩略图</source><translation>Miniaturas</translation></message>
<message><source>所选页面</source><translation>Páginas selecionadas</translation></message>
<message><source>导出</source><translation>Exportar</translation></message>
<message><source>色彩</source><translation>Cor</translation></message>
<message><source>旋转</source><translation>Girar</translation></message>
<message><source>裁剪</source><translation>Recortar</translation></message>
<message><source>切边</source><translation>Cortar bordas</translation></message>
<message><source>标准化</source><translation>Padronizar</translation></message>
<message><source>空白页</source><translation>Páginas em branco</translation></message>
<message><source>画质</source><translation>Qualidade</translation></message>
<message><source>水印</source><translation>Marca d’água</translation></message>
<message><source>重命名</source><translation>Renomear</translation></message>
<message><source>补孔</source><translation>Preencher furos</translation></message>
<message><source>大小</source><translation>Tamanho</translation></message>
<message><source>擦除笔迹</source><translation>Apagar escrita</translation></message>
<message><source>打印</source><translation>Imprimir</translation></message>
<message><source>可搜索PDF</source><translation>PDF pesquisável</translation></message>
<message><source>文本</source><translation>Texto</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Recortar de uma vez páginas avulsas e páginas de livro.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Recortar de uma vez páginas avulsas.</translation></message>
<message><source>正在打印…</source><translation>Imprimindo…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>Não foi possível imprimir as páginas. Verifique a impressora ou o arquivo de saída, e se as páginas podem ser abertas.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Inserir antes desta página</translation></message>
<message><source>在此文件之后进行追加</source><translation>Inserir depois desta página</translation></message>
<message><source>使用扫描仪扫描</source><translation>Digitalizar com o scanner</translation></message>
<message><source>从本地选择文件</source><translation>Escolher arquivos neste computador</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>Importar uma pasta esvazia a lista atual; os arquivos da lista continuam onde estão. Continuar?</translation></message>
<message><source>导入文件，可多选</source><translation>Importar arquivos; é possível escolher vários</translation></message>
<message><source>导入文件夹</source><translation>Importar uma pasta</translation></message>
<message><source>还没有页面</source><translation>Nenhuma página ainda</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Clique em Digitalizar ou importe uma pasta de imagens.</translation></message>
<message><source>选择所有左页</source><translation>Selecionar todas as páginas esquerdas</translation></message>
<message><source>选择所有右页</source><translation>Selecionar todas as páginas direitas</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>Não há páginas esquerdas na lista. Elas vêm da digitalização de livros abertos ou do corte de bordas.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>Não há páginas direitas na lista. Elas vêm da digitalização de livros abertos ou do corte de bordas.</translation></message>
<message><source>选择所有视频</source><translation>Selecionar todos os vídeos</translation></message>
<message><source>选择所有图片</source><translation>Selecionar todas as imagens</translation></message>
<message><source>列表中没有视频。</source><translation>Não há vídeos na lista.</translation></message>
<message><source>列表中没有图片。</source><translation>Não há imagens na lista.</translation></message>
<message><source>扫描</source><translation>Digitalizar</translation></message>
<message><source>没有正在预览的页面</source><translation>Nenhuma página para mostrar</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Clique em uma página da lista à direita para vê-la aqui.</translation></message>
</context>
</TS>
