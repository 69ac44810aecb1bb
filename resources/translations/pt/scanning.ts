<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>无法打开图片查看程序。页面位于：%@</source><translation>Não foi possível abrir um programa para mostrar a página. Ela está em %@</translation></message>
<message><source>框选区域</source><translation>Área selecionada</translation></message>
<message><source>全部删除</source><translation>Excluir tudo</translation></message>
<message><source>实时画面</source><translation>Imagem ao vivo</translation></message>
<message><source>扫描仪传来的图像已损坏。</source><translation>A imagem recebida do scanner está danificada.</translation></message>
<message><source>刚拍摄的页面无法使用，请重新扫描该页。</source><translation>A página que você acabou de capturar não pode ser usada. Digitalize-a novamente.</translation></message>
<message><source>刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。</source><translation>A página que você acabou de capturar não chegou completa do scanner e não foi salva. Digitalize-a novamente.</translation></message>
<message numerus="yes"><source>刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。</source><translation><numerusform>%n das páginas que você acabou de capturar não chegou completa do scanner e não foi salva. Digitalize-a novamente.</numerusform><numerusform>%n das páginas que você acabou de capturar não chegaram completas do scanner e não foram salvas. Digitalize-as novamente.</numerusform></translation></message>
<message><source>圆角补白</source><translation>Preencher cantos arredondados</translation></message>
<message><source>按文字方向自动转正</source><translation>Corrigir a orientação das páginas pelo texto</translation></message>
<message><source>修补残缺的页边</source><translation>Reparar bordas danificadas</translation></message>
<message><source>调整裁切边距</source><translation>Ajustar as margens de recorte</translation></message>
<message><source>正值多裁掉一些页边，负值多保留一些。</source><translation>Valores positivos cortam mais da borda; valores negativos mantêm mais.</translation></message>
<message><source>左右边距</source><translation>Esquerda e direita</translation></message>
<message><source>上下边距</source><translation>Superior e inferior</translation></message>
<message><source>-100 至 100 像素</source><translation>De -100 a 100 pixels</translation></message>
<message><source>平整纸张设置</source><translation>Configurações de Folha plana</translation></message>
<message><source>去除黑边</source><translation>Remover bordas pretas</translation></message>
<message><source>一次扫描多个目标</source><translation>Digitalizar vários documentos de uma vez</translation></message>
<message><source>正反面合成设置</source><translation>Configurações de Frente e verso</translation></message>
<message><source>上下排列</source><translation>Um acima do outro</translation></message>
<message><source>左右排列</source><translation>Lado a lado</translation></message>
<message><source>合成页的纸张</source><translation>Tamanho do papel</translation></message>
<message><source>排列方式</source><translation>Disposição</translation></message>
<message><source>曲面书籍设置</source><translation>Configurações de Livro aberto</translation></message>
<message><source>去除按书的手指</source><translation>Remover os dedos que seguram o livro</translation></message>
<message><source>戴指套去手指</source><translation>Com dedeiras</translation></message>
<message><source>不戴指套去手指</source><translation>Dedos sem proteção</translation></message>
<message><source>智能分页</source><translation>Separar em páginas</translation></message>
<message><source>保留左右两页</source><translation>Manter as duas páginas</translation></message>
<message><source>只保留左页</source><translation>Manter somente a página esquerda</translation></message>
<message><source>只保留右页</source><translation>Manter somente a página direita</translation></message>
<message><source>左页在前</source><translation>Página esquerda primeiro</translation></message>
<message><source>右页在前</source><translation>Página direita primeiro</translation></message>
<message><source>1. 手指与纸张颜色接近时；
2. 指甲过长或指甲油图案；
均可能导致去手指处理出错。出现以上情况 时，请选用“戴指套去手指”</source><translation>A remoção de dedos sem proteção pode falhar quando:
1. seus dedos têm cor parecida com a do papel;
2. suas unhas são compridas ou decoradas.
Nesses casos, escolha “Com dedeiras”.</translation></message>
<message><source>下次不再提示</source><translation>Não mostrar novamente</translation></message>
<message><source>选择要保留的页面</source><translation>Escolha a página a manter</translation></message>
<message><source>两页保留为一张图片</source><translation>Manter as duas como uma única imagem</translation></message>
<message><source>刚才扫描了两页，而要替换的只有一页。</source><translation>Você digitalizou duas páginas, mas só uma está sendo substituída.</translation></message>
<message><source>复制所选</source><translation>Copiar seleção</translation></message>
<message><source>选择此条码</source><translation>Selecionar este código</translation></message>
<message><source>复制</source><translation>Copiar</translation></message>
<message><source>复制成功</source><translation>Copiado</translation></message>
<message><source>平整纸张</source><translation>Folha plana</translation></message>
<message><source>曲面书籍</source><translation>Livro aberto</translation></message>
<message><source>正反面合成</source><translation>Frente e verso</translation></message>
<message><source>手动选区</source><translation>Seleção manual</translation></message>
<message><source>不处理</source><translation>Sem processamento</translation></message>
<message><source>色彩模式</source><translation>Modo de cor</translation></message>
<message><source>处理方式</source><translation>Processamento</translation></message>
<message><source>双击重试</source><translation>Clique duas vezes para tentar novamente</translation></message>
<message><source>本次扫描的页面</source><translation>Páginas digitalizadas agora</translation></message>
<message><source>扫描的页面将显示在这里</source><translation>As páginas digitalizadas aparecerão aqui</translation></message>
<message><source>请将书脊对准中线</source><translation>Alinhe a lombada do livro com a linha central</translation></message>
<message><source>请放置反面，再次扫描</source><translation>Vire a folha e digitalize o verso</translation></message>
<message><source>请放置正面，进行扫描</source><translation>Coloque a folha com a frente para cima e digitalize-a</translation></message>
<message><source>请使用鼠标框选扫描区域</source><translation>Marque com o mouse as áreas a digitalizar</translation></message>
<message><source>对焦</source><translation>Foco</translation></message>
<message><source>提示音</source><translation>Bipe</translation></message>
<message><source>曝光</source><translation>Exposição</translation></message>
<message><source>曝光：自动</source><translation>Exposição: automática</translation></message>
<message><source>曝光：手动</source><translation>Exposição: manual</translation></message>
<message><source>提示音已打开</source><translation>O bipe está ativado</translation></message>
<message><source>提示音已关闭</source><translation>O bipe está desativado</translation></message>
<message><source>返回</source><translation>Voltar</translation></message>
<message><source>导入</source><translation>Importar</translation></message>
<message><source>命名规则</source><translation>Nomes</translation></message>
<message><source>打开保存文件夹</source><translation>Abrir a pasta das páginas</translation></message>
<message><source>向左旋转</source><translation>Girar para a esquerda</translation></message>
<message><source>向右旋转</source><translation>Girar para a direita</translation></message>
<message><source>自动检测翻页</source><translation>Digitalizar ao virar a página</translation></message>
<message><source>扫描仪没有传来刚拍摄的图像。请检查 USB 连接和最后几页，然后重新扫描缺少的页面。</source><translation>Uma foto não chegou do scanner. Verifique o cabo USB e as últimas páginas, e digitalize novamente a página que falta.</translation></message>
<message><source>扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。</source><translation>O scanner não começou a enviar a imagem. Desconecte o cabo USB, aguarde alguns segundos e conecte-o de novo. Se a imagem ainda não aparecer, desligue e ligue o scanner.</translation></message>
<message><source>正在等待扫描仪的画面。如果一直没有出现，请重新插拔 USB 线。</source><translation>Aguardando a imagem do scanner. Se ela não aparecer, desconecte o cabo USB e conecte-o de novo.</translation></message>
<message><source>扫描仪的摄像头只送来 %@ 像素的画面，少于所需的 %@。页面会放大到原来的尺寸，但细节会比所选的分辨率少。</source><translation>A câmera do scanner envia imagens de apenas %@ pixels, menos do que os %@ necessários. As páginas são ampliadas ao seu tamanho real, mas mostram menos detalhes do que a resolução escolhida.</translation></message>
<message><source>已扫描</source><translation>Digitalizadas</translation></message>
<message><source>已处理</source><translation>Processadas</translation></message>
<message><source>正在接收图像…</source><translation>Recebendo a imagem…</translation></message>
<message><source>图片处理未完成，请稍候</source><translation>Algumas páginas ainda estão sendo processadas. Aguarde um momento.</translation></message>
<message><source>请开启摄像头访问权限后，重启软件继续操作。</source><translation>Permita que este usuário use a câmera (normalmente adicionando-o ao grupo “video” e entrando novamente) e reinicie o programa para continuar.</translation></message>
<message><source>%@：%ld</source><translation>%@: %ld</translation></message>
<message><source>有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。</source><translation>Não foi possível guardar uma página, por isso «Digitalizar ao virar a página» foi desligado. Volte a ligá-lo quando for possível guardar as páginas.</translation></message>
<message><source>纸张 %@ 在扫描正面后已被编辑，反面不会再合成到这一页。请将下一张纸正面朝上放置并扫描正面。要将这张纸的两面一起扫描，请在文件列表中选择“重新扫描并替换当前文件”。</source><translation>A folha %@ foi editada depois de digitalizada a frente, por isso o verso já não será juntado a ela. Coloque a folha seguinte com a frente para cima e digitalize-a. Para digitalizar juntos os dois lados dessa folha, escolha «Digitalizar esta página de novo e substituí-la» na lista de arquivos.</translation></message>
</context>
</TS>
