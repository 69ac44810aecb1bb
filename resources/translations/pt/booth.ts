<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>录像_</source><translation>Gravação_</translation></message>
<message><source>截图_</source><translation>Captura_</translation></message>
<message><source>录像未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Não foi possível salvar a gravação. Verifique o espaço livre em disco e a pasta das gravações.
%@</translation></message>
<message><source>磁盘已满，录像已停止。此前录制的内容已保存。</source><translation>O disco está cheio e a gravação parou. O que foi gravado até então foi salvo.</translation></message>
<message><source>扫描仪已断开，录像已停止。此前录制的内容已保存。</source><translation>O scanner foi desconectado e a gravação parou. O que foi gravado até então foi salvo.</translation></message>
<message><source>截图未能保存。请检查磁盘空间和保存文件夹。
%@</source><translation>Não foi possível salvar a captura de tela. Verifique o espaço livre em disco e a pasta das capturas de tela.
%@</translation></message>
<message><source>视频加载失败</source><translation>Não é possível reproduzir este vídeo</translation></message>
<message><source>文件可能已损坏或已被移走。</source><translation>O arquivo pode estar danificado ou ter sido movido.</translation></message>
<message><source>播放</source><translation>Reproduzir</translation></message>
<message><source>暂停</source><translation>Pausar</translation></message>
<message><source>停止</source><translation>Parar</translation></message>
<message><source>播放进度</source><translation>Posição</translation></message>
<message><source>画笔</source><translation>Caneta</translation></message>
<message><source>画笔颜色 %d</source><translation>Cor da caneta %d</translation></message>
<message><source>清除笔迹</source><translation>Limpar</translation></message>
<message><source>截图</source><translation>Captura de tela</translation></message>
<message><source>开始录像</source><translation>Gravar</translation></message>
<message><source>结束录像</source><translation>Parar a gravação</translation></message>
<message><source>还没有录像或截图</source><translation>Nenhuma gravação ainda</translation></message>
<message><source>打开视频展台，进行录像或截图。</source><translation>Abra a câmera de documentos para gravar um vídeo ou fazer uma captura de tela.</translation></message>
<message><source>打开视频展台</source><translation>Abrir a câmera de documentos</translation></message>
<message><source>截图导出为 PDF</source><translation>Exportar capturas de tela como PDF</translation></message>
<message><source>录像尺寸</source><translation>Tamanho da gravação</translation></message>
<message><source>录像中</source><translation>Gravando</translation></message>
<message><source>请开始录像</source><translation>Pronto para gravar</translation></message>
<message><source>开始录制设备镜头下的实时画面和声音</source><translation>Gravar a imagem ao vivo com som</translation></message>
<message><source>识别画面中的条码</source><translation>Ler códigos de barras na imagem ao vivo</translation></message>
<message><source>识别并命名</source><translation>Dar à próxima página o nome do código</translation></message>
<message><source>实时识别，显示数据</source><translation>Mostrar os códigos</translation></message>
<message><source>当前正在录像，是否保存录像文件并立即退出？</source><translation>Há uma gravação em andamento. Salvá-la e sair?</translation></message>
</context>
</TS>
