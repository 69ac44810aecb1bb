<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>关闭</source><translation>Закрыть</translation></message>
<message><source>警告</source><translation>Внимание</translation></message>
<message><source>完成</source><translation>Готово</translation></message>
<message><source>进度</source><translation>Ход выполнения</translation></message>
<message><source>减小</source><translation>Уменьшить</translation></message>
<message><source>增大</source><translation>Увеличить</translation></message>
<message><source>扫描仪已连接</source><translation>Сканер подключён</translation></message>
<message><source>%@ 已连接</source><translation>%@ подключён</translation></message>
<message><source>无法识别扫描仪的型号</source><translation>Сканер не распознан</translation></message>
<message><source>请重新插拔 USB 线；若仍无法识别，请更新软件。</source><translation>Отсоедините сканер и подключите его снова. Если это не поможет, обновите программу.</translation></message>
<message><source>未连接扫描仪</source><translation>Сканер не подключён</translation></message>
<message><source>请用 USB 线连接扫描仪并打开电源。</source><translation>Подключите сканер USB-кабелем и включите его.</translation></message>
<message><source>扫描文件</source><translation>Страницы</translation></message>
<message><source>展台视频</source><translation>Видео</translation></message>
<message><source>设置</source><translation>Настройки</translation></message>
<message><source>把书籍和文件变成平整、清晰的电子文档。</source><translation>Превращайте книги и документы в ровные и чистые электронные страницы.</translation></message>
<message><source>扫描仪</source><translation>Сканер</translation></message>
<message><source>扫描、整理并导出页面。</source><translation>Сканируйте страницы, приводите их в порядок и экспортируйте в PDF или текст.</translation></message>
<message><source>视频展台</source><translation>Документ-камера</translation></message>
<message><source>展示实时画面，进行标注和录制。</source><translation>Показывайте изображение с камеры в реальном времени, рисуйте на нём и записывайте.</translation></message>
<message><source>您在哪里购买了扫描仪？</source><translation>Где вы купили сканер?</translation></message>
<message><source>这个问题只会出现一次，也可以跳过。</source><translation>Мы спрашиваем только один раз, и этот вопрос можно пропустить.</translation></message>
<message><source>Skrim 在线商店</source><translation>Интернет-магазин Skrim</translation></message>
<message><source>其他渠道</source><translation>В другом месте</translation></message>
<message><source>下一步</source><translation>Далее</translation></message>
<message><source>上一步</source><translation>Назад</translation></message>
<message><source>跳过</source><translation>Пропустить</translation></message>
<message><source>留下您的电子邮箱</source><translation>Оставьте свой адрес электронной почты</translation></message>
<message><source>邮箱地址将连同您的回答一起发送给制造商。</source><translation>Адрес будет отправлен производителю вместе с вашим ответом.</translation></message>
<message><source>电子邮箱地址</source><translation>Адрес электронной почты</translation></message>
<message><source>发送</source><translation>Отправить</translation></message>
<message><source>请输入电子邮箱地址</source><translation>Введите адрес электронной почты.</translation></message>
<message><source>请正确填写邮箱地址</source><translation>Это не похоже на адрес электронной почты. Проверьте его.</translation></message>
<message><source>连接扫描仪后，可在此设置分辨率、DPI 等选项。</source><translation>Разрешение, DPI и другие параметры появятся здесь, когда сканер будет подключён.</translation></message>
<message><source>此扫描仪没有可在这里更改的设置。</source><translation>У этого сканера здесь нет настроек, которые можно изменить.</translation></message>
<message><source>切换语言需要重启软件，文件列表将被清空，已保存的页面仍在其文件夹中。是否立即重启？</source><translation>Чтобы сменить язык, программу нужно перезапустить. Список страниц будет очищен, сохранённые страницы останутся в своей папке. Перезапустить сейчас?</translation></message>
<message><source>无法保存所选的语言，软件不会重启。</source><translation>Не удалось сохранить язык, поэтому программа не будет перезапущена.</translation></message>
<message><source>重启将放弃未完成的后台任务。</source><translation>При перезапуске незавершённые фоновые задачи будут прерваны.</translation></message>
<message><source>立即重启</source><translation>Перезапустить</translation></message>
<message><source>软件版本</source><translation>Версия</translation></message>
<message><source>设备型号</source><translation>Модель</translation></message>
<message><source>序列号</source><translation>Серийный номер</translation></message>
<message><source>固件版本</source><translation>Прошивка</translation></message>
<message><source>打开日志文件夹</source><translation>Открыть папку журналов</translation></message>
<message><source>无法打开文件管理器。日志位于 %@</source><translation>Не удалось открыть файловый менеджер. Журналы находятся здесь: %@</translation></message>
<message><source>允许软件使用网络</source><translation>Разрешить программе доступ к сети</translation></message>
<message><source>50 Hz（中国大陆、欧洲、非洲、澳大利亚等）</source><translation>50 Гц (Европа, Африка, Австралия, большая часть Азии)</translation></message>
<message><source>60 Hz（北美、巴西、韩国等）</source><translation>60 Гц (Северная Америка, Бразилия, Южная Корея)</translation></message>
<message><source>%@（默认）</source><translation>%@ (по умолчанию)</translation></message>
<message><source>宽度</source><translation>Ширина</translation></message>
<message><source>请输入 %d 至 %d</source><translation>От %d до %d</translation></message>
<message><source>× %d 像素</source><translation>× %d пикс.</translation></message>
<message><source>分辨率</source><translation>Разрешение</translation></message>
<message><source>自定义</source><translation>Своё</translation></message>
<message><source>图片质量</source><translation>Качество изображения</translation></message>
<message><source>文件更小</source><translation>Файлы меньше</translation></message>
<message><source>细节更多</source><translation>Больше деталей</translation></message>
<message><source>先左页，后右页</source><translation>Сначала левая страница</translation></message>
<message><source>先右页，后左页</source><translation>Сначала правая страница</translation></message>
<message><source>无法写入 %@，请选择其他文件夹。</source><translation>Не удаётся сохранить файлы в %@. Выберите другую папку.</translation></message>
<message><source>更改…</source><translation>Изменить…</translation></message>
<message><source>页面文件夹</source><translation>Папка для страниц</translation></message>
<message><source>录像文件夹</source><translation>Папка для видеозаписей</translation></message>
<message><source>截图文件夹</source><translation>Папка для снимков экрана</translation></message>
<message><source>通用</source><translation>Общие</translation></message>
<message><source>扫描设置</source><translation>Сканирование</translation></message>
<message><source>通知</source><translation>Уведомления</translation></message>
<message><source>语言</source><translation>Язык</translation></message>
<message><source>切换语言后，软件将重新启动。</source><translation>При смене языка программа перезапустится.</translation></message>
<message><source>帮助</source><translation>Справка</translation></message>
<message><source>联系技术支持时，请提供以下信息和日志。</source><translation>Обращаясь в службу поддержки, приложите эти сведения и журналы.</translation></message>
<message><source>隐私</source><translation>Конфиденциальность</translation></message>
<message><source>扫描、编辑和导出都在本机完成。关闭此项后，软件不会连接网络。</source><translation>Сканирование, редактирование и экспорт выполняются на этом компьютере. Если отключить этот параметр, программа никогда не будет подключаться к сети.</translation></message>
<message><source>光源频率</source><translation>Частота сети</translation></message>
<message><source>请选择当地的电网频率，以免灯光使画面闪烁或出现条纹。</source><translation>Выберите частоту электросети в вашем регионе, чтобы освещение в комнате не вызывало мерцания или полос.</translation></message>
<message><source>每次拍摄的像素数。分辨率越高，细节越多，处理越慢，文件也越大。</source><translation>Размер каждого снимка. Больше пикселей — больше деталей, но обработка дольше, а файлы больше.</translation></message>
<message><source>写入页面文件的像素密度，决定打印时的尺寸。</source><translation>Плотность пикселей, записываемая в каждую страницу; от неё зависит размер при печати.</translation></message>
<message><source>新扫描页面的 JPEG 质量。</source><translation>Качество JPEG для новых отсканированных страниц.</translation></message>
<message><source>页面顺序</source><translation>Порядок страниц</translation></message>
<message><source>扫描书籍时，左右两页在列表中的先后顺序。</source><translation>Порядок, в котором две страницы раскрытой книги добавляются в список.</translation></message>
<message><source>保存位置</source><translation>Место сохранения</translation></message>
<message><source>每一批扫描都保存在此处以日期命名的子文件夹中。更改从下一批开始生效。</source><translation>Каждый сеанс сканирования сохраняется здесь во вложенную папку с датой в имени. Изменение вступит в силу со следующего сеанса.</translation></message>
<message><source>录像与截图</source><translation>Видеозаписи</translation></message>
<message><source>视频展台的录像和截图的保存位置。</source><translation>Куда документ-камера сохраняет видеозаписи и снимки экрана.</translation></message>
<message><source>正在恢复未处理的页面</source><translation>Восстановление необработанных страниц</translation></message>
<message><source>停止并清空列表</source><translation>Остановить и очистить список</translation></message>
<message><source>停止后，页面列表将被清空，尚未处理的页面将被放弃。</source><translation>Остановка очистит список страниц, а ещё не обработанные страницы будут отброшены.</translation></message>
<message><source>已处理的页面仍保存在 %@ 中，可从那里重新导入。</source><translation>Уже обработанные страницы останутся в %@, откуда их можно импортировать снова.</translation></message>
<message><source>恢复这些拍摄？</source><translation>Восстановить эти снимки?</translation></message>
<message><source>检测到软件异常退出，恢复上次的文件列表或处理任务？</source><translation>Прошлый сеанс программы завершился некорректно. Восстановить список страниц и обработать снимки, которые ещё ждали обработки?</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。若不恢复，这些页面将被放弃。</source><translation><numerusform>%n страница ещё не обработана и без восстановления будет потеряна.</numerusform><numerusform>%n страницы ещё не обработаны и без восстановления будут потеряны.</numerusform><numerusform>%n страниц ещё не обработаны и без восстановления будут потеряны.</numerusform></translation></message>
<message><source>放弃这些页面</source><translation>Отказаться от них</translation></message>
<message><source>恢复</source><translation>Восстановить</translation></message>
<message><source>请先在右侧列表中选取目标文件，再重试！</source><translation>Сначала отметьте в списке справа файлы, с которыми нужно работать.</translation></message>
<message><source>请先在右侧列表中选取JPG文件，再重试！</source><translation>Сначала отметьте в списке справа хотя бы одну готовую страницу JPG.</translation></message>
<message><source>当前存在未完成的后台任务，是否放弃并强制退出？</source><translation>Некоторые фоновые задачи не завершены. Прервать их и выйти?</translation></message>
<message numerus="yes"><source>OCR：%n 个任务</source><translation><numerusform>Распознавание текста: %n задача в работе</numerusform><numerusform>Распознавание текста: %n задачи в работе</numerusform><numerusform>Распознавание текста: %n задач в работе</numerusform></translation></message>
<message><source>缓存数据将被清空，确定退出？</source><translation>Выйти сейчас? Список страниц и рабочие копии будут удалены. Сохранённые страницы останутся в своей папке.</translation></message>
<message numerus="yes"><source>尚未处理的页面：%n。现在退出将放弃这些页面。</source><translation><numerusform>%n страница ещё не обработана и будет потеряна, если выйти сейчас.</numerusform><numerusform>%n страницы ещё не обработаны и будут потеряны, если выйти сейчас.</numerusform><numerusform>%n страниц ещё не обработаны и будут потеряны, если выйти сейчас.</numerusform></translation></message>
<message><source>正在更新固件，完成之前无法退出。请勿断开扫描仪。</source><translation>Идёт обновление прошивки, поэтому выйти пока нельзя. Не отключайте сканер.</translation></message>
<message><source>退出</source><translation>Выйти</translation></message>
<message><source>正在卸载引擎...</source><translation>Остановка распознавания текста…</translation></message>
<message><source>正在删除文件…</source><translation>Удаление файлов…</translation></message>
<message><source>磁盘响应缓慢。再次关闭窗口可立即退出，下次启动时将再次提供此列表。</source><translation>Диск отвечает медленно. Закройте окно ещё раз, чтобы выйти сейчас; при следующем запуске этот список будет предложен снова.</translation></message>
<message><source>以下文件无法删除：</source><translation>Не удалось удалить эти файлы:</translation></message>
<message><source>退出后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Если выйти, они останутся в своей папке. Нажмите «Отмена», чтобы они остались в списке, проверьте права доступа к папке и удалите их снова.</translation></message>
<message><source>重启后，它们将留在所在的文件夹中。取消则它们仍在列表中，您可以检查文件夹权限后再删除。</source><translation>Если перезапустить, они останутся в своей папке. Нажмите «Отмена», чтобы они остались в списке, проверьте права доступа к папке и удалите их снова.</translation></message>
<message numerus="yes"><source>其他错误：%n。未能保存的页面已在列表中标出。</source><translation><numerusform>Ещё %n ошибка. Страницы, которые не удалось сохранить, отмечены в списке.</numerusform><numerusform>Ещё %n ошибки. Страницы, которые не удалось сохранить, отмечены в списке.</numerusform><numerusform>Ещё %n ошибок. Страницы, которые не удалось сохранить, отмечены в списке.</numerusform></translation></message>
<message><source>软件已在运行。</source><translation>Skrim Scanner уже запущен.</translation></message>
<message><source>软件未能重新启动，请从桌面再次打开。</source><translation>Не удалось перезапустить Skrim Scanner. Запустите его снова с рабочего стола.</translation></message>
<message numerus="yes"><source>程序退出时，“%@”尚未完成：其 %@ 页中有 %n 页保持原样：</source><translation><numerusform>Операция «%@» не завершилась при закрытии программы: %n из %@ страниц осталась без изменений:</numerusform><numerusform>Операция «%@» не завершилась при закрытии программы: %n из %@ страниц остались без изменений:</numerusform><numerusform>Операция «%@» не завершилась при закрытии программы: %n из %@ страниц остались без изменений:</numerusform></translation></message>
<message><source>恢复列表时，这些页面将被勾选，以便再次处理。</source><translation>Если восстановить список, эти страницы будут отмечены, чтобы их можно было обработать снова.</translation></message>
<message><source>设置文件无法读取，所有设置已恢复为默认值。请在“扫描文件”页面右上角的“设置”中检查页面文件夹和其他选项。</source><translation>Не удалось прочитать файл настроек, поэтому все настройки сброшены к значениям по умолчанию. Проверьте папку для страниц и другие параметры в разделе «Настройки» (вверху справа на экране «Страницы»).</translation></message>
<message><source>原来的文件已保留为 %@。</source><translation>Прежний файл сохранён как %@.</translation></message>
</context>
</TS>
