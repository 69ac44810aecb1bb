#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKBusProber.h"
#include "app/Managers/Device/SKDeviceManager.h"
#include "app/Managers/Device/SKUSBReachability.h"
#include "app/Managers/Device/camera/CaptureSession.h"
#include "app/Managers/Device/camera/VideoNode.h"
#include "platform/FormatText.h"
#include "platform/Log.h"
#include "platform/UniqueFd.h"
#include "tests/support/QtSupport.h"
#include "tests/support/Simulator.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <libusb-1.0/libusb.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <optional>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <turbojpeg.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace skrim::test {
namespace {

using namespace std::chrono_literals;

constexpr QSize kSize(1536, 1152);

/// The frames of one session, as its thread hands them over.
class Frames {
public:
    CaptureSession::Receiver receiver()
    {
        return [this](const SampleBuffer& frame) {
            const std::lock_guard lock(mutex_);
            frames_.push_back(frame);
            changed_.notify_all();
        };
    }
    CaptureSession::Lost lostCall()
    {
        return [this](int error) {
            const std::lock_guard lock(mutex_);
            lost_ = true;
            lostError_ = error;
            lostAt_ = std::chrono::steady_clock::now();
            changed_.notify_all();
        };
    }

    /// The first `count` frames since the last call, or fewer once the time is up.
    std::vector<SampleBuffer> take(size_t count, std::chrono::milliseconds patience = 5s)
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, patience, [&] { return frames_.size() >= count; });
        return std::exchange(frames_, {});
    }
    bool waitUntilLost(std::chrono::milliseconds patience)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, patience, [&] { return lost_; });
    }
    /// The `errno` that the stream was told as lost with; 0 while it is not.
    int lostError()
    {
        const std::lock_guard lock(mutex_);
        return lostError_;
    }
    /// When the stream was told as lost, if it was.
    std::optional<std::chrono::steady_clock::time_point> lostAt()
    {
        const std::lock_guard lock(mutex_);
        return lostAt_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<SampleBuffer> frames_;
    bool lost_ = false;
    int lostError_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lostAt_;
};

CaptureDevice onlyCamera()
{
    const QList<CaptureDevice> devices = CaptureDevice::devices();
    if (devices.size() != 1)
        throw std::runtime_error("the simulated camera is not there");
    return devices.front();
}

CaptureDeviceFormat formatOf(const CaptureDevice& camera, quint32 pixelFormat)
{
    for (const CaptureDeviceFormat& format : camera.formats())
        if (format.mediaSubtype == pixelFormat && format.dimensions == kSize)
            return format;
    throw std::runtime_error("no such format");
}

/// A session of `format` at its first rate, started, whose frames and end `frames` takes; its receiver takes `perFrame`
/// over each, as a slow one would.
std::unique_ptr<CaptureSession> startedSession(Frames& frames, const CaptureDevice& camera,
                                               const CaptureDeviceFormat& format,
                                               std::chrono::milliseconds perFrame = 0ms)
{
    auto session = std::make_unique<CaptureSession>(
        [taken = frames.receiver(), perFrame](const SampleBuffer& frame) {
            taken(frame);
            if (perFrame > 0ms)
                std::this_thread::sleep_for(perFrame);
        },
        frames.lostCall());
    if (!session->start(camera, format, format.videoSupportedFrameRateRanges.front()))
        throw std::runtime_error("the camera did not start");
    return session;
}

/// Of the estuary picture on the right-hand page of the book: blue water under a blue sky.
std::array<double, 3> meanColour(const QImage& picture)
{
    const QRect estuary(int(picture.width() * 0.56), int(picture.height() * 0.40), int(picture.width() * 0.22),
                        int(picture.height() * 0.11));
    std::array<double, 3> sums{};
    double count = 0;
    for (int row = estuary.top(); row <= estuary.bottom(); row += 2)
        for (int column = estuary.left(); column <= estuary.right(); column += 2, ++count) {
            const QRgb pixel = picture.pixel(column, row);
            sums[0] += qRed(pixel);
            sums[1] += qGreen(pixel);
            sums[2] += qBlue(pixel);
        }
    return {sums[0] / count, sums[1] / count, sums[2] / count};
}

/// A stream that sends gives whole frames at the size agreed, and where they hold the whole page its estuary is blue; a
/// stream that cannot be read is told lost and gives none.
void expectFramesOrNone(Frames& frames, bool streams, bool wholePage, std::chrono::seconds lostWithin)
{
    if (!streams) {
        EXPECT_TRUE(frames.waitUntilLost(lostWithin));
        EXPECT_TRUE(frames.take(1, 0ms).empty());
        return;
    }
    const std::vector<SampleBuffer> taken = frames.take(2, 10s);
    ASSERT_GE(taken.size(), 2u);
    EXPECT_EQ(taken.back().size, kSize);
    if (wholePage) {
        const std::array<double, 3> colour = meanColour(taken.back().image());
        EXPECT_GT(colour[2], colour[0] + 30);
    }
}

class SystemCamera : public testing::Test {
protected:
    Simulator sim{{.scene = "book"}};
};

TEST_F(SystemCamera, OffersItsFormatsAndSizesWithTheirRates)
{
    const CaptureDevice camera = onlyCamera();
    EXPECT_EQ(camera.localizedName(), "Simulated scanner");
    EXPECT_FALSE(camera.uniqueID().isEmpty());
    const QList<CaptureDeviceFormat> formats = camera.formats();
    ASSERT_EQ(formats.size(), 12);
    EXPECT_EQ(formats[0].description(), "MJPG 1536x1152");
    EXPECT_EQ(formats[4].description(), "YUYV 1536x1152");
    EXPECT_EQ(formats[8].description(), "NV12 1536x1152");
    ASSERT_EQ(formats[0].videoSupportedFrameRateRanges.size(), 2);
    EXPECT_NEAR(formats[0].videoSupportedFrameRateRanges[0].maxFrameRate, 15, 0.01);
    EXPECT_NEAR(formats[0].videoSupportedFrameRateRanges[1].maxFrameDuration(), 0.1, 1e-6);
    EXPECT_FALSE(CaptureDevice::atPath("/dev/video1"));
    // Sizes asked for matter only to a camera that gives a range.
    EXPECT_EQ(camera.formats({QSize(1544, 1152)}), formats);
}

// A node is a camera's by what its driver tells of the node itself (V4L2_CAP_DEVICE_CAPS): one of the multiplanar API
// alone, or of read() alone, is a camera that cannot be streamed here, and a codec that tells a capture and an output
// queue on one node, as older drivers do, is none. The metadata node's `capabilities`, those of the whole device, hold
// the video capture of its video node (`LooksForALateNodeWithoutHoldingUpTheMainThread`).
TEST_F(SystemCamera, ANodeIsACamerasByWhatItsDriverTellsOfTheNodeItself)
{
    struct Case {
        const char* quirks;
        bool isCamera;
        bool streams;
    };
    for (const auto& [quirks, isCamera, streams] :
         {Case{"off", true, true}, Case{"multiplanar", true, false}, Case{"read-write-only", true, false},
          Case{"memory-to-memory", false, false}}) {
        SCOPED_TRACE(quirks);
        sim.run(formatText("driver-quirks %@", quirks));
        const std::optional<CaptureDevice> camera = CaptureDevice::atPath("/dev/video0");
        ASSERT_EQ(camera.has_value(), isCamera);
        if (camera) {
            EXPECT_EQ(camera->streams(), streams);
        }
    }
}

// Some drivers and virtual cameras give a format's sizes, and the rates at a size, as one range each. Of a range of
// steps of a pixel, an odd width is a size of MJPEG alone: YUYV's pixels come in pairs, and NV12's colour is of 2 x 2
// pixels, and the driver would set another size or one whose frames cannot be read.
TEST(SystemCameraSizes, ARangeOffersTheSizesAskedForThatItHoldsWithItsRates)
{
    const QList<QSize> asked{{1536, 1152}, {1537, 1152}, {1920, 1080}, {3080, 1728}, {312, 240}};
    const QList<QSize> even{{1536, 1152}, {1920, 1080}}, withOdd{{1536, 1152}, {1537, 1152}, {1920, 1080}};
    for (const auto& [kind, held] : {std::pair<QString, QList<QList<QSize>>>{"stepwise", {even, even, even}},
                                     {"continuous", {withOdd, even, even}}}) {
        SCOPED_TRACE(kind.toStdString());
        const Simulator sim({.scene = "book", .frameSizes = kind});
        const QList<CaptureDeviceFormat> formats = onlyCamera().formats(asked);
        QList<QSize> expected;
        for (const QList<QSize>& ofFormat : held)
            expected += ofFormat;
        ASSERT_EQ(formats.size(), expected.size());
        for (qsizetype index = 0; index < formats.size(); ++index) {
            EXPECT_EQ(formats[index].dimensions, expected[index]);
            // From 10 to 15 frames a second, as one range.
            ASSERT_EQ(formats[index].videoSupportedFrameRateRanges.size(), 1);
            EXPECT_NEAR(formats[index].videoSupportedFrameRateRanges[0].minFrameRate, 10, 0.01);
            EXPECT_NEAR(formats[index].videoSupportedFrameRateRanges[0].maxFrameRate, 15, 0.01);
        }
        EXPECT_EQ(formats[0].mediaSubtype, quint32(V4L2_PIX_FMT_MJPEG));
        EXPECT_EQ(formats[held[0].size()].mediaSubtype, quint32(V4L2_PIX_FMT_YUYV));
        EXPECT_EQ(formats.back().mediaSubtype, quint32(V4L2_PIX_FMT_NV12));
    }
}

/// Streams the only camera in each of its formats at the test's size, and checks that each gives the picture of MJPEG:
/// blue stays blue, where chroma out of place turns it brown, and lines out of place shear the page.
void expectEachFormatGivesTheSamePicture()
{
    const CaptureDevice camera = onlyCamera();
    std::map<quint32, std::array<double, 3>> colours;
    for (const quint32 pixelFormat : {V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_NV12}) {
        SCOPED_TRACE(formatOf(camera, pixelFormat).description().toStdString());
        Frames frames;
        CaptureSession session(frames.receiver(), frames.lostCall());
        const CaptureDeviceFormat format = formatOf(camera, pixelFormat);
        ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
        const std::vector<SampleBuffer> taken = frames.take(3, 10s);
        session.stop();
        ASSERT_GE(taken.size(), 3u);
        EXPECT_EQ(taken[0].size, kSize);
        EXPECT_TRUE(taken[0].isValid());
        EXPECT_LT(taken[0].sequence, taken[2].sequence);
        colours[pixelFormat] = meanColour(taken.back().image());
    }
    EXPECT_GT(colours[V4L2_PIX_FMT_MJPEG][2], colours[V4L2_PIX_FMT_MJPEG][0] + 30);
    for (const quint32 pixelFormat : {V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_NV12})
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(colours[pixelFormat][channel], colours[V4L2_PIX_FMT_MJPEG][channel], 3)
                << pixelFormat << " " << channel;
}

TEST_F(SystemCamera, EachFormatGivesTheSamePictureAsBiPlanarFrames)
{
    expectEachFormatGivesTheSamePicture();
}

// A driver may leave bytes after each line of an uncompressed frame, to align the lines in memory, and tells the length
// of a line with its padding in `bytesperline`: the lines are read at that stride, not packed one after another.
TEST(SystemCameraLinePadding, FramesWhoseLinesTheDriverPadsGiveTheSamePicture)
{
    Simulator sim({.scene = "book", .linePadding = 64});
    expectEachFormatGivesTheSamePicture();
}

/// The chroma share of the first MJPEG frame that the camera's node gives at `format`, read straight from the node.
std::optional<int> subsamplingOfAFrame(const CaptureDevice& camera, const CaptureDeviceFormat& format)
{
    const QByteArray path = camera.path().toLocal8Bit();
    const int fd = v4l2_open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<int> subsampling;
    v4l2_format set{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    set.fmt.pix.pixelformat = format.mediaSubtype;
    set.fmt.pix.width = quint32(format.dimensions.width());
    set.fmt.pix.height = quint32(format.dimensions.height());
    v4l2_requestbuffers request{.count = 1, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    v4l2_buffer buffer{.index = 0, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    void* mapped = MAP_FAILED;
    if (v4l2_ioctl(fd, VIDIOC_S_FMT, &set) == 0 && v4l2_ioctl(fd, VIDIOC_REQBUFS, &request) == 0 &&
        v4l2_ioctl(fd, VIDIOC_QUERYBUF, &buffer) == 0 &&
        (mapped = v4l2_mmap(nullptr, buffer.length, PROT_READ, MAP_SHARED, fd, buffer.m.offset)) != MAP_FAILED &&
        v4l2_ioctl(fd, VIDIOC_QBUF, &buffer) == 0 && v4l2_ioctl(fd, VIDIOC_STREAMON, &type) == 0 &&
        v4l2_ioctl(fd, VIDIOC_DQBUF, &buffer) == 0) {
        const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
        int width = 0, height = 0, share = 0, colorSpace = 0;
        if (tjDecompressHeader3(decoder.get(), static_cast<unsigned char*>(mapped), buffer.bytesused, &width, &height,
                                &share, &colorSpace) == 0)
            subsampling = share;
    }
    if (mapped != MAP_FAILED)
        v4l2_munmap(mapped, buffer.length);
    v4l2_close(fd);
    return subsampling;
}

// Most cameras send their MJPEG frames with half the chroma across and all of it down (4:2:2). The simulated camera's
// frames are looked at first: a picture that comes as 4:2:0 would give the same colours, and tell nothing.
TEST(SystemCameraMjpeg422, FramesOfHalfTheChromaAcrossGiveTheSamePicture)
{
    Simulator sim({.scene = "book", .mjpeg422 = true});
    ASSERT_EQ(subsamplingOfAFrame(onlyCamera(), formatOf(onlyCamera(), V4L2_PIX_FMT_MJPEG)), TJSAMP_422);
    expectEachFormatGivesTheSamePicture();
}

TEST_F(SystemCamera, ControlsReachTheDeviceWithinTheirRanges)
{
    const CaptureDevice camera = onlyCamera();
    sim.run("clear-log");
    EXPECT_TRUE(camera.hasControl(V4L2_CID_EXPOSURE_ABSOLUTE));
    EXPECT_EQ(camera.setControl(V4L2_CID_EXPOSURE_ABSOLUTE, 2000), 2000);
    EXPECT_EQ(camera.control(V4L2_CID_EXPOSURE_ABSOLUTE), 2000);
    // The driver keeps a value within the control's limits, and answers the one that it set.
    EXPECT_EQ(camera.setControl(V4L2_CID_FOCUS_ABSOLUTE, 5000), 1023);
    EXPECT_EQ(camera.control(V4L2_CID_FOCUS_ABSOLUTE), 1023);
    EXPECT_FALSE(camera.hasControl(V4L2_CID_PAN_ABSOLUTE));
    EXPECT_EQ(sim.log().filter("CTRL "),
              (QStringList{"CTRL Exposure Time, Absolute = 2000", "CTRL Focus, Absolute = 1023"}));
}

TEST_F(SystemCamera, TheDriverQueriesTheControlsOfExtensionUnitsAloneAndAtTheirLength)
{
    const CaptureDevice camera = onlyCamera();
    struct Case {
        int unit, selector, request, size;
        /// Nothing when the driver refuses.
        std::optional<QByteArray> answer;
    };
    const QByteArray version = (QByteArray::fromHex("7A10") + "ZN-ISP 2.4.1").leftJustified(64, '\0');
    const std::vector<Case> cases{
        {9, 29, 0x81, 64, version},
        {9, 29, 0x81, 32, {}},                         // not the control's length
        {9, 18, 0x85, 2, QByteArray::fromHex("0600")}, // GET_LEN
        {3, 1, 0x86, 1, QByteArray::fromHex("03")},    // GET_INFO
        {9, 30, 0x81, 4, {}},                          // no such control in the unit's descriptor
        {1, 10, 0x01, 5, {}},                          // the camera terminal is no extension unit
        {5, 2, 0x81, 2, {}},                           // nor is the processing unit
        {9, 18, 0x99, 6, {}},                          // no request of the class
    };
    for (const Case& request : cases) {
        QByteArray data = request.request == 0x01 ? QByteArray::fromHex("7A10A900A7") : QByteArray(request.size, '\0');
        const bool taken = camera.queryExtensionUnit(request.unit, request.selector, request.request, data);
        EXPECT_EQ(taken ? std::optional(data) : std::nullopt, request.answer)
            << request.unit << "/" << request.selector << " 0x" << std::hex << request.request;
    }
    // For each of the three controls that the device was asked about: its info and length, once, then the request.
    EXPECT_EQ(sim.log().filter("XU ").size(), 3 * 3);
}

// Linux 6.1's video driver can leave a VIDIOC_DQBUF asleep that waits for a frame when the device goes, and then
// answers every call, STREAMOFF too, with ENODEV; its video core wakes only those that poll the node.
TEST(SystemCameraUnplug, EndsTheStreamPromptlyAndTheCameraStreamsAgainWhenBack)
{
    for (const auto& [pixelFormat, wakes] : {std::pair{V4L2_PIX_FMT_NV12, true},
                                             {V4L2_PIX_FMT_MJPEG, true},
                                             {V4L2_PIX_FMT_NV12, false},
                                             {V4L2_PIX_FMT_MJPEG, false}}) {
        Simulator sim({.scene = "book", .unplugWakesDequeue = wakes});
        const CaptureDevice camera = onlyCamera();
        const CaptureDeviceFormat format = formatOf(camera, pixelFormat);
        SCOPED_TRACE(format.description().toStdString() +
                     (wakes ? ", the driver wakes a waiting dequeue" : ", the driver leaves it asleep"));
        Frames frames;
        CaptureSession session(frames.receiver(), frames.lostCall());
        ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
        ASSERT_FALSE(frames.take(1, 10s).empty());

        // Left asleep, the capture thread would end neither the stream nor the stop: the bounds are not for speed.
        sim.run("unplug");
        EXPECT_TRUE(frames.waitUntilLost(10s));
        EXPECT_FALSE(session.isRunning());
        const auto before = std::chrono::steady_clock::now();
        session.stop();
        EXPECT_LT(std::chrono::steady_clock::now() - before, 10s);
        EXPECT_TRUE(CaptureDevice::devices().isEmpty());
        EXPECT_FALSE(camera.setControl(V4L2_CID_EXPOSURE_ABSOLUTE, 100));

        sim.run("plug");
        const CaptureDevice again = onlyCamera();
        Frames later;
        CaptureSession resumed(later.receiver(), later.lostCall());
        ASSERT_TRUE(resumed.start(again, format, format.videoSupportedFrameRateRanges.front()));
        EXPECT_FALSE(later.take(1, 10s).empty());
    }
}

/// The camera's node, opened as a program opens it to stream NV12, with its first buffer mapped and not yet queued;
/// `fd` is -1 where a step was refused. Its calls that wait return at once where `nonBlocking`.
struct MappedNode {
    int fd = -1;
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    v4l2_buffer buffer{.index = 0, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    void* mapped = MAP_FAILED;
};

MappedNode mappedNode(const CaptureDevice& camera, bool nonBlocking = true)
{
    MappedNode node;
    const QByteArray path = camera.path().toLocal8Bit();
    const int fd = v4l2_open(path.constData(), O_RDWR | O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0));
    if (fd < 0)
        return node;
    const CaptureDeviceFormat nv12 = formatOf(camera, V4L2_PIX_FMT_NV12);
    node.format.fmt.pix.pixelformat = nv12.mediaSubtype;
    node.format.fmt.pix.width = quint32(nv12.dimensions.width());
    node.format.fmt.pix.height = quint32(nv12.dimensions.height());
    v4l2_requestbuffers request{.count = 2, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    if (v4l2_ioctl(fd, VIDIOC_S_FMT, &node.format) != 0 || v4l2_ioctl(fd, VIDIOC_REQBUFS, &request) != 0 ||
        request.count == 0 || v4l2_ioctl(fd, VIDIOC_QUERYBUF, &node.buffer) != 0 ||
        (node.mapped = v4l2_mmap(nullptr, node.buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd,
                                 node.buffer.m.offset)) == MAP_FAILED) {
        v4l2_close(fd);
        return node;
    }
    node.fd = fd;
    return node;
}

// A device that goes while it streams leaves its node for a moment: the driver hands the buffers queued back marked as
// errors, and each queued again at once, until the video core unregisters the node. Then it answers every call on the
// node with ENODEV, mmap too, and a poll with POLLERR, POLLHUP and POLLPRI, whether or not an event waited to be
// dequeued; the buffers mapped before stay the program's until it unmaps them, and the node closes. The simulated
// driver learns of the unplug at its next call or frame, where the kernel's is told at once.
TEST(SystemCameraUnplug, TheNodeAnswersAsTheVideoCoreDoesOnceTheDeviceHasGone)
{
    for (const bool eventWaits : {false, true}) {
        SCOPED_TRACE(eventWaits ? "a change of the source waits" : "a frame waits");
        Simulator sim({.scene = "book"});
        if (eventWaits)
            sim.run("driver-quirks source-events");
        auto [fd, format, buffer, mapped] = mappedNode(onlyCamera());
        ASSERT_GE(fd, 0);
        v4l2_event_subscription changes{.type = V4L2_EVENT_SOURCE_CHANGE};
        if (eventWaits) {
            ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_SUBSCRIBE_EVENT, &changes), 0);
            sim.run("fault source-change");
        }
        ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_QBUF, &buffer), 0);
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_STREAMON, &type), 0);
        pollfd wait{.fd = fd, .events = short(eventWaits ? POLLPRI : POLLIN)};
        ASSERT_EQ(poll(&wait, 1, 10'000), 1);
        ASSERT_TRUE(wait.revents & wait.events);

        sim.run("unplug");
        // The call during which the device goes fails.
        ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_G_FMT, &format), -1);
        EXPECT_EQ(errno, ENODEV);
        v4l2_buffer dequeued{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
        int handedBackAsErrors = 0;
        for (const QDeadlineTimer limit(5s); !limit.hasExpired();) {
            wait = {.fd = fd, .events = POLLIN};
            ASSERT_EQ(poll(&wait, 1, 1000), 1);
            if (wait.revents & POLLHUP)
                break;
            ASSERT_EQ(wait.revents, POLLIN);
            dequeued = {.type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
            ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_DQBUF, &dequeued), 0) << strerror(errno);
            if (dequeued.flags & V4L2_BUF_FLAG_ERROR) {
                EXPECT_EQ(dequeued.bytesused, 0u);
                ++handedBackAsErrors;
            }
            if (v4l2_ioctl(fd, VIDIOC_QBUF, &buffer) != 0) {
                EXPECT_EQ(errno, ENODEV);
                break;
            }
        }
        EXPECT_GT(handedBackAsErrors, 1);
        ASSERT_TRUE(waitUntil([&] {
            wait = {.fd = fd, .events = POLLIN};
            return poll(&wait, 1, 0) == 1 && (wait.revents & POLLHUP);
        }));
        v4l2_capability capability{};
        v4l2_event event{};
        const std::pair<const char*, std::function<int()>> calls[] = {
            {"VIDIOC_QUERYCAP", [&] { return v4l2_ioctl(fd, VIDIOC_QUERYCAP, &capability); }},
            {"VIDIOC_DQEVENT", [&] { return v4l2_ioctl(fd, VIDIOC_DQEVENT, &event); }},
            {"VIDIOC_G_FMT", [&] { return v4l2_ioctl(fd, VIDIOC_G_FMT, &format); }},
            {"VIDIOC_QUERYBUF", [&] { return v4l2_ioctl(fd, VIDIOC_QUERYBUF, &buffer); }},
            {"VIDIOC_DQBUF", [&] { return v4l2_ioctl(fd, VIDIOC_DQBUF, &dequeued); }},
            {"VIDIOC_QBUF", [&] { return v4l2_ioctl(fd, VIDIOC_QBUF, &buffer); }},
            {"VIDIOC_STREAMOFF", [&] { return v4l2_ioctl(fd, VIDIOC_STREAMOFF, &type); }},
            {"mmap",
             [&] {
                 void* again = v4l2_mmap(nullptr, buffer.length, PROT_READ, MAP_SHARED, fd, buffer.m.offset);
                 return again == MAP_FAILED ? -1 : (v4l2_munmap(again, buffer.length), 0);
             }},
        };
        for (const auto& [name, call] : calls) {
            errno = 0;
            EXPECT_EQ(call(), -1) << name;
            EXPECT_EQ(errno, ENODEV) << name;
        }
        // No buffer can be dequeued: POLLIN is not said, and POLLPRI only to a poll that asks for it.
        for (const short asked : {short(POLLIN | POLLPRI), short(POLLIN)}) {
            wait = {.fd = fd, .events = asked};
            ASSERT_EQ(poll(&wait, 1, 0), 1);
            EXPECT_EQ(wait.revents, POLLERR | POLLHUP | (asked & POLLPRI)) << "asked " << asked;
        }
        volatile uint8_t* const last = static_cast<uint8_t*>(mapped) + buffer.length - 1;
        *last = 0x5a;
        EXPECT_EQ(*last, 0x5a);
        EXPECT_EQ(v4l2_munmap(mapped, buffer.length), 0);
        EXPECT_EQ(v4l2_close(fd), 0);
    }
}

// Once the device has gone, udev has taken its node away: an open of the path finds no such file, as a question of the
// camera that opens the node for itself does, which is no refusal for a moment to be asked again.
TEST(SystemCameraUnplug, TheNodeOfADeviceThatHasGoneIsNoLongerThere)
{
    Simulator sim({.scene = "book"});
    const CaptureDevice camera = onlyCamera();
    const QByteArray path = camera.path().toLocal8Bit();
    sim.run("unplug");
    for (int attempt = 0; attempt < 5; ++attempt) {
        errno = 0;
        EXPECT_EQ(v4l2_open(path.constData(), O_RDWR | O_CLOEXEC), -1);
        EXPECT_EQ(errno, ENOENT) << std::strerror(errno);
        errno = 0;
        EXPECT_EQ(camera.control(V4L2_CID_BRIGHTNESS), std::nullopt);
        EXPECT_EQ(errno, ENOENT) << std::strerror(errno);
    }
}

/// The camera's node as `mappedNode` opens it, subscribed to the changes of its source, which a driver sends with the
/// quirk "source-events"; `fd` is -1 where a step was refused. It is closed as it goes.
struct SubscribedNode : MappedNode {
    explicit SubscribedNode(bool nonBlocking = true) : MappedNode(mappedNode(onlyCamera(), nonBlocking))
    {
        v4l2_event_subscription changes{.type = V4L2_EVENT_SOURCE_CHANGE};
        if (fd >= 0 && v4l2_ioctl(fd, VIDIOC_SUBSCRIBE_EVENT, &changes) != 0)
            close();
    }
    SubscribedNode(const SubscribedNode&) = delete;
    SubscribedNode& operator=(const SubscribedNode&) = delete;
    ~SubscribedNode() { close(); }

    void close()
    {
        if (fd < 0)
            return;
        v4l2_munmap(mapped, buffer.length);
        v4l2_close(std::exchange(fd, -1));
    }
};

/// What a poll of the node that asks for POLLIN and POLLPRI says at once.
short pollSays(int fd)
{
    pollfd wait{.fd = fd, .events = POLLIN | POLLPRI};
    return poll(&wait, 1, 0) == 1 ? wait.revents : short(0);
}

/// Whether the thread of this process sleeps in a poll.
bool sleepsInPoll(pid_t thread)
{
    const QString task = QStringLiteral("/proc/self/task/%1").arg(thread);
    const QByteArray call = fileBytes(task + "/syscall"), fields = fileBytes(task + "/stat");
    bool isCall = false;
    const long number = call.left(call.indexOf(' ')).toLong(&isCall);
#ifdef SYS_poll
    isCall = isCall && (number == SYS_poll || number == SYS_ppoll);
#else
    isCall = isCall && number == SYS_ppoll;
#endif
    return isCall && fields.mid(fields.lastIndexOf(')') + 2, 1) == "S";
}

// The video core wakes a poll of the node that waits when the driver tells an event, as when it fills a buffer: a
// source that changes its size is told at once, not once the poll's patience has run out, which for a stream just
// started is the ten seconds in which its first frame is due.
TEST_F(SystemCamera, APollThatWaitsWakesAsTheSourceChanges)
{
    sim.run("driver-quirks source-events");
    SubscribedNode node;
    const int fd = node.fd;
    ASSERT_GE(fd, 0);
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_QBUF, &node.buffer), 0);
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_STREAMON, &type), 0);
    // The video core says POLLERR for a stream whose buffers were never queued: a poll sleeps only once one was.
    pollfd first{.fd = fd, .events = POLLIN};
    ASSERT_EQ(poll(&first, 1, 10'000), 1);
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_DQBUF, &node.buffer), 0);

    // With no buffer queued the driver fills none, and tells nothing, until the poll sleeps.
    const UniqueFd release(eventfd(0, EFD_CLOEXEC));
    std::atomic<pid_t> poller = 0;
    std::future<short> polled = std::async(std::launch::async, [&] {
        poller = pid_t(gettid());
        std::array waits{pollfd{.fd = fd, .events = POLLIN | POLLPRI}, pollfd{.fd = release.get(), .events = POLLIN}};
        return poll(waits.data(), waits.size(), -1) > 0 ? waits[0].revents : short(0);
    });
    const auto releasePoll = [&release] {
        const uint64_t one = 1;
        (void)!write(release.get(), &one, sizeof one);
    };
    const auto released = qScopeGuard(releasePoll);
    ASSERT_TRUE(waitUntil([&] { return poller != 0 && sleepsInPoll(poller); }, 10s));
    // Nor does it fill one after: the source changes in place of each frame, as one that changes at each start.
    sim.run("fault source-change count=always");
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_QBUF, &node.buffer), 0);
    const bool woke = polled.wait_for(10s) == std::future_status::ready;
    if (!woke)
        releasePoll();
    EXPECT_TRUE(woke) << "the poll slept on through the change of the source";
    // No buffer is filled: the node says POLLPRI alone.
    const short revents = polled.get();
    EXPECT_TRUE(revents & POLLPRI);
    EXPECT_FALSE(revents & POLLIN);
    v4l2_event event{};
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_DQEVENT, &event), 0);
    EXPECT_EQ(event.type, quint32(V4L2_EVENT_SOURCE_CHANGE));
    EXPECT_TRUE(event.u.src_change.changes & V4L2_EVENT_SRC_CH_RESOLUTION);
}

// The video core's poll of a capture queue says POLLERR while the stream is off, and from the making of its buffers
// or a stop until one is queued: a poll sleeps only on a stream that can fill a buffer.
TEST_F(SystemCamera, TheNodeSaysPollErrWhileNoBufferCanBeFilled)
{
    sim.run("driver-quirks source-events");
    SubscribedNode node;
    const int fd = node.fd;
    ASSERT_GE(fd, 0);
    const auto says = [fd] { return pollSays(fd); };
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    EXPECT_EQ(says(), POLLERR) << "buffers made, none queued";
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_QBUF, &node.buffer), 0);
    EXPECT_EQ(says(), POLLERR) << "a buffer queued, the stream off";
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_STREAMON, &type), 0);
    pollfd first{.fd = fd, .events = POLLIN};
    ASSERT_EQ(poll(&first, 1, 10'000), 1);
    EXPECT_EQ(first.revents, POLLIN) << "streaming";
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_DQBUF, &node.buffer), 0);
    EXPECT_EQ(says(), 0) << "streaming, the only buffer the program's";
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_STREAMOFF, &type), 0);
    EXPECT_EQ(says(), POLLERR) << "stopped";
}

// While the stream runs, the driver refuses to change its format, its rate or its buffers (EBUSY), as uvcvideo and the
// video core do. Stopped, the buffers can be given up while the program still maps one: it stays the program's until
// it unmaps it, as the video core tells by V4L2_BUF_CAP_SUPPORTS_ORPHANED_BUFS.
TEST_F(SystemCamera, TheDriverKeepsTheStreamsSettingsWhileItRunsAndLetsMappedBuffersGoOnceStopped)
{
    auto [fd, format, buffer, mapped] = mappedNode(onlyCamera());
    ASSERT_GE(fd, 0);
    const auto closed = qScopeGuard([&] {
        v4l2_munmap(mapped, buffer.length);
        v4l2_close(fd);
    });
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_QBUF, &buffer), 0);
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_STREAMON, &type), 0);
    v4l2_streamparm parameters{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_G_PARM, &parameters), 0);
    const v4l2_fract interval = parameters.parm.capture.timeperframe;
    // Another of the rates that the camera offers.
    parameters.parm.capture.timeperframe = {interval.numerator * 3 / 2, interval.denominator};
    v4l2_requestbuffers none{.count = 0, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    v4l2_requestbuffers more{.count = 4, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    const std::pair<const char*, std::function<int()>> changes[] = {
        {"VIDIOC_S_FMT", [&] { return v4l2_ioctl(fd, VIDIOC_S_FMT, &format); }},
        {"VIDIOC_S_PARM", [&] { return v4l2_ioctl(fd, VIDIOC_S_PARM, &parameters); }},
        {"VIDIOC_REQBUFS 0", [&] { return v4l2_ioctl(fd, VIDIOC_REQBUFS, &none); }},
        {"VIDIOC_REQBUFS 4", [&] { return v4l2_ioctl(fd, VIDIOC_REQBUFS, &more); }},
    };
    for (const auto& [name, change] : changes) {
        errno = 0;
        EXPECT_EQ(change(), -1) << name;
        EXPECT_EQ(errno, EBUSY) << name;
    }
    v4l2_streamparm after{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_G_PARM, &after), 0);
    EXPECT_EQ(quint64(after.parm.capture.timeperframe.numerator) * interval.denominator,
              quint64(interval.numerator) * after.parm.capture.timeperframe.denominator)
        << "the rate stays the stream's";

    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_STREAMOFF, &type), 0);
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_REQBUFS, &none), 0);
    EXPECT_TRUE(none.capabilities & V4L2_BUF_CAP_SUPPORTS_ORPHANED_BUFS);
    volatile uint8_t* const last = static_cast<uint8_t*>(mapped) + buffer.length - 1;
    *last = 0x5a;
    EXPECT_EQ(*last, 0x5a);
    errno = 0;
    EXPECT_EQ(v4l2_mmap(nullptr, buffer.length, PROT_READ, MAP_SHARED, fd, buffer.m.offset), MAP_FAILED)
        << "the buffer is no longer the driver's";
    EXPECT_EQ(errno, EINVAL);
}

// The video core's poll tells an event that waits by POLLPRI beside what the queue says: POLLERR while the queue is
// in error and once the stream is off. The event waits there until it is taken, whatever becomes of the stream.
TEST_F(SystemCamera, AChangeOfTheSourceThatWaitsIsToldBesideWhatTheQueueSays)
{
    sim.run("driver-quirks source-events");
    SubscribedNode node;
    const int fd = node.fd;
    ASSERT_GE(fd, 0);
    const auto says = [fd] { return pollSays(fd); };
    // Each frame is a change in its place, and leaves the buffer queued.
    sim.run("fault source-change count=always");
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_QBUF, &node.buffer), 0);
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_STREAMON, &type), 0);
    pollfd changed{.fd = fd, .events = POLLPRI};
    ASSERT_EQ(poll(&changed, 1, 10'000), 1);
    EXPECT_EQ(says(), POLLPRI) << "streaming, no buffer filled";
    // Checked before the change, so it strikes the next frame.
    sim.run("fault stream-error");
    ASSERT_TRUE(waitUntil([&] { return (says() & POLLERR) != 0; }, 10s));
    EXPECT_EQ(says(), POLLERR | POLLPRI) << "the queue in error";
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_STREAMOFF, &type), 0);
    EXPECT_EQ(says(), POLLERR | POLLPRI) << "stopped after the error";
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_QBUF, &node.buffer), 0);
    EXPECT_EQ(says(), POLLERR | POLLPRI) << "stopped, a buffer queued";
    v4l2_event event{};
    ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_DQEVENT, &event), 0);
    EXPECT_EQ(says(), POLLERR) << "the change taken";
}

// The video core keeps one event of a subscription to source changes for each open: those told while it waits are
// merged into it, counted in its sequence, and a subscription that ends drops it. The node then says POLLPRI no more.
TEST_F(SystemCamera, TheDriverHoldsOneSourceChangeForEachOpenUntilItIsTaken)
{
    sim.run("driver-quirks source-events");
    for (const bool unsubscribes : {false, true}) {
        SCOPED_TRACE(unsubscribes ? "unsubscribed" : "dequeued");
        SubscribedNode node;
        const int fd = node.fd;
        ASSERT_GE(fd, 0);
        sim.run("clear-log");
        sim.run("fault source-change count=always");
        ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_QBUF, &node.buffer), 0);
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_STREAMON, &type), 0);
        ASSERT_TRUE(waitUntil([&] { return sim.log().count("source changed") >= 4; }, 10s));
        // Once stopped, the driver tells no more; the event stays.
        ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_STREAMOFF, &type), 0);
        sim.run("fault none");
        const int told = int(sim.log().count("source changed"));
        v4l2_event event{};
        if (unsubscribes) {
            v4l2_event_subscription changes{.type = V4L2_EVENT_SOURCE_CHANGE};
            ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_UNSUBSCRIBE_EVENT, &changes), 0);
        } else {
            ASSERT_EQ(v4l2_ioctl(fd, VIDIOC_DQEVENT, &event), 0);
            EXPECT_EQ(event.type, quint32(V4L2_EVENT_SOURCE_CHANGE));
            EXPECT_EQ(event.u.src_change.changes, quint32(V4L2_EVENT_SRC_CH_RESOLUTION));
            EXPECT_EQ(event.pending, 0u);
            // Counted from 0; a change that the stop overtook was never told.
            EXPECT_GE(event.sequence + 2, quint32(told));
            EXPECT_LT(event.sequence, quint32(told));
        }
        errno = 0;
        EXPECT_EQ(v4l2_ioctl(fd, VIDIOC_DQEVENT, &event), -1);
        EXPECT_EQ(errno, ENOENT);
        pollfd wait{.fd = fd, .events = POLLIN | POLLPRI};
        (void)poll(&wait, 1, 0);
        EXPECT_FALSE(wait.revents & POLLPRI);
    }
}

// A VIDIOC_DQEVENT of an open that blocks waits for the event, as the video core's does; only one that does not block
// is answered ENOENT while none waits.
TEST_F(SystemCamera, ADequeueOfAnEventWaitsForItUnlessTheNodeDoesNotBlock)
{
    sim.run("driver-quirks source-events");
    SubscribedNode node(false);
    ASSERT_GE(node.fd, 0);
    v4l2_event event{};
    std::future<int> dequeued =
        std::async(std::launch::async, [&] { return v4l2_ioctl(node.fd, VIDIOC_DQEVENT, &event); });
    // A wait that nothing ends ends with the device, once the driver learns that it has gone.
    const auto ended = qScopeGuard([&] {
        if (dequeued.valid() && dequeued.wait_for(0s) != std::future_status::ready) {
            sim.run("unplug");
            v4l2_capability capability{};
            (void)v4l2_ioctl(node.fd, VIDIOC_QUERYCAP, &capability);
        }
    });
    // The source changes in place of the first frame, which the wait has not stopped from being filled.
    sim.run("fault source-change");
    ASSERT_EQ(v4l2_ioctl(node.fd, VIDIOC_QBUF, &node.buffer), 0);
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    ASSERT_EQ(v4l2_ioctl(node.fd, VIDIOC_STREAMON, &type), 0);
    ASSERT_EQ(dequeued.wait_for(10s), std::future_status::ready) << "the dequeue slept on through the change";
    EXPECT_EQ(dequeued.get(), 0);
    EXPECT_EQ(event.type, quint32(V4L2_EVENT_SOURCE_CHANGE));
    EXPECT_EQ(v4l2_ioctl(node.fd, VIDIOC_DQBUF, &node.buffer), 0);

    const QByteArray path = onlyCamera().path().toLocal8Bit();
    const int other = v4l2_open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(other, 0);
    v4l2_event_subscription changes{.type = V4L2_EVENT_SOURCE_CHANGE};
    ASSERT_EQ(v4l2_ioctl(other, VIDIOC_SUBSCRIBE_EVENT, &changes), 0);
    errno = 0;
    EXPECT_EQ(v4l2_ioctl(other, VIDIOC_DQEVENT, &event), -1);
    EXPECT_EQ(errno, ENOENT);
    v4l2_close(other);
}

TEST_F(SystemCamera, StoppingDoesNotWaitForTheNextFrame)
{
    const CaptureDevice camera = onlyCamera();
    // Frames that need no decoding, as the driver fills buffers ahead and a stop waits for the frame in hand.
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    Frames frames;
    CaptureSession session(frames.receiver(), frames.lostCall());
    ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.back()));
    ASSERT_FALSE(frames.take(1, 10s).empty());
    // The next frame comes 10 s late, once those filled already have been taken.
    sim.run("fault slow on=video ms=10000 count=always");
    QTest::qWait(500);
    const auto before = std::chrono::steady_clock::now();
    session.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
}

// Some cameras send bytes before the picture of each MJPEG frame, and their buffer holds what they did not clear after
// it; some send their frames at another size than the one agreed with the driver, which passes them on as they come;
// many leave out the standard Huffman tables; one that leaves its frame id unchanged at a frame's start has the driver
// put two pictures in one buffer, the first of them cut short where the camera broke it off. Every frame would be
// dropped, and the picture never come: they reach the receiver whole, at the size agreed, which the stills and the view
// are made for. Of two whole pictures, the first is the one that the driver stamped the buffer for.
TEST_F(SystemCamera, MjpegFramesAsSomeCamerasSendThemArriveWholeAtTheSizeAgreed)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_MJPEG);
    for (const char* fault :
         {"fault stray-bytes count=always", "fault frame-size count=always", "fault no-huffman-tables count=always",
          "fault two-pictures count=always", "fault two-pictures cut count=always"}) {
        sim.run("fault none");
        sim.run(fault);
        Frames frames;
        CaptureSession session(frames.receiver(), frames.lostCall());
        ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front())) << fault;
        const std::vector<SampleBuffer> taken = frames.take(3, 10s);
        session.stop();
        ASSERT_GE(taken.size(), 3u) << fault;
        EXPECT_TRUE(taken.back().isValid()) << fault;
        EXPECT_EQ(taken.back().size, kSize) << fault;
        const std::array<double, 3> colour = meanColour(taken.back().image());
        EXPECT_GT(colour[2], colour[0] + 30) << fault;
    }
}

// A signal that the program handles, and after which the kernel does not restart the call, interrupts any open or
// call of the node that waits, as a driver's does while it powers the camera up or asks it for a control; signals
// that come one after another interrupt the same call again and again: a profiler's timer of a thousand a second does
// so two hundred times in a wait of a fifth of a second.
TEST_F(SystemCamera, CallsThatASignalInterruptsAreMadeAgain)
{
    for (const char* inARow : {"on", "4", "200"}) {
        SCOPED_TRACE(inARow);
        sim.run(formatText("interrupted-calls %@", inARow));
        const CaptureDevice camera = onlyCamera();
        const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
        EXPECT_TRUE(camera.control(V4L2_CID_BRIGHTNESS));
        Frames frames;
        CaptureSession session(frames.receiver(), frames.lostCall());
        ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
        EXPECT_GE(frames.take(3, 10s).size(), 3u);
        EXPECT_FALSE(frames.waitUntilLost(0ms));
    }
}

// Signals that never stop coming, each interrupting the call made again, hold the thread that makes it no longer than
// the driver would wait for the camera: the open, or the call, fails with EINTR, and the camera answers again once
// they stop.
TEST_F(SystemCamera, CallsInterruptedWithoutEndFailInTime)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    sim.run("interrupted-calls 100000000");
    QElapsedTimer timer;
    timer.start();
    int openError = 0;
    EXPECT_FALSE(CaptureDevice::atPath(camera.path(), &openError));
    EXPECT_EQ(openError, EINTR);
    Frames frames;
    CaptureSession session(frames.receiver(), frames.lostCall());
    EXPECT_FALSE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
    EXPECT_EQ(session.error(), EINTR);
    const auto bound = std::chrono::milliseconds(VideoNode::kLongestInterruption).count();
    // A guard against calls that never fail, not a measure: both fail once the interruptions have gone on for the
    // bound.
    EXPECT_LT(timer.elapsed(), 6 * bound);
    sim.run("interrupted-calls off");
    ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
    EXPECT_FALSE(frames.take(2, 10s).empty());
}

// uvcvideo agrees the stream with the camera at VIDIOC_S_FMT, and answers EIO where the camera stalls or cuts short
// its probe, EBUSY where the camera is held: a refusal of a moment is asked again, and one that the driver waited for
// in vain, for seconds, is not. A camera held by another open fails the start with EBUSY; one that refuses for good
// for another cause streams in the format that it has.
TEST_F(SystemCamera, AProbeRefusedForAMomentIsAskedAgain)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    const int setFormat = _IOC_NR(VIDIOC_S_FMT);
    for (const auto& [error, number, fault, starts, refusals] : {std::tuple{"EIO", EIO, "count=2", true, 2},
                                                                 {"EBUSY", EBUSY, "count=2", true, 2},
                                                                 {"EIO", EIO, "count=always", true, 3},
                                                                 {"EBUSY", EBUSY, "count=always", false, 3},
                                                                 {"EIO", EIO, "count=always ms=1500", true, 1}}) {
        SCOPED_TRACE(formatText("%@ %@", error, fault).toStdString());
        sim.run("clear-log");
        sim.run(formatText("fault call-error selector=%d errno=%@ %@", setFormat, error, fault));
        Frames frames;
        CaptureSession session(frames.receiver(), frames.lostCall());
        EXPECT_EQ(session.start(camera, format, format.videoSupportedFrameRateRanges.front()), starts);
        EXPECT_EQ(sim.log().filter(formatText("call %d failed", setFormat)).size(), refusals);
        if (starts)
            EXPECT_FALSE(frames.take(2, 10s).empty());
        else
            EXPECT_EQ(session.error(), number);
        session.stop();
        sim.run("fault none");
    }
}

// A camera whose format cannot be set, as one that stalls every probe of the stream or times it out, streams in the
// format that the driver has, its frames read in it and scaled to the size asked for: here the simulated driver's MJPEG
// of 1536x1152, where NV12 of 1920x1080 was asked. Where the driver cannot even tell that format, the start fails with
// the refusal's error.
TEST_F(SystemCamera, ACameraWhoseFormatCannotBeSetStreamsInTheOneThatItHas)
{
    const CaptureDevice camera = onlyCamera();
    const QList<CaptureDeviceFormat> formats = camera.formats();
    const auto format = std::ranges::find_if(formats, [](const CaptureDeviceFormat& format) {
        return format.mediaSubtype == V4L2_PIX_FMT_NV12 && format.dimensions == QSize(1920, 1080);
    });
    ASSERT_NE(format, formats.end());
    const int setFormat = _IOC_NR(VIDIOC_S_FMT);
    for (const auto& [error, number, formatTold] :
         {std::tuple{"EIO", EIO, true}, {"ETIMEDOUT", ETIMEDOUT, true}, {"EPIPE", EPIPE, false}}) {
        SCOPED_TRACE(formatText("%@, format told: %@", error, formatTold).toStdString());
        sim.run(formatText("fault call-error selector=%d errno=%@ count=always", setFormat, error));
        if (!formatTold)
            sim.run(formatText("fault call-error selector=%d errno=EIO", _IOC_NR(VIDIOC_G_FMT)));
        Frames frames;
        CaptureSession session(frames.receiver(), frames.lostCall());
        EXPECT_EQ(session.start(camera, *format, format->videoSupportedFrameRateRanges.front()), formatTold);
        if (formatTold) {
            EXPECT_EQ(session.activeFormat().mediaSubtype, quint32(V4L2_PIX_FMT_MJPEG));
            EXPECT_EQ(session.activeFormat().dimensions, kSize);
            const std::vector<SampleBuffer> taken = frames.take(2, 10s);
            ASSERT_GE(taken.size(), 2u);
            EXPECT_TRUE(taken.back().isValid());
            EXPECT_EQ(taken.back().size, QSize(1920, 1080));
            // The picture of 4:3 keeps its shape, 1440x1080 between bands of black.
            const std::array<double, 3> colour = meanColour(taken.back().image().copy(240, 0, 1440, 1080));
            EXPECT_GT(colour[2], colour[0] + 30);
            EXPECT_EQ(meanColour(taken.back().image().copy(0, 0, 236, 1080)), (std::array<double, 3>{0, 0, 0}));
            EXPECT_FALSE(frames.waitUntilLost(0ms));
        } else {
            EXPECT_FALSE(session.isRunning());
            EXPECT_EQ(session.error(), number);
        }
        session.stop();
        sim.run("fault none");
    }
}

// A driver may tell a frame interval that the camera has not, as 1/0, 0/1, 0/0, 1000 s or 10 µs, or tell none: the
// stream is still watched for frames as at the rates that the camera lists, neither for ever nor for no time at all.
// So is that of a camera whose format cannot be set, which runs at the rate that it has, in the format that it has.
TEST_F(SystemCamera, AFrameIntervalThatTheDriverTellsAmissBoundsNotTheWatchForFrames)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    for (const auto& [told, formatSet] : {std::pair{"1/0", true},
                                          {"0/1", true},
                                          {"1000/1", true},
                                          {"1/100000", true},
                                          {"none", false},
                                          {"0/0", false},
                                          {"1000/1", false}}) {
        SCOPED_TRACE(formatText("%@, format set: %@", told, formatSet).toStdString());
        if (QByteArray(told) == "none")
            sim.run(formatText("fault call-error selector=%d errno=EINVAL count=always", _IOC_NR(VIDIOC_G_PARM)));
        else
            sim.run(formatText("told-interval %@", told));
        if (!formatSet)
            sim.run(formatText("fault call-error selector=%d errno=EIO count=always", _IOC_NR(VIDIOC_S_FMT)));
        Frames frames;
        const std::unique_ptr<CaptureSession> session = startedSession(frames, camera, format);
        EXPECT_EQ(session->activeFormat().mediaSubtype, formatSet ? format.mediaSubtype : V4L2_PIX_FMT_MJPEG);
        ASSERT_GE(frames.take(3, 10s).size(), 3u);
        EXPECT_FALSE(frames.waitUntilLost(0ms));
        sim.run("fault stream-stops");
        const auto stopped = std::chrono::steady_clock::now();
        EXPECT_TRUE(frames.waitUntilLost(12s));
        const auto waited = std::chrono::steady_clock::now() - stopped;
        EXPECT_GT(waited, 4s);
        EXPECT_LT(waited, 8s);
        session->stop();
        sim.run("fault none");
        sim.run("told-interval off");
    }
}

/// A camera whose driver gives one buffer alone, as the video core does where the memory for more runs short.
class SystemCameraOneBuffer : public testing::Test {
protected:
    Simulator sim{{.scene = "book", .mostBuffers = 1}};
    const CaptureDevice camera = onlyCamera();
};

// The driver may refuse a buffer back for a moment: asked again, it carries the stream on, where the camera has only
// one. One that it will not take is no buffer for the camera to fill, and the stream ends at once, to be started again,
// rather than once it has stalled.
TEST_F(SystemCameraOneBuffer, OneThatTheDriverRefusesBackIsAskedAgainElseTheStreamEndsAtOnce)
{
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_MJPEG);
    const int queue = _IOC_NR(VIDIOC_QBUF);
    for (const auto& [fault, ends] : {std::pair{"count=1", false}, {"count=3", true}}) {
        SCOPED_TRACE(fault);
        Frames frames;
        const std::unique_ptr<CaptureSession> session = startedSession(frames, camera, format);
        ASSERT_FALSE(frames.take(1, 10s).empty());
        sim.run(formatText("fault call-error selector=%d errno=EIO %@", queue, fault));
        if (ends) {
            EXPECT_TRUE(frames.waitUntilLost(2s));
        } else {
            frames.take(100, 0ms);
            EXPECT_GE(frames.take(3, 3s).size(), 3u);
            EXPECT_FALSE(frames.waitUntilLost(0ms));
        }
        session->stop();
        sim.run("fault none");
    }
}

// A stop asked while the driver refuses a buffer back, and the buffer is asked again, is a stop: the stream is not told
// as lost, whatever the driver answers last. Asked at the first refusal, between the tries or after the last, when the
// stream has ended already, the stop comes after any word of a stream lost, never before it.
TEST_F(SystemCameraOneBuffer, AStopWhileABufferIsAskedBackIsNoStreamLost)
{
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_MJPEG);
    for (const auto delay : {0ms, 150ms, 320ms, 500ms, 700ms, 1200ms}) {
        SCOPED_TRACE(delay.count());
        Frames frames;
        const std::unique_ptr<CaptureSession> session = startedSession(frames, camera, format);
        ASSERT_FALSE(frames.take(1, 10s).empty());
        sim.run("clear-log");
        sim.run(formatText("fault call-error selector=%d errno=EIO ms=300 count=always", _IOC_NR(VIDIOC_QBUF)));
        ASSERT_TRUE(waitUntil([&] { return !sim.log().filter("call 15 failed").isEmpty(); }, 5s));
        std::this_thread::sleep_for(delay);
        const auto stopped = std::chrono::steady_clock::now();
        session->stop();
        frames.waitUntilLost(500ms);
        if (const auto lost = frames.lostAt()) {
            // A stream that ended by itself just before the stop may be told a moment late on a busy machine; one
            // told lost for the stop's sake comes after the retries, hundreds of milliseconds later.
            EXPECT_LT(*lost, stopped + 100ms) << "told as lost after the stop";
        }
        EXPECT_FALSE(session->isRunning());
        sim.run("fault none");
    }
}

// A frame that finds no buffer queued is dropped by the driver, which counts it all the same: the sequence numbers of
// a receiver slower than the camera jump, and each frame that comes is one.
TEST_F(SystemCameraOneBuffer, FramesDroppedByTheDriverLeaveTheOthersToCome)
{
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    Frames frames;
    const std::unique_ptr<CaptureSession> session = startedSession(frames, camera, format, 200ms);
    const std::vector<SampleBuffer> came = frames.take(6, 10s);
    ASSERT_GE(came.size(), 6u);
    EXPECT_GT(came.back().sequence - came.front().sequence, came.size());
    EXPECT_FALSE(frames.waitUntilLost(0ms));
}

// Late frames are discarded: a receiver slower than the camera, as one that decodes large frames on a busy machine,
// gets the newest of the frames that waited in the driver meanwhile, not the oldest, which would come ever later, a
// still asked for then being of a page of a while before.
// Whatever order the driver hands the buffers that wait in: the newest first, the others after it.
TEST_F(SystemCamera, AReceiverSlowerThanTheCameraGetsTheNewestFrameThatWaited)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    for (const char* order : {"fault none", "fault newest-first count=always"}) {
        SCOPED_TRACE(order);
        sim.run(order);
        Frames frames;
        const std::unique_ptr<CaptureSession> session = startedSession(frames, camera, format, 600ms);
        const std::vector<SampleBuffer> came = frames.take(4, 10s);
        ASSERT_GE(came.size(), 4u);
        // At 15 frames a second, nine come while the receiver works, and the driver has buffers for three or four of
        // them; a checked build's camera sends fewer.
        for (size_t index = 1; index < came.size(); ++index)
            EXPECT_GE(came[index].sequence - came[index - 1].sequence, 2u) << index;
        EXPECT_FALSE(frames.waitUntilLost(0ms));
    }
}

// A faulty driver may hand a buffer again that it handed before, its picture and its sequence number as they were, or
// a number beyond those of the buffers that it gave: neither is a frame, and the stream goes on with the next. One
// handed again after it went back to the driver is the only buffer found then; one handed again while still held
// comes among those that waited behind a slow receiver.
TEST_F(SystemCamera, BuffersHandedAgainOrNeverGivenAreNoFrames)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    const struct {
        const char* fault;
        std::chrono::milliseconds perFrame;
    } cases[] = {
        {"fault repeated-buffer skip=2 count=3 selector=1", 0ms},
        {"fault repeated-buffer skip=2 count=3 selector=2", 200ms},
        {"fault foreign-buffer skip=2 count=3", 0ms},
    };
    for (const auto& [fault, perFrame] : cases) {
        SCOPED_TRACE(fault);
        Frames frames;
        const std::unique_ptr<CaptureSession> session = startedSession(frames, camera, format, perFrame);
        sim.run("clear-log");
        sim.run(fault);
        // Ten frames at least, and two after the last fault, which a buffer handed again and read would be among.
        const auto struck = [&] {
            return sim.log().filter(QRegularExpression("^(buffer handed again|foreign buffer handed)$")).size();
        };
        std::vector<SampleBuffer> taken;
        std::optional<size_t> lastStruckBy;
        const QDeadlineTimer patience(30s);
        while ((taken.size() < 10 || !lastStruckBy || taken.size() < *lastStruckBy + 2) && !patience.hasExpired()) {
            for (const SampleBuffer& frame : frames.take(1, 100ms))
                taken.push_back(frame);
            if (!lastStruckBy && struck() >= 3)
                lastStruckBy = taken.size();
        }
        ASSERT_GE(taken.size(), 10u);
        EXPECT_EQ(struck(), 3);
        for (size_t index = 1; index < taken.size(); ++index)
            EXPECT_GT(taken[index].sequence, taken[index - 1].sequence) << index;
        EXPECT_FALSE(frames.waitUntilLost(0ms));
        session->stop();
        sim.run("fault none");
    }
}

// A dequeue that fails with EIO may have taken a buffer out of the driver's queue all the same, without telling which,
// as the V4L2 interface allows a driver on an error of its own: such a buffer is queued again, so that the stream goes
// on, where each one lost was one fewer for the camera to fill, and the last one the end of its frames.
TEST_F(SystemCamera, BuffersThatARefusedDequeueTookGoBackToTheDriver)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    Frames frames;
    const std::unique_ptr<CaptureSession> session = startedSession(frames, camera, format);
    ASSERT_FALSE(frames.take(1, 10s).empty());
    sim.run("clear-log");
    // Twice as many as the buffers.
    sim.run("fault lost-buffer count=8");
    ASSERT_TRUE(waitUntil([&] { return sim.log().filter("buffer lost at a dequeue").size() == 8; }, 10s));
    frames.take(1, 0ms);
    EXPECT_GE(frames.take(10, 10s).size(), 10u);
    EXPECT_FALSE(frames.waitUntilLost(0ms));
}

// A frame was whole once its buffer was handed, whatever its stamp tells: uvcvideo says that it stamps the start of a
// frame's exposure, but stamps it when the frame's first bytes come, later than that, so that an interval after the
// stamp can be after the frame was in hand. Taken as whole then, it would become the still of a shot asked for while
// it was being read, though its page was the one before the shot.
TEST_F(SystemCamera, AFrameIsTakenAsWholeNoLaterThanItsBufferIsHanded)
{
    sim.run("driver-quirks exposure-start-stamps");
    sim.run("fault late-stamps ms=40 count=always");
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    std::mutex mutex;
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::chrono::steady_clock::time_point>> seen;
    CaptureSession session(
        [&](const SampleBuffer& frame) {
            const std::lock_guard lock(mutex);
            seen.emplace_back(frame.doneBy, std::chrono::steady_clock::now());
        },
        {});
    ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
    // Some 1.5 s of frames, or 10 s of them on a machine so busy that fewer come: one loaded several times over reads
    // one or two a second, the camera's driver dropping those that find no buffer queued, and a few at the least, for
    // as long as they take. Each frame shows the fault.
    const QDeadlineTimer patience(10s), utmost(60s);
    const auto frameCount = [&] {
        const std::lock_guard lock(mutex);
        return seen.size();
    };
    while ((frameCount() < 20 && !patience.hasExpired()) || (frameCount() < 5 && !utmost.hasExpired()))
        std::this_thread::sleep_for(10ms);
    session.stop();
    ASSERT_GE(seen.size(), 5u);
    for (const auto& [wholeBy, received] : seen)
        EXPECT_LE(wholeBy, received);
}

// A driver may count its frames anew in the middle of a stream, as one that recovers from a fault of its own: the
// frames that follow, stamped after the last one read, are new ones, read at once and each once, not dropped until
// the new count has passed the old one, or for good where it never does before the stream counts as stalled. A buffer
// handed again after that is still none.
/// Adds the numbers of the frames read to `sequences`, until `enough` holds of them or `patience` is up; whether it
/// holds.
bool readSequencesUntil(Frames& frames, std::vector<quint32>& sequences, const std::function<bool()>& enough,
                        std::chrono::seconds patience)
{
    const QDeadlineTimer deadline(patience);
    while (!enough() && !deadline.hasExpired())
        for (const SampleBuffer& frame :
             frames.take(1, std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration())))
            sequences.push_back(frame.sequence);
    return enough();
}

TEST_F(SystemCamera, FramesThatTheDriverCountsAnewMidStreamAreReadOnceEach)
{
    // Of a driver that stamps its frames by the monotonic clock, one that tells no clock of its stamps, and one that
    // tells them copied from what the program gave with each buffer, as the video core does for such a driver: the
    // stamps of the last two tell nothing, and a buffer handed again holds the same as before.
    for (const char* stamps : {"off", "unknown-stamps", "copied-stamps"}) {
        SCOPED_TRACE(stamps);
        sim.run(formatText("driver-quirks %s", stamps));
        const CaptureDevice camera = onlyCamera();
        const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
        Frames frames;
        const std::unique_ptr<CaptureSession> session = startedSession(frames, camera, format);
        // On a busy machine, fewer frames are read, and the driver drops those that find no buffer queued and counts
        // them too.
        std::vector<quint32> sequences;
        const auto readUntil = [&](const std::function<bool()>& enough) {
            return readSequencesUntil(frames, sequences, enough, 10s);
        };
        // The old count well above the first numbers of the new one.
        ASSERT_TRUE(readUntil([&] { return !sequences.empty() && sequences.back() >= 20; }));
        const quint32 oldCount = sequences.back();
        sequences = {oldCount};
        sim.run("clear-log");
        sim.run("fault count-anew");
        // Handed again once given back, the only buffer found then.
        sim.run("fault repeated-buffer skip=6 count=2 selector=1");
        // The first frame from `from` on that is numbered no higher than the one before it; past the end where none
        // is.
        const auto wentBackAt = [&](size_t from) {
            return size_t(
                       std::adjacent_find(sequences.begin() + qsizetype(from), sequences.end(), std::greater_equal{}) -
                       sequences.begin()) +
                   1;
        };
        // Frames on their way as the faults were set are of the old count; the new one is judged from where the count
        // went back, on its first ten frames and two after the second buffer handed again, which, read, would be among
        // them.
        std::optional<size_t> repeatsBy;
        readUntil([&] {
            if (!repeatsBy && sim.log().filter("buffer handed again").size() >= 2)
                repeatsBy = sequences.size();
            return wentBackAt(0) + 10 <= sequences.size() && repeatsBy && *repeatsBy + 2 <= sequences.size();
        });
        const size_t anewAt = wentBackAt(0);
        // Dropped until the new count passed the old one, the frames of the new count would never be read as such.
        ASSERT_LT(anewAt, sequences.size()) << testing::PrintToString(sequences);
        EXPECT_EQ(sim.log().filter("frames counted anew").size(), 1);
        EXPECT_EQ(sim.log().filter("buffer handed again").size(), 2);
        // The count goes back once, to one of the first frames of the new count, below the old one, and on from there.
        EXPECT_LT(sequences[anewAt], oldCount) << testing::PrintToString(sequences);
        EXPECT_GT(wentBackAt(anewAt), sequences.size()) << testing::PrintToString(sequences);
        EXPECT_FALSE(frames.waitUntilLost(0ms));
        sim.run("fault none");
    }
}

// A driver whose clock starts again with its count, as one that recovers from a fault of its own, stamps the frames of
// its new count earlier than the last one read of the old: neither their numbers nor their stamps tell them later,
// but each lies in a buffer that went back to the driver after that frame was handed, and was filled since. They are
// read on. Taken for frames shown before, each was dropped until the new count passed the old one, and the stream
// ended as one that sends nothing, five seconds later.
TEST_F(SystemCamera, FramesCountedAnewByAClockThatWentBackAreReadOnAndTheStreamGoesOn)
{
    const CaptureDevice camera = onlyCamera();
    Frames frames;
    const std::unique_ptr<CaptureSession> session = startedSession(frames, camera, formatOf(camera, V4L2_PIX_FMT_NV12));
    std::vector<quint32> sequences;
    const auto readUntil = [&](const std::function<bool()>& enough) {
        return readSequencesUntil(frames, sequences, enough, 15s);
    };
    // The old count well above the frames that the new one has by the time of the watch for a stalled stream.
    ASSERT_TRUE(readUntil([&] { return !sequences.empty() && sequences.back() >= 120; }));
    const quint32 oldCount = sequences.back();
    sequences.clear();
    sim.run("clear-log");
    sim.run("fault count-anew ms=30000");
    const auto ofTheNewCount = [&] {
        return std::ranges::count_if(sequences, [oldCount](quint32 sequence) { return sequence < oldCount; });
    };
    EXPECT_TRUE(readUntil([&] { return ofTheNewCount() >= 30; })) << testing::PrintToString(sequences);
    EXPECT_EQ(sim.log().filter("frames counted anew").size(), 1) << testing::PrintToString(sequences);
    EXPECT_FALSE(frames.waitUntilLost(0ms));
}

// A driver that cannot set the frame rate refuses VIDIOC_S_PARM and VIDIOC_G_PARM, and the camera sends at a rate of
// its own: the stream runs at it.
TEST_F(SystemCamera, ACameraWhoseDriverCannotSetItsRateStreamsAtItsOwn)
{
    for (const unsigned long call : {VIDIOC_S_PARM, VIDIOC_G_PARM})
        sim.run(formatText("fault call-error selector=%d errno=ENOTTY count=always", _IOC_NR(call)));
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    Frames frames;
    CaptureSession session(frames.receiver(), frames.lostCall());
    ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
    EXPECT_GE(frames.take(3, 10s).size(), 3u);
    EXPECT_TRUE(session.isRunning());
    for (const unsigned long call : {VIDIOC_S_PARM, VIDIOC_G_PARM})
        EXPECT_TRUE(sim.log().contains(formatText("call %d failed: Inappropriate ioctl for device", _IOC_NR(call))));
}

// A poll may say that a frame is there, and the dequeue find none after all, as when the video core's queue changed in
// between: the next poll waits for the next frame, and the stream goes on.
TEST_F(SystemCamera, ADequeueThatFindsNoFrameAfterThePollSaidOneWasThereWaitsForTheNext)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_MJPEG);
    Frames frames;
    CaptureSession session(frames.receiver(), frames.lostCall());
    ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
    ASSERT_FALSE(frames.take(1, 10s).empty());
    sim.run("clear-log");
    sim.run(formatText("fault call-error selector=%d errno=EAGAIN count=6", _IOC_NR(VIDIOC_DQBUF)));
    const std::vector<SampleBuffer> taken = frames.take(8, 10s);
    EXPECT_GE(sim.log().filter("failed: Resource temporarily unavailable").size(), 6);
    ASSERT_GE(taken.size(), 8u);
    EXPECT_LT(taken.front().sequence, taken.back().sequence);
    EXPECT_TRUE(session.isRunning());
    EXPECT_FALSE(frames.waitUntilLost(0ms));
}

// A driver that answers each dequeue with EIO while its poll says a frame is there, as one whose camera came back
// from a suspend half awake: the stream ends as one that sends none, without asking the driver tens of thousands of
// times a second meanwhile, and streams again once the driver does.
TEST_F(SystemCamera, DequeuesThatTheDriverRefusesOnAndOnAreAskedAtAPaceUntilTheStreamIsGivenUp)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_MJPEG);
    {
        Frames frames;
        const std::unique_ptr<CaptureSession> refused = startedSession(frames, camera, format);
        ASSERT_FALSE(frames.take(1, 10s).empty());
        sim.run(formatText("fault call-error selector=%d errno=EIO count=always", _IOC_NR(VIDIOC_DQBUF)));
        sim.run("clear-log");
        std::this_thread::sleep_for(2s);
        // A hundred a second at most; without a pause between them, over twenty thousand.
        EXPECT_LT(sim.log().filter("call 17 failed: Input/output error").size(), 500);
        EXPECT_TRUE(frames.waitUntilLost(20s));
    }
    sim.run("fault none");
    Frames frames;
    const std::unique_ptr<CaptureSession> answered = startedSession(frames, camera, format);
    EXPECT_GE(frames.take(2, 10s).size(), 2u);
}

// uvcvideo agrees each stream with the device, and takes the frame size and the format that the device answers with,
// which can be others than those asked for; the frames come in them.
TEST_F(SystemCamera, AStreamThatTheDeviceAgreesAtAnotherSizeOrFormatArrivesAtTheSizeAskedFor)
{
    const CaptureDevice camera = onlyCamera();
    for (const quint32 pixelFormat : {V4L2_PIX_FMT_NV12, V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_MJPEG})
        for (const bool otherSize : {true, false}) {
            const CaptureDeviceFormat format = formatOf(camera, pixelFormat);
            SCOPED_TRACE(format.description().toStdString() + (otherSize ? " at another size" : " in another format"));
            sim.run("clear-log");
            sim.run(otherSize ? "fault probe-size" : "fault probe-format");
            Frames frames;
            CaptureSession session(frames.receiver(), frames.lostCall());
            ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
            const std::vector<SampleBuffer> taken = frames.take(2, 10s);
            session.stop();
            EXPECT_EQ(sim.log().filter("answered with").size(), 1);
            EXPECT_EQ(session.activeFormat().mediaSubtype == pixelFormat, otherSize);
            EXPECT_EQ(session.activeFormat().dimensions, otherSize ? QSize(1920, 1080) : kSize);
            ASSERT_GE(taken.size(), 2u);
            EXPECT_TRUE(taken.back().isValid());
            EXPECT_EQ(taken.back().size, kSize);
            // A frame of another format is converted: blue stays blue. One of another size frames the desk otherwise.
            if (!otherSize) {
                const std::array<double, 3> colour = meanColour(taken.back().image());
                EXPECT_GT(colour[2], colour[0] + 30);
            }
        }
}

// What the driver tells of the format it set, or of the one it has where the format cannot be set, is what the frames
// are read by. A buffer of two fields one after the other would be taken for two pictures one above the other, and is
// refused at the start, as a size of nothing or a format that cannot be read is; two fields line by line are a whole
// picture, as is a frame of a driver that tells no order, and one field alone, of the height that the driver tells as
// the field's, comes at the size asked for. Lines told wider than the buffers hold, or buffers that the driver makes
// shorter than the picture, could not be read in any frame, and are refused at the start too. A compressed frame's
// length cannot be known before it comes: one that overflows its buffer comes marked as an error, and a stream of them
// ends as one that sends none.
TEST_F(SystemCamera, AFormatThatTheDriverTellsIsReadAsItTellsItOrRefused)
{
    const CaptureDevice camera = onlyCamera();
    enum Outcome { Refused, Streams, SendsNone };
    constexpr quint32 kNv12 = V4L2_PIX_FMT_NV12, kYuyv = V4L2_PIX_FMT_YUYV, kMjpeg = V4L2_PIX_FMT_MJPEG;
    for (const auto& [told, pixelFormat, formatSet, outcome] : {std::tuple{"field=5", kNv12, true, Refused},
                                                                {"field=6", kYuyv, true, Refused},
                                                                {"field=5", kNv12, false, Refused},
                                                                {"field=7 size=1536x576", kYuyv, true, Streams},
                                                                {"field=2 size=1536x576", kYuyv, true, Streams},
                                                                {"field=3 size=1536x576", kYuyv, false, Streams},
                                                                {"field=7", kNv12, true, Streams},
                                                                {"field=4", kNv12, true, Streams},
                                                                {"field=0", kNv12, true, Streams},
                                                                {"field=10", kNv12, true, Refused},
                                                                {"size=0x0", kNv12, false, Refused},
                                                                {"format=GREY", kNv12, false, Refused},
                                                                {"format=H264", kNv12, true, Refused},
                                                                {"bytesperline=4096", kNv12, true, Refused},
                                                                {"bytesperline=4096", kYuyv, true, Refused},
                                                                {"sizeimage=65536", kNv12, true, Refused},
                                                                {"sizeimage=2654208", kNv12, true, Streams},
                                                                {"size=1535x1151", kNv12, true, Refused},
                                                                {"sizeimage=65536", kMjpeg, true, SendsNone}}) {
        SCOPED_TRACE(formatText("%@ of %@, format set: %@", told, CaptureDeviceFormat{pixelFormat, kSize}.description(),
                                formatSet)
                         .toStdString());
        const CaptureDeviceFormat format = formatOf(camera, pixelFormat);
        sim.run(formatText("told-format %@", told));
        if (!formatSet)
            sim.run(formatText("fault call-error selector=%d errno=EIO count=always", _IOC_NR(VIDIOC_S_FMT)));
        Frames frames;
        CaptureSession session(frames.receiver(), frames.lostCall());
        EXPECT_EQ(session.start(camera, format, format.videoSupportedFrameRateRanges.front()), outcome != Refused);
        if (outcome == Refused) {
            EXPECT_FALSE(session.isRunning());
            EXPECT_TRUE(session.cannotBeRead());
            EXPECT_EQ(session.error(), formatSet ? 0 : EIO);
        } else {
            // The simulated camera sends its whole frames whatever the driver tells: of a field, the top of the page.
            expectFramesOrNone(frames, outcome == Streams, !QString(told).contains("size="), 15s);
        }
        session.stop();
        sim.run("fault none");
        sim.run("told-format off");
    }
}

// The driver hands on a frame whose transfer failed partway marked as an error, one whose payloads carried no picture
// with no bytes used, and a compressed frame cut short as it came, unmarked, as it cannot know where one ends: a camera
// that sends nothing else has a stream that sends nothing, and is told as such.
TEST_F(SystemCamera, AStreamOfFramesThatCannotBeReadEndsAsOneThatSendsNone)
{
    const CaptureDevice camera = onlyCamera();
    for (const quint32 pixelFormat : {V4L2_PIX_FMT_NV12, V4L2_PIX_FMT_MJPEG})
        for (const char* fault :
             {"fault broken-frame count=always", "fault empty-frame count=always", "fault cut-frame count=always"}) {
            const CaptureDeviceFormat format = formatOf(camera, pixelFormat);
            Frames frames;
            CaptureSession session(frames.receiver(), frames.lostCall());
            ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
            ASSERT_FALSE(frames.take(1, 10s).empty()) << fault;
            sim.run(fault);
            EXPECT_TRUE(frames.waitUntilLost(20s)) << format.description().toStdString() << ": " << fault;
            // Those filled before the fault may still have come.
            EXPECT_LE(frames.take(100, 0ms).size(), 4u) << fault;
            session.stop();
            sim.run("fault none");
        }
}

// An MJPEG frame longer than the driver's buffer fills it to its end, and its picture has no end marker there; that of
// a thumbnail among its first segments, as cameras that tag their frames send, is no end of it. A stream of such frames
// is one whose pictures cannot be read at any start, not one that has stopped sending. With thumbnails it was told as
// one that had stopped, and started again and again.
TEST_F(SystemCamera, AStreamOfMjpegFramesLongerThanTheirBuffersIsToldAsSuchWithThumbnailsOrWithout)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_MJPEG);
    for (const bool thumbnails : {false, true}) {
        SCOPED_TRACE(thumbnails ? "with thumbnails" : "without");
        sim.run("told-format sizeimage=65536");
        if (thumbnails)
            sim.run("fault thumbnail count=always");
        Frames frames;
        CaptureSession session(frames.receiver(), frames.lostCall());
        ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
        EXPECT_TRUE(frames.waitUntilLost(20s));
        EXPECT_EQ(frames.lostError(), EOVERFLOW);
        EXPECT_TRUE(frames.take(1, 0ms).empty());
        session.stop();
        sim.run("fault none");
        sim.run("told-format off");
    }
}

// A frame is read within its buffer, whatever bytes used a faulty driver tells, and the bytes of an MJPEG frame that
// are no JPEG at all, however many are told, are no frame, so that a stream of them sends none. A driver may make its
// buffers once for the largest frame of any format, and tell each frame with its buffer's whole length as its bytes
// used, as some do: a picture of an uncompressed format fills the first bytes of its format, and one of MJPEG ends at
// its end marker. Frames four times as long as a picture of the format were dropped as no picture of it, and the stream
// ended as one that sends none, as frames of a driver that tells a smaller size than the camera sends still are; so
// were those of a driver that tells its buffers' length as the picture's too (`sizeimage`). Those of a driver that
// tells a smaller size than the camera sends, its buffers as long as the camera's frames, as the video core makes them,
// were read as pictures of the smaller size, the first lines of the page laid out anew, as soon as such a `sizeimage`
// was taken for the length of buffers made for the largest frame: it holds no picture of the largest size listed. An
// MJPEG frame cut short on its way is none: it was read on into the end of an earlier frame in its buffer, as it still
// was behind a thumbnail, whose end marker was taken for the picture's, so that the buffer was cleared only up to it.
// An uncompressed frame cut short comes marked as an error, as uvcvideo marks it, whatever bytes used it is told with.
TEST_F(SystemCamera, AFrameIsReadWithinItsBufferAndOneThatIsNoJpegIsNone)
{
    const CaptureDevice camera = onlyCamera();
    const QString wholeBuffers = "driver-quirks whole-buffers";
    // The eight whole frames before the cut ones come, and none after them.
    enum Outcome { Streams, SendsNone, EndsAfterEightFrames };
    for (const auto& [pixelFormat, commands, outcome] :
         {std::tuple{V4L2_PIX_FMT_NV12, QStringList{"fault overlong-frame count=always"}, Streams},
          {V4L2_PIX_FMT_MJPEG, QStringList{"fault overlong-frame count=always"}, Streams},
          {V4L2_PIX_FMT_MJPEG, QStringList{"fault not-jpeg count=always"}, SendsNone},
          {V4L2_PIX_FMT_MJPEG, QStringList{"fault not-jpeg count=always", "fault overlong-frame count=always"},
           SendsNone},
          {V4L2_PIX_FMT_NV12, QStringList{wholeBuffers}, Streams},
          {V4L2_PIX_FMT_YUYV, QStringList{wholeBuffers}, Streams},
          {V4L2_PIX_FMT_MJPEG, QStringList{wholeBuffers}, Streams},
          {V4L2_PIX_FMT_MJPEG, QStringList{wholeBuffers, "fault cut-frame count=always skip=8"}, EndsAfterEightFrames},
          {V4L2_PIX_FMT_MJPEG, QStringList{wholeBuffers, "fault thumbnail count=always"}, Streams},
          {V4L2_PIX_FMT_MJPEG,
           QStringList{wholeBuffers, "fault thumbnail count=always", "fault cut-frame count=always skip=8"},
           EndsAfterEightFrames},
          {V4L2_PIX_FMT_NV12, QStringList{wholeBuffers, "told-format sizeimage=10616832"}, Streams},
          {V4L2_PIX_FMT_YUYV, QStringList{wholeBuffers, "told-format sizeimage=10616832"}, Streams},
          {V4L2_PIX_FMT_NV12, QStringList{wholeBuffers, "fault cut-frame count=always skip=8"}, EndsAfterEightFrames},
          {V4L2_PIX_FMT_YUYV, QStringList{wholeBuffers, "fault cut-frame count=always skip=8"}, EndsAfterEightFrames},
          {V4L2_PIX_FMT_NV12, QStringList{"told-format size=768x576 bytesperline=768"}, SendsNone},
          {V4L2_PIX_FMT_YUYV, QStringList{"told-format size=768x576 bytesperline=1536"}, SendsNone},
          {V4L2_PIX_FMT_NV12, QStringList{wholeBuffers, "told-format size=768x576 bytesperline=768"}, SendsNone},
          {V4L2_PIX_FMT_YUYV, QStringList{wholeBuffers, "told-format size=768x576 bytesperline=1536"}, SendsNone}}) {
        const CaptureDeviceFormat format = formatOf(camera, pixelFormat);
        SCOPED_TRACE(formatText("%@: %@", format.description(), commands.join(", ")).toStdString());
        for (const QString& command : commands)
            sim.run(command);
        Frames frames;
        CaptureSession session(frames.receiver(), frames.lostCall());
        ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
        if (outcome == EndsAfterEightFrames) {
            EXPECT_TRUE(frames.waitUntilLost(30s));
            EXPECT_LE(frames.take(100, 0ms).size(), 8u);
        } else {
            expectFramesOrNone(frames, outcome == Streams, true, 30s);
        }
        session.stop();
        sim.run("fault none");
        sim.run("told-format off");
        sim.run("driver-quirks off");
    }
}

// A camera whose largest frames fill the bus for seconds sends them seconds apart, at the one rate that it lists for
// that size, and may answer the probe of a smaller size with that one. A frame lost on the way leaves twice that
// without one, which is no stream given up.
TEST(SystemCameraSlowFrames, AStreamOfFramesSecondsApartOutlastsOneLostOnTheWay)
{
    Simulator sim({.scene = "book", .largestSizeIntervalMs = 3000});
    const CaptureDevice camera = onlyCamera();
    const QList<CaptureDeviceFormat> formats = camera.formats();
    for (const QSize asked : {QSize(3072, 1728), QSize(1600, 1200)}) {
        SCOPED_TRACE(formatText("%dx%d", asked.width(), asked.height()).toStdString());
        const auto format = std::ranges::find_if(formats, [asked](const CaptureDeviceFormat& format) {
            return format.mediaSubtype == V4L2_PIX_FMT_NV12 && format.dimensions == asked;
        });
        ASSERT_NE(format, formats.end());
        if (asked != QSize(3072, 1728))
            sim.run("fault probe-size");
        Frames frames;
        CaptureSession session(frames.receiver(), frames.lostCall());
        ASSERT_TRUE(session.start(camera, *format, format->videoSupportedFrameRateRanges.front()));
        ASSERT_EQ(session.activeFormat().dimensions, QSize(3072, 1728));
        ASSERT_FALSE(frames.take(1, 15s).empty());
        sim.run("fault broken-frame");
        EXPECT_FALSE(frames.waitUntilLost(8s));
        EXPECT_FALSE(frames.take(1, 5s).empty());
        EXPECT_TRUE(session.isRunning());
        session.stop();
        sim.run("fault none");
    }
}

// The video core gives fewer buffers than asked where the memory for them runs short: one or two carry the stream.
TEST(SystemCameraBuffers, FewerThanAskedForCarryTheStream)
{
    for (const int mostBuffers : {1, 2}) {
        SCOPED_TRACE(mostBuffers);
        Simulator sim({.scene = "book", .mostBuffers = mostBuffers});
        const CaptureDevice camera = onlyCamera();
        for (const quint32 pixelFormat : {V4L2_PIX_FMT_NV12, V4L2_PIX_FMT_MJPEG}) {
            const CaptureDeviceFormat format = formatOf(camera, pixelFormat);
            Frames frames;
            CaptureSession session(frames.receiver(), frames.lostCall());
            ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
            const std::vector<SampleBuffer> taken = frames.take(6, 10s);
            ASSERT_GE(taken.size(), 6u) << format.description().toStdString();
            EXPECT_TRUE(taken.back().isValid());
            EXPECT_GT(taken.back().sequence, taken.front().sequence);
            session.stop();
        }
    }
}

// The video core answers ENOMEM where it can make no buffer; a driver that gives none without a word fails the start
// as the same, not with what an earlier call left in `errno`, which may be another program's hold or a bus without
// room, and be told to the user as such.
TEST_F(SystemCamera, ADriverThatGivesNoBuffersFailsTheStartForWantOfMemory)
{
    sim.run("driver-quirks no-buffers");
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_NV12);
    Frames frames;
    CaptureSession session(frames.receiver(), frames.lostCall());
    ASSERT_FALSE(session.open(camera, format, format.videoSupportedFrameRateRanges.front()));
    EXPECT_EQ(session.error(), ENOMEM);
    EXPECT_FALSE(session.hadNoBusRoom());
    EXPECT_FALSE(session.wasBusy());
    sim.run("driver-quirks off");
    EXPECT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.front()));
    EXPECT_FALSE(frames.take(1, 10s).empty());
}

// A faulty camera's frame can repeat its scans until it holds a decoder for seconds; it is dropped like a damaged one.
TEST_F(SystemCamera, AFrameOfEndlessScansHoldsTheStreamUpNoLonger)
{
    const CaptureDevice camera = onlyCamera();
    const CaptureDeviceFormat format = formatOf(camera, V4L2_PIX_FMT_MJPEG);
    Frames frames;
    CaptureSession session(frames.receiver(), frames.lostCall());
    ASSERT_TRUE(session.start(camera, format, format.videoSupportedFrameRateRanges.back()));
    ASSERT_FALSE(frames.take(1, 10s).empty());
    sim.run("fault endless-scans on=video");
    EXPECT_GE(frames.take(10, 5s).size(), 10u);

    // Nor does it hold up a stop that comes while it is decoded.
    sim.run("fault endless-scans on=video");
    (void)frames.take(1, 300ms);
    // Counted in processor time, which a loaded machine does not lengthen: decoded whole, that frame takes 12 s of it.
    const double before = processCpuMs();
    session.stop();
    EXPECT_LT(processCpuMs() - before, 2000);
}

constexpr int kScannerVendor = 0x04FC;
constexpr int kScannerProduct = 0x6333;
/// The simulated scanner on its bus and port.
const UsbPlace kScanner{1, "1", kScannerVendor, kScannerProduct};

/// Unbinds the video driver from the device's video-control interface, as a program that claims it would.
void detachVideoDriver()
{
    libusb_context* context = nullptr;
    ASSERT_EQ(libusb_init(&context), LIBUSB_SUCCESS);
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    libusb_device_handle* handle = nullptr;
    for (ssize_t index = 0; index < count && !handle; ++index) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(list[index], &descriptor) == LIBUSB_SUCCESS &&
            descriptor.idVendor == kScannerVendor && descriptor.idProduct == kScannerProduct) {
            EXPECT_EQ(libusb_open(list[index], &handle), LIBUSB_SUCCESS);
        }
    }
    libusb_free_device_list(list, 1);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(libusb_detach_kernel_driver(handle, 0), LIBUSB_SUCCESS);
    libusb_close(handle);
    libusb_exit(context);
}

TEST_F(SystemCamera, WithoutItsDriverTheCameraControlReadsTheUnitsThemselves)
{
    detachVideoDriver();
    const std::unique_ptr<SKBusProber> prober = SKBusProber::open(kScanner, std::nullopt);
    ASSERT_NE(prober, nullptr);
    sim.run("clear-log");
    // The roll is signed: its limits of ±180 degrees come as two's complement, and a value beyond them is cut.
    EXPECT_TRUE(prober->rollSupported());
    EXPECT_TRUE(prober->setRoll(-500));
    EXPECT_EQ(prober->roll(), -180);
    EXPECT_TRUE(prober->setRoll(500));
    EXPECT_EQ(prober->roll(), 180);
    // The extension units answer as they did through the driver.
    EXPECT_EQ(prober->getSkrimDeviceVersion(9), "ZN-ISP 2.4.1");
    EXPECT_TRUE(prober->afFocusSupported());
    EXPECT_EQ(prober->afFocus(), 1);
    EXPECT_EQ(prober->customFocusState(), 0);
    const QStringList log = sim.log();
    for (const char* line : {"SET 1/15 2: 4C FF", "SET 1/15 2: B4", "GET 9/29 64"})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();

    // A focus mode other than 1 or 2 is no answer of a working control: the control counts as absent.
    for (const auto& [mode, supported] : {std::pair{2, true}, {0, false}, {3, false}}) {
        sim.run(QString("focus-mode %1").arg(mode));
        const std::unique_ptr<SKBusProber> again = SKBusProber::open(kScanner, std::nullopt);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->afFocusSupported(), supported) << mode;
        EXPECT_EQ(again->afFocus(), supported ? mode : 0) << mode;
    }
}

TEST(SystemCameraControl, OpensTheDeviceOnItsBusAtItsWholePortPathAlone)
{
    // The model id text of port 10 is "1", as that of port 1 is, and each bus has a port 10.
    const Simulator sim({.scene = "book", .port = 10});
    const std::vector<std::pair<UsbPlace, bool>> cases{
        {{1, "10", kScannerVendor, kScannerProduct}, true},
        {{1, "1", kScannerVendor, kScannerProduct}, false},
        {{2, "10", kScannerVendor, kScannerProduct}, false},
        {{1, "10", kScannerVendor, kScannerProduct + 1}, false},
    };
    for (const auto& [device, opens] : cases) {
        const std::unique_ptr<SKBusProber> prober = SKBusProber::open(device, std::nullopt);
        EXPECT_EQ(prober != nullptr, opens) << device.bus << "-" << device.portPath.toStdString();
    }
}

TEST_F(SystemCamera, TheHotPlugWatchFindsTheCameraOfTheExpectedDeviceAsItComesAndGoes)
{
    std::pair<int, int> expected{kScannerVendor, kScannerProduct};
    SKDeviceManager manager([&] { return expected; });
    QSignalSpy arrivals(&manager, &SKDeviceManager::usbAttached);
    QSignalSpy attached(&manager, &SKDeviceManager::usbVideoAttached);
    QSignalSpy removed(&manager, &SKDeviceManager::usbVideoRemoved);
    // The device that is plugged in at the start is reported too.
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 1; }));
    EXPECT_EQ(attached[0][0].toString(), "Simulated scanner");
    EXPECT_EQ(attached[0][1].value<quint16>(), kScannerProduct);
    EXPECT_EQ(attached[0][3].toString(), "1");
    EXPECT_EQ(attached[0][4].value<CaptureDevice>(), onlyCamera());

    sim.run("unplug");
    ASSERT_TRUE(waitUntil([&] { return removed.size() == 1; }));
    EXPECT_EQ(removed[0][1].value<quint16>(), kScannerProduct);
    sim.run("plug");
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 2; }));

    // Another device is announced, but its camera is not looked for.
    expected = {kScannerVendor, kScannerProduct + 1};
    sim.run("unplug");
    sim.run("plug");
    ASSERT_TRUE(waitUntil([&] { return arrivals.size() == 3; }));
    QTest::qWait(100);
    EXPECT_EQ(attached.size(), 2);
    EXPECT_EQ(removed.size(), 1);
}

TEST_F(SystemCamera, ThePresenceWatchOfOneDeviceSaysYesAtEachArrivalAndNoAtItsRemoval)
{
    QList<bool> told;
    SKUSBReachability watch(kScannerVendor, kScannerProduct, [&](bool reachable) { told << reachable; });
    QList<bool> otherTold;
    const SKUSBReachability other(kScannerVendor, kScannerProduct + 1, [&](bool reachable) { otherTold << reachable; });
    ASSERT_TRUE(waitUntil([&] { return told == QList<bool>{true}; })) << "the device plugged in at the start";
    EXPECT_TRUE(watch.isReachability());

    sim.run("unplug");
    ASSERT_TRUE(waitUntil([&] { return told.size() == 2; }));
    EXPECT_FALSE(watch.isReachability());
    sim.run("plug");
    ASSERT_TRUE(waitUntil([&] { return told.size() == 3; }));
    EXPECT_EQ(told, (QList<bool>{true, false, true}));
    EXPECT_TRUE(otherTold.isEmpty());
    EXPECT_FALSE(other.isReachability());

    // Watching other ids, the removal of the device it saw is not told.
    watch.startWithVID(kScannerVendor, kScannerProduct + 1);
    EXPECT_EQ(watch.PID(), kScannerProduct + 1);
    EXPECT_FALSE(watch.isReachability());
    sim.run("unplug");
    sim.run("plug");
    QTest::qWait(200);
    EXPECT_EQ(told.size(), 3);
}

TEST(SystemCameraWatch, OutlivesItsSimulatorAsTheWatchOfABusOutlivesItsDevices)
{
    // The application's watch lives as long as the process; a test program starts a simulator for each test.
    std::optional<Simulator> first(std::in_place, SimulatorOptions{.scene = "book"});
    SKDeviceManager manager([] { return std::pair(kScannerVendor, kScannerProduct); });
    QSignalSpy attached(&manager, &SKDeviceManager::usbVideoAttached);
    QSignalSpy removed(&manager, &SKDeviceManager::usbVideoRemoved);
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 1; }));
    first.reset();
    ASSERT_TRUE(waitUntil([&] { return removed.size() == 1; }));
    const Simulator second({.scene = "book"});
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 2; }));
    EXPECT_EQ(attached[1][4].value<CaptureDevice>(), onlyCamera());
}

/// Once the scanner's camera has been found, plugs the scanner in again and, while its camera is looked for, tells of
/// a scanner of its model that goes from `port`.
void replugWhileOneOfItsModelGoes(Simulator& sim, SKDeviceManager& manager, const QSignalSpy& attached,
                                  const QString& port)
{
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 1; }, 10s));
    const QSignalSpy arrivals(&manager, &SKDeviceManager::usbAttached);
    sim.run("unplug");
    sim.run("plug");
    ASSERT_TRUE(waitUntil([&] { return arrivals.size() == 1; }));
    QTest::qWait(150);
    emit manager.usbRemoved({.deviceName = "Bus 001 Device 042",
                             .productId = quint16(kScannerProduct),
                             .vendorId = quint16(kScannerVendor),
                             .modelId = port});
}

TEST(SystemCameraWatch, TheCameraOfADevicePluggedInIsStillLookedForWhenAnotherOfItsModelGoes)
{
    // The camera's node comes a while after its device, as udev makes it.
    Simulator sim({.scene = "book", .videoNodeDelayMs = 1500});
    SKDeviceManager manager([] { return std::pair(kScannerVendor, kScannerProduct); });
    QSignalSpy attached(&manager, &SKDeviceManager::usbVideoAttached);
    replugWhileOneOfItsModelGoes(sim, manager, attached, "7");
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 2; }, 10s));
    EXPECT_EQ(attached[1][3].toString(), "1");
}

// A real driver powers a camera up at each open of its node, which can take a good part of a second. While the
// scanner's node is yet to come, every node of the machine is opened five times a second: the window must not stutter.
TEST(SystemCameraWatch, LooksForALateNodeWithoutHoldingUpTheMainThread)
{
    Simulator sim(
        {.scene = "book", .videoNodeDelayMs = 2000, .nodeOpenDelayMs = 150, .webcamPort = 3, .metadataNode = true});
    SKDeviceManager manager([] { return std::pair(kScannerVendor, kScannerProduct); });
    QSignalSpy attached(&manager, &SKDeviceManager::usbVideoAttached);
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 1; }, 10s));
    const QStringList opens = sim.log().filter(QRegularExpression("^open /dev/video"));
    EXPECT_FALSE(opens.isEmpty());
    EXPECT_EQ(opens.filter("on the main thread"), QStringList());
    // Neither the machine's other camera nor the metadata node of the scanner's is taken for its camera.
    const auto found = attached[0][4].value<CaptureDevice>();
    EXPECT_EQ(found.path(), "/dev/video0");
    EXPECT_EQ(found.localizedName(), "Simulated scanner");
    QStringList paths;
    for (const CaptureDevice& device : CaptureDevice::devices())
        paths << device.path();
    EXPECT_EQ(paths, (QStringList{"/dev/video0", "/dev/video2"}));
}

// A number that the kernel freed as the driver let go of the camera, as at a reset, may be another camera's by the time
// that the stream opens it: no stream starts there, and the node is told as one that has gone, where the other
// camera's picture would have been taken for the scanner's.
TEST(SystemCameraWatch, AStreamOfACameraWhoseNodeAnotherCameraHasTakenDoesNotStart)
{
    Simulator sim({.scene = "book", .webcamPort = 3});
    const QList<CaptureDevice> cameras = CaptureDevice::devices();
    const auto scanner = std::ranges::find(cameras, "/dev/video0", &CaptureDevice::path);
    ASSERT_NE(scanner, cameras.end());
    const CaptureDeviceFormat format = formatOf(*scanner, V4L2_PIX_FMT_NV12);
    sim.run("reset taken");
    ASSERT_EQ(CaptureDevice::atPath("/dev/video0").value_or(CaptureDevice()).localizedName(), "Integrated Camera");
    Frames frames;
    CaptureSession session(frames.receiver(), frames.lostCall());
    EXPECT_FALSE(session.start(*scanner, format, format.videoSupportedFrameRateRanges.front()));
    EXPECT_EQ(session.error(), ENODEV);
}

// While another program holds the scanner's camera, whose driver refuses a second open as busy, the camera is looked
// for once a second until it is let go: at the node held alone, as opening every node of the machine at each look wakes
// each camera and may keep one from the program that opens it meanwhile, and told of in the log once, not at each look.
TEST(SystemCameraWatch, ACameraThatAnotherProgramHoldsIsLookedForAtItsNodeAloneAndLoggedOnce)
{
    QTemporaryDir logs;
    startLogFile(logs.filePath("SkrimScanner.log"));
    const auto logged = [] {
        QFile file(logFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    Simulator sim({.scene = "book", .webcamPort = 3});
    SKDeviceManager manager([] { return std::pair(kScannerVendor, kScannerProduct); });
    QSignalSpy attached(&manager, &SKDeviceManager::usbVideoAttached);
    QSignalSpy busy(&manager, &SKDeviceManager::usbVideoBusy);
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 1; }, 10s));
    sim.run("unplug");
    sim.run("node-access busy");
    sim.run("plug");
    ASSERT_TRUE(waitUntil([&] { return !busy.isEmpty(); }, 20s));
    sim.run("clear-log");
    QTest::qWait(3500);
    EXPECT_EQ(sim.log().filter(QRegularExpression("^open /dev/video")), QStringList());
    EXPECT_EQ(logged().count("which another program holds"), 1);
    sim.run("node-access granted");
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 2; }, 5s));
    EXPECT_EQ(attached[1][4].value<CaptureDevice>().path(), busy.last()[0].toString());
}

TEST(SystemCameraWatch, ACameraFoundAfterItsDeviceWentFromItsPortIsNotAnnounced)
{
    // Each open of a node takes long enough for the device to go while its camera is looked for.
    Simulator sim({.scene = "book", .nodeOpenDelayMs = 600});
    SKDeviceManager manager([] { return std::pair(kScannerVendor, kScannerProduct); });
    QSignalSpy attached(&manager, &SKDeviceManager::usbVideoAttached);
    replugWhileOneOfItsModelGoes(sim, manager, attached, "1");
    // The listener would take a camera for there that has gone, and the next arrival for one it already has.
    QTest::qWait(1500);
    EXPECT_EQ(attached.size(), 1);
}

TEST(AttachDelays, TheMakersModulesWaitTwoSecondsAndThePartnerFirmsThree)
{
    constexpr int kMaker = 0xF5C1, kPartner = 0xF5C2;
    // Expected vendor, posted vendor and product, delay in milliseconds.
    const std::vector<std::tuple<int, int, int, int>> cases{
        {kScannerVendor, kScannerVendor, kScannerProduct, 0},
        {kMaker, kMaker, 0x0500, 2000},
        {kPartner, kPartner, 0x6333, 3000},
        {kPartner, kPartner, 0x6340, 3000},
        {kPartner, kPartner, 0x6341, 0}, // not on the list
        {kMaker, kPartner, 0x6333, 3000},
    };
    for (const auto& [expected, vendor, product, delay] : cases)
        EXPECT_EQ(SKDeviceManager::attachDelay(expected, vendor, product).count(), delay)
            << std::hex << vendor << " " << product;
    EXPECT_EQ(SKApplication::skrimHaldorDeviceList().size(), 2);
    EXPECT_GT(SKApplication::skrimDeviceList().size(), SKApplication::skrimHaldorDeviceList().size());
}

TEST(SystemCameraWatch, WaitsThreeSecondsForTheCameraOfThePartnerFirmsModule)
{
    static constexpr int kPartner = 0xF5C2;
    const Simulator sim({.scene = "book", .vendorId = kPartner});
    SKDeviceManager manager([] { return std::pair(kPartner, kScannerProduct); });
    QSignalSpy attached(&manager, &SKDeviceManager::usbVideoAttached);
    QElapsedTimer clock;
    QObject::connect(&manager, &SKDeviceManager::usbAttached, [&] { clock.start(); });
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 1; }, 10s));
    EXPECT_GE(clock.elapsed(), 2900);
}

TEST(ModelIds, LoseTheZerosOfTheirFirstTwoCharacters)
{
    for (const auto& [location, modelId] : std::initializer_list<std::pair<QString, QString>>{
             {"00141000", "141000"}, {"01234", "1234"}, {"10234", "1234"}, {"1.2", "1.2"}, {"0", ""}, {"", ""}})
        EXPECT_EQ(SKDeviceManager::modelIdOf(location), modelId) << location.toStdString();
}

TEST(SystemCameraWatch, FindsTheCameraOnARootPortWhoseModelIdLosesAZero)
{
    // The model id of port 10 is "1", the path of another port: the camera is looked for on the whole path.
    const Simulator sim({.scene = "book", .port = 10});
    SKDeviceManager manager([] { return std::pair(kScannerVendor, kScannerProduct); });
    QSignalSpy attached(&manager, &SKDeviceManager::usbVideoAttached);
    ASSERT_TRUE(waitUntil([&] { return attached.size() == 1; }));
    EXPECT_EQ(attached[0][3].toString(), "1");
    EXPECT_EQ(attached[0][4].value<CaptureDevice>(), onlyCamera());
    EXPECT_EQ(attached[0][5].value<UsbPlace>(), (UsbPlace{1, "10", kScannerVendor, kScannerProduct}));

    // A controller's name may hold dashes; a port path never does.
    for (const auto& [busText, port] : std::initializer_list<std::pair<QString, QString>>{
             {"usb-0000:00:14.0-10.2", "10.2"}, {"usb-xhci-hcd.0.auto-1", "1"}})
        EXPECT_EQ(SKDeviceManager::portOf(busText), port) << busText.toStdString();
}

/// Lays out in `root` what sysfs shows of the video node `minor` of interface 0 of the USB device `usbName` ("2-2")
/// on root hub `bus` of one controller.
void addCameraNode(const QString& root, const QString& usbName, int bus, int minor, const QByteArray& vendorId,
                   const QByteArray& productId)
{
    const QString usbDevice = formatText("%@/devices/pci0000:00/0000:00:14.0/usb%d/%@", root, bus, usbName);
    const QString interfaceName = usbName + ":1.0";
    const QString node = formatText("%@/%@/video4linux/video%d", usbDevice, interfaceName, minor);
    ASSERT_TRUE(QDir().mkpath(node));
    ASSERT_TRUE(QDir().mkpath(root + "/dev/char"));
    makeFile(usbDevice + "/idVendor", vendorId + '\n');
    makeFile(usbDevice + "/idProduct", productId + '\n');
    ASSERT_TRUE(QFile::link("../../../" + interfaceName, node + "/device"));
    ASSERT_TRUE(QFile::link(node, formatText("%@/dev/char/81:%d", root, minor)));
}

TEST(CameraNodes, SysfsTellsTheUsbDeviceOfANodeWhoseBusTextIsAnothersToo)
{
    const QTemporaryDir sysfs;
    const QString root = sysfs.path();
    // Two cameras on port 2 of the two root hubs of one controller: the driver's bus text of both is
    // "usb-0000:00:14.0-2".
    addCameraNode(root, "1-2", 1, 0, "04fc", "6333");
    addCameraNode(root, "2-2", 2, 2, "046d", "085e");
    addCameraNode(root, "1-10.3", 1, 4, "04fc", "6333");
    EXPECT_EQ(usbPlaceOfNode(root, makedev(81, 0)), (UsbPlace{1, "2", 0x04FC, 0x6333}));
    EXPECT_EQ(usbPlaceOfNode(root, makedev(81, 2)), (UsbPlace{2, "2", 0x046D, 0x085E}));
    EXPECT_EQ(usbPlaceOfNode(root, makedev(81, 4)), (UsbPlace{1, "10.3", 0x04FC, 0x6333}));
    EXPECT_EQ(usbPlaceOfNode(root, makedev(81, 6)), std::nullopt);
    // A node of a camera that is no USB device's.
    ASSERT_TRUE(QDir().mkpath(root + "/devices/platform/vivid.0/video4linux/video8"));
    ASSERT_TRUE(QFile::link("../../../vivid.0", root + "/devices/platform/vivid.0/video4linux/video8/device"));
    ASSERT_TRUE(QFile::link(root + "/devices/platform/vivid.0/video4linux/video8", root + "/dev/char/81:8"));
    EXPECT_EQ(usbPlaceOfNode(root, makedev(81, 8)), std::nullopt);
}

TEST(CameraNodes, OneThatRefusesTheUserMayBeTheDevicesWhereSysfsPlacesItThereOrCannotTell)
{
    const QTemporaryDir sysfs;
    const QString root = sysfs.path();
    addCameraNode(root, "1-2", 1, 0, "04fc", "6333");
    // /dev/null stands for a node of the system, a character device, which sysfs places on the scanner.
    ASSERT_TRUE(QFile::link(QFileInfo(root + "/dev/char/81:0").symLinkTarget(), root + "/dev/char/1:3"));
    const UsbPlace scanner{1, "2", 0x04FC, 0x6333};
    EXPECT_TRUE(SKDeviceManager::mayBeCameraOf("/dev/null", scanner, root));
    EXPECT_FALSE(SKDeviceManager::mayBeCameraOf("/dev/null", UsbPlace{1, "3", 0x04FC, 0x6333}, root));
    EXPECT_FALSE(SKDeviceManager::mayBeCameraOf("/dev/null", UsbPlace{1, "2", 0x046D, 0x085E}, root));
    // One that sysfs places on no USB device is another camera's, or a loopback node.
    EXPECT_FALSE(SKDeviceManager::mayBeCameraOf("/dev/null", scanner, root + "/absent"));
    // A stand-in for the driver, such as the simulated camera, has no node in the system at all.
    EXPECT_TRUE(SKDeviceManager::mayBeCameraOf(root + "/video0", scanner, root));
}

TEST(CameraNodes, TheirNamesComeFromSysfsInTheOrderOfTheirNumbersWithoutAnOpen)
{
    const QTemporaryDir sysfs;
    const QString root = sysfs.path();
    for (const auto& [entry, name] :
         std::initializer_list<std::pair<QString, QByteArray>>{{"video10", "QK90 Document Camera"},
                                                               {"video2", "HD Webcam"},
                                                               {"v4l-subdev0", "imx219 10-0010"},
                                                               {"video0", "Integrated Camera"}}) {
        ASSERT_TRUE(QDir().mkpath(root + "/class/video4linux/" + entry));
        makeFile(root + "/class/video4linux/" + entry + "/name", name + '\n');
    }
    EXPECT_EQ(CaptureDevice::nodeNames(root), (QStringList{"Integrated Camera", "HD Webcam", "QK90 Document Camera"}));
    EXPECT_EQ(CaptureDevice::nodeNames(root + "/absent"), QStringList());
}

TEST(CameraNodes, ThoseNumberedBeyond63AreLookedAtWhereSysfsListsThem)
{
    // As on a machine with many capture cards or loopback nodes.
    const Simulator sim({.scene = "book", .videoNode = 70});
    const QTemporaryDir sysfs;
    const QString root = sysfs.path();
    for (const char* entry : {"video70", "video5", "v4l-subdev0"})
        ASSERT_TRUE(QDir().mkpath(root + "/class/video4linux/" + entry));
    const QStringList paths = videoNodePaths(root);
    ASSERT_EQ(paths.size(), 65);
    EXPECT_EQ(paths.front(), "/dev/video0");
    EXPECT_EQ(paths.back(), "/dev/video70");
    EXPECT_EQ(paths.count("/dev/video5"), 1);

    const QList<CaptureDevice> cameras = CaptureDevice::devices(root);
    ASSERT_EQ(cameras.size(), 1);
    EXPECT_EQ(cameras[0].path(), "/dev/video70");
    EXPECT_EQ(cameras[0].localizedName(), "Simulated scanner");
    EXPECT_TRUE(CaptureDevice::devices(root + "/absent").isEmpty());
}

TEST(CameraNodes, TheCameraOfADeviceIsTheNodeThatSysfsPlacesThereElseTheOneOnItsPort)
{
    const QString sharedBusText = "usb-0000:00:14.0-2";
    const UsbPlace scanner{1, "2", 0x04FC, 0x6333};
    const std::vector<std::tuple<std::optional<UsbPlace>, QString, bool>> cases{
        {scanner, sharedBusText, true},
        {UsbPlace{2, "2", 0x046D, 0x085E}, sharedBusText, false}, // the other root hub's camera on the same port
        {UsbPlace{1, "2", 0x046D, 0x085E}, sharedBusText, false}, // another device in its place since
        {std::nullopt, sharedBusText, true},                      // where the system does not tell
        {std::nullopt, "usb-0000:00:14.0-2.1", false},
    };
    for (const auto& [nodePlace, busText, isScanners] : cases)
        EXPECT_EQ(SKDeviceManager::isCameraOf(nodePlace, busText, scanner), isScanners)
            << busText.toStdString() << " " << (nodePlace ? nodePlace->bus : 0);
}

TEST(SampleBuffers, RefuseFramesTooShortForTheirFormat)
{
    const QByteArray bytes(100, '\0');
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    for (const quint32 pixelFormat : {V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_NV12, V4L2_PIX_FMT_RGB24})
        EXPECT_FALSE(sampleBufferOf(pixelFormat, QSize(16, 16), data, bytes.size()).isValid()) << pixelFormat;
    EXPECT_TRUE(sampleBufferOf(V4L2_PIX_FMT_NV12, QSize(8, 8), data, bytes.size()).isValid());
    // Lines that the driver pads need the room of their padding, all but the last.
    EXPECT_FALSE(sampleBufferOf(V4L2_PIX_FMT_NV12, QSize(8, 8), data, bytes.size(), nullptr, 16).isValid());
    EXPECT_TRUE(sampleBufferOf(V4L2_PIX_FMT_NV12, QSize(8, 4), data, bytes.size(), nullptr, 16).isValid());
    EXPECT_FALSE(sampleBufferOf(V4L2_PIX_FMT_YUYV, QSize(4, 8), data, bytes.size(), nullptr, 16).isValid());
    EXPECT_TRUE(sampleBufferOf(V4L2_PIX_FMT_YUYV, QSize(4, 6), data, bytes.size(), nullptr, 16).isValid());
}

/// A frame is taken as a page is: stray bytes before its end do no harm, but a frame that ends early or whose decoding
/// fails after a warning would be stored with rows that were never decoded. Some cameras send bytes before the picture
/// begins too, and a buffer holds what the camera did not clear after it.
TEST(SampleBuffers, KeepFramesWithStrayBytesButNotThoseCutShortOrFailingAfterAWarning)
{
    QImage colour(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            colour.setPixel(x, y, qRgb(x * 31 % 256, y * 17 % 256, (x * y * 7) % 256));
    for (const QImage& picture : {colour, colour.convertToFormat(QImage::Format_Grayscale8)}) {
        const QByteArray coded = encodeJpeg(picture, 0.25);
        const auto bufferOf = [&](const QByteArray& frame) {
            return sampleBufferOf(V4L2_PIX_FMT_MJPEG, picture.size(), reinterpret_cast<const uint8_t*>(frame.data()),
                                  frame.size());
        };
        const SampleBuffer whole = bufferOf(coded);
        ASSERT_TRUE(whole.isValid()) << picture.format();
        EXPECT_EQ(bufferOf(coded.chopped(2) + QByteArray(64, '\x55') + coded.right(2)).planes, whole.planes);
        const QByteArray before("\x00\x00\xFF\xFF\x00\x01\xFF\xD8\x00", 9), after(64, '\0');
        EXPECT_EQ(bufferOf(before + coded + after).planes, whole.planes) << picture.format();
        EXPECT_FALSE(bufferOf(before + coded.left(coded.size() * 2 / 3) + after).isValid()) << picture.format();
        EXPECT_FALSE(bufferOf(before + after).isValid());
        EXPECT_FALSE(bufferOf(QByteArray(coded).insert(coded.size() / 2, "\xFF\x54")).isValid()) << picture.format();
        EXPECT_FALSE(bufferOf(coded.left(coded.size() * 2 / 3)).isValid()) << picture.format();
    }
}

/// A camera on a busy bus loses a packet of a frame now and then, and uvcvideo joins the payloads that came: the frame
/// keeps its end marker, but its coded data lacks a stretch in its middle, after which the decoder reads the rest out
/// of step. Such a frame is no picture, wherever the packet was lost.
TEST(SampleBuffers, RefuseMjpegFramesThatLostAPacketInTheirMiddle)
{
    QImage detailed(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < detailed.height(); ++y)
        for (int x = 0; x < detailed.width(); ++x)
            detailed.setPixel(x, y, qRgb(x * 31 % 256, y * 17 % 256, (x * y * 7) % 256));
    const QByteArray coded = encodeJpeg(detailed);
    const auto isPicture = [&](const QByteArray& frame) {
        return sampleBufferOf(V4L2_PIX_FMT_MJPEG, detailed.size(), reinterpret_cast<const uint8_t*>(frame.data()),
                              frame.size())
            .isValid();
    };
    ASSERT_TRUE(isPicture(coded));
    for (const qsizetype packet : {1024, 3072})
        for (int tenth = 1; tenth < 10; ++tenth) {
            const qsizetype at = coded.size() * tenth / 10;
            ASSERT_LT(at + packet, coded.size() - 2);
            EXPECT_FALSE(isPicture(QByteArray(coded).remove(at, packet))) << packet << " bytes at " << at;
        }
}

/// Cameras keep more chroma than 4:2:0, most half across and all of it down: it is averaged to the planes' 4:2:0 in
/// its place, as a picture coded so gives.
TEST(SampleBuffers, TakeMjpegFramesOfMoreChromaAveragedToTheirPlanes)
{
    QImage picture(320, 240, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 320, y * 255 / 240, 255 - x * 255 / 320));
    const auto coded = [&](int subsampling) {
        const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
        tjCompress2(encoder.get(), picture.constBits(), picture.width(), int(picture.bytesPerLine()), picture.height(),
                    TJPF_RGB, &bytes, &size, subsampling, 95, 0);
        const SampleBuffer buffer = sampleBufferOf(V4L2_PIX_FMT_MJPEG, picture.size(), bytes, size);
        tjFree(bytes);
        return buffer;
    };
    const SampleBuffer quarter = coded(TJSAMP_420);
    ASSERT_TRUE(quarter.isValid());
    for (const int subsampling : {TJSAMP_422, TJSAMP_440, TJSAMP_444}) {
        const SampleBuffer more = coded(subsampling);
        ASSERT_TRUE(more.isValid()) << subsampling;
        ASSERT_EQ(more.size, picture.size());
        double difference = 0;
        for (qsizetype index = 0; index < more.planes.size(); ++index)
            difference += std::abs(int(uint8_t(more.planes[index])) - int(uint8_t(quarter.planes[index])));
        EXPECT_LT(difference / double(more.planes.size()), 1.5) << subsampling;
    }
}

/// A frame damaged on its way can claim any size in its header, up to 65535 x 65535, and the decoder fills what it
/// lacks: it is dropped, not decoded into a picture of gigabytes.
TEST(SampleBuffers, DropMjpegFramesWhoseHeaderClaimsAFarGreaterSize)
{
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(qRgb(40, 90, 200));
    QByteArray coded = encodeJpeg(picture, 0.5);
    const qsizetype frameHeader = coded.indexOf("\xFF\xC0");
    ASSERT_GT(frameHeader, 0);
    for (const auto& [at, value] : {std::pair{frameHeader + 5, 12000}, {frameHeader + 7, 16000}}) {
        coded[at] = char(value >> 8);
        coded[at + 1] = char(value & 0xFF);
    }
    const auto peakKiB = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKiB();
    EXPECT_FALSE(
        sampleBufferOf(V4L2_PIX_FMT_MJPEG, picture.size(), reinterpret_cast<const uint8_t*>(coded.data()), coded.size())
            .isValid());
    EXPECT_LT(peakKiB() - before, 100 * 1024) << "a picture of 16000 x 12000 is 550 MB";
}

// A whole picture of another size than the stream's, larger, of odd sides, of another shape or of one pixel, is the
// stream's frame at the stream's size, its colour kept.
TEST(SampleBuffers, TakeMjpegFramesOfAnotherSizeAtTheStreamsSize)
{
    const QSize stream(320, 240);
    for (const QSize sent : {QSize(640, 480), QSize(161, 121), QSize(320, 60), QSize(1, 1), QSize(1279, 959)}) {
        SCOPED_TRACE(formatText("%dx%d", sent.width(), sent.height()).toStdString());
        QImage picture(sent, QImage::Format_RGB32);
        picture.fill(qRgb(40, 90, 200));
        const QByteArray coded = encodeJpeg(picture, 0.9);
        QSize told;
        const SampleBuffer frame = sampleBufferOf(V4L2_PIX_FMT_MJPEG, stream,
                                                  reinterpret_cast<const uint8_t*>(coded.data()), coded.size(), &told);
        ASSERT_TRUE(frame.isValid());
        EXPECT_EQ(frame.size, stream);
        EXPECT_EQ(told, sent);
        const QRgb centre = frame.image().pixel(stream.width() / 2, stream.height() / 2);
        EXPECT_NEAR(qRed(centre), 40, 8);
        EXPECT_NEAR(qGreen(centre), 90, 8);
        EXPECT_NEAR(qBlue(centre), 200, 8);
    }
}

// A header damaged on the way can claim a picture so narrow or flat that, fitted within the stream's size, it is no
// line at all: such a frame is dropped, not taken as one of the black bands alone, whose still is a black page.
TEST(SampleBuffers, DropMjpegFramesThatFitWithinTheStreamAsNothing)
{
    for (const QSize sent : {QSize(2000, 1), QSize(1, 1500), QSize(1300, 2)}) {
        SCOPED_TRACE(formatText("%dx%d", sent.width(), sent.height()).toStdString());
        QImage picture(sent, QImage::Format_RGB32);
        picture.fill(qRgb(200, 200, 200));
        const QByteArray coded = encodeJpeg(picture, 0.9);
        const SampleBuffer frame = sampleBufferOf(V4L2_PIX_FMT_MJPEG, {320, 240},
                                                  reinterpret_cast<const uint8_t*>(coded.data()), coded.size());
        EXPECT_FALSE(frame.isValid()) << "a frame of " << frame.size.width() << "x" << frame.size.height();
    }
}

// A picture of another shape than the stream's keeps its shape: it fits within the stream's frame whole, centred on
// black, so that a square on the page stays a square. One whose shape differs by a pixel fills the frame.
TEST(SampleBuffers, TakeMjpegFramesOfAnotherShapeWithTheirShapeKept)
{
    const QSize stream(320, 240);
    struct Case {
        QSize sent;
        /// Of the page's square of 80 pixels, as the stream's frame shows it.
        int side;
        bool framedOnBlack;
    };
    for (const auto& [sent, side, framedOnBlack] :
         {Case{{320, 180}, 80, true}, Case{{180, 320}, 60, true}, Case{{322, 240}, 80, false}}) {
        SCOPED_TRACE(formatText("%dx%d", sent.width(), sent.height()).toStdString());
        QImage picture(sent, QImage::Format_RGB32);
        picture.fill(qRgb(120, 120, 120));
        constexpr int square = 80;
        for (int y = 0; y < square; ++y)
            for (int x = 0; x < square; ++x)
                picture.setPixel((sent.width() - square) / 2 + x, (sent.height() - square) / 2 + y,
                                 qRgb(255, 255, 255));
        const QByteArray coded = encodeJpeg(picture, 0.95);
        const SampleBuffer frame =
            sampleBufferOf(V4L2_PIX_FMT_MJPEG, stream, reinterpret_cast<const uint8_t*>(coded.data()), coded.size());
        ASSERT_TRUE(frame.isValid());
        ASSERT_EQ(frame.size, stream);
        const auto luma = [&](int x, int y) { return int(frame.luma()[y * stream.width() + x]); };
        int across = 0, down = 0;
        for (int x = 0; x < stream.width(); ++x)
            across += luma(x, stream.height() / 2) > 190;
        for (int y = 0; y < stream.height(); ++y)
            down += luma(stream.width() / 2, y) > 190;
        EXPECT_NEAR(across, down, 3) << "a square stays a square";
        EXPECT_NEAR(across, side, 3);
        EXPECT_EQ(luma(2, 2) < 8, framedOnBlack);
        EXPECT_EQ(luma(stream.width() - 3, stream.height() - 3) < 8, framedOnBlack);
        // A still of it is the picture alone, of the shape sent, without the bands.
        const QImage still = frame.pictureImage();
        EXPECT_NEAR(double(still.width()) / still.height(), double(sent.width()) / sent.height(), 0.02);
        const QImage grey = still.convertToFormat(QImage::Format_Grayscale8);
        for (const QPoint corner : {QPoint(0, 0), QPoint(still.width() - 1, still.height() - 1)})
            EXPECT_GT(qGray(grey.pixel(corner)), 90) << "a band is left in the still";
    }
}

/// The tables of a JPEG of the standard Huffman tables left out, as many UVC cameras send their MJPEG frames.
QByteArray withoutHuffmanTables(const QByteArray& jpeg)
{
    QByteArray kept = jpeg.left(2);
    for (qsizetype at = 2; at + 4 <= jpeg.size();) {
        const auto marker = uint8_t(jpeg[at + 1]);
        if (marker == 0xDA)
            return kept + jpeg.mid(at);
        const qsizetype length = (uint8_t(jpeg[at + 2]) << 8 | uint8_t(jpeg[at + 3])) + 2;
        if (marker != 0xC4)
            kept += jpeg.mid(at, length);
        at += length;
    }
    return {};
}

TEST(SampleBuffers, TakeMjpegFramesWithoutHuffmanTables)
{
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 31 % 256, y * 17 % 256, (x * y * 7) % 256));
    const QByteArray coded = encodeJpeg(picture, 0.5);
    const QByteArray bare = withoutHuffmanTables(coded);
    ASSERT_FALSE(bare.contains("\xFF\xC4"));
    ASSERT_LT(bare.size(), coded.size());
    const auto bufferOf = [&](const QByteArray& frame) {
        return sampleBufferOf(V4L2_PIX_FMT_MJPEG, picture.size(), reinterpret_cast<const uint8_t*>(frame.data()),
                              frame.size());
    };
    const SampleBuffer whole = bufferOf(coded);
    ASSERT_TRUE(whole.isValid());
    EXPECT_EQ(bufferOf(bare).planes, whole.planes);
}

} // namespace
} // namespace skrim::test
