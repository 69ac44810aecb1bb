#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/Text.h"
#include "app/Common/Marking/SKMarkingView.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Scanner/Scan/Capture/ScanVisit.h"
#include "app/Scanner/Scan/Sheets/SKSelectSavePageViewController.h"
#include "platform/SafeFile.h"
#include "simulator/scene/Pages.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

namespace skrim::test {
namespace {

/// From the file list, by a button of a row.
void scanFromRow(ScanningApp& app, int row, const char* button)
{
    FileListApp::clickRow(row);
    click(button);
    if (findShown<SKSheet>())
        click("confirm");
    app.waitUntilReady();
}

/// From the file list, by the Delete button, to the Trash.
void deleteToTrash(int row)
{
    FileListApp::clickRow(row);
    click("deleteButton");
    click("moveToTrash");
    click("confirm");
}

void scanNextSheets(ScanningApp& app, int count)
{
    for (int sheet = 0; sheet < count; ++sheet) {
        app.turn();
        app.scan();
    }
}

TEST(ScanningPlacement, RescanInsertAndAppendPutPagesInTheirPlaces)
{
    ScanningApp app;
    app.scan();
    scanNextSheets(app, 1);
    app.back();

    scanFromRow(app, 1, "insertButton");
    scanNextSheets(app, 2);
    app.back();
    EXPECT_EQ(app.pageNumbers(), QList({2, 4, 5, 3}));

    scanFromRow(app, 0, "addButton");
    scanNextSheets(app, 2);
    app.back();
    EXPECT_EQ(app.pageNumbers(), QList({2, 6, 7, 4, 5, 3}));

    scanFromRow(app, 2, "rescanButton");
    scanNextSheets(app, 2);
    EXPECT_EQ(app.pageNumbers().at(2), 7) << "until the screen is left";
    app.back();
    EXPECT_EQ(app.pageNumbers(), QList({2, 6, 9, 4, 5, 3}));
    EXPECT_EQ(app.fileNames().count(".jpg"), 6);
    EXPECT_EQ(app.entries().back()->fileName, "image00006.jpg");
}

// The capture record of a pair that comes while a page is scanned again names that page: after a crash before the store
// journals the pair, the page stands and the pair is not offered beside it. Other pairs name none.
TEST(ScanningPlacement, ARescansCaptureRecordNamesThePageThatItIsToReplace)
{
    ScanningApp app;
    app.scan();
    scanNextSheets(app, 1);
    app.back();
    const QString replaced = app.entries().at(1)->UUID;
    scanFromRow(app, 1, "rescanButton");
    scanNextSheets(app, 1);
    app.back();

    QStringList rescans;
    const QDir home(appHomeDirectory());
    for (const QString& name : home.entryList({"*_c.json"}, QDir::Files)) {
        const QJsonObject record = QJsonDocument::fromJson(fileBytes(home.filePath(name))).object();
        if (record.contains("rescanOf"))
            rescans << record.value("rescanOf").toString();
    }
    EXPECT_EQ(rescans, QStringList{replaced});
}

/// Neither the capture record nor a journal can be written once the still pair is, and the pair is refused.
void scanWithTheHomeFolderFullOnceTheStillsAreWritten(ScanningApp& app)
{
    const QString home = appHomeDirectory();
    setFileFaultHook([home](FileOperation operation, const QString& path) {
        const bool isStill = path.startsWith(home) && (path.contains("_o.jpg") || path.contains("_l.jpg"));
        return path.startsWith(home) && !isStill &&
                       (operation == FileOperation::Create || operation == FileOperation::Write)
                   ? ENOSPC
                   : 0;
    });
    app.turn();
    click("scanButton");
    // Told once, with its cause: the journal's failure and the pair's went on two notices, one over the other.
    ASSERT_TRUE(waitUntil([] {
        const auto* warning = findShown<SKWarningViewController>();
        return warning && warning->message().contains("Please scan it again");
    }));
    EXPECT_TRUE(findShown<SKWarningViewController>()->message().contains("recovery record could not be saved"));
    app.running.screenshot("scanning-rescan-without-record");
    click("confirm");
    EXPECT_TRUE(waitUntil([] { return !findShown<SKWarningViewController>(); }, std::chrono::seconds(5)));
}

// The home folder fills once a re-scan's still pair is written: neither its capture record, which names the page that
// it is to replace, nor a journal can be written. The pair is refused and scanned again, and after a crash the old
// page stands alone. It came back as an extra page at the end of the list.
TEST(ScanningPlacement, ARescanWhoseCaptureRecordCannotBeWrittenComesNotBackAfterACrash)
{
    QList<int> before;
    {
        ScanningApp crashing;
        crashing.scan();
        scanNextSheets(crashing, 2);
        crashing.back();
        before = crashing.pageNumbers();
        ASSERT_EQ(before.size(), 3);
        scanFromRow(crashing, 1, "rescanButton");
        scanWithTheHomeFolderFullOnceTheStillsAreWritten(crashing);
        EXPECT_EQ(QDir(appHomeDirectory()).entryList({"*_c.json"}).size(), 3);
    }
    setFileFaultHook({});
    ScanningApp app({.application = {.continuesLastRun = true}});
    ASSERT_TRUE(waitUntil([&] { return app.entries().size() >= 3 && SKFileManager::sharedFileManager().isIdle(); }));
    EXPECT_EQ(app.pageNumbers(), before);
}

TEST(ScanningPlacement, ASpreadReplacesAPairOrGivesOnePageForOne)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = SKImageProcessingMethod::FacingPages});
    app.scan();
    app.choose(SKImageProcessingMethod::NoProcessing);
    app.scan();
    app.choose(SKImageProcessingMethod::FacingPages);
    app.back();

    scanFromRow(app, 1, "rescanButton");
    scanNextSheets(app, 1);
    app.back();

    scanFromRow(app, 2, "rescanButton");
    app.turn();
    click("scanButton");
    // The spread waits for the choice, and with it every later capture and the way back.
    auto* keeping = waitForShown<SKSelectSavePageViewController>();
    ASSERT_TRUE(keeping);
    pressKey(keeping, Qt::Key_Escape);
    keeping->close();
    EXPECT_TRUE(keeping->isVisible()) << "only the choice ends the sheet";
    pressKey(keeping, Qt::Key_Down);
    EXPECT_TRUE(findShown<QAbstractButton>("keptPage1")->isChecked()) << "the arrow keys move the choice";
    app.running.screenshot("scanning-kept-page");
    pressKey(keeping, Qt::Key_Return);
    app.waitForCaptures(1);
    app.back();
    EXPECT_EQ(app.pageNumbers(), QList({4, 5, 7}));
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg image00003.jpg");
    EXPECT_EQ(app.entries()[2]->scannerImageType, SKScannerImageType::LoneRightPage) << "the entry is the new one";
}

// A re-scan replaces one page, so it takes one box however many the device may have, and imports nothing.
TEST(ScanningPlacement, ARescanByBoxesTakesOneBoxAndOffersNoImport)
{
    ScanningApp app({.scanner = {.scene = "cards"}, .method = SKImageProcessingMethod::ManualSelection});
    auto* overlay = waitForShown<SKMarkingView>();
    const QRectF picture = overlay->availableRect();
    const auto drawBoxes = [&] {
        for (const qreal left : {0.1, 0.6}) {
            const QPointF from = picture.topLeft() + QPointF(picture.width() * left, picture.height() * 0.2);
            drag(overlay, from.toPoint(), (from + QPointF(picture.width() * 0.3, picture.height() * 0.5)).toPoint());
        }
    };
    drawBoxes();
    ASSERT_EQ(overlay->selectBoxCount(), 2);
    app.scan();
    ASSERT_EQ(app.entries().size(), 2);
    EXPECT_TRUE(findShown("inputFileButton")->isEnabled());
    app.back();

    scanFromRow(app, 1, "rescanButton");
    overlay = waitForShown<SKMarkingView>();
    EXPECT_EQ(overlay->selectBoxCount(), 0) << "the boxes of the last visit are gone";
    drawBoxes();
    EXPECT_EQ(overlay->selectBoxCount(), 1);
    app.scan();
    EXPECT_FALSE(findShown("inputFileButton")->isEnabled()) << "an import is for adding pages only";
    app.back();
    EXPECT_EQ(app.entries().size(), 2);
}

TEST(ScanningPlacement, NewPagesFollowThoseOfAnImportedFolder)
{
    ScanningApp app;
    app.scan();
    const QString folder = QDir::home().filePath("SkrimImages/earlier");
    makeFile(folder + "/image00001.jpg", fileBytes(app.entries().front()->filePath));
    click("inputFileButton");
    click("confirm");
    chooseInOpenPanel({folder});
    ASSERT_TRUE(waitUntil([&] { return app.entries().size() == 1 && app.entries()[0]->isImported; }));
    scanNextSheets(app, 1);
    EXPECT_EQ(app.counters(), "Scanned 1 · Processed 1");
    EXPECT_EQ(app.pageNumbers(), QList({2, 3}));
    EXPECT_EQ(app.entries()[1]->filePath, folder + "/image00002.jpg");
}

TEST(ScanningPlacement, APageCapturedDuringAnImportIsKept)
{
    ScanningApp app;
    app.scan();
    scanNextSheets(app, 1);
    app.back();
    const ImageModels scanned = app.entries();
    const QString folder = QDir::home().filePath("SkrimImages/earlier");
    makeFile(folder + "/image00001.jpg", fileBytes(scanned[0]->filePath));
    const QString still = app.scanner.folder() + "/still.jpg";
    makeFile(still, fileBytes(scanned[1]->originalImagePath));

    // Both in one turn of the event loop, so that the import cannot end first.
    SKFileManager& store = SKFileManager::sharedFileManager();
    ScanVisit visit(store);
    visit.begin();
    bool isImported = false;
    store.importFolder(folder, &visit, {}, [&] { isImported = true; });
    visit.take(SKImageModel::initWithFiles(still, still, "still", SKImageProcessingMethod::FlatSinglePage,
                                           SKImageColorMode::Color, ImageCutType::LeftPageFirst));
    ASSERT_TRUE(waitUntil([&] { return isImported && visit.isSettled(); }));
    EXPECT_EQ(app.pageNumbers(), QList({2, 3}));
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg");
}

TEST(ScanningPlacement, SpreadsCapturedWhileThePageToKeepIsAskedForAreAskedForInTurn)
{
    ScanningApp app;
    app.scan();
    SKFileManager& store = SKFileManager::sharedFileManager();
    const QByteArray sheet = fileBytes(app.entries()[0]->originalImagePath);
    const auto spread = [&](const QString& name) {
        const QString still = app.scanner.folder() + u'/' + name + ".jpg";
        makeFile(still, sheet);
        return SKImageModel::initWithFiles(still, still, name, SKImageProcessingMethod::FacingPages,
                                           SKImageColorMode::Color, ImageCutType::LeftPageFirst);
    };
    ScanVisit visit(store);
    visit.begin();
    app.settings.scanMode = ScanMode::Rescan;
    store.imageList().previewRow = 0;
    int asked = 0;
    QObject::connect(&visit, &ScanVisit::keptPageWanted, [&] { ++asked; });
    ImageModels completed;
    QObject::connect(&store, &SKFileManager::processingCompleted,
                     [&](const ImageModelPtr& capture) { completed << capture; });

    const ImageModelPtr first = spread("first"), second = spread("second");
    visit.take(first);
    visit.take(second);
    EXPECT_EQ(asked, 1);
    visit.rescanOptionSheet(KeptPage::Left);
    EXPECT_EQ(asked, 2) << "the second spread is asked about once the first is placed";
    EXPECT_FALSE(visit.isSettled());
    visit.rescanOptionSheet(KeptPage::Right);
    ASSERT_TRUE(waitUntil([&] { return visit.isSettled() && visit.scannedCount() == 2; }));
    EXPECT_EQ(completed, (ImageModels{first, second}));
    visit.end();
    ASSERT_EQ(app.entries().size(), 1);
    EXPECT_EQ(app.entries()[0]->UUID, second->UUID);
}

// A page opens with the desktop's viewer; where none can be started, the user is told where the page is.
TEST(ScanningPlacement, APageThatNoProgramOpensSaysWhereItIs)
{
    ScanningApp app;
    app.scan();
    auto* strip = findShown<QListView>("previewTableView");
    const QString nothing = QDir::home().filePath("no-programs");
    ASSERT_TRUE(QDir().mkpath(nothing));
    // The toolkit keeps the opener that it has once found for as long as the program runs, as after an earlier test
    // that opened a page: the stand-in of the test's home is moved away, not only out of the path.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    ASSERT_TRUE(opener.startsWith(QFileInfo(QDir::homePath()).path() + '/')) << opener.toStdString();
    ASSERT_TRUE(QFile::rename(opener, opener + ".away"));
    auto back = qScopeGuard([&] { QFile::rename(opener + ".away", opener); });
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", nothing.toUtf8());
    emit strip->doubleClicked(strip->model()->index(0, 0));
    qputenv("PATH", path);
    back.dismiss();
    ASSERT_TRUE(QFile::rename(opener + ".away", opener));
    const auto* warning = waitForShown<SKWarningViewController>();
    EXPECT_TRUE(warning->message().contains(app.entries()[0]->filePath)) << warning->message().toStdString();
    app.running.screenshot("scan-no-viewer");
    click("confirm");
    ASSERT_TRUE(waitUntil([] { return !findShown<SKWarningViewController>(); }));

    // The home is the program's, and holds what earlier tests handed over.
    const QString handedOver = QDir::homePath() + "/handed-to-the-desktop";
    const qsizetype before = QFileInfo(handedOver).size();
    emit strip->doubleClicked(strip->model()->index(0, 0));
    EXPECT_TRUE(waitUntil([&] { return QFileInfo(handedOver).size() > before; }));
    EXPECT_EQ(QString(fileBytes(handedOver).mid(before)).trimmed(),
              QUrl::fromLocalFile(app.entries()[0]->filePath).toString());
    EXPECT_FALSE(findShown<SKWarningViewController>());
}

TEST(ScanningPlacement, AFailedPageOrRescanIsTriedAgainFromItsThumbnail)
{
    ScanningApp app;
    const auto scanInVainAndRetry = [&] {
        {
            const auto mend = qScopeGuard([] { setFileFaultHook({}); });
            setFileFaultHook([](FileOperation, const QString& path) { return path.contains("/image0") ? ENOSPC : 0; });
            click("scanButton");
            app.waitForCaptures(1);
            click("confirm");
        }
        auto* strip = findShown<QListView>("previewTableView");
        emit strip->doubleClicked(strip->model()->index(0, 0));
        EXPECT_FALSE(SKFileManager::sharedFileManager().isIdle());
        EXPECT_FALSE(findShown("inputFileButton")->isEnabled());
        app.waitForCaptures(1);
        EXPECT_EQ(app.counters(), "Scanned 1 · Processed 1");
        app.back();
    };
    scanInVainAndRetry();
    EXPECT_EQ(app.pageNumbers(), QList({2}));

    scanFromRow(app, 0, "rescanButton");
    app.turn();
    scanInVainAndRetry();
    EXPECT_EQ(app.pageNumbers(), QList({3}));
}

/// What the list holds before one of its pages is scanned again.
enum class Book {
    TwoPages,  ///< The second is scanned again.
    TwoSheets, ///< Each front with its back on one page, in the settings' method; the first is scanned again.
};

/// A page is being scanned again, and the image service stops at each re-scan that it takes up, as it would at a slow
/// page, for `heldMs` or until `resume`.
class RescanInService {
public:
    RescanInService(ScanningApp& app, int heldMs, std::function<void()> held = {}, Book book = Book::TwoPages)
    {
        const int row = book == Book::TwoPages ? 1 : 0;
        app.scan();
        scanNextSheets(app, book == Book::TwoPages ? 1 : 3);
        app.back();
        EXPECT_EQ(app.entries().size(), 2);
        if (book == Book::TwoPages) {
            EXPECT_EQ(app.pageNumbers(), QList({2, 3}));
        }
        replaced_ = app.entries().at(row)->filePath;
        // The stopped service stands for a slow one, which is never cut off: one that stands stopped for long is
        // ended as hung, and its page sent to a new one.
        RastraClient::serviceClient().stoppedLimit = std::chrono::hours(1);
        scanFromRow(app, row, "rescanButton");
        // Started with the first page: 0 would stop every process of the test's group.
        service_ = RastraClient::serviceClient().manager().pid();
        held_ = HeldProcess(service_);
        if (service_ <= 0)
            throw std::runtime_error("no image service");
        holdTheNext(heldMs, std::move(held));
    }
    RescanInService(const RescanInService&) = delete;
    RescanInService& operator=(const RescanInService&) = delete;
    ~RescanInService()
    {
        resume();
        RastraClient::serviceClient().stoppedLimit = stoppedLimit_;
    }

    void resume()
    {
        if (std::exchange(isHeld_, false))
            held_.signal(SIGCONT);
    }
    /// Holds the service once it takes the next re-scan, for so long, or until `resume` where negative.
    void holdTheNext(int heldMs = -1, std::function<void()> held = {})
    {
        QObject::disconnect(&store_, nullptr, &holding_, nullptr);
        QObject::connect(&store_, &SKFileManager::processing, &holding_, [=, this](const ImageModelPtr& capture) {
            if (store_.imageList().indexOf(capture) >= 0 || isHeld_)
                return;
            isHeld_ = stopChild(service_);
            if (heldMs >= 0)
                QTimer::singleShot(heldMs, &holding_, [this] { resume(); });
            if (held)
                held();
        });
    }
    /// Is holding it now.
    bool holds() const { return isHeld_; }
    /// Holds nothing more, and lets go of what it holds.
    void stop()
    {
        QObject::disconnect(&store_, nullptr, &holding_, nullptr);
        resume();
    }
    /// The number on the file of the page that was scanned again, -1 without a file; and the files of its folder.
    int pageNumber() const
    {
        const cv::Mat page = cv::imread(replaced_.toStdString());
        return page.empty() ? -1 : sim::readPageNumber(page).value_or(0);
    }
    qsizetype filesBeside() const { return QDir(QFileInfo(replaced_).path()).entryList(QDir::Files).size(); }
    const QString& replacedPath() const { return replaced_; }

private:
    SKFileManager& store_ = SKFileManager::sharedFileManager();
    const std::chrono::milliseconds stoppedLimit_ = RastraClient::serviceClient().stoppedLimit.load();
    pid_t service_ = 0;
    /// Let go by this hold, not its id, which another program's process may have taken once it ended.
    HeldProcess held_;
    QString replaced_;
    bool isHeld_ = false;
    QObject holding_;
};

/// Takes so many shots of the next pages by the button, each counted once the journal has it, while the service may
/// still hold them.
void scanWhileTheServiceHoldsThem(ScanningApp& app, int count)
{
    for (int shot = 1; shot <= count; ++shot) {
        app.turn();
        click("scanButton");
        ASSERT_TRUE(waitUntil([&] { return app.counters().startsWith(QString("Scanned %1 ").arg(shot)); }))
            << app.counters().toStdString();
    }
}

// The language is changed, and the application starts again, while a re-scan is still in the image service: the page
// that the user scanned again is replaced once it is made, as leaving the scanning screen would do, and not given up
// with the list while the old page stands in its place. Nobody is asked at a restart, so nobody could be told: the
// restart waits for as long as the service goes on making pages, also when the last re-scan is made behind an earlier
// one for longer than a stalled service is waited for.
struct RestartWhileRescanning {
    const char* name;
    int rescans;
    /// How long the service holds each re-scan.
    int heldMs;
    int pageNumber;
};

class ARestartWhileARescanIsMade : public testing::TestWithParam<RestartWhileRescanning> {};
INSTANTIATE_TEST_SUITE_P(ScanningPlacement, ARestartWhileARescanIsMade,
                         testing::Values(RestartWhileRescanning{"Alone", 1, 1500, 4},
                                         RestartWhileRescanning{"BehindAnother", 2, 7000, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ARestartWhileARescanIsMade, ReplacesThePage)
{
    ScanningApp app;
    RescanInService rescan(app, GetParam().heldMs);
    scanWhileTheServiceHoldsThem(app, GetParam().rescans);
    SKApplication::sharedApplication().tagAppRelaunch = true;
    emit Notifications::shared().terminateRequested();
    ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; }));
    EXPECT_EQ(app.running.ending(), RunningApplication::Ending::Relaunch);
    rescan.stop();
    ASSERT_TRUE(waitUntil([&] { return SKFileManager::sharedFileManager().isIdle(); }));
    EXPECT_EQ(rescan.pageNumber(), GetParam().pageNumber)
        << "the last re-scan is in the place of the page that it replaces";
    EXPECT_EQ(rescan.filesBeside(), 2);
}

/// Closes every warning that stands but `kept`, as the user would who reads them. False where one stood.
bool closeNoticesBeside(const SKWarningViewController* kept)
{
    // A click handles events, and so may delete windows found before it.
    QList<QPointer<SKWarningViewController>> notices;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (auto* notice : window->findChildren<SKWarningViewController*>()) {
            if (notice->isVisible() && notice != kept)
                notices << notice;
        }
    }
    for (const QPointer<SKWarningViewController>& notice : std::as_const(notices)) {
        if (notice && notice->isVisible())
            click(notice->findChild<QWidget*>("confirm"));
    }
    return notices.isEmpty();
}

// The same restart, or another quit that asks nothing, with the home folder full: the journal cannot carry the re-scan
// for the next start. Where the quit is the user's own, it asks as an ordinary quit does, naming the re-scan among the
// pages that it gives up, and a user who stays has the re-scan put in place as the screen is left (the quit went on
// without a word and the old page stood). At the end of the session nobody can be asked: it ends, and the old page
// stands.
struct QuitWithTheHomeFolderFull {
    const char* name;
    std::function<void()> quit;
    bool asks;
};

class AQuitThatCannotKeepARescan : public testing::TestWithParam<QuitWithTheHomeFolderFull> {};
INSTANTIATE_TEST_SUITE_P(
    ScanningPlacement, AQuitThatCannotKeepARescan,
    testing::Values(QuitWithTheHomeFolderFull{"LanguageRestart",
                                              [] {
                                                  SKApplication::sharedApplication().tagAppRelaunch = true;
                                                  emit Notifications::shared().terminateRequested();
                                              },
                                              true},
                    QuitWithTheHomeFolderFull{"ForcedUpdate",
                                              [] {
                                                  SKApplication::sharedApplication().isForce = true;
                                                  emit Notifications::shared().terminateRequested();
                                              },
                                              true},
                    QuitWithTheHomeFolderFull{"SessionEnd", [] { raise(SIGTERM); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AQuitThatCannotKeepARescan, AsksWhereItMay)
{
    ScanningApp app;
    RescanInService rescan(app, -1);
    app.turn();
    click("scanButton");
    ASSERT_TRUE(waitUntil([&] { return app.counters().startsWith("Scanned 1 "); })) << app.counters().toStdString();
    const auto mend = qScopeGuard([] {
        setFileFaultHook({});
        SKApplication::sharedApplication().isForce = false;
    });
    setFileFaultHook([home = appHomeDirectory()](FileOperation operation, const QString& path) {
        const bool fills = operation == FileOperation::Create || operation == FileOperation::Write;
        return fills && path.startsWith(home) ? ENOSPC : 0;
    });
    GetParam().quit();

    const QString givenUp = localizedCount("尚未处理的页面：%n。现在退出将放弃这些页面。", 1);
    const auto question = [&]() -> SKWarningViewController* {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (auto* warning : window->findChildren<SKWarningViewController*>()) {
                if (warning->isVisible() && warning->message().contains(givenUp))
                    return warning;
            }
        }
        return nullptr;
    };
    if (!GetParam().asks) {
        ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; },
                              std::chrono::seconds(40)));
        EXPECT_FALSE(question());
        EXPECT_EQ(rescan.pageNumber(), 3);
        rescan.stop();
        ASSERT_TRUE(waitUntil([&] { return SKFileManager::sharedFileManager().isIdle(); }));
        return;
    }
    ASSERT_TRUE(
        waitUntil([&] { return question() != nullptr || app.running.ending() != RunningApplication::Ending::None; },
                  std::chrono::seconds(40)));
    ASSERT_TRUE(question()) << "the quit gave up the re-scan without a word";
    saveScreenshot(question(), QString("quit-that-cannot-keep-a-rescan-") + GetParam().name);
    // The notice that the journal could not be written stands beside it; the user closes it, then stays.
    (void)closeNoticesBeside(question());
    ASSERT_TRUE(question());
    click(question()->findChild<QWidget*>("cancel"));
    ASSERT_TRUE(waitUntil([] { return !findShown<SKWarningViewController>(); }));
    EXPECT_EQ(app.running.ending(), RunningApplication::Ending::None);
    setFileFaultHook({});
    rescan.stop();
    ASSERT_TRUE(waitUntil([&] { return SKFileManager::sharedFileManager().isIdle(); }));
    EXPECT_EQ(rescan.pageNumber(), 3) << "put in place before the screen is left";
    app.back();
    EXPECT_EQ(rescan.pageNumber(), 4) << "the re-scan is in the place of the page that it replaces";
    EXPECT_EQ(rescan.filesBeside(), 2);
    EXPECT_EQ(app.pageNumbers(), QList({2, 4}));
}

/// The number printed on the page in that file; -1 without a file.
int numberOnPage(const QString& path)
{
    const cv::Mat page = cv::imread(path.toStdString());
    return page.empty() ? -1 : sim::readPageNumber(page).value_or(0);
}

/// A copy of the folder's files and folders. The running instance's socket is left out: it is no file a next start
/// reads, and it cannot be copied.
void copyFolder(const QString& from, const QString& to)
{
    namespace fs = std::filesystem;
    const fs::path source = from.toStdString();
    const fs::path target = to.toStdString();
    fs::remove_all(target);
    fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        // A file that a write still makes under its temporary name is read by no start, and it goes as the write
        // ends, perhaps while this copy runs: the image service goes on making a page after the test's application
        // has ended.
        if (entry.path().filename().string().starts_with(".skrim-tmp-"))
            continue;
        const fs::path copy = target / fs::relative(entry.path(), source);
        if (entry.is_directory())
            fs::create_directories(copy);
        else if (entry.is_regular_file())
            fs::copy_file(entry.path(), copy);
    }
}

/// What a run leaves for the next start as its process ends, the state and the folder of pages, taken then and put back
/// once the test's own application has let go of them.
class LeftAtTheEnd {
public:
    void take(const QString& pageFolder)
    {
        pageFolder_ = pageFolder;
        copyFolder(appStateDirectory(), kept_.filePath("state"));
        copyFolder(pageFolder_, kept_.filePath("pages"));
    }
    void putBack() const
    {
        copyFolder(kept_.filePath("state"), appStateDirectory());
        copyFolder(kept_.filePath("pages"), pageFolder_);
    }

private:
    QTemporaryDir kept_;
    QString pageFolder_;
};

/// Puts back what a crash left and starts a run that continues it: the list holds `pages`, each a file of its own, and
/// its screen is kept as `screenshot`.
void expectRestored(const LeftAtTheEnd& atTheEnd, const QList<int>& pages, const char* screenshot)
{
    atTheEnd.putBack();
    ScanningApp app({.application = {.continuesLastRun = true}});
    ASSERT_TRUE(
        waitUntil([&] { return app.entries().size() >= pages.size() && SKFileManager::sharedFileManager().isIdle(); }));
    EXPECT_EQ(app.pageNumbers(), pages);
    EXPECT_EQ(app.fileNames().count(".jpg"), pages.size());
    app.back();
    app.running.screenshot(screenshot);
}

// The same restart while the image service makes nothing for longer than a quit waits for it: nobody is asked, so the
// re-scan is not given up but kept for the next start, which puts it in the place of its page once the user restores
// the list (the old page, 3, stood and nothing was offered), and a start after that has nothing more to offer. A
// declined restore leaves the old page, and moves the re-scan's stills where deleted pages go.
struct RescanAfterARestart {
    const char* name;
    bool isRestored;
    int pageNumber;
};

class ARescanHeldPastARestart : public testing::TestWithParam<RescanAfterARestart> {};
INSTANTIATE_TEST_SUITE_P(ScanningPlacement, ARescanHeldPastARestart,
                         testing::Values(RescanAfterARestart{"Restored", true, 4},
                                         RescanAfterARestart{"Declined", false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ARescanHeldPastARestart, IsPutInPlaceByTheNextStartOnceOrGivenUp)
{
    LeftAtTheEnd atTheEnd;
    QString replaced, rescanStill;
    {
        ScanningApp app;
        RescanInService rescan(app, -1);
        app.turn();
        click("scanButton");
        ASSERT_TRUE(waitUntil([&] { return app.counters().startsWith("Scanned 1 "); })) << app.counters().toStdString();
        SKApplication::sharedApplication().tagAppRelaunch = true;
        emit Notifications::shared().terminateRequested();
        ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; },
                              std::chrono::seconds(40)));
        EXPECT_EQ(app.running.ending(), RunningApplication::Ending::Relaunch);
        replaced = rescan.replacedPath();
        EXPECT_EQ(numberOnPage(replaced), 3) << "the re-scan was not made";
        // The process ends here: what it leaves is what the next start finds.
        atTheEnd.take(QFileInfo(replaced).path());
        rescan.stop();
        ASSERT_TRUE(waitUntil([&] { return SKFileManager::sharedFileManager().isIdle(); }));
    }
    atTheEnd.putBack();
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    const QStringList trashed = QDir(trash).entryList(QDir::Files);

    const auto pageNumbers = [] {
        QList<int> numbers;
        for (const ImageModelPtr& entry : SKFileManager::sharedFileManager().imageList().entries())
            numbers << numberOnPage(entry->filePath);
        return numbers;
    };
    {
        RunningApplication app(productFeatures(), {.continuesLastRun = true});
        app.enter(Screen::FileList);
        SKFileManager& store = SKFileManager::sharedFileManager();
        ASSERT_TRUE(store.hasPendingTasks()) << "the next start offers the re-scan";
        const auto* offer = findShown<SKWarningViewController>();
        ASSERT_TRUE(offer);
        EXPECT_TRUE(offer->message().contains(localizedCount("尚未处理的页面：%n。若不恢复，这些页面将被放弃。", 1)))
            << offer->message().toStdString();
        app.screenshot("offer-of-a-rescan-kept-by-a-restart");
        click(GetParam().isRestored ? "confirm" : "cancel");
        ASSERT_TRUE(waitUntil([&] { return store.isIdle() && store.unfinishedPageCount() == 0; }));
        if (GetParam().isRestored) {
            ASSERT_TRUE(waitUntil([&] {
                return pageNumbers() == QList({2, 4});
            })) << testing::PrintToString(pageNumbers());
        } else {
            EXPECT_TRUE(store.imageList().entries().isEmpty());
            EXPECT_GT(QDir(trash).entryList(QDir::Files).size(), trashed.size()) << "the re-scan's stills";
        }
        EXPECT_EQ(numberOnPage(replaced), GetParam().pageNumber);
        EXPECT_EQ(QDir(QFileInfo(replaced).path()).entryList(QDir::Files).size(), 2);
    }
    RunningApplication app(productFeatures(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    if (GetParam().isRestored) {
        // That run ended without a quit, and its list comes back as it was, with nothing to make.
        click("confirm");
        ASSERT_TRUE(waitUntil([] { return SKFileManager::sharedFileManager().isIdle(); }));
        EXPECT_EQ(pageNumbers(), QList({2, 4}));
        EXPECT_EQ(SKFileManager::sharedFileManager().backupUnfinishedCount(), 0);
    } else {
        EXPECT_FALSE(SKFileManager::sharedFileManager().hasPendingTasks());
    }
    EXPECT_EQ(numberOnPage(replaced), GetParam().pageNumber);
    EXPECT_EQ(QDir(QFileInfo(replaced).path()).entryList(QDir::Files).size(), 2);
}

/// The sheet in a file: the numbers on its front, above, and on its back, below; 0 for a half left blank, -1 without a
/// file.
std::pair<int, int> sidesOnPage(const QString& path)
{
    const cv::Mat page = cv::imread(path.toStdString());
    if (page.empty())
        return {-1, -1};
    return {numberOfSheetIn(page.rowRange(0, page.rows / 2)), numberOfSheetIn(page.rowRange(page.rows / 2, page.rows))};
}

using Sheets = QList<std::pair<int, int>>;

/// The sheets of the listed pages, in the list's order.
Sheets listedSheets()
{
    Sheets sides;
    for (const ImageModelPtr& entry : SKFileManager::sharedFileManager().imageList().entries())
        sides << sidesOnPage(entry->filePath);
    return sides;
}

/// Scans a book of two sheets, 2|3 and 4|5, and leaves the screen.
/// While it stands, the reset folder, where a re-scan is made until it is put in place, is on a full disk.
class TheResetFolderFull {
public:
    TheResetFolderFull()
    {
        setFileFaultHook([](FileOperation, const QString& path) { return path.contains("/reset/") ? ENOSPC : 0; });
    }
    ~TheResetFolderFull() { setFileFaultHook({}); }
    TheResetFolderFull(const TheResetFolderFull&) = delete;
    TheResetFolderFull& operator=(const TheResetFolderFull&) = delete;
};

void scanTwoSheets(ScanningApp& app)
{
    app.scan();
    scanNextSheets(app, 3);
    app.back();
    ASSERT_EQ(listedSheets(), Sheets({{2, 3}, {4, 5}}));
}

// A sheet is scanned again, front and back, and the language restart comes while the service still holds the front:
// the next start puts the front with the back that waited behind it on the sheet's page, in its place (the back was
// made a page of its own at the end of the book, and the sheet's page held the new front alone). With only the front
// taken, it takes the sheet's place as leaving the scanning screen would, and nothing is added.
struct SheetRescanAfterARestart {
    const char* name;
    int sides;
    std::pair<int, int> rescanned;
};

class ASheetRescanHeldPastARestart : public testing::TestWithParam<SheetRescanAfterARestart> {};
INSTANTIATE_TEST_SUITE_P(ScanningPlacement, ASheetRescanHeldPastARestart,
                         testing::Values(SheetRescanAfterARestart{"FrontAndBack", 2, {6, 7}},
                                         SheetRescanAfterARestart{"FrontOnly", 1, {6, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ASheetRescanHeldPastARestart, IsPutInPlaceWholeByTheNextStart)
{
    LeftAtTheEnd atTheEnd;
    QString replaced;
    {
        ScanningApp app({.method = SKImageProcessingMethod::CombineSides});
        RescanInService rescan(app, -1, {}, Book::TwoSheets);
        scanWhileTheServiceHoldsThem(app, GetParam().sides);
        SKApplication::sharedApplication().tagAppRelaunch = true;
        emit Notifications::shared().terminateRequested();
        ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; },
                              std::chrono::seconds(40)));
        replaced = rescan.replacedPath();
        EXPECT_EQ(sidesOnPage(replaced), std::pair(2, 3)) << "the re-scan was not made";
        atTheEnd.take(QFileInfo(replaced).path());
        rescan.stop();
        ASSERT_TRUE(waitUntil([&] { return SKFileManager::sharedFileManager().isIdle(); }));
    }
    atTheEnd.putBack();

    RunningApplication app(productFeatures(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    SKFileManager& store = SKFileManager::sharedFileManager();
    ASSERT_TRUE(store.hasPendingTasks());
    click("confirm");
    const Sheets expected{GetParam().rescanned, {4, 5}};
    EXPECT_TRUE(waitUntil([&] {
        return store.isIdle() && store.unfinishedPageCount() == 0 && listedSheets() == expected;
    })) << testing::PrintToString(listedSheets());
    EXPECT_EQ(QDir(QFileInfo(replaced).path()).entryList(QDir::Files).size(), 2);
}

/// Sheets 2 to 4, then the scanning screen again from a button of a row.
void scanThreeSheetsThenFromRow(ScanningApp& app, int row, const char* button)
{
    app.scan();
    scanNextSheets(app, 2);
    app.back();
    ASSERT_EQ(app.pageNumbers(), QList({2, 3, 4}));
    scanFromRow(app, row, button);
}

// The home folder fills once an inserted sheet's still pair and its capture record are written: neither the renumbering
// of the pages behind it nor the list can be journaled, and the sheet takes a free name in its place. After a crash
// it came back at the end of the book, out of its place: 2 3 4 5 for 2 5 3 4. Its capture record names its place.
TEST(ScanningPlacement, AnInsertThatNoJournalTookComesBackInItsPlaceAfterACrash)
{
    LeftAtTheEnd atTheEnd;
    {
        ScanningApp crashing;
        ASSERT_NO_FATAL_FAILURE(scanThreeSheetsThenFromRow(crashing, 1, "insertButton"));
        const QString home = appHomeDirectory();
        setFileFaultHook([home](FileOperation operation, const QString& path) {
            const bool isOfThePair = path.contains("_o.jpg") || path.contains("_l.jpg") || path.contains("_c.json");
            const bool fills = operation == FileOperation::Create || operation == FileOperation::Write;
            return fills && path.startsWith(home) && !isOfThePair ? ENOSPC : 0;
        });
        const auto mend = qScopeGuard([] { setFileFaultHook({}); });
        crashing.turn();
        click("scanButton");
        ASSERT_TRUE(waitUntil([] {
            const auto* warning = findShown<SKWarningViewController>();
            return warning && warning->message().contains("could not be renumbered");
        })) << (findShown<SKWarningViewController>() ? findShown<SKWarningViewController>()->message().toStdString()
                                                     : std::string());
        ASSERT_EQ(crashing.entries().size(), 4);
        atTheEnd.take(QFileInfo(crashing.entries().at(0)->filePath).path());
    }
    expectRestored(atTheEnd, {2, 5, 3, 4}, "file-list-insert-restored");
}

// A capture inserted while a deleted page's file was on its way out renumbered the pages behind it at once, and waited
// on the main thread for that removal: the window stood still for as long as the disk held the file. It waits with the
// window live now, and is listed in its place once the file has gone and its page has left the list, once.
TEST(ScanningPlacement, AnInsertBehindASlowRemovalLeavesTheWindowLive)
{
    ScanningApp app;
    app.scan();
    scanNextSheets(app, 2);
    app.back();
    ASSERT_EQ(app.pageNumbers(), QList({2, 3, 4}));
    const QString folder = QFileInfo(app.entries().at(0)->filePath).path();
    // The removal of the deleted page's file alone is held, from the capture's record on for 3 s, as by a busy disk.
    std::promise<void> recorded;
    std::atomic<bool> isRecorded = false, isHeld = false;
    setFileFaultHook(
        [&, deleted = app.entries().at(2)->filePath, hasRecord = recorded.get_future().share()](FileOperation operation,
                                                                                                const QString& path) {
            if (operation == FileOperation::Rename && path.endsWith("_c.json") && !isRecorded.exchange(true))
                recorded.set_value();
            if (operation == FileOperation::Remove && path == deleted) {
                isHeld = true;
                if (hasRecord.wait_for(std::chrono::seconds(60)) == std::future_status::ready)
                    std::this_thread::sleep_for(std::chrono::seconds(3));
            }
            return 0;
        },
        HookCalls::Concurrently);
    const auto noHook = qScopeGuard([] { setFileFaultHook({}); });
    deleteToTrash(2);
    ASSERT_TRUE(waitUntil([&] { return isHeld.load(); }));

    scanFromRow(app, 0, "addButton");
    app.turn();
    const MainThreadTicks ticks;
    app.waitUntilReady();
    click("scanButton");
    ASSERT_TRUE(waitUntil([&] { return isRecorded.load(); }));
    app.running.screenshot("scanning-insert-behind-a-removal");
    app.waitForCaptures(1);
    EXPECT_LT(ticks.longest(), std::chrono::seconds(1));
    app.back();
    EXPECT_EQ(app.pageNumbers(), QList({2, 5, 3}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

/// Holds the removal of the file at `path` until `release` or its own end, as a disk that does not answer; the other
/// file operations go on meanwhile. It tells the write of a capture record too.
class HeldRemoval {
public:
    explicit HeldRemoval(const QString& path)
    {
        setFileFaultHook(
            [this, path, letGo = release_.get_future().share()](FileOperation operation, const QString& at) {
                if (operation == FileOperation::Rename && at.endsWith("_c.json"))
                    isRecorded_ = true;
                if (operation == FileOperation::Remove && at == path) {
                    isHeld_ = true;
                    letGo.wait_for(std::chrono::seconds(60));
                }
                return 0;
            },
            HookCalls::Concurrently);
    }
    ~HeldRemoval()
    {
        release();
        setFileFaultHook({});
    }
    HeldRemoval(const HeldRemoval&) = delete;
    HeldRemoval& operator=(const HeldRemoval&) = delete;

    void release()
    {
        if (!std::exchange(isReleased_, true))
            release_.set_value();
    }
    bool isHeld() const { return isHeld_; }
    bool isRecorded() const { return isRecorded_; }

private:
    std::promise<void> release_;
    bool isReleased_ = false;
    std::atomic<bool> isHeld_ = false, isRecorded_ = false;
};

/// Pages 2 3 4, of which the third is deleted to the Trash, its removal held; then the scanning screen opened to insert
/// behind the first, the next sheet laid.
void readyToInsertWhileARemovalIsHeld(ScanningApp& app, std::optional<HeldRemoval>& held)
{
    app.scan();
    scanNextSheets(app, 2);
    app.back();
    ASSERT_EQ(app.pageNumbers(), QList({2, 3, 4}));
    held.emplace(app.entries().at(2)->filePath);
    deleteToTrash(2);
    ASSERT_TRUE(waitUntil([&] { return held->isHeld(); }));
    scanFromRow(app, 0, "addButton");
    app.turn();
    app.waitUntilReady();
}

/// As above, the sheet then taken by the capture button, once its capture record is written.
void insertWhileARemovalIsHeld(ScanningApp& app, std::optional<HeldRemoval>& held)
{
    ASSERT_NO_FATAL_FAILURE(readyToInsertWhileARemovalIsHeld(app, held));
    click("scanButton");
    ASSERT_TRUE(waitUntil([&] { return held->isRecorded(); }));
}

// While an inserted capture waits for a removal under way, nothing on the screen shows it: the counters say "Scanned 0"
// and the strip has no row. A user who saw nothing come of the first shot and asked again took the same sheet a second
// time, and it was listed twice (2 5 5 3): by the capture button, which came back after its second of rest, and by the
// scanner's own button, which the device answers with a still of its own, after the button was held. Every shot that
// the user asks for rests until the capture is listed, as while a pair is on its way, and the scanner's button takes
// shots again after it; a page turn, which brings the next sheet, is taken and listed behind the first.
class AnotherShotWhileAnInsertWaits : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(ScanningPlacement, AnotherShotWhileAnInsertWaits,
                         testing::Values("scanButton", "spaceBar", "scannersButton", "pageTurn"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_P(AnotherShotWhileAnInsertWaits, DoesNotTakeItsSheetTwice)
{
    const std::string_view road = GetParam();
    ScanningApp app;
    std::optional<HeldRemoval> held;
    ASSERT_NO_FATAL_FAILURE(readyToInsertWhileARemovalIsHeld(app, held));
    auto* scanButton = findShown("scanButton");
    ASSERT_TRUE(scanButton);
    scanButton->setFocus();
    click(scanButton);
    ASSERT_TRUE(waitUntil([&] { return held->isRecorded(); }));
    // The shot's rest is over once automatic capture may be switched again.
    auto* autoScan = findShown("autoScanButton");
    ASSERT_TRUE(autoScan);
    ASSERT_TRUE(waitUntil([autoScan] { return autoScan->isEnabled(); }));
    EXPECT_FALSE(scanButton->isEnabled());
    const qsizetype shots = app.scanner.shots().size();
    // The user sees nothing come of the first shot.
    if (road == "scanButton") {
        click(scanButton);
    } else if (road == "spaceBar") {
        QWidget* focused = scanButton->window()->focusWidget();
        QTest::keyClick(focused ? focused : scanButton->window(), Qt::Key_Space);
    } else if (road == "scannersButton") {
        app.scanner.run("press");
    } else {
        click(autoScan);
        app.waitForFrames(45);
        app.turn();
        ASSERT_TRUE(waitUntil([&] { return app.scanner.shots().size() == shots + 1; }));
    }
    app.waitForFrames(30);
    EXPECT_EQ(app.scanner.shots().size(), road == "pageTurn" ? shots + 1 : shots);

    held->release();
    app.waitForCaptures(road == "pageTurn" ? 2 : 1);
    EXPECT_TRUE(waitUntil([scanButton] { return scanButton->isEnabled(); }));
    if (road == "scannersButton") {
        // Armed again.
        app.turn();
        app.scanner.run("press");
        app.waitForCaptures(2);
    }
    app.back();
    EXPECT_EQ(app.pageNumbers(), road == "scanButton" || road == "spaceBar" ? QList({2, 5, 3}) : QList({2, 5, 6, 3}));
}

// The scanner's button, disarmed while an inserted capture waits for a removal, is armed again however the wait ends:
// the user asks to leave the screen meanwhile, is told to wait, and leaves and comes back once the capture is listed;
// the scanner is unplugged and plugged in again meanwhile; or the helper is killed meanwhile. A press then takes the
// next sheet.
class TheScannersButtonAfterAnEndInTheWait : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(ScanningPlacement, TheScannersButtonAfterAnEndInTheWait,
                         testing::Values("screenLeft", "unplugged", "helperKilled"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_P(TheScannersButtonAfterAnEndInTheWait, TakesShotsAgain)
{
    const std::string_view end = GetParam();
    ScanningApp app;
    std::optional<HeldRemoval> held;
    ASSERT_NO_FATAL_FAILURE(insertWhileARemovalIsHeld(app, held));
    if (end == "screenLeft") {
        // The screen stays until the capture is listed.
        click("backButton");
        ASSERT_TRUE(waitUntil([] { return findShown<SKWarningViewController>(); }));
        click("confirm");
        held->release();
        app.waitForCaptures(1);
        app.back();
        ASSERT_EQ(app.pageNumbers(), QList({2, 5, 3}));
        scanFromRow(app, 2, "addButton");
    } else {
        app.scanner.run(end == "unplugged" ? "unplug" : "kill-helper");
        if (end == "unplugged")
            app.scanner.run("plug");
        // The stream is back, the capture still waiting: automatic capture may be switched, the capture button not.
        app.waitForFrames(3);
        ASSERT_TRUE(waitUntil([] {
            const QWidget* autoScan = findShown("autoScanButton");
            const QWidget* scanButton = findShown("scanButton");
            return autoScan && autoScan->isEnabled() && scanButton && !scanButton->isEnabled();
        }));
        ASSERT_TRUE(held->isHeld());
        held->release();
        app.waitForCaptures(1);
    }
    app.turn();
    app.scanner.run("press");
    app.waitForCaptures(end == "screenLeft" ? 1 : 2);
    app.back();
    EXPECT_EQ(app.pageNumbers(), end == "screenLeft" ? QList({2, 5, 3, 6}) : QList({2, 5, 6, 3}));
}

// Two captures inserted behind a page, the second come before the first was listed: the screen lists the second behind
// the first, but its capture record named the page, and a crash once the first was journaled, before the second was
// (here the home folder fills then), brought the two back the other way round: 2 6 5 3 4 for 2 5 6 3 4.
TEST(ScanningPlacement, TwoInsertsBehindAPageThatCameAtOnceComeBackInTheirOrderAfterACrash)
{
    // The still pairs of sheets 5 and 6, which the inserts bring.
    QTemporaryDir stills;
    {
        ScanningApp taking;
        taking.scan();
        scanNextSheets(taking, 4);
        ASSERT_EQ(taking.pageNumbers(), QList({2, 3, 4, 5, 6}));
        for (const qsizetype row : {3, 4}) {
            const ImageModelPtr entry = taking.entries().at(row);
            ASSERT_TRUE(QFile::copy(entry->originalImagePath, stills.filePath(formatText("%d_o.jpg", row))));
            ASSERT_TRUE(QFile::copy(entry->laserImagePath, stills.filePath(formatText("%d_l.jpg", row))));
        }
        taking.back();
    }
    // The second is twice as large as the settings take, so that it is redrawn and its page comes well after the
    // first's journal.
    const cv::Mat second = cv::imread(stills.filePath("4_o.jpg").toStdString());
    cv::Mat larger;
    cv::resize(second, larger, {}, 2, 2);
    ASSERT_TRUE(cv::imwrite(stills.filePath("4_o.jpg").toStdString(), larger));

    LeftAtTheEnd atTheEnd;
    {
        ScanningApp crashing;
        ASSERT_NO_FATAL_FAILURE(scanThreeSheetsThenFromRow(crashing, 0, "addButton"));
        // As this run's next two stills.
        const QString last = crashing.entries().back()->prefixName;
        const QString run = last.left(last.lastIndexOf(u'_'));
        const int count = last.mid(last.lastIndexOf(u'_') + 1).toInt();
        const QString home = appHomeDirectory();
        QStringList prefixes;
        for (const qsizetype row : {3, 4}) {
            prefixes << formatText("%@_%d", run, count + int(row) - 2);
            for (const char* suffix : {"_o.jpg", "_l.jpg"}) {
                ASSERT_TRUE(QFile::copy(stills.filePath(formatText("%d%@", row, suffix)),
                                        home + u'/' + prefixes.back() + suffix));
            }
        }
        // Once the second is listed, the home folder fills from the next journal's write on.
        std::atomic_bool isSecondListed = false, isFull = false;
        const QMetaObject::Connection listing =
            QObject::connect(&SKFileManager::sharedFileManager().imageList(), &DocumentList::changed, [&] {
                isSecondListed = isSecondListed || SKFileManager::sharedFileManager().imageList().size() == 5;
            });
        setFileFaultHook([&isSecondListed, &isFull, home](FileOperation operation, const QString& path) {
            const bool isJournal = path.endsWith("_pro.json");
            if (isJournal && operation == FileOperation::Create && isSecondListed)
                isFull = true;
            const bool isOfThePair = path.contains("_o.jpg") || path.contains("_l.jpg") || path.contains("_c.json");
            const bool fills = operation == FileOperation::Create || operation == FileOperation::Write;
            return isFull && fills && path.startsWith(home) && !isOfThePair ? ENOSPC : 0;
        });
        const auto mend = qScopeGuard([&listing] {
            setFileFaultHook({});
            QObject::disconnect(listing);
        });
        for (const QString& prefix : std::as_const(prefixes)) {
            emit SKUVCManager::sharedUVCManager().pendingReceviedPictures(true);
            emit SKUVCManager::sharedUVCManager().receivedPairFiles(home + u'/' + prefix + "_o.jpg",
                                                                    home + u'/' + prefix + "_l.jpg", prefix);
        }
        ASSERT_TRUE(waitUntil([&] { return isFull && findShown<SKWarningViewController>(); }));
        QStringList listed;
        for (const ImageModelPtr& entry : crashing.entries())
            listed << QFileInfo(entry->originalImagePath).fileName().chopped(6);
        ASSERT_EQ(listed.mid(1, 2), prefixes) << "as the screen showed them";
        const QByteArray journals = fileBytes(home + "/before_pro.json") + fileBytes(home + "/after_pro.json");
        ASSERT_TRUE(journals.contains((prefixes[0] + "_o.jpg").toUtf8()) &&
                    !journals.contains((prefixes[1] + "_o.jpg").toUtf8()))
            << "the first is journaled, the second is not";
        atTheEnd.take(QFileInfo(crashing.entries().at(0)->filePath).path());
    }
    expectRestored(atTheEnd, {2, 5, 6, 3, 4}, "file-list-two-inserts-restored");
}

// The home folder fills as the screen is left, and no journal can take the re-scan's commit: the old page stands, and
// so it does after a crash then, once, with the re-scan's pair not offered beside it as a page of its own.
TEST(ScanningPlacement, ARescanThatNoJournalCouldCommitAddsNoPageAfterACrash)
{
    LeftAtTheEnd atTheEnd;
    QString pageFolder;
    {
        ScanningApp app;
        app.scan();
        scanNextSheets(app, 1);
        app.back();
        ASSERT_EQ(app.pageNumbers(), QList({2, 3}));
        scanFromRow(app, 1, "rescanButton");
        scanNextSheets(app, 1);
        ASSERT_TRUE(waitUntil([] { return SKFileManager::sharedFileManager().isIdle(); }));
        setFileFaultHook([home = appHomeDirectory()](FileOperation operation, const QString& path) {
            const bool fills = operation == FileOperation::Create || operation == FileOperation::Write;
            return fills && path.startsWith(home) ? ENOSPC : 0;
        });
        const auto mend = qScopeGuard([] { setFileFaultHook({}); });
        app.back();
        ASSERT_TRUE(waitUntil([] { return findShown<SKWarningViewController>() != nullptr; }));
        EXPECT_TRUE(findShown<SKWarningViewController>()->message().contains(
            localized("重扫未能保存，原页面保持不变。请重新扫描该页。")));
        EXPECT_EQ(app.pageNumbers(), QList({2, 3}));
        pageFolder = QFileInfo(app.entries().at(0)->filePath).path();
        atTheEnd.take(pageFolder);
    }
    atTheEnd.putBack();
    RunningApplication app(productFeatures(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    SKFileManager& store = SKFileManager::sharedFileManager();
    if (store.hasPendingTasks())
        click("confirm");
    ASSERT_TRUE(waitUntil([&] { return store.isIdle(); }));
    QList<int> numbers;
    for (const ImageModelPtr& entry : store.imageList().entries())
        numbers << sim::readPageNumber(cv::imread(entry->filePath.toStdString())).value_or(0);
    EXPECT_EQ(numbers, QList({2, 3}));
    EXPECT_EQ(QDir(pageFolder).entryList(QDir::Files).size(), 2);
}

// A sheet is scanned again, front and back, and the back cannot be saved: leaving the screen puts the front in the
// sheet's place alone, and the back, tried again from its row, joins it there. It was made a page of its own at the end
// of the book: 6|blank 4|5 7.
TEST(ScanningPlacement, TheBackOfARescannedSheetThatFailedJoinsItsFrontInItsPlaceWhenTriedAgain)
{
    ScanningApp app({.method = SKImageProcessingMethod::CombineSides});
    scanTwoSheets(app);

    scanFromRow(app, 0, "rescanButton");
    scanNextSheets(app, 1);
    {
        // The back is drawn onto the front's file, which is made in the reset folder until the screen is left.
        const TheResetFolderFull full;
        app.turn();
        click("scanButton");
        app.waitForCaptures(2);
        click("confirm");
    }
    app.back();
    EXPECT_EQ(listedSheets(), Sheets({{6, 0}, {4, 5}, {-1, -1}}));

    FileListApp::clickRow(2);
    click("retryButton");
    EXPECT_TRUE(waitUntil([&] {
        return SKFileManager::sharedFileManager().isIdle() && listedSheets() == Sheets({{6, 7}, {4, 5}});
    })) << testing::PrintToString(listedSheets());
    EXPECT_EQ(app.fileNames().count(".jpg"), 2);
}

// The same for a sheet scanned again, whose front's record names no page, as its back may join it instead: the front
// came back after the crash as a page of its own at the end of the book.
TEST(ScanningPlacement, ASheetsRescanWhoseCaptureRecordCannotBeWrittenComesNotBackAfterACrash)
{
    {
        ScanningApp crashing({.method = SKImageProcessingMethod::CombineSides});
        scanTwoSheets(crashing);
        scanFromRow(crashing, 0, "rescanButton");
        scanWithTheHomeFolderFullOnceTheStillsAreWritten(crashing);
    }
    setFileFaultHook({});
    ScanningApp app({.method = SKImageProcessingMethod::CombineSides, .application = {.continuesLastRun = true}});
    ASSERT_TRUE(waitUntil([&] { return app.entries().size() >= 2 && SKFileManager::sharedFileManager().isIdle(); }));
    EXPECT_EQ(listedSheets(), Sheets({{2, 3}, {4, 5}}));
}

// A sheet is scanned again, and its front cannot be saved while its back can: the back waits for its front. Tried
// again from the back's thumbnail, the front is made first and the back joins it, and leaving puts the sheet in place
// whole. Left without a retry, the front is given up with its back, and the old sheet stands. The back was made a page
// of its own at the end of the book: 2|3 4|5 7.
TEST(ScanningPlacement, TheBackOfARescannedSheetWaitsForItsFrontThatFailed)
{
    for (const bool isRetried : {true, false}) {
        SCOPED_TRACE(isRetried ? "retried" : "left");
        ScanningApp app({.method = SKImageProcessingMethod::CombineSides});
        scanTwoSheets(app);

        scanFromRow(app, 0, "rescanButton");
        {
            const TheResetFolderFull full;
            app.turn();
            click("scanButton");
            app.waitForCaptures(1);
            click("confirm");
        }
        app.turn();
        app.scan();
        EXPECT_EQ(SKFileManager::sharedFileManager().imageList().size(), 3) << "the back is listed, and waits";
        EXPECT_FALSE(findShown<SKWarningViewController>()) << "only the front's failure is told";
        EXPECT_EQ(app.fileNames().count(".jpg"), 2);
        if (isRetried) {
            auto* strip = findShown<QListView>("previewTableView");
            emit strip->doubleClicked(strip->model()->index(strip->model()->rowCount() - 1, 0));
            app.waitForCaptures(2);
            app.back();
            EXPECT_EQ(listedSheets(), Sheets({{6, 7}, {4, 5}}));
        } else {
            click("backButton");
            click("confirm");
            app.running.waitForScreen(Screen::FileList);
            EXPECT_EQ(listedSheets(), Sheets({{2, 3}, {4, 5}}));
        }
        EXPECT_EQ(app.entries().size(), 2);
        EXPECT_EQ(app.fileNames().count(".jpg"), 2);
    }
}

// The scanner's own button takes a re-scan while the quit question stands, which keeps the screen's controls from the
// mouse: the question counts it among the pages that the quit would give up.
TEST(ScanningPlacement, TheQuitQuestionCountsARescanTakenWhileItIsOpen)
{
    ScanningApp app;
    app.scan();
    scanNextSheets(app, 1);
    app.back();
    scanFromRow(app, 1, "rescanButton");
    std::promise<void> release;
    SKFileManager::sharedFileManager().appendToRastraQueue([held = release.get_future().share()] { held.wait(); });
    auto released = qScopeGuard([&] { release.set_value(); });
    emit Notifications::shared().terminateRequested();
    SKWarningViewController* const question = waitForShown<SKWarningViewController>();
    const QString givenUp = localizedCount("尚未处理的页面：%n。现在退出将放弃这些页面。", 1);
    EXPECT_FALSE(question->message().contains(givenUp)) << question->message().toStdString();

    app.turn();
    const qsizetype shots = app.scanner.shots().size();
    app.scanner.run("press");
    ASSERT_TRUE(waitUntil([&] { return app.counters().startsWith("Scanned 1 "); }))
        << app.scanner.shots().size() - shots << " " << app.counters().toStdString();
    EXPECT_TRUE(waitUntil([&] { return question->message().contains(givenUp); })) << question->message().toStdString();
    saveScreenshot(question, "quit-while-a-rescan-is-taken");
    click("cancel");
}

// The user quits while the image service holds the re-scan, as a page that does not come out does: the quit waits a
// while and then asks, naming the re-scan among the pages that it would give up, rather than wait for it for ever
// behind a busy notice that keeps the window from closing. Once the re-scan is made, the question no longer names it,
// and the quit puts it in its page's place.
TEST(ScanningPlacement, AQuitWhileTheServiceHoldsARescanAsksAndNamesIt)
{
    ScanningApp app;
    RescanInService rescan(app, -1, [] { emit Notifications::shared().terminateRequested(); });
    app.turn();
    click("scanButton");
    const QString givenUp = localizedCount("尚未处理的页面：%n。现在退出将放弃这些页面。", 1);
    const auto question = [] { return findShown<SKWarningViewController>(); };
    ASSERT_TRUE(waitUntil([&] { return question() != nullptr; }, std::chrono::seconds(30)))
        << "the quit waits for the re-scan for ever";
    EXPECT_TRUE(question()->message().contains(givenUp)) << question()->message().toStdString();
    saveScreenshot(question(), "quit-while-a-rescan-is-made");

    rescan.stop();
    ASSERT_TRUE(waitUntil([&] {
        return SKFileManager::sharedFileManager().isIdle() && !question()->message().contains(givenUp);
    })) << question()->message().toStdString();
    click("confirm");
    ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; }));
    EXPECT_EQ(rescan.pageNumber(), 4) << "the re-scan is in the place of the page that it replaces";
}

// The user agrees to give up the re-scan that the service still holds: the quit keeps nothing of it for the next
// start, which would otherwise offer what the user was told is lost, and the old page stands.
TEST(ScanningPlacement, AQuitThatGivesUpAHeldRescanKeepsNothingOfIt)
{
    ScanningApp app;
    RescanInService rescan(app, -1, [] { emit Notifications::shared().terminateRequested(); });
    app.turn();
    click("scanButton");
    const QString givenUp = localizedCount("尚未处理的页面：%n。现在退出将放弃这些页面。", 1);
    ASSERT_TRUE(waitUntil([] { return findShown<SKWarningViewController>() != nullptr; }, std::chrono::seconds(30)));
    EXPECT_TRUE(findShown<SKWarningViewController>()->message().contains(givenUp));
    click("confirm");
    ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; }));
    EXPECT_EQ(app.running.ending(), RunningApplication::Ending::Quit);
    for (const char* journal : {"/before_pro.json", "/after_pro.json"})
        EXPECT_FALSE(QFileInfo::exists(appHomeDirectory() + journal)) << journal;
    rescan.stop();
    ASSERT_TRUE(waitUntil([] { return SKFileManager::sharedFileManager().isIdle(); }));
    EXPECT_EQ(rescan.pageNumber(), 3);
}

// A quit that asks nothing comes while the service holds a re-scan, which then fails on the full disk while the quit
// waits for it: the quit keeps it for the next start, which makes it again and puts it in place, a sheet's back with
// its front. It was lost without a word: the old page stood, 3 or 2|3, and nothing was offered. Where it fails again
// there, the user is told as of any failed page, and the old page stands until it is tried again.
struct RescanFailingInAQuit {
    const char* name;
    std::function<void()> quit;
    Book book;
    /// The numbers on the listed pages, or their sheets, once the next start has made the re-scan.
    QList<int> pages;
    Sheets sheets;
    bool failsAgain = false;
};

class ARescanFailingInAQuit : public testing::TestWithParam<RescanFailingInAQuit> {};
INSTANTIATE_TEST_SUITE_P(
    ScanningPlacement, ARescanFailingInAQuit,
    testing::Values(
        RescanFailingInAQuit{"LanguageRestart",
                             [] {
                                 SKApplication::sharedApplication().tagAppRelaunch = true;
                                 emit Notifications::shared().terminateRequested();
                             },
                             Book::TwoPages,
                             {2, 4}},
        RescanFailingInAQuit{"ForcedUpdate",
                             [] {
                                 SKApplication::sharedApplication().isForce = true;
                                 emit Notifications::shared().terminateRequested();
                             },
                             Book::TwoPages,
                             {2, 4}},
        RescanFailingInAQuit{"SessionEnd", [] { raise(SIGTERM); }, Book::TwoPages, {2, 4}},
        RescanFailingInAQuit{"SheetAtTheSessionEnd", [] { raise(SIGTERM); }, Book::TwoSheets, {}, {{6, 7}, {4, 5}}},
        RescanFailingInAQuit{"FailingAgainAtTheNextStart", [] { raise(SIGTERM); }, Book::TwoPages, {2, 3}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ARescanFailingInAQuit, IsMadeByTheNextStart)
{
    const bool isSheet = GetParam().book == Book::TwoSheets;
    LeftAtTheEnd atTheEnd;
    QString replaced;
    {
        ScanningApp app({.method = isSheet ? SKImageProcessingMethod::CombineSides : ScanningOptions().method});
        RescanInService rescan(app, -1, {}, GetParam().book);
        scanWhileTheServiceHoldsThem(app, isSheet ? 2 : 1);
        const auto mend = qScopeGuard([] {
            setFileFaultHook({});
            SKApplication::sharedApplication().isForce = false;
        });
        // The re-scan is made in the reset folder until it is put in place.
        setFileFaultHook([](FileOperation, const QString& path) { return path.contains("/reset/") ? ENOSPC : 0; });
        GetParam().quit();
        QTimer::singleShot(300, [&] { rescan.stop(); });
        ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; },
                              std::chrono::seconds(40)));
        replaced = rescan.replacedPath();
        atTheEnd.take(QFileInfo(replaced).path());
        setFileFaultHook({});
        ASSERT_TRUE(waitUntil([&] { return SKFileManager::sharedFileManager().isIdle(); }));
    }
    atTheEnd.putBack();

    RunningApplication app(productFeatures(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    SKFileManager& store = SKFileManager::sharedFileManager();
    ASSERT_TRUE(store.hasPendingTasks()) << "the next start offers the re-scan";
    const auto mend = qScopeGuard([] { setFileFaultHook({}); });
    if (GetParam().failsAgain)
        setFileFaultHook([](FileOperation, const QString& path) { return path.contains("/reset/") ? ENOSPC : 0; });
    click("confirm");
    if (GetParam().failsAgain) {
        const QString told = localized("%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。",
                                       leftToRight(QFileInfo(replaced).fileName()));
        ASSERT_TRUE(waitUntil([&] {
            const auto* notice = findShown<SKWarningViewController>();
            return notice && notice->message().contains(told);
        })) << "the failure is told";
        EXPECT_EQ(store.unfinishedPageCount(), 1) << "kept to be tried again";
    }
    const auto isMade = [&] {
        if (isSheet)
            return listedSheets() == GetParam().sheets;
        QList<int> numbers;
        for (const ImageModelPtr& entry : store.imageList().entries())
            numbers << numberOnPage(entry->filePath);
        return numbers == GetParam().pages;
    };
    const qsizetype unfinished = GetParam().failsAgain ? 1 : 0;
    EXPECT_TRUE(waitUntil([&] { return store.isIdle() && store.unfinishedPageCount() == unfinished && isMade(); }))
        << testing::PrintToString(listedSheets());
    EXPECT_EQ(QDir(QFileInfo(replaced).path()).entryList(QDir::Files).size(), 2);
}

/// The warning that stands with this text in its message, or none.
SKWarningViewController* shownWarningSaying(const QString& text)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (auto* warning : window->findChildren<SKWarningViewController*>()) {
            if (warning->isVisible() && warning->message().contains(text))
                return warning;
        }
    }
    return nullptr;
}

// A re-scan fails on the scanning screen, the user is told and closes the notice, and then quits: the question counts
// the re-scan among the pages that the quit gives up, as it counts a failed page of the list, also where a restart
// cannot keep it for the next start, and with the back of a sheet that waits for it; and where the re-scan fails while
// the question stands, the count keeps it. The user who agrees has it given up: the old page or sheet stands, once, and
// the next start offers nothing. The question named neither the re-scan nor, for a sheet, its front (0 pages, or 1 for
// 2), and the re-scan went without a word.
struct QuitAfterAFailedRescan {
    const char* name;
    /// Quits, with the re-scan failed unless `failsWhileAsked`.
    std::function<void(ScanningApp&)> quit;
    RunningApplication::Ending ending = RunningApplication::Ending::Quit;
    bool failsWhileAsked = false;
    Book book = Book::TwoPages;
};

class AQuitAfterARescanFailed : public testing::TestWithParam<QuitAfterAFailedRescan> {};
INSTANTIATE_TEST_SUITE_P(
    ScanningPlacement, AQuitAfterARescanFailed,
    testing::Values(
        QuitAfterAFailedRescan{.name = "WindowClose", .quit = [](ScanningApp& app) { app.running.window().close(); }},
        QuitAfterAFailedRescan{
            .name = "QuitKey",
            .quit = [](ScanningApp& app) { pressKey(&app.running.window(), Qt::Key_Q, Qt::ControlModifier); }},
        QuitAfterAFailedRescan{.name = "RestartWithTheHomeFolderFull",
                               .quit =
                                   [](ScanningApp&) {
                                       setFileFaultHook(
                                           [home = appHomeDirectory()](FileOperation operation, const QString& path) {
                                               const bool fills = operation == FileOperation::Create ||
                                                                  operation == FileOperation::Write;
                                               return fills && path.startsWith(home) ? ENOSPC : 0;
                                           });
                                       SKApplication::sharedApplication().tagAppRelaunch = true;
                                       emit Notifications::shared().terminateRequested();
                                   },
                               .ending = RunningApplication::Ending::Relaunch},
        QuitAfterAFailedRescan{.name = "FailingWhileAsked",
                               .quit = [](ScanningApp& app) { app.running.window().close(); },
                               .failsWhileAsked = true},
        QuitAfterAFailedRescan{.name = "SheetWithItsBack",
                               .quit = [](ScanningApp& app) { app.running.window().close(); },
                               .book = Book::TwoSheets}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AQuitAfterARescanFailed, NamesItAndLeavesTheOldPage)
{
    const bool isSheet = GetParam().book == Book::TwoSheets;
    LeftAtTheEnd atTheEnd;
    QString replaced;
    {
        ScanningApp app({.method = isSheet ? SKImageProcessingMethod::CombineSides : ScanningOptions().method});
        // The front and the back of a sheet.
        const QString givenUp = localizedCount("尚未处理的页面：%n。现在退出将放弃这些页面。", isSheet ? 2 : 1);
        RescanInService rescan(
            app, -1, [] { emit Notifications::shared().terminateRequested(); }, GetParam().book);
        replaced = rescan.replacedPath();
        const auto mend = qScopeGuard([] { setFileFaultHook({}); });
        std::optional<TheResetFolderFull> full;
        full.emplace();
        // Held in the service, the re-scan is named once the quit has waited for it a while.
        if (!GetParam().failsWhileAsked)
            rescan.stop();
        app.turn();
        click("scanButton");
        if (!GetParam().failsWhileAsked) {
            app.waitForCaptures(1);
            ASSERT_TRUE(
                shownWarningSaying(localized("%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。",
                                             leftToRight(QFileInfo(replaced).fileName()))));
            click("confirm");
            ASSERT_TRUE(waitUntil([] { return !findShown<SKWarningViewController>(); }));
            full.reset();
            // The back waits for its front.
            if (isSheet) {
                app.turn();
                app.scan();
            }
            GetParam().quit(app);
        }
        ASSERT_TRUE(waitUntil([&] { return shownWarningSaying(givenUp) != nullptr; }, std::chrono::seconds(40)))
            << "the quit gave up the re-scan without a word";
        if (GetParam().failsWhileAsked) {
            rescan.stop();
            ASSERT_TRUE(waitUntil([&] { return SKFileManager::sharedFileManager().isIdle(); }));
            full.reset();
            ASSERT_TRUE(shownWarningSaying(givenUp)) << "the failed re-scan left the count";
        }
        (void)closeNoticesBeside(shownWarningSaying(givenUp));
        ASSERT_TRUE(shownWarningSaying(givenUp));
        saveScreenshot(shownWarningSaying(givenUp), QString("quit-after-a-failed-rescan-") + GetParam().name);
        // Nothing asks the user who agreed to scan the page again as the window closes.
        QStringList told;
        QObject telling;
        QObject::connect(&SKFileManager::sharedFileManager(), &SKFileManager::failed, &telling,
                         [&told](const QString& message) { told << message; });
        // The notice that the journal could not be written comes again with each write, over the question.
        ASSERT_TRUE(waitUntil([&] {
            SKWarningViewController* question = shownWarningSaying(givenUp);
            if (question && closeNoticesBeside(question))
                click(question->findChild<QWidget*>("confirm"));
            return !shownWarningSaying(givenUp);
        }));
        ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; },
                              std::chrono::seconds(40)));
        EXPECT_EQ(app.running.ending(), GetParam().ending);
        EXPECT_TRUE(told.filter(localized("重扫未能保存，原页面保持不变。请重新扫描该页。")).isEmpty())
            << told.join('\n').toStdString();
        setFileFaultHook({});
        if (isSheet)
            EXPECT_EQ(sidesOnPage(replaced), std::pair(2, 3)) << "the old sheet stands";
        else
            EXPECT_EQ(rescan.pageNumber(), 3) << "the old page stands";
        EXPECT_EQ(rescan.filesBeside(), 2);
        for (const char* journal : {"/before_pro.json", "/after_pro.json"})
            EXPECT_FALSE(QFileInfo::exists(appHomeDirectory() + journal)) << journal;
        atTheEnd.take(QFileInfo(replaced).path());
        ASSERT_TRUE(waitUntil([&] { return SKFileManager::sharedFileManager().isIdle(); }));
    }
    atTheEnd.putBack();
    RunningApplication app(productFeatures(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    EXPECT_FALSE(SKFileManager::sharedFileManager().hasPendingTasks()) << "what the user gave up is offered";
    EXPECT_EQ(QDir(QFileInfo(replaced).path()).entryList(QDir::Files).size(), 2);
}

// The user agrees to give up a re-scan that has failed, and the quit waits for text recognition to stop; meanwhile the
// scanner's button takes the page again. Nobody gave that re-scan up: it is kept for the next start, which puts it in
// the old page's place, whether it was still being made as the quit went on or failed too. It went with the home folder
// without a word, the old page standing, since the count of what was given up stayed the same. Where the home folder is
// full as recognition has stopped, no journal can carry it: the quit asks again, naming it among the pages that it
// gives up, and a late end of the wait does not quit behind the question; the user stays, and leaving the screen puts
// the re-scan in place, or quits, which gives it up and nothing else. The quit went on, and the next start did not
// offer it. So for the back of a sheet whose
// re-scanned front failed, which the button takes then, and which fails at once for want of its front: the quit keeps
// it with its front, and the next start makes both onto the sheet's page. It went with the front, unnamed, and the old
// sheet stood: 2|3.
struct RescanAfterTheAnswer {
    const char* name;
    bool failsToo = false;
    bool homeIsFull = false;
    Book book = Book::TwoPages;
    bool quitsAgain = false;
};

class ARescanAfterTheQuitWasAgreed : public testing::TestWithParam<RescanAfterTheAnswer> {};
INSTANTIATE_TEST_SUITE_P(
    ScanningPlacement, ARescanAfterTheQuitWasAgreed,
    testing::Values(RescanAfterTheAnswer{"StillBeingMade"}, RescanAfterTheAnswer{"FailingToo", true},
                    RescanAfterTheAnswer{"WithTheHomeFolderFull", false, true},
                    RescanAfterTheAnswer{"TheBackOfASheet", false, false, Book::TwoSheets},
                    RescanAfterTheAnswer{"WithTheHomeFolderFullGivenUp", false, true, Book::TwoPages, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ARescanAfterTheQuitWasAgreed, IsKeptForTheNextStart)
{
    const bool isSheet = GetParam().book == Book::TwoSheets;
    LeftAtTheEnd atTheEnd;
    QString replaced;
    bool isGivenUp = false;
    bool staysOn = false;
    [&] {
        std::function<void()> stopped;
        int tasks = 1;
        ScanningApp app({.method = isSheet ? SKImageProcessingMethod::CombineSides : ScanningOptions().method,
                         .recognition = BackgroundRecognition{.unfinishedCount = [&tasks] { return tasks; },
                                                              .cancelAll =
                                                                  [&stopped, &tasks](auto callback) {
                                                                      stopped = [&tasks, callback] {
                                                                          tasks = 0;
                                                                          callback();
                                                                      };
                                                                  },
                                                              .stopLimit = std::chrono::hours(1)}});
        RescanInService rescan(app, -1, {}, GetParam().book);
        replaced = rescan.replacedPath();
        const auto mend = qScopeGuard([] { setFileFaultHook({}); });
        std::optional<TheResetFolderFull> full;
        full.emplace();
        rescan.stop();
        app.turn();
        click("scanButton");
        app.waitForCaptures(1);
        ASSERT_TRUE(waitUntil([] { return findShown<SKWarningViewController>() != nullptr; }));
        click("confirm");
        full.reset();

        const QString givenUp = localizedCount("尚未处理的页面：%n。现在退出将放弃这些页面。", 1);
        app.running.window().close();
        ASSERT_TRUE(waitUntil([&] { return shownWarningSaying(givenUp) != nullptr; }));
        (void)closeNoticesBeside(shownWarningSaying(givenUp));
        click(shownWarningSaying(givenUp)->findChild<QWidget*>("confirm"));
        ASSERT_TRUE(waitUntil([&] { return bool(stopped); })) << "the quit waits for recognition to stop";

        SKFileManager& store = SKFileManager::sharedFileManager();
        if (isSheet) {
            app.turn();
            app.scanner.run("press");
            ASSERT_TRUE(waitUntil([&] { return store.imageList().size() == 3 && store.isIdle(); }))
                << "the scanner's button took the back";
            ASSERT_EQ(store.imageList().at(2)->state, PageState::Failed) << "the back waits for its front";
        } else {
            rescan.holdTheNext();
            app.turn();
            app.scanner.run("press");
            ASSERT_TRUE(waitUntil([&] { return rescan.holds(); })) << "the scanner's button took the page again";
        }
        if (GetParam().failsToo) {
            full.emplace();
            rescan.stop();
            ASSERT_TRUE(waitUntil([] { return SKFileManager::sharedFileManager().isIdle(); }));
            full.reset();
        }
        if (GetParam().homeIsFull) {
            setFileFaultHook([home = appHomeDirectory()](FileOperation operation, const QString& path) {
                const bool fills = operation == FileOperation::Create || operation == FileOperation::Write;
                return fills && path.startsWith(home) ? ENOSPC : 0;
            });
            stopped();
            ASSERT_TRUE(waitUntil(
                [&] { return shownWarningSaying(givenUp) || app.running.ending() != RunningApplication::Ending::None; },
                std::chrono::seconds(40)));
            ASSERT_TRUE(shownWarningSaying(givenUp)) << "the quit gave up the re-scan without a word";
            saveScreenshot(shownWarningSaying(givenUp), "quit-asks-again-for-a-rescan-it-cannot-keep");
            stopped(); // Late, as after the time limit.
            QTest::qWait(200);
            EXPECT_EQ(app.running.ending(), RunningApplication::Ending::None);
            qsizetype questions = 0;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                for (auto* warning : window->findChildren<SKWarningViewController*>())
                    questions += warning->isVisible() && warning->message().contains(givenUp);
            }
            EXPECT_EQ(questions, 1) << "the late end of the wait asked once more";
            EXPECT_FALSE(findShown<SkrimScannerHUD>()) << "the wait for recognition covers the question";
            (void)closeNoticesBeside(shownWarningSaying(givenUp));
            ASSERT_TRUE(shownWarningSaying(givenUp));
            EXPECT_FALSE(shownWarningSaying(localizedCount("OCR：%n 个任务", 1))) << "recognition has stopped";
            if (GetParam().quitsAgain) {
                click(shownWarningSaying(givenUp)->findChild<QWidget*>("confirm"));
                ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; },
                                      std::chrono::seconds(40)));
                EXPECT_EQ(rescan.pageNumber(), 3) << "the old page stands";
                atTheEnd.take(QFileInfo(replaced).path());
                setFileFaultHook({});
                rescan.stop();
                ASSERT_TRUE(waitUntil([] { return SKFileManager::sharedFileManager().isIdle(); }));
                isGivenUp = true;
                return;
            }
            click(shownWarningSaying(givenUp)->findChild<QWidget*>("cancel"));
            ASSERT_TRUE(waitUntil([] { return !findShown<SKWarningViewController>(); }));
            setFileFaultHook({});
            rescan.stop();
            ASSERT_TRUE(waitUntil([] { return SKFileManager::sharedFileManager().isIdle(); }));
            EXPECT_EQ(rescan.pageNumber(), 3) << "put in place as the screen is left";
            app.back();
            EXPECT_EQ(rescan.pageNumber(), 5);
            EXPECT_EQ(rescan.filesBeside(), 2);
            EXPECT_EQ(app.running.ending(), RunningApplication::Ending::None);
            staysOn = true;
            return;
        }
        stopped();
        ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; },
                              std::chrono::seconds(40)));
        if (isSheet)
            EXPECT_EQ(sidesOnPage(replaced), std::pair(2, 3)) << "the old sheet stands until the re-scan is made";
        else
            EXPECT_EQ(rescan.pageNumber(), 3) << "the old page stands until the re-scan is made";
        atTheEnd.take(QFileInfo(replaced).path());
        rescan.stop();
        ASSERT_TRUE(waitUntil([&] { return store.isIdle(); }));
    }();
    if (HasFatalFailure() || staysOn)
        return;
    atTheEnd.putBack();
    RunningApplication app(productFeatures(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    SKFileManager& store = SKFileManager::sharedFileManager();
    if (isGivenUp) {
        EXPECT_FALSE(store.hasPendingTasks()) << "the re-scan given up is offered";
        EXPECT_EQ(numberOnPage(replaced), 3);
        EXPECT_EQ(QDir(QFileInfo(replaced).path()).entryList(QDir::Files).size(), 2);
        return;
    }
    ASSERT_TRUE(store.hasPendingTasks()) << "the re-scan taken after the answer was lost";
    click("confirm");
    if (isSheet) {
        EXPECT_TRUE(waitUntil([&] {
            return store.isIdle() && listedSheets() == Sheets({{6, 7}, {4, 5}});
        })) << testing::PrintToString(listedSheets());
    } else {
        EXPECT_TRUE(waitUntil([&] { return store.isIdle() && numberOnPage(replaced) == 5; })) << numberOnPage(replaced);
    }
    EXPECT_EQ(QDir(QFileInfo(replaced).path()).entryList(QDir::Files).size(), 2);
}

/// The numbers on the pages of the folder, in order.
QList<int> numbersOnPagesIn(const QString& folder)
{
    QList<int> numbers;
    for (const QString& name : QDir(folder).entryList({"*.jpg"}, QDir::Files))
        numbers << numberOnPage(folder + u'/' + name);
    std::ranges::sort(numbers);
    return numbers;
}

/// The numbers on the pages of the folder, by their names.
QList<int> numbersByNameIn(const QString& folder)
{
    QList<int> numbers;
    for (const QString& name : QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name))
        numbers << numberOnPage(folder + u'/' + name);
    return numbers;
}

// A sheet inserted behind the first of three pages while the file of the third, deleted, is on its way out: it waits
// for that removal, unlisted, as the user quits, as the language page's restart comes or the session ends, or as the
// application is killed. The user's quit named no page among those it gives up, and kept the sheet all the same for the
// next start once the removal was made. Each end has it once, in its place: the list is 2 5 3, and so are the files
// by their names where the run listed it before its end.
enum class EndBehindARemoval { UsersQuit, LanguageRestart, SessionEnd, Kill };
struct EndWhileAnInsertWaits {
    const char* name;
    EndBehindARemoval end;
};

class AnInsertWaitingForARemoval : public testing::TestWithParam<EndWhileAnInsertWaits> {};
INSTANTIATE_TEST_SUITE_P(ScanningPlacement, AnInsertWaitingForARemoval,
                         testing::Values(EndWhileAnInsertWaits{"UsersQuit", EndBehindARemoval::UsersQuit},
                                         EndWhileAnInsertWaits{"LanguageRestart", EndBehindARemoval::LanguageRestart},
                                         EndWhileAnInsertWaits{"SessionEnd", EndBehindARemoval::SessionEnd},
                                         EndWhileAnInsertWaits{"Kill", EndBehindARemoval::Kill}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(AnInsertWaitingForARemoval, IsListedOnceInItsPlaceAfterTheEnd)
{
    const EndBehindARemoval end = GetParam().end;
    LeftAtTheEnd atTheEnd;
    QString folder;
    [&] {
        ScanningApp app;
        std::optional<HeldRemoval> held;
        ASSERT_NO_FATAL_FAILURE(insertWhileARemovalIsHeld(app, held));
        folder = QFileInfo(app.entries().at(0)->filePath).path();
        // Once the shot's rest is over, the capture controls rest for as long as the capture waits.
        ASSERT_TRUE(waitUntil([] {
            const QWidget* autoScan = findShown("autoScanButton");
            const QWidget* scanButton = findShown("scanButton");
            return autoScan && autoScan->isEnabled() && scanButton && !scanButton->isEnabled();
        }));
        ASSERT_EQ(app.entries().size(), 3) << "listed before the removal was made";

        const QString givenUp = localizedCount("尚未处理的页面：%n。现在退出将放弃这些页面。", 1);
        switch (end) {
        case EndBehindARemoval::UsersQuit: {
            emit Notifications::shared().terminateRequested();
            ASSERT_TRUE(waitUntil([&] { return findShown<SKWarningViewController>() != nullptr; }));
            EXPECT_TRUE(findShown<SKWarningViewController>()->message().contains(givenUp))
                << findShown<SKWarningViewController>()->message().toStdString();
            saveScreenshot(findShown<SKWarningViewController>(), "quit-while-an-insert-waits-for-a-removal");
            // The user stays, and leaves the screen once the removal is made.
            click("cancel");
            held->release();
            app.waitForCaptures(1);
            app.back();
            EXPECT_EQ(app.pageNumbers(), QList({2, 5, 3}));
            app.running.quit();
            break;
        }
        case EndBehindARemoval::LanguageRestart:
        case EndBehindARemoval::SessionEnd:
            if (end == EndBehindARemoval::SessionEnd) {
                raise(SIGTERM);
            } else {
                SKApplication::sharedApplication().tagAppRelaunch = true;
                emit Notifications::shared().terminateRequested();
            }
            ASSERT_TRUE(waitUntil([] {
                const auto* wait = findShown<SkrimScannerHUD>();
                return wait && wait->accessibleName() == localized("正在删除文件…");
            })) << "the end waits for the removal";
            EXPECT_FALSE(shownWarningSaying(givenUp)) << "nobody is asked";
            held->release();
            break;
        case EndBehindARemoval::Kill:
            break;
        }
        if (end != EndBehindARemoval::Kill) {
            ASSERT_TRUE(waitUntil([&] { return app.running.ending() != RunningApplication::Ending::None; },
                                  std::chrono::seconds(40)));
            EXPECT_EQ(app.running.ending(), end == EndBehindARemoval::LanguageRestart
                                                ? RunningApplication::Ending::Relaunch
                                                : RunningApplication::Ending::Quit);
        }
        // The process ends here: what it leaves is what the next start finds. The store, which outlives this test's
        // application, then ends what it has begun before the next start reads the folders.
        atTheEnd.take(folder);
        held->release();
        SKFileManager& store = SKFileManager::sharedFileManager();
        ASSERT_TRUE(waitUntil([&] { return !store.hasRemovalsUnderWay() && store.isIdle(); }));
    }();
    if (HasFatalFailure())
        return;
    atTheEnd.putBack();
    RunningApplication app(productFeatures(), {.continuesLastRun = true});
    app.enter(Screen::FileList);
    SKFileManager& store = SKFileManager::sharedFileManager();
    // A page still unmade at the end of a quit that asks nothing is kept for the next start.
    const bool isOffered = store.hasPendingTasks();
    if (end == EndBehindARemoval::Kill || end == EndBehindARemoval::UsersQuit) {
        EXPECT_EQ(end == EndBehindARemoval::Kill, isOffered) << "the restore offered";
    }
    if (isOffered) {
        click("confirm");
        ASSERT_TRUE(waitUntil([&] { return store.isIdle() && store.unfinishedPageCount() == 0; }));
        QList<int> listed;
        for (const ImageModelPtr& entry : store.imageList().entries())
            listed << numberOnPage(entry->filePath);
        EXPECT_EQ(listed, QList({2, 5, 3}));
    }
    // A capture that no journal named is listed in its place under a free name, as the run had it then.
    if (end == EndBehindARemoval::Kill) {
        EXPECT_EQ(numbersOnPagesIn(folder), QList({2, 3, 5}));
    } else {
        EXPECT_EQ(numbersByNameIn(folder), QList({2, 5, 3}));
    }
}

} // namespace
} // namespace skrim::test
