<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>底色净化</source><translation>Branquear o fundo</translation></message>
<message><source>黑白</source><translation>Preto e branco</translation></message>
<message><source>印章</source><translation>Carimbos</translation></message>
<message><source>纹理</source><translation>Tramas</translation></message>
<message><source>古籍</source><translation>Livros antigos</translation></message>
<message><source>照片</source><translation>Fotos</translation></message>
<message><source>无滤镜</source><translation>Sem filtro</translation></message>
<message><source>强度</source><translation>Intensidade</translation></message>
<message><source>弱</source><translation>Fraca</translation></message>
<message><source>强</source><translation>Forte</translation></message>
<message><source>对比度</source><translation>Contraste</translation></message>
<message><source>锐度</source><translation>Nitidez</translation></message>
<message><source>笔画粗细</source><translation>Espessura do traço</translation></message>
<message><source>图像处理失败。</source><translation>Não foi possível processar a imagem.</translation></message>
<message><source>框选</source><translation>Selecionar</translation></message>
<message><source>重置</source><translation>Redefinir</translation></message>
<message><source>条码</source><translation>Código de barras</translation></message>
<message><source>矫正</source><translation>Corrigir</translation></message>
<message><source>辅助矫正</source><translation>Corrigir a página</translation></message>
<message><source>未能保存更改，页面保持原样。</source><translation>Não foi possível salvar a alteração. A página ficou como estava.</translation></message>
<message><source>未能保存全部更改。</source><translation>Não foi possível salvar todas as alterações.</translation></message>
<message><source>未能应用此更改。</source><translation>Não foi possível aplicar esta alteração.</translation></message>
<message><source>无法还原此页，文件保持不变。</source><translation>Não foi possível redefinir esta página. O arquivo não foi alterado.</translation></message>
<message><source>找不到此页的备份。</source><translation>Não há cópia de segurança desta página.</translation></message>
<message><source>放弃所有更改？</source><translation>Descartar todas as alterações desta página?</translation></message>
<message><source>留白，页面大小不变</source><translation>Deixar em branco</translation></message>
<message><source>裁掉</source><translation>Cortar</translation></message>
<message><source>在页面上拖动鼠标，框出要保留的部分。</source><translation>Desenhe uma moldura em volta da parte da página que deseja manter.</translation></message>
<message><source>框外的部分</source><translation>Fora da moldura</translation></message>
<message><source>在页面上拖动鼠标，框选其中的一部分。</source><translation>Desenhe uma moldura em volta de uma parte da página.</translation></message>
<message><source>移动与缩放</source><translation>Mover e redimensionar</translation></message>
<message><source>拖动选框可移动所选内容，拖动控制点可缩放。原来的位置将变为白色。</source><translation>Arraste a moldura para mover o conteúdo, ou uma alça para redimensioná-la. O lugar anterior fica branco.</translation></message>
<message><source>复制与删除</source><translation>Copiar e excluir</translation></message>
<message><source>按 Ctrl+C 复制所选内容，按 Delete 将其删除。</source><translation>Pressione Ctrl+C para copiar a seleção ou Delete para apagá-la.</translation></message>
<message><source>旋转 180°</source><translation>Girar 180°</translation></message>
<message><source>水平翻转</source><translation>Espelhar horizontalmente</translation></message>
<message><source>垂直翻转</source><translation>Espelhar verticalmente</translation></message>
<message><source>角度（°）</source><translation>Ângulo (°)</translation></message>
<message><source>正数为逆时针方向。</source><translation>Ângulos positivos giram a página no sentido anti-horário.</translation></message>
<message><source>更改色彩模式会撤销此页之前的编辑。</source><translation>Alterar o modo de cor desfaz as edições anteriores desta página.</translation></message>
<message><source>矫正会从相机原图重新生成页面，此前的裁剪、旋转和画质修改将被撤销。</source><translation>A correção gera a página de novo a partir da imagem da câmera, então recortes, giros e ajustes de qualidade anteriores são desfeitos.</translation></message>
<message><source>左页</source><translation>Página esquerda</translation></message>
<message><source>右页</source><translation>Página direita</translation></message>
<message><source>上激光线</source><translation>linha superior</translation></message>
<message><source>中激光线</source><translation>linha do meio</translation></message>
<message><source>下激光线</source><translation>linha inferior</translation></message>
<message><source>将红线调整至【左右曲面】的中缝</source><translation>Arraste as alças vermelhas até que a linha siga a dobra central entre as duas páginas.</translation></message>
<message><source>调整中缝线</source><translation>Ajustar a linha central</translation></message>
<message><source>调整激光线</source><translation>Ajustar as linhas de laser</translation></message>
<message><source>请选择一条激光线：</source><translation>Escolha uma linha:</translation></message>
<message><source>移动点</source><translation>Mover pontos</translation></message>
<message><source>重新绘制</source><translation>Desenhar de novo</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实激光线</source><translation>Arraste os pontos até que a linha laranja siga a linha de laser real.</translation></message>
<message><source>沿着真实激光线，点击鼠标绘制黄线（每条线最多10个点）</source><translation>Clique ao longo da linha de laser real, em 4 a 10 pontos.</translation></message>
<message><source>矫正效果预览</source><translation>Visualização da correção</translation></message>
<message><source>您当前的图片没有基础数据，不能进行辅助处理。</source><translation>A imagem que deu origem a esta página não existe mais, então a página não pode ser corrigida.</translation></message>
<message><source>左侧激光线必须是3条。</source><translation>A página esquerda precisa das três linhas de laser.</translation></message>
<message><source>右侧激光线必须是3条。</source><translation>A página direita precisa das três linhas de laser.</translation></message>
<message><source>系统中缺少激光线信息，不能进行激光线调整。</source><translation>Não há dados suficientes das linhas de laser para corrigir esta página. Cada linha precisa de pelo menos quatro pontos.</translation></message>
<message><source>拖动识别框上的点，使之与纸张对应</source><translation>Arraste os pontos do contorno até os cantos e as bordas do papel.</translation></message>
<message><source>此页上没有找到条码。请确认条码完整、清晰。</source><translation>Nenhum código de barras foi encontrado nesta página. Verifique se ele está inteiro e nítido.</translation></message>
<message><source>每项可在 -5 至 5 之间调整，0 为保持不变。</source><translation>Cada valor vai de -5 a 5. Em 0, a página fica como está.</translation></message>
<message><source>移动黄线上的点，让黄线尽量贴合真实边缘</source><translation>Arraste os pontos até a linha laranja seguir a borda real da página.</translation></message>
<message><source>沿着真实边缘，用鼠标点击标记关键点来绘制曲线（每条曲线最多15个点）</source><translation>Clique ao longo da borda real da página para desenhar a linha, com no máximo 15 pontos.</translation></message>
<message><source>缺少控制点，不能完成操作。</source><translation>Faltam pontos nas bordas da página: não é possível concluir a operação.</translation></message>
<message><source>内存不足，未能找到页面的控制点。请关闭其他程序以释放内存，然后重试。</source><translation>Não havia memória suficiente para encontrar os pontos da página. Feche outros programas para liberar memória e tente novamente.</translation></message>
<message><source>图像处理服务意外退出，未能找到页面的控制点。服务会自动重新启动，请重试。</source><translation>O serviço de imagem parou inesperadamente e os pontos da página não foram encontrados. O serviço reinicia sozinho: tente novamente.</translation></message>
<message><source>左页上边缘</source><translation>Borda superior da página esquerda</translation></message>
<message><source>右页上边缘</source><translation>Borda superior da página direita</translation></message>
<message><source>左页外边缘</source><translation>Borda externa da página esquerda</translation></message>
<message><source>右页外边缘</source><translation>Borda externa da página direita</translation></message>
<message><source>左页下边缘</source><translation>Borda inferior da página esquerda</translation></message>
<message><source>右页下边缘</source><translation>Borda inferior da página direita</translation></message>
<message><source>中缝线</source><translation>Linha central</translation></message>
</context>
</TS>
