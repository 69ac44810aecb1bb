#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "tests/app/Managers/Device/SessionFixture.h"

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
    EXPECT_TRUE(sim->log().filter("ET 1/").isEmpty());
    EXPECT_TRUE(sim->log().contains("CTRL Power Line Frequency = 2"));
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
