<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>图像处理服务意外退出。</source><translation>Usługa przetwarzania obrazów nieoczekiwanie się zatrzymała.</translation></message>
<message><source>无法读取图像。</source><translation>Nie udało się odczytać obrazu.</translation></message>
<message><source>重扫的页面未能处理。</source><translation>Nie udało się przetworzyć nowego skanu.</translation></message>
<message><source>无法按这些线展平页面。</source><translation>Nie udało się wyprostować strony według tych linii.</translation></message>
<message><source>无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。</source><translation>Nie udało się zapisać danych odzyskiwania, więc w razie awarii strony oczekujące na przetworzenie mogą zostać utracone. Sprawdź wolne miejsce na dysku.</translation></message>
<message><source>无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：</source><translation>Nie udało się zapisać danych odzyskiwania, więc te pliki nie zostały usunięte i pozostają na liście. Sprawdź wolne miejsce na dysku:</translation></message>
<message><source>无法为后面的页面重新编号，插入的页面已另取名为 %@。</source><translation>Nie udało się przenumerować kolejnych stron, więc wstawiona strona otrzymała nazwę %@.</translation></message>
<message><source>重扫未能保存，原页面保持不变。请重新扫描该页。</source><translation>Nie udało się zapisać nowego skanu; poprzednia strona została zachowana. Zeskanuj tę stronę ponownie.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。</source><translation>Nie udało się zapisać: %@. Zdjęcia zostały zachowane: sprawdź wolne miejsce na dysku i uprawnienia do zapisu w folderze, a potem spróbuj ponownie.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。</source><translation>Nie udało się zapisać: %@. Zdjęcia zostały zachowane: zamknij inne programy, aby zwolnić pamięć, a potem spróbuj ponownie.</translation></message>
<message><source>%@ 未能保存，拍摄的原图已保留。请重试。</source><translation>Nie udało się zapisać: %@. Zdjęcia zostały zachowane: spróbuj ponownie.</translation></message>
<message><source>%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。</source><translation>Nie udało się zapisać: %@. Dysk jest pełny. Zdjęcia zostały zachowane: zwolnij miejsce na dysku, a potem spróbuj ponownie.</translation></message>
<message><source>以下文件无法复制，未被插入：</source><translation>Nie udało się skopiować tych plików, więc nie zostały wstawione:</translation></message>
<message><source>不能使用文件名 %@。</source><translation>Nie można użyć nazwy pliku %@.</translation></message>
<message><source>%@ 已更改，其余页面保持原样。</source><translation>Zmieniono: %@. Pozostałe strony są bez zmian.</translation></message>
<message><source>已导入 %d 个文件，%d 个文件未导入。</source><translation>Zaimportowane pliki: %d. Pominięte pliki: %d.</translation></message>
<message><source>不是 JPEG 图片</source><translation>nie jest obrazem JPEG</translation></message>
<message><source>不是图片</source><translation>nie jest obrazem</translation></message>
<message><source>文件为空</source><translation>pusty plik</translation></message>
<message><source>已损坏或不完整</source><translation>uszkodzony lub niekompletny</translation></message>
<message><source>文件过大</source><translation>zbyt duży</translation></message>
<message><source>页面会大于本程序能读取的大小。</source><translation>Strona byłaby większa, niż ten program potrafi odczytać.</translation></message>
<message><source>文件名无法读取</source><translation>nie można odczytać nazwy</translation></message>
<message><source>无权读取此文件</source><translation>brak uprawnień do odczytu</translation></message>
<message><source>此类 JPEG 无法读取</source><translation>tego rodzaju JPEG nie można odczytać</translation></message>
<message><source>%@：%@</source><translation>%@: %@</translation></message>
<message><source>只能导入 JPEG 文件。</source><translation>Można importować tylko pliki JPEG.</translation></message>
<message><source>无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。</source><translation>Nie można odczytać folderu %@. Sprawdź, czy nadal istnieje i czy masz uprawnienia do odczytu.</translation></message>
<message><source>上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。</source><translation>Nie udało się przywrócić poprzedniej sesji: program nie zakończył działania prawidłowo, a jego dane odzyskiwania są uszkodzone.</translation></message>
<message><source>损坏的记录已另存于 %@。</source><translation>Uszkodzone dane odzyskiwania zachowano w %@.</translation></message>
<message><source>该次工作的拍摄仍在 %@ 中，可以重新处理为页面。</source><translation>Zdjęcia z tamtej sesji nadal są w %@ i można je ponownie przetworzyć na strony.</translation></message>
<message><source>上次工作的以下拍摄无法读取，不能恢复为页面：</source><translation>Tych zdjęć z ostatniej sesji nie można odczytać ani przetworzyć na strony:</translation></message>
<message><source>上次工作的以下页面已不在磁盘上，也无法重新生成：</source><translation>Tych stron z ostatniej sesji nie ma już na dysku i nie można ich ponownie utworzyć:</translation></message>
<message><source>与 %@ 同一对开页的另一页</source><translation>Druga strona rozkładówki z %@</translation></message>
<message><source>这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。</source><translation>Druga strona tej kartki, %@, nie została jeszcze do niej dołączona. Spróbuj ponownie drugą stronę lub ją usuń, a potem edytuj kartkę.</translation></message>
<message><source>这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。</source><translation>Druga strona tej kartki, %@, jest właśnie do niej dołączana. Edytuj kartkę, gdy to się zakończy.</translation></message>
</context>
</TS>
