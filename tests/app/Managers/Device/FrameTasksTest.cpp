#include "app/Managers/Device/LiveDetection.h"
#include "app/Managers/Device/camera/FramePipeline.h"
#include "app/Managers/Device/camera/SKMJPEGDecoder.h"
#include "simulator/scene/Scene.h"
#include "tests/support/QtSupport.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <future>
#include <mutex>
#include <numeric>
#include <random>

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

/// A frame that no decoding thread of a live picture takes, which the detection decodes itself.
std::shared_ptr<SharedDecoding> leftToTheDetection(const QByteArray& jpeg)
{
    auto decoding = std::make_shared<SharedDecoding>(jpeg);
    decoding->leave();
    return decoding;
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

TEST(MjpegDecoder, LeavesThePaintersPictureOfAFrameStillHeldAlone)
{
    SKMJPEGDecoder decoder({64, 16}, true);
    const std::optional<VideoFrame> held = decoder.decode(twoColorJpeg({64, 16}));
    ASSERT_TRUE(held);
    const QImage before = held->painted.copy();
    QImage mirrored = before.mirrored(true, false);
    QBuffer other;
    mirrored.save(&other, "JPG");
    for (int frame = 0; frame < 20; ++frame) {
        const std::optional<VideoFrame> next = decoder.decode(other.data());
        ASSERT_TRUE(next);
        EXPECT_NE(next->painted.constBits(), held->painted.constBits());
    }
    EXPECT_EQ(held->painted, before) << "a frame still held keeps its pixels";
    EXPECT_LT(qRed(held->painted.pixel(60, 8)), 30);
    EXPECT_GT(qRed(decoder.decode(other.data())->painted.pixel(60, 8)), 220);

    // So does the detection's reduced frame, whose memory is kept for the next frames as well.
    std::optional<VideoFrame> reduced = decoder.decodeBoth(twoColorJpeg({64, 16}), 16).reduced;
    ASSERT_TRUE(reduced);
    const QByteArray heldPixels(reduced->rgb.constData(), reduced->rgb.size());
    for (int frame = 0; frame < 20; ++frame) {
        const std::optional<VideoFrame> next = decoder.decodeBoth(other.data(), 16).reduced;
        ASSERT_TRUE(next);
        EXPECT_NE(next->rgb.constData(), reduced->rgb.constData());
    }
    EXPECT_EQ(reduced->rgb, heldPixels);
}

TEST(MjpegDecoder, ReducesOnlyWhatStaysWideEnough)
{
    SKMJPEGDecoder decoder;
    const QByteArray jpeg = twoColorJpeg({321, 241});
    const auto half = decoder.decodeReduced(jpeg, 160);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->size, QSize(161, 121));
    EXPECT_GT(qBlue(half->image().pixel(150, 120)), 240);
    EXPECT_EQ(decoder.decodeReduced(jpeg, 161).value().size, QSize(321, 241));
}

// The picture's decoding gives the detection its reduced frame as well: of the size of its own reduced decoding, and
// where that halves the picture, each pixel the mean of the four that it covers, near what a decoding at half the size
// gives.
TEST(MjpegDecoder, DecodesOnceForThePictureAndForTheDetection)
{
    // A smooth picture, and one of noise as wide as several of the reduction's steps, whose sums reach every value.
    QImage smooth(33, 17, QImage::Format_RGB32), noise(203, 37, QImage::Format_RGB32);
    for (int y = 0; y < smooth.height(); ++y)
        for (int x = 0; x < smooth.width(); ++x)
            smooth.setPixel(x, y, qRgb(x * 7, y * 15, (x + y) % 2 ? 200 : 40));
    std::mt19937 draws(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, QRgb(draws()));
    const std::pair<const QImage&, QSize> pictures[] = {{smooth, QSize(40, 20)}, {noise, noise.size()}};
    for (const auto& [picture, decodedSize] : pictures)
        for (const bool painted : {false, true}) {
            QBuffer buffer;
            picture.save(&buffer, "JPG", 95);
            const QByteArray jpeg = buffer.data();
            SKMJPEGDecoder decoder(decodedSize, painted);
            const QImage whole =
                decoder.decodeReduced(jpeg, 1000).value().image().convertToFormat(QImage::Format_RGB32);
            const int halfWidth = picture.width() / 2;
            const QSize half((picture.width() + 1) / 2, (picture.height() + 1) / 2);
            for (const auto& [leastWidth, reducedSize] :
                 {std::pair(halfWidth, half), std::pair(halfWidth + 1, picture.size())}) {
                const SKMJPEGDecoder::Both both = decoder.decodeBoth(jpeg, leastWidth);
                ASSERT_TRUE(both.shown && both.reduced);
                EXPECT_EQ(both.shown->packedRgb(), decoder.decode(jpeg).value().packedRgb());
                const VideoFrame alone = decoder.decodeReduced(jpeg, leastWidth).value();
                ASSERT_EQ(both.reduced->size, reducedSize);
                ASSERT_EQ(alone.size, reducedSize);
                EXPECT_EQ(both.reduced->jpeg.view(), jpeg);
                const QImage reduced = both.reduced->image().convertToFormat(QImage::Format_RGB32);
                int furthest = 0;
                for (int y = 0; y < reducedSize.height(); ++y) {
                    for (int x = 0; x < reducedSize.width(); ++x) {
                        const QRgb near = alone.image().pixel(x, y), made = reduced.pixel(x, y);
                        furthest =
                            std::max({furthest, std::abs(qRed(near) - qRed(made)),
                                      std::abs(qGreen(near) - qGreen(made)), std::abs(qBlue(near) - qBlue(made))});
                        if (reducedSize == whole.size()) {
                            EXPECT_EQ(made, whole.pixel(x, y));
                            continue;
                        }
                        // The last column and row of an odd picture count twice.
                        const int right = std::min(2 * x + 1, whole.width() - 1);
                        const int bottom = std::min(2 * y + 1, whole.height() - 1);
                        const QRgb four[] = {whole.pixel(2 * x, 2 * y), whole.pixel(right, 2 * y),
                                             whole.pixel(2 * x, bottom), whole.pixel(right, bottom)};
                        for (const int shift : {16, 8, 0}) { // Red, green, blue.
                            const auto channel = [shift](QRgb pixel) { return int(pixel >> shift) & 0xff; };
                            const int sum =
                                std::accumulate(std::begin(four), std::end(four), 0,
                                                [&](int total, QRgb pixel) { return total + channel(pixel); });
                            ASSERT_EQ(channel(made), (sum + 2) / 4) << x << ", " << y;
                        }
                    }
                }
                if (&picture == &smooth) {
                    EXPECT_LE(furthest, 40) << "near a decoding at half the size, even at every edge of this picture";
                }
            }
        }
}

// The processor's steps that halving takes, each way, give the means of the four pixels that each covers: on every
// width that leaves a few pixels to each of them or none to the steps at all, on rows that begin anywhere, and on odd
// rows and columns.
TEST(MjpegDecoder, HalvesAlikeByEachWayOfTheProcessor)
{
    using Steps = SKMJPEGDecoder::HalvingSteps;
    const auto restore = qScopeGuard([] { SKMJPEGDecoder::setHalvingSteps(Steps::All); });
    std::mt19937 draws(11);
    for (int width = 1; width <= 40; ++width)
        for (const int height : {1, 2, 5}) {
            QImage noise(width, height, QImage::Format_RGB32);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    noise.setPixel(x, y, QRgb(draws()));
            QBuffer buffer;
            noise.save(&buffer, "JPG", 95);
            for (const bool painted : {false, true})
                for (const Steps steps : {Steps::All, Steps::WithoutShuffles, Steps::None}) {
                    SKMJPEGDecoder::setHalvingSteps(steps);
                    SKMJPEGDecoder decoder({}, painted);
                    const SKMJPEGDecoder::Both both = decoder.decodeBoth(buffer.data(), 0);
                    ASSERT_TRUE(both.shown && both.reduced);
                    const QImage whole = both.shown->image().convertToFormat(QImage::Format_RGB32);
                    ASSERT_EQ(whole.size(), noise.size());
                    QByteArray means;
                    for (int y = 0; y < height; y += 2)
                        for (int x = 0; x < width; x += 2) {
                            const int right = std::min(x + 1, width - 1), bottom = std::min(y + 1, height - 1);
                            const QRgb four[] = {whole.pixel(x, y), whole.pixel(right, y), whole.pixel(x, bottom),
                                                 whole.pixel(right, bottom)};
                            for (const int shift : {16, 8, 0}) { // Red, green, blue.
                                int sum = 2;
                                for (const QRgb pixel : four)
                                    sum += int(pixel >> shift) & 0xff;
                                means.append(char(sum >> 2));
                            }
                        }
                    ASSERT_EQ(both.reduced->rgb.toHex(), means.toHex())
                        << width << "x" << height << (painted ? ", painted" : ", packed") << ", steps " << int(steps);
                }
        }
}

TEST(MjpegDecoder, DropsDamagedFramesAndGoesOn)
{
    SKMJPEGDecoder decoder({320, 240});
    const QByteArray good = twoColorJpeg({320, 240});
    const QByteArray padded = good.chopped(2) + QByteArray(64, '\x55') + good.right(2);
    for (const QByteArray& damaged : {good.chopped(300), good.left(40), QByteArray("no picture")}) {
        EXPECT_FALSE(decoder.decode(damaged));
        EXPECT_TRUE(decoder.decode(good));
        // Decoded for the picture and the detection at once, alike.
        const SKMJPEGDecoder::Both both = decoder.decodeBoth(damaged, 100);
        EXPECT_FALSE(both.shown || both.reduced);
        EXPECT_TRUE(decoder.decodeBoth(good, 100).reduced);
    }
    EXPECT_TRUE(decoder.decode(padded)) << "padding is no damage";
    EXPECT_TRUE(decoder.decodeBoth(padded, 100).shown);
}

// A frame whose scans repeat without end would hold the live view for as long as they go on: here for seconds.
TEST(MjpegDecoder, RefusesAFrameOfEndlessScansAtOnce)
{
    QImage flat(1536, 1152, QImage::Format_RGB32);
    flat.fill(Qt::gray);
    QBuffer progressive;
    QImageWriter writer(&progressive, "JPEG");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(flat));
    const QByteArray endless = test::withRepeatedScan(progressive.data(), 60'000);

    SKMJPEGDecoder decoder;
    double before = test::threadCpuMs();
    EXPECT_FALSE(decoder.decode(endless));
    EXPECT_LT(test::threadCpuMs() - before, 1000);
    EXPECT_TRUE(decoder.decode(progressive.data()));
    before = test::threadCpuMs();
    EXPECT_FALSE(decoder.decodeBoth(endless, 640).shown);
    EXPECT_LT(test::threadCpuMs() - before, 1000);
    EXPECT_TRUE(decoder.decodeBoth(progressive.data(), 640).reduced);
}

TEST(HelperFrames, TheFirstThreeOfEachStreamAreNeitherShownNorLookedAtNorTaken)
{
    FramePipeline pipeline;
    QList<int> arrived, shown;
    // Of the decoding thread, read on this one.
    std::mutex receivedMutex;
    QList<int> received;
    const auto receivedNow = [&] {
        const std::scoped_lock lock(receivedMutex);
        return received;
    };
    const auto widthOf = [](const SharedBytes& jpeg) { return QImage::fromData(jpeg.view()).width(); };
    QObject::connect(&pipeline, &FramePipeline::arrived, [&](const SharedBytes& jpeg) { arrived << widthOf(jpeg); });
    QObject::connect(&pipeline, &FramePipeline::received, [&](const SharedBytes& jpeg) {
        const int width = widthOf(jpeg);
        const std::scoped_lock lock(receivedMutex);
        received << width;
    });
    QObject::connect(&pipeline, &FramePipeline::decoded, [&](const VideoFrame& frame) { shown << frame.size.width(); });
    for (int stream = 0; stream < 2; ++stream) {
        arrived.clear();
        {
            const std::scoped_lock lock(receivedMutex);
            received.clear();
        }
        shown.clear();
        pipeline.start({64, 16});
        // Told apart by the width of their pictures; one at a time, so that none replaces another on the way.
        for (int width = 10; width <= 15; ++width) {
            pipeline.push(twoColorJpeg({width, 8}));
            const auto handled = [&, width] {
                return receivedNow().size() == width - 12 && shown.size() == width - 12;
            };
            if (width > 12) {
                ASSERT_TRUE(waitUntil(handled));
            }
        }
        EXPECT_EQ(arrived, QList({13, 14, 15}));
        // The take-photo request of a stream that marks its next frame is served by the fourth.
        EXPECT_EQ(receivedNow(), QList({13, 14, 15}));
        EXPECT_EQ(shown, QList({64, 64, 64}));
        pipeline.stop();
    }
}

TEST(HelperFrames, ComeInThirtyTwoBitsToAViewThatPaintsThemWithTheSamePixels)
{
    FramePipeline pipeline;
    std::optional<VideoFrame> shown;
    QObject::connect(&pipeline, &FramePipeline::decoded, [&](const VideoFrame& frame) { shown = frame; });
    // Of the picture's size, and scaled to the stream's.
    for (const QSize pictureSize : {QSize(65, 16), QSize(130, 33)}) {
        std::optional<VideoFrame> frames[2];
        for (const bool painted : {false, true}) {
            shown.reset();
            pipeline.start({65, 16}, painted);
            for (int frame = 0; frame < 4; ++frame)
                pipeline.push(twoColorJpeg(pictureSize));
            ASSERT_TRUE(waitUntil([&] { return shown.has_value(); }));
            pipeline.stop();
            frames[painted] = shown;
        }
        const VideoFrame &packed = *frames[0], &painted = *frames[1];
        EXPECT_TRUE(packed.painted.isNull());
        ASSERT_EQ(painted.painted.format(), QImage::Format_RGB32);
        EXPECT_TRUE(painted.rgb.isEmpty());
        EXPECT_FALSE(painted.isEmpty());
        EXPECT_EQ(painted.size, QSize(65, 16));
        EXPECT_EQ(painted.packedRgb().toHex(), packed.rgb.toHex());
        EXPECT_EQ(packed.packedRgb(), packed.rgb);
        const QImage converted = packed.image().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(painted.image().constBits()), painted.image().sizeInBytes()),
                  QByteArray(reinterpret_cast<const char*>(converted.constBits()), converted.sizeInBytes()))
            << "each pixel's fourth byte is 255, as the painter takes it";
    }
}

/// Frames are told apart by their width. It reports a turn for each, once it has been let go.
struct HeldDetector : FrameDetector {
    QList<QPointF> pagePoints(const VideoFrame&, bool) override { return {}; }
    std::optional<bool> hasPageTurned(const VideoFrame& frame, bool afresh) override
    {
        ++started;
        released.wait();
        {
            const std::scoped_lock lock(mutex);
            seen << frame.size.width();
            if (!frame.painted.isNull())
                seenPainted << frame.size.width();
            if (afresh)
                seenAfresh << frame.size.width();
        }
        if (cannotTell.contains(frame.size.width()) || heldBackAt.contains(frame.size.width()))
            return std::nullopt;
        return turnsOnlyAt.isEmpty() || turnsOnlyAt.contains(frame.size.width());
    }

    std::promise<void> release;
    std::future<void> released = release.get_future();
    /// The widths looked at so far, in order.
    QList<int> seenWidths() const
    {
        const std::scoped_lock lock(mutex);
        return seen;
    }
    /// Those of them that came in the painter's pixels, as a live picture's decoding made them.
    QList<int> seenPaintedWidths() const
    {
        const std::scoped_lock lock(mutex);
        return seenPainted;
    }
    /// Those of them that it was to start again from.
    QList<int> seenAfreshWidths() const
    {
        const std::scoped_lock lock(mutex);
        return seenAfresh;
    }

    bool isHeldBack() override
    {
        const std::scoped_lock lock(mutex);
        return !seen.isEmpty() && heldBackAt.contains(seen.last());
    }

    bool standsStill() override { return standingStill; }

    std::atomic<int> started = 0;
    /// Whether its service is taken to stand still on a frame, as stopped, rather than to be slowed.
    std::atomic<bool> standingStill = false;
    QList<int> cannotTell;  ///< Set before the first frame.
    QList<int> heldBackAt;  ///< The same, for frames that found the service held back.
    QList<int> turnsOnlyAt; ///< When set, before the first frame, the only widths that end a turn.

private:
    mutable std::mutex mutex;
    QList<int> seen;
    QList<int> seenPainted;
    QList<int> seenAfresh;
};

class Detection : public testing::Test {
protected:
    Detection()
    {
        QObject::connect(&detection, &LiveDetection::pageTurned, [this] { ++turns; });
        QObject::connect(&detection, &LiveDetection::fellBehind, [this] { ++warnings; });
        QObject::connect(&detection, &LiveDetection::couldNotTell, [this] { ++unknowns; });
        QObject::connect(&detection, &LiveDetection::heldBack, [this] { ++heldBack; });
    }

    void showFrame(int width)
    {
        detection.frameArrived();
        detection.autoScanDetect(leftToTheDetection(twoColorJpeg({width, 1})));
    }

    void showFramesToABusyDetector(int count)
    {
        showFrame(1);
        ASSERT_TRUE(waitUntil([&] { return detector.started == 1; }));
        for (int width = 2; width <= count; ++width)
            showFrame(width);
    }

    std::unique_ptr<HeldDetector> owned = std::make_unique<HeldDetector>();
    HeldDetector& detector = *owned;
    LiveDetection detection{std::move(owned)};
    int turns = 0;
    int warnings = 0;
    int unknowns = 0;
    int heldBack = 0;
};

TEST_F(Detection, PageTurnBacklogIsBoundedAndInOrderAndItsOverflowIsReported)
{
    constexpr int kTaken = LiveDetection::kMaxWaitingFrames + 1;
    showFramesToABusyDetector(100);
    detector.release.set_value();
    ASSERT_TRUE(waitUntil([&] { return turns >= kTaken; }));
    showFrame(1000);
    ASSERT_TRUE(waitUntil([&] { return turns > kTaken; }));

    QList<int> expected(kTaken);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(detector.seenWidths(), expected << 1000);
    EXPECT_EQ(warnings, 1);
}

class FramesLeftOut : public Detection, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(BehindAServiceSeenToStandStill, FramesLeftOut, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "AtOnce" : "AfterTheQueueFilled"; });

// Frames left out behind a service that stands still on a frame are told as not looked at, once, not as those of a
// busy computer: nothing more is told while the service started in its place works through the frames that waited
// meanwhile, though frames are still being left out. The looks at a service take a second to see it stand still, and
// at 36 frames a second or more the frames that wait behind a service that has just stopped fill the queue before that,
// sooner still where frames were waiting already: those left out first were told as a busy computer's, and the user
// sent to turn more slowly. Only a detector that falls behind a service that answers is told as busy.
TEST_P(FramesLeftOut, AreToldOnceAsNotLookedAt)
{
    constexpr int kTaken = LiveDetection::kMaxWaitingFrames + 1;
    detector.standingStill = GetParam();
    showFramesToABusyDetector(kTaken + 10);
    detector.standingStill = true;
    showFrame(200);
    detector.standingStill = false;
    for (int width = 201; width < 210; ++width)
        showFrame(width);
    detector.release.set_value();
    ASSERT_TRUE(waitUntil([&] { return turns >= kTaken; }));
    // Looked at in order, so the frames before this one have posted their notices.
    showFrame(1000);
    ASSERT_TRUE(waitUntil([&] { return turns > kTaken; }));
    EXPECT_EQ(unknowns, 1);
    EXPECT_EQ(warnings, 0);
}

/// The detector starts again from the first frame after a discard, so that the motion that it saw before, as automatic
/// capture was switched off, cannot end in a turn when it is switched on again.
TEST_F(Detection, DiscardedFramesReportNoTurnAndTheNextStartsTheDetectorAgain)
{
    showFramesToABusyDetector(5);
    detection.discardPageTurns();
    showFrame(1000);
    showFrame(1001);
    detector.release.set_value();
    ASSERT_TRUE(waitUntil([&] { return detector.started == 3 && turns >= 2; }));
    bool drained = false;
    QObject::connect(&detection, &LiveDetection::pagePointsFound, [&] { drained = true; });
    detection.detectPagePoints({}, false);
    ASSERT_TRUE(waitUntil([&] { return drained; }));
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(detector.seenWidths(), QList({1, 1000, 1001}));
    // The first frame of all as well: a service may have seen frames of an earlier session.
    EXPECT_EQ(detector.seenAfreshWidths(), QList({1, 1000}));

    // Discards with no frame between them start it once.
    detection.discardPageTurns();
    detection.discardPageTurns();
    for (int width = 1002; width <= 1003; ++width) {
        showFrame(width);
        ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().size() == width - 998; }));
    }
    EXPECT_EQ(detector.seenAfreshWidths(), QList({1, 1000, 1002}));
}

/// A turn that ends within the stillness of a turn after a shot had come to rest before it: the shot has taken its
/// spread. One that ends later was still moving at the shot, and its spread is taken. The detector keeps the motion it
/// has seen: a shot late in a turn leaves too few moving frames for a turn of their own.
TEST_F(Detection, AShotHidesOnlyTheTurnThatHadComeToRestBeforeIt)
{
    detector.turnsOnlyAt = {1, 2, 105, 206, 300};
    qsizetype marks = 0;
    const auto lookAt = [&](int first, int last) {
        for (int width = first; width <= last; ++width)
            showFrame(width);
        // Looked at in order, so the frames before this one have posted their reports, which the main thread takes.
        showFrame(999);
        ++marks;
        ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().count(999) == marks; }));
        QCoreApplication::processEvents();
    };
    // Turns of frames before the shot, answered after it.
    showFramesToABusyDetector(2);
    detection.shotTaken();
    detector.release.set_value();
    lookAt(3, 3);
    EXPECT_EQ(turns, 0);

    // Five frames after the shot: the page had lain still for one frame at least.
    detection.shotTaken();
    lookAt(101, 105);
    EXPECT_EQ(turns, 0);
    detection.shotTaken();
    lookAt(201, 206);
    EXPECT_EQ(turns, 1);
    lookAt(300, 300);
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(detector.seenAfreshWidths(), QList({1}));
}

/// Where the device answers a press of its own button with a still of its own, a turn recognised waits for the still
/// of a press that may have taken its spread: as many frames as the slowest shot asked for took to begin from its
/// asking, and one more; and, past those, until a still begun meanwhile has been judged and the pair of a press that
/// hides it has come. A press is placed as long before its still as the slowest shot took from its request's going to
/// the device: the wait behind the commands before it is not the device's. Frames are numbered by their arrival, and
/// the turn ends on the tenth, whose stillness began on the fifth.
struct HeldTurnCase {
    const char* name;
    /// Of the still that begins after frame 11, the eleventh: a press, with its pair or not, or a shot asked for
    /// that is judged late; or a press after frame 5, in mid-turn; or one after frame 6, made as the stillness began,
    /// or after frame 13, whose still came late in the hold.
    enum class Still {
        None,
        PressWithPair,
        PressAsItsStillnessBegan,
        PressLateInTheHold,
        PressLost,
        PressLostAfterTheLongestHold,
        JudgedLate,
        PressInMidTurn,
        NoFrameAfter,
        SwitchedOff
    } still;
    int turns;
};

class HeldTurn : public Detection, public testing::WithParamInterface<HeldTurnCase> {};
INSTANTIATE_TEST_SUITE_P(
    Detection, HeldTurn,
    testing::Values(HeldTurnCase{"TakenWhenItsFramesHaveCome", HeldTurnCase::Still::None, 1},
                    HeldTurnCase{"HiddenByAPressInItsStillness", HeldTurnCase::Still::PressWithPair, 0},
                    HeldTurnCase{"HiddenByAPressAsItsStillnessBegan", HeldTurnCase::Still::PressAsItsStillnessBegan, 0},
                    HeldTurnCase{"HiddenByAPressWhoseStillComesLateInTheHold", HeldTurnCase::Still::PressLateInTheHold,
                                 0},
                    HeldTurnCase{"TakenWhenThatPressIsLost", HeldTurnCase::Still::PressLost, 1},
                    HeldTurnCase{"TakenWhenThatPressIsLostLate", HeldTurnCase::Still::PressLostAfterTheLongestHold, 1},
                    HeldTurnCase{"TakenOnceAStillIsJudgedNoPress", HeldTurnCase::Still::JudgedLate, 1},
                    HeldTurnCase{"TakenAfterAPressInMidTurn", HeldTurnCase::Still::PressInMidTurn, 1},
                    HeldTurnCase{"TakenWhenNoFrameComes", HeldTurnCase::Still::NoFrameAfter, 1},
                    HeldTurnCase{"TakenWhenAutomaticCaptureIsSwitchedOff", HeldTurnCase::Still::SwitchedOff, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(HeldTurn, WaitsForAPressThatMayHaveTakenItsSpread)
{
    using Still = HeldTurnCase::Still;
    const Still still = GetParam().still;
    const auto showFrames = [&](int first, int last) {
        for (int width = first; width <= last; ++width)
            showFrame(width);
        ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().size() == last; }));
        QCoreApplication::processEvents();
    };
    const auto press = [&](qint64 afterFrame, bool hasPair) {
        detection.stillBegan();
        detection.pressBegan(afterFrame);
        detection.stillJudged();
        EXPECT_FALSE(detection.pressEnded(hasPair));
    };
    // A shot asked after frame 1 goes to the device after frame 3, behind other commands, and its still comes after
    // frame 4: a press is placed a frame before its own still, and a turn waits four.
    detector.turnsOnlyAt = {10};
    detector.release.set_value();
    showFrames(1, 3);
    detection.photoSent(1);
    showFrames(4, 5);
    detection.askedShotBegan(1, 1, 4);
    if (still == Still::PressInMidTurn)
        press(5, true);
    showFrames(6, 6);
    if (still == Still::PressAsItsStillnessBegan)
        press(6, true);
    showFrames(7, 10);
    // That press has taken the spread: the turn is not held for it.
    if (still != Still::PressAsItsStillnessBegan) {
        ASSERT_TRUE(waitUntil([&] { return detection.holdsTurn(); }));
    }
    EXPECT_EQ(turns, 0);

    switch (still) {
    case Still::PressAsItsStillnessBegan:
        showFrames(11, 14);
        break;
    case Still::None:
    case Still::PressInMidTurn:
        showFrames(11, 13);
        EXPECT_TRUE(detection.holdsTurn());
        showFrame(14);
        break;
    case Still::PressLateInTheHold:
        showFrames(11, 13);
        EXPECT_TRUE(detection.holdsTurn());
        press(13, true);
        break;
    case Still::PressWithPair:
    case Still::PressLost:
        showFrames(11, 11);
        detection.stillBegan();
        detection.pressBegan(11);
        detection.stillJudged();
        showFrames(12, 16);
        EXPECT_TRUE(detection.holdsTurn()) << "the press's pair is on its way";
        // The turn's shot takes the spread of a press that is lost, which is not to be scanned again.
        EXPECT_EQ(detection.pressEnded(still == Still::PressWithPair), still == Still::PressLost);
        break;
    case Still::PressLostAfterTheLongestHold:
        showFrames(11, 11);
        detection.stillBegan();
        detection.pressBegan(11);
        detection.stillJudged();
        ASSERT_TRUE(waitUntil([&] { return turns == 1; }));
        EXPECT_TRUE(detection.pressEnded(false));
        break;
    case Still::JudgedLate:
        showFrames(11, 11);
        detection.stillBegan();
        showFrames(12, 16);
        EXPECT_TRUE(detection.holdsTurn()) << "the still may be a press's";
        detection.stillJudged();
        break;
    case Still::NoFrameAfter:
        break;
    case Still::SwitchedOff:
        detection.releaseHeldTurn();
        break;
    }
    ASSERT_TRUE(waitUntil([&] { return !detection.holdsTurn(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(turns, GetParam().turns);
}

/// Before any shot has been asked for, nothing tells how long the device takes over a press of its own button: one
/// whose still begins in a turn's stillness may have been made in its last moving frames, and its page then shows the
/// leaf in the air. The press is placed at the frame that its page shows, no later than its still began. Here a dark
/// leaf moves across the first ten frames of a book in six steps and lies still from the eleventh, and the detector
/// recognises the turn on the sixteenth; the still begins after frame 12.
struct PressByItsPageCase {
    const char* name;
    /// The frame whose picture the press's page shows; none, for a page that is no picture, as one damaged on the way.
    int shownFrame;
    /// The pair comes before the turn is recognised, as behind a busy detector, rather than while the turn waits.
    bool comesFirst;
    int turns;
    /// A shot asked for in the stream before, which has ended, told that the device took a frame from its request to
    /// its first still: the stream that follows may run at another rate, or be another device's, whose press takes
    /// two.
    bool isAfterAStreamThatTimedAShot = false;
};

class PressByItsPage : public Detection, public testing::WithParamInterface<PressByItsPageCase> {
protected:
    /// Frames are told apart by their width, as the detector knows them.
    static QByteArray frameOfTheTurn(int frame, QSize size)
    {
        const double leafAt = frame <= 4 ? 0.05 : frame <= 10 ? 0.05 + (frame - 4) * 0.1 : 0.75;
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(235, 230, 220));
        QPainter painter(&image);
        painter.fillRect(QRectF(leafAt * size.width(), 0, 0.2 * size.width(), size.height()), QColor(30, 30, 40));
        painter.end();
        QBuffer buffer;
        image.save(&buffer, "JPG");
        return buffer.data();
    }

    void showFrames(int first, int last)
    {
        for (int frame = first; frame <= last; ++frame) {
            detection.frameArrived();
            detection.autoScanDetect(leftToTheDetection(frameOfTheTurn(frame, {100 + frame, 60})));
        }
    }

    /// Until the detector has answered every frame shown, and the main thread has heard each answer.
    void waitForTheDetector(int frames)
    {
        showFrames(frames + 1, frames + 1);
        ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().size() == frames + 1; }));
        QCoreApplication::processEvents();
    }

    void pairOfThePressComes()
    {
        const int shown = GetParam().shownFrame;
        detection.pairHandedIn(shown > 0 ? frameOfTheTurn(shown, {320, 240}) : QByteArray(4096, '\0'));
        QCoreApplication::processEvents();
        detection.pairCame();
        EXPECT_FALSE(detection.pressEnded(true));
    }
};

INSTANTIATE_TEST_SUITE_P(
    Detection, PressByItsPage,
    testing::Values(PressByItsPageCase{"TakenAfterAPressInItsLastMovingFrame", 10, false, 1},
                    PressByItsPageCase{"TakenAfterAPressInItsLastMovingFrameWhosePairCameFirst", 10, true, 1},
                    PressByItsPageCase{"TakenAfterAPressBeforeItWhoseStillCameLate", 3, false, 1},
                    PressByItsPageCase{"HiddenByAPressAsItsLeafCameToRest", 12, false, 0},
                    PressByItsPageCase{"HiddenByAPressAsItsLeafCameToRestWhosePairCameFirst", 12, true, 0},
                    // Placed at its first still, as no page tells otherwise.
                    PressByItsPageCase{"HiddenByAPressWhosePageIsNoPicture", 0, false, 0},
                    PressByItsPageCase{"TakenAfterAPressInItsLastMovingFrameOnceTheStreamBeforeHasEnded", 10, false, 1,
                                       true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PressByItsPage, BeforeAnyShotAsked)
{
    detector.turnsOnlyAt = {116};
    if (GetParam().isAfterAStreamThatTimedAShot) {
        detection.photoSent(1);
        detection.askedShotBegan(0, 1, 1);
        detection.discardStills();
    }
    const auto pressBegins = [&] {
        detection.stillBegan();
        detection.pressBegan(12);
        detection.stillJudged();
    };
    if (GetParam().comesFirst) {
        showFrames(1, 16);
        pressBegins();
        pairOfThePressComes();
        detector.release.set_value();
        waitForTheDetector(16);
    } else {
        detector.release.set_value();
        showFrames(1, 12);
        ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().size() == 12; }));
        pressBegins();
        showFrames(13, 16);
        ASSERT_TRUE(waitUntil([&] { return detection.holdsTurn(); })) << "the press's pair is on its way";
        EXPECT_EQ(turns, 0);
        pairOfThePressComes();
        waitForTheDetector(16);
    }
    // A hold that a shot of the stream before timed ends a frame or two later.
    EXPECT_TRUE(waitUntil([&] { return !detection.holdsTurn(); }));
    EXPECT_EQ(turns, GetParam().turns);
}

/// Two spreads of a book can look much alike at the size at which a press's page is set against the frames: blank
/// pages, or tables of one layout. A press made before a turn whose still comes late, once the new spread lies still,
/// must not be taken for one made in that stillness, or the new spread is lost and the old one comes twice; taken for
/// one made earlier, the spread comes twice at worst. Here the simulated book turns its leaf over frames 5 to 10 and
/// lies open at the next spread from frame 11; the detector recognises the turn on frame 16. The press was made on
/// frame `pressedOn`, and its still came after frame `stillAfter`, as the device can be slow.
enum class Pages { Prose, Blank, Tables };

/// The simulated book with pages of that kind, its leaf that far over, with the sensor noise of that seed.
sim::Scene bookOf(Pages pages, double turnProgress, unsigned noiseSeed)
{
    sim::Scene scene = *sim::sceneNamed("book");
    for (int page = 0; page < 4 && pages != Pages::Prose; ++page) {
        cv::Mat picture(cv::Size(300, 415), CV_8UC3, cv::Scalar(245, 245, 245));
        for (int line = 40; line < 400 && pages == Pages::Tables; line += 30) {
            cv::rectangle(picture, {20, line, 260, 2}, cv::Scalar(40, 40, 40), cv::FILLED);
            for (int column = 20; column < 290; column += 65)
                cv::rectangle(picture, {column, 40, 2, 332}, cv::Scalar(40, 40, 40), cv::FILLED);
        }
        scene.pictures.push_back(picture);
    }
    scene.turnProgress = turnProgress;
    scene.noiseSeed = noiseSeed;
    return scene;
}

struct LateStillCase {
    using Pages = skrim::Pages;
    const char* name;
    Pages pages;
    int pressedOn;
    int stillAfter;
    /// The still as the device made it: its size, and the light that the device's exposure let in.
    cv::Size size;
    double exposure;
    int turns;
    /// The detector is behind the stream, as on a busy computer: its answer on frame 16 comes once the press's pair
    /// has come, and the frames after it are looked at only then.
    bool isDetectorBehind = false;
};

class LateStillOfAPress : public testing::TestWithParam<LateStillCase> {
protected:
    /// Knows the frames by their order, as they all have the stream's size.
    struct CountingDetector : FrameDetector {
        QList<QPointF> pagePoints(const VideoFrame&, bool) override { return {}; }
        std::optional<bool> hasPageTurned(const VideoFrame&, bool) override
        {
            if (++seen != kTurnRecognisedOn)
                return false;
            if (GetParam().isDetectorBehind)
                released.wait();
            return true;
        }
        std::atomic<int> seen = 0;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
    };
    static constexpr int kTurnRecognisedOn = 16;

    static QByteArray jpegOf(const cv::Mat& picture, double exposure)
    {
        cv::Mat lit;
        picture.convertTo(lit, -1, exposure);
        const std::vector<unsigned char> jpeg = sim::encodeJpeg(lit);
        return {reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size())};
    }

    static sim::Scene sceneAt(int frame)
    {
        return bookOf(GetParam().pages, frame <= 4 ? 0 : frame <= 10 ? (frame - 4) / 7.0 : 1, unsigned(frame));
    }

    /// The turns taken where the press's still shows its spread with this sensor noise.
    static int turnsTaken(unsigned stillNoise)
    {
        auto owned = std::make_unique<CountingDetector>();
        CountingDetector& detector = *owned;
        LiveDetection detection{std::move(owned)};
        int turns = 0;
        QObject::connect(&detection, &LiveDetection::pageTurned, [&] { ++turns; });
        const auto showFrames = [&](int first, int last) {
            for (int frame = first; frame <= last; ++frame) {
                detection.frameArrived();
                detection.autoScanDetect(leftToTheDetection(jpegOf(sim::renderFrame(sceneAt(frame), {768, 576}), 1)));
            }
            const bool isHeld = GetParam().isDetectorBehind && detector.seen <= kTurnRecognisedOn;
            return waitUntil([&] { return detector.seen == (isHeld ? std::min(last, kTurnRecognisedOn) : last); });
        };
        EXPECT_TRUE(showFrames(1, GetParam().stillAfter));
        detection.stillBegan();
        detection.pressBegan(GetParam().stillAfter);
        detection.stillJudged();
        sim::Scene shown = sceneAt(GetParam().pressedOn);
        shown.noiseSeed = stillNoise;
        detection.pairHandedIn(jpegOf(sim::renderFrame(shown, GetParam().size), GetParam().exposure));
        QCoreApplication::processEvents();
        detection.pairCame();
        EXPECT_FALSE(detection.pressEnded(true));
        if (GetParam().isDetectorBehind)
            detector.release.set_value();
        const int last = std::max(GetParam().stillAfter, kTurnRecognisedOn) + 1;
        EXPECT_TRUE(showFrames(GetParam().stillAfter + 1, last));
        EXPECT_TRUE(waitUntil([&] { return detector.seen == last; }));
        EXPECT_TRUE(waitUntil([&] { return !detection.holdsTurn(); }));
        QCoreApplication::processEvents();
        return turns;
    }
};

INSTANTIATE_TEST_SUITE_P(
    Detection, LateStillOfAPress,
    testing::Values(LateStillCase{"Prose", Pages::Prose, 3, 12, {1536, 1152}, 1, 1},
                    LateStillCase{"ProseBrighterByTheExposure", Pages::Prose, 3, 13, {1536, 1152}, 1.25, 1},
                    LateStillCase{"ProseWide", Pages::Prose, 3, 14, {1920, 1080}, 1, 1},
                    LateStillCase{"BlankPages", Pages::Blank, 3, 12, {1536, 1152}, 1, 1},
                    LateStillCase{"BlankPagesDarkerByTheExposure", Pages::Blank, 3, 14, {1536, 1152}, 0.8, 1},
                    LateStillCase{"Tables", Pages::Tables, 3, 13, {1536, 1152}, 1, 1},
                    // Made in the stillness, the press hides the turn where its spread is told from the one before.
                    LateStillCase{"ProsePressedInTheStillness", Pages::Prose, 12, 13, {1536, 1152}, 1, 0},
                    // Stills more than a second late, whose last second of frames shows only the new spread, behind a
                    // detector that recognises the turn only once the pair has come.
                    LateStillCase{"ProseMoreThanASecondLate", Pages::Prose, 3, 30, {1536, 1152}, 1, 1, true},
                    LateStillCase{"BlankPagesMoreThanASecondLate", Pages::Blank, 3, 30, {1536, 1152}, 1, 1, true},
                    LateStillCase{"TablesLateBehindTheLeaf", Pages::Tables, 3, 22, {1536, 1152}, 1, 1, true},
                    LateStillCase{"ProsePressedLateInTheStillness", Pages::Prose, 28, 30, {1536, 1152}, 1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(LateStillOfAPress, LosesNoSpread)
{
    for (const unsigned stillNoise : {1U, 2U, 3U})
        EXPECT_EQ(turnsTaken(stillNoise), GetParam().turns) << "with the still's noise " << stillNoise;
}

/// A press made as the new spread settles, the users' habit, after the old spread had lain still for a while: the leaf
/// turns over `moving` frames after `stillBefore` of the old spread, and the detector recognises the turn on the sixth
/// still frame. Each press's still comes two frames after it, and no shot has yet been asked for in the stream. The
/// pattern holds, for a press on each frame from the first still one to two after the turn was recognised, '1' where
/// the spread was taken once and '2' where twice.
struct SettlingPressCase {
    const char* name;
    LateStillCase::Pages pages;
    int stillBefore;
    int moving;
    /// A shot asked for in a stream before this one timed the device, that stream has ended.
    bool isAfterABreak;
    const char* pattern;
};

class PressAsTheSpreadSettles : public testing::TestWithParam<SettlingPressCase> {
protected:
    struct CountingDetector : FrameDetector {
        explicit CountingDetector(int turnOn) : turnOn(turnOn) {}
        QList<QPointF> pagePoints(const VideoFrame&, bool) override { return {}; }
        std::optional<bool> hasPageTurned(const VideoFrame&, bool) override { return ++seen == turnOn; }
        const int turnOn;
        std::atomic<int> seen = 0;
    };

    int turnOn() const { return GetParam().stillBefore + GetParam().moving + LiveDetection::kStillFramesOfATurn; }

    sim::Scene sceneAt(int frame) const
    {
        const int moved = frame - GetParam().stillBefore;
        return bookOf(GetParam().pages,
                      moved <= 0                   ? 0
                      : moved <= GetParam().moving ? moved / (GetParam().moving + 1.0)
                                                   : 1,
                      unsigned(frame));
    }

    int turnsTaken(int pressedOn)
    {
        auto owned = std::make_unique<CountingDetector>(turnOn());
        CountingDetector& detector = *owned;
        LiveDetection detection{std::move(owned)};
        int turns = 0;
        QObject::connect(&detection, &LiveDetection::pageTurned, [&] { ++turns; });
        if (GetParam().isAfterABreak) {
            detection.photoSent(1);
            detection.askedShotBegan(0, 1, 3);
            detection.discardStills();
        }
        const auto showFrames = [&](int first, int last) {
            // Frame by frame, as the detector keeps up with the stream.
            for (int frame = first; frame <= last; ++frame) {
                detection.frameArrived();
                detection.autoScanDetect(leftToTheDetection(frames.at(size_t(frame - 1))));
                EXPECT_TRUE(waitUntil([&] { return detector.seen == frame; }));
                QCoreApplication::processEvents();
            }
        };
        const int stillAfter = pressedOn + 2;
        showFrames(1, stillAfter);
        detection.stillBegan();
        detection.pressBegan(stillAfter);
        detection.stillJudged();
        sim::Scene shown = sceneAt(pressedOn);
        shown.noiseSeed = 7;
        detection.pairHandedIn(jpegOf(sim::renderFrame(shown, {1536, 1152})));
        QCoreApplication::processEvents();
        detection.pairCame();
        EXPECT_FALSE(detection.pressEnded(true));
        showFrames(stillAfter + 1, turnOn() + LiveDetection::kMostHeldFrames + 1);
        EXPECT_TRUE(waitUntil([&] { return !detection.holdsTurn(); }));
        QCoreApplication::processEvents();
        return turns;
    }

    static QByteArray jpegOf(const cv::Mat& picture)
    {
        const std::vector<unsigned char> jpeg = sim::encodeJpeg(picture);
        return {reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size())};
    }

    std::vector<QByteArray> frames;
};

INSTANTIATE_TEST_SUITE_P(
    Detection, PressAsTheSpreadSettles,
    testing::Values(
        // A still that begins once the turn has been recognised comes too late where no shot has timed the device.
        SettlingPressCase{"Prose", Pages::Prose, 40, 14, false, "11122222"},
        // The hold that a shot of the stream before timed waits for it.
        SettlingPressCase{"ProseAfterABreakOfTheStream", Pages::Prose, 40, 6, true, "11111112"},
        // The old spread's frames look like the press's page too, and the press is placed at the earliest of them:
        // the spread twice, where a press made before the turn whose still came late would otherwise lose it.
        SettlingPressCase{"BlankPages", Pages::Blank, 40, 14, false, "22222222"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PressAsTheSpreadSettles, TakesTheSpreadOnce)
{
    for (int frame = 1; frame <= turnOn() + LiveDetection::kMostHeldFrames + 1; ++frame)
        frames.push_back(jpegOf(sim::renderFrame(sceneAt(frame), {768, 576})));
    std::string pattern;
    const int firstStill = GetParam().stillBefore + GetParam().moving + 1;
    for (int pressedOn = firstStill; pressedOn <= turnOn() + 2; ++pressedOn)
        pattern += char('1' + turnsTaken(pressedOn));
    EXPECT_EQ(pattern, GetParam().pattern);
}

/// The stream ends in a turn, as the helper dies or the scanner is unplugged a few frames into it, and the leaf has
/// come to rest by the time that the next stream's frames come: the detector, which keeps what it saw over the end,
/// sees too few moving frames before the stillness, and without more the spread would be lost without a word. Each
/// frame is the simulated book with its leaf so far over (1 at the next spread), or `kDesk`, an empty desk.
struct BreakCase {
    const char* name;
    std::vector<double> before;
    std::vector<double> after;
    /// The frame after the end, counted from 1, on which a turn is taken; 0 for none.
    int turnOn;
    /// The detector recognises a turn itself on this frame after the end, as where it saw most of the motion.
    int detectorTurnsOn = 0;
    /// A pair comes after so many frames of the next stream, as of a press; 0 for none.
    int pairAfter = 0;
    /// The frames of a stream that ends again before its page lies still, after `before`.
    std::vector<double> between = {};
    /// How the frames after the end look otherwise.
    struct Look {
        /// The camera's exposure at the first frame, settling to 1 over `settles` frames, as a camera plugged in
        /// again sets its own.
        double exposure = 1;
        int settles = 0;
        /// Each channel's gain, blue, green, red, as its white balance settles.
        cv::Scalar cast{1, 1, 1};
        /// The book nudged or the camera knocked meanwhile.
        cv::Point2d shiftMm{0, 0};
        double tiltDeg = 0;
        /// Bare hands rest on the page for so many frames, from the first, and are then withdrawn over so many more.
        int handFor = 0;
        int handLeaves = 0;
        /// The room's light, before the end as after it.
        double light = 1;
    } look = {};
    /// The still frames that the detector wants after its moving ones, as set up for the device.
    int detectorStillFrames = FrameDetector::kStillFramesOfATurn;
    /// The book's four pages, the spread before and the one after, where they are not all prose: a letter for each
    /// (`sparsePage`).
    const char* pages = nullptr;
};
constexpr double kDesk = -1;

/// A page with little on it, drawn as the letter says: `b` blank, `f` a few lines at its head, as a chapter's end,
/// `h` half of it in lines, `t` a title, `i` a picture over the whole page, `x` lines all down it.
cv::Mat sparsePage(char kind)
{
    cv::Mat page(cv::Size(300, 415), CV_8UC3, cv::Scalar(245, 245, 245));
    const cv::Scalar ink(40, 40, 40);
    const auto lines = [&](int from, int to) {
        for (int line = from; line < to; line += 16) {
            for (int word = 0, x = 30; x < 260; ++word) {
                const int width = 14 + (word * 7 + line) % 30;
                cv::rectangle(page, {x, line, std::min(width, 270 - x), 6}, ink, cv::FILLED);
                x += width + 6;
            }
        }
    };
    if (kind == 'f') {
        lines(40, 90);
    } else if (kind == 'h') {
        lines(40, 200);
    } else if (kind == 'x') {
        lines(40, 385);
    } else if (kind == 't') {
        cv::rectangle(page, {70, 120, 160, 18}, ink, cv::FILLED);
        cv::rectangle(page, {110, 160, 80, 8}, ink, cv::FILLED);
    } else if (kind == 'i') {
        cv::rectangle(page, {25, 30, 250, 355}, cv::Scalar(120, 150, 90), cv::FILLED);
        cv::circle(page, {150, 150}, 60, cv::Scalar(60, 90, 170), cv::FILLED);
        cv::rectangle(page, {60, 250, 180, 100}, cv::Scalar(70, 60, 50), cv::FILLED);
    }
    return page;
}

/// So many frames, the leaf going over from one place to the next, the last at `to`.
struct Run {
    int count;
    double from;
    double to = from;
};

std::vector<double> framesOf(std::initializer_list<Run> runs)
{
    std::vector<double> frames;
    for (const Run& run : runs) {
        for (int frame = 1; frame <= run.count; ++frame)
            frames.push_back(run.from + (run.to - run.from) * frame / run.count);
    }
    return frames;
}

class AcrossAStreamsEnd : public testing::TestWithParam<BreakCase> {
protected:
    struct CountingDetector : FrameDetector {
        QList<QPointF> pagePoints(const VideoFrame&, bool) override { return {}; }
        std::optional<bool> hasPageTurned(const VideoFrame&, bool afresh) override
        {
            afreshOn += afresh ? QString::number(seen + 1) + " " : QString();
            return ++seen == turnOn;
        }
        int stillFramesOfATurn() const override { return stillFrames; }
        int turnOn = 0;
        int stillFrames = kStillFramesOfATurn;
        std::atomic<int> seen = 0;
        QString afreshOn;
    };

    /// `after` counts the frames after the end from 1, 0 for one before it.
    static QByteArray frameOf(double turned, unsigned noise, int after = 0)
    {
        const BreakCase::Look look = after > 0 ? GetParam().look : BreakCase::Look{};
        sim::Scene scene = bookOf(Pages::Prose, turned, noise);
        for (const char* kind = GetParam().pages; kind && *kind; ++kind)
            scene.pictures.push_back(sparsePage(*kind));
        scene.shiftMm = look.shiftMm;
        scene.tiltDeg = look.tiltDeg;
        if (after > 0 && after <= look.handFor + look.handLeaves) {
            constexpr double kRestingReachMm = 60;
            constexpr double kOutOfSightMm = -160;
            scene.hands = sim::Hands::BareThumbs;
            scene.handReachMm = after <= look.handFor
                                    ? kRestingReachMm
                                    : kRestingReachMm + (kOutOfSightMm - kRestingReachMm) * (after - look.handFor) /
                                                            (look.handLeaves + 1);
        }
        cv::Mat picture = turned == kDesk ? cv::Mat(cv::Size(768, 576), CV_8UC3, cv::Scalar(90, 100, 110))
                                          : sim::renderFrame(scene, {768, 576});
        const double settled = look.settles > 0 ? std::min(1.0, double(after - 1) / look.settles) : 1;
        const double exposure = (look.exposure + (1 - look.exposure) * settled) * GetParam().look.light;
        const cv::Scalar cast = look.cast + (cv::Scalar(1, 1, 1) - look.cast) * settled;
        cv::multiply(picture, cv::Scalar::all(exposure).mul(cast), picture);
        const std::vector<unsigned char> jpeg = sim::encodeJpeg(picture);
        return {reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size())};
    }
};

/// A spread of pages with little on it, turned while the stream was away, or hands resting on it as the stream comes
/// back and then withdrawn, in the room's light, dim and bright.
#define SPARSE_CASE(name, kinds, turned, roomLight)                                                                    \
    BreakCase                                                                                                          \
    {                                                                                                                  \
        name, framesOf({{10, 0}}), framesOf({{20, turned}}), turned > 0 ? 7 : 0, 0, 0, {},                             \
            {.handFor = turned > 0 ? 0 : 10, .handLeaves = turned > 0 ? 0 : 3, .light = roomLight},                    \
            FrameDetector::kStillFramesOfATurn, kinds                                                                  \
    }
#define SPARSE_HANDS(name, kinds)                                                                                      \
    SPARSE_CASE(name "HandsResting", kinds, 0.0, 1), SPARSE_CASE(name "HandsRestingInADimLight", kinds, 0.0, 0.6),     \
        SPARSE_CASE(name "HandsRestingInABrightLight", kinds, 0.0, 1.5)
#define SPARSE_TURN(name, kinds)                                                                                       \
    SPARSE_CASE(name, kinds, 1.0, 1), SPARSE_CASE(name "InADimLight", kinds, 1.0, 0.6),                                \
        SPARSE_CASE(name "InABrightLight", kinds, 1.0, 1.5), SPARSE_HANDS(name, kinds)
INSTANTIATE_TEST_SUITE_P(
    Detection, AcrossAStreamsEnd,
    testing::Values(
        // The stream ends after the turn's first or fourth moving frame of 24: one moving frame after the end, then six
        // still ones.
        BreakCase{"AfterMovingFrame1", framesOf({{10, 0}, {1, 0, 1 / 24.0}}), framesOf({{12, 1}}), 7},
        BreakCase{"AfterMovingFrame4", framesOf({{10, 0}, {4, 0, 4 / 24.0}}), framesOf({{12, 1}}), 7},
        // The whole turn while the stream is down.
        BreakCase{"WhileAway", framesOf({{10, 0}}), framesOf({{12, 1}}), 7},
        // The turn was taken before the end, and the page is as it was.
        BreakCase{"AfterTheTurnsShot", framesOf({{10, 0}, {24, 0, 1}, {10, 1}}), framesOf({{12, 1}}), 0},
        // A hand still lays the leaf down as the stream comes back: nothing until the page lies still.
        BreakCase{"AHandAtTheReturn", framesOf({{10, 0}, {2, 0, 2 / 24.0}}), framesOf({{4, 0.7, 0.95}, {12, 1}}), 11},
        // The detector saw enough of the motion, and takes the turn itself; nothing is taken a second time.
        BreakCase{"RecognisedByTheDetector", framesOf({{10, 0}, {5, 0, 5 / 24.0}}), framesOf({{12, 1}}), 7, 7},
        // A pair has taken the page meanwhile.
        BreakCase{"APairMeanwhile", framesOf({{10, 0}, {2, 0, 2 / 24.0}}), framesOf({{12, 1}}), 0, 0, 3},
        // The book was taken away: a desk is no page.
        BreakCase{"AnEmptyDesk", framesOf({{10, 0}, {2, 0, 2 / 24.0}}), framesOf({{12, kDesk}}), 0},
        // The stream comes back for a moment in mid-turn and ends again: its page is set against the one before the
        // first end, as the leaf in the air between shows neither spread.
        BreakCase{"EndingTwice", framesOf({{10, 0}, {2, 0, 2 / 24.0}}), framesOf({{12, 1}}), 7, 0, 0,
                  framesOf({{2, 0.4, 0.5}})},
        // The page as it was, but the camera plugged in again settles its exposure and white balance over its first
        // second, slowly enough to look still from frame to frame, or the book or the camera was moved meanwhile:
        // nothing is taken twice. A turn made meanwhile still is, once the light has settled.
        BreakCase{"DarkThenSettling",
                  framesOf({{10, 0}}),
                  framesOf({{40, 0}}),
                  0,
                  0,
                  0,
                  {},
                  {.exposure = 0.5, .settles = 30}},
        BreakCase{"BrightThenSettling",
                  framesOf({{10, 0}}),
                  framesOf({{40, 0}}),
                  0,
                  0,
                  0,
                  {},
                  {.exposure = 1.6, .settles = 30}},
        BreakCase{"AColourCast",
                  framesOf({{10, 0}}),
                  framesOf({{40, 0}}),
                  0,
                  0,
                  0,
                  {},
                  {.settles = 30, .cast = {1.3, 1, 0.7}}},
        BreakCase{"ShiftedAFewPixels", framesOf({{10, 0}}), framesOf({{12, 0}}), 0, 0, 0, {}, {.shiftMm = {2, 1.5}}},
        BreakCase{"ShiftedMore", framesOf({{10, 0}}), framesOf({{12, 0}}), 0, 0, 0, {}, {.shiftMm = {5, 4}}},
        BreakCase{"SlightlyRotated", framesOf({{10, 0}}), framesOf({{12, 0}}), 0, 0, 0, {}, {.tiltDeg = 1}},
        BreakCase{"RotatedMore", framesOf({{10, 0}}), framesOf({{12, 0}}), 0, 0, 0, {}, {.tiltDeg = 2.5}},
        BreakCase{"TurnedWhileAwaySettling",
                  framesOf({{10, 0}}),
                  framesOf({{40, 1}}),
                  37,
                  0,
                  0,
                  {},
                  {.exposure = 0.5, .settles = 30, .cast = {1.3, 1, 0.7}}},
        BreakCase{"TurnedWhileAwayMoved",
                  framesOf({{10, 0}}),
                  framesOf({{12, 1}}),
                  7,
                  0,
                  0,
                  {},
                  {.shiftMm = {5, 4}, .tiltDeg = 2.5}},
        // Hands rest on the page as the stream comes back, and are then withdrawn: the page under them is the one
        // before, in three lights; and one turned meanwhile, which is taken once.
        BreakCase{"HandsRestingAtTheReturn",
                  framesOf({{10, 0}}),
                  framesOf({{20, 0}}),
                  0,
                  0,
                  0,
                  {},
                  {.handFor = 10, .handLeaves = 3}},
        BreakCase{"HandsRestingAtTheReturnInADimLight",
                  framesOf({{10, 0}}),
                  framesOf({{20, 0}}),
                  0,
                  0,
                  0,
                  {},
                  {.handFor = 10, .handLeaves = 3, .light = 0.6}},
        BreakCase{"HandsRestingAtTheReturnInABrightLight",
                  framesOf({{10, 0}}),
                  framesOf({{20, 0}}),
                  0,
                  0,
                  0,
                  {},
                  {.handFor = 10, .handLeaves = 3, .light = 1.5}},
        BreakCase{"TurnedWhileAwayHandsResting",
                  framesOf({{10, 0}}),
                  framesOf({{20, 1}}),
                  7,
                  0,
                  0,
                  {},
                  {.handFor = 10, .handLeaves = 3}},
        // A device whose detector wants two still frames: the watch takes the page as soon.
        BreakCase{"WhileAwayTwoStillFrames", framesOf({{10, 0}}), framesOf({{12, 1}}), 3, 0, 0, {}, {}, 2},
        // Pages with little on them: a chapter's end, then a blank verso and a title; half a page, then a picture over
        // the whole page; a picture beside text. Turned while away, each in three lights, and the page before with
        // hands resting on it instead, which differs by the pixels' mean as much as a turn (0.075 to 0.124), but in
        // fewer parts (0.06 to 0.09 against 0.34 to 0.43).
        SPARSE_TURN("ChapterEndToTitle", "xhbt"), SPARSE_TURN("HalfPageToPicture", "xhib"),
        SPARSE_TURN("PictureBesideText", "ixxi"),
        // Hands on a few lines beside a blank page, and on a blank spread, differ in 0.11 of the parts. A turn of
        // either to a blank verso and a few lines, or to a title, differs in as few (0.14 and 0.11) and is not told
        // from them.
        SPARSE_HANDS("FewLines", "fbbf"), SPARSE_HANDS("Blank", "bbbt")),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AcrossAStreamsEnd, TakesTheSpreadThatLiesStillOnceItIsBackOnce)
{
    auto owned = std::make_unique<CountingDetector>();
    CountingDetector& detector = *owned;
    const int framesBefore = int(GetParam().before.size() + GetParam().between.size());
    detector.turnOn = GetParam().detectorTurnsOn > 0 ? framesBefore + GetParam().detectorTurnsOn : 0;
    detector.stillFrames = GetParam().detectorStillFrames;
    LiveDetection detection{std::move(owned)};
    int turns = 0;
    QObject::connect(&detection, &LiveDetection::pageTurned, [&] { ++turns; });
    int shown = 0;
    bool isAfter = false;
    const auto show = [&](const std::vector<double>& frames) {
        // Frame by frame, as the detector keeps up with the stream.
        for (const double turned : frames) {
            detection.frameArrived();
            ++shown;
            const int after = isAfter ? shown - framesBefore : 0;
            detection.autoScanDetect(leftToTheDetection(frameOf(turned, unsigned(shown), after)));
            ASSERT_TRUE(waitUntil([&] { return detector.seen == shown; }));
            if (GetParam().pairAfter > 0 && shown - framesBefore == GetParam().pairAfter) {
                detection.pairHandedIn({});
                QCoreApplication::processEvents();
                detection.pairCame();
            }
        }
    };
    show(GetParam().before);
    if (!GetParam().between.empty()) {
        detection.streamBroke();
        show(GetParam().between);
    }
    detection.streamBroke();
    isAfter = true;
    // And one more, looked at once the last has been judged.
    show(GetParam().after);
    show(framesOf({{1, GetParam().after.back()}}));
    QCoreApplication::processEvents();
    EXPECT_EQ(turns, GetParam().turnOn > 0 ? 1 : 0);
    // A page that the watch takes is over in the detector's eyes as well, from the frame after it: the next turn needs
    // all its own motion.
    const bool isTakenByTheWatch = GetParam().turnOn > 0 && GetParam().detectorTurnsOn == 0;
    EXPECT_EQ(detector.afreshOn,
              isTakenByTheWatch ? QString("1 %1 ").arg(framesBefore + GetParam().turnOn + 1) : QString("1 "));
}

TEST_F(Detection, FramesThatCouldNotBeLookedAtAreReportedOnceUntilAnAnswerComes)
{
    detector.cannotTell = {1, 2, 4};
    detector.release.set_value();
    for (int width = 1; width <= 4; ++width) {
        showFrame(width);
        ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().size() == width; }));
    }
    ASSERT_TRUE(waitUntil([&] { return turns == 1 && unknowns == 2; }));
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(heldBack, 0);
}

// A service that ended again and again is not started again for a while: the user is told that, once until it answers
// again, not that the computer is busy, and not once for each frame that it misses.
TEST_F(Detection, FramesMissedWhileTheServiceIsHeldBackAreToldOnceAsSuch)
{
    detector.cannotTell = {1};
    detector.heldBackAt = {2, 3, 4, 6};
    detector.release.set_value();
    for (int width = 1; width <= 6; ++width) {
        showFrame(width);
        ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().size() == width; }));
    }
    ASSERT_TRUE(waitUntil([&] { return turns == 1 && heldBack == 2; }));
    EXPECT_EQ(unknowns, 1);
}

// A shot taken between a notice's posting and its showing dropped the notice, which was then told no more until the
// service answered again: the user scanned on, not told that no turn was seen. A discard, as automatic capture is
// switched off, drops it too, and the next frame that meets the same tells it.
TEST_F(Detection, ANoticeThatAShotOrADiscardOvertakesIsToldAfterAll)
{
    using namespace std::chrono_literals;
    detector.cannotTell = {1, 4, 5};
    detector.heldBackAt = {2};
    detector.release.set_value();
    showFrame(1);
    detection.shotTaken();
    ASSERT_TRUE(waitUntil([&] { return unknowns == 1; }, 10s));
    showFrame(2);
    detection.shotTaken();
    ASSERT_TRUE(waitUntil([&] { return heldBack == 1; }, 10s));
    showFrame(3); // An answer, after which the next failure is told again.
    ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().size() == 3; }, 10s));

    // Looked at before the discard, but not shown: the main thread takes no event meanwhile.
    showFrame(4);
    while (detector.seenWidths().size() < 4)
        std::this_thread::yield();
    detection.discardPageTurns();
    showFrame(5);
    ASSERT_TRUE(waitUntil([&] { return unknowns == 2; }, 10s));
    // Looked at in order, so the frames before this one have posted their notices.
    showFrame(6);
    ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().size() == 6; }, 10s));
    QCoreApplication::processEvents();
    EXPECT_EQ(unknowns, 2);
    EXPECT_EQ(heldBack, 1);
}

/// The detection takes each frame that the live picture's decoding thread takes from its decoding, in the painter's
/// pixels here, and decodes itself, packed, only those that a newer frame took the place of on that thread. It still
/// sees every frame, in order, while that thread holds one.
TEST_F(Detection, TakesTheFramesThatThePictureDecodesAndDecodesOnlyThoseLeftOut)
{
    FramePipeline pipeline;
    std::promise<void> letGo;
    const std::shared_future<void> goes = letGo.get_future().share();
    std::atomic<int> received = 0;
    QObject::connect(&pipeline, &FramePipeline::arrived,
                     [&](const SharedBytes&, const std::shared_ptr<SharedDecoding>& decoding) {
                         detection.autoScanDetect(decoding);
                     });
    QObject::connect(&pipeline, &FramePipeline::received, [&](const SharedBytes&) {
        if (received++ == 0)
            goes.wait();
    });
    detector.release.set_value();
    pipeline.start({64, 16}, true);
    for (int width = 1; width <= 3; ++width) // Skipped at the stream's start.
        pipeline.push(twoColorJpeg({width, 8}));
    pipeline.push(twoColorJpeg({10, 8}));
    ASSERT_TRUE(waitUntil([&] { return received == 1; }));
    for (int width = 11; width <= 13; ++width)
        pipeline.push(twoColorJpeg({width, 8}));
    letGo.set_value();
    ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().size() == 4; }));
    EXPECT_EQ(detector.seenWidths(), QList({10, 11, 12, 13}));
    EXPECT_EQ(detector.seenPaintedWidths(), QList({10, 13}));
    pipeline.stop();
}

/// Behind a detection that waits for its service, the copies of the pictures' decodings that wait for it are few: past
/// them it decodes its frames itself, as it did before, so that they take no more memory than the frames' bytes.
TEST_F(Detection, FewCopiesOfThePicturesDecodingsWaitForABusyDetection)
{
    FramePipeline pipeline;
    int shown = 0;
    QObject::connect(&pipeline, &FramePipeline::decoded, [&] { ++shown; });
    QObject::connect(&pipeline, &FramePipeline::arrived,
                     [&](const SharedBytes&, const std::shared_ptr<SharedDecoding>& decoding) {
                         detection.autoScanDetect(decoding);
                     });
    pipeline.start({64, 16}, true);
    for (int width = 1; width <= 3; ++width)
        pipeline.push(twoColorJpeg({width, 8}));
    constexpr int kFrames = 10;
    for (int width = 10; width < 10 + kFrames; ++width) {
        pipeline.push(twoColorJpeg({width, 8}));
        ASSERT_TRUE(waitUntil([&] { return shown == width - 9; }));
        if (width == 10) {
            ASSERT_TRUE(waitUntil([&] { return detector.started == 1; }));
        }
    }
    detector.release.set_value();
    ASSERT_TRUE(waitUntil([&] { return detector.seenWidths().size() == kFrames; }));
    QList<int> copied(1 + SharedDecoding::kMostWaitingCopies);
    std::iota(copied.begin(), copied.end(), 10);
    EXPECT_EQ(detector.seenPaintedWidths(), copied);
    pipeline.stop();
}

/// A blue frame with a red border, `sides` columns wide at the left and right and `ends` rows high at the top and
/// bottom.
VideoFrame framed(QSize size, int sides, int ends)
{
    VideoFrame frame{.size = size};
    for (int row = 0; row < size.height(); ++row)
        for (int column = 0; column < size.width(); ++column) {
            const bool border =
                row < ends || row >= size.height() - ends || column < sides || column >= size.width() - sides;
            frame.rgb += border ? QByteArray("\xFF\x00\x00", 3) : QByteArray("\x00\x00\xFF", 3);
        }
    return frame;
}

TEST(DigitalZoom, CutsHalfTheBorderFromEachSideAndScalesBack)
{
    // The model's usual ratio, 200/5000 of 100 × 50, takes 2 columns from each side and 1 row from each end.
    const VideoFrame frame = framed({100, 50}, 2, 1);
    const std::optional<VideoFrame> zoomed = cropSampleBufferByHardware(frame, 200.0 / 5000);
    ASSERT_TRUE(zoomed);
    EXPECT_EQ(zoomed->size, frame.size);
    EXPECT_EQ(zoomed->rgb, framed({100, 50}, 0, 0).rgb) << "no red is left";

    // A border wider than the cut stays, stretched.
    const std::optional<VideoFrame> wider = cropSampleBufferByHardware(framed({100, 50}, 4, 1), 200.0 / 5000);
    ASSERT_TRUE(wider);
    EXPECT_EQ(wider->image().pixel(0, 25), qRgb(255, 0, 0));
    EXPECT_EQ(wider->image().pixel(1, 25), qRgb(255, 0, 0));
    EXPECT_EQ(wider->image().pixel(50, 25), qRgb(0, 0, 255));

    EXPECT_EQ(cropSampleBufferByHardware(frame, 0)->rgb, frame.rgb) << "nothing to cut";
    EXPECT_FALSE(cropSampleBufferByHardware(frame, 1)) << "nothing left";
    EXPECT_FALSE(cropSampleBufferByHardware(frame, -0.1));
    EXPECT_FALSE(cropSampleBufferByHardware(VideoFrame{}, 0.04));
}

/// Answers at once, with the width of the frame it was asked about as the one corner.
struct CountingDetector : FrameDetector {
    QList<QPointF> pagePoints(const VideoFrame& frame, bool multiple) override
    {
        const std::scoped_lock lock(mutex);
        asked << frame.size.width();
        askedForSeveral << multiple;
        return {QPointF(frame.size.width(), 0)};
    }
    std::optional<bool> hasPageTurned(const VideoFrame&, bool) override { return false; }

    std::mutex mutex;
    QList<int> asked;
    QList<bool> askedForSeveral;
};

TEST(PagePoints, TheFirstFrameAndThenEverySixthAreLookedAt)
{
    auto owned = std::make_unique<CountingDetector>();
    CountingDetector& detector = *owned;
    LiveDetection detection(std::move(owned));
    QList<int> found;
    QObject::connect(&detection, &LiveDetection::pagePointsFound,
                     [&](const QList<QPointF>& points, QSize) { found << int(points.value(0).x()); });
    // Each frame that is looked at is waited for, so that none is left out for a newer one.
    for (int width = 1; width <= 19; ++width) {
        detection.detectPagePoints({.size = {width, 1}}, width == 7);
        if ((width - 1) % 6 == 0) {
            ASSERT_TRUE(waitUntil([&] { return found.size() == (width - 1) / 6 + 1; })) << width;
        }
    }
    EXPECT_EQ(found, (QList<int>{1, 7, 13, 19}));
    const std::scoped_lock lock(detector.mutex);
    EXPECT_EQ(detector.asked, (QList<int>{1, 7, 13, 19}));
    EXPECT_EQ(detector.askedForSeveral, (QList<bool>{false, true, false, false}));
}

} // namespace
} // namespace skrim
