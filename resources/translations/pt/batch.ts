<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>应用</source><translation>Aplicar</translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请检查文件是否可读、磁盘是否已满：</source><translation><numerusform>Não foi possível processar %n página, que ficou como estava. Verifique se o arquivo pode ser lido e se o disco não está cheio:</numerusform><numerusform>Não foi possível processar %n páginas, que ficaram como estavam. Verifique se os arquivos podem ser lidos e se o disco não está cheio:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能处理，保持原样。请关闭其他程序以释放内存，然后对这些页面再运行一次：</source><translation><numerusform>Não foi possível processar %n página, que ficou como estava. Feche outros programas para liberar memória e aplique a operação novamente a esta página:</numerusform><numerusform>Não foi possível processar %n páginas, que ficaram como estavam. Feche outros programas para liberar memória e aplique a operação novamente a estas páginas:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）的反面尚未合成，保持原样。请先重试或删除反面，再对这些页面运行一次：</source><translation><numerusform>%n folha ficou como estava, porque o verso ainda não foi juntado a ela. Tente novamente ou exclua o verso primeiro e depois execute a operação de novo nesta folha:</numerusform><numerusform>%n folhas ficaram como estavam, porque os versos ainda não foram juntados a elas. Tente novamente ou exclua os versos primeiro e depois execute a operação de novo nestas folhas:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能处理，保持原样。服务会自动重新启动，请对这些页面再运行一次：</source><translation><numerusform>O serviço de processamento de imagens parou inesperadamente. Não foi possível processar %n página, que ficou como estava. O serviço reinicia sozinho: aplique a operação novamente a esta página:</numerusform><numerusform>O serviço de processamento de imagens parou inesperadamente. Não foi possível processar %n páginas, que ficaram como estavam. O serviço reinicia sozinho: aplique a operação novamente a estas páginas:</numerusform></translation></message>
<message numerus="yes"><source>以下页面（共 %n 页）未能检查。请检查文件是否可读：</source><translation><numerusform>Não foi possível analisar %n página. Verifique se o arquivo pode ser lido:</numerusform><numerusform>Não foi possível analisar %n páginas. Verifique se os arquivos podem ser lidos:</numerusform></translation></message>
<message numerus="yes"><source>图像处理服务意外退出。以下页面（共 %n 页）未能检查。服务会自动重新启动，请对这些页面再检查一次：</source><translation><numerusform>O serviço de processamento de imagens parou inesperadamente. Não foi possível analisar %n página. O serviço reinicia sozinho: analise esta página novamente:</numerusform><numerusform>O serviço de processamento de imagens parou inesperadamente. Não foi possível analisar %n páginas. O serviço reinicia sozinho: analise estas páginas novamente:</numerusform></translation></message>
<message><source>无法预览此页</source><translation>Não foi possível gerar a visualização</translation></message>
<message><source>向左转 90°</source><translation>90° para a esquerda</translation></message>
<message><source>向右转 90°</source><translation>90° para a direita</translation></message>
<message><source>上下镜像</source><translation>Espelhar verticalmente</translation></message>
<message><source>左右镜像</source><translation>Espelhar horizontalmente</translation></message>
<message><source>转 180°</source><translation>180°</translation></message>
<message><source>批量旋转已完成</source><translation>As páginas foram giradas.</translation></message>
<message><source>批量手写擦除已完成</source><translation>A escrita à mão foi apagada.</translation></message>
<message><source>同时把纸张变白</source><translation>Branquear também o papel</translation></message>
<message><source>背景优化</source><translation>Fundo</translation></message>
<message><source>手写内容将被擦除，印刷内容保留。此操作无法撤销，请先翻看预览。</source><translation>A escrita à mão é apagada e o texto impresso é mantido. Não é possível desfazer esta operação, então confira antes as visualizações.</translation></message>
<message><source>批量补孔已完成</source><translation>Os furos foram preenchidos.</translation></message>
<message><source>最小</source><translation>Mínimo</translation></message>
<message><source>最大</source><translation>Máximo</translation></message>
<message><source>孔的直径</source><translation>Diâmetro dos furos</translation></message>
<message><source>页面边缘附近、大小在此范围内的装订孔将以纸张的颜色填补。</source><translation>Furos de perfuração deste tamanho perto das bordas da página são preenchidos com a cor do papel.</translation></message>
<message><source>10 号信封</source><translation>Envelope nº 10</translation></message>
<message><source>长形 3 号信封</source><translation>Envelope Chou 3</translation></message>
<message><source>DL 信封</source><translation>Envelope DL</translation></message>
<message><source>批量标准化已完成</source><translation>O tamanho das páginas foi padronizado.</translation></message>
<message><source>每一页按比例缩放，居中放在这种大小的白纸上。</source><translation>Cada página é redimensionada para caber e centralizada em um papel branco deste tamanho.</translation></message>
<message><source>批量调整大小已完成</source><translation>As páginas foram redimensionadas.</translation></message>
<message><source>像素尺寸</source><translation>Tamanho em pixels</translation></message>
<message><source>质量越低，文件越小。</source><translation>Quanto menor a qualidade, menores os arquivos.</translation></message>
<message><source>第一页：%@ → %@</source><translation>Primeira página: %@ → %@</translation></message>
<message><source>批量重命名已完成</source><translation>As páginas foram renomeadas.</translation></message>
<message><source>前缀</source><translation>Prefixo</translation></message>
<message><source>起始编号</source><translation>Começar em</translation></message>
<message><source>步长</source><translation>Incremento</translation></message>
<message><source>位数</source><translation>Dígitos</translation></message>
<message><source>编号</source><translation>Numeração</translation></message>
<message><source>新扫描的页面将命名为</source><translation>As novas páginas digitalizadas terão o nome</translation></message>
<message><source>新名称</source><translation>Novos nomes</translation></message>
<message><source>请填写三个数字，每个至少为 1。前缀不能包含“/”，也不能以“.”开头。</source><translation>Preencha os três números, cada um com 1 ou mais. O prefixo não pode conter “/” nem começar com ponto.</translation></message>
<message><source>无法重命名，所有页面保持原名：%@</source><translation>Não foi possível renomear as páginas; todas mantêm o nome: %@</translation></message>
<message><source>正在查找空白页…</source><translation>Procurando páginas em branco…</translation></message>
<message><source>找到的页面会先列出来，由您决定是否删除。</source><translation>Primeiro você verá as páginas encontradas e decidirá quais excluir.</translation></message>
<message><source>没有找到空白页</source><translation>Nenhuma página em branco encontrada</translation></message>
<message><source>没有需要删除的页面。</source><translation>Não há nada para excluir.</translation></message>
<message><source>%ld 页空白，共检查 %ld 页</source><translation>Páginas em branco: %ld de %ld</translation></message>
<message><source>灰色</source><translation>Cinza</translation></message>
<message><source>黑色</source><translation>Preto</translation></message>
<message><source>红色</source><translation>Vermelho</translation></message>
<message><source>橙色</source><translation>Laranja</translation></message>
<message><source>绿色</source><translation>Verde</translation></message>
<message><source>蓝色</source><translation>Azul</translation></message>
<message><source>白色</source><translation>Branco</translation></message>
<message><source>自定义水印</source><translation>Marca d’água personalizada</translation></message>
<message><source>水印文字</source><translation>Texto</translation></message>
<message><source>字体</source><translation>Fonte</translation></message>
<message><source>文字大小</source><translation>Tamanho</translation></message>
<message><source>文字颜色</source><translation>Cor</translation></message>
<message><source>不透明度</source><translation>Opacidade</translation></message>
<message><source>机密</source><translation>Confidencial</translation></message>
<message><source>草稿</source><translation>Rascunho</translation></message>
<message><source>副本</source><translation>Cópia</translation></message>
<message><source>样本</source><translation>Amostra</translation></message>
<message><source>严禁复制</source><translation>Proibida a reprodução</translation></message>
<message><source>左上</source><translation>Superior esquerdo</translation></message>
<message><source>上方居中</source><translation>Superior central</translation></message>
<message><source>右上</source><translation>Superior direito</translation></message>
<message><source>左侧居中</source><translation>Centro à esquerda</translation></message>
<message><source>正中</source><translation>Centro</translation></message>
<message><source>右侧居中</source><translation>Centro à direita</translation></message>
<message><source>左下</source><translation>Inferior esquerdo</translation></message>
<message><source>下方居中</source><translation>Inferior central</translation></message>
<message><source>右下</source><translation>Inferior direito</translation></message>
<message><source>批量添加水印已完成</source><translation>A marca d’água foi adicionada.</translation></message>
<message><source>文字方向</source><translation>Orientação</translation></message>
<message><source>位置</source><translation>Posição</translation></message>
<message><source>自定义…</source><translation>Personalizado…</translation></message>
<message><source>斜向</source><translation>Diagonal</translation></message>
<message><source>平放</source><translation>Horizontal</translation></message>
<message><source>裁剪框</source><translation>Moldura de recorte</translation></message>
<message><source>我知道了</source><translation>Entendi</translation></message>
<message><source>拖动标尺上的游标或输入数值来设定基准线，它对所有页面生效。</source><translation>Arraste os marcadores das réguas ou digite valores para definir as margens de todas as páginas.</translation></message>
<message><source>在页面上拖动虚线，只调整这一页。此后它不再跟随基准线。</source><translation>Arraste uma linha tracejada em uma página para ajustar somente essa página. A partir daí ela mantém as próprias margens.</translation></message>
<message><source>应用之前请先翻看各页：此操作无法撤销。</source><translation>Confira as páginas antes de aplicar o corte: não é possível desfazê-lo.</translation></message>
<message><source>观看视频教程</source><translation>Ver o tutorial em vídeo</translation></message>
<message><source>留白</source><translation>Pintar de branco</translation></message>
<message><source>切除</source><translation>Cortar</translation></message>
<message><source>已单独调整</source><translation>Ajustada manualmente</translation></message>
<message><source>基准线的调整会对所有页面生效（单独调整的页面除外）。</source><translation>Estas margens valem para todas as páginas, exceto as que você ajustou manualmente.</translation></message>
<message numerus="yes"><source>%n 张图片小于切割尺寸，图片将被清空，
是否执行这个操作？</source><translation><numerusform>%n página ficaria vazia com estas margens.
Recortar mesmo assim?</numerusform><numerusform>%n páginas ficariam vazias com estas margens.
Recortar mesmo assim?</numerusform></translation></message>
<message><source>上边</source><translation>Superior</translation></message>
<message><source>下边</source><translation>Inferior</translation></message>
<message><source>左边</source><translation>Esquerda</translation></message>
<message><source>右边</source><translation>Direita</translation></message>
<message><source>专业裁剪已完成！</source><translation>As páginas foram recortadas.</translation></message>
<message><source>从每一边裁去</source><translation>Retirar de cada lado</translation></message>
<message><source>从中心向外保留</source><translation>Manter em volta do centro</translation></message>
<message><source>所有页面</source><translation>Todas as páginas</translation></message>
<message><source>仅单页</source><translation>Somente páginas avulsas</translation></message>
<message><source>边距</source><translation>Margens</translation></message>
<message><source>框外部分</source><translation>Fora da moldura</translation></message>
<message><source>应用于</source><translation>Aplicar a</translation></message>
<message><source>一次裁剪多个页面</source><translation>Recortar várias páginas de uma vez</translation></message>
<message><source>书籍裁叠边已完成！</source><translation>As bordas foram cortadas.</translation></message>
<message><source>所有页面都已跳过，没有页面被更改。</source><translation>Todas as páginas foram puladas, então nada foi alterado.</translation></message>
<message><source>左页保留宽度</source><translation>Largura mantida, página esquerda</translation></message>
<message><source>右页保留宽度</source><translation>Largura mantida, página direita</translation></message>
<message><source>外侧边</source><translation>Bordas externas</translation></message>
<message><source>中缝</source><translation>Dobra central</translation></message>
<message><source>上下边</source><translation>Superior e inferior</translation></message>
<message><source>修齐书籍左右页的边缘</source><translation>Igualar as bordas de páginas lado a lado</translation></message>
<message><source>所选取目标中不存在曲面书籍文件，请重试！</source><translation>A seleção não contém nenhuma página dupla. Marque a página esquerda e a direita de uma página dupla e tente novamente.</translation></message>
<message><source>批量调整色彩已完成</source><translation>O modo de cor foi alterado.</translation></message>
<message><source>批量调整画质已完成</source><translation>A qualidade foi ajustada.</translation></message>
<message><source>调整幅度</source><translation>Ajustes</translation></message>
<message><source>调整从每一页现在的样子开始；0 表示不变。</source><translation>Os ajustes partem do estado atual de cada página; 0 não altera nada.</translation></message>
<message><source>色彩从原始页面重新生成，之前的裁剪、旋转等修改不会保留。</source><translation>A cor é gerada de novo a partir da página original, então as edições anteriores, como o recorte, são desfeitas.</translation></message>
<message numerus="yes"><source>已停止：%n 页中已处理 %@ 页，其余页面保持原样。</source><translation><numerusform>Interrompido: %@ de %n página processada. As demais ficaram como estavam.</numerusform><numerusform>Interrompido: %@ de %n páginas processadas. As demais ficaram como estavam.</numerusform></translation></message>
</context>
</TS>
