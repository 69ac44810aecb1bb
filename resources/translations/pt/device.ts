<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>O computador está sobrecarregado, então a digitalização automática pode perder uma virada de página. Confira as últimas páginas e aguarde cada foto antes de virar a próxima.</translation></message>
<message><source>识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。</source><translation>O serviço de imagem que detecta a virada de página fechou repetidamente e não pode ser iniciado por enquanto, então a digitalização automática não detecta viradas de página agora. Confira as últimas páginas e capture cada página com o botão “Digitalizar”; se isso continuar, reinicie o programa.</translation></message>
<message><source>识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。</source><translation>O serviço de imagem que detecta a virada de página não pôde examinar alguns quadros, então a digitalização automática pode ter perdido uma virada de página. Verifique as últimas páginas.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>Não foi possível salvar a página que você acabou de capturar. Verifique se há espaço livre em disco e digitalize essa página novamente.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>Não é possível digitalizar porque o assistente de dispositivo não foi encontrado. Instale o pacote skrim-scanner ou, se ele já estiver instalado, execute isto em um terminal:
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>O assistente de dispositivo recusou o acesso ao scanner. Execute este programa na sessão local ativa da área de trabalho e verifique se o serviço polkit está em execução.</translation></message>
<message><source>文件类型：</source><translation>Tipo de arquivo:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。</source><translation>Outro programa está usando a câmera do scanner. Feche esse programa e o scanner se conectará automaticamente.</translation></message>
<message><source>本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自动连接。</source><translation>Este programa tem tantos arquivos abertos quanto o sistema permite e não consegue abrir a câmera do scanner (%@). Reinicie o programa; a câmera se conectará automaticamente assim que puder ser aberta.</translation></message>
<message><source>扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。</source><translation>A câmera do scanner não está enviando imagem. O programa tenta de novo automaticamente, primeiro a cada poucos segundos e depois em intervalos maiores, de até um minuto, e mostra a imagem assim que a câmera a enviar. Se ela nunca aparecer, desconecte o cabo USB e conecte-o de novo.</translation></message>
<message><source>扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。</source><translation>O scanner está conectado, mas o sistema não permite que você use a câmera dele (%@). Peça ao administrador para adicionar você ao grupo “video” e, em seguida, saia da sessão e entre novamente.</translation></message>
<message><source>扫描仪所在的 USB 接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。</source><translation>A porta USB do scanner não tem largura de banda suficiente para transmitir a imagem, geralmente porque há outra câmera no mesmo hub. Conecte o scanner diretamente a outra porta USB do computador ou desconecte a outra câmera e, em seguida, conecte o scanner novamente.</translation></message>
<message><source>扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。</source><translation>A câmara do scanner não consegue enviar uma imagem do tamanho necessário num formato que este programa consiga ler; desligá-la ou desligar e voltar a ligar o scanner não muda isso. Contacte o suporte.</translation></message>
</context>
</TS>
