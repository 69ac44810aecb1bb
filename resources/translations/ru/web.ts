<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>网络异常，请检查网络连接后再试！</source><translation>Служба недоступна. Проверьте подключение к сети и повторите попытку.</translation></message>
<message><source>服务器长时间没有响应，请稍后再试。</source><translation>Сервер не отвечает. Повторите попытку позже.</translation></message>
<message><source>服务器出错（HTTP %d），请稍后再试。</source><translation>Ошибка сервера (HTTP %d). Повторите попытку позже.</translation></message>
<message><source>无法理解服务器的回复，请稍后再试。</source><translation>Не удалось разобрать ответ сервера. Повторите попытку позже.</translation></message>
<message><source>服务器拒绝了请求（代码 %d）。</source><translation>Сервер отклонил запрос (код %d).</translation></message>
<message><source>已在“扫描文件”页面右上角的“设置 › 隐私”中禁止软件使用网络。</source><translation>Доступ к сети отключён в разделе «Настройки › Конфиденциальность» (вверху справа на экране «Страницы»).</translation></message>
<message><source>尚未设置此服务的地址，可在“扫描文件”页面右上角的“设置 › 隐私”中填写。</source><translation>Адрес этой службы ещё не задан. Его можно ввести в разделе «Настройки › Конфиденциальность» (вверху справа на экране «Страницы»).</translation></message>
<message><source>请先登录。</source><translation>Сначала войдите в учётную запись.</translation></message>
<message><source>服务器没有提供固件文件或其校验值，扫描仪未作更改。</source><translation>Сервер не указал файл прошивки и его контрольную сумму. Сканер не изменён.</translation></message>
<message><source>固件下载失败，扫描仪未作更改。</source><translation>Не удалось загрузить прошивку. Сканер не изменён.</translation></message>
<message><source>下载的固件与校验值不符，可能已损坏或被篡改。扫描仪未作更改。</source><translation>Загруженный файл не совпадает с контрольной суммой: он повреждён или подменён. Сканер не изменён.</translation></message>
<message><source>扫描仪已断开，未写入固件。请重新连接后再试。</source><translation>Сканер был отключён, прошивка не записана. Подключите его и повторите попытку.</translation></message>
<message><source>扫描仪没有接受新固件。请检查 USB 连接后再试。</source><translation>Сканер не принял новую прошивку. Проверьте USB-кабель и повторите попытку.</translation></message>
<message><source>固件已写入，但扫描仪尚未重新连接。请关闭扫描仪电源后再打开。</source><translation>Прошивка записана, но сканер ещё не подключился снова. Выключите и снова включите сканер.</translation></message>
<message><source>固件更新完成，当前版本：%@</source><translation>Прошивка обновлена. Текущая версия: %@</translation></message>
<message><source>未设置</source><translation>Не задано</translation></message>
<message><source>未保存：请输入以 https:// 开头的地址。</source><translation>Не сохранено: введите адрес, начинающийся с https://</translation></message>
<message><source>查看详情</source><translation>Подробнее</translation></message>
<message><source>标为已读</source><translation>Отметить как прочитанное</translation></message>
<message><source>没有消息</source><translation>Сообщений нет</translation></message>
<message><source>每次启动软件时会获取新消息。</source><translation>Новые сообщения загружаются при каждом запуске программы.</translation></message>
<message><source>服务地址</source><translation>Адреса служб</translation></message>
<message><source>没有地址的服务不会被使用。</source><translation>Служба без адреса не используется.</translation></message>
<message><source>更新、消息与反馈</source><translation>Обновления, сообщения и отзывы</translation></message>
<message><source>账号与公式识别</source><translation>Учётная запись и распознавание формул</translation></message>
<message><source>帮助网站</source><translation>Сайт справки</translation></message>
<message><source>无法打开浏览器。请访问：%@</source><translation>Не удалось открыть браузер. Откройте адрес: %@</translation></message>
<message><source>检查更新</source><translation>Проверить обновления</translation></message>
<message><source>前往下载</source><translation>Скачать</translation></message>
<message><source>更新固件</source><translation>Обновить прошивку</translation></message>
<message><source>当前版本</source><translation>Установленная версия</translation></message>
<message><source>正在检查更新…</source><translation>Проверка обновлений…</translation></message>
<message><source>已是最新版本。</source><translation>Установлена последняя версия.</translation></message>
<message><source>扫描仪没有回答型号查询，无法确认固件是否适用。请重新连接扫描仪后再试。</source><translation>Сканер не сообщил свою модель, поэтому нельзя проверить, подходит ли ему предлагаемая прошивка. Подключите сканер заново и повторите попытку.</translation></message>
<message><source>服务器提供的固件不适用于这台扫描仪。</source><translation>Предлагаемая прошивка не подходит для этого сканера.</translation></message>
<message><source>发现新版本：%@</source><translation>Доступна версия %@.</translation></message>
<message><source>更新完成之前，请勿断开扫描仪或关闭其电源。</source><translation>Не отключайте сканер и не выключайте его, пока обновление не завершится.</translation></message>
<message><source>正在下载固件…</source><translation>Загрузка прошивки…</translation></message>
<message><source>正在写入扫描仪…</source><translation>Запись в сканер…</translation></message>
<message><source>扫描仪正在重新启动…</source><translation>Сканер перезапускается…</translation></message>
<message><source>软件有新版本：%@</source><translation>Доступна версия программы %@</translation></message>
<message><source>扫描仪固件有新版本：%@</source><translation>Для вашего сканера доступна прошивка %@</translation></message>
<message><source>来自制造商的通知</source><translation>Сообщение от производителя</translation></message>
<message><source>必须更新后才能继续使用。</source><translation>Чтобы продолжить работу, нужно установить это обновление.</translation></message>
<message><source>版本更新</source><translation>Обновление</translation></message>
<message><source>不再提示此版本</source><translation>Не напоминать об этой версии</translation></message>
<message><source>以后再说</source><translation>Позже</translation></message>
<message><source>立即更新</source><translation>Обновить сейчас</translation></message>
<message><source>登录</source><translation>Войти</translation></message>
<message><source>注册</source><translation>Зарегистрироваться</translation></message>
<message><source>用户名或手机号</source><translation>Имя пользователя или номер телефона</translation></message>
<message><source>登录密码</source><translation>Пароль</translation></message>
<message><source>记住密码，保持登录</source><translation>Запомнить пароль и оставаться в системе</translation></message>
<message><source>请输入用户名和密码。</source><translation>Введите имя пользователя и пароль.</translation></message>
<message><source>正在登录…</source><translation>Выполняется вход…</translation></message>
<message><source>剩余公式识别次数：%@</source><translation>Осталось формул: %@</translation></message>
<message><source>不限</source><translation>без ограничений</translation></message>
<message><source>个人中心</source><translation>Учётная запись</translation></message>
<message><source>退出登录</source><translation>Выйти из учётной записи</translation></message>
<message><source>如果问题持续出现，请退出后重新登录。</source><translation>Если ошибка повторяется, выйдите из учётной записи и войдите снова.</translation></message>
<message><source>问题反馈</source><translation>Сообщить о проблеме</translation></message>
<message><source>反馈</source><translation>Отзыв</translation></message>
<message><source>这一页的处理结果有什么问题？</source><translation>Что не так с этой страницей?</translation></message>
<message><source>意见建议</source><translation>Предложить улучшение</translation></message>
<message><source>您希望我们改进什么？</source><translation>Что нам улучшить?</translation></message>
<message><source>保存为文件…</source><translation>Сохранить в файл…</translation></message>
<message><source>报告包含这一页及其原始照片、激光数据、日志，以及软件版本和扫描仪序列号。</source><translation>В отчёт войдут эта страница, её исходные снимки, данные лазера, журнал, версия программы и серийный номер сканера.</translation></message>
<message><source>将附上软件版本和扫描仪序列号。</source><translation>Будут приложены версия программы и серийный номер сканера.</translation></message>
<message><source>当前无法连接反馈服务，因此将保存为文件，您可以自行发送给技术支持。</source><translation>Служба отзывов сейчас недоступна, поэтому отчёт будет сохранён в файл, который вы сможете сами отправить в службу поддержки.</translation></message>
<message><source>请先填写描述。</source><translation>Сначала добавьте описание.</translation></message>
<message><source>正在发送…</source><translation>Отправка…</translation></message>
<message><source>正在保存…</source><translation>Сохранение…</translation></message>
<message><source>已发送，感谢您的反馈。</source><translation>Отправлено. Спасибо за отзыв!</translation></message>
<message><source>已保存至 %@</source><translation>Сохранено: %@</translation></message>
<message><source>无法保存报告：%@</source><translation>Не удалось сохранить отчёт: %@</translation></message>
<message><source>技术支持</source><translation>Техническая поддержка</translation></message>
<message><source>日志文件夹</source><translation>Папка журналов</translation></message>
<message><source>在线帮助</source><translation>Справка в интернете</translation></message>
<message><source>软件更新</source><translation>Обновление программы</translation></message>
<message><source>每次启动时，软件也会自动检查更新。</source><translation>Программа также проверяет обновления при каждом запуске.</translation></message>
<message><source>固件更新</source><translation>Обновление прошивки</translation></message>
<message><source>固件是扫描仪内部的程序。更新需要几分钟，之后扫描仪会重新启动。</source><translation>Прошивка — это программа внутри сканера. Обновление занимает несколько минут, после чего сканер перезапускается.</translation></message>
<message><source>消息通知</source><translation>Сообщения</translation></message>
<message><source>来自制造商的消息。</source><translation>Новости от производителя.</translation></message>
<message><source>有新版本</source><translation>Доступна новая версия</translation></message>
<message><source>有未读消息</source><translation>Есть непрочитанные сообщения</translation></message>
<message><source>查看账号信息</source><translation>Посмотреть учётную запись</translation></message>
<message><source>登录账号</source><translation>Войти в учётную запись</translation></message>
<message><source>未登录</source><translation>Вход не выполнен</translation></message>
<message><source>如何扫描书籍+其他教程</source><translation>Сканирование книг и другие уроки</translation></message>
<message><source>官方教程</source><translation>Уроки</translation></message>
<message numerus="yes"><source>%@ (点击 %n 次消失)</source><translation><numerusform>%@ (осталось %n нажатие)</numerusform><numerusform>%@ (осталось %n нажатия)</numerusform><numerusform>%@ (осталось %n нажатий)</numerusform></translation></message>
<message><source>公式识别</source><translation>Формулы</translation></message>
<message><source>公式云识别</source><translation>Распознавание формул</translation></message>
<message><source>设备异常
请检查设备连接后重试！</source><translation>Сканер не подключён.
Проверьте кабель и повторите попытку.</translation></message>
<message><source>还没有框选,请框选后再识别！</source><translation>Сначала обведите формулу рамкой.</translation></message>
<message><source>【%@】%@%@</source><translation>%@, %@ %@</translation></message>
<message><source>任务</source><translation>задача</translation></message>
<message><source>正在进行公式识别</source><translation>Распознавание формул…</translation></message>
<message><source>框选公式</source><translation>Выделение формул</translation></message>
<message><source>在每个公式周围拖出一个框，最多 %d 个。框内的图片将发送到识别服务。</source><translation>Обведите рамкой каждую формулу, не более %d. Изображения в рамках будут отправлены в службу распознавания.</translation></message>
<message><source>已框选：%d / %d</source><translation>Рамок: %d из %d</translation></message>
<message><source>结果是一个 Word 文档，完成后自动打开。请另存该文档：退出软件时它会被删除。</source><translation>Результат откроется как документ Word. Сохраните его копию: при выходе из программы он будет удалён.</translation></message>
<message><source>账号</source><translation>Учётная запись</translation></message>
<message><source>识别</source><translation>Распознать</translation></message>
<message><source>公式识别任务</source><translation>Задачи распознавания формул</translation></message>
<message><source>公式识别需要联网使用，请先登录账号。</source><translation>Формулы распознаёт онлайн-служба. Чтобы воспользоваться ею, войдите в учётную запись.</translation></message>
<message><source>公式</source><translation>Формулы</translation></message>
</context>
</TS>
