#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/FileList/Delete/SKDeleteViewController.h"
#include "app/Scanner/FileList/List/FileListView.h"
#include "app/Scanner/FileList/List/RowButtons.h"
#include "app/Scanner/FileList/List/RowDelegate.h"
#include "app/Scanner/FileList/List/RowLayout.h"
#include "platform/SafeFile.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace skrim::test {
namespace {

using Rows = QList<int>;

QString countText()
{
    return findShown<QLabel>("filesText")->text();
}

QRect rowRect(int row)
{
    const auto* view = findShown<FileListView>();
    return view->visualRect(view->model()->index(row, 0));
}

int numberInThumbnail(const SKImageModel& entry, int row)
{
    const auto* view = findShown<FileListView>();
    QRect box = RowLayout::of(FileListType::Thumbnails, entry, rowRect(row), view->layoutDirection()).thumbnail;
    const int spare = box.height() - box.width() * entry.pixelHeight / entry.pixelWidth;
    return numberOfPage(view->viewport()->grab(box.adjusted(0, spare / 2, 0, -spare / 2)).toImage());
}

TEST(FileList, ListsAFolderInNaturalOrderAndSelectsByClicksAndKeys)
{
    FileListApp app;
    EXPECT_TRUE(findShown("noImageListTip") && findShown("noImageTip"));
    app.importPages(12);
    EXPECT_FALSE(findShown("noImageListTip") || findShown("noImageTip"));
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(app.names()[row], QString("image%1.jpg").arg(row + 1));
    EXPECT_EQ(app.previewedNumber(), 1);

    app.clickRow(2);
    EXPECT_EQ(app.previewedNumber(), 3);
    EXPECT_EQ(app.tickedRows(), Rows{});
    app.clickRow(5, Qt::ShiftModifier);
    EXPECT_EQ(app.tickedRows(), (Rows{2, 3, 4, 5}));
    app.clickRow(0, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(app.tickedRows(), (Rows{0, 1, 2}));
    app.clickRow(9, Qt::ControlModifier);
    app.clickRow(1, Qt::ControlModifier);
    app.clickCheckBox(11);
    EXPECT_EQ(app.tickedRows(), (Rows{0, 2, 9, 11}));
    EXPECT_EQ(countText(), "4/12");
    EXPECT_EQ(app.previewedNumber(), 3);

    click("allSelectButton");
    EXPECT_EQ(countText(), "12/12");
    click("allSelectButton");
    EXPECT_EQ(countText(), "0/12");

    auto* rows = findShown<FileListView>();
    app.clickRow(4);
    for (int times = 0; times < 2; ++times) {
        pressKey(rows, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(countText(), "12/12") << "it only ticks";
    }
    pressKey(rows, Qt::Key_Escape);
    EXPECT_EQ(countText(), "0/12");
    EXPECT_EQ(app.previewedNumber(), 5);

    click("leftPageButton");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("no left pages"));
    click("confirm");
    EXPECT_EQ(countText(), "0/12");

    using enum SKScannerImageType;
    int row = 0;
    for (const SKScannerImageType type : {LeftPage, RightPage, WholeSpread, LoneRightPage, LoneLeftPage})
        app.list().at(row++)->scannerImageType = type;
    click("leftPageButton");
    EXPECT_EQ(app.tickedRows(), (Rows{0, 4}));
    click("rightPageButton");
    EXPECT_EQ(app.tickedRows(), (Rows{1, 3}));
}

TEST(FileList, TabReachesEveryButtonOfTheScreen)
{
    FileListApp app;
    app.importPages(3);
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    ASSERT_EQ(QApplication::focusWidget(), findShown<FileListView>()) << "the screen gives the keyboard to its list";

    EXPECT_TRUE(findShown("batchColorButton") && findShown("PDFButton") && findShown("rotateBtn"));
    EXPECT_EQ(buttonsThatTabMisses(app.window()), QSet<QString>{});
}

// Tab goes round the screen as the eye reads it, mirrored in Arabic. The bar's buttons that the list brings with it
// came after the whole screen, its header's buttons for left and right pages and import after the list's rows: Tab
// went from help back to the tabs at the far side of the bar, and from the rows up to the header and down again.
TEST(FileList, TabGoesRoundInReadingOrderInEitherDirection)
{
    const QStringList bar = {"showScanView",  "showVideoView", "ocrTaskButton",
                             "suggestButton", "helpButton",    "settingButton"};
    const QStringList header = {"allSelectButton", "leftPageButton", "rightPageButton",   "inputFileButton",
                                "folderButton",    "listTypeButton", "previewTypeButton", "tableView"};
    for (const QString& language : {QString("en"), QString("ar")}) {
        FileListApp app({.language = language});
        app.importPages(2);
        app.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
        QStringList round;
        QList<QPoint> places;
        do {
            pressKey(QApplication::focusWidget(), Qt::Key_Tab);
            const QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            round << focus->objectName();
            places << focus->mapTo(&app.window(), focus->rect().center());
        } while (QApplication::focusWidget() != findShown<FileListView>() && round.size() < 100);
        const std::string code = language.toStdString();
        for (const QStringList& run : {bar, header}) {
            const qsizetype start = round.indexOf(run.first());
            EXPECT_EQ(round.mid(start, run.size()), run) << code << ": " << round.join(' ').toStdString();
        }
        // Along one row, each step goes the way that the language reads.
        for (qsizetype i = 1; i < places.size(); ++i) {
            if (places[i - 1].y() == places[i].y()) {
                EXPECT_EQ(places[i].x() > places[i - 1].x(), language == "en")
                    << code << ": " << round[i].toStdString();
            }
        }
    }
}

TEST(FileList, AClickDropsThePagesWhoseFilesHaveVanished)
{
    FileListApp app;
    app.importPages(5);
    QFile::remove(app.list().at(1)->filePath);
    app.clickRow(2);
    ASSERT_TRUE(waitUntil([] { return countText() == "0/4"; }));
    EXPECT_EQ(app.list().previewRow, 1);
    EXPECT_EQ(app.previewedNumber(), 3);

    QFile::remove(app.list().at(2)->filePath);
    app.clickRow(2);
    EXPECT_EQ(app.previewedNumber(), 5);
    EXPECT_EQ(app.names(), (QStringList{"image1.jpg", "image3.jpg", "image5.jpg"}));
}

TEST(FileList, ArrowKeysActOnlyWhileTheListIsShownWithNothingOverIt)
{
    FileListApp app;
    app.importPages(3);
    const auto rowAfter = [&](QWidget* window, Qt::Key key) {
        pressKey(window, key);
        return app.list().previewRow;
    };
    EXPECT_EQ(rowAfter(&app.window(), Qt::Key_Up), 0);
    EXPECT_EQ(rowAfter(&app.window(), Qt::Key_Down), 1);
    click(&app.preview());
    EXPECT_EQ(rowAfter(&app.window(), Qt::Key_Down), 2);
    EXPECT_EQ(rowAfter(&app.window(), Qt::Key_Down), 2);
    EXPECT_EQ(app.previewedNumber(), 3);

    click("deleteButton");
    EXPECT_EQ(rowAfter(waitForShown<SKSheet>(), Qt::Key_Up), 2);
    click("cancel");

    click("rescanButton");
    app.waitForScreen(Screen::Scanner);
    EXPECT_EQ(SKApplication::sharedApplication().scanMode, ScanMode::Rescan);
    EXPECT_EQ(rowAfter(&app.window(), Qt::Key_Up), 2);
}

// As in a file manager, the page keys move the page on show, not only the scroll bar, and the page stays in sight.
TEST(FileList, HomeEndAndThePageKeysMoveThePageOnShow)
{
    FileListApp app;
    app.importPages(30, {60, 80});
    auto* rows = findShown<FileListView>();
    const auto rowAfter = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        pressKey(rows, key, modifiers);
        return app.list().previewRow;
    };
    const auto inSight = [&] { return rows->viewport()->rect().contains(rowRect(int(app.list().previewRow))); };
    // With Num Lock off the keypad gives the same keys, marked as the keypad's.
    EXPECT_EQ(rowAfter(Qt::Key_End, Qt::KeypadModifier), 29);
    EXPECT_EQ(rowAfter(Qt::Key_Home, Qt::KeypadModifier), 0);
    EXPECT_GT(rowAfter(Qt::Key_PageDown, Qt::KeypadModifier), 0);
    EXPECT_TRUE(inSight());
    for (const FileListType type : {FileListType::Rows, FileListType::Thumbnails}) {
        click(type == FileListType::Rows ? "listTypeButton" : "previewTypeButton");
        SCOPED_TRACE(int(type));
        EXPECT_EQ(rowAfter(Qt::Key_End), 29);
        EXPECT_TRUE(inSight());
        const qsizetype pageUp = rowAfter(Qt::Key_PageUp);
        EXPECT_GT(pageUp, 0);
        EXPECT_LT(pageUp, 28);
        EXPECT_TRUE(inSight());
        EXPECT_EQ(rowAfter(Qt::Key_Home), 0);
        EXPECT_TRUE(inSight());
        EXPECT_EQ(rowAfter(Qt::Key_PageDown), 29 - pageUp);
        EXPECT_TRUE(inSight());
        EXPECT_EQ(app.previewedNumber(), 30 - pageUp);
    }
}

// As in a file manager, a name typed on the list shows that page; letters typed with Ctrl are no part of it.
TEST(FileList, ANameTypedOnTheListShowsThatPage)
{
    FileListApp app;
    app.importPages(30);
    auto* rows = findShown<FileListView>();
    QTest::keyClicks(rows, "image27");
    EXPECT_EQ(app.list().previewRow, 26);
    EXPECT_EQ(app.previewedNumber(), 27);
    EXPECT_TRUE(rows->viewport()->rect().contains(rowRect(26)));
    pressKey(rows, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(app.list().previewRow, 26);
    EXPECT_EQ(countText(), "30/30");
}

// Tabbed to, the list shows that it has the keyboard by the ring round the page on show, as a button shows it.
TEST(FileList, TheListThatHasTheKeyboardRingsThePageOnShow)
{
    FileListApp app;
    app.importPages(3);
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    auto* rows = findShown<FileListView>();
    app.clickRow(1);
    const auto ringed = [&] {
        const QRect row = rowRect(1);
        const QImage shown = rows->viewport()->grab().toImage();
        return shown.pixelColor(row.center().x(), row.top() + 1) == theme::kChosenText;
    };
    EXPECT_FALSE(ringed()) << "a click gives no ring";
    ASSERT_TRUE(tabRoundTo(rows));
    EXPECT_TRUE(ringed());
    pressKey(rows, Qt::Key_Tab);
    EXPECT_FALSE(ringed()) << "the ring goes with the keyboard";
}

// With no page to ring, the empty list that Tab reaches shows the ring round itself: the keyboard is there at the
// screen's start, and the first Tab would otherwise seem to have come from nowhere.
TEST(FileList, AnEmptyListThatHasTheKeyboardShowsTheRingRoundItself)
{
    FileListApp app;
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    auto* rows = findShown<FileListView>();
    const auto ringed = [&] {
        const QImage shown = rows->viewport()->grab().toImage();
        return shown.pixelColor(shown.width() / 2, 1) == theme::kChosenText;
    };
    ASSERT_TRUE(tabRoundTo(rows));
    EXPECT_TRUE(ringed());
    pressKey(rows, Qt::Key_Tab);
    EXPECT_FALSE(ringed()) << "the ring goes with the keyboard";
}

// The page on show deleted by its key, the list keeps the keyboard with no page on show to ring: it rings itself, or
// the keyboard would seem lost once the question has closed.
TEST(FileList, AListWithNoPageOnShowThatHasTheKeyboardShowsTheRingRoundItself)
{
    const WindowManager manager; // which gives the window back the keyboard once the question has closed
    FileListApp app;
    app.importPages(3);
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    auto* rows = findShown<FileListView>();
    const auto ringed = [&] {
        const QImage shown = rows->viewport()->grab().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() - 2) == theme::kChosenText;
    };
    ASSERT_TRUE(tabRoundTo(rows));
    EXPECT_FALSE(ringed()) << "the page on show has the ring";
    pressKey(rows, Qt::Key_Delete);
    pressKey(waitForShown<SKDeleteWarningViewController>(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return app.list().size() == 2 && !findShown<SKSheet>(); }));
    ASSERT_FALSE(app.list().at(app.list().previewRow)) << "no page is on show";
    ASSERT_TRUE(waitUntil([&] { return rows->hasFocus(); }));
    EXPECT_TRUE(ringed());
    pressKey(rows, Qt::Key_Tab);
    EXPECT_FALSE(ringed()) << "the ring goes with the keyboard";
}

// The line under the name and the details give one size, to the same hundredth: a cut figure read as rounded misleads.
TEST(FileList, TheRowAndItsDetailsGiveTheSameFileSize)
{
    const std::pair<quint64, QString> cases[] = {
        {504'463, "492.64 KB"}, {4'781'506, "4.56 MB"}, {1'048'575, "1024.00 KB"}, {812, "812 byte"}};
    for (const auto& [bytes, shown] : cases) {
        SKImageModel entry;
        entry.fileSize = bytes;
        entry.pixelWidth = 2592;
        entry.pixelHeight = 1944;
        EXPECT_EQ(rowSummaryText(entry), "2592 × 1944 · " + shown);
        EXPECT_EQ(rowDetailLines(entry)[1].second, shown);
    }
}

TEST(FileList, RowsGrowForPreviewAndDetailsAndShowTheirOwnPictures)
{
    FileListApp app;
    app.importPages(12);
    EXPECT_EQ(rowRect(0).height(), 50);
    EXPECT_EQ(rowRect(1).height(), 30);
    click("detailsButton");
    EXPECT_EQ(rowRect(0).height(), 135);
    click("previewTypeButton");
    EXPECT_EQ(rowRect(0).height(), 250);
    app.clickRow(1);
    EXPECT_EQ(rowRect(0).height(), 170);

    // The row under the pointer has buttons too.
    const QPoint overFirst = findShown<FileListView>()->viewport()->mapTo(&app.window(), rowRect(0).center());
    QTest::mouseMove(app.window().windowHandle(), overFirst);
    click(waitForShown("hoveredRow")->findChild<QWidget*>("detailsButton"));
    EXPECT_EQ(app.previewedNumber(), 1);
    EXPECT_EQ(rowRect(0).height(), 250);
    app.clickRow(1);

    const ImageModelPtr entry = app.list().at(1);
    EXPECT_TRUE(waitUntil([&] { return numberInThumbnail(*entry, 1) == 2; }));
    makeFile(entry->filePath, encodeJpeg(drawPage(20, {600, 800})));
    entry->updateImageInfo();
    emit app.list().entryChanged(entry);
    EXPECT_TRUE(waitUntil([&] { return numberInThumbnail(*entry, 1) == 20; }));
    EXPECT_EQ(app.previewedNumber(), 20);

    app.clickRow(10);
    const int scrolled = findShown<FileListView>()->verticalScrollBar()->value();
    app.clickRow(9);
    EXPECT_EQ(app.previewedNumber(), 10);
    EXPECT_EQ(findShown<FileListView>()->verticalScrollBar()->value(), scrolled) << "a click moved the list";
}

TEST(FileList, TheSecondClickOfADoubleClickOnARowPressesNoButtonThatMovedUnderIt)
{
    FileListApp app;
    app.importPages(3);
    auto* buttons = findShown<RowButtons>("previewedRow");
    QWidget* remove = buttons->findChild<QWidget*>("deleteButton");
    QWidget* viewport = findShown<FileListView>()->viewport();
    // On the name of the second row, above the place where the buttons go once it is the previewed one.
    const QPoint pointer = viewport->mapTo(
        &app.window(), QPoint(remove->mapTo(viewport, remove->rect().center()).x(), rowRect(1).top() + 12));
    QSignalSpy triggered(buttons, &RowButtons::triggered);
    QTest::mouseClick(app.window().windowHandle(), Qt::LeftButton, {}, pointer);
    EXPECT_EQ(app.previewedNumber(), 2);
    ASSERT_TRUE(waitUntil([&] { return app.window().childAt(pointer) == remove; }));

    // What the window hands on as the second click of the double-click.
    const QPoint at = remove->mapFrom(&app.window(), pointer);
    const QPointF global = remove->mapToGlobal(at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(remove, &second);
    QApplication::sendEvent(remove, &release);
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_FALSE(QApplication::activeModalWidget());

    // A double-click on a button itself is still two clicks.
    QWidget* details = buttons->findChild<QWidget*>("detailsButton");
    QTest::mouseDClick(app.window().windowHandle(), Qt::LeftButton, {},
                       details->mapTo(&app.window(), details->rect().center()));
    EXPECT_EQ(triggered.count(), 2);
    EXPECT_FALSE(app.list().at(1)->isDetails);

    // Also on the row under the pointer, whose buttons give way to the previewed row's after the first click.
    click("previewTypeButton");
    const QPoint overFirst = viewport->mapTo(&app.window(), rowRect(0).center());
    QTest::mouseMove(app.window().windowHandle(), overFirst);
    QWidget* hoveredDetails = waitForShown("hoveredRow")->findChild<QWidget*>("detailsButton");
    QTest::mouseDClick(app.window().windowHandle(), Qt::LeftButton, {},
                       hoveredDetails->mapTo(&app.window(), hoveredDetails->rect().center()));
    EXPECT_EQ(app.previewedNumber(), 1);
    EXPECT_FALSE(app.list().at(0)->isDetails) << "the second click was lost";
}

TEST(FileList, FilesFromDiskGoBesideThePreviewedPageAndLeaveOrdinaryScanning)
{
    FileListApp app;
    SKApplication& application = SKApplication::sharedApplication();
    for (int type = 1; !application.hasFeature(DeviceFeature::InsertBeginsNewImageFile); ++type)
        application.setDeviceSerialNumber(QString("SK0%1").arg(type, 3, 10, QChar('0')) + "2401000001");
    app.importPages(3);
    const QStringList extra = {userDirectory() + "/a.jpg", userDirectory() + "/b.jpg"};
    makeFile(extra[0], encodeJpeg(drawPage(21)));
    makeFile(extra[1], encodeJpeg(drawPage(22)));
    const auto askForFiles = [](const char* button) {
        click(button);
        click("source0");
        click("confirm");
    };

    app.clickRow(1);
    askForFiles("insertButton");
    waitForShown<QFileDialog>()->reject();
    EXPECT_EQ(application.scanMode, ScanMode::Add);

    askForFiles("addButton");
    chooseInOpenPanel(extra);
    ASSERT_TRUE(waitUntil([&] { return app.list().size() == 5; }));
    QList<int> numbers;
    for (const ImageModelPtr& entry : app.list().entries())
        numbers << numberOfPage(loadImage(entry->filePath));
    EXPECT_EQ(numbers, (QList{1, 2, 21, 22, 3}));
    EXPECT_EQ(application.scanMode, ScanMode::Add);
    EXPECT_EQ(app.previewedNumber(), 2);

    click("insertButton");
    app.screenshot("new-file-source");
    click("confirm");
    app.waitForScreen(Screen::Scanner);
    EXPECT_EQ(application.scanMode, ScanMode::InsertBefore);
}

/// Imports pages and waits until the journals hold them, as a run that then crashed would have left them.
void importAndWaitForJournals(FileListApp& app, int count)
{
    app.importPages(count);
    bool journaled = false;
    SKFileManager::sharedFileManager().whenJournaled(&app.list(), [&] { journaled = true; });
    ASSERT_TRUE(waitUntil([&] { return journaled; }));
}

/// The still pair of a capture that was not processed yet, named after the time stamp of its shot.
void leaveUnprocessedCapture(const QString& stamp)
{
    const QByteArray still = encodeJpeg(drawPage(3, {600, 800}));
    makeFile(appHomeDirectory() + "/skrim_" + stamp + "_0_o.jpg", still);
    makeFile(appHomeDirectory() + "/skrim_" + stamp + "_0_l.jpg", still);
}

TEST(FileList, AfterACrashTheRestoredListIsShown)
{
    {
        FileListApp app;
        importAndWaitForJournals(app, 3);
    }
    FileListApp app({.continuesLastRun = true});
    waitForShown<SKWarningViewController>();
    click("confirm");
    EXPECT_TRUE(waitUntil([&] { return app.previewedNumber() == 1; }));
    EXPECT_EQ(countText(), "0/3");
}

/// A JPEG file whose header claims a picture far larger than any page.
QByteArray claimingSize(QByteArray jpeg, int width, int height)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    for (const auto& [offset, value] : {std::pair{5, height}, {7, width}}) {
        jpeg[frame + offset] = char(value >> 8);
        jpeg[frame + offset + 1] = char(value & 0xFF);
    }
    return jpeg;
}

TEST(FileList, AnImportedFolderNamesEachFileLeftOutWithItsReason)
{
    const QByteArray page = encodeJpeg(drawPage(1, {600, 800}));
    for (const char* language : {"en", "zh-Hans"}) {
        FileListApp app({.language = language});
        const QString folder = userDirectory() + "/mixed";
        for (const char* name : {"image1.jpg", "image2.jpg", "image3.jpg"})
            makeFile(folder + u'/' + name, page);
        makeFile(folder + "/a-photo.png", page);
        makeFile(folder + "/cut.jpg", page.left(page.size() / 2));
        makeFile(folder + "/empty.jpg", {});
        makeFile(folder + "/huge.jpg", claimingSize(page, 20000, 20000));
        makeFile(folder + "/notes.jpg", "Shopping list: bread, milk\n");
        for (const char* name : {"z-empty1.jpg", "z-empty2.jpg", "z-empty3.jpg", "z-empty4.jpg"})
            makeFile(folder + u'/' + name, {});
        app.importFolder(folder);
        const auto* warning = waitForShown<SKWarningViewController>();
        QStringList expected{localized("已导入 %d 个文件，%d 个文件未导入。", 3, 9)};
        for (const auto& [name, reason] : {std::pair{"a-photo.png", "不是 JPEG 图片"},
                                           {"cut.jpg", "已损坏或不完整"},
                                           {"empty.jpg", "文件为空"},
                                           {"huge.jpg", "文件过大"},
                                           {"notes.jpg", "不是图片"},
                                           {"z-empty1.jpg", "文件为空"},
                                           {"z-empty2.jpg", "文件为空"},
                                           {"z-empty3.jpg", "文件为空"}})
            expected << localized("%@：%@", leftToRight(name), localized(reason));
        expected << localizedCount("以及另外 %n 个", 1) << localized("只能导入 JPEG 文件。");
        EXPECT_EQ(warning->message(), expected.join(u'\n'));
        if (QString(language) == "en") {
            EXPECT_TRUE(warning->message().contains("cut.jpg\u2069: damaged or incomplete\n"));
        }
        app.screenshot("import-left-out");
        click("confirm");
        EXPECT_EQ(app.names(), (QStringList{"image1.jpg", "image2.jpg", "image3.jpg"}));
    }
}

// Each folder is named whole, in its own order also inside a right-to-left sentence.
TEST(FileList, AfterACrashWithDamagedJournalsTheUserIsToldWhereTheyAreAndGetsTheCapturesBack)
{
    for (const char* language : {"en", "zh-Hans", "ar"}) {
        {
            FileListApp app({.language = language});
            importAndWaitForJournals(app, 2);
            leaveUnprocessedCapture("20261229090000");
            // The list's journal cut short, and the other one empty, as a crash in their writes leaves them: the
            // imports have not written the other yet, so it has no bytes to cut.
            const QString journal = appHomeDirectory() + "/before_pro.json";
            makeFile(journal, fileBytes(journal).chopped(30));
            makeFile(appHomeDirectory() + "/after_pro.json", {});
        }
        QDir(appStateDirectory() + "/damaged-journals").removeRecursively();
        FileListApp app({.language = language, .continuesLastRun = true});
        const auto* question = waitForShown<SKWarningViewController>();
        EXPECT_TRUE(question->message().contains(QChar(0x2066) + appStateDirectory() + "/damaged-journals/"))
            << question->message().toStdString();
        EXPECT_TRUE(question->message().contains(leftToRight(appHomeDirectory())));
        app.screenshot("restore-damaged-journals");
        click("confirm");
        // The imported page whose record is whole, and the capture.
        EXPECT_TRUE(waitUntil([&] { return app.list().size() == 2; }));
    }
    for (const char* language : {"en", "zh-Hans"}) {
        {
            FileListApp app({.language = language});
            app.importPages(1);
        }
        makeFile(appHomeDirectory() + "/before_pro.json", "{\"files\": [");
        FileListApp app({.language = language, .continuesLastRun = true});
        const auto* warning = waitForShown<SKWarningViewController>();
        EXPECT_FALSE(warning->message().contains(appHomeDirectory())) << "no capture is left";
        app.screenshot("restore-damaged-journals-nothing-left");
        click("confirm");
        EXPECT_TRUE(app.list().isEmpty());
    }
}

TEST(FileList, AfterACrashAStillThatCannotBeReadIsNamedInTheOfferWithWhyAndTheOthersAreOffered)
{
    {
        FileListApp app({.language = "en"});
        importAndWaitForJournals(app, 1);
        leaveUnprocessedCapture("20261229090000");
        ASSERT_TRUE(QFile::link("/dev/zero", appHomeDirectory() + "/skrim_20261229090001_0_o.jpg"));
    }
    FileListApp app({.language = "en", .continuesLastRun = true});
    const auto* question = waitForShown<SKWarningViewController>();
    EXPECT_TRUE(question->message().contains(localizedCount("尚未处理的页面：%n。若不恢复，这些页面将被放弃。", 1)))
        << question->message().toStdString();
    EXPECT_TRUE(question->message().contains("cannot be read") &&
                question->message().contains("skrim_20261229090001_0_o.jpg\u2069: not a picture"))
        << question->message().toStdString();
    click("confirm");
    EXPECT_TRUE(waitUntil([&] { return app.list().size() == 2; }));
}

TEST(FileList, OffersOnlyWhatTheBuildAndTheModelHave)
{
    Features features = featuresWithoutScanning();
    features.sheets.remove("SKPDFViewController");
    features.sheets["SKTIFFViewController"] = sheetKind<SKDeleteViewController>();
    FileListApp app({}, features);
    EXPECT_FALSE(findShown("PDFButton"));
    QSet<bool> seen;
    for (const char* serial : {"SK00652401000001", "SK00152401000001", ""}) {
        SKApplication::sharedApplication().setDeviceSerialNumber(serial);
        const bool hasTiff = SKApplication::sharedApplication().hasFeature(DeviceFeature::TiffExport);
        EXPECT_EQ(findShown("TIFFButton") != nullptr, hasTiff) << serial;
        seen << hasTiff;
    }
    EXPECT_EQ(seen.size(), 2);
}

TEST(FileList, TheImportButtonSaysWhetherItTakesFilesOrAFolder)
{
    for (const bool filesInsteadOfFolders : {false, true}) {
        SKAppTypeFeatures::forceOn(filesInsteadOfFolders ? std::initializer_list{AppFeature::FilesInsteadOfFolders}
                                                         : std::initializer_list<AppFeature>{});
        {
            FileListApp app;
            EXPECT_EQ(findShown("inputFileButton")->toolTip(),
                      localized(filesInsteadOfFolders ? "导入文件，可多选" : "导入文件夹"));
        }
        SKAppTypeFeatures::forceOn({});
    }
}

// Halves of spreads only come from a member that scans into a folder; one that takes videos too picks by kind.
TEST(FileList, TheSelectorsOfTheListFollowWhatTheProductImports)
{
    const struct {
        std::initializer_list<AppFeature> features;
        QStringList shown;
    } cases[] = {
        {{}, {"leftPageButton", "rightPageButton"}},
        {{AppFeature::FilesInsteadOfFolders}, {}},
        {{AppFeature::FilesInsteadOfFolders, AppFeature::VideoFiles}, {"videoFileButton", "imageFileButton"}},
    };
    const auto normalFeatures = qScopeGuard([] { SKAppTypeFeatures::forceOn({}); });
    for (const auto& [features, shown] : cases) {
        SKAppTypeFeatures::forceOn(features);
        FileListApp app;
        QStringList found;
        for (const char* name : {"leftPageButton", "rightPageButton", "videoFileButton", "imageFileButton"}) {
            if (findShown(name))
                found << name;
        }
        EXPECT_EQ(found, shown) << features.size();
        if (!shown.contains("videoFileButton"))
            continue;
        SKAppTypeFeatures::forceOn({}); // So that the import takes a folder.
        app.importPages(4);
        SKAppTypeFeatures::forceOn(features);
        click("videoFileButton");
        EXPECT_EQ(waitForShown<SKWarningViewController>()->message(), localized("列表中没有视频。"));
        click("confirm");
        app.list().at(1)->documentType = DocumentType::Mpeg4;
        app.list().at(3)->documentType = DocumentType::Mpeg4;
        click("videoFileButton");
        EXPECT_EQ(app.tickedRows(), (QList<int>{1, 3}));
        click("imageFileButton");
        EXPECT_EQ(app.tickedRows(), (QList<int>{0, 2}));
    }
}

TEST(FileList, WhereTheProductTakesFilesTheChosenOnesJoinTheEndOfTheListInPlace)
{
    FileListApp app;
    const QString folder = app.importPages(3);
    app.clickRow(1);
    SKAppTypeFeatures::forceOn({AppFeature::FilesInsteadOfFolders});
    const auto normalFeatures = qScopeGuard([] { SKAppTypeFeatures::forceOn({}); });
    const QString chosen = userDirectory() + "/chosen";
    const QByteArray page21 = encodeJpeg(drawPage(21, {600, 800}));
    makeFile(chosen + "/a.jpg", page21);
    makeFile(chosen + "/broken.jpg", page21.left(page21.size() / 2));
    makeFile(chosen + "/b.jpg", encodeJpeg(drawPage(22, {600, 800})));
    const auto openPanel = [] {
        click("inputFileButton");
        click("confirm");
        auto* panel = waitForShown<QFileDialog>();
        EXPECT_EQ(panel->fileMode(), QFileDialog::ExistingFiles);
        return panel;
    };

    openPanel()->reject();
    EXPECT_FALSE(findShown<SKWarningViewController>());
    EXPECT_EQ(app.list().size(), 3);

    openPanel();
    chooseInOpenPanel({folder + "/image2.jpg", chosen + "/a.jpg", chosen + "/broken.jpg", chosen + "/b.jpg"});
    const auto* warning = waitForShown<SKWarningViewController>();
    EXPECT_TRUE(
        warning->message().contains(localized("%@：%@", leftToRight("broken.jpg"), localized("已损坏或不完整"))))
        << warning->message().toStdString();
    click("confirm");
    ASSERT_TRUE(waitUntil([&] { return app.list().size() == 5; }));
    QList<int> numbers;
    for (const ImageModelPtr& entry : app.list().entries())
        numbers << numberOfPage(loadImage(entry->filePath));
    EXPECT_EQ(numbers, (QList{1, 2, 3, 21, 22}));
    EXPECT_EQ(app.list().at(3)->filePath, chosen + "/a.jpg") << "imported files are neither copied nor renamed";
    EXPECT_EQ(app.previewedNumber(), 2);
}

// Without a file manager the folder buttons of the file list and of the scanning screen say so and name the place;
// with one they hand it the folder and say nothing.
TEST(FileList, TheFolderButtonsSayWhereTheFilesAreWhenNoFileManagerCanBeFound)
{
    FileListApp app({}, productFeatures());
    const QString folder = app.importPages(1);
    const QString nothing = userDirectory() + "/no-programs";
    ASSERT_TRUE(QDir().mkpath(nothing));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", nothing.toUtf8());

    const auto openFolder = [&](const char* button) {
        click(button);
        const auto* warning = waitForShown<SKWarningViewController>();
        EXPECT_TRUE(warning->message().contains(folder)) << warning->message().toStdString();
        click("confirm");
        ASSERT_TRUE(waitUntil([] { return !findShown<SKWarningViewController>(); }));
    };
    openFolder("folderButton");
    click("scanButton");
    app.waitForScreen(Screen::Scanner);
    openFolder("openFolderButton");

    qputenv("PATH", path);
    click("openFolderButton");
    const QString handedOver = QDir::homePath() + "/handed-to-the-desktop";
    EXPECT_TRUE(waitUntil([&] { return QFileInfo(handedOver).size() > 0; }));
    EXPECT_EQ(QString(fileBytes(handedOver)).trimmed(), QUrl::fromLocalFile(folder).toString());
    EXPECT_FALSE(findShown<SKWarningViewController>());
}

TEST(FileList, ADoubleClickOnTheTopBarMaximisesAndRestores)
{
    FileListApp app;
    const QRect before = app.window().geometry();
    for (const bool maximised : {true, false}) {
        QTest::mouseDClick(findShown("topBar"), Qt::LeftButton);
        EXPECT_EQ(app.window().isMaximized(), maximised);
    }
    const SKApplication& shared = SKApplication::sharedApplication();
    EXPECT_EQ(shared.oldVisibleFrame, before);
    EXPECT_TRUE(waitUntil([&] { return shared.currentFrame == app.window().geometry(); }));
}

TEST(FileList, Screenshots)
{
    for (const char* language : {"en", "zh-Hans"}) {
        FileListApp app({.language = language});
        app.screenshot("file-list-empty");
        app.importPages(12, {1200, 1600});
        app.list().at(10)->state = PageState::Failed;
        app.list().at(11)->state = PageState::Waiting;
        app.clickRow(1);
        app.clickRow(3, Qt::ShiftModifier);
        click("detailsButton");
        EXPECT_EQ(app.previewedNumber(), 2);
        app.screenshot("file-list-rows");

        click("previewTypeButton");
        click("detailsButton");
        for (const QSize size : {QSize(1920, 1080), QSize(1280, 720)}) {
            app.resize(size);
            EXPECT_TRUE(waitUntil([&] {
                return numberInThumbnail(*app.list().at(0), 0) == 1 && numberInThumbnail(*app.list().at(2), 2) == 3;
            }));
            app.screenshot("file-list");
        }
        click("batchDeleteButton");
        app.screenshot("delete");
        click("cancel");
        app.clickRow(10);
        app.screenshot("file-list-failed");
    }
}

/// Each row of tools has the same gap below its captions, whether the language wraps a caption or not: one that fits
/// on a line leaves no room for a second.
TEST(FileList, TheRowsOfToolsAreEvenlySpacedInEveryLanguage)
{
    for (const char* language : {"ja", "de", "en"}) {
        FileListApp app({.language = language});
        QWidget* column = waitForShown("leftBackgroundView");
        const QImage shown = column->grab().toImage();
        const QColor background = shown.pixelColor(1, 1);
        const auto inked = [&](int x, int y) {
            const QColor colour = shown.pixelColor(x, y);
            return std::max({std::abs(colour.red() - background.red()), std::abs(colour.green() - background.green()),
                             std::abs(colour.blue() - background.blue())}) > 24;
        };
        // By the top of a row: its bottom and the lowest ink of its captions.
        QMap<int, std::pair<int, int>> rows;
        for (const SKButton* tool : column->findChildren<SKButton*>()) {
            const QRect box(tool->mapTo(column, QPoint()), tool->size());
            if (!tool->isVisible() || !column->rect().contains(box))
                continue;
            auto& [bottom, lowestInk] = rows[box.top()];
            bottom = std::max(bottom, box.bottom());
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    lowestInk = inked(x, y) ? std::max(lowestInk, y) : lowestInk;
            }
        }
        QList<int> gaps;
        for (const auto& [bottom, lowestInk] : std::as_const(rows))
            gaps << bottom - lowestInk;
        ASSERT_GE(gaps.size(), 4) << language;
        // A caption without descenders ends a little higher; an empty line below it would be a whole line higher.
        const int lineHeight = column->findChild<SKButton*>()->fontMetrics().height();
        EXPECT_LT(std::ranges::max(gaps) - std::ranges::min(gaps), lineHeight / 2) << language;
    }
}

/// The warnings on show, each once.
QList<SKWarningViewController*> shownWarnings()
{
    QList<SKWarningViewController*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QList<SKWarningViewController*> warnings = window->findChildren<SKWarningViewController*>();
        if (auto* itself = qobject_cast<SKWarningViewController*>(window))
            warnings << itself;
        for (SKWarningViewController* warning : std::as_const(warnings)) {
            if (warning->isVisible() && !shown.contains(warning))
                shown << warning;
        }
    }
    return shown;
}

// With the home folder full, no journal can take a deletion, and the page stays, file and all. The user is told so on
// the notice of the journal that could not be written, which is shown once, from a row and from the batch sheet alike,
// with the name, and the journal's own reason, kept whole in a right-to-left language; the batch sheet does not end on
// "done". The user met two notices, one behind the other, and the batch sheet's completion besides.
TEST(FileList, ADeletionThatTheFullHomeFolderKeepsFromTheJournalIsToldOnceOnItsNotice)
{
    for (const bool inTheBatchSheet : {false, true}) {
        for (const QString language : {"en", "ar"}) {
            SCOPED_TRACE((inTheBatchSheet ? "batch sheet, " : "row, ") + language.toStdString());
            FileListApp app({.language = language});
            app.importPages(3);
            const QString name = app.list().at(1)->fileName;
            SKFileManager::sharedFileManager().waitUntilJournaled();
            setFileFaultHook([](FileOperation operation, const QString& path) {
                return path.startsWith(appHomeDirectory()) && operation != FileOperation::Remove ? ENOSPC : 0;
            });
            const auto mend = qScopeGuard([] { setFileFaultHook({}); });
            if (inTheBatchSheet) {
                app.clickCheckBox(1);
                ASSERT_EQ(app.tickedRows(), Rows{1});
                click("batchDeleteButton");
                click("confirm");
            } else {
                FileListApp::clickRow(1);
                pressKey(findShown<FileListView>(), Qt::Key_Delete);
                pressKey(waitForShown<SKDeleteWarningViewController>(), Qt::Key_Return);
            }
            ASSERT_TRUE(waitUntil([&] { return !shownWarnings().isEmpty() && !findShown<SKDeleteViewController>(); }));
            // Anything else on its way would come by now.
            QTest::qWait(300);
            const QList<SKWarningViewController*> warnings = shownWarnings();
            ASSERT_EQ(warnings.size(), 1);
            const QString told = warnings.front()->message();
            // The journal's path and the system's error after it, isolated, read in their own order and not as part of
            // the sentence.
            EXPECT_TRUE(
                told.contains(localized("无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。") +
                              u'\n' + QChar(0x2068) + appHomeDirectory()))
                << told.toStdString();
            EXPECT_TRUE(told.contains(localized("无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：") +
                                      u'\n' + leftToRight(name)))
                << told.toStdString();
            EXPECT_FALSE(findShown<SKHandleCompleteViewController>());
            EXPECT_EQ(app.list().size(), 3);
            EXPECT_TRUE(QFileInfo::exists(app.list().at(1)->filePath));
            if (language == "ar")
                saveScreenshot(warnings.front(), "deletion-not-journaled-" + language, language);
        }
    }
}

} // namespace
} // namespace skrim::test
