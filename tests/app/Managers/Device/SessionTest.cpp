#include "app/Common/Foundation/Localization.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Managers/Device/camera/SharedDecoding.h"
#include "app/Scanner/Scan/Capture/CaptureControl.h"
#include "tests/app/Managers/Device/SessionFixture.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QPolygonF>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

namespace skrim::test {
namespace {

using namespace std::chrono_literals;

using Session = SessionFixture;

QStringList streamStartConfiguration(qsizetype calibrationBytes)
{
    QStringList requests{"SET 1/15 5: 7A 10 D0 02",      "SET 1/15 6: 7A 30 B9 D0 07 A7",
                         "SET 1/25 256: 7A 30 C3 <now>", "SET 1/20 256: 7A 10 9E 01 A7",
                         "SET 1/24 4096: 00 10",         "GET 1/24 4096",
                         "SET 1/24 4096: 00 20"};
    for (qsizetype left = calibrationBytes; left > 0; left -= 4096)
        requests << QString("GET 1/24 %1").arg(std::min<qsizetype>(left, 4096));
    return requests;
}

/// The notices of the screen's shots, in order; each pair is queued as it comes.
void tellInto(QStringList& told, CaptureControl& control, SKUVCManager& session)
{
    QObject::connect(&control, &CaptureControl::shotLost, [&told] { told << "lost"; });
    QObject::connect(&control, &CaptureControl::shotMissed, [&told] { told << "missed"; });
    QObject::connect(&session, &SKUVCManager::receivedPairFiles, &control, &CaptureControl::pairHandled);
}

class EachCalibration : public SessionFixture, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Version, EachCalibration, testing::Values(1, 2));

TEST_P(EachCalibration, OpeningSendsItsCommandsInOrderAndStoresTheCalibration)
{
    startSimulator({.calibrationVersion = GetParam()});
    setObject(15925248, keys::Resolution);
    makeFile(laserDataPath(), "of another device");
    startSession();
    ASSERT_TRUE(open());

    const QStringList configuration = streamStartConfiguration(sim->calibration().size());
    const QStringList connecting{"SET 1/14 21: 7A FF 00 10 A7 0F 0F 0F 0F 0F 0F 0F",
                                 "GET 1/14 21",
                                 "SET 1/29 64: 7A 10",
                                 "GET 1/29 64",
                                 "GET 1/23 8",
                                 "SET 1/23 8: 7A 21 01 12 00 0D 80 A7",
                                 "SET 1/29 30: 00 B0"};
    const QRegularExpression time("(?<=7A 30 C3 )07 .. .. .. .. .. .. A7");
    EXPECT_EQ(takeRequests().replaceInStrings(time, "<now>").join('\n'),
              (connecting + configuration + configuration).join('\n'));
    EXPECT_TRUE(fileBytes(laserDataPath()) == sim->calibration());
    EXPECT_EQ(view.last.size, QSize(1536, 1152));
    EXPECT_EQ(objectForBehaviorKey(keys::DeviceHelperVersion).toString(), "24");
}

TEST_F(Session, AnIncompleteCalibrationLeavesTheStoredOne)
{
    ASSERT_TRUE(connectTo({.calibrationVersion = 1}));
    makeFile(laserDataPath(), "good");
    for (const char* fault : {"stall selector=24 skip=5", "short-read selector=24 skip=3"}) {
        sim->run(QString("fault %1 count=always").arg(fault));
        ASSERT_TRUE(open());
        EXPECT_EQ(fileBytes(laserDataPath()), "good") << fault;
        sim->run("fault none");
    }
}

TEST_F(Session, FeaturesFollowThePluggedModelAndCostNoRequest)
{
    QList<int> announced;
    QObject context;
    QObject::connect(&app, &SKApplication::deviceChanged, &context, [&] { announced << app.appDeviceType(); });
    ASSERT_TRUE(connectTo({.type = 65}));
    EXPECT_TRUE(app.hasFeature(DeviceFeature::Watermark));
    EXPECT_TRUE(app.supportPictureMode() == app.hasFeature(DeviceFeature::PictureMode));

    sim->run("type 15");
    ASSERT_TRUE(waitUntil([&] { return app.appDeviceType() == 15; }));
    EXPECT_EQ(announced, (QList<int>{65, 0, 15}));
    EXPECT_EQ(app.stillResolution(), 15925248);
    EXPECT_TRUE(app.supportPictureMode());

    settle();
    takeRequests();
    for (int question = 0; question < 1000; ++question) {
        ASSERT_FALSE(app.hasFeature(DeviceFeature::Watermark));
        ASSERT_EQ(session->device().deviceSerialNumber(), "SK00152401000001");
        ASSERT_EQ(session->device().deviceFWVersion(), "V1.0.0 2024.01.15");
    }
    session->connectingDevice(session->device().VID(), session->device().PID());
    settle();
    EXPECT_EQ(sim->log().join('\n'), "");

    sim->run("unplug");
    ASSERT_TRUE(waitUntil([&] { return app.appDeviceType() == 0; }));
    EXPECT_EQ(session->device().deviceFWVersion(), "");
}

// The slider writes the exposure at each step of a drag. The helper makes its requests one after another, so against a
// device that leaves them unanswered, each for the helper's time-out, a shot asked after the drag came behind every
// step: only the write under way and the newest go to the helper.
TEST_F(Session, ADragOfTheExposureThatTheDeviceLeavesUnansweredHoldsUpAShotForOneWriteAndTheNewest)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(open());
    sim->run("fault no-answer selector=15 count=always");
    sim->run("clear-log");
    // At a hand's pace; how fast the steps come changes nothing once the first write is held.
    for (int step = 0; step < 20; ++step) {
        session->command().skrim_setManualExposureValue(1000 + 100 * step);
        QTest::qWait(20);
    }
    EXPECT_TRUE(captures());
    // Which step was under way as the drag went on depends on how soon the commands' queue took the first.
    const QStringList writes = sim->log().filter("1/15 6:");
    EXPECT_LE(writes.size(), 2) << writes.join('\n').toStdString();
    EXPECT_EQ(writes.value(writes.size() - 1), "SET 1/15 6: 7A 30 B9 54 0B A7 (no answer)");
}

// A shot asked behind a write that the device leaves unanswered reaches the device only after the helper's time-out of
// 10 s, while the helper goes on streaming: the screen's watch of the shot starts with the helper's answer to its
// request, so that its page comes without a "missed" beside it.
TEST_F(Session, AShotAskedBehindAWriteThatTheDeviceLeavesUnansweredIsWatchedFromItsRequestsAnswer)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(open());
    CaptureControl control(*session, 3s);
    control.streamStarted();
    ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }));
    QStringList told;
    tellInto(told, control, *session);
    sim->run("fault no-answer selector=15");
    session->command().skrim_setManualExposureValue(1000);
    control.takePhoto();
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty() && !control.awaitsShot(); }));
    EXPECT_EQ(told.join(u' ').toStdString(), "");
    EXPECT_TRUE(received == sim->shots());
}

TEST_F(Session, StillSizeFollowsTheResolutionSetting)
{
    ASSERT_TRUE(connectTo({}));
    settle();
    takeRequests();
    app.setResolution(7990272);
    app.setResolution(12000000);
    settle();
    EXPECT_EQ(takeRequests().join('|'), "GET 1/23 8|SET 1/23 8: 7A 21 00 0F A0 0B B8 A7|GET 1/23 8");
}

TEST_F(Session, OldFirmwareStreamsAtTheFallbackSize)
{
    ASSERT_TRUE(connectTo({}));
    app.setSupport1080Frame(false);
    session->setStreamSize(SKDevice::videoRecordSize());
    ASSERT_TRUE(open());
    EXPECT_EQ(view.expectedSize, QSize(3072, 1728));
    EXPECT_EQ(QImage::fromData(session->screenShot()).size(), QSize(3072, 1728));
}

TEST_F(Session, LiveFramesFeedOutlineTurnsScreenshotsAndSound)
{
    ASSERT_TRUE(connectTo({}));
    app.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
    app.setIsMultiplePage(true);
    ASSERT_TRUE(open());
    EXPECT_TRUE(waitUntil([&] { return view.points == QList<QPointF>(2, QPointF(400, 200)); }));

    turnsToReport = 2;
    session->setAutoScan(true);
    EXPECT_TRUE(receives(2));

    session->setStreamFrozen(true);
    const QByteArray frozen = session->screenShot();
    EXPECT_TRUE(waitUntil([&] { return view.last.jpeg.view() != frozen; }));
    EXPECT_TRUE(session->screenShot() == frozen);

    std::atomic<int> sampleRate = 0;
    QObject::connect(&session->helper(), &SKDeviceHelperDriver::audioStreamOutput,
                     [&](const AudioFrame& frame) { sampleRate = frame.sampleRate; });
    session->helper().startAudioCapture([](int code) { EXPECT_EQ(code, 0); });
    EXPECT_TRUE(waitUntil([&] { return sampleRate == 48000; }));
    session.reset();
}

TEST_F(Session, PageTurnsAreWatchedWhileTheMainThreadIsBusy)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(open());
    turnsToReport = 3;
    session->setAutoScan(true);
    for (const QDeadlineTimer limit(60s); turnsToReport > 0 && !limit.hasExpired();)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(turnsToReport, 0);
    EXPECT_TRUE(receives(3));
}

TEST_F(Session, TheImageServiceOutlinesASheetAndSeesAPageTurn)
{
    sim.emplace(SimulatorOptions{.scene = "sheet", .stillSize = {640, 480}});
    startSession(makeServiceFrameDetector());
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitUntil([&] { return view.points.size() == 4; }));
    const QRectF bounds = QPolygonF(view.points).boundingRect();
    EXPECT_TRUE(bounds.contains(768, 576));
    EXPECT_LT(bounds.width(), 1200) << "the sheet, not the whole picture";

    sim->run("scene book");
    app.setImageProcessingMethod(SKImageProcessingMethod::FacingPages);
    ASSERT_TRUE(open());
    session->setAutoScan(true);
    // An overloaded machine may show the detector too little of one turn. A turn that comes before the last one's
    // motion was rendered replaces it, so each is given time for a slow build's rendering.
    for (int turn = 0; turn < 12 && received.isEmpty(); ++turn) {
        sim->run("turn");
        std::ignore = waitUntil([&] { return !received.isEmpty(); }, 30s);
    }
    EXPECT_FALSE(received.isEmpty());
}

/// Frames after the turn was asked for: once its motion has been seen, before the turn is told.
constexpr int kFramesIntoTheTurn = 38;

/// The image service's detector, whose service is killed between two frames when `framesUntilKill` runs out.
struct DetectorOfAKilledService : FrameDetector {
    QList<QPointF> pagePoints(const VideoFrame& frame, bool multiple) override
    {
        return service->pagePoints(frame, multiple);
    }
    std::optional<bool> hasPageTurned(const VideoFrame& frame, bool afresh) override
    {
        if (framesUntilKill > 0 && --framesUntilKill == 0) {
            HeldProcess(RastraClient::serviceClient().manager2().pid()).signal(SIGKILL);
            // Long enough for the client to see it go, so that this frame is shown to a new service.
            std::this_thread::sleep_for(300ms);
        }
        return service->hasPageTurned(frame, afresh);
    }

    std::unique_ptr<FrameDetector> service = makeServiceFrameDetector();
    /// Counted down by each frame looked at; the service is killed before the one that brings it to 0.
    std::atomic<int> framesUntilKill = 0;
};

// A service that is started again has not seen the start of a turn, and cannot see it end: that turn is said to be
// missed, as when a service dies in the middle of a frame, and not left to wait silently for the next.
TEST_F(Session, ATurnThatTheImageServiceWasKilledInIsCapturedOrToldAsMissed)
{
    sim.emplace(SimulatorOptions{.scene = "book", .stillSize = {640, 480}});
    auto owned = std::make_unique<DetectorOfAKilledService>();
    DetectorOfAKilledService& detector = *owned;
    startSession(std::move(owned));
    app.setImageProcessingMethod(SKImageProcessingMethod::FacingPages);
    ASSERT_TRUE(open());
    int missed = 0;
    QObject::connect(&*session, &SKUVCManager::autoScanFellBehind, [&missed] { ++missed; });
    session->setAutoScan(true);
    for (int turn = 0; turn < 12 && received.isEmpty(); ++turn) {
        sim->run("turn");
        std::ignore = waitUntil([&] { return !received.isEmpty(); }, 30s);
    }
    ASSERT_EQ(received.size(), 1);
    const int before = missed;

    detector.framesUntilKill = kFramesIntoTheTurn;
    sim->run("turn");
    EXPECT_TRUE(waitUntil([&] { return received.size() == 2 || missed > before; }, 20s));
}

class OnTheLiveService : public SessionFixture {
protected:
    /// Scans a book hands-free, the image service watching for turns; what the user is told of turns that may be missed
    /// goes into `told`.
    [[nodiscard]] bool scansABook()
    {
        sim.emplace(SimulatorOptions{.scene = "book", .stillSize = {640, 480}});
        startSession(makeServiceFrameDetector());
        if (!open())
            return false;
        QObject::connect(&*session, &SKUVCManager::autoScanFellBehind, [this](const QString& text) { told << text; });
        session->setAutoScan(true);
        return true;
    }

    QStringList told;
};

// A live service that ends again and again is held back for a while, and automatic capture sees no turn meanwhile: the
// user is told that the service keeps stopping and what to do, where the notice had said that the computer was busy.
TEST_F(OnTheLiveService, AServiceHeldBackAfterEndingAgainAndAgainIsToldAsSuch)
{
    ASSERT_TRUE(scansABook());
    ClientManager& live = RastraClient::serviceClient().manager2();
    // Each service is ended as soon as it is there, as one that crashes on its first frames would end.
    ASSERT_TRUE(waitUntil(
        [&live] {
            // By a hold: the client reaps the one that has ended, and its id may be another program's at once.
            HeldProcess(live.pid()).signal(SIGKILL);
            return live.isHeldBack();
        },
        30s));
    ASSERT_TRUE(waitUntil([this] { return !told.filter("stopped again and again").isEmpty(); }, 10s))
        << told.join("; ").toStdString();
    EXPECT_EQ(told.filter("stopped again and again").size(), 1) << "once, until the service answers again";
}

// A live service that stands stopped on a frame leaves the frames after it waiting, as the detector of a busy computer
// does, and the user was told that the computer was busy, and to turn each page only once its capture was done: the
// computer may be idle, and no turn is seen however slowly the pages are turned. Those frames are told as not looked
// at, once, also as the service started again in its place works through the frames that waited meanwhile.
TEST_F(OnTheLiveService, FramesLeftOutBehindAStoppedServiceAreToldOnceAsNotLookedAt)
{
    RastraClient& client = RastraClient::serviceClient();
    // Ended after the frames that wait behind it have filled the detector's queue, which takes 3 s.
    const std::chrono::milliseconds stoppedLimit = client.stoppedLimit.exchange(6s);
    const auto restoreLimit = qScopeGuard([&] { client.stoppedLimit = stoppedLimit; });
    // The service of an earlier test may have ended, and the next may be held back, for up to 16 s after an earlier
    // test's ends: a book scanned meanwhile is told so, which is not what this test looks at, and so it waits for one
    // that answers first. One that has answered nothing yet would be ended here as one that ends soon after its start,
    // held back in turn.
    const QByteArray frame(64 * 48 * 3, 'x');
    ASSERT_TRUE(waitUntil([&] { return client.detectSinglePagePoints(frame, 64, 48).has_value(); }, 30s));
    ASSERT_TRUE(scansABook());
    ClientManager& live = client.manager2();
    const pid_t service = live.pid();
    ASSERT_TRUE(stopChild(service));
    // Held: the client ends the stopped service and reaps it, and its id may be another program's at the end.
    auto resume = qScopeGuard([held = HeldProcess(service)] { held.signal(SIGCONT); });
    ASSERT_TRUE(waitUntil([this] { return !told.isEmpty(); }, 20s));
    ASSERT_TRUE(waitUntil([&] { return live.pid() != service; }, 30s));
    // Twice the frames that waited, so that the new service has worked through them.
    const int frames = view.frames;
    ASSERT_TRUE(waitUntil([&] { return view.frames >= frames + 2 * int(LiveDetection::kMaxWaitingFrames); }, 30s));
    EXPECT_EQ(told,
              QStringList(localized("识别翻页的图像服务未能检查部分画面，自动扫描可能漏掉了翻页。请检查最后几页。")));
}

// At 60 frames a second the 45 frames that wait behind a live service that has stopped fill the detector's queue in
// 0.75 s, before the looks at the service have seen it stand still for a second: the user was told that the computer
// was busy, and then that frames were not looked at. Only the second is told, also while the service started again in
// its place works through the frames that waited.
TEST(LiveDetectionOnTheService, FramesLeftOutAtSixtyFramesASecondBehindAStoppedServiceAreToldOnceAsNotLookedAt)
{
    RastraClient& client = RastraClient::serviceClient();
    const std::chrono::milliseconds stoppedLimit = client.stoppedLimit.exchange(4s);
    const auto restoreLimit = qScopeGuard([&] { client.stoppedLimit = stoppedLimit; });
    LiveDetection detection(makeServiceFrameDetector());
    int busy = 0;
    int notLookedAt = 0;
    QObject::connect(&detection, &LiveDetection::fellBehind, [&busy] { ++busy; });
    QObject::connect(&detection, &LiveDetection::couldNotTell, [&notLookedAt] { ++notLookedAt; });
    ASSERT_TRUE(waitUntil(
        [&] { return client.detectSinglePagePoints(QByteArray(64 * 48 * 3, 'x'), 64, 48).has_value(); }, 30s));
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(picture.save(&buffer, "JPG"));

    int shown = 0;
    QTimer camera;
    camera.setTimerType(Qt::PreciseTimer);
    camera.callOnTimeout([&] {
        // No live picture decodes these frames: the detection decodes each itself.
        auto decoding = std::make_shared<SharedDecoding>(jpeg);
        decoding->leave();
        detection.autoScanDetect(decoding);
        ++shown;
    });
    camera.start(1000 / 60);
    ASSERT_TRUE(waitUntil([&] { return shown >= 60; }));
    ASSERT_EQ(busy + notLookedAt, 0) << "the service falls behind the frames while it works";
    const pid_t service = client.manager2().pid();
    ASSERT_TRUE(stopChild(service));
    auto resume = qScopeGuard([held = HeldProcess(service)] { held.signal(SIGCONT); });
    ASSERT_TRUE(waitUntil([&] { return busy + notLookedAt > 0; }, 20s));
    ASSERT_TRUE(waitUntil([&] { return client.manager2().pid() != service; }, 30s));
    const int restartedAt = shown;
    ASSERT_TRUE(waitUntil([&] { return shown >= restartedAt + 2 * int(LiveDetection::kMaxWaitingFrames); }, 30s));
    EXPECT_EQ(notLookedAt, 1);
    EXPECT_EQ(busy, 0);
}

TEST_F(Session, AnUnwrittenStillIsReportedAndLeavesNothing)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(open());
    QList<bool> pending;
    QString message;
    QObject::connect(&*session, &SKUVCManager::pendingReceviedPictures, [&](bool is) { pending << is; });
    QObject::connect(&*session, &SKUVCManager::stillPairLost, [&](const QString& text) { message = text; });

    setFileFaultHook([](FileOperation operation, const QString& path) {
        return operation == FileOperation::Write && path.contains("_l.") ? ENOSPC : 0;
    });
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return !message.isEmpty(); }));
    EXPECT_EQ(pending, (QList<bool>{true, false}));
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(QDir(appHomeDirectory()).entryList(QDir::Files | QDir::Hidden).join(' '), "laser.data");

    setFileFaultHook({});
    EXPECT_TRUE(captures());
    EXPECT_EQ(QDir(appHomeDirectory()).entryList({"skrim_??????????????*_0_[ol].jpg"}).size(), 2);
}

// A state folder whose name is not UTF-8 cannot be told from its look-alike: the still is not written beside it, and
// the user is told that the page was not saved, why, and to scan it again.
TEST_F(Session, AStillForAFolderWhoseNameIsNotUtf8IsReportedNotWrittenBesideIt)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(open());
    QString message;
    QObject::connect(&*session, &SKUVCManager::stillPairLost, [&](const QString& text) { message = text; });
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    const auto folders = [&] { return QDir(QFile::decodeName(state)).entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
    const QByteArray latin = state + "/st\xE9";
    ASSERT_EQ(::mkdir(latin.constData(), 0700), 0);
    // The state folder is the program's, so that a run of the test after this one would find the folder there.
    const auto removed = qScopeGuard([&] { std::filesystem::remove_all(latin.constData()); });
    const QStringList before = folders();
    qputenv("XDG_STATE_HOME", QFile::encodeName(QFile::decodeName(latin)));
    const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", state); });

    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return !message.isEmpty(); }));
    EXPECT_TRUE(message.contains(qt_error_string(EILSEQ))) << message.toStdString();
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(folders(), before);
}

class EachPairing : public SessionFixture, public testing::WithParamInterface<int> {
protected:
    /// Opens the device of this pairing, counting in `lost` the shots that the session says were given up.
    [[nodiscard]] bool openCountingLostShots()
    {
        if (!connectTo({.type = GetParam()}) || !open())
            return false;
        QObject::connect(&*session, &SKUVCManager::shotLost, [this] { ++lost; });
        return true;
    }

    int lost = 0;
};
INSTANTIATE_TEST_SUITE_P(Type, EachPairing, testing::Values(kPairsByOrder, kPairsBySize));

TEST_P(EachPairing, TwoHundredShotsArriveWholeAndInOrder)
{
    constexpr int kShots = 200;
    ASSERT_TRUE(connectTo({.type = GetParam()}));
    ASSERT_TRUE(open());
    sim->run("fault slow ms=10");
    // A client that is slow both to take a pair off the link and to hear of its files.
    const auto dawdle = [] { std::this_thread::sleep_for(25ms); };
    QObject::connect(&session->helper(), &SKDeviceHelperDriver::stillImageCallback, dawdle);
    QObject::connect(&*session, &SKUVCManager::receivedPairFiles, dawdle);

    for (int shot = 0; shot < kShots; ++shot)
        session->command().skrim_takePhoto();
    ASSERT_TRUE(receives(kShots)) << received.size();
    EXPECT_TRUE(received == sim->shots());
    EXPECT_EQ(sim->log().filter("SET 1/13 5: 7A 20").isEmpty(), GetParam() == kPairsByOrder);

    sim->run("press");
    ASSERT_TRUE(receives(kShots + 1));
    EXPECT_TRUE(received == sim->shots());
}

TEST_P(EachPairing, ALostStillCostsOnlyItsShotWhichIsToldOnce)
{
    ASSERT_TRUE(openCountingLostShots());
    QList<Shot> expected;
    int told = 0;
    // By order alone, a shot of which no still arrives leaves no trace in the helper; the application's time limit
    // on the shots that it asked for tells of it.
    const std::initializer_list<std::pair<const char*, bool>> faults{{"lost-still skip=1", true},
                                                                     {"lost-still", true},
                                                                     {"lost-still skip=1", true},
                                                                     {"lost-still count=2", false},
                                                                     {"error-bit", true}};
    for (const auto& [fault, aStillArrives] : faults) {
        SCOPED_TRACE(fault);
        sim->run(QString("fault ") + fault);
        for (int shot = 0; shot < 3; ++shot)
            session->command().skrim_takePhoto();
        ASSERT_TRUE(receives(expected.size() + 2));
        expected += sim->shots().last(2);
        EXPECT_TRUE(received == expected);
        told += aStillArrives || GetParam() == kPairsBySize;
        EXPECT_TRUE(waitUntil([&] { return lost == told; })) << lost;
    }
    // Long enough for any still that was kept to be given up.
    const int frames = view.frames;
    ASSERT_TRUE(waitUntil([&] { return view.frames > frames + 40; }));
    EXPECT_EQ(lost, told);
}

TEST_P(EachPairing, TheLaserFrameOfTheNextShotDoesNotStandInForALostOne)
{
    ASSERT_TRUE(openCountingLostShots());
    ASSERT_TRUE(captures());
    // The laser frame of this shot, and the page of the next, taken a moment later as a person would.
    sim->run("fault lost-still skip=1 count=2");
    for (int shot = 0; shot < 2; ++shot) {
        session->command().skrim_takePhoto();
        ASSERT_TRUE(waitUntil([&] { return sim->shots().size() == shot + 2; }));
        const int frames = view.frames;
        ASSERT_TRUE(waitUntil([&] { return view.frames > frames + 10; }));
    }
    ASSERT_TRUE(captures());
    EXPECT_TRUE(received == (QList{sim->shots().first(), sim->shots().last()}));
    EXPECT_TRUE(waitUntil([&] { return lost == 2; })) << lost;
}

/// Waits until a give-up of the asked shots under way on the commands' queue has done, after the stills that it waits
/// for.
[[nodiscard]] bool settleShots(SKUVCManager& session)
{
    bool done = false;
    session.withdrawShots([&done] { done = true; });
    return waitUntil([&] { return done; });
}

// On a busy machine the link and the commands' queue can stall past the screen's time limit for a shot: the helper's
// word that the shot came without its partner then arrives while the screen gives its asked shots up. The shot is
// told of once, as lost; one of which nothing comes is still told of as missing.
TEST_F(Session, AShotLostWhileTheScreenGivesItUpIsToldOfOnceAndOneThatNeverCameAsMissing)
{
    ASSERT_TRUE(connectTo({.type = kPairsByOrder}));
    ASSERT_TRUE(open());
    CaptureControl control(*session);
    control.streamStarted();
    ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }));
    const std::initializer_list<std::tuple<const char*, int, int>> cases{{"lost-still", 1, 0},
                                                                         {"lost-still count=2", 0, 1}};
    for (const auto& [fault, lostTold, missedTold] : cases) {
        SCOPED_TRACE(fault);
        const QSignalSpy lost(&control, &CaptureControl::shotLost);
        const QSignalSpy missed(&control, &CaptureControl::shotMissed);
        sim->run(QString("fault ") + fault);
        const qsizetype shots = sim->shots().size();
        control.takePhoto();
        ASSERT_TRUE(waitUntil([&] { return sim->shots().size() == shots + 1; }));
        // The commands' queue is held up, and with it the give-up, as the time limit runs out.
        std::promise<void> release;
        session->command().post([held = release.get_future().share()] { held.wait(); });
        control.streamEnded();
        // The helper waits 2 s for a still's partner, and gives it up at the next frame: 40 frames come in no less.
        if (lostTold > 0) {
            EXPECT_TRUE(waitUntil([&] { return lost.size() == lostTold; }));
        } else {
            const int frames = view.frames;
            ASSERT_TRUE(waitUntil([&] { return view.frames > frames + 40; }));
        }
        release.set_value();
        ASSERT_TRUE(settleShots(*session));
        EXPECT_EQ(missed.size(), missedTold);
        EXPECT_EQ(lost.size(), lostTold);
        control.streamStarted();
        ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }));
    }
}

// The words of a shot, as the screen hears them from the session: "ask" a shot asked for; "begun", "pair", "lost" and
// "late" a shot's first still, its pair, its loss and a late still given up, from the helper; "hold" and "release" the
// commands' queue, where a give-up of the asked shots waits; "watch" the time limit running out; "end" the stream
// ending; "settle" waiting until a give-up under way has done; "|" a mark among the notices. What is told comes out as
// "lost" and "missed", in order, with the marks.
struct ShotWords {
    const char* name;
    const char* words;
    const char* told;
};

class EachOrderOfWords : public SessionFixture, public testing::WithParamInterface<ShotWords> {};

INSTANTIATE_TEST_SUITE_P(
    Session, EachOrderOfWords,
    testing::Values(
        // The device's own button sends a shot that is lost while an asked one that never came is given up: two pages.
        ShotWords{"AButtonShotLostWhileAnAskedOneIsGivenUp", "hold ask watch begun lost release", "lost missed"},
        // The helper's word of a loss comes after the time limit: the shot had begun, and is told of once, as lost.
        ShotWords{"ALossToldAfterTheTimeLimit", "ask begun watch settle | lost", "| lost"},
        // That word comes while the next shot, which never comes, is given up: each is told of.
        ShotWords{"ALossToldWhileTheNextShotIsGivenUp", "ask begun watch settle | ask hold watch lost release",
                  "| lost missed"},
        ShotWords{"APairThatComesWhileTheNextShotIsGivenUp", "ask begun watch settle | ask hold watch pair release",
                  "| missed"},
        // A shot asked for while others are given up, whose still comes meanwhile, is not given up with them.
        ShotWords{"AShotAskedWhileOthersAreGivenUp", "hold ask watch ask begun pair release settle", "missed"},
        // At the end of the stream what has begun meanwhile had been asked for.
        ShotWords{"ALossOfAShotBegunAsTheStreamEnds", "ask hold end begun lost release", "lost"},
        // A late still taken for the shot asked next gives it back, to be told of when it never comes.
        ShotWords{"ALateStillTakenForTheNextShot", "ask begun lost | ask begun late watch settle", "lost | missed"},
        // A helper that tells of no begun shot.
        ShotWords{"AnEarlierHelpersLossWhileTheShotIsGivenUp", "ask hold watch lost release", "lost"},
        ShotWords{"AnEarlierHelpersShotThatNeverCame", "ask watch settle | lost", "missed | lost"},
        // The helper drops the still that it holds when the stream stops: that page is lost, asked for or not, and
        // told of once, when the stream ends or, where nothing tells the screen of the end, as the next one begins.
        ShotWords{"AShotBegunAsTheStreamStops", "ask begun end settle | pair", "lost |"},
        ShotWords{"AButtonShotBegunAsTheStreamStops", "begun end settle | ask begun pair", "lost |"},
        ShotWords{"AShotBegunAfterTheTimeLimitAsTheStreamStops", "ask begun watch settle | end settle", "| lost"},
        ShotWords{"AShotBegunInAStreamThatStoppedUntold", "ask begun | ask begun pair", "| lost"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(EachOrderOfWords, TellEachLostPageOnce)
{
    ASSERT_TRUE(connectTo({.type = kPairsByOrder}));
    // The time limit runs out whenever the events are next handled.
    CaptureControl control(*session, std::chrono::milliseconds(0));
    QStringList told;
    QObject::connect(&control, &CaptureControl::shotLost, [&] { told << "lost"; });
    QObject::connect(&control, &CaptureControl::shotMissed, [&] { told << "missed"; });
    std::optional<std::promise<void>> held;
    int shot = 0;
    const auto settle = [&] { ASSERT_TRUE(settleShots(*session)); };
    for (const QString& word : QString(GetParam().words).split(u' ')) {
        if (word == "ask") {
            emit session->autoScanTookPhoto();
        } else if (word == "begun") {
            emit session->shotBegun(++shot, 0);
        } else if (word == "pair") {
            emit session->pendingReceviedPictures(true);
            emit session->pendingReceviedPictures(false);
        } else if (word == "lost" || word == "late") {
            emit session->shotLost(word == "lost" ? helper::ShotLoss::StillLost : helper::ShotLoss::MaybeLateHalf);
        } else if (word == "hold") {
            session->command().post([released = held.emplace().get_future().share()] { released.wait(); });
        } else if (word == "release") {
            held->set_value();
            settle();
        } else if (word == "watch") {
            QCoreApplication::processEvents();
        } else if (word == "end") {
            control.streamEnded();
        } else if (word == "settle") {
            settle();
        } else {
            ASSERT_EQ(word, "|");
            told << word;
        }
    }
    settle();
    EXPECT_EQ(told.join(u' ').toStdString(), GetParam().told);
    EXPECT_FALSE(control.awaitsShot());
}

// Through the helper: the device's own button sends a shot whose page is lost while the screen gives up one that it
// asked for and that never came. The helper tells of the button's shot as it begins, after the time limit has run out,
// so it answers nothing: two pages, two notices.
TEST_P(EachPairing, AButtonShotLostWhileAnAskedOneIsGivenUpIsToldBesideIt)
{
    ASSERT_TRUE(connectTo({.type = GetParam()}));
    ASSERT_TRUE(open());
    CaptureControl control(*session, std::chrono::milliseconds(0));
    QStringList told;
    QObject::connect(&control, &CaptureControl::shotLost, [&] { told << "lost"; });
    QObject::connect(&control, &CaptureControl::shotMissed, [&] { told << "missed"; });
    const QSignalSpy begun(&*session, &SKUVCManager::shotBegun);
    std::promise<void> release;
    session->command().post([held = release.get_future().share()] { held.wait(); });
    // Asked for without a word to the device, so that nothing comes of it.
    emit session->autoScanTookPhoto();
    QCoreApplication::processEvents();
    sim->run("fault lost-still");
    sim->run("press");
    // The helper waits 2 s for a still's partner.
    ASSERT_TRUE(waitUntil([&] { return !told.isEmpty(); }));
    EXPECT_EQ(begun.size(), 1);
    release.set_value();
    ASSERT_TRUE(waitUntil([&] { return told.size() == 2; }));
    EXPECT_EQ(told.join(u' ').toStdString(), "lost missed");
    EXPECT_FALSE(control.awaitsShot());
}

// The stream stops while the helper holds the page of a shot whose laser frame has not come: the helper drops it, and
// the page is told of once, as lost, whether the helper's give-up or the stream's end comes first.
TEST_P(EachPairing, AShotWhoseStreamStopsBeforeItsPartnerComesIsToldOfOnce)
{
    ASSERT_TRUE(connectTo({.type = GetParam()}));
    ASSERT_TRUE(open());
    CaptureControl control(*session);
    control.streamStarted();
    ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }));
    QStringList told;
    ASSERT_NO_FATAL_FAILURE(beginShotWithoutPartner(control, told));
    session->stopStreaming();
    control.streamEnded();
    ASSERT_TRUE(waitUntil([&] { return !told.isEmpty(); }));
    ASSERT_TRUE(settleShots(*session));
    EXPECT_EQ(told.join(u' ').toStdString(), "lost");
    EXPECT_FALSE(control.awaitsShot());
    EXPECT_TRUE(received.isEmpty());
}

// The helper stands still (SIGSTOP, then SIGCONT) past its 2 s wait for a still's partner and past the screen's watch
// of the shot, at one point of a shot: before it has read the request, between the two stills, or once it has told of
// the first. What came meanwhile waits for it to be read, so each page comes once, and each page lost is told of once.
// The length of the stand-still is what the test does to the helper, not a wait for what it does.
enum class PausePoint { BeforeTheRequestIsRead, BetweenTheStills, AfterTheFirstStill };

class EachPause : public SessionFixture, public testing::WithParamInterface<std::tuple<int, PausePoint>> {
protected:
    static constexpr std::chrono::milliseconds kWatch{3000};

    /// Asks for a shot of which the scanner's `fault` strikes, stops the helper at the test's point and lets it go on;
    /// returns once nothing is awaited and a still that the helper kept would have been given up.
    void askThroughAPause(const char* fault)
    {
        const auto [type, point] = GetParam();
        ASSERT_TRUE(connectTo({.type = type}));
        ASSERT_TRUE(open());
        CaptureControl& control = control_.emplace(*session, kWatch);
        control.streamStarted();
        ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }));
        QObject::connect(&control, &CaptureControl::shotLost, [this] { told << "lost"; });
        QObject::connect(&control, &CaptureControl::shotMissed, [this] { told << "missed"; });
        QObject::connect(&*session, &SKUVCManager::receivedPairFiles, &control, &CaptureControl::pairHandled);
        const QSignalSpy begun(&*session, &SKUVCManager::shotBegun);
        sim->run(QString("fault ") + fault);
        const pid_t helper = sim->helperPid();
        // Held: one that was killed is reaped by the simulator, and its id may be another program's by the end.
        const HeldProcess held(helper);
        const auto resume = qScopeGuard([&held] { held.signal(SIGCONT); });

        const std::map<PausePoint, std::function<bool()>> reached{
            {PausePoint::BeforeTheRequestIsRead, [] { return true; }},
            {PausePoint::BetweenTheStills, [&] { return !sim->shots().isEmpty(); }},
            {PausePoint::AfterTheFirstStill, [&] { return !begun.isEmpty(); }}};
        if (point == PausePoint::BeforeTheRequestIsRead) {
            ASSERT_TRUE(stopProcess(held));
        }
        control.takePhoto();
        ASSERT_TRUE(waitUntil(reached.at(point)));
        ASSERT_TRUE(point == PausePoint::BeforeTheRequestIsRead || stopProcess(held));
        const QDeadlineTimer standsStill(kWatch + 1s);
        ASSERT_TRUE(waitUntil([&] { return standsStill.hasExpired(); }));
        // A stopped helper ends only when it is killed: by the end of the simulator, whose death kills it, or by
        // whoever else kills its id. Asked, the simulator tells which, or fails the test as one that has ended too.
        ASSERT_TRUE(held.signal(SIGCONT)) << "the helper has gone, and the simulator that started it runs on with "
                                          << sim->run("helper-pid").trimmed().toStdString() << " for its helper";

        // The helper waits 2 s for a partner, and gives a still up at the next frame: 40 frames come in no less.
        const int frames = view.frames;
        ASSERT_TRUE(waitUntil([&] { return view.frames > frames + 40 && !control.awaitsShot(); }));
    }

    QStringList told;

private:
    std::optional<CaptureControl> control_;
};

std::string nameOfPause(const testing::TestParamInfo<std::tuple<int, PausePoint>>& info)
{
    static const std::map<PausePoint, std::string> points{
        {PausePoint::BeforeTheRequestIsRead, "BeforeTheRequestIsRead"},
        {PausePoint::BetweenTheStills, "BetweenTheStills"},
        {PausePoint::AfterTheFirstStill, "AfterTheFirstStill"}};
    return (std::get<0>(info.param) == kPairsByOrder ? "ByOrder" : "BySize") + points.at(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Session, EachPause,
                         testing::Combine(testing::Values(kPairsByOrder, kPairsBySize),
                                          testing::Values(PausePoint::BeforeTheRequestIsRead,
                                                          PausePoint::BetweenTheStills,
                                                          PausePoint::AfterTheFirstStill)),
                         nameOfPause);

// The laser frame comes 1.5 s after its page, while the helper stands still.
TEST_P(EachPause, OfTheHelperGivesThePageOnceAndNoNotice)
{
    ASSERT_NO_FATAL_FAILURE(askThroughAPause("late-laser ms=1500"));
    EXPECT_EQ(told.join(u' ').toStdString(), "");
    EXPECT_EQ(received.size(), 1);
    EXPECT_TRUE(received == sim->shots());
}

TEST_P(EachPause, OfTheHelperTellsAShotWhoseLaserFrameIsLostOnce)
{
    ASSERT_NO_FATAL_FAILURE(askThroughAPause("lost-still skip=1"));
    EXPECT_EQ(told.join(u' ').toStdString(), "lost");
    EXPECT_TRUE(received.isEmpty());
}

// Of a shot of which nothing comes the helper knows nothing: the screen's watch tells of it, once the helper has
// answered the request and been heard from for the time of the watch.
TEST_P(EachPairing, AShotAskedOfAHelperThatStandsStillAndOfWhichNothingComesIsToldOfAsMissing)
{
    ASSERT_TRUE(connectTo({.type = GetParam()}));
    ASSERT_TRUE(open());
    CaptureControl control(*session, 3s);
    control.streamStarted();
    ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }));
    const QSignalSpy missed(&control, &CaptureControl::shotMissed);
    const QSignalSpy lost(&control, &CaptureControl::shotLost);
    sim->run("fault lost-still count=2");
    const pid_t helper = sim->helperPid();
    const HeldProcess held(helper);
    const auto resume = qScopeGuard([&held] { held.signal(SIGCONT); });
    ASSERT_TRUE(stopProcess(held));
    control.takePhoto();
    const QDeadlineTimer standsStill(4s);
    ASSERT_TRUE(waitUntil([&] { return standsStill.hasExpired(); }));
    EXPECT_TRUE(missed.isEmpty());
    ASSERT_TRUE(held.signal(SIGCONT));
    ASSERT_TRUE(waitUntil([&] { return !control.awaitsShot(); }));
    EXPECT_EQ(missed.size(), 1);
    EXPECT_TRUE(lost.isEmpty());
    EXPECT_TRUE(received.isEmpty());
}

// A helper that stands still for good holds the screen up only until the longest watch: its shot is told of once.
TEST_F(Session, AShotAskedOfAHelperThatNeverRunsAgainIsToldOfAsMissingAtTheLongestWatch)
{
    ASSERT_TRUE(connectTo({}));
    ASSERT_TRUE(open());
    CaptureControl control(*session, 2s, 5s);
    control.streamStarted();
    ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }));
    const QSignalSpy missed(&control, &CaptureControl::shotMissed);
    const QSignalSpy lost(&control, &CaptureControl::shotLost);
    const pid_t helper = sim->helperPid();
    const HeldProcess held(helper);
    const auto resume = qScopeGuard([&held] { held.signal(SIGCONT); });
    ASSERT_TRUE(stopProcess(held));
    control.takePhoto();
    ASSERT_TRUE(waitUntil([&] { return !control.awaitsShot(); }, 30s));
    EXPECT_EQ(missed.size(), 1);
    EXPECT_TRUE(lost.isEmpty());
}

// The camera sends nothing more, stills included, while the helper goes on answering: the helper is heard from, and
// the shot is told of in the watch's own time, not held up to the longest watch as behind a helper that stands still.
TEST_P(EachPairing, AShotAskedOfACameraThatHasFallenSilentIsToldOfAsMissingInTheWatchsTime)
{
    ASSERT_TRUE(connectTo({.type = GetParam()}));
    ASSERT_TRUE(open());
    CaptureControl control(*session, 3s, 10min);
    control.streamStarted();
    ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }));
    const QSignalSpy missed(&control, &CaptureControl::shotMissed);
    const QSignalSpy lost(&control, &CaptureControl::shotLost);
    sim->run("fault stream-stops");
    int frames = view.frames;
    QDeadlineTimer quiet(500ms);
    ASSERT_TRUE(waitUntil([&] {
        if (view.frames != std::exchange(frames, view.frames))
            quiet.setRemainingTime(500ms);
        return quiet.hasExpired();
    }));
    control.takePhoto();
    // Far longer than the watch, far shorter than the longest watch.
    ASSERT_TRUE(waitUntil([&] { return !control.awaitsShot(); }, 30s));
    EXPECT_EQ(missed.size(), 1);
    EXPECT_TRUE(lost.isEmpty());
    EXPECT_TRUE(received.isEmpty());
}

// The helper stands still past the longest watch at one point of a shot, and the screen tells of the shot as missing;
// then it runs again, or is killed and started anew. The device must not take the shot after that, nor may a shot that
// it took before come as a page of the device's own button: the user, asked to scan the page again, would have it
// twice. The re-scan comes once, and so does a press of the button after it.
enum class StandStill { BeforeTheRequestIsRead, OnceTheDeviceHasTheRequest };

/// The screen's shots, watched for 2 s and given up after 4 s, with their notices, over a helper that is let run on
/// when the test ends, whatever it stopped it at.
struct ShotsOfAStandingHelper {
    ShotsOfAStandingHelper(SKUVCManager& session, pid_t helper) : control(session, 2s, 4s), helper(helper), held(helper)
    {
        control.streamStarted();
        tellInto(told, control, session);
    }
    /// Held: a helper that the test killed is reaped, and its id may be another program's by the end.
    ~ShotsOfAStandingHelper() { held.signal(SIGCONT); }
    ShotsOfAStandingHelper(const ShotsOfAStandingHelper&) = delete;
    ShotsOfAStandingHelper& operator=(const ShotsOfAStandingHelper&) = delete;

    CaptureControl control;
    QStringList told;
    const pid_t helper;
    const HeldProcess held;
};

class EachStandStill : public SessionFixture,
                       public testing::WithParamInterface<std::tuple<int, StandStill, bool /*killed*/>> {};

std::string nameOfStandStill(const testing::TestParamInfo<std::tuple<int, StandStill, bool>>& info)
{
    const auto [type, point, killed] = info.param;
    return std::string(type == kPairsByOrder ? "ByOrder" : "BySize") +
           (point == StandStill::BeforeTheRequestIsRead ? "BeforeTheRequestIsRead" : "OnceTheDeviceHasTheRequest") +
           (killed ? "ThenKilled" : "ThenResumed");
}

INSTANTIATE_TEST_SUITE_P(Session, EachStandStill,
                         testing::Combine(testing::Values(kPairsByOrder, kPairsBySize),
                                          testing::Values(StandStill::BeforeTheRequestIsRead,
                                                          StandStill::OnceTheDeviceHasTheRequest),
                                          testing::Bool()),
                         nameOfStandStill);

TEST_P(EachStandStill, PastTheLongestWatchLeavesTheMissedShotUntakenAndTheRescanComesOnce)
{
    const auto [type, point, killed] = GetParam();
    ASSERT_TRUE(connectTo({.type = type}));
    ASSERT_TRUE(open());
    ShotsOfAStandingHelper shots(*session, sim->helperPid());
    ASSERT_TRUE(waitUntil([&] { return shots.control.canCapture(); }));
    sim->run("clear-log");
    if (point == StandStill::BeforeTheRequestIsRead) {
        ASSERT_TRUE(stopProcess(shots.held));
        shots.control.takePhoto();
    } else {
        // The device answers the request late, and has the shot under way meanwhile; its pair comes later than the
        // helper is surely stopped, and before the time for what the helper holds to come once it runs again. Sent a
        // frame or two after the request, as a device sends it, the pair came before the stop at 6 of 20 runs beside a
        // load, 4 of which failed, the screen waiting for the pair that the stopped helper had begun and telling
        // nothing.
        sim->run("fault slow selector=10 ms=1000");
        sim->run("fault late-pair ms=3000");
        shots.control.takePhoto();
        ASSERT_TRUE(waitUntil([&] { return !sim->log().filter("1/10 5: 7A 10 A9").isEmpty(); }));
        ASSERT_TRUE(stopProcess(shots.held));
        ASSERT_TRUE(sim->log().filter(QRegularExpression("^shot ")).isEmpty()) << "the pair came before the stop";
    }
    ASSERT_TRUE(waitUntil([&] { return !shots.told.isEmpty(); }, 20s));
    EXPECT_EQ(shots.told.join(u' ').toStdString(), "missed");
    // The link's own thread writes the withdrawal after the notice: a helper that ran again before that would read the
    // request without it, as a stand-still that ends after the minute's watch rarely does.
    ASSERT_TRUE(session->helper().waitUntilWritten(10s));
    ASSERT_TRUE(shots.held.signal(killed ? SIGKILL : SIGCONT));
    sim->run("fault none");
    if (killed) {
        ASSERT_TRUE(waitUntil([&] { return sim->helperPid() != shots.helper; }) && streams());
    }
    // Time enough for what the helper was asked, or holds, to come, and for a still to wait its 2 s for a partner.
    const int frames = view.frames;
    ASSERT_TRUE(waitUntil([&] { return view.frames > frames + 60 && !shots.control.awaitsShot(); }));
    EXPECT_TRUE(received.isEmpty());
    if (!killed) {
        // Withdrawn before the helper read it, the request never reached the device; taken before, its shot was sent.
        const qsizetype taken = point == StandStill::BeforeTheRequestIsRead ? 0 : 1;
        EXPECT_EQ(sim->log().filter("1/10 5: 7A 10 A9").size(), taken);
        EXPECT_EQ(sim->shots().size(), taken);
    }

    ASSERT_TRUE(waitUntil([&] { return shots.control.canCapture(); }));
    shots.control.takePhoto();
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty() && !shots.control.awaitsShot(); }));
    sim->run("press");
    ASSERT_TRUE(receives(2));
    settle();
    EXPECT_EQ(received.size(), 2);
    EXPECT_TRUE(received == sim->shots().mid(sim->shots().size() - 2));
    EXPECT_EQ(shots.told.join(u' ').toStdString(), "missed");
}

// As above, but the device loses both stills of the shot told of as missing; checked by size, it says so when the
// next shot comes. That next shot, the re-scan, is a page, and so is a press of the button after it: neither is taken
// for the lost shot's answer and passed over.
TEST_F(Session, AWithdrawnShotThatTheDeviceLostWhollyTakesNoLaterShotWithIt)
{
    ASSERT_TRUE(connectTo({.type = kPairsBySize}));
    ASSERT_TRUE(open());
    ShotsOfAStandingHelper shots(*session, sim->helperPid());
    ASSERT_TRUE(waitUntil([&] { return shots.control.canCapture(); }));
    sim->run("clear-log");
    sim->run("fault slow selector=10 ms=1000");
    sim->run("fault lost-still count=2");
    shots.control.takePhoto();
    ASSERT_TRUE(waitUntil([&] { return !sim->log().filter("1/10 5: 7A 10 A9").isEmpty(); }));
    ASSERT_TRUE(stopProcess(shots.held));
    ASSERT_TRUE(waitUntil([&] { return !shots.told.isEmpty(); }, 20s));
    ASSERT_TRUE(shots.held.signal(SIGCONT));
    ASSERT_TRUE(waitUntil([&] { return sim->shots().size() == 1; }));
    const int frames = view.frames;
    ASSERT_TRUE(waitUntil([&] { return view.frames > frames + 20 && shots.control.canCapture(); }));

    shots.control.takePhoto();
    ASSERT_TRUE(receives(1));
    sim->run("press");
    ASSERT_TRUE(receives(2));
    settle();
    EXPECT_TRUE(received == sim->shots().last(2));
    EXPECT_EQ(shots.told.join(u' ').toStdString(), "missed");
}

TEST_P(EachPairing, ALaserFrameThatComesLaterThanBeforeStillMakesThePair)
{
    ASSERT_TRUE(openCountingLostShots());
    ASSERT_TRUE(captures());
    // Far later than the laser frame before, yet sooner than a person can ask for the next shot.
    sim->run("fault late-laser ms=300");
    ASSERT_TRUE(captures());
    EXPECT_TRUE(received == sim->shots());
    EXPECT_EQ(lost, 0);
}

} // namespace
} // namespace skrim::test
