#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Preview/SKOpenGLView.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Scanner/Scan/Barcode/SKBarView.h"
#include "platform/FormatText.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"
#include "tests/support/CodePages.h"
#include "tests/support/MovieProbe.h"

#include <QElapsedTimer>
#include <QGraphicsEffect>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string_view>

#include <linux/videodev2.h>

#include <algorithm>
#include <cmath>

namespace skrim::test {
namespace {

/// The notice of a camera that sends no picture, in the language of the run.
QString stalledNotice()
{
    return localized(
        "扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头一送来"
        "画面就会显示。如果一直没有画面，请重新插拔 USB 线。");
}

/// The notice of a camera that another program uses, in the language of the run.
QString usedByAnotherProgramNotice()
{
    return localized("扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。");
}

/// Of a notice in the language of the run that names a node, the part before it.
QString noticeUpToItsNode(const char* notice)
{
    return localized(notice).section("%@", 0, 0);
}

/// The waiting view tells `told`, and neither a picture nor a shot is on its way.
void expectToldAndNothingOnItsWay(ScanningApp& app, const QString& told, const char* screenshot)
{
    const auto waitingText = [] { return shownTexts(waitForShown("loadingTip")->parentWidget()).join(u' '); };
    EXPECT_TRUE(waitUntil([&] { return waitingText().contains(told); }, std::chrono::seconds(30)))
        << waitingText().toStdString();
    for (const QString& other : {localized("未连接扫描仪"), stalledNotice()})
        EXPECT_FALSE(other != told && waitingText().contains(other)) << other.toStdString();
    EXPECT_FALSE(findShown("loadingRing")) << "nothing more is on its way";
    EXPECT_FALSE(findShown("scanButton")->isEnabled());
    app.running.screenshot(screenshot);
}

/// As the advice asks: the fault mended and the scanner plugged in again, the stream and the controls come back.
void mendAndReplug(ScanningApp& app, const char* mends)
{
    app.scanner.run(mends);
    app.scanner.run("unplug");
    app.scanner.run("plug");
    app.waitUntilReady();
    app.waitForFrames(3);
}

/// Waits for `frames` to be drawn, and tells how many times slower than the simulated camera's own a turn must then be
/// for the screen to see it. The screen draws at most every second of the camera's 15 frames a second, and its detector
/// must see six moving frames of a turn's 24; a busy host draws a few a second, and of a turn at the camera's pace it
/// would draw too few to tell it, and rightly miss it. Its frames sent as much further apart as the screen lagged
/// behind every second frame, the turn is drawn in as many frames as on a host that keeps up.
int turnSlownessOnceDrawn(ScanningApp& app, int frames)
{
    constexpr double kCameraFramesPerSecond = 15;
    QElapsedTimer clock;
    clock.start();
    app.waitForFrames(frames);
    const double drawnPerSecond = frames * 1000.0 / double(std::max<qint64>(clock.elapsed(), 1));
    return std::clamp(int(std::ceil(kCameraFramesPerSecond / 2 / drawnPerSecond)), 1, 30);
}

class SystemCameraScanning : public testing::Test {
protected:
    SystemCameraScanning() { SKAppTypeFeatures::forceOn({AppFeature::SystemCamera}); }
    ~SystemCameraScanning() override { SKAppTypeFeatures::forceOn({}); }
};

TEST_F(SystemCameraScanning, TheScreenStreamsTheBookAndEachClickGivesTheNextPage)
{
    ASSERT_FALSE(SKApplication::useDeviceHelper());
    ScanningApp app({.scanner = {.scene = "book"}});
    app.waitForFrames(3);
    const QImage screen = app.running.screenshot("scanning-system-camera");

    // The live picture is the book: light pages on the dark desk, in the middle of the view.
    auto* view = findShown<SKOpenGLView>();
    const QRect shown = view->getVideoShowPosition().toRect().translated(view->mapTo(view->window(), QPoint()));
    const auto lightness = [&](QRect area) {
        const QImage part = screen.copy(area)
                                .convertToFormat(QImage::Format_Grayscale8)
                                .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return qGray(part.pixel(0, 0));
    };
    const QSize tenth = shown.size() / 10;
    EXPECT_GT(lightness(QRect(shown.center() + QPoint(tenth.width(), -tenth.height()), tenth * 2)), 140);
    EXPECT_LT(lightness(QRect(shown.topLeft(), tenth)), 60);

    for (int page = 0; page < 2; ++page)
        app.scan();
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg");
}

TEST_F(SystemCameraScanning, UnpluggingShowsTheWaitingViewAndPluggingInStreamsAgain)
{
    ScanningApp app({.scanner = {.scene = "book"}});
    app.waitForFrames(3);
    for (int cycle = 0; cycle < 2; ++cycle) {
        app.scanner.run("unplug");
        EXPECT_TRUE(
            shownTexts(waitForShown("loadingTip")->parentWidget()).join(u' ').contains(localized("未连接扫描仪")));
        EXPECT_TRUE(findShown("loadingRing")) << "waiting for the scanner to be plugged in";
        EXPECT_FALSE(findShown("scanButton")->isEnabled());
        if (cycle == 0)
            app.running.screenshot("scanning-system-camera-unplugged");
        app.scanner.run("plug");
        app.waitUntilReady();
        EXPECT_FALSE(findShown("loadingView"));
        app.waitForFrames(3);
    }
    app.scan();
    EXPECT_EQ(app.fileNames(), "image00001.jpg");
}

/// A camera that cannot be streamed for a reason that the user can mend is told with that reason, neither as a scanner
/// that is missing nor as one that sends nothing, and streams once it is mended and the scanner plugged in again.
TEST_F(SystemCameraScanning, ACameraThatCannotBeStreamedIsToldWithWhatToDo)
{
    // The notices are in the language that the application has once it is made.
    ScanningApp app({.scanner = {.scene = "book"}});
    app.waitForFrames(3);
    struct Cause {
        const char* makes;
        const char* mends;
        QString told;
        const char* screenshot;
    };
    const Cause causes[] = {
        // As udev leaves the node to a group that the user is not in. The camera plugged in again takes the first
        // free node, which is another while the screen still holds the one of the camera unplugged.
        {"node-access denied", "node-access granted",
         noticeUpToItsNode("扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video "
                           "组，然后注销并重新登录。"),
         "scanning-system-camera-refused"},
        // As where the program has as many files open as its limit lets it: a restart is what the user can do.
        {"node-access no-descriptor", "node-access granted",
         noticeUpToItsNode(
             "本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开"
             "就会自动连接。"),
         "scanning-system-camera-no-descriptor-left"},
        // Room for no stream of the size, even of MJPEG at its slowest, as beside another camera on the hub.
        {"bus-room 5", "bus-room 0",
         localized("扫描仪所在的 USB "
                   "接口没有足够的带宽传送画面，通常是因为同一集线器上还有其他摄像头。请把扫描仪直接插到电脑的另一个 "
                   "USB 接口上，或拔下其他摄像头，然后重新插上扫描仪。"),
         "scanning-system-camera-no-bus-room"},
        // A node of the multiplanar API alone, whose stream this road cannot have.
        {"driver-quirks multiplanar", "driver-quirks off",
         localized(
             "扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技"
             "术支持。"),
         "scanning-system-camera-multiplanar-node"},
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.makes);
        app.scanner.run(cause.makes);
        app.scanner.run("unplug");
        app.scanner.run("plug");
        expectToldAndNothingOnItsWay(app, cause.told, cause.screenshot);
        mendAndReplug(app, cause.mends);
    }
    app.scan();
    EXPECT_EQ(app.fileNames(), "image00001.jpg");
}

// Another program that opens the camera's node while the screen streams, of a driver that lets one program open a
// camera at a time, keeps the screen from opening it again once the stream breaks off: the screen tells at once that
// another program uses the camera, never that no scanner is connected, and streams again unaided once it is let go.
// It told the scanner as unplugged for the ten seconds of a search for a node that had not gone.
TEST_F(SystemCameraScanning, ACameraTakenByAnotherProgramIsToldAsUsedAtOnceAndStreamsOnceLetGo)
{
    ScanningApp app({.scanner = {.scene = "book"}});
    app.waitForFrames(3);
    app.scanner.run("node-access busy");
    app.scanner.run("fault stream-error");
    const auto waitingText = [] {
        QWidget* tip = findShown("loadingTip");
        return tip ? shownTexts(tip->parentWidget()).join(u' ') : QString();
    };
    QStringList shown;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QString text = waitingText();
            if (!text.isEmpty() && (shown.isEmpty() || shown.back() != text))
                shown += text;
            return text.contains(usedByAnotherProgramNotice());
        },
        std::chrono::seconds(8)))
        << shown.join(" | ").toStdString();
    EXPECT_FALSE(shown.join(u' ').contains(localized("未连接扫描仪"))) << shown.join(" | ").toStdString();
    EXPECT_FALSE(findShown("scanButton")->isEnabled());
    app.running.screenshot("scanning-system-camera-taken-by-another-program");

    app.scanner.run("node-access granted");
    app.waitUntilReady();
    app.waitForFrames(3);
    app.scan();
    EXPECT_EQ(app.fileNames(), "image00001.jpg");
}

TEST_F(SystemCameraScanning, AStreamThatBreaksOffComesBackUnaidedAndOneThatBreaksAgainIsToldAsTriedAgainByItself)
{
    ScanningApp app({.scanner = {.scene = "book"}});
    app.waitForFrames(3);
    // The driver gives up the stream, as after a failed USB transfer: it is started again, and the screen goes on.
    app.scanner.run("fault stream-error");
    app.waitForFrames(3);
    EXPECT_FALSE(findShown("loadingView"));
    app.scan();
    EXPECT_EQ(app.fileNames(), "image00001.jpg");

    // So does a stream whose frames all come marked as errors, as after transfers that fail partway: the picture
    // stopped there, without a word.
    for (const auto& [fault, screenshot] :
         {std::pair{"fault stream-error count=always", "scanning-system-camera-stream-broke-off"},
          {"fault broken-frame count=always", "scanning-system-camera-frames-unread"}}) {
        SCOPED_TRACE(fault);
        app.scanner.run(fault);
        expectToldAndNothingOnItsWay(app, stalledNotice(), screenshot);
        mendAndReplug(app, "fault none");
    }
    app.scan();
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg");
}

// A camera that another program streams as the screen starts its stream again, or that stops sending without a word,
// as one that hangs or whose port suspends it: the screen tells so, and its picture comes back by itself once the
// other program lets go or the camera sends again, with no replug. The picture came back only at a replug before.
TEST_F(SystemCameraScanning, ACameraStreamedByAnotherProgramOrSilentIsToldAndComesBackUnaided)
{
    // The notices are in the language that the application has once it is made.
    ScanningApp app({.scanner = {.scene = "book"}});
    app.waitForFrames(3);
    struct Cause {
        QStringList makes;
        QString told;
        const char* screenshot;
    };
    const Cause causes[] = {
        // The driver refuses the setting of the format as another program streams: each start asks three times.
        {{formatText("fault call-error selector=%d errno=EBUSY count=9", _IOC_NR(VIDIOC_S_FMT)), "fault stream-error"},
         usedByAnotherProgramNotice(),
         "scanning-system-camera-streamed-by-another-program"},
        // Silent for the stream that ran, the one started once more, and the first try after the notice.
        {{"fault stream-stops count=3"}, stalledNotice(), "scanning-system-camera-stopped-sending"},
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.screenshot);
        for (const QString& order : cause.makes)
            app.scanner.run(order);
        expectToldAndNothingOnItsWay(app, cause.told, cause.screenshot);
        EXPECT_TRUE(waitUntil([] { return !findShown("loadingView"); }, std::chrono::seconds(60)));
        app.waitUntilReady();
        app.waitForFrames(3);
        app.running.screenshot(QString(cause.screenshot) + "-back");
    }
    app.scan();
    EXPECT_EQ(app.fileNames(), "image00001.jpg");
}

TEST_F(SystemCameraScanning, AShotToldAsMissingIsNotSavedWhenTheStreamStartedAgainSendsItsFirstFrame)
{
    // The driver powers the camera up at each open of its node, as for the stream started again after a break.
    ScanningApp app({.scanner = {.scene = "book", .nodeOpenDelayMs = 2500}});
    app.waitForFrames(3);
    // The frames turn unreadable as the shot is asked for: the stall is seen 5 s on, the node's open takes its time,
    // and the stream started again has 10 s for its first frame, which it sends only once the shot has been told of.
    app.scanner.run("fault broken-frame count=always");
    // Those filled before come first.
    QTest::qWait(1000);
    click("scanButton");
    EXPECT_TRUE(waitUntil(
        [] {
            auto* warning = findShown<SKWarningViewController>();
            return warning && warning->message().contains("never arrived");
        },
        std::chrono::seconds(30)));
    app.scanner.run("fault none");
    app.waitForFrames(3);
    EXPECT_FALSE(findShown("loadingView")) << "the stream started again goes on";
    // The user scans the page told as missing once more, and it is there once.
    click("confirm");
    app.scan();
    EXPECT_EQ(app.fileNames(), "image00001.jpg");
}

TEST_F(SystemCameraScanning, ARecordingWhoseStreamBreaksOffForGoodEndsAndIsKept)
{
    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera, AppFeature::LiveRecording});
    ScanningApp app({.scanner = {.scene = "book"}});
    app.waitForFrames(3);
    ASSERT_TRUE(waitUntil([] { return findShown("startButton")->isEnabled(); }));
    click("startButton");
    ASSERT_TRUE(waitUntil([] { return findShown<QLabel>("timeAndSize")->text() >= "( 00:00:01"; }));

    // Started once more, and broken again at once, as at every try after it: no picture comes.
    app.scanner.run("fault stream-error count=always");
    ASSERT_TRUE(waitUntil([] { return SKUVCManager::sharedUVCManager().streamStartFailed(); }));
    ASSERT_TRUE(waitUntil([&] { return app.entries().size() == 1; }))
        << "the recording goes on without a picture, with its button off";
    EXPECT_TRUE(app.entries().first()->filePath.endsWith(".mp4"));
    EXPECT_GT(probeMovie(app.entries().first()->filePath).videoSeconds, 0.5) << "what was recorded is kept whole";
    // The stream that the end of the recording starts at the scanning size breaks off the same way, and the user is
    // told that it is tried again by itself.
    const auto waitingText = [] { return shownTexts(waitForShown("loadingTip")->parentWidget()).join(u' '); };
    EXPECT_TRUE(waitUntil([&] { return waitingText().contains(stalledNotice()); }, std::chrono::seconds(30)));
    EXPECT_FALSE(findShown("scanButton")->isEnabled());
}

// A sitting on the system camera's road: the source changes its size, once for a moment and once for good, the scanner
// is unplugged and plugged back, and the stream falls silent and is started again. Each sheet scanned across them is
// kept once, in its order.
TEST_F(SystemCameraScanning, PagesScannedAcrossSourceChangesAReplugAndAStallAreEachKeptOnce)
{
    ScanningApp app;
    // For the opens from the next plug on, the driver tells the changes of its source, as a capture bridge's does.
    app.scanner.run("driver-quirks source-events");
    app.scanner.run("unplug");
    app.scanner.run("plug");
    app.waitUntilReady();
    app.waitForFrames(3);
    app.scan();
    const std::pair<const char*, const char*> breaks[] = {
        {"fault source-change", "the source changes its size"},
        {"fault source-change keep", "the source changes its size and keeps it, listed alone"},
        {"unplug", "the scanner is unplugged and plugged back"},
        {"fault stream-stops", "the stream falls silent"},
    };
    for (const auto& [fault, what] : breaks) {
        SCOPED_TRACE(what);
        app.turn();
        app.scanner.run("clear-log");
        app.scanner.run(fault);
        if (std::string_view(fault) == "unplug")
            app.scanner.run("plug");
        // The stream is started once more and draws again.
        ASSERT_TRUE(
            waitUntil([&] { return !app.scanner.log().filter("stream on").isEmpty(); }, std::chrono::seconds(30)));
        app.waitUntilReady();
        app.waitForFrames(3);
        EXPECT_FALSE(findShown("loadingView"));
        app.scan();
        if (std::string_view(fault) == "fault source-change keep") {
            // The source listed alone is smaller than the stream: its first still is enlarged, and the user is told so
            // once before the next page.
            ASSERT_TRUE(waitUntil([] {
                auto* warning = findShown<SKWarningViewController>();
                return warning && warning->message().contains("fewer than");
            }));
            click("confirm");
        }
    }
    EXPECT_EQ(app.pageNumbers(), QList<int>({2, 3, 4, 5, 6}));
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg image00003.jpg image00004.jpg image00005.jpg");
    app.running.screenshot("scanning-system-camera-after-breaks");
}

TEST_F(SystemCameraScanning, APageTurnSeenInTheDrawnPictureGivesAPage)
{
    ScanningApp app({.scanner = {.scene = "book"}});
    click("autoScanButton");
    const int slowness = turnSlownessOnceDrawn(app, 45);
    EXPECT_TRUE(app.entries().isEmpty());
    for (int turn = 1; turn <= 2; ++turn) {
        app.scanner.run(formatText("turn slow=%d", slowness));
        app.waitForCaptures(turn);
    }
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg");
}

/// The scanner is unplugged in mid-turn and plugged in again, and its leaf lies still from the first frame of the next
/// stream: what the detector saw of the turn is kept over the camera's going, as over the helper's, and recognises the
/// turn where it had seen most of its motion; after the first few moving frames, the page that lies still once the
/// stream is back is set against the one before the unplug. The spread that the turn brought is taken once, and
/// nothing is told. Forgotten at the unplug, the turn was never recognised; kept, only where the stream had shown five
/// of its moving frames, and after the first to the fourth the spread was lost without a word.
class AnUnplugInMidTurn : public SystemCameraScanning, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(SystemCameraScanning, AnUnplugInMidTurn, testing::Values(1, 2, 3, 4, 8),
                         [](const auto& info) { return "AfterMovingFrame" + std::to_string(info.param); });

TEST_P(AnUnplugInMidTurn, TakesItsSpreadOnceItIsBack)
{
    ScanningApp app({.scanner = {.scene = "book"}, .method = SKImageProcessingMethod::FacingPages});
    click("autoScanButton");
    const int slowness = turnSlownessOnceDrawn(app, 45);
    app.scanner.run(formatText("turn slow=%d", slowness));
    app.waitForMotion(GetParam());
    app.scanner.run("unplug");
    ASSERT_TRUE(waitForShown("loadingTip"));
    app.scanner.run("plug");
    app.waitUntilReady();
    app.waitForCaptures(1);
    app.waitForFrames(30);
    EXPECT_EQ(app.pageNumbers(), QList<int>({4, 5}));
    EXPECT_TRUE(shownWarnings().isEmpty());
    if (GetParam() == 1)
        app.running.screenshot("scanning-system-camera-turn-across-an-unplug");
}

// A click at the moment that a turn is recognised, as its shot is asked or in the next event, takes no second page of
// the spread, nor is either page lost.
TEST_F(SystemCameraScanning, AClickAsATurnIsRecognisedGivesTheSpreadOnce)
{
    ScanningApp app({.scanner = {.scene = "book"}});
    click("autoScanButton");
    const int slowness = turnSlownessOnceDrawn(app, 45);
    int turnShots = 0;
    QObject here;
    QObject::connect(
        &SKUVCManager::sharedUVCManager(), &SKUVCManager::autoScanTookPhoto, &here,
        [&] {
            if (++turnShots == 1)
                click("scanButton");
            else
                QTimer::singleShot(0, &here, [] { click("scanButton"); });
        },
        Qt::DirectConnection);
    for (int turn = 1; turn <= 2; ++turn) {
        app.scanner.run(formatText("turn slow=%d", slowness));
        app.waitForCaptures(turn);
    }
    app.waitForFrames(30);
    EXPECT_EQ(turnShots, 2);
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg");
}

TEST_F(SystemCameraScanning, ThePollFindsTheDevicesButtonAndItGivesAPage)
{
    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera, AppFeature::PolledCaptureButton});
    ScanningApp app({.scanner = {.scene = "book"}});
    app.waitForFrames(3);
    app.scanner.run("press");
    app.waitForCaptures(1);
    EXPECT_EQ(app.fileNames(), "image00001.jpg");
    const QStringList log = app.scanner.log();
    EXPECT_TRUE(log.contains("XU SET 3/1 4: 05 10 00 FF"));
    // The kernel keeps the take-photo packet from the camera terminal; the frame after it is the page.
    EXPECT_TRUE(log.contains("SET 1/10 5: 7A 10 A9 00 A7 (busy)"));
}

// The driver waits 5 s for each answer of a module that has stopped answering its button, so that one poll takes 10 s,
// and the screen polls every 300 ms: a click's shot behind the polls made meanwhile would come minutes later, long
// after the screen told it as missing.
TEST_F(SystemCameraScanning, AButtonThatTheModuleLeavesUnansweredHoldsUpNoClick)
{
    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera, AppFeature::PolledCaptureButton});
    ScanningApp app({.scanner = {.scene = "book"}});
    app.waitForFrames(3);
    app.waitUntilReady();
    app.scanner.run("clear-log");
    app.scanner.run("fault no-answer selector=1 count=always");
    // The second poll that the module leaves unanswered, ten seconds after the first.
    ASSERT_TRUE(waitUntil([&] { return app.scanner.log().filter("XU GET 3/1 4 (no answer)").size() == 2; },
                          std::chrono::seconds(30)));
    EXPECT_NO_THROW(app.scan()) << app.counters().toStdString();
    EXPECT_EQ(app.fileNames(), "image00001.jpg");
}

// The exposure packets go to the camera terminal, which the driver holds: a slider there would do nothing.
TEST_F(SystemCameraScanning, AModelWithExposureIsOfferedNoExposureThatCouldNotReachIt)
{
    SKApplication::sharedApplication().setDeviceSerialNumber("SK00652401000001");
    const auto forget = qScopeGuard([] { SKApplication::sharedApplication().setDeviceSerialNumber({}); });
    ScanningApp app({.scanner = {.scene = "book"}});
    app.waitForFrames(3);
    ASSERT_TRUE(SKApplication::sharedApplication().hasFeature(DeviceFeature::Exposure));
    ASSERT_TRUE(findShown("scanButton")) << "the screen is there";
    EXPECT_FALSE(findShown("expsurePopupButton"));
    EXPECT_FALSE(findShown("exposureSlider"));
}

// The buzzer's packets go to the camera terminal too: there the button can only stand for the capture sound that the
// application plays itself.
TEST_F(SystemCameraScanning, TheBeepIsOfferedOnlyForTheCaptureSoundThatTheApplicationPlays)
{
    struct Model {
        const char* serialNumber;
        bool hasSound;
    };
    const Model models[] = {{"SK00652401000001", false}, {"SK00202401000001", true}};
    const auto forget = qScopeGuard([] { SKApplication::sharedApplication().setDeviceSerialNumber({}); });
    for (const Model& model : models) {
        SCOPED_TRACE(model.serialNumber);
        SKApplication::sharedApplication().setDeviceSerialNumber(model.serialNumber);
        ScanningApp app({.scanner = {.scene = "book"}});
        app.waitForFrames(3);
        ASSERT_NE(SKApplication::sharedApplication().hasFeature(DeviceFeature::Buzzer), model.hasSound);
        EXPECT_EQ(bool(findShown("beepButton")), model.hasSound);
        if (!model.hasSound)
            continue;
        app.running.screenshot("scanning-system-camera-capture-sound");
        click("beepButton");
        app.scan();
        EXPECT_EQ(findShown("beepButton")->toolTip(), localized("提示音已打开")) << "nothing turned it off again";
        EXPECT_EQ(app.fileNames(), "image00001.jpg");
    }
}

TEST_F(SystemCameraScanning, TheScreenReachesTheCameraModuleThroughItsDriverAlone)
{
    // A model with automatic focus and a Kex module, whose focus and button are on extension unit 9.
    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera, AppFeature::PolledCaptureButton, AppFeature::IspVersion});
    // The serial number, which tells the model, is a packet of the camera terminal, which this road cannot reach; the
    // test tells it, so that the screen offers the focus of a model that has one.
    SKApplication::sharedApplication().setDeviceSerialNumber("SK01382401000001");
    ScanningApp app({.scanner = {.type = 138, .scene = "book", .ispVersion = "Kex-ISP 3.1"}});
    app.waitForFrames(3);
    const auto focusRuns = [&] { return app.scanner.log().filter("XU SET 9/18 6: 7A 21 02 00 00 A7").size(); };
    const auto focusPolls = [&] { return app.scanner.log().filter("XU GET 9/18 6").size(); };
    // The stream's start runs a focus, and so does the button: each is asked for, then polled until the module
    // reports it over, at the fourth poll, and only then are the capture controls back.
    const auto focused = [&](int runs, qsizetype polls) {
        return waitUntil(
            [&] { return focusRuns() == runs && focusPolls() >= polls && findShown("scanButton")->isEnabled(); });
    };
    // The set-up reads the control once before the first run.
    ASSERT_TRUE(focused(1, 1 + 4));
    const qsizetype pollsBefore = focusPolls();
    click("AutoFocusButton");
    ASSERT_TRUE(focused(2, pollsBefore + 4));

    ASSERT_NO_THROW(app.scan()) << "by a click";
    // Each time the screen is ready again it clears the module's button before it polls it, and a press before that
    // clear is lost. The screen is ready once it has asked for the clear, which reaches the device later through the
    // commands' queue, behind the take-photo: until then the log ends with the clear and polls of before the click.
    ASSERT_TRUE(waitUntil([&] {
        const QStringList log = app.scanner.log();
        const qsizetype clear = log.lastIndexOf("XU SET 9/17 4: 7A 20 00 A7");
        return clear > log.lastIndexOf("SET 1/10 5: 7A 10 A9 00 A7 (busy)") && log.lastIndexOf("XU GET 9/17 4") > clear;
    }));
    app.scanner.run("press");
    ASSERT_NO_THROW(app.waitForCaptures(2)) << "by the button: " << app.counters().toStdString();
    // The controls stay off for a second after each capture, and a click on them then does nothing.
    app.waitUntilReady();
    click("autoScanButton");
    ASSERT_TRUE(findShown<SKCheckButton>("autoScanButton")->isChecked());
    app.scanner.run(formatText("turn slow=%d", turnSlownessOnceDrawn(app, 45)));
    ASSERT_NO_THROW(app.waitForCaptures(3)) << "by a turn: " << app.counters().toStdString();
    EXPECT_EQ(app.fileNames(), "image00001.jpg image00002.jpg image00003.jpg");
    app.running.screenshot("scanning-system-camera-kex");
    SKApplication::sharedApplication().setDeviceSerialNumber({});

    // Through libusb the kernel lets nothing reach the video-control interface while its driver holds it.
    const QStringList log = app.scanner.log();
    static const QRegularExpression answeredThroughLibusb(R"(^(SET|GET) \d+/\d+ \d+(: [0-9A-F ]+)?$)");
    EXPECT_EQ(log.filter(answeredThroughLibusb), QStringList());
    EXPECT_FALSE(log.filter(QRegularExpression(R"( \(busy\)$)")).isEmpty());
    for (const char* line : {"XU GET 9/29 64", "XU SET 9/17 4: 7A 20 00 A7", "XU GET 9/17 4", "XU GET 9/18 6"})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST_F(SystemCameraScanning, ACodeOnThePageIsShownInTheBarcodePanel)
{
    // A member of the application family with the barcode button.
    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera, AppFeature::BarButton});
    QTemporaryDir folder;
    const QString page = folder.filePath("code.png");
    ASSERT_TRUE(pageWithQrCode("SKRIM-0042", {1200, 1660}).save(page));
    ScanningApp app({.scanner = {.scene = "sheet", .pictures = {page}}});
    app.waitForFrames(3);
    click("barButton");
    click("identificationButton");
    const SKBarView* panel = waitForShown<SKBarView>();
    ASSERT_TRUE(waitUntil([&] { return !panel->results().isEmpty(); }, std::chrono::seconds(30)));
    EXPECT_EQ(panel->results().front().result, "SKRIM-0042");
    ASSERT_TRUE(waitUntil([&] { return panel->graphicsEffect()->property("opacity").toDouble() > 0.89; }));
    app.running.screenshot("scanning-system-camera-barcode");
}

} // namespace
} // namespace skrim::test
