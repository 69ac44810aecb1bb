<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>Não é possível acessar o serviço. Verifique a rede e tente novamente.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>O servidor não está respondendo. Tente novamente mais tarde.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>O servidor informou um erro (HTTP %d). Tente novamente mais tarde.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>Não foi possível entender a resposta do servidor. Tente novamente mais tarde.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>O servidor recusou a solicitação (código %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>O uso da rede está desativado em Configurações › Privacidade, no canto superior direito da tela Páginas.</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>Este serviço ainda não tem endereço. Você pode informar um em Configurações › Privacidade, no canto superior direito da tela Páginas.</translation></message>
<message><source>请先登录。</source><translation>Entre na sua conta primeiro.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>O servidor não indicou um arquivo de firmware com a soma de verificação. O scanner não foi alterado.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>Não foi possível baixar o firmware. O scanner não foi alterado.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>O download não confere com a soma de verificação: está danificado ou foi adulterado. O scanner não foi alterado.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>O scanner foi desconectado, então nada foi gravado. Conecte-o e tente novamente.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>O scanner não aceitou o novo firmware. Verifique o cabo USB e tente novamente.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>O firmware foi gravado, mas o scanner não voltou a se conectar. Desligue-o e ligue-o de novo.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>O firmware foi atualizado. O scanner agora usa a versão %@.</translation></message>
<message><source>未设置</source><translation>Não definido</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>Não salvo: digite um endereço que comece com https://</translation></message>
<message><source>查看详情</source><translation>Saiba mais</translation></message>
<message><source>标为已读</source><translation>Marcar como lida</translation></message>
<message><source>没有消息</source><translation>Nenhuma mensagem</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>Novas mensagens são buscadas sempre que o aplicativo é iniciado.</translation></message>
<message><source>服务地址</source><translation>Endereços dos serviços</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>Um serviço sem endereço nunca é contatado.</translation></message>
<message><source>更新、消息与反馈</source><translation>Atualizações, mensagens e comentários</translation></message>
<message><source>账号与公式识别</source><translation>Conta e reconhecimento de fórmulas</translation></message>
<message><source>帮助网站</source><translation>Site de ajuda</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>Não foi possível abrir um navegador. Acesse %@</translation></message>
<message><source>检查更新</source><translation>Verificar atualizações</translation></message>
<message><source>前往下载</source><translation>Baixar</translation></message>
<message><source>更新固件</source><translation>Atualizar o firmware</translation></message>
<message><source>当前版本</source><translation>Versão instalada</translation></message>
<message><source>正在检查更新…</source><translation>Verificando atualizações…</translation></message>
<message><source>已是最新版本。</source><translation>A versão mais recente já está instalada.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>O scanner não informou o modelo, então não é possível verificar se o firmware oferecido serve para ele. Conecte o scanner de novo e tente novamente.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>O firmware oferecido não serve para este scanner.</translation></message>
<message><source>发现新版本：%@</source><translation>A versão %@ está disponível.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>Não desconecte nem desligue o scanner até a atualização terminar.</translation></message>
<message><source>正在下载固件…</source><translation>Baixando o firmware…</translation></message>
<message><source>正在写入扫描仪…</source><translation>Gravando no scanner…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>O scanner está reiniciando…</translation></message>
<message><source>软件有新版本：%@</source><translation>A versão %@ deste aplicativo está disponível</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>O firmware %@ está disponível para o seu scanner</translation></message>
<message><source>来自制造商的通知</source><translation>Um aviso do fabricante</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>Você precisa desta atualização para continuar.</translation></message>
<message><source>版本更新</source><translation>Atualização</translation></message>
<message><source>不再提示此版本</source><translation>Não avisar mais sobre esta versão</translation></message>
<message><source>以后再说</source><translation>Mais tarde</translation></message>
<message><source>立即更新</source><translation>Atualizar agora</translation></message>
<message><source>登录</source><translation>Entrar</translation></message>
<message><source>注册</source><translation>Criar conta</translation></message>
<message><source>用户名或手机号</source><translation>Nome de usuário ou número de celular</translation></message>
<message><source>登录密码</source><translation>Senha</translation></message>
<message><source>记住密码，保持登录</source><translation>Lembrar a senha e continuar conectado</translation></message>
<message><source>请输入用户名和密码。</source><translation>Digite seu nome de usuário e sua senha.</translation></message>
<message><source>正在登录…</source><translation>Entrando…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Fórmulas restantes: %@</translation></message>
<message><source>不限</source><translation>ilimitadas</translation></message>
<message><source>个人中心</source><translation>Conta</translation></message>
<message><source>退出登录</source><translation>Sair da conta</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>Se o problema continuar, saia da conta e entre novamente.</translation></message>
<message><source>问题反馈</source><translation>Relatar um problema</translation></message>
<message><source>反馈</source><translation>Relatar</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>O que deu errado nesta página?</translation></message>
<message><source>意见建议</source><translation>Dar uma sugestão</translation></message>
<message><source>您希望我们改进什么？</source><translation>O que você gostaria que melhorássemos?</translation></message>
<message><source>保存为文件…</source><translation>Salvar como arquivo…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>O relatório inclui esta página, suas fotos originais, os dados do laser, o registro, a versão do aplicativo e o número de série do scanner.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>A versão do aplicativo e o número de série do scanner são anexados.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>O serviço de comentários não está disponível, então o relatório é salvo como arquivo, que você pode enviar ao suporte.</translation></message>
<message><source>请先填写描述。</source><translation>Escreva primeiro uma descrição.</translation></message>
<message><source>正在发送…</source><translation>Enviando…</translation></message>
<message><source>正在保存…</source><translation>Salvando…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Enviado. Obrigado pelo seu comentário.</translation></message>
<message><source>已保存至 %@</source><translation>Salvo como %@</translation></message>
<message><source>无法保存报告：%@</source><translation>Não foi possível salvar o relatório: %@</translation></message>
<message><source>技术支持</source><translation>Suporte técnico</translation></message>
<message><source>日志文件夹</source><translation>Pasta de registros</translation></message>
<message><source>在线帮助</source><translation>Ajuda on-line</translation></message>
<message><source>软件更新</source><translation>Atualização do aplicativo</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>O aplicativo também verifica se há atualizações sempre que é iniciado.</translation></message>
<message><source>固件更新</source><translation>Atualização do firmware</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>O firmware é o programa interno do scanner. Uma atualização leva alguns minutos e reinicia o scanner.</translation></message>
<message><source>消息通知</source><translation>Mensagens</translation></message>
<message><source>来自制造商的消息。</source><translation>Mensagens do fabricante.</translation></message>
<message><source>有新版本</source><translation>Há uma nova versão disponível</translation></message>
<message><source>有未读消息</source><translation>Há mensagens não lidas</translation></message>
<message><source>查看账号信息</source><translation>Ver sua conta</translation></message>
<message><source>登录账号</source><translation>Entrar na sua conta</translation></message>
<message><source>未登录</source><translation>Não conectado</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>Como digitalizar livros, e outros tutoriais</translation></message>
<message><source>官方教程</source><translation>Tutoriais</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (falta %n clique)</numerusform><numerusform>%@ (faltam %n cliques)</numerusform></translation></message>
<message><source>公式识别</source><translation>Fórmulas</translation></message>
<message><source>公式云识别</source><translation>Reconhecimento de fórmulas</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>O scanner não está conectado.
Verifique o cabo e tente novamente.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Primeiro desenhe uma moldura em volta de uma fórmula.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>tarefa</translation></message>
<message><source>正在进行公式识别</source><translation>Reconhecendo fórmulas</translation></message>
<message><source>框选公式</source><translation>Marcar fórmulas</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Desenhe uma moldura em volta de cada fórmula, até %d. As imagens nas molduras são enviadas ao serviço de reconhecimento.</translation></message>
<message><source>已框选：%d / %d</source><translation>Molduras: %d de %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>O resultado abre como documento do Word. Salve uma cópia dele: ele é excluído quando você sai do aplicativo.</translation></message>
<message><source>账号</source><translation>Conta</translation></message>
<message><source>识别</source><translation>Reconhecer</translation></message>
<message><source>公式识别任务</source><translation>Tarefas de fórmulas</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>As fórmulas são reconhecidas por um serviço on-line. Entre na sua conta para usá-lo.</translation></message>
<message><source>公式</source><translation>Fórmula</translation></message>
</context>
</TS>
