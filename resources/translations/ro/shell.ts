<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Închide</translation></message>
<message><source>警告</source><translation>Atenție</translation></message>
<message><source>完成</source><translation>Gata</translation></message>
<message><source>进度</source><translation>Progres</translation></message>
<message><source>减小</source><translation>Micșorează</translation></message>
<message><source>增大</source><translation>Mărește</translation></message>
<message><source>扫描仪已连接</source><translation>Scaner conectat</translation></message>
<message><source>%@ 已连接</source><translation>%@ conectat</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Scaner nerecunoscut</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Deconectați scanerul și conectați-l din nou. Dacă nu ajută, actualizați această aplicație.</translation></message>
<message><source>未连接扫描仪</source><translation>Niciun scaner conectat</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Conectați cablul USB al scanerului și porniți-l.</translation></message>
<message><source>扫描文件</source><translation>Pagini</translation></message>
<message><source>展台视频</source><translation>Videoclipuri</translation></message>
<message><source>设置</source><translation>Setări</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Transformă cărțile și documentele în pagini digitale plane și curate.</translation></message>
<message><source>扫描仪</source><translation>Scaner</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Scanarea, ordonarea și exportul paginilor ca PDF sau text.</translation></message>
<message><source>视频展台</source><translation>Cameră pentru documente</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Prezentarea imaginii în direct, cu adnotări și înregistrare.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>De unde ați cumpărat scanerul?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>Întrebăm o singură dată și puteți sări peste întrebare.</translation></message>
<message><source>Skrim 在线商店</source><translation>Magazinul online Skrim</translation></message>
<message><source>其他渠道</source><translation>Din altă parte</translation></message>
<message><source>下一步</source><translation>Înainte</translation></message>
<message><source>上一步</source><translation>Înapoi</translation></message>
<message><source>跳过</source><translation>Omite</translation></message>
<message><source>留下您的电子邮箱</source><translation>Lăsați-ne adresa dumneavoastră de e-mail</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>Ea este trimisă producătorului împreună cu răspunsul dumneavoastră.</translation></message>
<message><source>电子邮箱地址</source><translation>Adresă de e-mail</translation></message>
<message><source>发送</source><translation>Trimite</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Introduceți adresa de e-mail.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>Aceasta nu pare o adresă de e-mail. Verificați-o.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>Rezoluția, DPI și alte opțiuni apar aici după conectarea unui scaner.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>Acest scaner nu are aici setări de modificat.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>Aplicația trebuie repornită pentru a schimba limba. Lista de pagini va fi golită; paginile salvate rămân în dosarul lor. Reporniți acum?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>Limba nu a putut fi salvată, așa că aplicația nu repornește.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>Repornirea renunță la sarcinile în fundal care nu s-au încheiat.</translation></message>
<message><source>立即重启</source><translation>Repornește</translation></message>
<message><source>软件版本</source><translation>Versiune</translation></message>
<message><source>设备型号</source><translation>Model</translation></message>
<message><source>序列号</source><translation>Număr de serie</translation></message>
<message><source>固件版本</source><translation>Firmware</translation></message>
<message><source>打开日志文件夹</source><translation>Deschide dosarul jurnalelor</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>Nu s-a putut deschide niciun manager de fișiere. Jurnalele se află în %@</translation></message>
<message><source>允许软件使用网络</source><translation>Permite aplicației să folosească rețeaua</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Hz (Europa, Africa, Australia, cea mai mare parte a Asiei)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Hz (America de Nord, Brazilia, Coreea de Sud)</translation></message>
<message><source>%@（默认）</source><translation>%@ (implicit)</translation></message>
<message><source>宽度</source><translation>Lățime</translation></message>
<message><source>请输入 %d 至 %d</source><translation>Între %d și %d</translation></message>
<message><source>× %d 像素</source><translation>× %d pixeli</translation></message>
<message><source>分辨率</source><translation>Rezoluție</translation></message>
<message><source>自定义</source><translation>Personalizată</translation></message>
<message><source>图片质量</source><translation>Calitatea imaginii</translation></message>
<message><source>文件更小</source><translation>Fișiere mai mici</translation></message>
<message><source>细节更多</source><translation>Mai multe detalii</translation></message>
<message><source>先左页，后右页</source><translation>Întâi pagina din stânga</translation></message>
<message><source>先右页，后左页</source><translation>Întâi pagina din dreapta</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>Nu se poate salva nimic în %@. Alegeți alt dosar.</translation></message>
<message><source>更改…</source><translation>Schimbă…</translation></message>
<message><source>页面文件夹</source><translation>Dosarul paginilor</translation></message>
<message><source>录像文件夹</source><translation>Dosarul înregistrărilor</translation></message>
<message><source>截图文件夹</source><translation>Dosarul capturilor de ecran</translation></message>
<message><source>通用</source><translation>General</translation></message>
<message><source>扫描设置</source><translation>Scanare</translation></message>
<message><source>通知</source><translation>Notificări</translation></message>
<message><source>语言</source><translation>Limbă</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>Aplicația repornește când schimbați limba.</translation></message>
<message><source>帮助</source><translation>Ajutor</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>Când contactați asistența, includeți aceste informații și jurnalele.</translation></message>
<message><source>隐私</source><translation>Confidențialitate</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>Scanarea, editarea și exportul se fac în întregime pe acest calculator. Cu această opțiune dezactivată, aplicația nu se conectează niciodată la rețea.</translation></message>
<message><source>光源频率</source><translation>Frecvența rețelei electrice</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Alegeți frecvența rețelei electrice din zona dumneavoastră, pentru ca iluminatul din încăpere să nu producă pâlpâire sau dungi.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>Mărimea fiecărei fotografii. Mai mulți pixeli dau mai multe detalii, dar durează mai mult și produc fișiere mai mari.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>Densitatea de pixeli salvată cu fiecare pagină, care stabilește mărimea ei la imprimare.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>Calitatea JPEG a paginilor scanate de acum înainte.</translation></message>
<message><source>页面顺序</source><translation>Ordinea paginilor</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>Ordinea în care cele două pagini ale unei cărți deschise sunt adăugate în listă.</translation></message>
<message><source>保存位置</source><translation>Locul de salvare</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Fiecare serie de scanări este pusă aici într-un subdosar cu data. O schimbare se aplică de la seria următoare.</translation></message>
<message><source>录像与截图</source><translation>Înregistrări</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>Unde salvează camera pentru documente înregistrările și capturile de ecran.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Se restaurează paginile neprelucrate</translation></message>
<message><source>停止并清空列表</source><translation>Opriți și goliți lista</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>Oprirea golește lista de pagini și renunță la paginile încă neprocesate.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>Paginile deja procesate rămân în %@, de unde le puteți importa din nou.</translation></message>
<message><source>恢复这些拍摄？</source><translation>Restaurați aceste fotografii?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>Aplicația nu s-a închis corect data trecută. Restaurați lista de pagini și prelucrați fotografiile care încă așteptau?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n pagină nu a fost încă prelucrată. Se va pierde dacă nu o restaurați.</numerusform><numerusform>%n pagini nu au fost încă prelucrate. Se vor pierde dacă nu le restaurați.</numerusform><numerusform>%n de pagini nu au fost încă prelucrate. Se vor pierde dacă nu le restaurați.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Renunță la ele</translation></message>
<message><source>恢复</source><translation>Restaurează</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>Bifați mai întâi fișierele de prelucrat în lista din dreapta.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>Bifați mai întâi cel puțin o pagină JPG terminată în lista din dreapta.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Unele sarcini în fundal nu s-au încheiat. Renunțați la ele și ieșiți?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Recunoaștere text: %n sarcină în curs</numerusform><numerusform>Recunoaștere text: %n sarcini în curs</numerusform><numerusform>Recunoaștere text: %n de sarcini în curs</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>Ieșiți acum? Lista de pagini și copiile ei de lucru vor fi golite. Paginile salvate rămân în dosarul lor.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n pagină nu a fost încă prelucrată. Se va pierde dacă ieșiți acum.</numerusform><numerusform>%n pagini nu au fost încă prelucrate. Se vor pierde dacă ieșiți acum.</numerusform><numerusform>%n de pagini nu au fost încă prelucrate. Se vor pierde dacă ieșiți acum.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>Firmware-ul se actualizează, așa că nu puteți ieși încă. Lăsați scanerul conectat.</translation></message>
<message><source>退出</source><translation>Ieșire</translation></message>
<message><source>正在卸载引擎...</source><translation>Se oprește recunoașterea textului…</translation></message>
<message><source>正在删除文件…</source><translation>Se șterg fișierele…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>Discul răspunde încet. Închideți din nou fereastra ca să ieșiți acum; la următoarea pornire, această listă va fi oferită din nou.</translation></message>
<message><source>以下文件无法删除：</source><translation>Aceste fișiere nu au putut fi șterse:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Dacă ieșiți, rămân în dosarul lor. Alegeți Anulează ca să rămână în listă, verificați permisiunile dosarului și ștergeți-le din nou.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Dacă reporniți, rămân în dosarul lor. Alegeți Anulează ca să rămână în listă, verificați permisiunile dosarului și ștergeți-le din nou.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>Încă %n eroare. Paginile care nu au putut fi salvate sunt marcate în listă.</numerusform><numerusform>Încă %n erori. Paginile care nu au putut fi salvate sunt marcate în listă.</numerusform><numerusform>Încă %n de erori. Paginile care nu au putut fi salvate sunt marcate în listă.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner rulează deja.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Skrim Scanner nu a putut reporni. Porniți-l din nou de pe desktop.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>Operația „%@” nu se terminase la închiderea aplicației: %n din %@ pagini a rămas neschimbată:</numerusform><numerusform>Operația „%@” nu se terminase la închiderea aplicației: %n din %@ pagini au rămas neschimbate:</numerusform><numerusform>Operația „%@” nu se terminase la închiderea aplicației: %n din %@ pagini au rămas neschimbate:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>Dacă restaurați lista, aceste pagini vor fi bifate, ca să le puteți prelucra din nou.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>Fișierul de setări nu a putut fi citit, așa că toate setările au revenit la valorile implicite. Verificați dosarul paginilor și celelalte opțiuni în Setări, în colțul din dreapta sus al ecranului Pagini.</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>Fișierul vechi este păstrat ca %@.</translation></message>
</context>
</TS>
