#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/Restore.h"
#include "platform/SafeFile.h"
#include "simulator/scene/Scene.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <functional>
#include <opencv2/imgproc.hpp>

#include <csignal>
#include <future>
#include <iostream>
#include <sys/stat.h>

namespace skrim::test {
namespace {

using Method = SKImageProcessingMethod;

constexpr double kStraightSlip = 0.002;

/// How far the rule under the running head is from level, in page heights.
double lineSlip(const cv::Mat& page)
{
    const auto rowsOf = [&](double left, int margin) {
        const cv::Rect strip(int(page.cols * left), page.rows / 25 - margin, page.cols / 20,
                             page.rows / 12 + 2 * margin);
        cv::Mat grey, rows;
        cv::cvtColor(page(strip), grey, cv::COLOR_BGR2GRAY);
        cv::reduce(grey, rows, 1, cv::REDUCE_AVG, CV_32F);
        return rows;
    };
    const int reach = page.rows / 100;
    cv::Mat match;
    cv::matchTemplate(rowsOf(0.15, reach), rowsOf(0.82, 0), match, cv::TM_CCOEFF_NORMED);
    cv::Point best;
    cv::minMaxLoc(match, nullptr, nullptr, nullptr, &best);
    return std::abs(best.y - reach) / double(page.rows);
}

TEST(Scanning, ThreeClicksGiveThreePagesOfTheOutlinedSheets)
{
    ScanningApp app;
    app.waitForOutlines(1);
    const QPolygonF outline = findShown<SKOpenGLView>()->getPageRectPoints(sim::kStillSize.width).front();
    const auto corners = sim::sceneTruth(*sim::sceneNamed("sheet")).corners.front();
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_LT(QLineF(outline[corner], {corners[corner].x, corners[corner].y}).length(), 30);

    for (int sheet = 0; sheet < 3; ++sheet) {
        app.scan();
        app.turn();
    }
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg image00003.jpg");
    EXPECT_EQ(app.pageNumbers(), QList({2, 3, 4}));
    EXPECT_EQ(app.counters(), "Scanned 3 · Processed 3");
    auto* strip = findShown<QListView>("previewTableView");
    const QPoint thirdThumbnail = strip->visualRect(strip->model()->index(2, 0)).center() - QPoint(38, 0);
    EXPECT_TRUE(waitUntil([&] { return strip->grab().toImage().pixelColor(thirdThumbnail).lightness() > 180; }));
    app.running.screenshot("scanning-sheets");
}

TEST(Scanning, AfterAShotTheControlsRestForASecond)
{
    ScanningApp app;
    app.waitUntilReady();
    const QWidget* scan = findShown("scanButton");
    QElapsedTimer sinceShot;
    sinceShot.start();
    click("scanButton");
    EXPECT_FALSE(scan->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return scan->isEnabled(); }));
    // However soon the pair is in the queue, a second shot must wait; the timer may be 5 % early.
    EXPECT_GE(sinceShot.elapsed(), 900);
    app.waitForCaptures(1);
}

TEST(Scanning, EachShotKeepsItsEntriesBesideItsStillsForARestoreThatNoJournalHelps)
{
    ScanningApp app;
    app.waitForOutlines(1);
    app.scan();
    ASSERT_EQ(app.entries().size(), 1);
    const ImageModelPtr page = app.entries().front();
    ASSERT_FALSE(page->pageRectPoints.isEmpty());
    app.settings.setImageProcessingMethod(Method::FacingPages);
    app.settings.setSelectDPIIndex(app.settings.selectDPIIndex() == 0 ? 1 : 0);
    ASSERT_NE(app.settings.DPI(), page->DPIWidth);

    const ImageModels restored = capturesOfStills({page->originalImagePath});
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored[0]->imageProcessingMethod, Method::FlatSinglePage);
    EXPECT_EQ(restored[0]->DPIWidth, page->DPIWidth);
    EXPECT_EQ(restored[0]->pageRectPoints, page->pageRectPoints);
    EXPECT_EQ(restored[0]->state, PageState::Waiting);

    // Where the pages go once the first has chosen a folder: a restore that the journals cannot help looks there too.
    app.settings.setImageProcessingMethod(Method::FlatSinglePage);
    app.turn();
    app.scan();
    ASSERT_EQ(app.entries().size(), 2);
    const QString second = app.entries().back()->originalImagePath;
    const QJsonObject record = QJsonDocument::fromJson(fileBytes(captureRecordOf(second))).object();
    EXPECT_EQ(record.value("pageFolder").toString(), QFileInfo(page->filePath).path());
}

/// A still whose files are gone, as those of a restore that was declined, keeps its name in the journal. A clock put
/// back to the second of that run would give a new still the same name, and after a crash before the journal has it,
/// the restore would take it for the one given up and not offer it: no still of a later start takes such a name. The
/// journal names the run that wrote it by its stills' name.
TEST(Scanning, NoStillTakesANameThatTheJournalGivesToAStillThatIsGone)
{
    QString taken;
    {
        ScanningApp app;
        app.scan();
        taken = app.entries().front()->originalImagePath;
        SKFileManager::sharedFileManager().waitUntilJournaled();
    }
    // The device session, and with it the run of stills, lasts as long as the process: tests before this one in it
    // took counts under the run's name. The still given up is the one that would have come next.
    static const QRegularExpression kCounted("^(.+)_(\\d+)_o\\.jpg$");
    const QRegularExpressionMatch counted = kCounted.match(QFileInfo(taken).fileName());
    ASSERT_TRUE(counted.hasMatch()) << taken.toStdString();
    const QString given = formatText("%@/%@_%d_o.jpg", QFileInfo(taken).path(), counted.captured(1),
                                     counted.captured(2).toLongLong() + 1);
    for (const char* name : {"/before_pro.json", "/after_pro.json"}) {
        QJsonObject journal = QJsonDocument::fromJson(fileBytes(appHomeDirectory() + name)).object();
        ASSERT_TRUE(journal.contains("usedStills")) << name;
        // The run is named before any still of it is, for the pages of its stills that the journal may be behind.
        EXPECT_EQ(journal["stillRun"].toString(), counted.captured(1)) << name;
        journal["usedStills"] = journal["usedStills"].toArray() + given;
        makeFile(appHomeDirectory() + name, QJsonDocument(journal).toJson());
    }
    ScanningApp app({.application = {.continuesLastRun = true}});
    app.scan();
    ASSERT_EQ(app.entries().size(), 2);
    EXPECT_NE(app.entries().back()->originalImagePath, given);
    EXPECT_TRUE(QFileInfo::exists(app.entries().back()->originalImagePath));
}

TEST(Scanning, TenPageTurnsGiveTwentyStraightPagesAndNothingElseGivesAny)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages});
    click("autoScanButton");
    app.waitForFrames(45);
    EXPECT_TRUE(app.scanner.shots().isEmpty());

    QList<int> expected;
    for (int turn = 1; turn <= 10; ++turn) {
        app.scanner.run("turn");
        app.waitForCaptures(turn);
        expected << 2 + 2 * turn << 3 + 2 * turn;
    }
    EXPECT_EQ(app.pageNumbers(), expected);
    for (qsizetype row = 0; row < app.entries().size(); ++row)
        EXPECT_LT(lineSlip(app.page(row)), kStraightSlip) << "row " << row;
    const sim::Scene book = *sim::sceneNamed("book");
    const cv::Rect curvedPage(sim::projectPaperPoint(book, {0, 0}), sim::projectPaperPoint(book, {0.5, 1}));
    EXPECT_GT(lineSlip(sim::renderFrame(book)(curvedPage)), kStraightSlip) << "the measure tells the two apart";

    app.back();
    app.scanner.run("turn");
    click("scanButton");
    app.waitUntilReady();
    app.turn();
    EXPECT_EQ(app.scanner.shots().size(), 10);
}

TEST(Scanning, APressJustAfterATurnWasTakenDoesNotScanTheSpreadTwice)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages});
    click("autoScanButton");
    app.waitForFrames(45);
    // The user presses as well, out of habit, as the turn's shot is asked for.
    QObject pressing;
    QObject::connect(
        &SKUVCManager::sharedUVCManager(), &SKUVCManager::autoScanTookPhoto, &pressing,
        [] { click(findShown("scanButton")); }, Qt::QueuedConnection);
    app.scanner.run("turn");
    app.waitForCaptures(1);
    app.waitForFrames(30);
    EXPECT_EQ(app.scanner.shots().size(), 1);
    EXPECT_EQ(app.pageNumbers(), QList({4, 5}));

    // A press once the controls are back takes the spread again, as the user asked.
    app.waitUntilReady();
    click("scanButton");
    app.waitForCaptures(2);
    EXPECT_EQ(app.pageNumbers(), QList({4, 5, 4, 5}));
}

TEST(Scanning, UnpluggingShowsTheWaitingViewAndPluggingInResumes)
{
    ScanningApp app;
    app.scanner.run("unplug");
    EXPECT_TRUE(shownTexts(waitForShown("loadingTip")->parentWidget()).join(u' ').contains(localized("未连接扫描仪")));
    EXPECT_TRUE(findShown("loadingRing")) << "waiting for the scanner to be plugged in";
    EXPECT_FALSE(findShown("scanButton")->isEnabled());
    app.running.screenshot("scanning-unplugged");

    app.scanner.run("plug");
    app.waitUntilReady();
    EXPECT_FALSE(findShown("loadingView"));
    app.scanner.run("press");
    app.waitForCaptures(1);
    EXPECT_EQ(app.pageNumbers(), QList({2}));
}

class StreamStart : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(InEnglishAndChinese, StreamStart, testing::Values("en", "zh-Hans"));

TEST_P(StreamStart, ThatFailsIsAskedForOnceMoreAndThenTheScreenSaysWhatToDo)
{
    ScanningApp app({.application = {.language = GetParam()}});
    const auto waitingText = [] { return shownTexts(waitForShown("loadingTip")->parentWidget()).join(u' '); };
    const QString advice = localized(
        "扫描仪没有开始传送画面。请拔下 USB 线，稍等几秒后重新插上。如果仍然没有画面，请关闭扫描仪的电源再打开。");
    const auto probes = [&app] { return app.scanner.log().filter(QRegularExpression("^SET probe .*stalled")).size(); };
    app.scanner.run("unplug");
    app.scanner.run("fault stall selector=1 count=always"); // No stream can be negotiated.
    app.scanner.run("clear-log");
    app.scanner.run("plug");
    EXPECT_TRUE(waitUntil([&] { return waitingText().contains(advice); })) << waitingText().toStdString();
    EXPECT_EQ(probes(), 2 * 16) << "each request is tried 16 times by the helper";
    EXPECT_FALSE(findShown("loadingRing")) << "nothing more is on its way";
    EXPECT_FALSE(findShown("scanButton")->isEnabled());
    app.running.screenshot("scanning-stream-start-failed");

    app.scanner.run("fault none");
    app.scanner.run("unplug");
    EXPECT_TRUE(waitUntil([] { return findShown("loadingRing"); })) << "waiting again once the scanner is unplugged";
    app.scanner.run("plug");
    app.waitUntilReady();
    EXPECT_FALSE(findShown("loadingView"));
}

TEST(Scanning, AHelperThatRefusesAccessSaysWhatToCheckUntilItGrantsItAgain)
{
    // As where the installed helper finds no system bus to ask polkit on.
    ScanningApp app({.scanner = {.scene = "sheet", .systemBus = "unix:path=" + QDir::temp().filePath("no-such-bus")}});
    app.scanner.run("helper-access polkit");
    app.scanner.run("kill-helper");
    const auto waitingText = [] { return shownTexts(waitForShown("loadingTip")->parentWidget()).join(u' '); };
    EXPECT_TRUE(waitUntil([&] { return waitingText().contains("The device helper refused access"); }))
        << waitingText().toStdString();
    EXPECT_TRUE(waitingText().contains("polkit"));
    EXPECT_FALSE(findShown("loadingRing"));
    app.running.screenshot("scanning-helper-refused");

    app.scanner.run("helper-access own-user");
    app.scanner.run("kill-helper");
    app.waitUntilReady();
    EXPECT_FALSE(findShown("loadingView"));
}

/// How the helper's socket is taken from its place, after the helper has been killed so many times.
struct SocketLoss {
    const char* name;
    int kills;
    /// Puts something other than a helper at the path, or nothing.
    std::function<bool(const QString& path)> leaveInPlace;
};

void PrintTo(const SocketLoss& loss, std::ostream* out)
{
    *out << loss.name;
}

class HelperSocket : public testing::TestWithParam<SocketLoss> {};
INSTANTIATE_TEST_SUITE_P(
    Scanning, HelperSocket,
    testing::Values(SocketLoss{"RenamedAway", 4, [](const QString&) { return true; }},
                    SocketLoss{"AFifoInItsPlace", 1,
                               [](const QString& path) { return mkfifo(path.toUtf8().constData(), 0600) == 0; }},
                    SocketLoss{"AFileInItsPlace", 1,
                               [](const QString& path) { return QFile(path).open(QIODevice::WriteOnly); }}),
    [](const auto& test) { return test.param.name; });

// The helper killed while the scanner streams, then its socket taken away, the helper killed, and the socket put back:
// the screen says to switch the helper on while it is away, and scans once it is back. The session once stood without
// asking for the device after such a round, the advice still shown; a FIFO or a file in the socket's place was taken
// for a helper, and the screen asked for the scanner to be plugged in. SKRIM_PRESENCE_ROUNDS asks for more rounds;
// each one that does not come back is counted.
TEST_P(HelperSocket, TakenAwayIsAdvisedAndScanningGoesOnOnceItIsBack)
{
    ScanningApp app;
    const auto waitingText = [] {
        const QWidget* tip = findShown("loadingTip");
        return tip ? shownTexts(tip->parentWidget()).join(u' ') : QString();
    };
    const QString socket = app.scanner.helperSocket();
    const int rounds = std::max(1, qEnvironmentVariableIntValue("SKRIM_PRESENCE_ROUNDS"));
    int stuck = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int kill = 0; kill < GetParam().kills; ++kill) {
            app.scanner.run("kill-helper");
            app.waitUntilReady();
        }
        ASSERT_TRUE(QFile::rename(socket, socket + ".away"));
        ASSERT_TRUE(GetParam().leaveInPlace(socket));
        app.scanner.run("kill-helper");
        EXPECT_TRUE(waitUntil([&] { return waitingText().contains("systemctl enable --now"); }))
            << waitingText().toStdString();
        if (round == 0)
            app.running.screenshot(QString("scanning-helper-socket-") + GetParam().name);
        QFile::remove(socket);
        ASSERT_TRUE(QFile::rename(socket + ".away", socket));
        const bool back = waitUntil(
            [] {
                const QWidget* button = findShown("scanButton");
                return button && button->isEnabled();
            },
            std::chrono::seconds(20));
        stuck += !back;
        if (!back)
            ADD_FAILURE() << "round " << round << ": " << waitingText().toStdString();
        app.waitUntilReady();
        EXPECT_FALSE(waitingText().contains("systemctl"));
    }
    std::cout << "rounds " << rounds << ", stuck " << stuck << std::endl;
    app.scan();
}

TEST(Scanning, AShotWithoutAnOutlineIsKeptAndTheServiceFindsItsPage)
{
    ScanningApp app;
    findShown<SKOpenGLView>()->setIsScanPreview(false);
    app.waitForFrames(15);
    app.choose(Method::NoProcessing);
    app.choose(Method::FlatSinglePage);
    app.scan();
    EXPECT_EQ(app.pageNumbers(), QList({2}));
}

TEST(Scanning, TheImageServiceMayDieDuringAPage)
{
    ScanningApp app;
    int started = 0;
    QObject::connect(&SKFileManager::sharedFileManager(), &SKFileManager::processing, &app.running.window(), [&] {
        if (++started != 2)
            return;
        // Stopped first, so that it holds the request when it dies.
        const pid_t service = RastraClient::serviceClient().manager().pid();
        ASSERT_TRUE(stopChild(service));
        QTimer::singleShot(300, [held = test::HeldProcess(service)] { held.signal(SIGKILL); });
    });
    for (int sheet = 0; sheet < 5; ++sheet) {
        app.scan();
        app.turn();
    }
    EXPECT_EQ(app.pageNumbers(), QList({2, 3, 4, 5, 6}));
}

TEST(Scanning, BackWaitsForAShotThatWasAskedForAndForItsPage)
{
    ScanningApp app;
    std::promise<void> release;
    SKFileManager::sharedFileManager().appendToRastraQueue([held = release.get_future().share()] { held.wait(); });
    click("scanButton");
    click("backButton");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("still being processed"));
    EXPECT_FALSE(findShown("inputFileButton")->isEnabled());
    click("confirm");
    release.set_value();
    app.waitForCaptures(1);
    app.back();
    EXPECT_EQ(app.pageNumbers(), QList({2}));
}

TEST(Scanning, AStillThatIsDamagedOrLostIsReportedAndScanningGoesOn)
{
    ScanningApp app;
    const auto expectWarning = [&](const char* words) {
        EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains(words));
        click("confirm");
        app.waitUntilReady();
    };
    const QString path = app.scanner.folder() + "/still.jpg";
    for (const QByteArray& bytes : {QByteArray(), QByteArray("no picture")}) {
        makeFile(path, bytes);
        emit SKUVCManager::sharedUVCManager().pendingReceviedPictures(true);
        emit SKUVCManager::sharedUVCManager().receivedPairFiles(path, path, "still");
        expectWarning("damaged");
    }
    app.scanner.run("fault lost-still");
    click("scanButton");
    expectWarning("did not arrive whole");
    // Of a shot that sends no still at all, the helper knows nothing: the time limit on the shot tells of it.
    app.scanner.run("fault lost-still count=2");
    click("scanButton");
    expectWarning("never arrived");

    app.scan();
    // A laser frame that comes later than the pair before took to follow its page costs the helper first that page
    // and then itself: one shot, told of as one.
    const QSignalSpy losses(&SKUVCManager::sharedUVCManager(), &SKUVCManager::shotLost);
    app.scanner.run("fault late-laser ms=700");
    click("scanButton");
    ASSERT_TRUE(waitUntil([&] { return losses.size() == 2; }));
    EXPECT_EQ(waitForShown<SKWarningViewController>()->message(),
              localized("刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。"));
    click("confirm");
    EXPECT_EQ(app.pageNumbers(), QList({2}));
    app.back();
}

TEST(Scanning, PagesLostOneAfterAnotherHandsFreeAreAllToldOnOneNotice)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages});
    click("autoScanButton");
    app.waitForFrames(45);
    // The page of each of the next three shots.
    for (const char* fault : {"fault lost-still", "fault lost-still skip=1", "fault lost-still skip=2"})
        app.scanner.run(fault);
    for (int turn = 1; turn <= 3; ++turn) {
        app.scanner.run("turn");
        ASSERT_TRUE(waitUntil([&] { return app.scanner.shots().size() == turn; }));
    }
    const QString three =
        localizedCount("刚拍摄的页面中有 %n 页没有从扫描仪完整传来，未能保存。请重新扫描这些页面。", 3);
    EXPECT_TRUE(waitUntil([&] { return shownWarnings().size() == 1 && shownWarnings().front()->message() == three; }))
        << shownWarnings().size() << " "
        << (shownWarnings().isEmpty() ? "" : shownWarnings().front()->message().toStdString());

    app.scanner.run("turn");
    app.waitForCaptures(1);
    EXPECT_EQ(shownWarnings().size(), 1);
    click("confirm");
    EXPECT_EQ(app.pageNumbers(), QList({10, 11}));
}

// A live service that answers a frame and ends on the next is told first as one that could not look at a frame, then
// as one held back, and again so after each of its pauses: the two notices took turns, and each came on a sheet of its
// own over the last one, so that they piled up for as long as a hands-free sitting went on unattended. A notice that
// is shown already is not shown again.
TEST(Scanning, NoticesThatTakeTurnsAreEachShownOnce)
{
    ScanningApp app;
    SKUVCManager& session = SKUVCManager::sharedUVCManager();
    const QString unseen = localized("识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。");
    const QString heldBack = localized("识别翻页的图像服务反复意外退出，暂时无法启动，因此自动扫描现在看不到翻页。请"
                                       "检查最后几页，并先用“扫描”按钮逐页拍摄；如果一直如此，请重新启动本程序。");
    for (int pause = 0; pause < 3; ++pause) {
        emit session.autoScanFellBehind(unseen);
        emit session.autoScanFellBehind(heldBack);
    }
    // Read before the events run, in which the scanning harness closes the notices that the computer is busy.
    QStringList told;
    for (const SKWarningViewController* warning : shownWarnings())
        told << warning->message();
    told.sort();
    QStringList expected{unseen, heldBack};
    expected.sort();
    EXPECT_EQ(told, expected);
}

// Scans hands-free and turns a page while writing the files that `fails` names (given the program's home folder) finds
// the disk full; the hook is gone again once the notice shows, and that notice is returned.
SKWarningViewController*
turnAPageHandsFreeWhileFailing(ScanningApp& app, const std::function<bool(const QString&, const QString&)>& fails)
{
    click("autoScanButton");
    app.waitForFrames(45);
    const QString home = appHomeDirectory();
    setFileFaultHook([&](FileOperation, const QString& path) { return fails(path, home) ? ENOSPC : 0; });
    app.scanner.run("turn");
    auto* warning = waitForShown<SKWarningViewController>();
    setFileFaultHook({});
    return warning;
}

// On a full disk every later shot fails as well, and its notice would come before the user could reach the switch.
TEST(Scanning, APageThatCannotBeSavedStopsScanningWhenThePageTurns)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages});
    auto* warning = turnAPageHandsFreeWhileFailing(
        app, [](const QString& path, const QString& home) { return path.endsWith(".jpg") && !path.startsWith(home); });
    // The same notice says that the switch is off, for a user who frees the disk and goes on turning pages.
    EXPECT_TRUE(warning->message().contains("could not be saved")) << warning->message().toStdString();
    EXPECT_TRUE(
        warning->message().contains(localized("有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。")))
        << warning->message().toStdString();
    EXPECT_FALSE(findShown<SKCheckButton>("autoScanButton")->isChecked());

    app.scanner.run("turn");
    app.waitForFrames(45);
    EXPECT_EQ(app.scanner.shots().size(), 1);
    click("confirm");
    EXPECT_FALSE(findShown<SKWarningViewController>());
}

// The still pair itself, written first, meets the full disk before any page does: the pages of the turns that follow
// would be lost one after another as well.
// Hands-free capture is off after a pair that could not be kept: the next turn takes nothing, and the notice is closed.
void expectHandsFreeStopped(ScanningApp& app)
{
    EXPECT_FALSE(findShown<SKCheckButton>("autoScanButton")->isChecked());
    const qsizetype shots = app.scanner.shots().size();
    app.scanner.run("turn");
    app.waitForFrames(45);
    EXPECT_EQ(app.scanner.shots().size(), shots);
    click("confirm");
}

TEST(Scanning, AStillPairThatCannotBeWrittenStopsScanningWhenThePageTurns)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages});
    auto* warning = turnAPageHandsFreeWhileFailing(
        app, [](const QString& path, const QString& home) { return path.startsWith(home) && path.endsWith("_o.jpg"); });
    EXPECT_TRUE(
        warning->message().contains(localized("有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。")))
        << warning->message().toStdString();
    expectHandsFreeStopped(app);

    // The disk has room again: the user switches hands-free capture on and goes on turning.
    click("autoScanButton");
    app.waitForFrames(45);
    app.scanner.run("turn");
    ASSERT_TRUE(waitUntil([&] { return app.entries().size() == 2; }));
    EXPECT_TRUE(findShown<SKCheckButton>("autoScanButton")->isChecked());
    EXPECT_FALSE(findShown<SKWarningViewController>());
}

// A click's pair that cannot be written is told of, and the next click scans the page again.
TEST(Scanning, AClicksPairThatCannotBeWrittenIsScannedAgainByTheNextClick)
{
    ScanningApp app;
    const QString home = appHomeDirectory();
    setFileFaultHook([&](FileOperation, const QString& path) {
        return path.startsWith(home) && path.endsWith("_o.jpg") ? ENOSPC : 0;
    });
    click("scanButton");
    auto* warning = waitForShown<SKWarningViewController>();
    setFileFaultHook({});
    EXPECT_TRUE(warning->message().contains("could not be saved")) << warning->message().toStdString();
    EXPECT_FALSE(
        warning->message().contains(localized("有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。")));
    click("confirm");
    app.scan();
    EXPECT_EQ(app.pageNumbers(), QList({2}));
    app.back();
}

// The back of a sheet whose pair cannot be written is scanned again, and joins its front.
TEST(Scanning, ABacksPairThatCannotBeWrittenIsScannedAgainForItsFront)
{
    ScanningApp app({.method = Method::CombineSides});
    app.scan();
    app.turn();
    const QString home = appHomeDirectory();
    setFileFaultHook([&](FileOperation, const QString& path) {
        return path.startsWith(home) && path.endsWith("_o.jpg") ? ENOSPC : 0;
    });
    click("scanButton");
    waitForShown<SKWarningViewController>();
    setFileFaultHook({});
    click("confirm");
    EXPECT_TRUE(findShown<QLabel>("tipTextField")->text().contains("scan its back"))
        << findShown<QLabel>("tipTextField")->text().toStdString();
    app.scan();
    ASSERT_EQ(app.fileNames(), "image00001.jpg");
    EXPECT_TRUE(app.entries().front()->hasBack);
    app.back();
}

// A still that is redrawn, as it is when kept as it came in its own colours, is written a second time: where the disk
// is full by then, the pair is refused, and so would the pairs of the turns that follow be.
TEST(Scanning, AStillThatCannotBeRedrawnStopsScanningWhenThePageTurns)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::NoProcessing});
    SKApplication::sharedApplication().setImageColorMode(SKImageColorMode::None);
    // The pair itself is written; the redraw of its original, over it, is not.
    auto* warning = turnAPageHandsFreeWhileFailing(app, [](const QString& path, const QString& home) {
        return path.startsWith(home) && path.endsWith("_o.jpg") && QFileInfo::exists(path);
    });
    EXPECT_TRUE(warning->message().contains("Please scan it again")) << warning->message().toStdString();
    EXPECT_TRUE(
        warning->message().contains(localized("有页面未能保存，自动检测翻页已关闭。页面能够保存后，请重新打开。")))
        << warning->message().toStdString();
    expectHandsFreeStopped(app);
}

// A failure that keeps no page from being saved, such as a recovery record that cannot be written while pages still
// can, leaves the user scanning hands-free.
TEST(Scanning, AFailureThatSavesEveryPageKeepsScanningWhenThePageTurns)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages});
    auto* warning = turnAPageHandsFreeWhileFailing(
        app, [](const QString& path, const QString& home) { return path.startsWith(home) && path.endsWith(".json"); });
    EXPECT_TRUE(warning->message().contains("recovery record")) << warning->message().toStdString();
    EXPECT_TRUE(findShown<SKCheckButton>("autoScanButton")->isChecked());
    click("confirm");

    app.scanner.run("turn");
    EXPECT_TRUE(waitUntil([&] { return app.scanner.shots().size() == 2; }));
}

// A late laser frame may be given up only once the next shot has been asked for. The helper cannot tell whether it was
// the late half of the shot told of just before, or the laser frame of another shot whose page was lost too: it is not
// told again, and the time limit tells of the next shot if that never comes.
TEST(Scanning, ALateLaserFrameIsNotToldAgainWhileTheNextShotIsOnItsWay)
{
    ScanningApp app;
    app.waitUntilReady();
    SKUVCManager& session = SKUVCManager::sharedUVCManager();
    const QString one = localized("刚拍摄的页面没有从扫描仪完整传来，未能保存。请重新扫描该页。");
    emit session.autoScanTookPhoto();
    emit session.shotLost(helper::ShotLoss::StillLost);
    SKWarningViewController* const notice = waitForShown<SKWarningViewController>();
    EXPECT_EQ(notice->message(), one);
    emit session.autoScanTookPhoto();
    emit session.shotLost(helper::ShotLoss::MaybeLateHalf);
    EXPECT_EQ(notice->message(), one);
    click("confirm");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("never arrived"));
    click("confirm");
}

// By their sizes, a shot of which no still came is given up only when the device sends the next one; the time limit
// has told of it by then, and that next page, which came, must not be asked for again.
TEST(Scanning, AShotThatNeverCameIsToldOnceAndTheNextOneIsNotAskedForAgain)
{
    ScanningApp app({.scanner = {.type = 15, .scene = "sheet"}});
    app.waitUntilReady();
    app.scanner.run("fault lost-still count=2");
    click("scanButton");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("never arrived"));
    click("confirm");

    app.scan();
    const auto* warning = findShown<SKWarningViewController>();
    EXPECT_EQ(warning, nullptr) << (warning ? warning->message().toStdString() : "");
    EXPECT_EQ(app.pageNumbers(), QList({2}));
}

// A faulty camera's frame can repeat its scans until it holds a decoder for seconds; it is dropped like a damaged one.
TEST(Scanning, AFrameOfEndlessScansHoldsTheLiveViewUpNoLonger)
{
    ScanningApp app;
    app.waitForFrames(3);
    app.scanner.run("fault endless-scans on=video");
    const QSignalSpy drawn(findShown<SKOpenGLView>(), &SKOpenGLView::frameDrawn);
    EXPECT_TRUE(waitUntil([&] { return drawn.size() >= 30; }, std::chrono::seconds(10)));
}

TEST(Scanning, APairRefusedForAFullDiskIsScannedAgainAndNoRestoreBringsItBack)
{
    ScanningApp app;
    // A whole pair, smaller than the settings ask: it is drawn to their size, which the full disk refuses.
    const QString original = appHomeDirectory() + "/skrim_refused_0_o.jpg";
    const QString laser = appHomeDirectory() + "/skrim_refused_0_l.jpg";
    QImage small(320, 240, QImage::Format_RGB32);
    small.fill(Qt::white);
    makeFile(original, encodeJpeg(small));
    makeFile(laser, encodeJpeg(small));
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        return operation == FileOperation::Write && path == original ? ENOSPC : 0;
    });
    emit SKUVCManager::sharedUVCManager().pendingReceviedPictures(true);
    emit SKUVCManager::sharedUVCManager().receivedPairFiles(original, laser, "skrim_refused_0");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("Please scan it again"));
    setFileFaultHook({});
    click("confirm");
    app.scan();

    // A crash now: the restore offers the page once, as scanned again.
    bool journaled = false;
    SKFileManager::sharedFileManager().whenJournaled(&app.running.window(), [&] { journaled = true; });
    ASSERT_TRUE(waitUntil([&] { return journaled; }));
    TaskJournal journal(appHomeDirectory());
    const RestoredList restored = RestoredList::recover(journal);
    ASSERT_EQ(restored.entries.size(), 1);
    EXPECT_NE(restored.entries.front()->originalImagePath, original);
    app.back();
}

// With pages named by time, a code read for the next page names it.
void readACodeToNameTheNextPage()
{
    click("barButton");
    click("barNamedButton");
    emit Notifications::shared().decodeBar({"9787111111115"});
}

// The application ends once the still pair and its capture record are on the disk, before the page or the journal that
// names it: the page made of the pair at the next start is named by the code that was read for it.
TEST(Scanning, APageNamedByABarcodeKeepsItsNameAfterACrash)
{
    SKAppTypeFeatures::forceOn({AppFeature::BarButton, AppFeature::TimeStampedPageNames});
    {
        ScanningApp crashing;
        readACodeToNameTheNextPage();
        const QString home = appHomeDirectory();
        setFileFaultHook([home](FileOperation operation, const QString& path) {
            const bool isOfPair = path.startsWith(home) &&
                                  (path.contains("_o.jpg") || path.contains("_l.jpg") || path.contains("_c.json"));
            return (operation == FileOperation::Create || operation == FileOperation::Write) && !isOfPair ? ENOSPC : 0;
        });
        click("scanButton");
        waitForShown<SKWarningViewController>();
        ASSERT_EQ(QDir(home).entryList({"*_c.json"}).size(), 1);
    }
    setFileFaultHook({});
    ScanningApp app({.application = {.continuesLastRun = true}});
    ASSERT_TRUE(waitUntil([&] { return app.entries().size() == 1; }));
    EXPECT_EQ(app.entries().front()->fileName, "9787111111115.jpg");
    SKAppTypeFeatures::forceOn({});
}

// A pair that cannot be used leaves the code that was read for it to the page that is scanned in its place.
TEST(Scanning, TheCodeOfARefusedPairNamesThePageScannedAgain)
{
    SKAppTypeFeatures::forceOn({AppFeature::BarButton, AppFeature::TimeStampedPageNames});
    ScanningApp app;
    readACodeToNameTheNextPage();
    const QString original = appHomeDirectory() + "/skrim_damaged_0_o.jpg";
    makeFile(original, "not a picture");
    makeFile(appHomeDirectory() + "/skrim_damaged_0_l.jpg", "not a picture");
    emit SKUVCManager::sharedUVCManager().pendingReceviedPictures(true);
    emit SKUVCManager::sharedUVCManager().receivedPairFiles(original, appHomeDirectory() + "/skrim_damaged_0_l.jpg",
                                                            "skrim_damaged_0");
    EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().contains("Please scan it again"));
    click("confirm");
    app.scan();
    ASSERT_EQ(app.entries().size(), 1);
    EXPECT_EQ(app.entries().front()->fileName, "9787111111115.jpg");
    app.back();
    SKAppTypeFeatures::forceOn({});
}

} // namespace
} // namespace skrim::test
