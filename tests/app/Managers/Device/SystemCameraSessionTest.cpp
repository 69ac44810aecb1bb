#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/LiveScreen/LiveScreen.h"
#include "app/Managers/Device/BusProbe/BusProber.h"
#include "app/Managers/Device/SKBusProber.h"
#include "app/Managers/Device/SKCommand.h"
#include "app/Managers/Device/camera/CaptureSession.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/Recording/AudioInput/ERInputVolumeControl.h"
#include "app/Managers/Recording/SKVideoCapture.h"
#include "app/Scanner/Scan/Capture/CaptureControl.h"
#include "app/Scanner/Scan/Capture/FocusRun.h"
#include "platform/FormatText.h"
#include "platform/Installation.h"
#include "platform/Log.h"
#include "simulator/SimulatorProtocol.h"
#include "tests/app/Managers/Device/SessionFixture.h"
#include "tests/support/CodePages.h"
#include "tests/support/MovieProbe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <future>
#include <mutex>
#include <random>
#include <sched.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace skrim::test {
namespace {

using namespace std::chrono_literals;

/// The session with app feature 18 on: the system's camera and USB, both the simulator's through their stand-ins.
class SystemCameraSession : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        SKAppTypeFeatures::forceOn({AppFeature::SystemCamera});
        ASSERT_FALSE(SKApplication::useDeviceHelper());
        startLogFile(logDir.filePath("SkrimScanner.log"));
        sim.emplace(simulatorOptions());
        startSession();
        ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }));
    }

    void TearDown() override
    {
        SessionFixture::TearDown();
        SKAppTypeFeatures::forceOn({});
    }

    virtual SimulatorOptions simulatorOptions() { return {.scene = "book"}; }

    /// The application's log of this test.
    static QString appLog()
    {
        QFile file(logFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir logDir;

    /// The requests that came through libusb rather than the video driver and were answered: the kernel refuses every
    /// one addressed to the video-control interface while the driver is bound to it, as it always is on this road.
    static QStringList answeredThroughLibusb(const QStringList& log)
    {
        static const QRegularExpression answered(R"(^(SET|GET) \d+/\d+ \d+(: [0-9A-F ]+)?$)");
        return log.filter(answered);
    }

    /// The opens of the camera's nodes since the simulator's log was cleared, each of which powers the camera up.
    QStringList nodeOpens() { return sim->log().filter(QRegularExpression("^open /dev/video")); }
    /// The driver's streams started since the simulator's log was cleared.
    qsizetype streamStarts() { return sim->log().filter(QRegularExpression("^stream on /dev/video")).size(); }

    /// Starts the session afresh on `detector`, and streams hands-free into `shown` once frames reach it.
    [[nodiscard]] bool restartHandsFree(std::unique_ptr<FrameDetector> detector, RecordingView& shown)
    {
        session.reset();
        startSession(std::move(detector));
        if (!waitUntil([this] { return session->isReachability(); }))
            return false;
        session->openDeviceWithOpenGLView(&shown, true);
        if (!waitUntil([&] { return shown.frames >= 2; }, 20s))
            return false;
        session->setAutoScan(true);
        return true;
    }

    /// The camera control of the device plugged in again, whose driver answers so for every node opened from then on,
    /// the camera control's among them; none if it did not come. The simulator's log is cleared, after it is copied to
    /// `connectLog` where given.
    std::shared_ptr<SKBusProber> proberOfADriverThat(const char* quirk, QStringList* connectLog = nullptr)
    {
        sim->run(formatText("driver-quirks %@", quirk));
        sim->run("unplug");
        if (!waitUntil([this] { return !session->isReachability() && !session->device().busProber(); }, 10s))
            return nullptr;
        sim->run("plug");
        if (!waitUntil([this] { return session->device().busProber() != nullptr; }, 20s))
            return nullptr;
        if (connectLog)
            *connectLog = sim->log();
        sim->run("clear-log");
        return session->device().busProber();
    }

    /// New frames reach the view.
    [[nodiscard]] bool framesArrive()
    {
        const int before = view.frames;
        return waitUntil([&] { return view.frames >= before + 2; }, 20s);
    }

    /// Streams, then plugs the scanner in again with its camera's node answering `access` to new opens; false where
    /// the stream did not come or no notice of the node was told.
    [[nodiscard]] bool replugWithTheNode(const char* access)
    {
        session->openDeviceWithOpenGLView(&view, true);
        if (!framesArrive())
            return false;
        sim->run("unplug");
        if (!waitUntil([this] { return !session->isReachability(); }))
            return false;
        sim->run(formatText("node-access %@", access));
        sim->run("plug");
        return waitUntil([&] { return !session->cameraAccessAdvice().isEmpty(); }, 30s);
    }

    /// Streams into the view with the commands' queue held `ms` milliseconds by a poll of the scanner's button that the
    /// camera leaves unanswered so long; false where the stream or its camera control did not come.
    [[nodiscard]] bool streamBehindAnUnansweredPoll(int ms)
    {
        session->openDeviceWithOpenGLView(&view, true);
        if (!framesArrive() || !waitUntil([this] { return session->device().busProber() != nullptr; }))
            return false;
        session->command().waitUntilIdle();
        sim->run(formatText("fault slow-call selector=%d ms=%d", _IOC_NR(UVCIOC_CTRL_QUERY), ms));
        sim->run("clear-log");
        session->command().skrim_getHardshotStatus();
        return true;
    }

    /// Streams a camera whose driver tells of changes of its source, and answers the still of a shot, or none.
    QImage firstStillOfASourceThatTellsItsChanges()
    {
        sim->run("driver-quirks source-events");
        session->openDeviceWithOpenGLView(&view, true);
        if (!framesArrive())
            return {};
        session->command().skrim_takePhoto();
        if (!waitUntil([&] { return receivedPages.size() == 1; }, 15s))
            return {};
        return QImage(receivedPages.front());
    }
};

TEST_F(SystemCameraSession, StreamsTheCameraIntoTheViewWithoutTheHelper)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 20s));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(view.last.size, QSize(1536, 1152));
    EXPECT_EQ(view.last.biPlanar.size(), 1536 * 1152 * 3 / 2);
    EXPECT_TRUE(view.last.rgb.isEmpty());
    EXPECT_EQ(view.expectedSize, QSize(1536, 1152));
    EXPECT_EQ(session->device().captureDeviceFormat()->mediaSubtype, quint32(V4L2_PIX_FMT_NV12));
    EXPECT_TRUE(session->inStreaming());
    EXPECT_EQ(sim->helperPid(), 0);
    // The vendor requests go to the device through its driver, not through the helper.
    const QStringList log = sim->log();
    EXPECT_TRUE(log.contains("XU GET 9/29 64"));
    // The stop is asked for before the driver's stream starts, but the kernel keeps it from the camera terminal, and
    // the mains frequency follows the start.
    const qsizetype stop = log.indexOf("SET 1/29 30: 00 B0 (busy)"),
                    frequency = log.indexOf("CTRL Power Line Frequency = 2");
    EXPECT_GE(stop, 0);
    EXPECT_GT(frequency, stop);
    EXPECT_EQ(answeredThroughLibusb(log), QStringList());
    EXPECT_TRUE(log.contains("GET 1/30 1 (busy)"));
    // The log says once, at warning level, which packets the driver keeps from the device.
    const QString told = appLog();
    EXPECT_EQ(told.count("the video driver holds unit"), 1) << told.toStdString();
}

TEST_F(SystemCameraSession, FiftyHertzAloneSetsTheCameraToFiftyHertz)
{
    // Mains frequency in the settings, and the driver's menu item that each open sets.
    for (const auto& [hertz, item] : {std::pair{50, 1}, {60, 2}}) {
        SKApplication::sharedApplication().setFrequency(hertz);
        session->stopStreaming();
        session->command().waitUntilIdle();
        sim->run("clear-log");
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        ASSERT_TRUE(waitUntil([&] { return !sim->log().filter("CTRL Power Line Frequency").isEmpty(); })) << hertz;
        EXPECT_EQ(sim->log().filter("CTRL Power Line Frequency"),
                  QStringList{QString("CTRL Power Line Frequency = %1").arg(item)})
            << hertz;
    }
}

TEST_F(SystemCameraSession, VendorCommandsReachTheExtensionUnitsThroughTheDriversQueryWithTheirBytes)
{
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    const SKBusProber& prober = *session->device().busProber();
    // The simulated camera's processing unit is 5, as its descriptors and so the probe's tree say.
    EXPECT_EQ(prober.inputTerminalID(), 1);
    EXPECT_EQ(prober.processingUnitID(), 5);
    EXPECT_EQ(session->device().ispVersion(), "ZN-ISP 2.4.1");
    // Without the helper, the firmware version is that of the image processor.
    EXPECT_EQ(session->device().deviceFWVersion(), "ZN-ISP 2.4.1");

    SKCommand& command = session->command();
    sim->run("clear-log");
    command.skrim_takePhoto();
    command.skrim_setManualExposureValue(0x1234);
    command.skrim_Exposure(false, 0x40, 3);
    EXPECT_TRUE(command.skrim_set_focus_mode());
    std::vector<bool> polls;
    for (int poll = 0; poll < 3; ++poll)
        polls.push_back(command.skrim_get_focus_status());
    command.setStartFocus(false);
    EXPECT_TRUE(command.skrim_setDeviceFrequency(true));
    command.switchDocumentMode();
    command.skrim_set_hard_status_clean();
    EXPECT_EQ(command.skrim_get_FW(), "ZN-ISP 2.4.1");
    command.waitUntilIdle();
    // The run is under way for two polls and ends at the first state 1 after them.
    EXPECT_EQ(polls, (std::vector<bool>{true, true, false}));

    const QStringList log = sim->log();
    // The camera terminal is no extension unit, so its packets can only go through libusb, which the kernel refuses
    // while the driver holds the interface; the roll is the terminal's own control, mapped to one of the driver's.
    for (const char* line : {"SET 1/10 5: 7A 10 A9 00 A7 (busy)", "SET 1/15 6: 7A 30 B9 34 12 A7 (busy)",
                             "SET 1/15 5: 7A 10 40 00 03 (busy)", "XU SET 9/18 6: 7A 21 02 00 00 A7", "XU GET 9/18 6",
                             "CTRL Power Line Frequency = 1", "DRIVER SET 1/15 2: 00", "XU SET 9/17 4: 7A 20 00 A7"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
    // The driver has read the length of each control at its first query, while the device connected.
    EXPECT_TRUE(log.filter("XU GET 9/18 2").isEmpty());
    // The version was read when the device connected, and not again.
    EXPECT_TRUE(log.filter("9/29").isEmpty());
    EXPECT_EQ(answeredThroughLibusb(log), QStringList());
    EXPECT_EQ(sim->helperPid(), 0);
}

TEST_F(SystemCameraSession, AFocusRunWhoseStateTheModuleWillNotTellEndsWhileOneOftenUntoldGoesOn)
{
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    SKCommand& command = session->command();
    const auto pollsOfARun = [&](const QString& fault) {
        command.setStartFocus(false);
        EXPECT_TRUE(command.skrim_set_focus_mode());
        // The module refuses the reads of its state, as the driver answers a query that it stalls.
        sim->run(fault);
        std::vector<bool> polls;
        do
            polls.push_back(command.skrim_get_focus_status());
        while (polls.back() && polls.size() < 100);
        sim->run("fault none");
        return polls;
    };
    // Reads that fail count as focusing, as a module may be too busy focusing to answer; the run then ends as the
    // module tells it over.
    std::vector<bool> expected(5 + 2, true);
    expected.push_back(false);
    EXPECT_EQ(pollsOfARun("fault stall selector=18 count=5"), expected);
    // One that never answers would keep the capture controls off for good.
    sim->run("clear-log");
    expected.assign(19, true);
    expected.push_back(false);
    EXPECT_EQ(pollsOfARun("fault stall selector=18 count=always"), expected);
    EXPECT_EQ(sim->log().filter("XU GET 9/18 6 (stalled)").size(), 20);
    EXPECT_TRUE(appLog().contains("has not told its focus state 20 times in a row"));
}

/// A camera module that focuses when asked and tells when it has done.
class SystemCameraKexModule : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .ispVersion = "Kex-ISP 3.1"}; }
};

TEST_F(SystemCameraKexModule, AFocusRunOnASlowControlReadsItsStateOnlyOnceTheLastReadHasAnswered)
{
    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera, AppFeature::IspVersion});
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    // Each read of the state takes the module most of a second, and the run is polled ten times as often: reads that
    // piled up on the commands' queue would hold up the shots behind them, and go on after the run.
    sim->run("fault slow selector=18 ms=800 count=always");
    sim->run("clear-log");
    FocusRun run(session->command(), 80ms);
    QSignalSpy changes(&run, &FocusRun::runningChanged);
    run.start();
    ASSERT_TRUE(waitUntil([&] { return changes.size() == 2; }, 30s));
    EXPECT_FALSE(run.isRunning());
    // The module tells its run over at the fourth read.
    EXPECT_EQ(sim->log().filter("XU GET 9/18 6").size(), 4);
    sim->run("clear-log");
    QTest::qWait(2000);
    EXPECT_EQ(sim->log().filter("XU GET 9/18").size(), 0);
}

// A module just plugged in may refuse the driver's query of its version for a moment, which uvcvideo answers with EBUSY
// where the camera says that it is not ready, and with EPIPE where it stalls the request: the version, read once for
// each connect, tells how the module's button is polled and its focus run, and is asked again.
TEST_F(SystemCameraKexModule, AVersionThatTheModuleRefusesForAMomentAtTheConnectIsAskedAgain)
{
    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera, AppFeature::IspVersion});
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability() && !session->device().busProber(); }, 10s));
    sim->run("fault stall selector=29 count=2");
    sim->run("clear-log");
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }, 20s));
    EXPECT_EQ(session->device().ispVersion(), "Kex-ISP 3.1");
    EXPECT_EQ(sim->log().filter(QRegularExpression("^XU GET 9/29 .*stalled")).size(), 2)
        << sim->log().join('\n').toStdString();
}

/// Whether the camera control read each of these controls at its connect: the exposure's mode, its priority and its
/// time, the brightness and the automatic focus.
std::vector<bool> controlsRead(SKCommand& command, const std::shared_ptr<SKBusProber>& prober)
{
    std::vector<bool> supported;
    command.post([&] {
        supported = {prober->autoExposureModeSupported(), prober->autoExposurePrioritySupported(),
                     prober->exposureTimeSupported(), prober->brightSupported(), prober->afFocusSupported()};
    });
    command.waitUntilIdle();
    return supported;
}

// A camera that refuses its controls as it connects, each time after a while, as a module busy just after it was
// plugged in may, answers them: refused three times, a control is unreadable, yet the camera is no silent one, though
// the three refusals of each take more than a second together, and the version and the rest are read. The six
// refusals fall on the driver's reads of the first two controls, the exposure's mode and its priority, once the connect
// of the camera there at the start is over; the reads of the other three come after them and are answered.
TEST_F(SystemCameraKexModule, ControlsRefusedSlowlyAtTheConnectLeaveTheRestRead)
{
    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera, AppFeature::IspVersion});
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability() && !session->device().busProber(); }, 10s));
    sim->run(formatText("fault call-error selector=%d errno=EBUSY ms=400 count=6", _IOC_NR(VIDIOC_G_CTRL)));
    sim->run("clear-log");
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }, 30s));
    EXPECT_EQ(session->device().ispVersion(), "Kex-ISP 3.1");
    EXPECT_EQ(controlsRead(session->command(), session->device().busProber()),
              (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(sim->log().filter("failed: Device or resource busy").size(), 6) << sim->log().join('\n').toStdString();
    EXPECT_FALSE(appLog().contains("unanswered")) << appLog().toStdString();
}

// The camera goes while the connect of its last coming still waits on the commands' queue, behind a stream being
// opened, and comes again at the same port and node: the connect that its going overtook asks the camera now there
// nothing, which would take its first refusals, and judges nothing of it. The camera that came last is read by its own
// connect alone, whatever the queue held when it came.
TEST_F(SystemCameraKexModule, AConnectOvertakenByTheCamerasGoingAsksTheCameraThatComesNextNothing)
{
    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera, AppFeature::IspVersion});
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    std::promise<void> release;
    auto released = qScopeGuard([&] { release.set_value(); });
    session->command().post([held = release.get_future().share()] { held.wait(); });
    const auto comesAndGoes = [this](const char* step) {
        sim->run(step);
        const bool comes = std::strcmp(step, "plug") == 0;
        return waitUntil([&] { return session->isReachability() == comes && !session->device().busProber(); }, 10s);
    };
    ASSERT_TRUE(comesAndGoes("unplug"));
    ASSERT_TRUE(comesAndGoes("plug"));
    ASSERT_TRUE(comesAndGoes("unplug"));
    sim->run(formatText("fault call-error selector=%d errno=EBUSY ms=400 count=6", _IOC_NR(VIDIOC_G_CTRL)));
    sim->run("clear-log");
    ASSERT_TRUE(comesAndGoes("plug"));
    released.dismiss();
    release.set_value();
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }, 30s));
    EXPECT_EQ(session->device().ispVersion(), "Kex-ISP 3.1");
    EXPECT_EQ(controlsRead(session->command(), session->device().busProber()),
              (std::vector<bool>{false, false, true, true, true}))
        << sim->log().join('\n').toStdString();
    // The video driver's reads of the version, one for each connect that reached the camera.
    EXPECT_EQ(sim->log().filter("XU GET 9/29 64").size(), 1) << sim->log().join('\n').toStdString();
}

// The camera goes while the open of its stream, for the screen that shows it, still waits on the commands' queue, and
// comes again at the same node: the open that its going ended starts no stream of the camera now there, which the
// driver would power up and set for it only for the open of the camera's own connect to close it again. The camera is
// replugged twice, as the camera control of the first still holds its node: the camera comes at the next node both
// times, which the open for the first of them asks for.
TEST_F(SystemCameraSession, AStreamOpenThatTheCamerasGoingEndedStartsNoStreamOfTheCameraThatComesNext)
{
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    std::promise<void> release;
    auto released = qScopeGuard([&] { release.set_value(); });
    session->command().post([held = release.get_future().share()] { held.wait(); });
    session->openDeviceWithOpenGLView(&view, true);
    for (int replug = 0; replug < 2; ++replug) {
        sim->run("unplug");
        ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
        sim->run("plug");
        ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }, 10s));
    }
    sim->run("clear-log");
    released.dismiss();
    release.set_value();
    ASSERT_TRUE(framesArrive());
    session->command().waitUntilIdle();
    EXPECT_EQ(streamStarts(), 1) << sim->log().join('\n').toStdString();
    EXPECT_FALSE(session->streamStartFailed());
}

TEST_F(SystemCameraKexModule, AFocusRunWhoseStateTheDriverWaitsForInVainEndsAfterTenSeconds)
{
    SKAppTypeFeatures::forceOn({AppFeature::SystemCamera, AppFeature::IspVersion});
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    // The run starts; then the module answers no read of its state, each of which the driver waits 5 s for.
    sim->run("fault no-answer selector=18 skip=1 count=always");
    sim->run("clear-log");
    FocusRun run(session->command());
    QSignalSpy changes(&run, &FocusRun::runningChanged);
    QElapsedTimer clock;
    clock.start();
    run.start();
    ASSERT_TRUE(waitUntil([&] { return changes.size() == 2; }, 60s));
    // Twenty reads would take 100 s, with the capture controls off all the while. The start reads the state once too.
    EXPECT_LT(clock.elapsed(), 25'000);
    EXPECT_EQ(sim->log().filter("XU GET 9/18 6 (no answer)").size(), 1 + 2);
    EXPECT_TRUE(appLog().contains("has not told its focus state 2 times in a row, for 10 s"));
}

TEST_F(SystemCameraSession, StandardControlsGoThroughTheDriverOrStraightToTheirUnitWithinTheirRanges)
{
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    const std::shared_ptr<SKBusProber> prober = session->device().busProber();
    sim->run("clear-log");
    std::map<std::string, std::vector<long>> seen;
    std::map<std::string, std::vector<bool>> answers;
    // The prober is used on the command queue, one request at a time.
    session->command().post([&] {
        SKBusProber& camera = *prober;
        answers["exposure"] = {camera.exposureTimeSupported(), camera.setExposureTime(99'999),
                               camera.setExposureTime(-3)};
        seen["exposure"] = {camera.minExposureTime(), camera.maxExposureTime(), camera.exposureTime()};
        // The terminal's modes are bits; 3 is none of them, so the mode stays and is sent again.
        seen["mode"] = {camera.autoExposureMode()};
        answers["mode"] = {camera.setAutoExposureMode(1), camera.setAutoExposureMode(3)};
        seen["mode"].push_back(camera.autoExposureMode());
        answers["mode"].push_back(camera.resetAutoExposureMode());
        seen["mode"].push_back(camera.autoExposureMode());
        answers["priority"] = {camera.autoExposurePrioritySupported(), camera.setAutoExposurePriority(true),
                               camera.autoExposurePriority()};
        answers["contrast"] = {camera.setContrast(200), camera.resetContrast()};
        seen["contrast"] = {camera.minContrast(), camera.maxContrast(), camera.contrast()};
        answers["bright"] = {camera.setBright(-100)};
        seen["bright"] = {camera.bright(), camera.minBright()};
        answers["sharpness"] = {camera.setSharpness(5)};
        answers["focus"] = {camera.setFocus(2000), camera.setAutoFocus(false), camera.autoFocusEnabled()};
        seen["focus"] = {camera.focus(), camera.maxFocus()};
        // The driver has no roll: it goes to the terminal itself, whose limits are read from it.
        answers["roll"] = {camera.rollSupported(), camera.setRoll(-500)};
        seen["roll"] = {camera.roll()};
        // The processing unit refuses every request: its controls that the driver lacks are unsupported.
        answers["auto contrast"] = {camera.autoContrastSupported(), camera.setAutoContrast(true),
                                    camera.autoContrast()};
    });
    session->command().waitUntilIdle();

    EXPECT_EQ(answers["exposure"], (std::vector<bool>{true, true, true}));
    EXPECT_EQ(seen["exposure"], (std::vector<long>{1, 5000, 1}));
    EXPECT_EQ(seen["mode"], (std::vector<long>{8, 1, 8}));
    EXPECT_EQ(answers["mode"], (std::vector<bool>{true, true, true}));
    EXPECT_EQ(answers["priority"], (std::vector<bool>{true, true, true}));
    EXPECT_EQ(answers["contrast"], (std::vector<bool>{true, true}));
    EXPECT_EQ(seen["contrast"], (std::vector<long>{0, 95, 32}));
    EXPECT_EQ(answers["bright"], (std::vector<bool>{true}));
    EXPECT_EQ(seen["bright"], (std::vector<long>{-64, -64}));
    EXPECT_EQ(answers["sharpness"], (std::vector<bool>{true}));
    EXPECT_EQ(answers["focus"], (std::vector<bool>{true, true, false}));
    EXPECT_EQ(seen["focus"], (std::vector<long>{1023, 1023}));
    EXPECT_EQ(answers["roll"], (std::vector<bool>{true, true}));
    EXPECT_EQ(seen["roll"], (std::vector<long>{-180}));
    EXPECT_EQ(answers["auto contrast"], (std::vector<bool>{false, false, false}));

    const QStringList log = sim->log();
    for (const char* line :
         {"CTRL Exposure Time, Absolute = 5000", "CTRL Exposure Time, Absolute = 1", "CTRL Auto Exposure = 1",
          "CTRL Auto Exposure = 3", "CTRL Exposure, Dynamic Framerate = 1", "CTRL Contrast = 95", "CTRL Contrast = 32",
          "CTRL Brightness = -64", "CTRL Sharpness = 5", "CTRL Focus, Absolute = 1023",
          "CTRL Focus, Automatic Continuous = 0", "DRIVER SET 1/15 2: 4C FF"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("CTRL Auto Exposure = 1").size(), 2) << "the refused mode sends the one kept";
    EXPECT_TRUE(log.filter("SET 5/").isEmpty());
}

// A faulty driver may answer a control's limits the wrong way round, its minimum above its maximum, with a step of 0:
// the limits are told in their order, and a value asked for beyond them is kept within them.
TEST_F(SystemCameraSession, AControlWhoseLimitsTheDriverTellsTheWrongWayRoundIsKeptWithinThem)
{
    const std::shared_ptr<SKBusProber> prober = proberOfADriverThat("inverted-controls");
    ASSERT_TRUE(prober);
    std::map<std::string, std::vector<long>> seen;
    session->command().post([&] {
        SKBusProber& camera = *prober;
        std::ignore = camera.setExposureTime(99'999);
        seen["exposure"] = {camera.minExposureTime(), camera.maxExposureTime(), camera.exposureTime()};
        std::ignore = camera.setBright(-100);
        seen["bright"] = {camera.minBright(), camera.bright()};
        std::ignore = camera.setFocus(2000);
        seen["focus"] = {camera.minFocus(), camera.maxFocus(), camera.focus()};
        std::ignore = camera.setRoll(-500);
        seen["roll"] = {camera.roll()};
    });
    session->command().waitUntilIdle();
    EXPECT_EQ(seen["exposure"], (std::vector<long>{1, 5000, 5000}));
    EXPECT_EQ(seen["bright"], (std::vector<long>{-64, -64}));
    EXPECT_EQ(seen["focus"], (std::vector<long>{0, 1023, 1023}));
    EXPECT_EQ(seen["roll"], (std::vector<long>{-180}));
    const QStringList log = sim->log();
    for (const char* line : {"CTRL Exposure Time, Absolute = 5000", "CTRL Brightness = -64",
                             "CTRL Focus, Absolute = 1023", "DRIVER SET 1/15 2: 4C FF"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
}

// A default that the driver tells beyond the control's limits is taken at the nearest limit: sent as told, the reset
// to it was refused.
TEST_F(SystemCameraSession, AControlWhoseDefaultTheDriverTellsBeyondItsLimitsIsResetWithinThem)
{
    const std::shared_ptr<SKBusProber> prober = proberOfADriverThat("outside-defaults");
    ASSERT_TRUE(prober);
    std::map<std::string, std::vector<long>> seen;
    session->command().post([&] {
        SKBusProber& camera = *prober;
        seen["exposure"] = {camera.resetExposureTime(), camera.exposureTime(), camera.maxExposureTime()};
        seen["bright"] = {camera.resetBright(), camera.bright(), camera.maxBright()};
        seen["focus"] = {camera.resetFocus(), camera.focus(), camera.maxFocus()};
    });
    session->command().waitUntilIdle();
    EXPECT_EQ(seen["exposure"], (std::vector<long>{true, 5000, 5000}));
    EXPECT_EQ(seen["bright"], (std::vector<long>{true, 64, 64}));
    EXPECT_EQ(seen["focus"], (std::vector<long>{true, 1023, 1023}));
    const QStringList log = sim->log();
    for (const char* line :
         {"CTRL Exposure Time, Absolute = 5000", "CTRL Brightness = 64", "CTRL Focus, Absolute = 1023"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
}

// uvcvideo tells a control whose GET_INFO says that it cannot be set as read-only, and refuses a write of it with
// EACCES without asking the camera: such a control is unsupported, as one whose GET_INFO the camera answers so itself,
// and a setter of it sends nothing. The roll, mapped by the program, stays the camera's.
TEST_F(SystemCameraSession, AControlThatTheDriverTellsReadOnlyIsUnsupported)
{
    const std::shared_ptr<SKBusProber> prober = proberOfADriverThat("read-only-controls");
    ASSERT_TRUE(prober);
    std::map<std::string, std::vector<long>> seen;
    session->command().post([&] {
        SKBusProber& camera = *prober;
        seen["bright"] = {camera.brightSupported(), camera.setBright(10), camera.bright(), camera.maxBright()};
        seen["focus"] = {camera.focusSupported(), camera.setFocus(100), camera.resetFocus(), camera.maxFocus()};
        seen["exposure"] = {camera.exposureTimeSupported(), camera.setExposureTime(100), camera.maxExposureTime()};
        seen["frequency"] = {camera.setDeviceFrequency(true)};
        seen["roll"] = {camera.rollSupported(), camera.setRoll(5)};
    });
    session->command().waitUntilIdle();
    EXPECT_EQ(seen["bright"], (std::vector<long>{false, false, 0, 0}));
    EXPECT_EQ(seen["focus"], (std::vector<long>{false, false, false, 0}));
    EXPECT_EQ(seen["exposure"], (std::vector<long>{false, false, -1}));
    EXPECT_EQ(seen["frequency"], (std::vector<long>{false}));
    EXPECT_EQ(seen["roll"], (std::vector<long>{true, true}));
    EXPECT_EQ(session->cameraAccessAdvice(), "");
}

// What a real kernel tells of a camera's controls beyond their limits. Each is read as the camera connects, and a
// setter keeps the value that the driver set, which it may round to the control's steps or keep within its limits, as
// uvcvideo does: the getters tell what the camera has. A control that the driver will not read is unsupported without
// a request through libusb, which the kernel refuses while the driver holds the interface.
TEST_F(SystemCameraSession, ControlsAsARealDriverTellsThemAreReadAndSetAsTheCameraHasThem)
{
    struct Case {
        const char* quirk;
        std::function<std::vector<long>(SKBusProber&)> asks;
        std::vector<long> answers;
        QStringList logged;
    };
    const Case cases[] = {
        // The switch of the automatic focus is a boolean to the driver, which sets 1 for the 2 of a single run; the
        // exposure's menu has no automatic mode (a gap at index 0), which the driver refuses, and the exposure time is
        // sent in its place, as when the camera refuses the mode.
        {"off",
         [](SKBusProber& camera) -> std::vector<long> {
             return {camera.setAutoFocusSingle(true), camera.autoFocusEnabled(), camera.autoFocusSingle(),
                     camera.setAutoExposureMode(2)};
         },
         {true, true, false, true},
         {"CTRL Focus, Automatic Continuous = 1"}},
        // Steps of 7 from 0: 93 is set as 91.
        {"coarse-steps",
         [](SKBusProber& camera) -> std::vector<long> {
             return {camera.setContrast(93), camera.contrast(), camera.maxContrast()};
         },
         {true, 91, 95},
         {"CTRL Contrast = 91"}},
        // Its items are 2, 4 and 7, at the indices 0, 1 and 3: 5 is nearest to 4.
        {"integer-menu",
         [](SKBusProber& camera) -> std::vector<long> {
             return {camera.sharpnessSupported(), camera.minSharpness(), camera.maxSharpness(),   camera.sharpness(),
                     camera.setSharpness(5),      camera.sharpness(),    camera.resetSharpness(), camera.sharpness()};
         },
         {true, 2, 7, 2, true, 4, true, 2},
         {"CTRL Sharpness = 4", "CTRL Sharpness = 2"}},
        // Inactive while the exposure is automatic: refused until it is set by hand.
        {"inactive-exposure",
         [](SKBusProber& camera) -> std::vector<long> {
             return {camera.exposureTimeSupported(), camera.setExposureTime(100), camera.setAutoExposureMode(1),
                     camera.setExposureTime(100), camera.exposureTime()};
         },
         {true, false, true, true, 100},
         {"CTRL Auto Exposure = 1", "CTRL Exposure Time, Absolute = 100"}},
        // The camera moves it by itself: it is read once, as it connects, and set as asked.
        {"volatile-exposure",
         [](SKBusProber& camera) -> std::vector<long> {
             const long read = camera.exposureTime();
             return {camera.exposureTimeSupported(), read > 156, camera.exposureTime() == read,
                     camera.setExposureTime(300), camera.exposureTime()};
         },
         {true, true, true, true, 300},
         {"CTRL Exposure Time, Absolute = 300"}},
        {"write-only-controls",
         [](SKBusProber& camera) -> std::vector<long> {
             return {camera.brightSupported(), camera.setBright(10), camera.focusSupported(), camera.rollSupported()};
         },
         {false, false, false, true},
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.quirk);
        QStringList connectLog;
        const std::shared_ptr<SKBusProber> prober = proberOfADriverThat(each.quirk, &connectLog);
        ASSERT_TRUE(prober);
        std::vector<long> answers;
        session->command().post([&] { answers = each.asks(*prober); });
        session->command().waitUntilIdle();
        EXPECT_EQ(answers, each.answers);
        const QStringList log = sim->log();
        for (const QString& line : each.logged)
            EXPECT_TRUE(log.contains(line)) << line.toStdString() << "\n" << log.join('\n').toStdString();
        EXPECT_TRUE(log.filter("CTRL Auto Exposure = 0").isEmpty()) << "a mode that the menu lacks reaches no camera";
        // The selectors of the terminal's and the processing unit's controls that the driver offers.
        EXPECT_EQ(connectLog.filter(QRegularExpression(R"(^GET \d+/(2|3|4|5|6|8) 1 \(busy\)$)")), QStringList());
    }
    sim->run("driver-quirks off");
}

// A driver that holds its controls while the camera streams refuses each write of them as busy: the mains frequency,
// set at each open once the stream runs, never reached the camera. It is set before the first stream at the size after
// each plug, which ran without it, and before each stream from the first refusal on.
TEST_F(SystemCameraSession, ADriverThatHoldsItsControlsWhileTheCameraStreamsGetsTheMainsFrequencyBeforeTheStream)
{
    const auto open = [this] {
        session->stopStreaming();
        session->command().waitUntilIdle();
        sim->run("clear-log");
        session->openDeviceWithOpenGLView(&view, true);
        return framesArrive();
    };
    const auto expectSetBeforeTheStream = [this] {
        const QStringList log = sim->log();
        const qsizetype set = log.indexOf(QRegularExpression("^CTRL Power Line Frequency = 2$"));
        const qsizetype started = log.indexOf(QRegularExpression("^stream on /dev/video.*"));
        EXPECT_GE(set, 0) << log.join('\n').toStdString();
        EXPECT_LT(set, started);
    };
    ASSERT_TRUE(proberOfADriverThat("grabbed-controls"));
    ASSERT_TRUE(open());
    expectSetBeforeTheStream();
    ASSERT_TRUE(open());
    ASSERT_TRUE(
        waitUntil([] { return appLog().contains("the driver holds the mains frequency while the camera streams"); }));
    EXPECT_TRUE(sim->log().filter("CTRL Power Line Frequency").isEmpty());
    ASSERT_TRUE(open());
    expectSetBeforeTheStream();
    sim->run("driver-quirks off");
}

// A driver that has none of the standard controls answers each query of one with EINVAL, or lacks the calls of
// controls at all (ENOTTY): the camera connects, each control is unsupported without being asked again, its module's
// extension units still answer, and the camera streams and gives its shots.
TEST_F(SystemCameraSession, ACameraWhoseDriverAnswersNoControlStreamsAndGivesItsShots)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    for (const char* error : {"EINVAL", "ENOTTY"}) {
        SCOPED_TRACE(error);
        sim->run("unplug");
        ASSERT_TRUE(waitUntil([this] { return !session->isReachability() && !session->device().busProber(); }, 10s));
        for (const unsigned long call : {VIDIOC_QUERYCTRL, VIDIOC_G_CTRL, VIDIOC_S_CTRL})
            sim->run(formatText("fault call-error selector=%d errno=%@ count=always", _IOC_NR(call), error));
        sim->run("plug");
        ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }, 20s));
        ASSERT_TRUE(framesArrive());
        const std::shared_ptr<SKBusProber> prober = session->device().busProber();
        std::map<std::string, std::vector<long>> seen;
        session->command().post([&] {
            SKBusProber& camera = *prober;
            seen["bright"] = {camera.brightSupported(), camera.setBright(10)};
            seen["focus"] = {camera.focusSupported(), camera.setFocus(100), camera.resetFocus()};
            seen["exposure"] = {camera.exposureTimeSupported(), camera.setExposureTime(100)};
            seen["frequency"] = {camera.setDeviceFrequency(true)};
            seen["silent"] = {camera.isSilent()};
            seen["version"] = {camera.getSkrimDeviceVersion(9).value_or("").isEmpty()};
        });
        session->command().waitUntilIdle();
        EXPECT_EQ(seen["bright"], (std::vector<long>{false, false}));
        EXPECT_EQ(seen["focus"], (std::vector<long>{false, false, false}));
        EXPECT_EQ(seen["exposure"], (std::vector<long>{false, false}));
        EXPECT_EQ(seen["frequency"], (std::vector<long>{false}));
        EXPECT_EQ(seen["silent"], (std::vector<long>{false}));
        EXPECT_EQ(seen["version"], (std::vector<long>{false})) << "the image processor's version is read";
        const qsizetype before = receivedPages.size();
        session->command().skrim_takePhoto();
        ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == before + 1; }, 15s));
        sim->run("fault none");
    }
}

// A camera busy streaming may refuse a control for a moment: uvcvideo answers EBUSY where it says that it is not ready,
// and EIO where it stalls the request. The controls read as the device connects stay the camera's for as long as it
// is plugged in, and the mains frequency set at each open keeps the picture free of the lamps' flicker: each is asked
// again. One that the driver lacks is not.
TEST_F(SystemCameraSession, AControlThatTheCameraRefusesForAMomentIsAskedAgain)
{
    const auto reconnected = [this](const QString& fault) {
        sim->run("unplug");
        if (!waitUntil([this] { return session->device().busProber() == nullptr; }, 10s))
            return false;
        sim->run("fault none");
        sim->run(fault);
        sim->run("plug");
        return waitUntil([this] { return session->device().busProber() != nullptr; }, 20s);
    };
    // The camera connected as the session began is probed first: unplugged before, its probe would end after the
    // unplugging was waited for, and its controls, read from a camera gone, be taken for those of the one plugged in.
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    for (const auto& [call, error] : {std::pair{VIDIOC_G_CTRL, "EIO"}, {VIDIOC_QUERYCTRL, "EBUSY"}}) {
        SCOPED_TRACE(_IOC_NR(call));
        ASSERT_TRUE(reconnected(formatText("fault call-error selector=%d errno=%@ count=2", _IOC_NR(call), error)));
        std::vector<bool> supported;
        session->command().post([&, prober = session->device().busProber()] {
            supported = {prober->autoExposureModeSupported(), prober->autoExposurePrioritySupported(),
                         prober->exposureTimeSupported()};
        });
        session->command().waitUntilIdle();
        EXPECT_EQ(supported, (std::vector<bool>{true, true, true}));
    }
    ASSERT_TRUE(
        reconnected(formatText("fault call-error selector=%d errno=EINVAL count=always", _IOC_NR(VIDIOC_QUERYCTRL))));
    bool exposureSupported = true;
    session->command().post(
        [&, prober = session->device().busProber()] { exposureSupported = prober->exposureTimeSupported(); });
    session->command().waitUntilIdle();
    EXPECT_FALSE(exposureSupported);

    sim->run("fault none");
    session->stopStreaming();
    session->command().waitUntilIdle();
    sim->run("clear-log");
    sim->run(formatText("fault call-error selector=%d errno=EIO", _IOC_NR(VIDIOC_S_CTRL)));
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    EXPECT_TRUE(waitUntil([&] { return !sim->log().filter("CTRL Power Line Frequency").isEmpty(); }));
}

// A camera that has stopped answering its control endpoint, as one may after a replug while it still streams, leaves
// each control request unanswered, and the driver waits 5 s for each: read one by one before the stream opens, the
// controls held the picture back for a minute. The first two that go unanswered in a row cost their waits; the rest
// are taken as unreadable for this connection, and read again at the next.
TEST_F(SystemCameraSession, ACameraThatLeavesItsControlsUnansweredStreamsAfterTwoWaits)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    const auto replug = [this](const char* fault) {
        sim->run("unplug");
        if (!waitUntil([this] { return !session->isReachability() && !session->device().busProber(); }, 10s))
            return false;
        sim->run(fault);
        sim->run("clear-log");
        view.rendering = false;
        sim->run("plug");
        return waitUntil([this] { return view.rendering && session->device().busProber(); }, 150s);
    };
    const auto readControls = [this] {
        std::vector<bool> supported;
        session->command().post([&, prober = session->device().busProber()] {
            supported = {prober->exposureTimeSupported(), prober->autoFocusSupported(), prober->brightSupported(),
                         prober->afFocusSupported()};
        });
        session->command().waitUntilIdle();
        return supported;
    };
    ASSERT_TRUE(replug("fault no-answer count=always"));
    QStringList log = sim->log();
    log = log.mid(0, log.indexOf(QRegularExpression("stream on .*")));
    const QStringList unanswered = log.filter("(no answer)");
    // The controls go through the driver; the bus probe's requests of the device's texts do not.
    const QStringList controls = unanswered.filter(QRegularExpression("^(XU|DRIVER|CTRL) "));
    EXPECT_EQ(controls.size(), 2) << unanswered.join('\n').toStdString();
    EXPECT_EQ(unanswered.size() - controls.size(), 1) << unanswered.join('\n').toStdString();
    EXPECT_EQ(readControls(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(appLog().contains("control requests in a row unanswered"));
    // Nor is the mains frequency waited for, which would hold up the commands behind it once more.
    EXPECT_EQ(sim->log().filter("CTRL Power Line Frequency"), QStringList());

    ASSERT_TRUE(replug("fault none"));
    EXPECT_EQ(readControls(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(sim->log().contains("CTRL Power Line Frequency = 2"));
    EXPECT_TRUE(sim->log().filter("(no answer)").isEmpty());

    // A camera that was only slow to answer its first request, as one busy just after it was plugged in, answers the
    // rest: only that control is unreadable, and its image processor's version, which tells the screens how to poll
    // its button and run its focus, is read.
    ASSERT_TRUE(replug("fault no-answer selector=2 count=1"));
    EXPECT_EQ(sim->log().filter("(no answer)").size(), 1) << sim->log().join('\n').toStdString();
    EXPECT_EQ(readControls(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(session->device().ispVersion(), "ZN-ISP 2.4.1");
    EXPECT_TRUE(waitUntil([&] { return sim->log().contains("CTRL Power Line Frequency = 2"); }));

    // A request left unanswered later, as a poll of a module's button, leaves the next open as it was.
    sim->run("fault no-answer selector=1 count=2");
    session->command().skrim_getHardshotStatus();
    session->stopStreaming();
    session->command().waitUntilIdle();
    sim->run("clear-log");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    EXPECT_TRUE(waitUntil([&] { return sim->log().contains("CTRL Power Line Frequency = 2"); }));
}

// The slider writes the exposure at each step of a drag. Behind a request that the camera leaves unanswered, such as
// the shutter poll, which the driver waits 5 s for at each of its two requests, the steps wait: only the newest is
// written, and the shot asked after them comes once the poll has given up.
TEST_F(SystemCameraSession, ADragOfTheExposureBehindAnUnansweredRequestWritesOnlyItsNewestValue)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    sim->run("fault no-answer count=always");
    sim->run("clear-log");
    session->command().skrim_getHardshotStatus();
    for (int step = 0; step < 20; ++step)
        session->command().skrim_setManualExposureValue(1000 + 100 * step);
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 1; }, 25s));
    // The still waits for none of them; the packet of its shot comes after the writes.
    session->command().waitUntilIdle();
    EXPECT_EQ(sim->log().filter("1/15 6:"), QStringList{"SET 1/15 6: 7A 30 B9 54 0B A7 (busy)"});
}

TEST_F(SystemCameraSession, TheExtensionUnitAnswersTheFocusQueriesAndTheTerminalsVersionStaysOutOfReach)
{
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    const std::shared_ptr<SKBusProber> prober = session->device().busProber();
    sim->run("clear-log");
    QString firmware;
    std::vector<long> focus;
    bool customTaken = false;
    session->command().post([&] {
        SKBusProber& camera = *prober;
        firmware = camera.skrim_getDeviceFWVersion();
        // As read when the camera was opened: selector 22 in automatic focus, the focus control idle.
        focus = {camera.afFocusSupported(), camera.afFocus(), camera.customFocusState()};
        customTaken = camera.setCustomAfFocus(5);
        focus.push_back(camera.skrimDeviceFocusStatus());
        focus.push_back(camera.custonFocus());
        camera.resetCustomFocus();
        focus.push_back(camera.custonFocus());
    });
    session->command().waitUntilIdle();
    EXPECT_EQ(firmware, "");
    EXPECT_EQ(session->command().skrim_getDeviceFWVersion(), SKCommand::kNoVersion);
    EXPECT_EQ(focus, (std::vector<long>{1, 1, 0, 0, 0x44, 0}));
    EXPECT_TRUE(customTaken);
    const QStringList log = sim->log();
    EXPECT_TRUE(log.contains("SET 1/29 256: 7A 10 (busy)")) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("GET 1/29 256 (busy)"));
    EXPECT_TRUE(log.contains("XU SET 9/18 6: 7A 21 00 05 00 A7"));
}

TEST_F(SystemCameraSession, TheDevicesButtonGivesAStillByThePoll)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    QSignalSpy presses(&Notifications::shared(), &Notifications::takePhoto);
    QObject::connect(&Notifications::shared(), &Notifications::takePhoto, &*session,
                     [this] { session->command().skrim_takePhoto(); });
    sim->run("press");
    session->command().skrim_getHardshotStatus();
    ASSERT_TRUE(receives(1));
    EXPECT_EQ(presses.size(), 1);
    // The press is told once.
    session->command().skrim_getHardshotStatus();
    session->command().waitUntilIdle();
    QTest::qWait(100);
    EXPECT_EQ(presses.size(), 1);
    EXPECT_TRUE(sim->log().contains("XU SET 3/1 4: 05 10 00 FF"));
}

TEST_F(SystemCameraSession, ConnectingAgainReadsTheVersionOnceMore)
{
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    EXPECT_EQ(sim->log().filter("XU GET 9/29 64").size(), 1);
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
    EXPECT_EQ(session->device().busProber(), nullptr);
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }, 20s));
    EXPECT_EQ(sim->log().filter("XU GET 9/29 64").size(), 2);
}

TEST_F(SystemCameraSession, EachTakePhotoGivesAPairNumberedInOrder)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    QStringList prefixes;
    QObject::connect(&*session, &SKUVCManager::receivedPairFiles,
                     [&](const QString&, const QString&, const QString& prefix) { prefixes << prefix; });
    for (int shot = 0; shot < 3; ++shot) {
        session->command().skrim_takePhoto();
        ASSERT_TRUE(receives(shot + 1));
    }
    ASSERT_EQ(prefixes.size(), 3);
    for (int shot = 0; shot < 3; ++shot)
        EXPECT_TRUE(prefixes[shot].endsWith(QString("_%1").arg(shot))) << prefixes[shot].toStdString();
    // A still from the stream is one frame, kept twice.
    EXPECT_GT(received[0].pageBytes, 0);
    EXPECT_EQ(received[0].pageCrc, received[0].laserCrc);
}

// A click and a page turn recognised in the same moment ask two shots before the next frame, as the helper's road
// answers each with a pair: the screens wait for two, and would tell the second as missing 15 s later.
TEST_F(SystemCameraSession, TwoShotsAskedBeforeTheNextFrameGiveTwoPairsOfFramesAfterBoth)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    QStringList pages;
    QObject::connect(&*session, &SKUVCManager::receivedPairFiles,
                     [&](const QString& page, const QString&) { pages << page; });
    session->command().skrim_takePhoto();
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return pages.size() == 2; }, 10s)) << pages.size();
    QTest::qWait(500);
    EXPECT_EQ(pages.size(), 2);
    EXPECT_NE(pages[0], pages[1]);
    EXPECT_EQ(QImage(pages[1]).size(), QSize(1536, 1152));
}

// The kernel keeps the take-photo packet from the device on this road, and the still is the stream's frame: it waits
// for none of the requests on the commands' queue, as a poll of a button that the camera leaves unanswered for seconds,
// after which the page that it shows may have been turned, and the next spread taken twice.
TEST_F(SystemCameraSession, AShotWaitsForNoRequestOfTheCameraBeforeItsFrameIsTaken)
{
    ASSERT_TRUE(streamBehindAnUnansweredPoll(3000));
    // Nor for a write that the kernel keeps from the camera terminal on this road, as of the colour mode's profile.
    session->command().skrim_switch_iq(true);
    QElapsedTimer asked;
    asked.start();
    session->command().skrim_takePhoto();
    ASSERT_TRUE(receives(1));
    EXPECT_LT(asked.elapsed(), 1500);
    EXPECT_EQ(sim->log().filter(formatText("call %d waits", _IOC_NR(UVCIOC_CTRL_QUERY))).size(), 1);
}

// A setting that the user changes just before the shot, as the automatic focus set off and on again, is made before
// its still is wanted, in the order of the commands, even where it waits behind a request that the camera leaves
// unanswered: the frame after the shot is of the camera so set.
TEST_F(SystemCameraSession, AShotWantsItsStillOnlyOnceTheSettingsAskedBeforeItAreMade)
{
    ASSERT_TRUE(streamBehindAnUnansweredPoll(2000));
    session->command().skrim_autoFocus();
    std::optional<QStringList> focusAtThePair;
    QObject here;
    QObject::connect(&*session, &SKUVCManager::receivedPairFiles, &here, [&] {
        if (!focusAtThePair)
            focusAtThePair = sim->log().filter("CTRL Focus, Automatic Continuous");
    });
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return focusAtThePair.has_value(); }, 20s));
    EXPECT_EQ(*focusAtThePair,
              QStringList({"CTRL Focus, Automatic Continuous = 0", "CTRL Focus, Automatic Continuous = 1"}));
}

// Frames with no bytes used, marked as errors or cut short, as a shot is asked, are no still: the shot is taken once,
// whole, from the first frame that can be read after them.
TEST_F(SystemCameraSession, AShotAskedAsFramesComeThatCannotBeReadIsTakenOnceFromTheNextWholeFrame)
{
    QStringList pages;
    QObject::connect(&*session, &SKUVCManager::receivedPairFiles,
                     [&](const QString& page, const QString&) { pages << page; });
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    for (const char* fault : {"fault empty-frame count=4", "fault broken-frame count=4", "fault cut-frame count=4"}) {
        SCOPED_TRACE(fault);
        const qsizetype before = received.size();
        sim->run(fault);
        session->command().skrim_takePhoto();
        ASSERT_TRUE(receives(before + 1));
        QTest::qWait(500);
        EXPECT_EQ(received.size(), before + 1);
        ASSERT_EQ(pages.size(), before + 1);
        const QImage page(pages.back());
        EXPECT_EQ(page.size(), QSize(1536, 1152));
        const QRgb corner = page.pixel(page.width() - 8, page.height() - 8);
        EXPECT_GT(qGray(corner), 0) << "a frame's rows never filled come out black";
        sim->run("fault none");
    }
}

TEST_F(SystemCameraSession, ACameraThatTheDriverSetsToAnotherSizeStreamsAtTheSizeAskedForAndTellsItsOwn)
{
    // The camera answers the driver's probe of the stream with a size of its own, which the driver takes.
    sim->run("fault probe-size");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(view.last.size, QSize(1536, 1152));
    // Its frames of 16:9 keep their shape in the frame of 4:3: 1536x864, with 144 rows of black above and below.
    // Stretched, the page would be a third taller than it lies.
    const auto rowIsBlack = [&](int row) {
        const auto* luma = reinterpret_cast<const uint8_t*>(view.last.biPlanar.constData()) + qsizetype(row) * 1536;
        return std::all_of(luma, luma + 1536, [](uint8_t value) { return value < 4; });
    };
    for (const int row : {0, 140, 1011, 1151})
        EXPECT_TRUE(rowIsBlack(row)) << row;
    EXPECT_FALSE(rowIsBlack(576));
    // Its still is the picture alone: with the bands, the page's edges were found at theirs.
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 1; }, 15s));
    const QImage still(receivedPages.front());
    EXPECT_EQ(still.size(), QSize(1536, 864));
    const QImage grey = still.convertToFormat(QImage::Format_Grayscale8);
    EXPECT_GT(qGray(grey.pixel(still.width() / 2, 0)), 12) << "a band is left in the still";
    EXPECT_GT(qGray(grey.pixel(still.width() / 2, still.height() - 1)), 12) << "a band is left in the still";
    const QString told = appLog();
    EXPECT_TRUE(told.contains("will open video format: NV12 1536x1152"));
    EXPECT_TRUE(told.contains("active video format: NV12 1920x1080")) << "the log tells the format that streams";
}

TEST_F(SystemCameraSession, EveryCallOfTheRoadThatASignalInterruptsIsMadeAgain)
{
    // From the search for the node on, through the camera control's reads, to the stream and its stills; signals that
    // come one after another interrupt a call again and again.
    sim->run("interrupted-calls 3");
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }));
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }, 20s));
    EXPECT_EQ(session->command().skrim_get_FW(), "ZN-ISP 2.4.1");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    session->command().skrim_takePhoto();
    EXPECT_TRUE(receives(1));
    EXPECT_FALSE(session->streamStartFailed());
}

TEST_F(SystemCameraSession, UnpluggingStopsTheStreamAndItResumesUnaidedWhenPluggedBack)
{
    std::vector<bool> notices;
    QObject::connect(&*session, &SKUVCManager::deviceReachability, [&](bool present) { notices.push_back(present); });
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());

    for (int cycle = 0; cycle < 3; ++cycle) {
        sim->run("unplug");
        ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
        EXPECT_FALSE(view.rendering);
        sim->run("plug");
        ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 20s));
        ASSERT_TRUE(framesArrive());
    }
    EXPECT_EQ(notices, (std::vector<bool>{false, true, false, true, false, true}));

    session->stopStreaming();
    sim->run("unplug");
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }, 10s));
    QTest::qWait(300);
    EXPECT_FALSE(view.rendering);
}

// A process that has as many files open as its limit lets it, as one that leaks them or whose limit is low, has each
// open of the camera's node refused for want of a descriptor (EMFILE): at a plug, or at the start of a stream that
// broke off. The user is told so, not that no scanner is connected, and the camera is looked at until it opens, and
// then streams without a replug. The search gave up after its ten seconds, as for a node that never came, and a
// restart of the stream took the node for one that had gone: the scanner stayed told as not connected until it was
// plugged in again.
TEST_F(SystemCameraSession, ACameraThatTheProgramHasNoDescriptorLeftToOpenIsToldSoAndStreamsOnceItHas)
{
    const auto told = [](const char* line) { return appLog().contains(line); };
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    for (const QStringList& breaks : {QStringList{"unplug", "plug"}, QStringList{"fault stream-error"}}) {
        SCOPED_TRACE(breaks.join(", ").toStdString());
        if (breaks.front() == "unplug") {
            sim->run("unplug");
            ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
        }
        sim->run("node-access no-descriptor");
        for (const QString& order : breaks)
            sim->run(order);
        EXPECT_TRUE(waitUntil([&] { return !session->cameraAccessAdvice().isEmpty() || told("did not appear"); }, 30s));
        EXPECT_TRUE(session->cameraAccessAdvice().startsWith(
            localized(
                "本程序打开的文件数已达到系统上限，无法打开扫描仪的摄像头（%@）。请重新启动本程序；摄像头一能打开就会自"
                "动连接。")
                .section("%@", 0, 0)));
        sim->run("node-access granted");
        EXPECT_TRUE(waitUntil([this] { return session->isReachability() && view.rendering; }, 20s));
        EXPECT_TRUE(framesArrive());
        EXPECT_TRUE(session->cameraAccessAdvice().isEmpty());
    }
    EXPECT_FALSE(told("did not appear"));
}

/// Beside the scanner, the machine has another camera, on port 3.
class SystemCameraBesideAnotherCamera : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .webcamPort = 3}; }
};

// Between the search that found the camera at its node and the opens of its camera control and stream, its driver
// may let go of it and bind to it again under another number, as at a reset, while another camera plugged in at that
// moment takes the number that it had. The node opened there is that other camera's, which is no node of the
// scanner's: it is looked for again, as one whose node has gone, and streams from its new node.
TEST_F(SystemCameraBesideAnotherCamera, ACameraWhoseNodeAnotherCameraTookBeforeItWasOpenedIsFoundAgainAndStreams)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability() && !session->device().busProber(); }, 10s));
    // The opens of the camera control and of the stream wait on the commands' queue, after the search.
    std::promise<void> release;
    auto released = qScopeGuard([&] { release.set_value(); });
    session->command().post([held = release.get_future().share()] { held.wait(); });
    sim->run("clear-log");
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }, 20s));
    const QString found = session->device().captureDevice().value_or(CaptureDevice()).path();
    sim->run("reset taken");
    ASSERT_EQ(sim->log().filter("reset: the other camera takes " + found).size(), 1)
        << sim->log().join('\n').toStdString();
    released.dismiss();
    release.set_value();
    EXPECT_TRUE(waitUntil([this] { return session->isReachability() && view.rendering; }, 20s));
    EXPECT_TRUE(framesArrive()) << appLog().toStdString();
    EXPECT_NE(session->device().captureDevice().value_or(CaptureDevice()).path(), found);
    EXPECT_TRUE(session->cameraFormatAdvice().isEmpty()) << session->cameraFormatAdvice().toStdString();
}

/// The mean difference of grey between two stills of the same size, in steps of 255.
double greyDifference(const QImage& one, const QImage& other)
{
    if (one.isNull() || one.size() != other.size())
        return 255;
    double sum = 0, count = 0;
    for (int row = 0; row < one.height(); row += 8)
        for (int column = 0; column < one.width(); column += 8, ++count)
            sum += std::abs(qGray(one.pixel(column, row)) - qGray(other.pixel(column, row)));
    return sum / count;
}

// A device that goes while it streams leaves its node for a moment, the driver handing its buffers back marked as
// errors, each queued again at once, before every call fails with ENODEV; so does the driver that lets go of a device
// that is reset, which it binds to again under a new node. Neither is a frame: a shot asked for as the device goes
// gives no still of them, and the stream comes back when the device does, its shots taken as before. Drained as they
// came, those buffers held the stream's thread, which logged each one, hundreds in the moment before the node went. A
// device that goes in the middle of a frame has the driver hand on what came of it, marked as an error: no still
// either.
TEST_F(SystemCameraSession, ADeviceThatGoesWhileItStreamsGivesNoStillOfTheBuffersHandedBackAndComesBack)
{
    std::vector<bool> notices;
    QObject::connect(&*session, &SKUVCManager::deviceReachability, [&](bool present) { notices.push_back(present); });
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    for (const char* loss : {"unplug", "fault unplug-mid-frame", "reset"}) {
        SCOPED_TRACE(loss);
        const bool unplugged = std::strcmp(loss, "reset") != 0;
        notices.clear();
        const QString nodeBefore = session->device().captureDevice()->path();
        const qsizetype stillsBefore = received.size();
        const qsizetype dropsBefore = appLog().count("drop video frame");
        session->command().skrim_takePhoto();
        sim->run(loss);
        ASSERT_TRUE(waitUntil([&] { return !notices.empty() || (!unplugged && !view.rendering); }, 10s));
        if (unplugged) {
            EXPECT_EQ(notices, std::vector<bool>{false});
            QTest::qWait(500);
            sim->run("plug");
        }
        ASSERT_TRUE(waitUntil([&] { return view.rendering; }, 20s));
        EXPECT_LT(appLog().count("drop video frame") - dropsBefore, 60);
        ASSERT_TRUE(framesArrive());
        if (!unplugged) {
            EXPECT_NE(session->device().captureDevice()->path(), nodeBefore);
        }
        QTest::qWait(300);
        EXPECT_LE(received.size(), stillsBefore + 1) << "a still of the buffers handed back, or of the next stream";
    }
    const qsizetype stills = received.size();
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return received.size() > stills; }, 15s));
    const QImage page(receivedPages.back());
    ASSERT_EQ(page.size(), QSize(1536, 1152));
    for (const QString& still : receivedPages)
        EXPECT_LT(greyDifference(QImage(still), page), 8) << qPrintable(still);
    EXPECT_EQ(gaveUp.size(), 0);
}

// Unplugged in the middle of any call of the stream, its start's or a frame's, the video core answers it with ENODEV:
// the device is told as gone, not as a camera that cannot be streamed, the step of a start named in the log, and the
// stream resumes when it is plugged back.
TEST_F(SystemCameraSession, UnpluggedDuringAnyCallOfTheStreamItIsToldAsGoneAndResumesWhenBack)
{
    std::vector<bool> notices;
    QObject::connect(&*session, &SKUVCManager::deviceReachability, [&](bool present) { notices.push_back(present); });
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    // By the number of the ioctl, or the mmap of a buffer's; the first is the first call on the node that the stream
    // opens once it has asked the node which camera it is.
    for (const auto& [call, step] : {std::pair{5, "VIDIOC_S_FMT"},
                                     {9, "VIDIOC_QUERYBUF"},
                                     {skrim::sim::kMapCall, "mmap"},
                                     {15, "VIDIOC_QBUF"},
                                     {18, "VIDIOC_STREAMON"},
                                     {17, ""}}) {
        SCOPED_TRACE(call);
        const bool ofTheStart = *step != 0;
        if (ofTheStart) {
            sim->run("unplug");
            ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
        }
        notices.clear();
        sim->run(formatText("fault unplug-at-call selector=%d", call));
        if (ofTheStart)
            sim->run("plug");
        ASSERT_TRUE(waitUntil([&] { return notices.size() == (ofTheStart ? 2u : 1u) && !notices.back(); }, 20s));
        EXPECT_TRUE(sim->log().contains(formatText("unplug at call %d", call)));
        EXPECT_FALSE(view.rendering);
        if (ofTheStart) {
            EXPECT_TRUE(appLog().contains(formatText("the camera refused %s: No such device", step))) << step;
        }
        sim->run("fault none");
        sim->run("plug");
        ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 20s));
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(notices.back(), true);
    }
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_FALSE(session->streamStartFailed());
}

// The screen tells a shot that the stream's end kept from coming as missing, and the user scans that page again: the
// first frame of the next stream, of whatever lies on the desk by then, must not come as that shot.
TEST_F(SystemCameraSession, APhotoAskedForAsTheDeviceGoesIsNotTakenFromTheNextStream)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    // The frames come seconds apart, so that the device goes before the one after the request.
    sim->run("fault slow ms=4000 on=video count=always");
    QTest::qWait(500);
    session->command().skrim_takePhoto();
    session->command().waitUntilIdle();
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
    sim->run("fault none");
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 20s));
    ASSERT_TRUE(framesArrive());
    QTest::qWait(500); // for a pair of the first frame to be written
    EXPECT_EQ(received.size(), 0);

    // A photo asked for on the stream is taken as before.
    session->command().skrim_takePhoto();
    EXPECT_TRUE(receives(1));
}

// A camera pulled out and another plugged in at once, between two frames or in the middle of a dequeue, while a still
// is asked for: the kernel gives the other the next node, as this program still holds the old one open, and it is found
// there and streams. The still is not taken from the other camera's stream, nor twice, and one asked for then is taken
// once.
TEST_F(SystemCameraSession, APhotoAskedForAsTheCameraIsSwappedAtOnceIsNotTakenFromTheOther)
{
    QStringList pages;
    QObject::connect(&*session, &SKUVCManager::receivedPairFiles,
                     [&](const QString& page, const QString&) { pages << page; });
    std::vector<bool> notices;
    QObject::connect(&*session, &SKUVCManager::deviceReachability, [&](bool present) { notices.push_back(present); });
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    for (const bool inADequeue : {false, true}) {
        SCOPED_TRACE(inADequeue ? "in a dequeue" : "between two frames");
        const QString before = session->device().captureDevice()->path();
        notices.clear();
        // The frames come seconds apart, so that the camera goes before the one after the request.
        sim->run("fault slow ms=3000 on=video count=always");
        QTest::qWait(500);
        session->command().skrim_takePhoto();
        session->command().waitUntilIdle();
        if (inADequeue) {
            sim->run(formatText("fault replug-at-call selector=%d", _IOC_NR(VIDIOC_DQBUF)));
            ASSERT_TRUE(waitUntil([this] { return sim->log().contains("replug at call 17"); }, 20s));
        } else {
            sim->run("unplug");
        }
        sim->run("fault none");
        if (!inADequeue)
            sim->run("plug");
        ASSERT_TRUE(waitUntil(
            [&] {
                return !notices.empty() && notices.front() == false && notices.back() == true &&
                       session->isReachability() && view.rendering;
            },
            20s));
        ASSERT_TRUE(framesArrive());
        EXPECT_NE(session->device().captureDevice()->path(), before);
        QTest::qWait(500);
        EXPECT_EQ(received.size(), 0);

        session->command().skrim_takePhoto();
        ASSERT_TRUE(receives(1));
        QTest::qWait(500);
        EXPECT_EQ(received.size(), 1);
        EXPECT_EQ(pages.size(), 1);
        received.clear();
        pages.clear();
    }
    EXPECT_FALSE(session->streamStartFailed());
}

TEST_F(SystemCameraSession, ADriverThatLetsGoOfTheCameraIsTakenAsItsRemovalAndTheNewNodeStreams)
{
    std::vector<bool> notices;
    QObject::connect(&*session, &SKUVCManager::deviceReachability, [&](bool present) { notices.push_back(present); });
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    ASSERT_EQ(session->device().captureDevice()->path(), "/dev/video0");

    // As after a USB reset: the device stays on the bus, so no removal comes, while its node goes and the driver makes
    // another, under the next number as the old one is still open.
    for (const QString node : {"/dev/video1", "/dev/video2"}) {
        sim->run("reset");
        ASSERT_TRUE(waitUntil([&] { return !notices.empty() && !notices.back(); }, 10s)) << node.toStdString();
        ASSERT_TRUE(waitUntil([&] { return view.rendering && session->isReachability(); }, 20s));
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(session->device().captureDevice()->path(), node);
    }
    EXPECT_EQ(notices, (std::vector<bool>{false, true, false, true}));
    // The camera control reaches the new node.
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    sim->run("clear-log");
    session->command().skrim_getHardshotStatus();
    session->command().waitUntilIdle();
    EXPECT_TRUE(sim->log().contains("XU GET 3/1 4")) << sim->log().join('\n').toStdString();

    // Not streaming, the loss is found at the next open.
    session->stopStreaming();
    sim->run("reset");
    QTest::qWait(500);
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return view.rendering; }, 20s));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(session->device().captureDevice()->path(), "/dev/video3");
    EXPECT_FALSE(session->streamStartFailed());
}

// A program that held the camera's node open as the scanner was pulled out keeps its number, as the kernel frees it
// only at the last close: plugged in again, the camera comes at the next number, is found there and streams, while the
// other program's open of the old node answers as one whose device has gone.
TEST_F(SystemCameraSession, ACameraPluggedInAgainWhileAnotherProgramHoldsItsOldNodeStreamsAtItsNewNumber)
{
    ASSERT_TRUE(session->device().captureDevice());
    ASSERT_EQ(session->device().captureDevice()->path(), "/dev/video0");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    session->stopStreaming();
    session->command().waitUntilIdle();
    QProcess other;
    other.start(programPath("skrim-sim-camera-holder"), {"/dev/video0"});
    ASSERT_TRUE(other.waitForReadyRead(10000)) << other.readAllStandardError().toStdString();
    const auto closeOther = qScopeGuard([&] {
        other.closeWriteChannel();
        other.waitForFinished(10000);
    });
    session->openDeviceWithOpenGLView(&view, true);

    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }, 20s));
    EXPECT_TRUE(sim->log().contains("plug: the camera comes at /dev/video1"));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(session->device().captureDevice()->path(), "/dev/video1");
    EXPECT_FALSE(session->streamStartFailed());
    EXPECT_EQ(session->cameraBusyAdvice(), "");
}

TEST_F(SystemCameraSession, ACameraThatAnotherProgramStreamsIsToldAsUsedAndStreamsByItselfOnceLetGo)
{
    // The driver lets one open at a time configure and stream the camera: the other's setting of the format is busy.
    ASSERT_TRUE(session->device().captureDevice());
    const CaptureDevice camera = *session->device().captureDevice();
    const QList<CaptureDeviceFormat> formats = camera.formats();
    const std::optional<CaptureDeviceFormat> format = SKUVCManager::getAVCaptureDeviceFormat(formats, {1536, 1152});
    ASSERT_TRUE(format);
    std::mutex framesMutex;
    std::vector<std::chrono::steady_clock::time_point> othersFrames;
    CaptureSession other(
        [&](const SampleBuffer&) {
            const std::lock_guard lock(framesMutex);
            othersFrames.push_back(std::chrono::steady_clock::now());
        },
        {});
    ASSERT_TRUE(other.start(camera, *format, format->videoSupportedFrameRateRanges.back()));

    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
    EXPECT_TRUE(session->streamStartFailed());
    EXPECT_FALSE(view.rendering);
    EXPECT_TRUE(appLog().contains("创建设备输入流出错"));
    EXPECT_EQ(session->cameraBusyAdvice(),
              localized("扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。"));
    // Looked at again while the other streams, told once, and in silence: each start tried logged its formats, rates
    // and refusals, 34 lines every 2 s. The other's stream goes on undisturbed.
    const qsizetype linesTold = appLog().count(u'\n');
    const size_t othersFramesBefore = [&] {
        const std::lock_guard lock(framesMutex);
        return othersFrames.size();
    }();
    sim->run("clear-log");
    ASSERT_TRUE(waitUntil([this] { return nodeOpens().size() >= 4; }, 20s));
    EXPECT_FALSE(view.rendering);
    EXPECT_EQ(gaveUp.size(), 1);
    // The other's stream runs in this process and logs each frame that it drops as it falls behind, as on a loaded
    // machine or under the address checks: not a line of the looks.
    QStringList linesOfTheLooks = appLog().split(u'\n').mid(linesTold);
    linesOfTheLooks.removeIf([](const QString& line) { return line.isEmpty() || line.contains("drop video frame"); });
    EXPECT_LE(linesOfTheLooks.size(), 2) << linesOfTheLooks.join(u'\n').toStdString();
    EXPECT_EQ(sim->log().filter("on the main thread"), QStringList()) << "the looks hold up no window";
    EXPECT_TRUE(other.isRunning());
    {
        // Its frames went on coming through the looks, which take a few seconds: a look that took the camera from it
        // would have stopped them. Counted, not timed, as a loaded machine may hold any thread for a while.
        const std::lock_guard lock(framesMutex);
        EXPECT_GE(othersFrames.size(), othersFramesBefore + 4);
    }

    // Once the other has let it go, the camera streams without a replug or another open.
    other.stop();
    ASSERT_TRUE(framesArrive());
    EXPECT_TRUE(view.rendering);
    EXPECT_FALSE(session->streamStartFailed());
    EXPECT_EQ(session->cameraBusyAdvice(), "");
    EXPECT_EQ(gaveUp.size(), 1);
}

// uvcvideo sets the camera's streaming interface back as its node is closed, and waits for the USB timeout of 5 s where
// the camera answers no more: the window does not wait for that as the stream stops. The camera stays the stopped
// stream's until its close has been answered, as another open finds, and the next stream opens once it has.
TEST_F(SystemCameraSession, TheWindowDoesNotWaitForTheCloseOfTheCameraWhichTheNextStreamWaitsFor)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    const CaptureDevice camera = *session->device().captureDevice();
    const std::optional<CaptureDeviceFormat> format =
        SKUVCManager::getAVCaptureDeviceFormat(camera.formats(), {1536, 1152});
    ASSERT_TRUE(format);
    // The other open's close waits as well, whichever comes first.
    sim->run(formatText("fault slow-call selector=%d ms=3000 count=2", _IOC_NR(VIDIOC_STREAMOFF)));
    session->stopStreaming();
    {
        CaptureSession other([](const SampleBuffer&) {}, {});
        EXPECT_FALSE(other.start(camera, *format, format->videoSupportedFrameRateRanges.back()));
        EXPECT_TRUE(other.wasBusy()) << "the camera was closed before the stop returned";
    }
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    EXPECT_FALSE(session->streamStartFailed());
    EXPECT_EQ(session->cameraBusyAdvice(), "");
    EXPECT_EQ(sim->log().filter("call 19 waits").size(), 2);
}

/// While it lives, the commands' queue runs each task that the main thread posts before the main thread takes its next
/// step, as a machine may schedule the two at any moment: both run on one core, the queue's thread under a real-time
/// policy, which the kernel runs as soon as it is woken. Made and ended on the main thread.
class QueueAheadOfTheMainThread {
public:
    explicit QueueAheadOfTheMainThread(SKCommand& command)
    {
        command.post([this] { queue_ = pid_t(gettid()); });
        command.waitUntilIdle();
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        const sched_param ahead{.sched_priority = 1};
        isInForce_ = sched_getaffinity(0, sizeof mainCores_, &mainCores_) == 0 &&
                     sched_getaffinity(queue_, sizeof queueCores_, &queueCores_) == 0 &&
                     sched_setaffinity(0, sizeof one, &one) == 0 && sched_setaffinity(queue_, sizeof one, &one) == 0 &&
                     sched_setscheduler(queue_, SCHED_FIFO, &ahead) == 0;
    }
    ~QueueAheadOfTheMainThread()
    {
        const sched_param normal{.sched_priority = 0};
        sched_setscheduler(queue_, SCHED_OTHER, &normal);
        sched_setaffinity(queue_, sizeof queueCores_, &queueCores_);
        sched_setaffinity(0, sizeof mainCores_, &mainCores_);
    }
    QueueAheadOfTheMainThread(const QueueAheadOfTheMainThread&) = delete;
    QueueAheadOfTheMainThread& operator=(const QueueAheadOfTheMainThread&) = delete;

    /// False without the right to a real-time policy.
    [[nodiscard]] bool isInForce() const { return isInForce_; }

private:
    pid_t queue_ = 0;
    cpu_set_t mainCores_{};
    cpu_set_t queueCores_{};
    bool isInForce_ = false;
};

// Nor does the main thread make any other call of the driver as streams start and stop: the commands' queue closes each
// camera, and the main thread's hold of it must be let go before that close, not after it. The queue is run ahead of
// the main thread at each stop, so that a hold kept over the post is the last one every time: left to the scheduler,
// the queue came to it first at 1 or 2 of 20 stops, and runs of 50 caught a hold kept in 4 of 12.
TEST_F(SystemCameraSession, TheMainThreadMakesNoCallOfTheDriverAsStreamsStartAndStop)
{
    session->command().waitUntilIdle();
    sim->run("clear-log");
    constexpr int kRounds = 50;
    bool isAhead = true;
    for (int round = 0; round < kRounds; ++round) {
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        const QueueAheadOfTheMainThread ahead(session->command());
        isAhead = isAhead && ahead.isInForce();
        session->stopStreaming();
        session->command().waitUntilIdle();
    }
    session->command().waitUntilIdle();
    // Without the right to a real-time policy the two threads still share one core, which caught such a hold put back
    // in 6 of 6 runs, where a skip caught none.
    EXPECT_EQ(sim->log().filter("on the main thread"), QStringList())
        << (isAhead ? "with the queue ahead" : "the queue and the main thread on one core, without a real-time policy");
    EXPECT_EQ(sim->log().filter(QRegularExpression("^stream on")).size(), kRounds);
}

// uvcvideo may hold a call of the stream for its USB timeout of seconds where the camera answers no more: the agreement
// of the format or the rate, the request of buffers, the start of the stream, its stop at the close, or the setting of
// the mains frequency. The window goes on meanwhile, as a timer of its thread shows.
TEST_F(SystemCameraSession, TheWindowGoesOnWhileTheDriverHoldsACallOfTheStreamForSeconds)
{
    QElapsedTimer sinceTick;
    qint64 longestGapMs = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { longestGapMs = std::max(longestGapMs, sinceTick.restart()); });
    for (const unsigned long call :
         {VIDIOC_S_FMT, VIDIOC_S_PARM, VIDIOC_REQBUFS, VIDIOC_STREAMON, VIDIOC_STREAMOFF, VIDIOC_S_CTRL}) {
        SCOPED_TRACE(_IOC_NR(call));
        session->command().waitUntilIdle();
        sim->run("clear-log");
        sim->run(formatText("fault slow-call selector=%d ms=2000", _IOC_NR(call)));
        longestGapMs = 0;
        sinceTick.start();
        tick.start(10);
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        session->stopStreaming();
        std::atomic<bool> closed = false;
        session->command().post([&closed] { closed = true; });
        ASSERT_TRUE(waitUntil([&] { return closed.load(); }, 20s));
        tick.stop();
        EXPECT_EQ(sim->log().filter(formatText("call %d waits", _IOC_NR(call))).size(), 1);
        EXPECT_LT(longestGapMs, 1000);
    }
}

// The driver answers EBUSY at whichever step another open holds the camera: the setting of the format or the start of
// the stream, which are asked again as a camera may refuse its probe or its commit for a moment, or the request of
// buffers. Each is told so, and the next open streams once it has let go.
TEST_F(SystemCameraSession, ACameraThatTheDriverCallsBusyAtAnyStepOfItsStartIsToldAsUsedByAnotherProgram)
{
    const QString busy = localized("扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。");
    for (const unsigned long call : {VIDIOC_S_FMT, VIDIOC_REQBUFS, VIDIOC_STREAMON}) {
        SCOPED_TRACE(_IOC_NR(call));
        session->stopStreaming();
        session->command().waitUntilIdle();
        sim->run(formatText("fault call-error selector=%d errno=EBUSY count=%d", _IOC_NR(call),
                            call == VIDIOC_REQBUFS ? 1 : 3));
        QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
        EXPECT_TRUE(session->streamStartFailed());
        EXPECT_EQ(session->cameraBusyAdvice(), busy);
        // The driver is busy no more, and the stream is tried again by itself.
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(session->cameraBusyAdvice(), "");
    }
}

// A camera that refuses a step of its start for another cause, as one that stalls the driver's probe of the stream at
// the setting of the format while its driver cannot tell the format that it has, or a host controller that fails to
// select the stream's setting at its start, is told as a start that failed, with the step and its error in the log,
// and not as one used by another program.
TEST_F(SystemCameraSession, ACameraThatRefusesAStepOfItsStartIsToldAsAStartThatFailed)
{
    for (const auto& [call, error, told] :
         {std::tuple{VIDIOC_S_FMT, "ETIMEDOUT", "the camera refused VIDIOC_S_FMT: Connection timed out"},
          {VIDIOC_REQBUFS, "EIO", "the camera refused VIDIOC_REQBUFS: Input/output error"},
          {VIDIOC_QBUF, "EINVAL", "the camera refused VIDIOC_QBUF: Invalid argument"},
          {VIDIOC_STREAMON, "EPIPE", "the camera refused VIDIOC_STREAMON: Broken pipe"}}) {
        SCOPED_TRACE(told);
        session->stopStreaming();
        session->command().waitUntilIdle();
        sim->run(formatText("fault call-error selector=%d errno=%@ count=%d", _IOC_NR(call), error,
                            call == VIDIOC_STREAMON ? 3 : 1));
        if (call == VIDIOC_S_FMT)
            sim->run(formatText("fault call-error selector=%d errno=EINVAL", _IOC_NR(VIDIOC_G_FMT)));
        QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
        EXPECT_TRUE(session->streamStartFailed());
        EXPECT_EQ(session->cameraBusyAdvice(), "");
        EXPECT_EQ(session->busRoomAdvice(), "");
        EXPECT_TRUE(appLog().contains(told));
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        EXPECT_FALSE(session->streamStartFailed());
    }
}

// uvcvideo commits the stream that it agreed with the camera at the start of the stream, which the camera may stall or
// leave unanswered for a moment, as it may the probe: the start is asked again, and the camera streams, each shot one
// pair.
TEST_F(SystemCameraSession, AStartThatTheCameraRefusesForAMomentIsAskedAgain)
{
    for (const char* error : {"EPIPE", "EIO"}) {
        SCOPED_TRACE(error);
        session->stopStreaming();
        session->command().waitUntilIdle();
        sim->run("clear-log");
        sim->run(formatText("fault call-error selector=%d errno=%@ count=2", _IOC_NR(VIDIOC_STREAMON), error));
        QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
        const qsizetype before = received.size();
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(gaveUp.size(), 0);
        EXPECT_FALSE(session->streamStartFailed());
        EXPECT_EQ(sim->log().filter(QRegularExpression("^call 18 failed")).size(), 2);
        session->command().skrim_takePhoto();
        ASSERT_TRUE(receives(before + 1));
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(received.size(), before + 1);
    }
}

// A camera whose format cannot be set, as one that stalls every probe of the stream, streams in the format that its
// driver has, here MJPEG where NV12 was asked: its frames reach the view at the stream's size, and its stills are
// taken from them.
TEST_F(SystemCameraSession, ACameraWhoseFormatCannotBeSetStreamsInTheFormatThatItHas)
{
    sim->run(formatText("fault call-error selector=%d errno=EIO count=always", _IOC_NR(VIDIOC_S_FMT)));
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(view.last.size, QSize(1536, 1152));
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_FALSE(session->streamStartFailed());
    const QString told = appLog();
    EXPECT_TRUE(told.contains("will open video format: NV12 1536x1152"));
    EXPECT_TRUE(told.contains("active video format: MJPG 1536x1152")) << told.toStdString();
    session->command().skrim_takePhoto();
    ASSERT_TRUE(receives(1));
    EXPECT_GT(received[0].pageBytes, 0);
}

// Such a camera, at another size than the stream's, streams at the stream's size: its stills are its picture of 4:3
// within it, 1440x1080, one pair to each take-photo, and after it is plugged in again it streams and pairs as before.
TEST_F(SystemCameraSession, ACameraWhoseFormatCannotBeSetKeepsThePicturesShapeInItsStillsAcrossAReplug)
{
    QStringList pages;
    QObject::connect(&*session, &SKUVCManager::receivedPairFiles,
                     [&](const QString& page, const QString& laser) { pages << page << laser; });
    sim->run(formatText("fault call-error selector=%d errno=EIO count=always", _IOC_NR(VIDIOC_S_FMT)));
    session->setStreamSize({1920, 1080});
    for (int plugged = 0; plugged < 2; ++plugged) {
        SCOPED_TRACE(plugged);
        // Plugged in again, the stream opens again into the view remembered.
        if (plugged) {
            sim->run("unplug");
            ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
            sim->run("plug");
            ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }, 20s));
        } else {
            session->openDeviceWithOpenGLView(&view, true);
        }
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(view.last.size, QSize(1920, 1080));
        EXPECT_FALSE(session->streamStartFailed());
        session->command().skrim_takePhoto();
        ASSERT_TRUE(receives(plugged + 1));
        QTest::qWait(300);
        EXPECT_EQ(received.size(), plugged + 1);
    }
    EXPECT_EQ(appLog().count("active video format: MJPG 1536x1152"), 2);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(QSet<QString>(pages.begin(), pages.end()).size(), 4);
    for (const QString& path : pages)
        EXPECT_EQ(QImage(path).size(), QSize(1440, 1080)) << path.toStdString();
}

TEST_F(SystemCameraSession, ACameraThatAnotherProgramHoldsIsToldAsSuchAndStreamsOnceThatProgramHasEnded)
{
    ASSERT_TRUE(session->device().captureDevice());
    QProcess other;
    other.start(programPath("skrim-sim-camera-holder"), {session->device().captureDevice()->path()});
    ASSERT_TRUE(other.waitForReadyRead(10000)) << other.readAllStandardError().toStdString();
    ASSERT_EQ(other.readAllStandardOutput().trimmed(), "holding");

    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
    EXPECT_FALSE(view.rendering);
    EXPECT_FALSE(session->cameraBusyAdvice().isEmpty());

    // Killed, it lets go of nothing itself: the kernel closes what it held open, and the stream tried again starts.
    other.kill();
    ASSERT_TRUE(other.waitForFinished(10000));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(session->cameraBusyAdvice(), "");
}

TEST_F(SystemCameraSession, ACameraWhoseNodeTheUserMayNotOpenIsToldAsSuchAndFoundOnceItMay)
{
    QSignalSpy accessChanged(&*session, &SKUVCManager::cameraAccessChanged);
    const QString advice = localized(
        "扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。",
        "/dev/video0");
    // udev has given the node to another user's session at the seat: the opens made before go on, a new one is refused.
    sim->run("node-access denied");
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
    EXPECT_EQ(session->cameraAccessAdvice(), advice);
    EXPECT_EQ(session->cameraBusyAdvice(), "");
    EXPECT_FALSE(view.rendering);
    EXPECT_EQ(accessChanged.size(), 1);

    // Plugged in while the node refuses this user: the search for its camera ends in the same advice, where it ended
    // in a scanner that was not there.
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }));
    EXPECT_EQ(session->cameraAccessAdvice(), "");
    // The camera plugged in again takes the first free node, another while the one unplugged is still held open.
    sim->run("plug");
    ASSERT_TRUE(waitUntil([&] { return !session->cameraAccessAdvice().isEmpty(); }, 30s));
    const QString node = QRegularExpression(R"(/dev/video\d+)").match(session->cameraAccessAdvice()).captured();
    EXPECT_EQ(session->cameraAccessAdvice(), QString(advice).replace("/dev/video0", node));
    EXPECT_FALSE(session->isReachability());
    EXPECT_TRUE(appLog().contains("may not be opened: " + node + " refuses this user"));

    // Once the node is the user's again, as udev gives it back to this user's session when it is the seat's active
    // one again, the camera is found and streams into the view without a replug.
    sim->run("node-access granted");
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(session->cameraAccessAdvice(), "");
    EXPECT_EQ(accessChanged.size(), 4);
    EXPECT_EQ(appLog().count("refuses this user"), 2) << "a refusal looked at again is told once";
}

// Another program may open the camera's node between the search that found it and the open of its stream, of a driver
// that lets one program open a camera at a time: the scanner is told at once as one whose camera another program
// uses, and streams once that program lets it go. The node was taken for one that had gone, and the scanner told as
// unplugged for the ten seconds of the search for it.
TEST_F(SystemCameraSession, ACameraWhoseNodeAnotherProgramTakesBeforeTheOpenIsToldAsUsedAtOnce)
{
    const QString advice = localized("扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。");
    session->command().waitUntilIdle();
    sim->run("node-access busy");
    QStringList shown;
    const auto hintShown = [&] {
        const QString text = waitingHint(*session).text;
        if (shown.isEmpty() || shown.back() != text)
            shown += text;
        return text;
    };
    hintShown();
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return hintShown() == advice; }, 5s)) << shown.join(" | ").toStdString();
    EXPECT_FALSE(shown.join(u'\n').contains(localized("未连接扫描仪"))) << shown.join(" | ").toStdString();
    EXPECT_TRUE(appLog().contains("the camera's node /dev/video0 is held by another program"));

    sim->run("node-access granted");
    ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 10s));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(session->cameraAccessAdvice(), "");
}

// A driver that lets one program open a camera at a time refuses the open of its node as busy while another has it:
// plugged in then, the scanner is told as one whose camera another program uses, not as one that is not there, and
// its camera is found and streams once that program lets it go, without a replug. The search for it ended after ten
// seconds, which left the scanner unconnected until it was plugged in again.
TEST_F(SystemCameraSession, ACameraWhoseNodeAnotherProgramHoldsIsToldAsUsedAndFoundOnceLetGo)
{
    const QString advice = localized("扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。");
    ASSERT_TRUE(replugWithTheNode("busy"));
    EXPECT_EQ(session->cameraAccessAdvice(), advice);
    EXPECT_FALSE(session->isReachability());
    EXPECT_FALSE(view.rendering);

    sim->run("node-access granted");
    ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 10s));
    ASSERT_TRUE(framesArrive());
    EXPECT_TRUE(session->isReachability());
    EXPECT_EQ(session->cameraAccessAdvice(), "");
    session->command().skrim_takePhoto();
    EXPECT_TRUE(receives(1));
}

// The node of a camera that refused this user may be busy once it is the user's, as another program has opened it
// meanwhile, and refuse the user again later: the notice tells the node's last answer. Refused and then busy, the
// scanner was still told as one whose camera the system does not let the user use, for as long as the other held it.
TEST_F(SystemCameraSession, ACameraWhoseNodeRefusesTheUserAndThenIsBusyIsToldByItsLastAnswer)
{
    const QString busy = localized("扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。");
    const QString refused = localized(
        "扫描仪已连接，但系统不允许当前用户使用它的摄像头（%@）。请让管理员把你加入 video 组，然后注销并重新登录。",
        "/dev/video1");
    ASSERT_TRUE(replugWithTheNode("denied"));
    ASSERT_EQ(session->cameraAccessAdvice(), refused);
    for (const auto& [access, told] : {std::pair{"busy", busy}, {"denied", refused}, {"busy", busy}}) {
        SCOPED_TRACE(access);
        sim->run(formatText("node-access %@", access));
        EXPECT_TRUE(waitUntil([&] { return waitingHint(*session).text == told; }, 10s))
            << waitingHint(*session).text.toStdString();
        EXPECT_FALSE(session->isReachability());
    }
    sim->run("node-access granted");
    ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 10s));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(session->cameraAccessAdvice(), "");
}

TEST_F(SystemCameraSession, ACameraWithoutAFormatOfTheStreamSizeIsToldAsAStartThatFailed)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    session->setStreamSize({1234, 567});
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
    EXPECT_TRUE(session->streamStartFailed());
    EXPECT_FALSE(view.rendering);
    EXPECT_EQ(streamStarts(), 0);
    EXPECT_TRUE(appLog().contains("the camera offers no format of 1234x567"));

    session->setStreamSize(session->device().defaultVideoSize());
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    EXPECT_FALSE(session->streamStartFailed());
}

// A camera that sends its stream in a way that cannot be read, both fields one after the other or a format that the
// program does not read, in each of its formats of the size, or that has no format of the size, or lists none at all,
// is no stalled start: unplugging it, or switching it off and on, brings no picture, and the user is told why there is
// none.
// A scanner whose camera's node offers the multiplanar API alone, or read() alone, is there, and told as one whose
// camera sends no picture that can be read, at once and once, and not tried again: it was never found, and told as
// not connected for as long as it was plugged in.
TEST_F(SystemCameraSession, ACameraWhoseNodeCannotBeStreamedHereIsToldSoAndNotTriedAgain)
{
    const QString told = localized(
        "扫描仪的摄像头不能以本程序可以读取的格式传送所需尺寸的画面，重新插拔或重启扫描仪都无法改变。请联系技术支持。");
    session->openDeviceWithOpenGLView(&view, true);
    for (const char* quirk : {"multiplanar", "read-write-only"}) {
        SCOPED_TRACE(quirk);
        ASSERT_TRUE(framesArrive());
        sim->run(formatText("driver-quirks %@", quirk));
        sim->run("unplug");
        ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
        QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
        sim->run("clear-log");
        sim->run("plug");
        ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
        EXPECT_TRUE(session->isReachability());
        EXPECT_EQ(session->cameraFormatAdvice(), told);
        EXPECT_EQ(waitingHint(*session).text, told);
        EXPECT_FALSE(view.rendering);
        EXPECT_FALSE(waitUntil([this] { return appLog().contains("the camera's stream is tried again"); }, 7s));
        EXPECT_EQ(gaveUp.size(), 1);
        EXPECT_EQ(streamStarts(), 0);
        sim->run("driver-quirks off");
        sim->run("unplug");
        ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
        sim->run("plug");
    }
    ASSERT_TRUE(framesArrive());
}

TEST_F(SystemCameraSession, ACameraWhoseStreamCannotBeReadIsToldAsSuchAndNotAsAStalledStart)
{
    for (const auto& [told, size] : {std::pair{"told-format field=5", QSize(1536, 1152)},
                                     {"told-format format=H264", QSize(1536, 1152)},
                                     {"driver-quirks no-formats", QSize(1536, 1152)},
                                     // Buffers too short for NV12, whose MJPEG frames overflow them.
                                     {"told-format sizeimage=65536", QSize(1536, 1152)},
                                     // Frames four times as long as a picture of the size told, read as one: a still
                                     // was a page of nothing.
                                     {"told-format size=768x576", QSize(1536, 1152)},
                                     {"", QSize(1234, 567)}}) {
        SCOPED_TRACE(told);
        QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
        if (*told)
            sim->run(told);
        sim->run("clear-log");
        session->setStreamSize(size);
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 40s));
        // Told once its first stream has stalled, not started again to stall once more.
        EXPECT_LE(streamStarts(), 1);
        EXPECT_TRUE(session->streamStartFailed());
        const WaitingHint hint = waitingHint(*session);
        EXPECT_TRUE(hint.userMustAct);
        EXPECT_EQ(session->stalledCameraAdvice(), "");
        EXPECT_FALSE(session->cameraFormatAdvice().isEmpty());
        EXPECT_EQ(hint.text, session->cameraFormatAdvice());
        EXPECT_EQ(session->busRoomAdvice(), "");
        EXPECT_EQ(session->cameraBusyAdvice(), "");
        session->stopStreaming();
        sim->run("told-format off");
        sim->run("driver-quirks off");
    }
    session->setStreamSize(session->device().defaultVideoSize());
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
}

// Lines told wider than the driver's buffers of NV12 hold cannot be read at any rate, while the MJPEG of the size,
// whose frames have no lines, can: the camera streams that, and the user is told of nothing amiss.
// A camera that sends an MJPEG frame at a smaller size now and then has it scaled up to the stream's: the user is told
// of fewer pixels only as a still is taken of such a frame, not of one that no still came from, and once.
TEST_F(SystemCameraSession, AFrameOfFewerPixelsIsToldOfOnceAndOnlyAsAStillIsTakenOfIt)
{
    QSignalSpy scaledUp(&*session, &SKUVCManager::pictureScaledUp);
    // Buffers too short for NV12: its MJPEG streams.
    sim->run("told-format bytesperline=4096");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    ASSERT_EQ(session->device().captureDeviceFormat()->mediaSubtype, quint32(V4L2_PIX_FMT_MJPEG));
    sim->run("fault frame-size count=3");
    ASSERT_TRUE(waitUntil([this] { return appLog().contains("the camera sends frames of 768x576"); }, 10s));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(scaledUp.size(), 0);

    sim->run("fault frame-size count=always");
    ASSERT_TRUE(framesArrive());
    for (int shot = 0; shot < 2; ++shot) {
        session->command().skrim_takePhoto();
        ASSERT_TRUE(receives(shot + 1));
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(scaledUp.size(), 1);
    EXPECT_EQ(scaledUp.front().value(0).toSize(), QSize(768, 576));
    EXPECT_EQ(scaledUp.front().value(1).toSize(), QSize(1536, 1152));
}

TEST_F(SystemCameraSession, ACameraWhoseFormatOfTheSizeCannotBeReadStreamsItsMjpeg)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    // NV12 of an odd size has no chroma pair for its last line and row, which drivers lay out each their own way.
    for (const auto& [told, refusal] :
         {std::pair{"told-format bytesperline=4096", "the driver's buffers of NV12 1536x1152 hold"},
          {"told-format size=1535x1151", "the camera sends NV12 1535x1151, of an odd size"}}) {
        SCOPED_TRACE(told);
        const qsizetype refusedBefore = appLog().count(refusal);
        sim->run(told);
        sim->run("clear-log");
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(view.last.size, QSize(1536, 1152));
        EXPECT_EQ(session->device().captureDeviceFormat()->mediaSubtype, quint32(V4L2_PIX_FMT_MJPEG));
        EXPECT_EQ(streamStarts(), 1);
        EXPECT_EQ(gaveUp.size(), 0);
        EXPECT_FALSE(session->streamStartFailed());
        EXPECT_EQ(session->cameraFormatAdvice(), "");
        // NV12 once, not again at each of its slower rates.
        EXPECT_EQ(appLog().count(refusal) - refusedBefore, 1);
        session->stopStreaming();
        sim->run("told-format off");
    }
}

TEST_F(SystemCameraSession, AStreamThatTheDriverGivesUpWhileTheCameraStaysIsStartedOnceMore)
{
    std::vector<bool> notices;
    QObject::connect(&*session, &SKUVCManager::deviceReachability, [&](bool present) { notices.push_back(present); });
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    // As uvcvideo gives up a stream whose USB transfer failed, or whose camera stalled: its queue in error, so that a
    // poll says POLLERR, or without a word, its buffers waiting on. A buffer that the driver will not take back would
    // leave the camera fewer to fill.
    const QString refusedBack = formatText("fault call-error selector=%d errno=EIO count=3", _IOC_NR(VIDIOC_QBUF));
    for (const QString& fault : {QString("fault stream-error"), QString("fault stream-stops"), refusedBack}) {
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive()) << fault.toStdString();
        sim->run("clear-log");
        sim->run(fault);
        ASSERT_TRUE(waitUntil([this] { return streamStarts() == 1; }, 20s)) << fault.toStdString();
        ASSERT_TRUE(framesArrive()) << fault.toStdString();
        EXPECT_EQ(streamStarts(), 1) << fault.toStdString();
        EXPECT_TRUE(view.rendering) << fault.toStdString();
    }
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_FALSE(session->streamStartFailed());
    EXPECT_EQ(notices, std::vector<bool>());
}

TEST_F(SystemCameraSession, AStreamStartedAgainThatHasRunAWhileIsStartedAgainAtItsNextBreak)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    // The simulated camera's frames are made by programs of this machine, so a machine that holds them all up for the
    // seconds after which a camera counts as stalled stalls the camera itself: the stream started again is then
    // rightly given up, and the screen told. That tells nothing of the rule, which is then tried on a new stream.
    const auto stalls = [] { return appLog().count("the camera has sent no frame for seconds"); };
    for (int attempt = 1;; ++attempt) {
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        sim->run("clear-log");
        sim->run("fault stream-error");
        ASSERT_TRUE(waitUntil([this] { return streamStarts() == 1; }, 20s));
        // Ten seconds of frames, of which every second one is drawn; a checked build on a busy machine gets a few a
        // second.
        const int before = view.frames;
        const qsizetype stallsBefore = stalls();
        ASSERT_TRUE(waitUntil([&] { return view.frames >= before + 80 || !gaveUp.isEmpty(); }, 300s));
        if (gaveUp.isEmpty())
            break;
        ASSERT_TRUE(stalls() > stallsBefore && attempt < 3) << "the stream started again was given up:\n"
                                                            << appLog().right(3000).toStdString();
        gaveUp.clear();
    }
    sim->run("fault stream-error");
    ASSERT_TRUE(waitUntil([this] { return streamStarts() == 2; }, 20s));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(gaveUp.size(), 0);
}

TEST_F(SystemCameraSession, AStreamThatBreaksOffAgainOnceStartedOnceMoreIsToldAsAStartThatFailed)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    sim->run("clear-log");
    sim->run("fault stream-error count=always");
    ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
    EXPECT_TRUE(session->streamStartFailed());
    EXPECT_TRUE(session->isReachability());
    EXPECT_FALSE(view.rendering);
    // Started once more, and then left: no start follows the notice.
    EXPECT_EQ(streamStarts(), 1);
    EXPECT_FALSE(waitUntil([this] { return streamStarts() > 1; }, 1s));
    EXPECT_EQ(gaveUp.size(), 1);

    // The next open tries again.
    sim->run("fault none");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    EXPECT_FALSE(session->streamStartFailed());
}

// A camera that stops sending without a word, as one that hangs or whose port suspends it, while its node stays: the
// stream is started once more, and where that sends nothing either, the user is told within seconds; the stream is
// tried again meanwhile, and once the camera sends again its picture comes back by itself, the notice gone.
TEST_F(SystemCameraSession, AStreamThatStopsSendingIsToldAndComesBackByItselfWithTheCamera)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    sim->run("clear-log");
    // Three streams in a row stop at their first frame: the one that ran, the one started once more, and a first try.
    sim->run("fault stream-stops count=3");
    QElapsedTimer told;
    told.start();
    ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 30s));
    EXPECT_LT(told.elapsed(), 20000) << "five seconds of silence, and ten of the stream started once more";
    EXPECT_TRUE(session->streamStartFailed());
    EXPECT_TRUE(session->isReachability());
    EXPECT_FALSE(view.rendering);
    // Told that it is tried again by itself, not asked to replug the scanner at once.
    EXPECT_EQ(waitingHint(*session).text,
              localized("扫描仪的摄像头没有送来画面。程序会自动重试，起初每隔几秒一次，之后间隔逐渐延长到一分钟；摄像头"
                        "一送来画面就会显示。如果一直没有画面，请重新插拔 USB 线。"));

    ASSERT_TRUE(waitUntil([this] { return view.rendering && !session->streamStartFailed(); }, 60s));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(gaveUp.size(), 1) << "each try that did not stream told again";
    EXPECT_EQ(streamStarts(), 3) << "started once more, then tried twice";
    EXPECT_EQ(sim->log().filter("on the main thread"), QStringList()) << "the tries hold up no window";
    // A shot is taken of the stream that came back.
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 1; }, 15s));
}

TEST_F(SystemCameraSession, AStreamWhoseFramesCannotBeReadIsToldAsAStartThatFailedAndGivesNoStill)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    // Every frame comes marked as an error, with the bytes of it that came, as after transfers that fail partway.
    sim->run("fault broken-frame count=always");
    // Those filled before are drawn first, which a checked build on a busy machine takes more than a second over.
    ASSERT_TRUE(waitUntil(
        [this] {
            const int before = view.frames;
            QTest::qWait(1000);
            return view.frames == before;
        },
        30s));
    const int drawn = view.frames;
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 60s));
    EXPECT_TRUE(session->streamStartFailed());
    EXPECT_FALSE(view.rendering);
    EXPECT_EQ(view.frames, drawn);
    EXPECT_TRUE(appLog().contains("none of which could be read"));

    sim->run("fault none");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    EXPECT_FALSE(session->streamStartFailed());
    // The photo asked for went with the stream that could not be read.
    QTest::qWait(2000);
    EXPECT_TRUE(received.isEmpty());
}

/// The mean grey of the middle of a still, or 0 for none.
double middleGrey(const QImage& still)
{
    if (still.isNull())
        return 0;
    double grey = 0;
    for (int row = still.height() / 4; row < still.height() * 3 / 4; row += 8)
        for (int column = still.width() / 4; column < still.width() * 3 / 4; column += 8)
            grey += qGray(still.pixel(column, row));
    return grey / ((still.height() / 16) * (still.width() / 16));
}

// The frames that the driver filled while the stream's thread was held up, as on a machine short of memory, wait for
// it, the newest of them as old as the wait less the few that the buffers hold, and the camera's later ones are
// dropped. A shot asked for meanwhile is taken once, from a frame that the camera began after it: the page may have
// been turned since those were sent, and would be scanned twice.
TEST_F(SystemCameraSession, AShotAskedWhileFramesWaitInTheDriverIsTakenOnceFromOneSentAfterIt)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    // Stamps an hour off, of a clock set back or forward, tell nothing of when the frames that waited were sent.
    for (const char* stamps : {"", "early-stamps", "late-stamps"}) {
        SCOPED_TRACE(stamps);
        receivedPages.clear();
        if (*stamps)
            sim->run(formatText("fault %@ count=always", stamps));
        // The frames held come dark. The buffers are filled within a third of a second.
        sim->run("fault held-frames ms=4000");
        QTest::qWait(2000);
        session->command().skrim_takePhoto();
        ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 1; }, 20s));
        EXPECT_GT(middleGrey(QImage(receivedPages.front())), 60) << "a frame sent before the shot was asked for";
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(receivedPages.size(), 1);
        EXPECT_TRUE(view.rendering);
        sim->run("fault none");
    }
}

// A driver may stamp its frames by another clock than the machine's monotonic one, as the wall clock, which is set
// back or forward at will: a stamp an hour off tells nothing of when a frame was sent, and one less off is not
// believed beyond the moment that its buffer went to the driver. Each shot is taken, once, well within the screens'
// 15 s for a shot, past which it would be told as missing.
TEST_F(SystemCameraSession, AShotIsTakenOnceWhateverClockTheDriverStampsItsFramesBy)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    for (const char* stamps : {"early-stamps", "late-stamps", "early-stamps ms=50000", "late-stamps ms=2000"}) {
        SCOPED_TRACE(stamps);
        const qsizetype before = received.size();
        sim->run(formatText("fault %@ count=always", stamps));
        session->command().skrim_takePhoto();
        ASSERT_TRUE(waitUntil([&] { return received.size() > before; }, 15s));
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(received.size(), before + 1);
        sim->run("fault none");
    }
}

// A capture bridge's source may change its size while it streams, and its driver tell so by an event: its frames then
// fill the buffers of the size set otherwise, a page squashed into their top and the rest the frame before, which would
// be taken whole. The stream is started again at once, and a shot asked for just after the source changed is taken
// once, of the page as it lies, as are those after it. A driver that sends no such event, as uvcvideo, streams as
// before.
TEST_F(SystemCameraSession, AStreamWhoseSourceChangesItsSizeIsStartedAgainAndGivesNoStillOfTheOldLayout)
{
    const QImage before = firstStillOfASourceThatTellsItsChanges();
    ASSERT_FALSE(before.isNull());

    sim->run("clear-log");
    sim->run("fault source-change");
    // Asked for once the source has changed, the shot comes of a frame after the change, whenever the session learns
    // of it: one of the frames that the driver still lays out as before would be its still.
    ASSERT_TRUE(waitUntil([&] { return sim->log().contains("source changed"); }, 15s));
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 2; }, 15s));
    EXPECT_LT(greyDifference(QImage(receivedPages.back()), before), 8) << "a frame read in the old layout";
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(receivedPages.size(), 2);
    EXPECT_EQ(streamStarts(), 1);
    EXPECT_FALSE(session->streamStartFailed());
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 3; }, 15s));
    EXPECT_LT(greyDifference(QImage(receivedPages.back()), before), 8);
}

// A change of the source is no break of the stream: one that changes again soon, as a source switched from one mode to
// another on its way, is started again as often, and a shot asked for with the second change is taken once. A source
// that changes at each start of its stream, before any frame of it, sends none that can be read: it is given up once
// started again, not started again and again.
TEST_F(SystemCameraSession, AStreamWhoseSourceChangesAgainSoonIsStartedAgainAsLongAsFramesComeBetween)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    const QImage before = firstStillOfASourceThatTellsItsChanges();
    ASSERT_FALSE(before.isNull());

    sim->run("clear-log");
    for (int change = 1; change <= 2; ++change) {
        SCOPED_TRACE(change);
        sim->run("fault source-change");
        ASSERT_TRUE(waitUntil([&] { return sim->log().count("source changed") == change; }, 15s));
        session->command().skrim_takePhoto();
        ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 1 + change; }, 15s)) << "told as missing";
        EXPECT_LT(greyDifference(QImage(receivedPages.back()), before), 8);
        ASSERT_TRUE(framesArrive());
    }
    EXPECT_EQ(receivedPages.size(), 3);
    EXPECT_EQ(streamStarts(), 2);
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_FALSE(session->streamStartFailed());

    sim->run("clear-log");
    sim->run("fault source-change count=always");
    ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
    EXPECT_TRUE(session->streamStartFailed());
    QTest::qWait(1000);
    EXPECT_LE(streamStarts(), 2);
}

// A bridge's driver may give up the stream's queue as its source changes, so that a poll of the node says POLLERR
// beside the POLLPRI of the change: the change is no break all the same. A stream started once more after a break
// shortly before, which a second break would give up, is started again and gives the shot asked for after the change.
TEST_F(SystemCameraSession, ASourceChangeThatComesWithItsQueueGivenUpIsNoBreak)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    const QImage before = firstStillOfASourceThatTellsItsChanges();
    ASSERT_FALSE(before.isNull());
    sim->run("clear-log");
    sim->run("fault stream-error");
    ASSERT_TRUE(waitUntil([&] { return streamStarts() == 1; }, 20s));
    // Past the frames of the new stream within which a change would count as a break.
    ASSERT_TRUE(framesArrive());
    ASSERT_TRUE(framesArrive());

    sim->run("fault source-change errno=EIO");
    ASSERT_TRUE(waitUntil([&] { return sim->log().contains("source changed"); }, 15s));
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 2 || gaveUp.size() > 0; }, 20s));
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_FALSE(session->streamStartFailed());
    EXPECT_EQ(streamStarts(), 2);
    ASSERT_EQ(receivedPages.size(), 2) << "told as missing";
    EXPECT_LT(greyDifference(QImage(receivedPages.back()), before), 8);
}

// A capture bridge's source that changes to another size keeps it, and the driver lists that size alone from then on,
// as it sets it whatever is asked: the stream is started again in what the driver offers, its frames scaled to the
// stream's size as those of a stream that the driver set to another size, and the shot asked for across the change
// comes once, of the page as it lies, as do those after it.
TEST_F(SystemCameraSession, ASourceThatKeepsItsNewSizeIsStreamedAtItAndScaledToTheStreamsSize)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    const QImage before = firstStillOfASourceThatTellsItsChanges();
    ASSERT_FALSE(before.isNull());
    sim->run("clear-log");
    sim->run("fault source-change keep");
    ASSERT_TRUE(waitUntil([&] { return sim->log().contains("source changed"); }, 15s));
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 2 || gaveUp.size() > 0; }, 20s));
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_FALSE(session->streamStartFailed());
    ASSERT_EQ(receivedPages.size(), 2) << "told as missing";
    const QImage across(receivedPages.back());
    EXPECT_EQ(across.size(), before.size());
    EXPECT_LT(greyDifference(across, before), 8);

    const QList<CaptureDeviceFormat> listed = session->device().captureDevice()->formats({{1536, 1152}});
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_TRUE(std::ranges::all_of(listed, [](const auto& format) { return format.dimensions == QSize(768, 576); }));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(view.last.size, QSize(1536, 1152));
    EXPECT_TRUE(appLog().contains("active video format: NV12 768x576"));
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 3; }, 15s));
    EXPECT_EQ(QImage(receivedPages.back()).size(), before.size());
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(receivedPages.size(), 3);
    EXPECT_EQ(streamStarts(), 1);

    // The screens open the stream again as a recording starts or ends, or as the scanning screen comes back: the camera
    // has streamed at the size since it was plugged in, and is streamed at what it lists now, as at a restart. It was
    // told as one that no replug mends.
    session->stopStreaming();
    sim->run("clear-log");
    const int framesBefore = view.frames;
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return view.frames >= framesBefore + 2 || gaveUp.size() > 0; }, 20s));
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_EQ(session->cameraFormatAdvice(), "");
    EXPECT_EQ(view.last.size, QSize(1536, 1152));
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 4; }, 15s)) << "told as missing";
    EXPECT_EQ(QImage(receivedPages.back()).size(), before.size());
    EXPECT_LT(greyDifference(QImage(receivedPages.back()), before), 8);
    EXPECT_EQ(streamStarts(), 1);

    // A USB reset, after which the driver binds to the device again under a new node: the bridge's source keeps its
    // size all the same.
    sim->run("reset");
    ASSERT_TRUE(waitUntil(
        [&] { return session->device().captureDevice() && session->device().captureDevice()->path() == "/dev/video1"; },
        20s));
    const int framesAtTheNewNode = view.frames;
    ASSERT_TRUE(waitUntil([&] { return view.frames >= framesAtTheNewNode + 2 || gaveUp.size() > 0; }, 20s));
    EXPECT_EQ(gaveUp.size(), 0);
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 5; }, 15s)) << "told as missing";
}

/// Whether each row of the picture is black: of a still that a stream of another shape fills within its size.
std::vector<bool> blackRows(const QImage& picture, std::initializer_list<int> rows)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    std::vector<bool> black;
    for (const int row : rows) {
        const uchar* line = grey.constScanLine(row);
        black.push_back(std::all_of(line, line + grey.width(), [](uchar value) { return value < 12; }));
    }
    return black;
}

struct KeptShape {
    /// Of the source change.
    QString fault;
    QString active;
    /// Of the still: the picture alone, its shape kept, without the bands that fit it within the stream's frame.
    QSize still;
    /// The size that the source sends, where it has fewer pixels than the still, to which it is scaled up.
    QSize scaledUpFrom;
    std::string named;
};

class SystemCameraKeptShape : public SystemCameraSession, public testing::WithParamInterface<KeptShape> {};

// A bridge's source that changes to a size of another shape, 16:9 in a stream of 4:3, and keeps it: its stills keep
// the page's shape, 1536x864 of 1280x720; stretched, the page was a third taller. The live frame fits it within the
// stream's size on black bands, which the still leaves out: with them, the page's edges were found at the bands' and
// the page came uncut, the desk with it. Where the bridge's scaler lists a size of the stream's shape beside it, that
// size is streamed, and fills the stills: asked at the stream's size, the driver set the nearer by its measure, of
// 16:9. So it is where the size of another shape has more pixels, fitted within the stream's size, than the one of the
// stream's shape scaled up: 1920x1080 fitted, 1536x864, cut the page's head and foot, where 1280x960 shows the whole
// field, and the user is told of its pixels scaled up.
TEST_P(SystemCameraKeptShape, ASourceThatKeepsASizeOfAnotherShapeKeepsThePagesShapeInTheStills)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    QSignalSpy scaledUp(&*session, &SKUVCManager::pictureScaledUp);
    const QImage before = firstStillOfASourceThatTellsItsChanges();
    ASSERT_FALSE(before.isNull());
    sim->run("clear-log");
    sim->run(GetParam().fault);
    ASSERT_TRUE(waitUntil([&] { return sim->log().contains("source changed"); }, 15s));
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 2 || gaveUp.size() > 0; }, 20s));
    ASSERT_EQ(receivedPages.size(), 2) << "told as missing";
    EXPECT_TRUE(appLog().contains("active video format: " + GetParam().active));
    const QImage still(receivedPages.back());
    ASSERT_EQ(before.size(), QSize(1536, 1152));
    ASSERT_EQ(still.size(), GetParam().still);
    const int last = still.height() - 1;
    EXPECT_EQ(blackRows(still, {0, 2, last / 2, last - 2, last}), std::vector<bool>(5, false));
    EXPECT_EQ(gaveUp.size(), 0);
    // The user is told once of a picture scaled up to the stills, and of none scaled down.
    ASSERT_TRUE(framesArrive());
    ASSERT_EQ(scaledUp.size(), GetParam().scaledUpFrom.isEmpty() ? 0 : 1);
    if (!scaledUp.isEmpty()) {
        EXPECT_EQ(scaledUp.front().value(0).toSize(), GetParam().scaledUpFrom);
        EXPECT_EQ(scaledUp.front().value(1).toSize(), GetParam().still);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SystemCameraKeptShape,
    testing::Values(KeptShape{"fault source-change keep size=1280x720", "NV12 1280x720", QSize(1536, 864),
                              QSize(1280, 720), "Wide"},
                    KeptShape{"fault source-change keep size=1280x720 also=1280x960", "NV12 1280x960",
                              QSize(1536, 1152), QSize(1280, 960), "WideBesideALargerOneOfTheStreamsShape"},
                    KeptShape{"fault source-change keep size=1920x1080 also=1280x960", "NV12 1280x960",
                              QSize(1536, 1152), QSize(1280, 960),
                              "WideWithMorePixelsBesideASmallerOneOfTheStreamsShape"},
                    KeptShape{"fault source-change keep size=640x480 also=2592x1944", "NV12 2592x1944",
                              QSize(1536, 1152), QSize(), "SmallBesideALargerOneOfTheStreamsShape"}),
    [](const testing::TestParamInfo<KeptShape>& info) { return info.param.named; });

/// Reads back each frame that it is given, as the screen's view does what it has drawn.
struct ReadBackView : RecordingView {
    void setImageBuffer(const VideoFrame& frame) override
    {
        RecordingView::setImageBuffer(frame);
        readBack(frame.image());
    }
};

class SystemCameraSheet : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "sheet"}; }
};

// A source of 16:9 in a stream of 4:3 is drawn within the live frame on black bands, and the image service is asked
// for the sheet on that frame: it outlines the sheet, not the picture within the bands.
TEST_F(SystemCameraSheet, ThePageOutlineOfAPictureOnBlackBandsIsThatOfThePageInIt)
{
    session.reset();
    startSession(makeServiceFrameDetector());
    ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }));
    app.setImageProcessingMethod(SKImageProcessingMethod::FlatSinglePage);
    ReadBackView shown;
    sim->run("driver-quirks source-events");
    session->openDeviceWithOpenGLView(&shown, true);
    ASSERT_TRUE(waitUntil([&] { return shown.points.size() == 4; }, 30s));
    const QRectF unbanded = QPolygonF(shown.points).boundingRect();

    sim->run("fault source-change keep size=1280x720");
    ASSERT_TRUE(waitUntil([&] { return appLog().contains("active video format: NV12 1280x720"); }, 20s));
    shown.points.clear();
    ASSERT_TRUE(waitUntil([&] { return shown.points.size() == 4; }, 30s));
    const QRectF banded = QPolygonF(shown.points).boundingRect();
    ASSERT_EQ(shown.last.size, QSize(1536, 1152));
    // The picture lies from row 144 to row 1008 of the frame, the sheet within it as it lay before.
    EXPECT_GE(banded.top(), 144);
    EXPECT_LE(banded.bottom(), 1008);
    EXPECT_LT(banded.width(), 1200) << "the whole picture, not the sheet";
    EXPECT_TRUE(banded.contains(768, 576));
    EXPECT_LT((banded.center() - unbanded.center()).manhattanLength(), 40);
}

/// A camera that sets its exposure anew at each start of its stream, so that its first frames come dark.
class SystemCameraWarmUp : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override
    {
        return {.scene = "book", .nodeOpenDelayMs = 1500, .warmUpFrames = 3};
    }
};

// The helper's road passes over the first three frames of a stream. A shot asked for while the stream is started again
// after a break, and a shot kept over it, come before the user has seen a frame of that stream: its first would be a
// dark page. A break that the driver's refusal to take a buffer back makes is one like another, for a moment or as
// for a buffer that no longer fits the format, and so is one of dequeues refused for seconds, as by a camera that came
// back half awake from a suspend: one shot, one pair.
TEST_F(SystemCameraWarmUp, AShotAskedWhileTheStreamIsStartedAgainIsTakenOnceTheCameraHasSetItsExposure)
{
    const QString refusedBack = formatText("fault call-error selector=%d errno=EIO count=3", _IOC_NR(VIDIOC_QBUF));
    const QString unfitting = formatText("fault call-error selector=%d errno=EINVAL", _IOC_NR(VIDIOC_QBUF));
    // Some 6 s of them, past the 5 s after which the stream counts as stalled.
    const QString refusedFrames = formatText("fault call-error selector=%d errno=EIO count=600", _IOC_NR(VIDIOC_DQBUF));
    for (const QString& fault : {QString("fault stream-error"), refusedBack, unfitting, refusedFrames}) {
        SCOPED_TRACE(fault.toStdString());
        receivedPages.clear();
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        sim->run("clear-log");
        const qsizetype restarts = appLog().count("it is started again");
        sim->run(fault);
        // The node's open takes its time.
        ASSERT_TRUE(waitUntil([&] { return appLog().count("it is started again") > restarts; }, 20s));
        session->command().skrim_takePhoto();
        ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 1; }, 20s));
        EXPECT_EQ(streamStarts(), 1);
        EXPECT_GT(middleGrey(QImage(receivedPages.front())), 60) << "a dark frame of the camera's warm-up";
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(receivedPages.size(), 1);
    }
}

/// A camera that sends its largest frames 5.5 s apart, and sets its exposure anew within the first of each stream.
class SystemCameraSlowWarmUp : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override
    {
        return {.scene = "book", .largestSizeIntervalMs = 5500, .warmUpFrames = 1};
    }
};

// A shot asked for as such a camera's stream is started again after a break comes within the screens' 15 s for a
// shot, once, from a frame after the camera has set its exposure: four frames from the start it would come 16.5 s on,
// and be told as missing.
TEST_F(SystemCameraSlowWarmUp, AShotAskedAsTheStreamIsStartedAgainComesWithinTheScreensTime)
{
    session->setStreamSize({3072, 1728});
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return view.frames >= 1; }, 20s));
    sim->run("fault stream-error");
    ASSERT_TRUE(waitUntil([&] { return appLog().contains("it is started again"); }, 20s));
    QElapsedTimer asked;
    asked.start();
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 1; }, 15s)) << "told as missing";
    EXPECT_LT(asked.elapsed(), 15'000);
    EXPECT_GT(middleGrey(QImage(receivedPages.front())), 60) << "a dark frame of the camera's warm-up";
    const int drawn = view.frames;
    ASSERT_TRUE(waitUntil([&] { return view.frames > drawn; }, 20s));
    EXPECT_EQ(receivedPages.size(), 1);
}

/// Sees a turn in the frame that it is looking at when asked to, and holds its answer until it is let go.
struct HeldTurn : FrameDetector {
    QList<QPointF> pagePoints(const VideoFrame&, bool) override { return {}; }
    std::optional<bool> hasPageTurned(const VideoFrame&, bool) override
    {
        std::unique_lock lock(mutex);
        if (!std::exchange(wanted, false))
            return false;
        holding = true;
        changed.notify_all();
        changed.wait(lock, [this] { return released; });
        return true;
    }
    void seeATurn()
    {
        const std::lock_guard lock(mutex);
        wanted = true;
    }
    bool isHolding()
    {
        const std::lock_guard lock(mutex);
        return holding;
    }
    void release()
    {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool wanted = false, holding = false, released = false;
};

TEST_F(SystemCameraSession, APageTurnSeenAsTheStreamBreaksOffIsTakenFromTheStreamStartedOnceMore)
{
    auto detector = std::make_unique<HeldTurn>();
    HeldTurn& turn = *detector;
    const auto letGo = qScopeGuard([&] { turn.release(); });
    ReadBackView shown;
    ASSERT_TRUE(restartHandsFree(std::move(detector), shown));

    // Hands-free, the page at rest after a turn is seen in a frame just before the driver gives the stream up.
    turn.seeATurn();
    ASSERT_TRUE(waitUntil([&] { return turn.isHolding(); }));
    sim->run("clear-log");
    sim->run("fault stream-error");
    ASSERT_TRUE(waitUntil([this] { return streamStarts() == 1; }, 20s));
    const int before = shown.frames;
    ASSERT_TRUE(waitUntil([&] { return shown.frames > before; }, 20s));
    turn.release();
    EXPECT_TRUE(waitUntil([this] { return received.size() == 1; }, 20s)) << "the page is lost without a word";
}

/// The stream started again after a break opens the camera's node, which a driver that powers the camera up first
/// takes its time over.
class SystemCameraSlowOpen : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .nodeOpenDelayMs = 2500}; }
};

TEST_F(SystemCameraSlowOpen, AShotAskedHandsFreeAndToldAsMissingIsNotTakenFromTheStreamStartedAgain)
{
    auto detector = std::make_unique<HeldTurn>();
    HeldTurn& turn = *detector;
    const auto letGo = qScopeGuard([&] { turn.release(); });
    ReadBackView shown;
    ASSERT_TRUE(restartHandsFree(std::move(detector), shown));
    CaptureControl control(*session);
    QSignalSpy missed(&control, &CaptureControl::shotMissed);

    // The page comes to rest after a turn as the frames turn unreadable: the stall is seen 5 s on, the node's open
    // takes its time, and the stream started again sends its first frame only once the shot has been told of.
    turn.seeATurn();
    ASSERT_TRUE(waitUntil([&] { return turn.isHolding(); }));
    sim->run("fault broken-frame count=always");
    QTest::qWait(1000);
    turn.release();
    ASSERT_TRUE(waitUntil([&] { return missed.size() == 1; }, 30s));
    sim->run("fault none");
    const int before = shown.frames;
    ASSERT_TRUE(waitUntil([&] { return shown.frames > before + 2; }, 20s)) << "the stream started again goes on";
    QTest::qWait(1000);
    EXPECT_TRUE(received.isEmpty()) << "the page told as missing is scanned again";
    EXPECT_FALSE(control.awaitsShot());
}

TEST_F(SystemCameraSession, AStillTakenJustBeforeTheScreenGivesItsShotUpIsKeptAndNotToldAsMissing)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    CaptureControl control(*session);
    QSignalSpy missed(&control, &CaptureControl::shotMissed);
    control.streamStarted();
    ASSERT_TRUE(waitUntil([&] { return control.canCapture(); }, 20s));

    // The still is taken and written while the screen is busy, and the stream ends before its pair is announced.
    control.takePhoto();
    std::this_thread::sleep_for(3s);
    control.streamEnded();
    ASSERT_TRUE(receives(1));
    control.pairHandled();
    EXPECT_TRUE(waitUntil([&] { return !control.awaitsShot(); }));
    QTest::qWait(500);
    EXPECT_TRUE(missed.isEmpty()) << "the page saved would be scanned again";
    EXPECT_EQ(received.size(), 1);
}

/// On Linux the system tells of a new USB device before udev has made the video node of its camera and let the user
/// open it.
class SystemCameraLateNode : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .videoNodeDelayMs = 1000}; }
};

TEST_F(SystemCameraLateNode, TheCameraIsFoundWhenItsNodeComesAfterItsDevice)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    for (int cycle = 0; cycle < 2; ++cycle) {
        sim->run("unplug");
        ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
        sim->run("plug");
        ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 20s)) << cycle;
        ASSERT_TRUE(framesArrive());
    }
}

/// A driver that binds to a device that is reset again only seconds later, under a new node.
class SystemCameraSlowRebind : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .videoNodeDelayMs = 2500}; }
};

// The node of a camera that another program holds may go while the device stays, as the driver lets go of a device
// that is reset and binds to it again under a new node: that node is looked for, as after a node that goes while the
// camera streams, and streams once it is let go. The look at the node held found it gone and the new one not yet made,
// and ended there, which left the scanner unconnected until it was plugged in again.
TEST_F(SystemCameraSlowRebind, ACameraHeldByAnotherProgramWhoseNodeGoesAndComesAgainStreamsOnceLetGo)
{
    const QString advice = localized("扫描仪的摄像头正被另一个程序使用。请关闭该程序，扫描仪随后会自动连接。");
    session->command().waitUntilIdle();
    sim->run("node-access busy");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return session->cameraAccessAdvice() == advice; }, 10s));
    sim->run("reset");
    sim->run("node-access granted");
    ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 20s));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(session->cameraAccessAdvice(), "");
}

// A camera may send its first frame only seconds after the start of its stream, as it powers its sensor up and sets its
// exposure: the stream is not given up as one that stalled, and a shot asked for meanwhile is taken once, from a frame
// that came after it, within the screens' 15 s for a shot.
TEST_F(SystemCameraSession, AStreamWhoseFirstFrameComesSecondsAfterItsStartIsWaitedForAndGivesTheShotOnce)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    sim->run("fault slow on=video ms=8000 count=1");
    sim->run("clear-log");
    session->openDeviceWithOpenGLView(&view, true);
    QTest::qWait(1000);
    EXPECT_EQ(view.frames, 0);
    QElapsedTimer asked;
    asked.start();
    session->command().skrim_takePhoto();
    ASSERT_TRUE(waitUntil([&] { return received.size() == 1; }, 15s)) << "told as missing";
    EXPECT_GT(asked.elapsed(), 6000) << "from a frame before the one held up";
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(received.size(), 1);
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_EQ(streamStarts(), 1) << "started again";
}

/// A camera that sends its largest frames 3 s apart, the one rate that it lists for them.
class SystemCameraFramesSecondsApart : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .largestSizeIntervalMs = 3000}; }
};

// A shot waits for the camera's next frame, seconds away, and is taken from it once, within the screens' 15 s for a
// shot; the stream is not taken for one that has stalled meanwhile. A driver whose stamps lag its frames by seconds,
// yet less than a minute, costs a shot no more than one frame more: held back for as many frames as it has buffers,
// a shot asked for just after the last came at the screens' limit, 15 s on. So does a stamp that tells nothing, of
// another clock.
TEST_F(SystemCameraFramesSecondsApart, AShotWaitsForTheNextFrameAndIsTakenOnceFromIt)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    session->setStreamSize({3072, 1728});
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return view.frames >= 1; }, 20s));
    sim->run("clear-log");
    int shots = 0;
    for (const char* stamps :
         {"fault none", "fault early-stamps ms=20000 count=always", "fault late-stamps count=always"}) {
        SCOPED_TRACE(stamps);
        sim->run(stamps);
        for (int shot = 1; shot <= 2; ++shot) {
            QElapsedTimer asked;
            asked.start();
            session->command().skrim_takePhoto();
            ++shots;
            ASSERT_TRUE(waitUntil([&] { return received.size() >= shots; }, 15s));
            // The frame under way and the next, and the time to read them.
            EXPECT_LT(asked.elapsed(), 10'000) << "shot " << shot;
        }
    }
    const int drawn = view.frames;
    ASSERT_TRUE(waitUntil([&] { return view.frames > drawn; }, 20s));
    EXPECT_EQ(received.size(), shots);
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_EQ(streamStarts(), 0) << "started again";
}

// A frame that the camera had sent whole before the shot was asked for, and that waited in the driver until after it,
// is of the page before the shot. Most drivers stamp a frame when it is whole; uvcvideo stamps it at the start of its
// exposure, a frame interval earlier, and says so. Either way the still comes from the next frame, once.
TEST_F(SystemCameraFramesSecondsApart, AFrameSentWholeBeforeTheShotIsNoStillWhereverTheDriverStampsIt)
{
    session->setStreamSize({3072, 1728});
    for (const char* quirks : {"driver-quirks off", "driver-quirks exposure-start-stamps"}) {
        SCOPED_TRACE(quirks);
        receivedPages.clear();
        sim->run(quirks);
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(waitUntil([&] { return view.frames >= 1; }, 20s));
        sim->run("clear-log");
        // The frame held comes dark, 2 s after the camera sent it whole, and a second before the next comes.
        sim->run("fault held-frames ms=2000");
        ASSERT_TRUE(waitUntil([&] { return sim->log().contains("frames held for 2000 ms"); }, 10s));
        // The shot lands while it waits.
        QTest::qWait(500);
        session->command().skrim_takePhoto();
        ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == 1; }, 15s));
        EXPECT_GT(middleGrey(QImage(receivedPages.front())), 60) << "a frame sent whole before the shot was asked for";
        const int drawn = view.frames;
        ASSERT_TRUE(waitUntil([&] { return view.frames > drawn; }, 20s));
        EXPECT_EQ(receivedPages.size(), 1);
        session->stopStreaming();
    }
}

/// A driver that powers the camera up at each open of its node.
class SystemCameraSlowNode : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .nodeOpenDelayMs = 300}; }
};

TEST_F(SystemCameraSlowNode, OpeningTheStreamDoesNotHoldUpTheMainThread)
{
    session->command().waitUntilIdle();
    sim->run("clear-log");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    const QStringList opens = nodeOpens();
    EXPECT_FALSE(opens.isEmpty());
    EXPECT_EQ(opens.filter("on the main thread"), QStringList());
}

TEST_F(SystemCameraSlowNode, TheStreamStartsSoonAfterThePlugAsTheControlsAreReadThroughOneOpen)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
    sim->run("clear-log");
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 30s));
    // The search, the camera control, the formats, the stream and the mains frequency each open the node once. The
    // camera control's reads of the controls opened it afresh each, some 28 times.
    const QStringList opens = nodeOpens();
    EXPECT_LE(opens.size(), 6) << opens.join('\n').toStdString();
    EXPECT_EQ(opens.filter("on the main thread"), QStringList());
    // The shutter poll reads the button through the same open.
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    session->command().waitUntilIdle();
    sim->run("clear-log");
    for (int poll = 0; poll < 5; ++poll)
        session->command().skrim_getHardshotStatus();
    session->command().waitUntilIdle();
    EXPECT_EQ(sim->log().filter("XU GET 3/1 4").size(), 5);
    EXPECT_EQ(nodeOpens(), QStringList());
}

TEST_F(SystemCameraSlowNode, ConnectingADeviceOfType132OpensNoCameraOnTheMainThread)
{
    // Whose camera module may be a QK90's, which is connected under the product id of type 153: the machine's cameras
    // are looked at by their names.
    SKApplication& app = SKApplication::sharedApplication();
    app.setDeviceSerialNumber("SK01322401000001");
    const auto forget = qScopeGuard([&app] { app.setDeviceSerialNumber({}); });
    ASSERT_EQ(app.appDeviceType(), 132);
    session->command().waitUntilIdle();
    sim->run("clear-log");
    session->connectingDevice(session->device().VID(), session->device().PID());
    session->command().waitUntilIdle();
    EXPECT_EQ(nodeOpens().filter("on the main thread"), QStringList());
}

TEST_F(SystemCameraSlowNode, AnOpenThatTheMainThreadHasYetToTakeGivesTheCameraUpToTheNextOpen)
{
    session->command().waitUntilIdle();
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    session->openDeviceWithOpenGLView(&view, true);
    session->openDeviceWithOpenGLView(&view, true);
    // Both opens run before the main thread takes the first, which the driver would keep streaming otherwise.
    session->command().waitUntilIdle();
    ASSERT_TRUE(framesArrive());
    EXPECT_FALSE(session->streamStartFailed());
    EXPECT_EQ(gaveUp.size(), 0);
}

TEST_F(SystemCameraSlowNode, AStopWhileTheCameraOpensClosesItAndNothingIsDrawn)
{
    session->command().waitUntilIdle();
    session->openDeviceWithOpenGLView(&view, true);
    QTest::qWait(100);
    session->stopStreaming();
    session->command().waitUntilIdle();
    QTest::qWait(500);
    EXPECT_FALSE(view.rendering);
    EXPECT_EQ(view.frames, 0);
    // The camera is free for another program.
    const CaptureDevice camera = *session->device().captureDevice();
    const std::optional<CaptureDeviceFormat> format =
        SKUVCManager::getAVCaptureDeviceFormat(camera.formats(), {1536, 1152});
    ASSERT_TRUE(format);
    CaptureSession other([](const SampleBuffer&) {}, {});
    EXPECT_TRUE(other.start(camera, *format, format->videoSupportedFrameRateRanges.back()));
}

TEST_F(SystemCameraSlowNode, ANodeThatGoesWhileTheStreamOpensIsLookedForAgain)
{
    session->command().waitUntilIdle();
    sim->run("clear-log");
    session->openDeviceWithOpenGLView(&view, true);
    // The driver lets go of the camera while its formats are read, so that the stream's own open finds no node.
    ASSERT_TRUE(waitUntil([this] { return !nodeOpens().isEmpty(); }));
    sim->run("reset");
    ASSERT_TRUE(waitUntil([this] { return view.rendering; }, 20s));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(session->device().captureDevice()->path(), "/dev/video1");
    EXPECT_FALSE(session->streamStartFailed());
}

TEST_F(SystemCameraSlowNode, AStreamThatBreaksOffAsItIsStoppedUnpluggedOrResetIsNotStartedBehindIt)
{
    const auto cameraIsFree = [this] {
        const CaptureDevice camera = *session->device().captureDevice();
        const std::optional<CaptureDeviceFormat> format =
            SKUVCManager::getAVCaptureDeviceFormat(camera.formats(), {1536, 1152});
        CaptureSession other([](const SampleBuffer&) {}, {});
        return format && other.start(camera, *format, format->videoSupportedFrameRateRanges.back());
    };
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    // Each comes while the stream is started once more, which the slow opens of the node draw out.
    for (const QString event : {"stop", "unplug", "reset"}) {
        SCOPED_TRACE(event.toStdString());
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        sim->run("fault stream-error");
        QTest::qWait(150);
        if (event == "stop") {
            session->stopStreaming();
            session->command().waitUntilIdle();
            QTest::qWait(300);
            sim->run("clear-log");
            EXPECT_FALSE(waitUntil([this] { return streamStarts() > 0; }, 1s));
            EXPECT_FALSE(view.rendering);
            EXPECT_TRUE(waitUntil(cameraIsFree));
            continue;
        }
        sim->run(event);
        if (event == "unplug") {
            ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }));
            sim->run("plug");
        }
        ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }, 20s));
        ASSERT_TRUE(framesArrive());
        session->stopStreaming();
        session->command().waitUntilIdle();
        EXPECT_TRUE(waitUntil(cameraIsFree));
    }
    EXPECT_EQ(gaveUp.size(), 0);

    // A quit as the stream breaks off.
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    sim->run("fault stream-error");
    QTest::qWait(150);
    session.reset();
    startSession();
    ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }));
    EXPECT_TRUE(waitUntil(cameraIsFree));
}

/// Some drivers and virtual cameras give their frame sizes and rates as one range each, stepwise or continuous, in
/// place of a list.
class SystemCameraRangedSizes : public SystemCameraSession, public testing::WithParamInterface<const char*> {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .frameSizes = GetParam()}; }
};

// A faulty driver may tell the steps of its ranges as 0, which a size within the range is no whole number of: it is
// taken as a range of every size between its ends.
TEST_P(SystemCameraRangedSizes, TheStreamOpensAtTheSizeAskedForWithinTheRange)
{
    for (const bool zeroSteps : {false, true}) {
        SCOPED_TRACE(zeroSteps ? "steps of 0" : "steps as they are");
        if (zeroSteps) {
            session->stopStreaming();
            sim->run("driver-quirks zero-steps");
            // For every node opened from now on.
            sim->run("unplug");
            ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
            sim->run("plug");
            ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }, 20s));
        }
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        EXPECT_FALSE(session->streamStartFailed());
        EXPECT_EQ(view.last.size, QSize(1536, 1152));
        EXPECT_EQ(session->device().captureDeviceFormat()->mediaSubtype, quint32(V4L2_PIX_FMT_NV12));
    }
}

// A bridge whose driver gives the sizes of its scaler as a range up to its source's, whose source keeps a size below
// the stream's: the stream is started again at a size that the range holds, by the rule of sizes listed, on the
// range's steps, and its stills are of the picture alone. Of 2000x1100, the largest of the stream's shape, 1472x1096
// where the steps are of 8 pixels, whose picture fills the stream's size within a hundredth. Of 1520x1200 the smallest
// of the stream's shape that has all its pixels, of even lengths, which NV12 can have: on steps of a pixel that was
// 1505x1140, which the driver set as asked, and which was refused as NV12 of an odd size, its MJPEG streamed instead.
// None was found, and the camera was told as one that sends no picture of the size.
TEST_P(SystemCameraRangedSizes, ASourceThatKeepsASizeBelowTheStreamsIsStreamedAtASizeOfTheRange)
{
    const bool stepwise = GetParam() == std::string("stepwise");
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    const QImage before = firstStillOfASourceThatTellsItsChanges();
    ASSERT_EQ(before.size(), QSize(1536, 1152));
    for (const auto& [source, streamed] :
         {std::pair{QSize(2000, 1100), stepwise ? QSize(1472, 1096) : QSize(1480, 1100)},
          {QSize(1520, 1200), stepwise ? QSize(1520, 1136) : QSize(1506, 1140)}}) {
        SCOPED_TRACE(formatText("%dx%d", source.width(), source.height()).toStdString());
        const qsizetype pages = receivedPages.size(), oddRefusals = appLog().count("of an odd size");
        sim->run("clear-log");
        sim->run(formatText("fault source-change keep size=%dx%d", source.width(), source.height()));
        ASSERT_TRUE(waitUntil([&] { return sim->log().contains("source changed"); }, 15s));
        session->command().skrim_takePhoto();
        ASSERT_TRUE(waitUntil([&] { return receivedPages.size() == pages + 1 || gaveUp.size() > 0; }, 20s));
        ASSERT_EQ(receivedPages.size(), pages + 1) << "told as missing";
        EXPECT_TRUE(
            appLog().contains(formatText("active video format: NV12 %dx%d", streamed.width(), streamed.height())));
        EXPECT_EQ(appLog().count("of an odd size"), oddRefusals);
        const QImage still(receivedPages.back());
        ASSERT_EQ(still.size(), QSize(1536, 1152));
        const int last = still.height() - 1;
        EXPECT_EQ(blackRows(still, {0, 2, last / 2, last - 2, last}), std::vector<bool>(5, false));
    }
    EXPECT_EQ(gaveUp.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SystemCameraRangedSizes, testing::Values("stepwise", "continuous"));

/// A USB bus with room for so many million bytes a second beside the other devices on it, as a hub that another camera
/// streams through: the streams that the driver could not start for want of it, and the format of the one it started.
struct CrowdedBus {
    int roomMBps = 0;
    QStringList refused;
    std::optional<quint32> started;
    /// Of the camera, ordered before the open; and what they make of the test's name.
    QStringList faults;
    std::string named;
};

class SystemCameraCrowdedBus : public SystemCameraSession, public testing::WithParamInterface<CrowdedBus> {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .busRoomMBps = GetParam().roomMBps}; }
};

TEST_P(SystemCameraCrowdedBus, ASlowerStreamOfTheSizeIsStartedWhereTheBusHasRoomForItElseTheUserIsToldSo)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    for (const QString& fault : GetParam().faults)
        sim->run(fault);
    session->openDeviceWithOpenGLView(&view, true);
    if (GetParam().started) {
        ASSERT_TRUE(framesArrive());
        EXPECT_EQ(view.last.size, QSize(1536, 1152));
        EXPECT_EQ(session->device().captureDeviceFormat()->mediaSubtype, *GetParam().started);
        EXPECT_EQ(streamStarts(), 1);
    } else {
        ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
        EXPECT_FALSE(view.rendering);
        EXPECT_EQ(streamStarts(), 0);
    }
    EXPECT_EQ(sim->log()
                  .filter("no room for stream on /dev/video0: ")
                  .replaceInStrings("no room for stream on /dev/video0: ", ""),
              GetParam().refused);
    EXPECT_EQ(session->streamStartFailed(), !GetParam().started);
    EXPECT_EQ(session->cameraBusyAdvice(), "");
    EXPECT_EQ(session->busRoomAdvice().isEmpty(), GetParam().started.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, SystemCameraCrowdedBus,
    testing::Values(
        CrowdedBus{.roomMBps = 0, .started = V4L2_PIX_FMT_NV12},
        CrowdedBus{.roomMBps = 30, .refused = {"NV12 1536x1152 at 15 fps"}, .started = V4L2_PIX_FMT_NV12},
        CrowdedBus{.roomMBps = 10,
                   .refused = {"NV12 1536x1152 at 15 fps", "NV12 1536x1152 at 10 fps", "MJPG 1536x1152 at 15 fps"},
                   .started = V4L2_PIX_FMT_MJPEG},
        CrowdedBus{.roomMBps = 5,
                   .refused = {"NV12 1536x1152 at 15 fps", "NV12 1536x1152 at 10 fps", "MJPG 1536x1152 at 15 fps",
                               "MJPG 1536x1152 at 10 fps"}},
        // The camera answers the probe of its first stream with MJPEG, which is not asked for again.
        CrowdedBus{.roomMBps = 10,
                   .refused = {"MJPG 1536x1152 at 15 fps", "NV12 1536x1152 at 10 fps"},
                   .started = V4L2_PIX_FMT_MJPEG,
                   .faults = {"fault probe-format"},
                   .named = "ProbeAnsweredWithMjpeg"},
        // The camera stalls the driver's probe of the slower rate once, as it may that of the format: the rate is
        // asked again, rather than the stream started at the default rate that the setting of the format left.
        CrowdedBus{.roomMBps = 30,
                   .refused = {"NV12 1536x1152 at 15 fps"},
                   .started = V4L2_PIX_FMT_NV12,
                   .faults = {formatText("fault call-error selector=%d errno=EIO skip=1", _IOC_NR(VIDIOC_S_PARM))},
                   .named = "RateProbeStalledOnce"},
        // Its format cannot be set: each stream asked would be the one that it has.
        CrowdedBus{.roomMBps = 5,
                   .refused = {"MJPG 1536x1152 at 15 fps"},
                   .faults = {formatText("fault call-error selector=%d errno=EIO count=always", _IOC_NR(VIDIOC_S_FMT))},
                   .named = "FormatCannotBeSet"}),
    [](const testing::TestParamInfo<CrowdedBus>& bus) {
        const std::string room =
            bus.param.roomMBps ? "RoomFor" + std::to_string(bus.param.roomMBps) + "MBps" : std::string("Roomy");
        return bus.param.named.empty() ? room : room + bus.param.named;
    });

// An xHCI controller that counts the bandwidth or its endpoints itself refuses the stream's start with ENOMEM where
// another camera streams through it, not ENOSPC: the slower streams are tried as on a bus without room, and should
// none start the user is told so, and not to replug the scanner, which changes nothing.
TEST_F(SystemCameraSession, AStartThatTheHostControllerRefusesForWantOfRoomTriesTheSlowerStreamsAndIsToldSo)
{
    for (const char* count : {"count=1", "count=always"}) {
        SCOPED_TRACE(count);
        const bool starts = count == std::string_view("count=1");
        session->stopStreaming();
        session->command().waitUntilIdle();
        sim->run("clear-log");
        sim->run(formatText("fault call-error selector=%d errno=ENOMEM %@", _IOC_NR(VIDIOC_STREAMON), count));
        QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
        session->openDeviceWithOpenGLView(&view, true);
        if (starts) {
            ASSERT_TRUE(framesArrive());
            EXPECT_EQ(session->device().captureDeviceFormat()->mediaSubtype, quint32(V4L2_PIX_FMT_NV12));
            EXPECT_TRUE(appLog().contains("no room for the camera's stream of NV12 1536x1152 at 15 frames a second"));
        } else {
            ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
            // Each rate of NV12, then of MJPEG.
            EXPECT_EQ(sim->log().filter(QRegularExpression("^call 18 failed")).size(), 4);
        }
        EXPECT_EQ(session->streamStartFailed(), !starts);
        EXPECT_EQ(session->busRoomAdvice().isEmpty(), starts);
        EXPECT_EQ(session->cameraBusyAdvice(), "");
        sim->run("fault none");
    }
}

/// A camera that streams through isochronous endpoints, whose fastest setting carries 3 × 1024 bytes in each
/// microframe of a high-speed bus, and which offers uncompressed streams that ask for more, as a camera of USB 3 on a
/// port of USB 2.
class SystemCameraOnAHighSpeedPort : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .isochronous = true}; }
};

// uvcvideo refuses the start of a stream with EIO where no setting of the camera's streaming interface carries what
// the camera asks for it: the slower rate is tried, then MJPEG, which fits, and the camera streams at the size asked
// for, one pair to a shot, rather than its start being told as failed.
TEST_F(SystemCameraOnAHighSpeedPort, AStreamThatNoSettingOfTheCameraCarriesGivesWayToASlowerOne)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    sim->run("clear-log");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(view.last.size, QSize(1536, 1152));
    EXPECT_EQ(session->device().captureDeviceFormat()->mediaSubtype, quint32(V4L2_PIX_FMT_MJPEG));
    // Each asked again twice, as a start refused for a moment.
    QStringList tooFast = sim->log()
                              .filter("no setting fast enough for stream on /dev/video0: ")
                              .replaceInStrings("no setting fast enough for stream on /dev/video0: ", "");
    tooFast.removeDuplicates();
    EXPECT_EQ(tooFast, QStringList({"NV12 1536x1152 at 15 fps", "NV12 1536x1152 at 10 fps"}));
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_FALSE(session->streamStartFailed());
    EXPECT_EQ(session->busRoomAdvice(), "");
    session->command().skrim_takePhoto();
    ASSERT_TRUE(receives(1));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(received.size(), 1);

    // A camera that refuses every start so is told as a start that failed, not as a bus without room.
    session->stopStreaming();
    session->command().waitUntilIdle();
    sim->run(formatText("fault call-error selector=%d errno=EIO count=always", _IOC_NR(VIDIOC_STREAMON)));
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
    EXPECT_TRUE(session->streamStartFailed());
    EXPECT_EQ(session->busRoomAdvice(), "");
    EXPECT_EQ(session->cameraBusyAdvice(), "");

    // uvcvideo tells at once, from the camera's descriptors, that no setting carries a stream; one that it refuses
    // after waiting seconds in vain for the camera to take the stream is a camera that does not answer, which a slower
    // stream would not change: its start is told as failed after the one wait, not after one for each stream.
    session->stopStreaming();
    session->command().waitUntilIdle();
    sim->run("fault none");
    sim->run("clear-log");
    sim->run(formatText("fault call-error selector=%d errno=EIO ms=3000 count=always", _IOC_NR(VIDIOC_STREAMON)));
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 2; }, 30s));
    EXPECT_EQ(sim->log().filter(QRegularExpression(formatText("^call %d failed", _IOC_NR(VIDIOC_STREAMON)))).size(), 1);
    EXPECT_TRUE(session->streamStartFailed());
    EXPECT_EQ(session->busRoomAdvice(), "");
}

/// A bus that has room for no stream of the camera's, whose node takes a while to open, as the camera powers up.
class SystemCameraCrowdedBusSlowNode : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .nodeOpenDelayMs = 300, .busRoomMBps = 5}; }
};

// The scanner pulled out while the slower streams are being tried, and plugged in again once the other camera has
// gone from its hub: the streams tried for the camera that went tell nothing, and the new one starts at the fastest,
// each shot one pair.
TEST_F(SystemCameraCrowdedBusSlowNode, AReplugWhileTheSlowerStreamsAreTriedStartsTheStreamOfTheNewArrival)
{
    QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
    sim->run("clear-log");
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(waitUntil([&] { return !sim->log().filter("no room for stream").isEmpty(); }, 20s));
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }));
    sim->run("bus-room 0");
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }, 20s));
    ASSERT_TRUE(framesArrive());
    EXPECT_EQ(session->device().captureDeviceFormat()->mediaSubtype, V4L2_PIX_FMT_NV12);
    QTest::qWait(2000);
    EXPECT_EQ(gaveUp.size(), 0);
    EXPECT_FALSE(session->streamStartFailed());
    EXPECT_EQ(session->busRoomAdvice(), "");
    for (int shot = 0; shot < 3; ++shot) {
        session->command().skrim_takePhoto();
        ASSERT_TRUE(receives(shot + 1));
    }
    QTest::qWait(500);
    EXPECT_EQ(received.size(), 3);
    EXPECT_TRUE(framesArrive());
}

/// A camera whose formats list sizes of their own, YUYV its largest alone and MJPEG the others, on a bus that has no
/// room for the largest uncompressed.
class SystemCameraFormatsBySize : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .busRoomMBps = 60, .formatsBySize = true}; }
};

TEST_F(SystemCameraFormatsBySize, EachSizeStreamsInAFormatThatHasItOrTheUserIsToldThatTheBusHasNoRoomForIt)
{
    for (const auto& [size, streams] : {std::pair{QSize(1536, 1152), "MJPG 1536x1152"},
                                        {QSize(3072, 1728), ""},
                                        {QSize(1920, 1080), "MJPG 1920x1080"}}) {
        SCOPED_TRACE(size.width());
        QSignalSpy gaveUp(&*session, &SKUVCManager::streamStartGaveUp);
        session->stopStreaming();
        session->setStreamSize(size);
        session->openDeviceWithOpenGLView(&view, true);
        if (!*streams) {
            // Uncompressed at its rates, and with no MJPEG of the size to fall back on: the size stays, as the stills
            // are taken from the frames.
            ASSERT_TRUE(waitUntil([&] { return gaveUp.size() == 1; }, 20s));
            EXPECT_FALSE(session->busRoomAdvice().isEmpty());
            EXPECT_FALSE(view.rendering);
            EXPECT_TRUE(sim->log().contains("no room for stream on /dev/video0: YUYV 3072x1728 at 10 fps"));
            continue;
        }
        ASSERT_TRUE(framesArrive());
        EXPECT_TRUE(appLog().contains(QString("active video format: ") + streams));
        EXPECT_EQ(view.last.size, size);
        EXPECT_TRUE(session->busRoomAdvice().isEmpty());
    }
}

TEST_F(SystemCameraSession, LiveFramesAreReadForBarcodesOnlyWhileAsked)
{
    QList<QStringList> notices;
    QObject::connect(&Notifications::shared(), &Notifications::decodeBar, &*session,
                     [&](const QStringList& texts) { notices << texts; });
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    QTest::qWait(500);
    EXPECT_TRUE(notices.isEmpty());

    session->setIsScanBar(true);
    const int before = view.frames;
    ASSERT_TRUE(waitUntil([&] { return notices.size() >= 2; }, 30s));
    // The first drawn frame is read, then every tenth; the desk has no codes, and that is told too.
    EXPECT_GE(view.frames - before, SKUVCManager::fps);
    EXPECT_EQ(notices.front(), QStringList());
    session->setIsScanBar(false);
}

/// A sheet on the desk that carries a QR code in its middle.
class SystemCameraBarcodes : public SystemCameraSession {
protected:
    static constexpr char kCode[] = "SKRIM-0042";

    SimulatorOptions simulatorOptions() override
    {
        // Of the sheet's shape, so that it is not stretched.
        const QString path = folder.filePath("code.png");
        EXPECT_TRUE(pageWithQrCode(kCode, {1200, 1660}).save(path));
        return {.scene = "sheet", .pictures = {path}};
    }

    QTemporaryDir folder;
};

TEST_F(SystemCameraBarcodes, ACodeOnThePageIsReadFromTheLiveFrames)
{
    QList<QStringList> notices;
    QObject::connect(&Notifications::shared(), &Notifications::decodeBar, &*session,
                     [&](const QStringList& texts) { notices << texts; });
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    session->setIsScanBar(true);
    ASSERT_TRUE(waitUntil([&] { return notices.size() >= 2; }, 30s));
    session->setIsScanBar(false);
    for (const QStringList& texts : notices)
        EXPECT_EQ(texts, QStringList{kCode});
}

TEST_F(SystemCameraSession, TheBoothRecordsTheLivePictureWithTheComputersMicrophone)
{
    // A sound server of this test's own, whose only microphone hears 600 Hz.
    QTemporaryDir folder;
    qputenv("PULSE_SERVER", "unix:" + folder.filePath("socket").toUtf8());
    QProcess server;
    server.start("pulseaudio", {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "--disable-shm",
                                "-Lmodule-sine-source frequency=600 source_properties=device.description=SkrimMic",
                                "-Lmodule-native-protocol-unix auth-anonymous=1 socket=" + folder.filePath("socket")});
    ASSERT_TRUE(waitUntil([] { return !ERInputVolumeControl().deviceList().isEmpty(); }));

    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    ASSERT_TRUE(QDir().mkpath(SKApplication::sharedApplication().videoSavePath()));
    SKVideoCapture recorder(*session, [] { return QImage(); });
    QString path;
    QObject::connect(&recorder, &Recorder::recordingWithPath, [&](const QString&, double second, qint64) {
        if (second >= 1.5)
            recorder.stopRecording();
    });
    QObject::connect(&recorder, &Recorder::recordingFinished, [&](const QString& written) { path = written; });
    ASSERT_TRUE(recorder.startRecording(QSize(768, 576)));
    ASSERT_TRUE(waitUntil([&] { return !path.isEmpty(); }, 20s));
    server.kill();
    server.waitForFinished();

    const ProbedMovie movie = probeMovie(path);
    EXPECT_GT(movie.videoSeconds, 1);
    EXPECT_EQ(movie.sound["codec_name"], "aac");
    EXPECT_EQ(movie.sound["channels"], 1);
    EXPECT_NEAR(toneHertz(path), 600, 40);
}

TEST_F(SystemCameraSession, AFrozenPictureIsNotDrawnWhileTheRecorderKeepsGettingFrames)
{
    int recorded = 0;
    QObject::connect(&*session, &SKUVCManager::videoFrameDecoded, &*session, [&] { ++recorded; });
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());

    session->setStreamFrozen(true);
    const int drawn = view.frames, before = recorded;
    ASSERT_TRUE(waitUntil([&] { return recorded >= before + 3; }, 20s));
    EXPECT_EQ(view.frames, drawn);
    session->setStreamFrozen(false);
    EXPECT_TRUE(framesArrive());
}

TEST_F(SystemCameraSession, SleepAndWakeLeaveTheCamerasStreamToItsDriver)
{
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    sim->run("clear-log");
    session->stopStreamingWhenSleep();
    session->retryVideoStream();
    EXPECT_TRUE(framesArrive());
    session->command().waitUntilIdle();
    // The helper, which the simulator starts when it is called, is not asked to stop or start a stream of its own.
    EXPECT_EQ(sim->helperPid(), 0);
    EXPECT_TRUE(sim->log().filter("commit").isEmpty()) << sim->log().join('\n').toStdString();
}

// Signals that the program handles without restarting calls, as a profiler's timer does, sent at random to its threads
// and most to the stream's, interrupt whatever waits: the stream goes on, and each shot is one pair.
TEST_F(SystemCameraSession, SignalsAtRandomLeaveTheStreamGoingAndEachShotOnePair)
{
    struct sigaction handled {};
    handled.sa_handler = [](int) {};
    ASSERT_EQ(sigaction(SIGUSR2, &handled, nullptr), 0);
    // A signal sent last may still wait for its thread to run: ignored, it is dropped, where the default would end
    // the tests.
    const auto ignored = qScopeGuard([] { signal(SIGUSR2, SIG_IGN); });
    std::atomic<bool> sending = true;
    std::atomic<int> sent = 0;
    std::thread sender([&] {
        std::mt19937 random(7);
        const pid_t self = getpid();
        while (sending) {
            QList<pid_t> threads, stream;
            for (const QFileInfo& task : QDir("/proc/self/task").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const pid_t thread = task.fileName().toInt();
                if (thread == gettid())
                    continue;
                threads << thread;
                QFile name(task.filePath() + "/comm");
                if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "videoOutputQueue")
                    stream << thread;
            }
            const QList<pid_t>& among = !stream.isEmpty() && random() % 2 ? stream : threads;
            if (!among.isEmpty() && syscall(SYS_tgkill, self, among[int(random() % among.size())], SIGUSR2) == 0)
                ++sent;
            std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 2000));
        }
    });
    const auto joined = qScopeGuard([&] {
        sending = false;
        sender.join();
    });
    QStringList prefixes;
    QObject::connect(&*session, &SKUVCManager::receivedPairFiles,
                     [&](const QString&, const QString&, const QString& prefix) { prefixes << prefix; });
    session->openDeviceWithOpenGLView(&view, true);
    ASSERT_TRUE(framesArrive());
    constexpr int kShots = 12;
    for (int shot = 0; shot < kShots; ++shot) {
        session->command().skrim_takePhoto();
        ASSERT_TRUE(receives(shot + 1)) << shot;
        QTest::qWait(int(50 + shot * 37 % 200));
    }
    QTest::qWait(500);
    EXPECT_EQ(received.size(), kShots);
    EXPECT_EQ(QSet<QString>(prefixes.begin(), prefixes.end()).size(), kShots);
    for (const Shot& shot : received)
        EXPECT_GT(shot.pageBytes, 0);
    EXPECT_TRUE(framesArrive());
    EXPECT_FALSE(session->streamStartFailed());
    EXPECT_GT(sent, 100);
}

/// The program's open files and threads, as the kernel counts them.
qsizetype openFiles()
{
    return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

qsizetype threads()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

/// The scanner's camera with the metadata node that uvcvideo makes beside its video node.
class SystemCameraLooseCable : public SystemCameraSession {
protected:
    SimulatorOptions simulatorOptions() override { return {.scene = "book", .metadataNode = true}; }
};

/// A view that tells when the stream's first frame starts its rendering, as the scanning screen lets its capture
/// controls be used then.
struct StartingView : RecordingView {
    void startRenderWithInterval(int framesPerSecond) override
    {
        RecordingView::startRenderWithInterval(framesPerSecond);
        if (started)
            started();
    }
    std::function<void()> started;
};

// A loose cable plugs the scanner in and pulls it out every 200 ms to 2 s, and now and then the driver lets go of the
// camera and binds it again under another number, beside its metadata node. Shots are asked whenever the capture
// controls may be used, as the scanning screen asks them. Each shot gives its pair or is told as missing, none is left
// untold; the program keeps no thread or open file of the stream's that it had not before, calls the driver from the
// main thread never, streams the camera's video node alone, and tells the state that the cable was left in.
// SKRIM_FLAPS sets another number of flaps than 200, and SKRIM_FLAP_SEED another draw.
TEST_F(SystemCameraLooseCable, AFlappingCameraTellsEachShotLeavesNothingBehindAndSettlesOnItsLastState)
{
    StartingView shown;
    CaptureControl control(*session);
    QSignalSpy missed(&control, &CaptureControl::shotMissed);
    QSignalSpy lost(&control, &CaptureControl::shotLost);
    shown.started = [&control] { control.streamStarted(); };
    QObject::connect(&*session, &SKUVCManager::deviceReachability, &control, [&control](bool present) {
        if (!present)
            control.streamEnded();
    });
    QObject::connect(&*session, &SKUVCManager::streamStartGaveUp, &control, [&control] { control.streamEnded(); });
    QObject::connect(&*session, &SKUVCManager::receivedPairFiles, &control, [&control] { control.pairHandled(); });
    session->openDeviceWithOpenGLView(&shown, true);
    ASSERT_TRUE(waitUntil([&] { return shown.frames >= 2 && control.canCapture(); }, 20s));
    session->command().waitUntilIdle();
    const qsizetype filesBefore = openFiles(), threadsBefore = threads();

    const int flaps = qEnvironmentVariableIsSet("SKRIM_FLAPS") ? qEnvironmentVariableIntValue("SKRIM_FLAPS") : 200;
    const unsigned seed =
        qEnvironmentVariableIsSet("SKRIM_FLAP_SEED") ? unsigned(qEnvironmentVariableIntValue("SKRIM_FLAP_SEED")) : 102;
    std::mt19937 draw(seed);
    bool plugged = true;
    int asked = 0, resets = 0;
    for (int flap = 0; flap < flaps; ++flap) {
        if (plugged && draw() % 4 == 0) {
            sim->run("reset");
            ++resets;
        } else {
            sim->run(plugged ? "unplug" : "plug");
            plugged = !plugged;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200 + draw() % 1801);
        // Once in a flap at most, at the first moment that the controls allow.
        bool shoots = draw() % 3 == 0;
        while (std::chrono::steady_clock::now() < until) {
            if (shoots && control.canCapture()) {
                shoots = false;
                control.takePhoto();
                ++asked;
            }
            QTest::qWait(20);
        }
    }
    if (!plugged)
        sim->run("plug");
    ASSERT_TRUE(waitUntil([&] { return session->isReachability() && shown.rendering && control.canCapture(); }, 60s))
        << "seed " << seed << ", " << resets << " resets";
    ASSERT_TRUE(waitUntil([&] { return !control.awaitsShot(); }, 90s));
    QTest::qWait(500); // for a pair after the shot's end to be announced, which would be one too many
    for (const auto& [name, count] : {std::pair{"shots", qsizetype(asked)},
                                      {"pairs", received.size()},
                                      {"missing", missed.size()},
                                      {"lost", lost.size()},
                                      {"resets", qsizetype(resets)}})
        RecordProperty(name, int(count));
    EXPECT_GT(asked, 0);
    EXPECT_EQ(received.size() + missed.size() + lost.size(), asked)
        << received.size() << " pairs, " << missed.size() << " told as missing, " << lost.size() << " as lost";
    EXPECT_NE(session->device().captureDevice()->path(), "/dev/video1") << "the metadata node is no camera";
    EXPECT_EQ(sim->log().filter("on the main thread"), QStringList());

    // Threads of Qt's pools end 30 s after their last task.
    const bool released = waitUntil([&] { return openFiles() <= filesBefore && threads() <= threadsBefore; }, 60s);
    for (const auto& [name, count] : {std::pair{"files_before", filesBefore},
                                      {"files_after", openFiles()},
                                      {"threads_before", threadsBefore},
                                      {"threads_after", threads()}})
        RecordProperty(name, int(count));
    EXPECT_TRUE(released) << openFiles() << " open files, " << filesBefore << " before; " << threads() << " threads, "
                          << threadsBefore << " before";
    // A shot still comes whole.
    const qsizetype before = received.size();
    control.takePhoto();
    ASSERT_TRUE(waitUntil([&] { return received.size() == before + 1; }, 15s));
    // Left unplugged, it is told as not connected, and nothing else.
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
    EXPECT_EQ(waitingHint(*session).text,
              localized("未连接扫描仪") + u'\n' + localized("请用 USB 线连接扫描仪并打开电源。"));
}

TEST_F(SystemCameraSession, OpenStreamStillAndStopAHundredTimes)
{
    for (int cycle = 0; cycle < 100; ++cycle) {
        SCOPED_TRACE(cycle);
        session->openDeviceWithOpenGLView(&view, true);
        ASSERT_TRUE(framesArrive());
        session->command().skrim_takePhoto();
        ASSERT_TRUE(receives(cycle + 1));
        session->stopStreaming();
        EXPECT_FALSE(view.rendering);
        EXPECT_FALSE(session->inStreaming());
    }
}

TEST(BusProbeSwitches, TheCameraControlsScanFollowsTheStoredSwitches)
{
    clearAllUserDefaultsData();
    EXPECT_FALSE(SKBusProber::storedProbeOptions().autoRefresh);
    EXPECT_FALSE(SKBusProber::storedProbeOptions().resumeSuspended);
    setObject(true, "BusProbeSuspended");
    EXPECT_TRUE(SKBusProber::storedProbeOptions().resumeSuspended);
    EXPECT_FALSE(SKBusProber::storedProbeOptions().autoRefresh);
    setObject(true, "BusProbeAutoRefresh");
    EXPECT_TRUE(SKBusProber::storedProbeOptions().autoRefresh);
    clearAllUserDefaultsData();
}

TEST(ProductIds, ADeviceOfType132WithAQK90CameraIsConnectedAsType153)
{
    constexpr int kExpected = 0x6333, kQK90 = 0x1301;
    const std::vector<std::tuple<int, QStringList, int>> cases{
        {132, {"HD Webcam", "QK90 Document Camera"}, kQK90},
        {132, {"Simulated scanner"}, kExpected},
        {132, {}, kExpected},
        {131, {"QK90 Document Camera"}, kExpected},
    };
    for (const auto& [deviceType, cameras, productId] : cases)
        EXPECT_EQ(SKUVCManager::productIdFor(kExpected, deviceType, cameras), productId) << deviceType;
}

TEST(DeviceConfigInfo, AnswersTheListedEntryOfBothIdsElseNothing)
{
    const QVariantMap partner = SKUVCManager::getDeivceConfigInfoByVondeId(0xF5C2, 0x6340);
    EXPECT_EQ(partner.value("vid_number").toInt(), 0xF5C2);
    EXPECT_EQ(partner.value("pid_number").toInt(), 0x6340);
    EXPECT_EQ(partner.value("固件方案").toString(), "Haldor HD-4");
    // The same product id under another vendor is another device; so is an unknown pair.
    EXPECT_EQ(SKUVCManager::getDeivceConfigInfoByVondeId(0xF5C1, 0x1301).value("固件方案").toString(), "Kex");
    EXPECT_TRUE(SKUVCManager::getDeivceConfigInfoByVondeId(0xF5C1, 0x6340).isEmpty());
    EXPECT_TRUE(SKUVCManager::getDeivceConfigInfoByVondeId(0, 0).isEmpty());
    // The answer is a copy: changing it leaves the list alone.
    QVariantMap copy = SKUVCManager::getDeivceConfigInfoByVondeId(0x04FC, 0x6333);
    copy["固件方案"] = "changed";
    EXPECT_EQ(SKUVCManager::getDeivceConfigInfoByVondeId(0x04FC, 0x6333).value("固件方案").toString(), "ZNDR");
}

TEST(SystemCameraFormats, TheLastBiPlanarOfTheSizeElseTheFirstMjpegElseYuyv)
{
    const QSize size(1536, 1152);
    const auto format = [&](quint32 subtype, QSize dimensions, double rate = 15) {
        return CaptureDeviceFormat{subtype, dimensions, {{rate, rate, 1, quint32(rate)}}};
    };
    const CaptureDeviceFormat nv12 = format(V4L2_PIX_FMT_NV12, size, 15),
                              laterNv12 = format(V4L2_PIX_FMT_NV12, size, 10);
    const CaptureDeviceFormat mjpeg = format(V4L2_PIX_FMT_MJPEG, size),
                              laterMjpeg = format(V4L2_PIX_FMT_MJPEG, size, 10);
    const CaptureDeviceFormat yuyv = format(V4L2_PIX_FMT_YUYV, size), other = format(V4L2_PIX_FMT_NV12, {1920, 1080});
    const std::vector<std::pair<QList<CaptureDeviceFormat>, std::optional<CaptureDeviceFormat>>> cases{
        {{nv12, laterNv12}, laterNv12}, {{mjpeg, nv12}, nv12}, {{mjpeg, laterMjpeg}, mjpeg},
        {{yuyv, mjpeg}, mjpeg},         {{yuyv}, yuyv},        {{mjpeg, yuyv}, mjpeg},
        {{other}, std::nullopt},        {{}, std::nullopt},
    };
    for (const auto& [formats, chosen] : cases)
        EXPECT_EQ(SKUVCManager::getAVCaptureDeviceFormat(formats, size), chosen);

    const CaptureDeviceFormat twoRates{V4L2_PIX_FMT_MJPEG, size, {{15, 15, 1, 15}, {10, 10, 1, 10}}};
    EXPECT_EQ(SKUVCManager::selectedRangeForFormat(twoRates).maxFrameRate, 15);
    EXPECT_EQ(SKUVCManager::selectedRangeForFormat({}).numerator, 0u);
}

// A camera that lists the stream's size no more is streamed at a size listed of the stream's shape, the whole field
// that the user expects the page in: the smallest that is not scaled up, else the largest. A size of another shape is
// most often a crop of the camera's sensor, as its 16:9 of its 4:3, and its stills would lose the page's head and foot
// without a word: for a stream of 1536x1152, 1920x1080 was taken before 1280x960, as its picture fitted on bands,
// 1536x864, has more pixels. Of other shapes alone, the one whose stills hold the most of the camera's own pixels, then
// the smallest. Of a stream of 1280x960, 1280x720 is nearer in area than 1600x1200, but its frames would show the page
// with a quarter of the picture black. Of one shape, 1920x1080 and 1920x1088 are.
TEST(SystemCameraFormats, TheSizeListedInPlaceOfTheStreamsIsOfItsShapeElseTheOneWhoseStillsHoldTheMostPixels)
{
    struct Case {
        QSize stream;
        QList<QSize> sizes;
        /// Empty for none.
        QSize chosen;
    };
    for (const auto& [stream, sizes, chosen] : {
             Case{{1280, 960}, {{1280, 720}, {1600, 1200}}, {1600, 1200}},
             Case{{1280, 960}, {{1600, 1200}, {1280, 720}}, {1600, 1200}},
             Case{{1280, 720}, {{1024, 768}, {1920, 1088}, {640, 480}}, {1920, 1088}},
             Case{{1536, 1152}, {{640, 360}, {1920, 1080}}, {1920, 1080}},
             Case{{1536, 1152}, {{0, 0}, {3072, 1728}}, {3072, 1728}},
             Case{{1536, 1152}, {{640, 480}, {2592, 1944}}, {2592, 1944}},
             Case{{1536, 1152}, {{2592, 1944}, {640, 480}, {1600, 1200}, {1536, 1152}}, {1536, 1152}},
             Case{{1536, 1152}, {{640, 480}, {1280, 960}, {800, 600}}, {1280, 960}},
             Case{{1536, 1152}, {{1280, 960}, {1920, 1080}}, {1280, 960}},
             Case{{1536, 1152}, {{1920, 1080}, {3840, 2160}, {1280, 960}}, {1280, 960}},
             Case{{1536, 1152}, {{640, 480}, {3840, 2160}}, {640, 480}},
             Case{{1536, 1152}, {{640, 480}, {1280, 720}}, {640, 480}},
             Case{{1536, 1152}, {{1280, 960}, {3840, 2160}, {1920, 1080}, {1536, 2048}}, {1280, 960}},
             Case{{1536, 1152}, {{1280, 720}, {1280, 960}}, {1280, 960}},
             Case{{1536, 1152}, {{1440, 1080}, {1920, 1440}}, {1920, 1440}},
             Case{{1536, 1152}, {{1280, 720}, {3840, 2160}, {1920, 1080}}, {1920, 1080}},
             Case{{1536, 1152}, {{1280, 720}, {1024, 576}}, {1280, 720}},
             Case{{1920, 1080}, {{1440, 1080}, {1280, 720}}, {1280, 720}},
             // Of another shape, a picture that is not scaled up has fewer pixels than the stream the further its shape
             // lies from the stream's: 1920x1080 fitted is 1536x864, fewer than 1920x1200 fitted, 1536x960; 1920x480
             // fitted is a strip of 1536x384.
             Case{{1536, 1152}, {{1440, 1080}, {1920, 1080}}, {1440, 1080}},
             Case{{1536, 1152}, {{1920, 1080}, {1920, 1200}}, {1920, 1200}},
             Case{{1536, 1152}, {{1280, 960}, {1920, 480}}, {1280, 960}},
             Case{{1536, 1152}, {}, {}},
         }) {
        QStringList listed;
        for (const QSize size : sizes)
            listed += formatText("%dx%d", size.width(), size.height());
        SCOPED_TRACE(formatText("%dx%d of %@", stream.width(), stream.height(), listed.join(", ")).toStdString());
        QList<CaptureDeviceFormat> formats;
        for (const QSize dimensions : sizes)
            for (const quint32 subtype : {V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_NV12})
                formats += CaptureDeviceFormat{subtype, dimensions, {{15, 15, 1, 15}}};
        EXPECT_EQ(SKUVCManager::nearestListedSize(formats, stream), chosen);
    }
    // Only sizes of a format that can be read count: one of H.264 or of another format that is read nowhere would leave
    // the camera told as one that sends nothing that can be read, though it sends MJPEG or YUYV of another size.
    for (const quint32 unread : {V4L2_PIX_FMT_H264, V4L2_PIX_FMT_GREY}) {
        const QList<CaptureDeviceFormat> formats{{unread, {1600, 1200}, {{15, 15, 1, 15}}},
                                                 {V4L2_PIX_FMT_YUYV, {1280, 960}, {{15, 15, 1, 15}}},
                                                 {unread, {1536, 864}, {{15, 15, 1, 15}}}};
        EXPECT_EQ(SKUVCManager::nearestListedSize(formats, {1536, 1152}), QSize(1280, 960));
    }
}

// A camera that gives its sizes as a range, stepwise or continuous, has its size in place of the stream's chosen by the
// same rule, of the sizes on the range's steps: it found none, and was told as one that sends no picture of the size.
// Of the sizes of another shape that have all the pixels, the stream's own brought within the range is taken, not the
// smallest, a strip of the stream's width.
TEST(SystemCameraFormats, TheSizeOfARangeInPlaceOfTheStreamsIsChosenByTheSameRuleOnItsSteps)
{
    const auto range = [](QSize smallest, QSize largest, QSize step) {
        return v4l2_frmsize_stepwise{quint32(smallest.width()),  quint32(largest.width()),  quint32(step.width()),
                                     quint32(smallest.height()), quint32(largest.height()), quint32(step.height())};
    };
    struct Case {
        QSize stream;
        v4l2_frmsize_stepwise sizes;
        QSize chosen;
    };
    for (const auto& [stream, sizes, chosen] : {
             // None of the stream's shape has all the pixels: the largest of it, the whole field, scaled up.
             Case{{1536, 1152}, range({320, 240}, {1280, 720}, {8, 8}), {968, 720}},
             Case{{1536, 1152}, range({320, 240}, {1283, 722}, {8, 8}), {968, 720}},
             Case{{1536, 1152}, range({320, 240}, {1400, 300}, {1, 1}), {402, 300}},
             Case{{1536, 1152}, range({320, 240}, {2000, 1100}, {8, 8}), {1472, 1096}},
             Case{{1536, 1152}, range({320, 240}, {1400, 1600}, {1, 1}), {1400, 1060}},
             Case{{1536, 1152}, range({320, 240}, {1283, 723}, {1, 1}), {972, 722}},
             // None of the stream's shape at all: of the others, the stream's size within the range, on its steps.
             Case{{1536, 1152}, range({1900, 700}, {2000, 720}, {4, 4}), {1900, 720}},
             // Of the stream's shape, the smallest with them all, within a hundredth of its shape, as of a list.
             Case{{1536, 1152}, range({2048, 1536}, {4096, 3072}, {64, 64}), {2048, 1536}},
             Case{{1536, 1152}, range({1000, 750}, {4000, 3000}, {10, 10}), {1520, 1130}},
             Case{{1920, 1080}, range({16, 16}, {4096, 4096}, {16, 16}), {1888, 1072}},
             // Of every size that a faulty driver claims, up to 4294967295 each way, of a pixel's steps: an even one,
             // which NV12 and YUYV can be streamed at; 1505x1140 could not.
             Case{{1536, 1152}, v4l2_frmsize_stepwise{1, 0xFFFFFFFF, 1, 1, 0xFFFFFFFF, 1}, {1506, 1140}},
             Case{{1536, 1152}, range({321, 241}, {1520, 1200}, {1, 1}), {1506, 1140}},
             // Steps of 0, as a faulty driver may tell, are of a pixel; ends the wrong way round hold nothing.
             Case{{1536, 1152}, range({320, 240}, {1280, 720}, {0, 0}), {968, 720}},
             Case{{1536, 1152}, range({1280, 720}, {320, 240}, {8, 8}), {}},
         }) {
        SCOPED_TRACE(formatText("%dx%d of %ux%u to %ux%u by %ux%u", stream.width(), stream.height(), sizes.min_width,
                                sizes.min_height, sizes.max_width, sizes.max_height, sizes.step_width,
                                sizes.step_height)
                         .toStdString());
        const QList<CaptureDeviceFormat> formats{
            {V4L2_PIX_FMT_NV12, {}, {}, FrameSizeRange::of(sizes)},
            {V4L2_PIX_FMT_MJPEG, {}, {}, FrameSizeRange::of(sizes)},
            // Of a format that is not read.
            {V4L2_PIX_FMT_H264, {}, {}, FrameSizeRange::of(range({16, 16}, {8192, 8192}, {1, 1}))}};
        const QSize listed = SKUVCManager::nearestListedSize(formats, stream);
        EXPECT_EQ(listed, chosen);
        EXPECT_TRUE(chosen.isEmpty() || FrameSizeRange::of(sizes).holds(listed));
        // Of a range of one format alone, a size that it can be streamed at.
        for (const quint32 subtype : {V4L2_PIX_FMT_NV12, V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_MJPEG}) {
            const QSize alone = SKUVCManager::nearestListedSize({{subtype, {}, {}, FrameSizeRange::of(sizes)}}, stream);
            EXPECT_EQ(alone.isEmpty(), chosen.isEmpty());
            const bool valid = FrameSizeRange::of(sizes).holds(alone) &&
                               (subtype == V4L2_PIX_FMT_MJPEG || alone.width() % 2 == 0) &&
                               (subtype != V4L2_PIX_FMT_NV12 || alone.height() % 2 == 0);
            EXPECT_TRUE(alone.isEmpty() || valid) << alone.width() << "x" << alone.height();
        }
    }
    // Odd steps from an odd end hold every other length even, and even steps from one none.
    EXPECT_EQ(FrameSizeRange::of(range({321, 241}, {1281, 961}, {1, 1})).validFor(V4L2_PIX_FMT_NV12),
              (FrameSizeRange{{322, 242}, {1281, 961}, {2, 2}}));
    EXPECT_EQ(FrameSizeRange::of(range({321, 241}, {1281, 961}, {3, 2})).validFor(V4L2_PIX_FMT_YUYV),
              (FrameSizeRange{{324, 241}, {1281, 961}, {6, 2}}));
    EXPECT_TRUE(FrameSizeRange::of(range({321, 240}, {1281, 960}, {2, 2})).validFor(V4L2_PIX_FMT_NV12).isEmpty());
    EXPECT_EQ(FrameSizeRange::of(range({321, 241}, {1281, 961}, {2, 2})).validFor(V4L2_PIX_FMT_MJPEG),
              FrameSizeRange::of(range({321, 241}, {1281, 961}, {2, 2})));
    // A range beside sizes listed one by one: of all of them.
    const QList<CaptureDeviceFormat> besideAList{
        {V4L2_PIX_FMT_NV12, {}, {}, FrameSizeRange::of(range({320, 240}, {1280, 720}, {8, 8}))},
        {V4L2_PIX_FMT_MJPEG, {2592, 1944}, {{15, 15, 1, 15}}}};
    EXPECT_EQ(SKUVCManager::nearestListedSize(besideAList, {1536, 1152}), QSize(2592, 1944));
}

} // namespace
} // namespace skrim::test
