<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Fechar</translation></message>
<message><source>警告</source><translation>Atenção</translation></message>
<message><source>完成</source><translation>Concluído</translation></message>
<message><source>进度</source><translation>Andamento</translation></message>
<message><source>减小</source><translation>Diminuir</translation></message>
<message><source>增大</source><translation>Aumentar</translation></message>
<message><source>扫描仪已连接</source><translation>Scanner conectado</translation></message>
<message><source>%@ 已连接</source><translation>%@ conectado</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Scanner não reconhecido</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Desconecte o scanner e conecte-o de novo. Se não resolver, atualize este aplicativo.</translation></message>
<message><source>未连接扫描仪</source><translation>Nenhum scanner conectado</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Conecte o cabo USB do scanner e ligue-o.</translation></message>
<message><source>扫描文件</source><translation>Páginas</translation></message>
<message><source>展台视频</source><translation>Vídeos</translation></message>
<message><source>设置</source><translation>Configurações</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Transforme livros e documentos em páginas digitais planas e nítidas.</translation></message>
<message><source>扫描仪</source><translation>Scanner</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Digitalize páginas, organize-as e exporte-as como PDF ou texto.</translation></message>
<message><source>视频展台</source><translation>Câmera de documentos</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Mostre a imagem ao vivo, desenhe sobre ela e grave-a.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>Onde você comprou seu scanner?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>Só perguntamos uma vez, e você pode pular.</translation></message>
<message><source>Skrim 在线商店</source><translation>Loja on-line Skrim</translation></message>
<message><source>其他渠道</source><translation>Em outro lugar</translation></message>
<message><source>下一步</source><translation>Avançar</translation></message>
<message><source>上一步</source><translation>Voltar</translation></message>
<message><source>跳过</source><translation>Pular</translation></message>
<message><source>留下您的电子邮箱</source><translation>Deixe seu e-mail</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>Ele é enviado ao fabricante junto com sua resposta.</translation></message>
<message><source>电子邮箱地址</source><translation>Endereço de e-mail</translation></message>
<message><source>发送</source><translation>Enviar</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Digite seu endereço de e-mail.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>Isso não parece um endereço de e-mail. Verifique-o.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>Resolução, DPI e outras opções aparecem aqui quando um scanner está conectado.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>Este scanner não tem configurações para alterar aqui.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>O aplicativo precisa reiniciar para mudar de idioma. A lista de páginas será limpa; as páginas salvas continuam na pasta delas. Reiniciar agora?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>Não foi possível salvar o idioma, por isso o aplicativo não será reiniciado.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>O reinício abandona as tarefas em segundo plano que não terminaram.</translation></message>
<message><source>立即重启</source><translation>Reiniciar</translation></message>
<message><source>软件版本</source><translation>Versão</translation></message>
<message><source>设备型号</source><translation>Modelo</translation></message>
<message><source>序列号</source><translation>Número de série</translation></message>
<message><source>固件版本</source><translation>Firmware</translation></message>
<message><source>打开日志文件夹</source><translation>Abrir a pasta de registros</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>Não foi possível abrir um gerenciador de arquivos. Os registros estão em %@</translation></message>
<message><source>允许软件使用网络</source><translation>Permitir que este aplicativo use a rede</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz (Europa, África, Austrália, grande parte da Ásia)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz (América do Norte, Brasil, Coreia do Sul)</translation></message>
<message><source>%@（默认）</source><translation>%@ (padrão)</translation></message>
<message><source>宽度</source><translation>Largura</translation></message>
<message><source>请输入 %d 至 %d</source><translation>De %d a %d</translation></message>
<message><source>× %d 像素</source><translation>× %d pixels</translation></message>
<message><source>分辨率</source><translation>Resolução</translation></message>
<message><source>自定义</source><translation>Personalizada</translation></message>
<message><source>图片质量</source><translation>Qualidade da imagem</translation></message>
<message><source>文件更小</source><translation>Arquivos menores</translation></message>
<message><source>细节更多</source><translation>Mais detalhes</translation></message>
<message><source>先左页，后右页</source><translation>Página esquerda primeiro</translation></message>
<message><source>先右页，后左页</source><translation>Página direita primeiro</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>Não é possível salvar nada em %@. Escolha outra pasta.</translation></message>
<message><source>更改…</source><translation>Alterar…</translation></message>
<message><source>页面文件夹</source><translation>Pasta das páginas</translation></message>
<message><source>录像文件夹</source><translation>Pasta das gravações</translation></message>
<message><source>截图文件夹</source><translation>Pasta das capturas de tela</translation></message>
<message><source>通用</source><translation>Geral</translation></message>
<message><source>扫描设置</source><translation>Digitalização</translation></message>
<message><source>通知</source><translation>Notificações</translation></message>
<message><source>语言</source><translation>Idioma</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>O aplicativo reinicia quando você muda de idioma.</translation></message>
<message><source>帮助</source><translation>Ajuda</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>Ao entrar em contato com o suporte, inclua estas informações e os registros.</translation></message>
<message><source>隐私</source><translation>Privacidade</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>A digitalização, a edição e a exportação são feitas neste computador. Com esta opção desativada, o aplicativo nunca se conecta à rede.</translation></message>
<message><source>光源频率</source><translation>Frequência da rede elétrica</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Escolha a frequência da rede elétrica da sua região, para que a iluminação do ambiente não cause cintilação nem listras.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>O tamanho de cada foto. Mais pixels dão mais detalhes, mas demoram mais e geram arquivos maiores.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>A densidade de pixels armazenada em cada página, que define o tamanho dela na impressão.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>A qualidade JPEG das novas páginas digitalizadas.</translation></message>
<message><source>页面顺序</source><translation>Ordem das páginas</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>A ordem em que as duas páginas de um livro aberto são adicionadas à lista.</translation></message>
<message><source>保存位置</source><translation>Local de salvamento</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Cada lote de digitalizações é salvo aqui, em uma subpasta com a data. Uma alteração vale a partir do próximo lote.</translation></message>
<message><source>录像与截图</source><translation>Gravações</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>Onde a câmera de documentos salva suas gravações e capturas de tela.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Restaurando páginas não processadas</translation></message>
<message><source>停止并清空列表</source><translation>Parar e limpar a lista</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>Parar limpa a lista de páginas e descarta as que ainda não foram processadas.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>As páginas já processadas continuam em %@, de onde você pode importá-las novamente.</translation></message>
<message><source>恢复这些拍摄？</source><translation>Restaurar estas fotos?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>O aplicativo não foi encerrado corretamente da última vez. Restaurar a lista de páginas e processar as fotos que ainda aguardavam?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n página ainda não foi processada. Ela será perdida se você não a restaurar.</numerusform><numerusform>%n páginas ainda não foram processadas. Elas serão perdidas se você não as restaurar.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Descartar estas páginas</translation></message>
<message><source>恢复</source><translation>Restaurar</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>Primeiro marque os arquivos a processar na lista à direita.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>Primeiro marque pelo menos uma página JPG concluída na lista à direita.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Algumas tarefas em segundo plano não terminaram. Abandoná-las e sair?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Reconhecimento de texto: %n tarefa em andamento</numerusform><numerusform>Reconhecimento de texto: %n tarefas em andamento</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>Sair agora? A lista de páginas e suas cópias de trabalho serão limpas. As páginas salvas continuam na pasta delas.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n página ainda não foi processada. Ela será perdida se você sair agora.</numerusform><numerusform>%n páginas ainda não foram processadas. Elas serão perdidas se você sair agora.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>O firmware está sendo atualizado, então você ainda não pode sair. Mantenha o scanner conectado.</translation></message>
<message><source>退出</source><translation>Sair</translation></message>
<message><source>正在卸载引擎...</source><translation>Parando o reconhecimento de texto…</translation></message>
<message><source>正在删除文件…</source><translation>Excluindo arquivos…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>O disco está demorando para responder. Feche a janela de novo para sair agora; a próxima inicialização oferecerá esta lista novamente.</translation></message>
<message><source>以下文件无法删除：</source><translation>Não foi possível excluir estes arquivos:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Se você sair, eles continuarão na pasta. Escolha Cancelar para mantê-los na lista, verifique as permissões da pasta e exclua-os novamente.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Se você reiniciar, eles continuarão na pasta. Escolha Cancelar para mantê-los na lista, verifique as permissões da pasta e exclua-os novamente.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>Mais %n falha. As páginas que não puderam ser salvas estão marcadas na lista.</numerusform><numerusform>Mais %n falhas. As páginas que não puderam ser salvas estão marcadas na lista.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>O Skrim Scanner já está em execução.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Não foi possível reiniciar o Skrim Scanner. Abra-o novamente pela área de trabalho.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>“%@” não havia terminado quando o aplicativo foi encerrado: %n de suas %@ páginas ficou como estava:</numerusform><numerusform>“%@” não havia terminado quando o aplicativo foi encerrado: %n de suas %@ páginas ficaram como estavam:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>Se restaurar a lista, essas páginas ficarão marcadas, prontas para serem processadas de novo.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>Não foi possível ler o arquivo de configurações, então todas as configurações voltaram ao padrão. Verifique a pasta das páginas e suas outras opções em Configurações, no canto superior direito da tela Páginas.</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>O arquivo antigo foi guardado como %@.</translation></message>
</context>
</TS>
