<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
<name>Skrim</name>
<message><source>预览</source><translation>Podgląd</translation></message>
<message><source>第一页</source><translation>Pierwsza strona</translation></message>
<message><source>上一页</source><translation>Poprzednia strona</translation></message>
<message><source>下一页</source><translation>Następna strona</translation></message>
<message><source>最后一页</source><translation>Ostatnia strona</translation></message>
<message><source>页码</source><translation>Numer strony</translation></message>
<message numerus="yes"><source>以及另外 %n 个</source><translation><numerusform>i jeszcze %n</numerusform><numerusform>i jeszcze %n</numerusform><numerusform>i jeszcze %n</numerusform></translation></message>
<message><source>正在处理此页</source><translation>Ta strona jest przetwarzana</translation></message>
<message><source>处理完成后会自动显示。</source><translation>Pojawi się tutaj, gdy tylko będzie gotowa.</translation></message>
<message><source>此页未能保存</source><translation>Nie udało się zapisać tej strony</translation></message>
<message><source>拍摄的原图已保留。请点击该行的保存按钮重试。</source><translation>Jej zdjęcie zostało zachowane. Kliknij przycisk zapisu w jej wierszu, aby spróbować ponownie.</translation></message>
<message><source>无法显示此页</source><translation>Nie można wyświetlić tej strony</translation></message>
<message><source>文件可能已损坏。请重新扫描或删除此页。</source><translation>Jej plik może być uszkodzony. Zeskanuj stronę ponownie lub ją usuń.</translation></message>
<message><source>自适应</source><translation>Dopasuj</translation></message>
<message><source>自适应宽高</source><translation>Dopasuj do okna</translation></message>
<message><source>1:1显示</source><translation>Rzeczywisty rozmiar</translation></message>
<message><source>是否保存对当前文件的更改？</source><translation>Zapisać zmiany tej strony?</translation></message>
<message><source>保存</source><translation>Zapisz</translation></message>
<message><source>不保存</source><translation>Nie zapisuj</translation></message>
<message><source>以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限：</source><translation>Nie udało się przenieść tych plików do kosza; pozostały na liście. Sprawdź uprawnienia do folderu:</translation></message>
<message><source>以下文件无法删除，仍保留在列表中。请检查文件夹权限：</source><translation>Nie udało się usunąć tych plików; pozostały na liście. Sprawdź uprawnienia do folderu:</translation></message>
<message><source>移到回收站</source><translation>Przenieś do kosza</translation></message>
<message><source>删除</source><translation>Usuń</translation></message>
<message><source>删除所选文件？</source><translation>Usunąć zaznaczone pliki?</translation></message>
<message><source>不移到回收站的文件将无法恢复。</source><translation>Plików usuniętych z pominięciem kosza nie można odzyskać.</translation></message>
<message><source>彻底删除？</source><translation>Usunąć ten plik?</translation></message>
<message><source>已完成</source><translation>Gotowe</translation></message>
<message><source>未能保存</source><translation>Nie zapisano</translation></message>
<message><source>处理中…</source><translation>Przetwarzanie…</translation></message>
<message><source>图片尺寸：</source><translation>Rozmiar obrazu:</translation></message>
<message><source>视频尺寸：</source><translation>Rozmiar wideo:</translation></message>
<message><source>文件大小：</source><translation>Rozmiar pliku:</translation></message>
<message><source>创建时间：</source><translation>Utworzono:</translation></message>
<message><source>修改时间：</source><translation>Zmodyfikowano:</translation></message>
<message><source>重试</source><translation>Spróbuj ponownie</translation></message>
<message><source>重新扫描并替换当前文件</source><translation>Zeskanuj tę stronę ponownie i zastąp ją</translation></message>
<message><source>在此文件之前进行插入扫描</source><translation>Wstaw strony przed tą</translation></message>
<message><source>在此文件之后进行追加扫描</source><translation>Wstaw strony po tej</translation></message>
<message><source>文件详细信息</source><translation>Szczegóły pliku</translation></message>
<message><source>删除此文件</source><translation>Usuń ten plik</translation></message>
<message><source>文件列表</source><translation>Lista plików</translation></message>
<message><source>全选</source><translation>Zaznacz wszystko</translation></message>
<message><source>打开所在文件夹</source><translation>Pokaż w folderze</translation></message>
<message><source>列表</source><translation>Lista</translation></message>
<message><source>缩略图</source><translation>Miniatury</translation></message>
<message><source>所选页面</source><translation>Zaznaczone strony</translation></message>
<message><source>导出</source><translation>Eksportuj</translation></message>
<message><source>色彩</source><translation>Kolor</translation></message>
<message><source>旋转</source><translation>Obróć</translation></message>
<message><source>裁剪</source><translation>Przytnij</translation></message>
<message><source>切边</source><translation>Przytnij krawędzie</translation></message>
<message><source>标准化</source><translation>Ujednolić</translation></message>
<message><source>空白页</source><translation>Puste strony</translation></message>
<message><source>画质</source><translation>Jakość</translation></message>
<message><source>水印</source><translation>Znak wodny</translation></message>
<message><source>重命名</source><translation>Zmień nazwy</translation></message>
<message><source>补孔</source><translation>Wypełnij otwory</translation></message>
<message><source>大小</source><translation>Rozmiar</translation></message>
<message><source>擦除笔迹</source><translation>Usuń pismo odręczne</translation></message>
<message><source>打印</source><translation>Drukuj</translation></message>
<message><source>可搜索PDF</source><translation>PDF z wyszukiwaniem</translation></message>
<message><source>文本</source><translation>Tekst</translation></message>
<message><source>对单页、书籍批量进行裁剪。</source><translation>Przycinanie pojedynczych stron i stron książki za jednym razem.</translation></message>
<message><source>对单页批量进行裁剪。</source><translation>Przycinanie pojedynczych stron za jednym razem.</translation></message>
<message><source>正在打印…</source><translation>Drukowanie…</translation></message>
<message><source>未能打印。请检查打印机或保存位置，以及所选页面能否打开。</source><translation>Nie udało się wydrukować stron. Sprawdź drukarkę lub plik wyjściowy oraz czy zaznaczone strony można otworzyć.</translation></message>
<message><source>在此文件之前进行插入</source><translation>Wstaw przed tą stroną</translation></message>
<message><source>在此文件之后进行追加</source><translation>Wstaw po tej stronie</translation></message>
<message><source>使用扫描仪扫描</source><translation>Zeskanuj strony</translation></message>
<message><source>从本地选择文件</source><translation>Wybierz pliki na tym komputerze</translation></message>
<message><source>缓存数据将被清空，确定导入新文件夹？</source><translation>Import folderu wyczyści bieżącą listę stron. Pliki tych stron pozostaną na swoim miejscu. Kontynuować?</translation></message>
<message><source>导入文件，可多选</source><translation>Importuj pliki; można wybrać kilka</translation></message>
<message><source>导入文件夹</source><translation>Importuj folder</translation></message>
<message><source>还没有页面</source><translation>Nie ma jeszcze stron</translation></message>
<message><source>点击“扫描”，或导入一个图片文件夹。</source><translation>Kliknij „Skanuj” albo zaimportuj folder z obrazami.</translation></message>
<message><source>选择所有左页</source><translation>Zaznacz wszystkie lewe strony</translation></message>
<message><source>选择所有右页</source><translation>Zaznacz wszystkie prawe strony</translation></message>
<message><source>列表中没有左页。左页来自对开页扫描或切边。</source><translation>Na liście nie ma lewych stron. Powstają one przy skanowaniu rozkładówek lub przycinaniu krawędzi.</translation></message>
<message><source>列表中没有右页。右页来自对开页扫描或切边。</source><translation>Na liście nie ma prawych stron. Powstają one przy skanowaniu rozkładówek lub przycinaniu krawędzi.</translation></message>
<message><source>选择所有视频</source><translation>Zaznacz wszystkie filmy</translation></message>
<message><source>选择所有图片</source><translation>Zaznacz wszystkie obrazy</translation></message>
<message><source>列表中没有视频。</source><translation>Na liście nie ma filmów.</translation></message>
<message><source>列表中没有图片。</source><translation>Na liście nie ma obrazów.</translation></message>
<message><source>扫描</source><translation>Skanuj</translation></message>
<message><source>没有正在预览的页面</source><translation>Brak strony do wyświetlenia</translation></message>
<message><source>在右侧列表中点击一页即可预览。</source><translation>Kliknij stronę na liście po prawej, aby ją tu zobaczyć.</translation></message>
</context>
</TS>
