#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/Device/SKBusProber.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "tests/app/Managers/Device/SessionFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <linux/videodev2.h>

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
        sim.emplace(SimulatorOptions{.scene = "book"});
        startSession();
        ASSERT_TRUE(waitUntil([this] { return session->isReachability(); }));
    }

    void TearDown() override
    {
        SessionFixture::TearDown();
        SKAppTypeFeatures::forceOn({});
    }

    /// New frames reach the view.
    [[nodiscard]] bool framesArrive()
    {
        const int before = view.frames;
        return waitUntil([&] { return view.frames >= before + 2; }, 20s);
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
    // The vendor requests go straight to the device, not through the helper.
    EXPECT_TRUE(sim->log().contains("GET 9/29 64"));
    EXPECT_TRUE(sim->log().contains("CTRL Power Line Frequency = 2"));
}

TEST_F(SystemCameraSession, VendorCommandsReachTheDeviceDirectlyWithTheirBytes)
{
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    const SKBusProber& prober = *session->device().busProber();
    // The simulated camera's processing unit is 5, as its descriptors and so the probe's tree say.
    EXPECT_EQ(prober.inputTerminalID(), 1);
    EXPECT_EQ(prober.processingUnitID(), 5);
    EXPECT_EQ(session->device().ispVersion(), "ZN-ISP 2.4.1");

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
    for (const char* line : {"SET 1/10 5: 7A 10 A9 00 A7", "SET 1/15 6: 7A 30 B9 34 12 A7",
                             "SET 1/15 5: 7A 10 40 00 03", "SET 9/18 6: 7A 21 02 00 00 A7", "GET 9/18 6",
                             "CTRL Power Line Frequency = 1", "SET 1/15 2: 00", "SET 9/17 4: 7A 20 00 A7"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
    // The version was read when the device connected, and not again.
    EXPECT_TRUE(log.filter("9/29").isEmpty());
    EXPECT_EQ(sim->helperPid(), 0);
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
    EXPECT_TRUE(sim->log().contains("SET 3/1 4: 05 10 00 FF"));
}

TEST_F(SystemCameraSession, ConnectingAgainReadsTheVersionOnceMore)
{
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }));
    EXPECT_EQ(sim->log().filter("GET 9/29 64").size(), 1);
    sim->run("unplug");
    ASSERT_TRUE(waitUntil([this] { return !session->isReachability(); }, 10s));
    EXPECT_EQ(session->device().busProber(), nullptr);
    sim->run("plug");
    ASSERT_TRUE(waitUntil([this] { return session->device().busProber() != nullptr; }, 20s));
    EXPECT_EQ(sim->log().filter("GET 9/29 64").size(), 2);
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

} // namespace
} // namespace skrim::test
