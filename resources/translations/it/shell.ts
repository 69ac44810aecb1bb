<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Chiudi</translation></message>
<message><source>警告</source><translation>Attenzione</translation></message>
<message><source>完成</source><translation>Fatto</translation></message>
<message><source>进度</source><translation>Avanzamento</translation></message>
<message><source>减小</source><translation>Riduci</translation></message>
<message><source>增大</source><translation>Aumenta</translation></message>
<message><source>扫描仪已连接</source><translation>Scanner collegato</translation></message>
<message><source>%@ 已连接</source><translation>%@ collegato</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Scanner non riconosciuto</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Scolleghi lo scanner e lo ricolleghi. Se non basta, aggiorni questa applicazione.</translation></message>
<message><source>未连接扫描仪</source><translation>Nessuno scanner collegato</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Colleghi il cavo USB dello scanner e lo accenda.</translation></message>
<message><source>扫描文件</source><translation>Pagine</translation></message>
<message><source>展台视频</source><translation>Video</translation></message>
<message><source>设置</source><translation>Impostazioni</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Trasforma libri e documenti in pagine digitali piane e nitide.</translation></message>
<message><source>扫描仪</source><translation>Scanner</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Scansione, riordino ed esportazione delle pagine in PDF o testo.</translation></message>
<message><source>视频展台</source><translation>Telecamera per documenti</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Presentazione dell’immagine dal vivo, con annotazioni e registrazione.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>Dove ha acquistato lo scanner?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>Lo chiediamo una sola volta, e può saltare la domanda.</translation></message>
<message><source>Skrim 在线商店</source><translation>Negozio online Skrim</translation></message>
<message><source>其他渠道</source><translation>Altrove</translation></message>
<message><source>下一步</source><translation>Avanti</translation></message>
<message><source>上一步</source><translation>Indietro</translation></message>
<message><source>跳过</source><translation>Salta</translation></message>
<message><source>留下您的电子邮箱</source><translation>Ci lasci il suo indirizzo email</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>Viene inviato al produttore insieme alla sua risposta.</translation></message>
<message><source>电子邮箱地址</source><translation>Indirizzo email</translation></message>
<message><source>发送</source><translation>Invia</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Inserisca il suo indirizzo email.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>Non sembra un indirizzo email. Lo controlli.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>Risoluzione, DPI e altre opzioni compaiono qui quando uno scanner è collegato.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>Questo scanner non ha impostazioni da modificare qui.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>Per cambiare lingua l’applicazione deve riavviarsi. L’elenco delle pagine verrà svuotato; le pagine salvate restano nella loro cartella. Riavviare ora?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>Non è stato possibile salvare la lingua, quindi l’applicazione non si riavvia.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>Il riavvio abbandona le attività in secondo piano non terminate.</translation></message>
<message><source>立即重启</source><translation>Riavvia</translation></message>
<message><source>软件版本</source><translation>Versione</translation></message>
<message><source>设备型号</source><translation>Modello</translation></message>
<message><source>序列号</source><translation>Numero di serie</translation></message>
<message><source>固件版本</source><translation>Firmware</translation></message>
<message><source>打开日志文件夹</source><translation>Apri la cartella dei registri</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>Impossibile aprire un gestore di file. I registri si trovano in %@</translation></message>
<message><source>允许软件使用网络</source><translation>Consenti all’applicazione di usare la rete</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz (Europa, Africa, Australia, gran parte dell’Asia)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz (Nord America, Brasile, Corea del Sud)</translation></message>
<message><source>%@（默认）</source><translation>%@ (predefinito)</translation></message>
<message><source>宽度</source><translation>Larghezza</translation></message>
<message><source>请输入 %d 至 %d</source><translation>Da %d a %d</translation></message>
<message><source>× %d 像素</source><translation>× %d pixel</translation></message>
<message><source>分辨率</source><translation>Risoluzione</translation></message>
<message><source>自定义</source><translation>Personalizzata</translation></message>
<message><source>图片质量</source><translation>Qualità dell’immagine</translation></message>
<message><source>文件更小</source><translation>File più piccoli</translation></message>
<message><source>细节更多</source><translation>Più dettagli</translation></message>
<message><source>先左页，后右页</source><translation>Prima la pagina sinistra</translation></message>
<message><source>先右页，后左页</source><translation>Prima la pagina destra</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>Impossibile salvare in %@. Scelga un’altra cartella.</translation></message>
<message><source>更改…</source><translation>Cambia…</translation></message>
<message><source>页面文件夹</source><translation>Cartella delle pagine</translation></message>
<message><source>录像文件夹</source><translation>Cartella delle registrazioni</translation></message>
<message><source>截图文件夹</source><translation>Cartella delle schermate</translation></message>
<message><source>通用</source><translation>Generale</translation></message>
<message><source>扫描设置</source><translation>Scansione</translation></message>
<message><source>通知</source><translation>Notifiche</translation></message>
<message><source>语言</source><translation>Lingua</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>L’applicazione si riavvia quando si cambia lingua.</translation></message>
<message><source>帮助</source><translation>Aiuto</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>Quando contatta l’assistenza, alleghi queste informazioni e i registri.</translation></message>
<message><source>隐私</source><translation>Privacy</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>Scansione, modifica ed esportazione avvengono tutte su questo computer. Con questa opzione disattivata, l’applicazione non si collega mai alla rete.</translation></message>
<message><source>光源频率</source><translation>Frequenza di rete</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Scelga la frequenza della rete elettrica locale, in modo che l’illuminazione della stanza non causi sfarfallio o strisce.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>Le dimensioni di ogni scatto. Più pixel danno più dettagli, ma richiedono più tempo e producono file più grandi.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>La densità di pixel salvata con ogni pagina, che ne determina le dimensioni in stampa.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>La qualità JPEG delle nuove pagine scansionate.</translation></message>
<message><source>页面顺序</source><translation>Ordine delle pagine</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>L’ordine in cui le due pagine di un libro aperto vengono aggiunte all’elenco.</translation></message>
<message><source>保存位置</source><translation>Posizione di salvataggio</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Ogni serie di scansioni viene salvata qui in una sottocartella con la data. Una modifica vale dalla serie successiva.</translation></message>
<message><source>录像与截图</source><translation>Registrazioni</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>Dove la telecamera per documenti salva registrazioni e schermate.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Ripristino delle pagine non elaborate</translation></message>
<message><source>停止并清空列表</source><translation>Interrompi e svuota l’elenco</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>L’interruzione svuota l’elenco delle pagine e scarta quelle non ancora elaborate.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>Le pagine già elaborate restano in %@, da dove può importarle di nuovo.</translation></message>
<message><source>恢复这些拍摄？</source><translation>Ripristinare questi scatti?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>L’applicazione non si è chiusa correttamente l’ultima volta. Ripristinare l’elenco delle pagine ed elaborare gli scatti ancora in attesa?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n pagina non è ancora stata elaborata. Andrà persa se non la ripristina.</numerusform><numerusform>%n pagine non sono ancora state elaborate. Andranno perse se non le ripristina.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Scartale</translation></message>
<message><source>恢复</source><translation>Ripristina</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>Selezioni prima i file su cui lavorare nell’elenco a destra.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>Selezioni prima almeno una pagina JPG completata nell’elenco a destra.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Alcune attività in secondo piano non sono terminate. Abbandonarle e uscire?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Riconoscimento del testo: %n attività in sospeso</numerusform><numerusform>Riconoscimento del testo: %n attività in sospeso</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>Uscire ora? L’elenco delle pagine e le sue copie di lavoro verranno svuotati. Le pagine salvate restano nella loro cartella.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n pagina non è ancora stata elaborata. Andrà persa se esce ora.</numerusform><numerusform>%n pagine non sono ancora state elaborate. Andranno perse se esce ora.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>Il firmware è in aggiornamento, quindi non può ancora uscire. Tenga collegato lo scanner.</translation></message>
<message><source>退出</source><translation>Esci</translation></message>
<message><source>正在卸载引擎...</source><translation>Arresto del riconoscimento del testo…</translation></message>
<message><source>正在删除文件…</source><translation>Eliminazione dei file…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>Il disco risponde lentamente. Chiuda di nuovo la finestra per uscire subito: al prossimo avvio questo elenco verrà riproposto.</translation></message>
<message><source>以下文件无法删除：</source><translation>Non è stato possibile eliminare questi file:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Se esce, restano nella loro cartella. Scelga Annulla per tenerli nell’elenco, controlli i permessi della cartella e li elimini di nuovo.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Se riavvia, restano nella loro cartella. Scelga Annulla per tenerli nell’elenco, controlli i permessi della cartella e li elimini di nuovo.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>%n altro errore. Le pagine che non è stato possibile salvare sono segnalate nell’elenco.</numerusform><numerusform>Altri %n errori. Le pagine che non è stato possibile salvare sono segnalate nell’elenco.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner è già in esecuzione.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Impossibile riavviare Skrim Scanner. Lo avvii di nuovo dal desktop.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>«%@» non era terminato alla chiusura dell’applicazione: %n delle sue %@ pagine è rimasta com’era:</numerusform><numerusform>«%@» non era terminato alla chiusura dell’applicazione: %n delle sue %@ pagine sono rimaste com’erano:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>Se ripristina l’elenco, queste pagine saranno selezionate, pronte per essere elaborate di nuovo.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>Non è stato possibile leggere il file delle impostazioni, quindi tutte le impostazioni sono tornate ai valori predefiniti. Controlla la cartella delle pagine e le altre scelte in Impostazioni, in alto a destra nella schermata Pagine.</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>Il vecchio file è conservato come %@.</translation></message>
</context>
</TS>
