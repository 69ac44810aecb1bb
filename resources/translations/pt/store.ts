<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>O serviço de processamento de imagens parou inesperadamente.</translation></message>
<message><source>无法读取图像。</source><translation>Não foi possível ler a imagem.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>Não foi possível processar a nova digitalização.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>Não foi possível aplanar a página ao longo destas linhas.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>Não foi possível salvar o arquivo de recuperação, então, em caso de falha, as páginas que ainda aguardam poderiam ser perdidas. Verifique se há espaço livre em disco.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>Não foi possível salvar o arquivo de recuperação, então estes arquivos não foram excluídos e continuam na lista. Verifique se há espaço livre em disco:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>Não foi possível renumerar as páginas seguintes, então a página inserida recebeu o nome %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>Não foi possível salvar a nova digitalização, e a página antiga foi mantida. Digitalize essa página novamente.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>Não foi possível salvar %@. A foto foi mantida: verifique se há espaço livre em disco e se você tem permissão de escrita na pasta, e tente novamente.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>Não foi possível salvar %@. A foto foi mantida: feche outros programas para liberar memória e tente novamente.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>Não foi possível salvar %@. A foto foi mantida: tente novamente.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>Não foi possível salvar %@: o disco está cheio. A foto foi mantida: libere espaço no disco e tente novamente.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Não foi possível copiar estes arquivos, e eles não foram inseridos:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>O nome de arquivo %@ não pode ser usado.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>%@ foi alterado; as demais páginas ficaram como estavam.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>Arquivos importados: %d. Arquivos não importados: %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>não é uma imagem JPEG</translation></message>
<message><source>不是图片</source><translation>não é uma imagem</translation></message>
<message><source>文件为空</source><translation>arquivo vazio</translation></message>
<message><source>已损坏或不完整</source><translation>danificado ou incompleto</translation></message>
<message><source>文件过大</source><translation>grande demais</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>A página ficaria maior do que este programa consegue ler.</translation></message>
<message><source>文件名无法读取</source><translation>o nome não pode ser lido</translation></message>
<message><source>无权读取此文件</source><translation>sem permissão de leitura</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>um tipo de JPEG que não pode ser lido</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Só é possível importar arquivos JPEG.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>Não é possível ler a pasta %@. Verifique se ela ainda existe e se você tem permissão para lê-la.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>Não foi possível restaurar a última sessão: o programa não foi encerrado corretamente e o arquivo de recuperação está danificado.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>O arquivo danificado foi salvo em %@.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>As fotos dessa sessão ainda estão em %@ e podem ser processadas novamente como páginas.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>Estas fotos da última sessão não podem ser lidas nem processadas como páginas:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>Estas páginas da última sessão não estão mais no disco e não podem ser criadas novamente:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>A outra página da página dupla com %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>O verso desta folha, %@, ainda não foi juntado a ela. Tente o verso novamente ou exclua-o e depois edite a folha.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>O verso desta folha, %@, está sendo juntado a ela. Edite a folha quando isso terminar.</translation></message>
</context>
</TS>
