#include "app/Managers/Device/LiveDetection.h"
#include "app/Managers/Device/camera/SKMJPEGDecoder.h"
#include "tests/support/QtSupport.h"

#include <QBuffer>

#include <future>

namespace skrim {
namespace {

using test::waitUntil;

/// Red on the left, blue on the right.
QByteArray twoColorJpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x < size.width() / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }
    QBuffer buffer;
    image.save(&buffer, "JPG");
    return buffer.data();
}

TEST(MjpegDecoder, GivesPackedRgbOfTheStreamSize)
{
    const QSize streamSize(161, 120);
    SKMJPEGDecoder decoder(streamSize);
    for (const QSize pictureSize : {streamSize, QSize(320, 240)}) {
        const auto frame = decoder.decode(twoColorJpeg(pictureSize));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->rgb.size(), 161 * 120 * 3);
        EXPECT_GT(qRed(frame->image().pixel(10, 119)), 240);
        EXPECT_GT(qBlue(frame->image().pixel(150, 119)), 240);
    }
}

TEST(MjpegDecoder, DropsDamagedFramesAndGoesOn)
{
    SKMJPEGDecoder decoder({320, 240});
    const QByteArray good = twoColorJpeg({320, 240});
    for (const QByteArray& damaged : {good.chopped(300), good.left(40), QByteArray("no picture")}) {
        EXPECT_FALSE(decoder.decode(damaged));
        EXPECT_TRUE(decoder.decode(good));
    }
    EXPECT_TRUE(decoder.decode(good.chopped(2) + QByteArray(64, '\x55') + good.right(2))) << "padding is no damage";
}

/// Frames are told apart by their width. It reports a turn for each, once it has been let go.
struct HeldDetector : FrameDetector {
    QList<QPointF> pagePoints(const VideoFrame&, bool) override { return {}; }
    bool hasPageTurned(const VideoFrame& frame) override
    {
        ++started;
        released.wait();
        seen << frame.size.width();
        return true;
    }

    std::promise<void> release;
    std::future<void> released = release.get_future();
    std::atomic<int> started = 0;
    QList<int> seen;
};

class Detection : public testing::Test {
protected:
    Detection()
    {
        QObject::connect(&detection, &LiveDetection::pageTurned, [this] { ++turns; });
    }

    void showFramesToABusyDetector(int count)
    {
        for (int width = 1; width <= count; ++width)
            detection.autoScanDetect({{width, 1}});
        ASSERT_TRUE(waitUntil([&] { return detector.started == 1; }));
    }

    std::unique_ptr<HeldDetector> owned = std::make_unique<HeldDetector>();
    HeldDetector& detector = *owned;
    LiveDetection detection{std::move(owned)};
    int turns = 0;
};

TEST_F(Detection, PageTurnBacklogIsBoundedAndInOrder)
{
    showFramesToABusyDetector(100);
    detector.release.set_value();
    ASSERT_TRUE(waitUntil([&] { return turns >= 16; }));
    detection.autoScanDetect({{1000, 1}});
    ASSERT_TRUE(waitUntil([&] { return turns >= 17; }));
    EXPECT_EQ(detector.seen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1000}));
}

TEST_F(Detection, DiscardedFramesReportNoTurn)
{
    showFramesToABusyDetector(5);
    detection.discardPageTurns();
    detection.autoScanDetect({{1000, 1}});
    detection.autoScanDetect({{1001, 1}});
    detector.release.set_value();
    ASSERT_TRUE(waitUntil([&] { return detector.started == 3 && turns >= 2; }));
    bool drained = false;
    QObject::connect(&detection, &LiveDetection::pagePointsFound, [&] { drained = true; });
    detection.detectPagePoints({}, false);
    ASSERT_TRUE(waitUntil([&] { return drained; }));
    EXPECT_EQ(turns, 2);
}

} // namespace
} // namespace skrim
