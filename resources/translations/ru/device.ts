<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>电脑繁忙，自动扫描可能漏掉翻页。请检查最后几页，并在每次拍摄完成后再翻页。</source><translation>Компьютер сильно загружен, поэтому автоматическое сканирование может пропустить перелистывание. Проверьте последние страницы и перелистывайте следующую только после того, как сделан снимок.</translation></message>
<message><source>刚拍摄的页面未能保存。请检查磁盘空间，然后重新扫描该页。
%@</source><translation>Не удалось сохранить только что снятую страницу. Проверьте, есть ли место на диске, и отсканируйте эту страницу ещё раз.
%@</translation></message>
<message><source>未找到设备助手，暂时无法扫描。请安装 skrim-scanner 软件包；如已安装，请在终端运行：
%@</source><translation>Сканирование недоступно: не найден помощник устройства. Установите пакет skrim-scanner, а если он уже установлен, выполните в терминале:
%@</translation></message>
<message><source>设备助手拒绝访问扫描仪。请在当前登录的本地桌面会话中运行本程序，并确认 polkit 服务正在运行。</source><translation>Помощник устройства отказал в доступе к сканеру. Запустите программу в активном локальном сеансе рабочего стола и убедитесь, что служба polkit запущена.</translation></message>
<message><source>文件类型：</source><translation>Тип файла:</translation></message>
<message><source>扫描仪的摄像头正被另一个程序使用。请关闭该程序，然后拔下 USB 线再重新插上。</source><translation>Камеру сканера использует другая программа. Закройте эту программу, затем отсоедините USB-кабель и подключите его снова.</translation></message>
</context>
</TS>
