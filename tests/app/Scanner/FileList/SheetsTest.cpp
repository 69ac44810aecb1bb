#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/FileList/Delete/DeletePages.h"
#include "app/Scanner/FileList/Delete/SKDeleteViewController.h"
#include "app/Scanner/FileList/List/FileListView.h"
#include "app/Scanner/FileList/Printing.h"
#include "app/Scanner/PageSheet/PagePicture.h"
#include "platform/SafeFile.h"
#include "platform/WorkQueue.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace skrim::test {
namespace {

QDir trash()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir().mkpath(dataFolder);
    return dataFolder + "/Trash/files";
}

QStringList filesIn(const QDir& folder)
{
    return QDir(folder.path()).entryList(QDir::Files);
}

bool says(const QWidget* sheet, const QString& words)
{
    return std::ranges::any_of(sheet->findChildren<QLabel*>(),
                               [&](const QLabel* text) { return text->isVisible() && text->text().contains(words); });
}

TEST(Delete, ARowGoesToTheTrashOrForGoodAndLoosensItsPair)
{
    trash().removeRecursively();
    FileListApp app;
    const QString folder = app.importPages(4);
    const ImageModelPtr left = app.list().at(0), right = app.list().at(1);
    left->scannerImageType = SKScannerImageType::LeftPage;
    right->scannerImageType = SKScannerImageType::RightPage;
    SKImageModel::linkPair(left, right);

    app.clickRow(1);
    click("deleteButton");
    app.screenshot("delete-row");
    click("confirm");
    ASSERT_TRUE(waitUntil([] { return findShown("noImageTip"); }));
    EXPECT_EQ(filesIn(trash()), QStringList{"image2.jpg"});
    EXPECT_EQ(left->scannerImageType, SKScannerImageType::LoneLeftPage);
    EXPECT_EQ(app.previewedNumber(), 0);

    // Without an anchor this is a plain click.
    app.clickRow(2, Qt::ShiftModifier);
    EXPECT_EQ(app.previewedNumber(), 4);
    EXPECT_TRUE(app.tickedRows().isEmpty());

    click("deleteButton");
    // Unticked, the box has the file removed for good, and the question says as much, as that of the ticked pages does.
    click("moveToTrash");
    EXPECT_TRUE(says(waitForShown<SKDeleteWarningViewController>(), localized("不移到回收站的文件将无法恢复。")));
    click("confirm");
    ASSERT_TRUE(waitUntil([&] { return app.list().size() == 2; }));
    EXPECT_EQ(filesIn(folder), (QStringList{"image1.jpg", "image3.jpg"}));
    EXPECT_EQ(filesIn(trash()).size(), 1);
}

TEST(Delete, TheTickedPagesGoAndOneThatCannotStaysAndIsNamed)
{
    FileListApp app;
    const QString folder = app.importPages(6);
    click("batchDeleteButton");
    EXPECT_FALSE(findShown<SKDeleteViewController>()) << "nothing is ticked";
    click("confirm");

    app.clickRow(1, Qt::ShiftModifier);
    click("batchDeleteButton");
    EXPECT_EQ(waitForShown<QLabel>("progressPage")->text(), "0/2");
    click("confirm");
    waitForShown<SKHandleCompleteViewController>();
    EXPECT_EQ(findShown<QLabel>("progressPage")->text(), "2/2");
    click("confirm");
    EXPECT_EQ(app.previewedNumber(), 3);

    setFileFaultHook([](FileOperation, const QString& path) { return path.endsWith("image4.jpg") ? EACCES : 0; });
    app.clickRow(2, Qt::ShiftModifier);
    click("batchDeleteButton");
    click("confirm");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("image4.jpg"));
    setFileFaultHook({});
    click("confirm");
    EXPECT_FALSE(findShown<SKSheet>());
    EXPECT_EQ(app.names(), (QStringList{"image4.jpg", "image6.jpg"}));
    EXPECT_EQ(filesIn(folder), app.names());
}

// An empty list has nothing for the buttons beside it to work on: each asked the user to tick pages in the list, where
// there were none. They are off until there is a page, and off again once the last has gone.
TEST(Delete, TheButtonsForTheTickedPagesAreOffWhileTheListIsEmpty)
{
    FileListApp app;
    const auto enabledButtons = [] {
        QStringList enabled;
        for (const SKButton* button : findShown<QWidget>("leftBackgroundView")->findChildren<SKButton*>()) {
            if (button->isVisible() && button->isEnabled())
                enabled << button->objectName();
        }
        return enabled;
    };
    EXPECT_EQ(enabledButtons(), QStringList());
    click("batchDeleteButton");
    click("PDFButton");
    EXPECT_FALSE(findShown<SKWarningViewController>());
    app.screenshot("file-list-empty");

    app.importPages(1);
    ASSERT_TRUE(waitUntil([&] { return enabledButtons().contains("batchDeleteButton"); }));
    EXPECT_TRUE(enabledButtons().contains("PDFButton"));
    click("allSelectButton");
    click("batchDeleteButton");
    click("confirm");
    waitForShown<SKHandleCompleteViewController>();
    click("confirm");
    EXPECT_TRUE(waitUntil([&] { return app.list().isEmpty() && enabledButtons().isEmpty(); }))
        << enabledButtons().join(", ").toStdString();
}

TEST(Delete, TheDeleteKeyAsksForTheTickedPagesOrElseForThePageOnShow)
{
    FileListApp app;
    pressKey(waitForShown<FileListView>(), Qt::Key_Delete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(findShown<SKSheet>()) << "an empty list has nothing to delete, nor to tick";
    const QString folder = app.importPages(4);
    auto* rows = waitForShown<FileListView>();
    app.clickRow(1);
    pressKey(rows, Qt::Key_Delete);
    EXPECT_FALSE(findShown<SKDeleteViewController>()) << "nothing is ticked";
    const QList<QLabel*> texts = waitForShown<SKDeleteWarningViewController>()->findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const QLabel* text) { return text->text() == "image2.jpg"; }));
    click("confirm");
    ASSERT_TRUE(waitUntil([&] { return app.list().size() == 3; }));
    EXPECT_EQ(filesIn(folder), (QStringList{"image1.jpg", "image3.jpg", "image4.jpg"}));

    pressKey(rows, Qt::Key_Delete);
    EXPECT_FALSE(findShown<SKDeleteWarningViewController>()) << "nothing is on show either";
    click("confirm");

    app.clickRow(1);
    app.clickRow(2, Qt::ShiftModifier);
    pressKey(rows, Qt::Key_Delete);
    EXPECT_EQ(waitForShown<QLabel>("progressPage")->text(), "0/2");
    EXPECT_TRUE(findShown("batchDeleteButton")->property("checked").toBool());
    click("cancel");
    EXPECT_EQ(filesIn(folder).size(), 3);

    pressKey(rows, Qt::Key_Delete);
    click("confirm");
    click(waitForShown<SKHandleCompleteViewController>()->confirmButton());
    EXPECT_EQ(filesIn(folder), QStringList{"image1.jpg"});
    EXPECT_EQ(app.names(), filesIn(folder));
}

// A book's doubled spread lies far down the list: once it is gone, the first page is on show, and its row is in view,
// so that the arrow keys and the eye start from the same row.
TEST(Delete, ThePageOnShowAfterTheDeletedOneIsScrolledIntoView)
{
    FileListApp app;
    app.importPages(60, {60, 80});
    auto* rows = waitForShown<FileListView>();
    pressKey(rows, Qt::Key_End);
    EXPECT_EQ(app.list().previewRow, 59);
    const auto firstRowIsInView = [rows] {
        return rows->viewport()->rect().intersects(rows->visualRect(rows->model()->index(0, 0)));
    };
    ASSERT_FALSE(firstRowIsInView());

    app.clickCheckBox(58);
    app.clickCheckBox(59);
    pressKey(rows, Qt::Key_Delete);
    EXPECT_EQ(waitForShown<QLabel>("progressPage")->text(), "0/2");
    click("confirm");
    click(waitForShown<SKHandleCompleteViewController>()->confirmButton());
    ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
    EXPECT_EQ(app.names().size(), 58);
    EXPECT_EQ(app.list().previewRow, 0);
    EXPECT_TRUE(firstRowIsInView());

    // A sheet that leaves the page on show where it was leaves the list where the user scrolled it.
    pressKey(rows, Qt::Key_End);
    app.clickCheckBox(56);
    rows->verticalScrollBar()->setValue(0);
    click("batchColorButton");
    click(waitForShown<SKSheet>()->findChild<SKButton*>("cancel"));
    ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
    EXPECT_EQ(app.list().previewRow, 57);
    EXPECT_TRUE(firstRowIsInView());
}

TEST(Delete, APathIsDeletedOnceSinceAnotherPageMayHaveTakenItSince)
{
    FileListApp app;
    const QString folder = app.importPages(3);
    QStringList removed;
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        if (operation == FileOperation::Remove && path.startsWith(folder))
            removed << QFileInfo(path).fileName();
        return 0;
    });
    app.clickRow(1);
    click("deleteButton");
    click("confirm");
    ASSERT_TRUE(waitUntil([&] { return app.list().size() == 2; }));
    setFileFaultHook({});
    EXPECT_EQ(removed, QStringList{"image2.jpg"});
    EXPECT_EQ(filesIn(folder), (QStringList{"image1.jpg", "image3.jpg"}));
}

// A file that its disk was slow to let go held the window still for as long, to the Trash or for good: the files were
// removed on the main thread, which waited 3 s here between two ticks of its timer. The page stays listed until its
// file has gone, and goes then.
TEST(Delete, AFileThatIsSlowToGoDoesNotHoldTheWindow)
{
    for (const bool toTrash : {true, false}) {
        SCOPED_TRACE(toTrash ? "to the Trash" : "for good");
        FileListApp app;
        const QString folder = app.importPages(3);
        std::promise<void> release;
        const std::shared_future<void> letGo = release.get_future().share();
        std::atomic<bool> isHeld = false;
        setFileFaultHook([&isHeld, letGo, folder](FileOperation operation, const QString& path) {
            if (operation == FileOperation::Remove && path.startsWith(folder)) {
                isHeld = true;
                letGo.wait_for(std::chrono::seconds(3)); // A busy disk.
            }
            return 0;
        });
        const auto noHook = qScopeGuard([] { setFileFaultHook({}); });
        const MainThreadTicks ticks;
        app.clickRow(1);
        click("deleteButton");
        if (!toTrash)
            click("moveToTrash");
        click("confirm");
        ASSERT_TRUE(waitUntil([&] { return isHeld.load(); }));
        EXPECT_EQ(app.names(), (QStringList{"image1.jpg", "image2.jpg", "image3.jpg"}));
        release.set_value();
        ASSERT_TRUE(waitUntil([&] { return app.list().size() == 2; }));
        EXPECT_LT(ticks.longest(), std::chrono::seconds(1));
        EXPECT_EQ(app.names(), (QStringList{"image1.jpg", "image3.jpg"}));
        EXPECT_EQ(filesIn(folder), app.names());
    }
}

/// A task of the deletions' queue that holds it until it is let go, at the latest at its end.
class QueueHold {
public:
    QueueHold()
    {
        deletionQueue().post([this, held = held_.get_future().share()] {
            isHolding_ = true;
            held.wait();
        });
    }
    QueueHold(const QueueHold&) = delete;
    QueueHold& operator=(const QueueHold&) = delete;
    ~QueueHold() { letGo(); }

    bool isHolding() const { return isHolding_; }
    void letGo()
    {
        if (!std::exchange(isLetGo_, true))
            held_.set_value();
    }

private:
    std::promise<void> held_;
    std::atomic<bool> isHolding_ = false;
    bool isLetGo_ = false;
};

/// The numbers drawn on the listed pages, in their order.
QList<int> numbersShown(FileListApp& app)
{
    QList<int> shown;
    for (const ImageModelPtr& entry : app.list().entries())
        shown << numberOfPage(loadImage(entry->filePath));
    return shown;
}

/// Deletes the page of `row` to the Trash, and has `fileHold` hold its file's removal as it waits its turn.
[[nodiscard]] bool deleteWithTheRemovalHeld(int row, std::optional<QueueHold>& fileHold)
{
    // The first holds the wait for the journal until the second is in the queue, which then holds the file's removal.
    auto journalHold = std::make_unique<QueueHold>();
    FileListApp::clickRow(row);
    click("deleteButton");
    click("moveToTrash");
    click("confirm");
    fileHold.emplace();
    journalHold->letGo();
    return waitUntil([&] { return fileHold->isHolding() && deletionQueue().pendingCount() == 2; });
}

// A renaming while a deleted page's file waits for its removal makes that removal first: the file moved under it, and
// the removal took the file of the page that had the name by then, the third page's here, while the deleted page's
// stayed under its new name.
TEST(Delete, ARenamingMakesTheRemovalThatWaitsFirst)
{
    FileListApp app;
    const QString folder = app.importPages(3);
    const std::optional<QByteArray> third = readFile(folder + "/image3.jpg");
    std::optional<QueueHold> fileHold;
    ASSERT_TRUE(deleteWithTheRemovalHeld(1, fileHold));

    const auto named = [&](qsizetype row, const QString& name) {
        return Renaming{app.list().at(row), {folder + u'/' + name, SKNameRule::getNameRuleFromName(name)}};
    };
    EXPECT_TRUE(SKFileManager::sharedFileManager().renameImageModels({named(1, "image4.jpg"), named(2, "image2.jpg")}));
    fileHold->letGo();
    ASSERT_TRUE(waitUntil([&] { return app.list().size() == 2; }));
    EXPECT_EQ(app.names(), (QStringList{"image1.jpg", "image2.jpg"}));
    EXPECT_EQ(filesIn(folder), app.names());
    EXPECT_EQ(readFile(folder + "/image2.jpg"), third);
}

// A renaming or an insert that renumbers the pages behind, while a deleted page's file waited for its removal, made
// that removal on the main thread, or waited there for the one under way: 3 s here, the window still, and as long as
// the disk hung. They wait for it now with the window live, and are planned once the deleted page has left the list, so
// that no page loses its file to it.
TEST(Delete, ARenamingBehindASlowRemovalLeavesTheWindowLive)
{
    using Action = std::function<void(FileListApp&, std::optional<MainThreadTicks>&)>;
    const Action rename = [](FileListApp& app, auto& ticks) {
        app.clickCheckBox(0);
        app.clickCheckBox(2);
        click("renameButton");
        ticks.emplace();
        click("confirm");
    };
    const Action insert = [](FileListApp&, auto& ticks) {
        const QString inserted = userDirectory() + "/inserted.jpg";
        makeFile(inserted, encodeJpeg(drawPage(21, {600, 800})));
        FileListApp::clickRow(0);
        click("insertButton");
        click("source0");
        click("confirm");
        ticks.emplace();
        chooseInOpenPanel({inserted});
        // The copy is made once the bar is full, and the insert comes next on the main thread; the bar goes with it.
        ASSERT_TRUE(waitUntil([] {
            const QWidget* bar = findShown("importProgress");
            return !bar || bar->width() == bar->parentWidget()->width();
        }));
        QCoreApplication::processEvents();
    };
    for (const auto& [what, action, numbers] :
         {std::tuple{"renaming", rename, QList{1, 3}}, {"insert", insert, QList{21, 1, 3}}}) {
        SCOPED_TRACE(what);
        FileListApp app;
        const QString folder = app.importPages(3);
        std::promise<void> release;
        setFileFaultHook([letGo = release.get_future().share(),
                          deleted = folder + "/image2.jpg"](FileOperation operation, const QString& path) {
            if (operation == FileOperation::Remove && path == deleted)
                letGo.wait_for(std::chrono::seconds(3)); // A busy disk.
            return 0;
        });
        const auto noHook = qScopeGuard([] { setFileFaultHook({}); });
        std::optional<QueueHold> fileHold;
        ASSERT_TRUE(deleteWithTheRemovalHeld(1, fileHold));

        std::optional<MainThreadTicks> ticks;
        action(app, ticks);
        release.set_value();
        fileHold->letGo();
        EXPECT_TRUE(waitUntil([&] { return numbersShown(app) == numbers; }))
            << testing::PrintToString(numbersShown(app));
        if (what == std::string("renaming"))
            click(waitForShown<SKHandleCompleteViewController>()->confirmButton());
        EXPECT_LT(ticks->longest(), std::chrono::seconds(1));
        EXPECT_EQ(filesIn(folder), app.names());
    }
}

// An insert before the page whose file was on its way out waits for it to leave the list, and then found its place by
// that page, gone by then: the inserted page went to the front of the book.
TEST(Delete, AnInsertAtAPageOnItsWayOutTakesItsPlace)
{
    for (const char* button : {"insertButton", "addButton"}) {
        SCOPED_TRACE(button);
        FileListApp app;
        const QString folder = app.importPages(3);
        const QString inserted = userDirectory() + "/inserted.jpg";
        makeFile(inserted, encodeJpeg(drawPage(21, {600, 800})));
        std::optional<QueueHold> fileHold;
        ASSERT_TRUE(deleteWithTheRemovalHeld(1, fileHold));

        FileListApp::clickRow(1);
        click(button);
        click("source0");
        click("confirm");
        chooseInOpenPanel({inserted});
        ASSERT_TRUE(waitUntil([] {
            const QWidget* bar = findShown("importProgress");
            return bar && bar->width() == bar->parentWidget()->width();
        }));
        fileHold->letGo();
        EXPECT_TRUE(waitUntil([&] {
            return numbersShown(app) == QList{1, 21, 3};
        })) << testing::PrintToString(numbersShown(app));
        EXPECT_EQ(filesIn(folder), app.names());
    }
}

TEST(Delete, ARunWithNoPagesEndsAtOnce)
{
    FileListApp app;
    (new SKDeleteViewController({&app.screen(), {}}))->open();
    click("confirm");
    waitForShown<SKHandleCompleteViewController>();
}

TEST(Delete, ALongRunReachesItsLastPage)
{
    FileListApp app;
    const QString folder = app.importPages(30, {120, 160});
    click("allSelectButton");
    click("batchDeleteButton");
    click("confirm");
    waitForShown<SKHandleCompleteViewController>();
    EXPECT_TRUE(app.list().isEmpty());
    EXPECT_EQ(filesIn(folder), QStringList());
}

TEST(Export, NamesATickedPageThatHasNoFileYet)
{
    FileListApp app;
    app.importPages(3);
    app.list().at(1)->state = PageState::Failed;
    QFile::remove(app.list().at(1)->filePath);
    click("allSelectButton");
    click("PDFButton");
    click("confirm");
    auto* name = waitForShown<QFileDialog>()->findChild<QLineEdit*>("fileNameEdit");
    name->setText(userDirectory() + "/book.pdf");
    pressKey(name, Qt::Key_Return);
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().endsWith("left out:\nimage2.jpg"));
    EXPECT_TRUE(QFile::exists(userDirectory() + "/book.pdf"));
}

/// Answers the numbers of the pages that came out, after `choose` has filled in the dialog.
QList<int> printToFile(const QString& name, const std::function<void(QPrintDialog&)>& choose = {})
{
    const QString path = userDirectory() + "/" + name;
    auto* dialog = waitForShown<QPrintDialog>();
    dialog->findChild<QLineEdit*>("filename")->setText(path + ".pdf");
    if (choose)
        choose(*dialog);
    click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    EXPECT_TRUE(waitUntil([] { return !findShown<QPrintDialog>() && !findShown<SkrimScannerHUD>(); }));

    EXPECT_EQ(QProcess::execute("pdfimages", {"-png", path + ".pdf", path}), 0);
    QList<int> numbers;
    for (const QFileInfo& picture : QDir(userDirectory()).entryInfoList({name + "-*.png"}))
        numbers << numberOfPage(QImage(picture.filePath()));
    return numbers;
}

TEST(Print, PrintsTheTickedPagesOrThePreviewedOne)
{
    EXPECT_EQ(printedPageSizePt({2480, 3508}, {300, 300}), QSize(596, 842));
    EXPECT_EQ(printedPageSizePt({100, 200}, {0, 0}), QSize(100, 200));

    FileListApp app;
    app.importPages(5);
    makeFile(app.list().at(2)->filePath, "not a picture");
    app.clickRow(1);
    app.clickRow(3, Qt::ShiftModifier);
    click("batchPrintButton");
    EXPECT_EQ(printToFile("ticked"), (QList{2, 4}));
    EXPECT_FALSE(findShown<QAbstractButton>("batchPrintButton")->isChecked());

    click("printerBtn");
    EXPECT_EQ(printToFile("previewed"), QList{2});
    EXPECT_FALSE(app.screen().editorModes().isEditing());

    click("printerBtn");
    waitForShown<QPrintDialog>()->reject();
    EXPECT_FALSE(app.screen().editorModes().isEditing());
}

TEST(Print, MakesTheCopiesAskedForInAFile)
{
    FileListApp app;
    app.importPages(3);
    app.clickCheckBox(0);
    app.clickCheckBox(2);
    click("batchPrintButton");
    const auto twoCopies = [](QPrintDialog& dialog) { dialog.findChild<QSpinBox*>("copies")->setValue(2); };
    EXPECT_EQ(printToFile("copies", twoCopies), (QList{1, 3, 1, 3}));

    click("batchPrintButton");
    const auto reversed = [&](QPrintDialog& dialog) {
        twoCopies(dialog);
        dialog.findChild<QCheckBox*>("reverse")->setChecked(true);
    };
    EXPECT_EQ(printToFile("reversed", reversed), (QList{3, 1, 3, 1}));
}

// A file that the disk cannot hold whole, as on a full disk, is no print: the printer's file writer does not tell of a
// write that fails, and the user was told nothing, left with a cut file.
TEST(Print, APrintIntoAFileThatCannotBeWrittenWholeSaysSo)
{
    FileListApp app;
    app.importPages(2);
    click("printerBtn");
    auto* dialog = waitForShown<QPrintDialog>();
    dialog->findChild<QLineEdit*>("filename")->setText(userDirectory() + "/cut.pdf");
    // Files may grow no further than this while the page is printed, as if the disk were full.
    rlimit before = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const rlimit full = {.rlim_cur = 4096, .rlim_max = before.rlim_max};
    const auto oversize = std::signal(SIGXFSZ, SIG_IGN);
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oversize);
    });
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    auto* warning = waitForShown<SKWarningViewController>();
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_TRUE(warning->message().startsWith("The pages could not be printed."));
    EXPECT_LE(QFileInfo(userDirectory() + "/cut.pdf").size(), 4096);
    click("confirm");
}

// A print into a pipe, which a program reads as it comes, ends as the writer tells: a pipe cannot be read back, and the
// look for the end of the file there waited for good for another writer, the busy sign shown for ever.
TEST(Print, APrintIntoAPipeEndsAsItsWriterTells)
{
    FileListApp app;
    app.importPages(2);
    const QByteArray path = QFile::encodeName(userDirectory() + "/pipe.pdf");
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
    // The program reads whatever is written, each time the pipe is opened, until a whole PDF has come: the dialog
    // opens the file once to see that it can be written.
    std::atomic_bool stop = false;
    QByteArray received;
    std::thread reader([&] {
        while (!stop && !received.trimmed().endsWith("%%EOF")) {
            received.clear();
            const int pipe = open(path.constData(), O_RDONLY);
            char chunk[65536];
            for (ssize_t got = 0; pipe >= 0 && (got = read(pipe, chunk, sizeof chunk)) > 0;)
                received.append(chunk, got);
            if (pipe >= 0)
                close(pipe);
        }
    });
    const auto letGo = [&] {
        // Whoever still waits at the pipe for the other end is let go, so that the test can end.
        stop = true;
        if (const int other = open(path.constData(), O_WRONLY | O_NONBLOCK); other >= 0)
            close(other);
        if (reader.joinable())
            reader.join();
    };
    const auto atEnd = qScopeGuard(letGo);
    click("printerBtn");
    auto* dialog = waitForShown<QPrintDialog>();
    dialog->findChild<QLineEdit*>("filename")->setText(QFile::decodeName(path));
    QTimer overwrite; // The dialog asks whether the file that stands there is to be overwritten.
    QObject::connect(&overwrite, &QTimer::timeout, [] {
        if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            question->button(QMessageBox::Yes)->click();
    });
    overwrite.start(50);
    click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    EXPECT_TRUE(waitUntil([] { return !findShown<QPrintDialog>() && !findShown<SkrimScannerHUD>(); },
                          std::chrono::seconds(20)));
    EXPECT_FALSE(findShown<SKWarningViewController>());
    letGo();
    EXPECT_TRUE(received.startsWith("%PDF-") && received.trimmed().endsWith("%%EOF")) << received.size();
}

class PrintRefusal : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(InEnglishAndChinese, PrintRefusal, testing::Values("en", "zh-Hans"));

TEST_P(PrintRefusal, SaysWhyWhenNoTickedPageCanBePrinted)
{
    FileListApp app({.language = GetParam()});
    app.importPages(3);
    app.list().at(0)->state = PageState::Waiting;
    QFile::remove(app.list().at(0)->filePath);
    QFile::remove(app.list().at(1)->filePath);
    app.clickCheckBox(0);
    app.clickCheckBox(1);
    click("batchPrintButton");
    EXPECT_EQ(waitForShown<SKWarningViewController>()->message(), localized("请先在右侧列表中选取JPG文件，再重试！"));
    EXPECT_FALSE(findShown<QPrintDialog>());
    app.screenshot("print-nothing-printable");
    click("confirm");
    EXPECT_FALSE(findShown<QAbstractButton>("batchPrintButton")->isChecked());
}

class LookingSheet : public PageSheet {
public:
    explicit LookingSheet(SheetContext context) : PageSheet("Look", std::move(context)) { addPreview(); }

    using PageSheet::abandonRun;
    using PageSheet::isRunning;
    using PageSheet::setPictureCaption;
    int shownNumber() const { return numberOfPage(picture()->image()); }

protected:
    void confirmAction() override { beginRun(selectArray.size()); }
};

/// A looking sheet, open over the given number of imported pages.
QPointer<LookingSheet> openOverPages(FileListApp& app, int pages)
{
    app.importPages(pages);
    const QPointer sheet = new LookingSheet({&app.screen(), app.list().entries()});
    sheet->open();
    return sheet;
}

bool showsPage(const QPointer<LookingSheet>& sheet, int number)
{
    return waitUntil([&] { return sheet->shownNumber() == number; });
}

TEST(PageSheet, PagesByKeysButtonsAndNumberAndCannotBeClosedDuringARun)
{
    FileListApp app;
    const QPointer sheet = openOverPages(app, 5);
    const auto shows = [&](int number) { return showsPage(sheet, number); };
    EXPECT_TRUE(shows(1));
    pressKey(sheet, Qt::Key_Right);
    EXPECT_TRUE(shows(2));
    click("lastPage");
    EXPECT_TRUE(shows(5));
    // As an Arabic keyboard types the number, then as a Latin one.
    typeInto(findShown("page"), "٤");
    pressKey(sheet, Qt::Key_Return);
    EXPECT_TRUE(shows(4));
    typeInto(findShown("page"), "3");
    pressKey(sheet, Qt::Key_Return);
    EXPECT_TRUE(shows(3));
    // The field keeps the keyboard: the next number replaces this one, the arrow keys still turn the pages, and a
    // Return too many runs nothing.
    pressKey(sheet, Qt::Key_5);
    pressKey(sheet, Qt::Key_Return);
    EXPECT_TRUE(shows(5));
    pressKey(sheet, Qt::Key_Left);
    EXPECT_TRUE(shows(4));
    pressKey(sheet, Qt::Key_2);
    pressKey(sheet, Qt::Key_Return);
    EXPECT_TRUE(shows(2));
    pressKey(sheet, Qt::Key_Return);
    EXPECT_FALSE(sheet->isRunning());
    app.screenshot("page-sheet");

    click("confirm");
    pressKey(sheet, Qt::Key_Escape);
    ASSERT_TRUE(findShown<PageSheet>());
    sheet->abandonRun();
    click("cancel");
    EXPECT_FALSE(findShown<PageSheet>());
}

/// The pager's buttons stand mirrored in a language written from right to left, the next page's at the left, and so
/// do the arrow keys that turn the pages beside them; up and down stay as they are.
TEST(PageSheet, TheLeftAndRightKeysTurnThePagesTheWayTheirButtonsPointInArabicToo)
{
    for (const QString language : {"en", "ar"}) {
        SCOPED_TRACE(language.toStdString());
        FileListApp app({.language = language});
        const QPointer sheet = openOverPages(app, 5);
        const auto shows = [&](int number) { return showsPage(sheet, number); };
        const Qt::Key towardsNext = language == "ar" ? Qt::Key_Left : Qt::Key_Right;
        const Qt::Key towardsPrevious = language == "ar" ? Qt::Key_Right : Qt::Key_Left;
        EXPECT_TRUE(shows(1));
        pressKey(sheet, towardsNext);
        EXPECT_TRUE(shows(2));
        pressKey(sheet, towardsNext);
        EXPECT_TRUE(shows(3));
        pressKey(sheet, towardsPrevious);
        EXPECT_TRUE(shows(2));
        pressKey(sheet, Qt::Key_Down);
        EXPECT_TRUE(shows(3));
        pressKey(sheet, Qt::Key_Up);
        EXPECT_TRUE(shows(2));
        click("cancel");
    }
}

/// A Return with a modifier ends the editing: the number is taken and the field lets go of the keyboard, but neither
/// that Return nor any that follow runs the sheet; the arrow keys go on turning the pages.
TEST(PageSheet, AReturnWithAModifierEndsTheEditingOfThePageFieldAndRunsNothing)
{
    FileListApp app;
    const QPointer sheet = openOverPages(app, 5);
    const auto shows = [&](int number) { return showsPage(sheet, number); };
    auto* field = findShown<QLineEdit>("page");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } returns[] = {{Qt::Key_Return, Qt::ShiftModifier},
                   {Qt::Key_Return, Qt::ControlModifier},
                   {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [key, modifiers] : returns) {
        SCOPED_TRACE(testing::Message() << "key " << key << " with modifiers " << modifiers.toInt());
        typeInto(field, "4");
        pressKey(sheet, key, modifiers);
        EXPECT_TRUE(shows(4));
        EXPECT_NE(QApplication::focusWidget(), field);
        pressKey(sheet, Qt::Key_2);
        EXPECT_EQ(field->text(), "4");
        pressKey(sheet, key, modifiers);
        pressKey(sheet, Qt::Key_Return);
        pressKey(sheet, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_FALSE(sheet->isRunning());
        pressKey(sheet, Qt::Key_Left);
        EXPECT_TRUE(shows(3));
    }
    click("cancel");
    EXPECT_FALSE(findShown<PageSheet>());
}

/// The pager that took the keyboard from the field hands Tab on: the sheet's buttons are reached and pressed by keys.
TEST(PageSheet, AfterAReturnWithAModifierTabReachesTheButtonsAndTheKeysPressThem)
{
    FileListApp app;
    const QPointer sheet = openOverPages(app, 5);
    auto* field = findShown<QLineEdit>("page");
    typeInto(field, "3");
    pressKey(sheet, Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_NE(QApplication::focusWidget(), field);
    ASSERT_TRUE(tabRoundTo(findShown("confirm")));
    pressKey(sheet, Qt::Key_Space);
    EXPECT_TRUE(sheet->isRunning());
    sheet->abandonRun();

    typeInto(field, "2");
    pressKey(sheet, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(tabRoundTo(findShown("cancel")));
    pressKey(sheet, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([] { return !findShown<PageSheet>(); }));
}

TEST(PageSheet, ALongCaptionIsShortenedInTheMiddleAndLeavesTheSheetItsWidth)
{
    FileListApp app;
    const QPointer sheet = openOverPages(app, 1);
    ASSERT_TRUE(showsPage(sheet, 1));
    const int widthPx = sheet->width();

    const QString name = QString("Annual report of the harbour commission on the sea wall, ").repeated(5) + "1.jpg";
    sheet->setPictureCaption(name);
    sheet->layout()->activate();
    EXPECT_EQ(sheet->width(), widthPx);
    auto* caption = findShown<QLabel>("imageSizeText");
    EXPECT_TRUE(caption->text().startsWith("Annual"));
    EXPECT_TRUE(caption->text().endsWith(", 1.jpg"));
    EXPECT_LT(caption->text().size(), name.size());
    EXPECT_TRUE(caption->toolTip().contains(name));
    app.screenshot("page-sheet-long-caption");

    sheet->setPictureCaption("image1.jpg");
    EXPECT_EQ(caption->text(), "image1.jpg");
    EXPECT_EQ(caption->toolTip(), "");
    click("cancel");
}

} // namespace
} // namespace skrim::test
