#include "app/Managers/Device/camera/CaptureSession.h"

#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Device/camera/VideoNode.h"
#include "platform/JpegScans.h"
#include "platform/Log.h"
#include "platform/UniqueFd.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <turbojpeg.h>
#include <unistd.h>

namespace skrim {
namespace {

constexpr quint32 kBufferCount = 4;
/// uvcvideo gives up a stream whose USB transfer failed without a word, and the buffers queued wait on: no frame for so
/// long, at rates of 5 frames a second and more, is a stream that has ended. A camera may take a while over its first
/// frame, as it sets its exposure.
constexpr auto kStalledStream = std::chrono::seconds(5);
constexpr auto kStalledStart = std::chrono::seconds(10);
/// Frame intervals without a frame that can be read, of a camera that sends its frames seconds apart, as some do at
/// their largest size, where they fill the bus: uvcvideo drops a frame whose transfer failed, and one may come marked
/// as an error, so that twice the interval can pass between two that come whole.
constexpr int kStalledIntervals = 3;
/// Times the pixels agreed, of an MJPEG frame that the camera sends at another size. A frame damaged on its way can
/// claim any size in its header, up to 65535 x 65535, and the decoder would fill a picture of that size with what it
/// lacks, gigabytes of it.
constexpr qint64 kMostPixelsSent = 16;

/// Of a format whose rates the driver does not list: a camera that sends its frames further apart shows no live
/// picture that a user would wait for.
constexpr auto kLongestUnlistedInterval = std::chrono::seconds(5);
/// Before the node is looked at again after a dequeue that found no frame, though the poll said one was there: a
/// driver that answers every dequeue so would have the thread ask it again and again, tens of thousands of times a
/// second, until the stream counts as stalled.
constexpr int kRefusedDequeuePauseMs = 10;
/// The oldest that a frame's time stamp is believed, at its dequeue: one older is of another clock than this machine's
/// monotonic one, as a driver may stamp them with the wall clock, which can be set to any time.
constexpr auto kOldestBelievedStamp = std::chrono::seconds(60);

/// The longest interval between two frames that a driver may set for a format of these rates: that of its slowest
/// rate listed. A driver that answers a longer one, as one that tells 1000 s a frame, tells no rate of the camera's,
/// and would have the stream watched for a frame for ever.
std::chrono::microseconds longestInterval(const QList<FrameRateRange>& rates)
{
    double seconds = 0;
    for (const FrameRateRange& range : rates)
        seconds = std::max(seconds, range.maxFrameDuration());
    if (seconds <= 0)
        return kLongestUnlistedInterval;
    return std::chrono::microseconds(qint64(std::ceil(seconds * 1e6)));
}

/// When the driver stamped the frame of a buffer, by the monotonic clock; nothing where it stamps by another, or tells
/// no clock.
std::optional<std::chrono::steady_clock::time_point> monotonicStamp(const v4l2_buffer& buffer)
{
    if ((buffer.flags & V4L2_BUF_FLAG_TIMESTAMP_MASK) != V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC)
        return std::nullopt;
    return std::chrono::steady_clock::time_point{std::chrono::seconds(buffer.timestamp.tv_sec) +
                                                 std::chrono::microseconds(buffer.timestamp.tv_usec)};
}

/// Whether the driver filled `frame` after `earlier`, as far as it tells: by their numbers, where it counts its frames,
/// else by their stamps. A driver may count its frames anew in the middle of a stream, as one that recovers from a
/// fault of its own, and then numbers a later frame below an earlier; a buffer that it hands again keeps its number
/// and its stamp.
bool filledAfter(const v4l2_buffer& frame, const v4l2_buffer& earlier)
{
    if (frame.sequence > earlier.sequence)
        return true;
    const auto stamped = monotonicStamp(frame), earlierStamped = monotonicStamp(earlier);
    return stamped && earlierStamped && *stamped > *earlierStamped;
}

struct Mapping {
    void* start = MAP_FAILED;
    size_t length = 0;
};

uint8_t clamped(int value)
{
    return uint8_t(std::clamp(value, 0, 255));
}

/// The bytes from one line of a frame to the next: what the driver told, where that holds a line of `lineBytes`,
/// else the line alone, as a driver that tells none packs its lines.
size_t strideOf(size_t bytesPerLine, size_t lineBytes)
{
    return std::max(bytesPerLine, lineBytes);
}

/// The bytes of a line of an uncompressed picture of the format, and its lines; nothing for a compressed format, or a
/// size of nothing.
std::optional<std::pair<size_t, size_t>> linesOf(quint32 pixelFormat, QSize size)
{
    if (size.isEmpty())
        return std::nullopt;
    if (pixelFormat == V4L2_PIX_FMT_YUYV)
        return std::pair(size_t(size.width()) * 2, size_t(size.height()));
    // The chroma plane follows the luma plane's lines, at the same stride.
    if (pixelFormat == V4L2_PIX_FMT_NV12)
        return std::pair(size_t(size.width()), size_t(size.height()) * 3 / 2);
    return std::nullopt;
}

/// The bytes of a buffer that an uncompressed picture of the format fills, its lines `bytesPerLine` apart as
/// `strideOf` takes it: the last line needs no padding after it. 0 for a compressed format, or a size of nothing.
size_t pictureBytes(quint32 pixelFormat, QSize size, size_t bytesPerLine)
{
    const auto lines = linesOf(pixelFormat, size);
    return lines ? strideOf(bytesPerLine, lines->first) * (lines->second - 1) + lines->first : 0;
}

/// The bytes of every line of such a picture, the last one's padding too: V4L2's `sizeimage` of an uncompressed
/// format, which uvcvideo gives as its width × height × bytes of a pixel.
size_t formatBytes(quint32 pixelFormat, QSize size, size_t bytesPerLine)
{
    const auto lines = linesOf(pixelFormat, size);
    return lines ? strideOf(bytesPerLine, lines->first) * lines->second : 0;
}

/// The bytes of a picture of the format, of its lines without padding, at the largest size that the driver lists for
/// it, the largest frame that it can make its buffers for; 0 where it lists none.
size_t largestListedPictureBytes(const VideoNode& node, quint32 pixelFormat)
{
    size_t largest = 0;
    v4l2_frmsizeenum size{.pixel_format = pixelFormat};
    // A driver that answers every index would be asked without end.
    for (; size.index < 4096 && node.ioctl(VIDIOC_ENUM_FRAMESIZES, &size) == 0; ++size.index) {
        const bool discrete = size.type == V4L2_FRMSIZE_TYPE_DISCRETE;
        const FrameSizeRange range = FrameSizeRange::of(discrete ? v4l2_frmsize_stepwise{} : size.stepwise);
        const QSize listed = discrete ? QSize(int(std::min<quint32>(size.discrete.width, 65535)),
                                              int(std::min<quint32>(size.discrete.height, 65535)))
                                      : range.largestHeld();
        if (const auto lines = linesOf(pixelFormat, listed))
            largest = std::max(largest, lines->first * lines->second);
        if (!discrete)
            break;
    }
    return largest;
}

SampleBuffer fromYuyv(QSize size, const uint8_t* bytes, size_t byteCount, size_t bytesPerLine)
{
    const int width = size.width() & ~1, height = size.height() & ~1;
    const size_t line = size_t(size.width()) * 2;
    const size_t stride = strideOf(bytesPerLine, line);
    if (size.isEmpty() || byteCount < pictureBytes(V4L2_PIX_FMT_YUYV, size, bytesPerLine))
        return {};
    SampleBuffer buffer{{width, height}, QByteArray(qsizetype(width) * height * 3 / 2, Qt::Uninitialized)};
    auto* luma = reinterpret_cast<uint8_t*>(buffer.planes.data());
    uint8_t* chroma = luma + qsizetype(width) * height;
    for (int row = 0; row < height; row += 2) {
        const uint8_t* top = bytes + row * stride;
        const uint8_t* bottom = top + stride;
        uint8_t* pairs = chroma + qsizetype(row / 2) * width;
        for (int column = 0; column < width; column += 2) {
            const uint8_t* a = top + column * 2;
            const uint8_t* b = bottom + column * 2;
            luma[qsizetype(row) * width + column] = a[0];
            luma[qsizetype(row) * width + column + 1] = a[2];
            luma[qsizetype(row + 1) * width + column] = b[0];
            luma[qsizetype(row + 1) * width + column + 1] = b[2];
            pairs[column] = uint8_t((a[1] + b[1] + 1) / 2);
            pairs[column + 1] = uint8_t((a[3] + b[3] + 1) / 2);
        }
    }
    return buffer;
}

/// The chroma plane follows the luma plane's lines, at the same stride.
SampleBuffer fromNv12(QSize size, const uint8_t* bytes, size_t byteCount, size_t bytesPerLine)
{
    const size_t line = size_t(size.width());
    const size_t stride = strideOf(bytesPerLine, line);
    const size_t lines = size_t(size.height()) * 3 / 2;
    if (size.isEmpty() || size.width() % 2 || size.height() % 2 ||
        byteCount < pictureBytes(V4L2_PIX_FMT_NV12, size, bytesPerLine))
        return {};
    if (stride == line)
        return {size, QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(line * lines))};
    SampleBuffer buffer{size, QByteArray(qsizetype(line * lines), Qt::Uninitialized)};
    for (size_t row = 0; row < lines; ++row)
        std::memcpy(buffer.planes.data() + row * line, bytes + row * stride, line);
    return buffer;
}

bool isReadable(quint32 pixelFormat)
{
    return pixelFormat == V4L2_PIX_FMT_NV12 || pixelFormat == V4L2_PIX_FMT_YUYV || pixelFormat == V4L2_PIX_FMT_MJPEG ||
           pixelFormat == V4L2_PIX_FMT_JPEG;
}

/// Whether a buffer of this field order holds a whole picture, its lines in order from the top, of the size that the
/// driver tells: a progressive frame, the two fields of an interlaced one line by line, or one field alone, whose
/// height the driver tells as that of the field (TOP, BOTTOM, ALTERNATE), scaled to the size asked for as any picture
/// of another size. Both fields one after the other would be read as two pictures, one above the other. A driver that
/// tells no order at all sends whole frames.
bool isWholePicture(quint32 field)
{
    return field == V4L2_FIELD_NONE || field == V4L2_FIELD_ANY || field == V4L2_FIELD_INTERLACED ||
           field == V4L2_FIELD_INTERLACED_TB || field == V4L2_FIELD_INTERLACED_BT || field == V4L2_FIELD_TOP ||
           field == V4L2_FIELD_BOTTOM || field == V4L2_FIELD_ALTERNATE;
}

/// Where the picture of an MJPEG frame begins: some cameras send bytes before its start-of-image marker (FF D8, and
/// the FF of the marker after it), which a decoder would take for no picture at all, in every frame.
const uint8_t* startOfImage(const uint8_t* bytes, size_t byteCount)
{
    constexpr std::array<uint8_t, 3> kStart{0xFF, 0xD8, 0xFF};
    return std::search(bytes, bytes + byteCount, kStart.begin(), kStart.end());
}

/// Just behind the end marker of the picture of an MJPEG frame in its buffer, its segments and coded data walked as
/// the decoder reads them: the end marker of a thumbnail that the picture's EXIF segment holds comes before its own.
/// -1 where the picture does not end within the bytes, or there is none.
qsizetype endOfPictureIn(const uint8_t* bytes, size_t length)
{
    const uint8_t* start = startOfImage(bytes, length);
    const qsizetype end =
        endOfJpeg(QByteArrayView(reinterpret_cast<const char*>(start), qsizetype(bytes + length - start)));
    return end < 0 ? -1 : qsizetype(start - bytes) + end;
}

/// Whether a compressed frame that could not be read overflowed its buffer: it fills the buffer to its end, and its
/// picture begins there but does not end. A camera sends its frames whole; uvcvideo hands on the bytes of one that
/// fitted, marked as an error or not.
bool overflowedItsBuffer(const uint8_t* bytes, size_t used, size_t length)
{
    if (used < length || length == 0 || startOfImage(bytes, length) == bytes + length)
        return false;
    return endOfPictureIn(bytes, length) < 0;
}

/// Where the picture of an MJPEG frame ends in its buffer: after its end marker, else at the buffer's end.
size_t endOfPicture(const uint8_t* bytes, size_t length)
{
    const qsizetype end = endOfPictureIn(bytes, length);
    return end < 0 ? length : size_t(end);
}

/// An RGB picture of `size`, the picture scaled to it. One of another shape is scaled to fit within it whole, its
/// aspect kept, and centred on black: stretched to the size, a page of 16:9 in a stream of 4:3 would come out a third
/// taller than it lies, its letters too, and a page as the camera frames it may lie anywhere in its picture, so none
/// of it is cut away. Shapes that differ by less than a hundredth are scaled alike, as a border of a pixel or two is
/// no better than a stretch that no one sees. `picture` gets where the picture lies in it, where it does not fill it.
/// Null for a picture so much narrower or flatter than the size that it fits within it as no line at all, as a header
/// damaged on the way can claim, 2000 x 1 in a stream of 320 x 240: it is no picture of the camera's, and a frame of
/// the bands alone would be a black still.
QImage fittedWithin(const QImage& rgb, QSize size, QRect* picture)
{
    QSize fitted = rgb.size().scaled(size, Qt::KeepAspectRatio);
    if (fitted.isEmpty())
        return {};
    if (std::abs(fitted.width() - size.width()) * 100 < size.width() &&
        std::abs(fitted.height() - size.height()) * 100 < size.height())
        fitted = size;
    const QImage scaled = rgb.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (fitted == size)
        return scaled;
    QImage framed(size, QImage::Format_RGB888);
    framed.fill(Qt::black);
    const int left = (size.width() - fitted.width()) / 2, top = (size.height() - fitted.height()) / 2;
    *picture = QRect(QPoint(left, top), fitted);
    for (int row = 0; row < fitted.height(); ++row)
        std::memcpy(framed.scanLine(top + row) + qsizetype(left) * 3, scaled.constScanLine(row),
                    size_t(fitted.width()) * 3);
    return framed;
}

/// An RGB picture as 4:2:0 planes of `size`, even in both directions, to which it is scaled as `fittedWithin` does,
/// by the full-range BT.601 matrix of JPEG.
SampleBuffer fromRgb(QImage rgb, QSize size)
{
    if (rgb.isNull() || size.isEmpty() || size.width() % 2 || size.height() % 2)
        return {};
    if (rgb.format() != QImage::Format_RGB888)
        rgb = rgb.convertToFormat(QImage::Format_RGB888);
    QRect picture;
    if (rgb.size() != size)
        rgb = fittedWithin(rgb, size, &picture);
    if (rgb.isNull())
        return {};
    SampleBuffer buffer{size, QByteArray(qsizetype(size.width()) * size.height() * 3 / 2, Qt::Uninitialized)};
    buffer.picture = picture;
    auto* luma = reinterpret_cast<uint8_t*>(buffer.planes.data());
    uint8_t* chroma = luma + qsizetype(size.width()) * size.height();
    for (int row = 0; row < size.height(); ++row) {
        const uint8_t* line = rgb.constScanLine(row);
        for (int column = 0; column < size.width(); ++column) {
            const uint8_t* pixel = line + column * 3;
            luma[qsizetype(row) * size.width() + column] =
                clamped(int(std::lround(0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2])));
        }
    }
    for (int row = 0; row < size.height(); row += 2)
        for (int column = 0; column < size.width(); column += 2) {
            double r = 0, g = 0, b = 0;
            for (const auto& [dy, dx] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
                const uint8_t* pixel = rgb.constScanLine(row + dy) + (column + dx) * 3;
                r += pixel[0] / 4.0;
                g += pixel[1] / 4.0;
                b += pixel[2] / 4.0;
            }
            uint8_t* pair = chroma + qsizetype(row / 2) * size.width() + column;
            pair[0] = clamped(int(std::lround(128 - 0.168736 * r - 0.331264 * g + 0.5 * b)));
            pair[1] = clamped(int(std::lround(128 + 0.5 * r - 0.418688 * g - 0.081312 * b)));
        }
    return buffer;
}

/// JPEG's own YCbCr is full-range BT.601, so a 4:2:0 picture needs only its chroma interleaved. A progressive frame
/// could repeat its scans without end, each a pass over the picture; the page decoder's guard stops at 500. A frame
/// is judged as pages are: one that ends early or fails after a warning would be taken with rows never decoded. A
/// camera may send its frames at another size than the one agreed with the driver, which passes them on as they
/// come: such a frame is scaled to the size agreed, which the view, the detection and the stills are made for.
SampleBuffer fromJpeg(QSize size, const uint8_t* frame, size_t frameBytes, QSize* sentSize)
{
    const uint8_t* bytes = startOfImage(frame, frameBytes);
    const size_t byteCount = frameBytes - size_t(bytes - frame);
    if (byteCount == 0 || size.width() % 2 || size.height() % 2)
        return {};
    const std::unique_ptr<void, int (*)(tjhandle)> session(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    if (!session ||
        tjDecompressHeader3(session.get(), bytes, (unsigned long)byteCount, &width, &height, &subsampling,
                            &colorSpace) != 0 ||
        width <= 0 || height <= 0 || qint64(width) * height > qint64(size.width()) * size.height() * kMostPixelsSent)
        return {};
    const QSize sent(width, height);
    if (sentSize)
        *sentSize = sent;

    // Most cameras keep half the chroma across and all of it down (4:2:2): a chroma plane of any whole share of the
    // picture's is averaged to 4:2:0, without the way through RGB, which takes three times as long.
    const bool planar = subsampling == TJSAMP_420 || subsampling == TJSAMP_422 || subsampling == TJSAMP_440 ||
                        subsampling == TJSAMP_444;
    if (sent == size && planar && colorSpace == TJCS_YCbCr) {
        SampleBuffer buffer{size, QByteArray(qsizetype(width) * height * 3 / 2, Qt::Uninitialized)};
        auto* luma = reinterpret_cast<uint8_t*>(buffer.planes.data());
        uint8_t* chroma = luma + qsizetype(width) * height;
        const int chromaWidth = tjPlaneWidth(1, width, subsampling),
                  chromaHeight = tjPlaneHeight(1, height, subsampling);
        std::vector<uint8_t> cb(size_t(chromaWidth) * chromaHeight), cr(cb.size());
        std::array<unsigned char*, 3> planes{luma, cb.data(), cr.data()};
        std::array strides{width, chromaWidth, chromaWidth};
        if (!decodedWhole(session.get(),
                          tjDecompressToYUVPlanes(session.get(), bytes, (unsigned long)byteCount, planes.data(), width,
                                                  strides.data(), height, TJFLAG_LIMITSCANS),
                          bytes, size_t(byteCount)))
            return {};
        // Chroma samples to a 2 × 2 block of pixels, across and down.
        const int across = chromaWidth / (width / 2), down = chromaHeight / (height / 2);
        const int share = across * down;
        for (int row = 0; row < height / 2; ++row) {
            uint8_t* pairs = chroma + qsizetype(row) * width;
            for (int column = 0; column < width / 2; ++column) {
                int blue = 0, red = 0;
                for (int dy = 0; dy < down; ++dy)
                    for (int dx = 0; dx < across; ++dx) {
                        const size_t at = size_t(row * down + dy) * chromaWidth + size_t(column * across + dx);
                        blue += cb[at];
                        red += cr[at];
                    }
                pairs[2 * column] = uint8_t((blue + share / 2) / share);
                pairs[2 * column + 1] = uint8_t((red + share / 2) / share);
            }
        }
        return buffer;
    }

    QImage rgb(sent, QImage::Format_RGB888);
    if (rgb.isNull() || !decodedWhole(session.get(),
                                      tjDecompress2(session.get(), bytes, (unsigned long)byteCount, rgb.bits(), width,
                                                    int(rgb.bytesPerLine()), height, TJPF_RGB, TJFLAG_LIMITSCANS),
                                      bytes, size_t(byteCount)))
        return {};
    return fromRgb(rgb, size);
}

} // namespace

QImage SampleBuffer::image() const
{
    if (!isValid())
        return {};
    QImage picture(size, QImage::Format_RGB888);
    for (int row = 0; row < size.height(); ++row) {
        uint8_t* out = picture.scanLine(row);
        const uint8_t* y = luma() + qsizetype(row) * size.width();
        const uint8_t* pairs = chroma() + qsizetype(row / 2) * size.width();
        for (int column = 0; column < size.width(); ++column, out += 3) {
            const double cb = pairs[column & ~1] - 128.0, cr = pairs[column | 1] - 128.0;
            out[0] = clamped(int(std::lround(y[column] + 1.402 * cr)));
            out[1] = clamped(int(std::lround(y[column] - 0.344136 * cb - 0.714136 * cr)));
            out[2] = clamped(int(std::lround(y[column] + 1.772 * cb)));
        }
    }
    return picture;
}

QImage SampleBuffer::pictureImage() const
{
    const QImage whole = image();
    return picture.isEmpty() || whole.isNull() ? whole : whole.copy(picture);
}

SampleBuffer sampleBufferOf(quint32 pixelFormat, QSize size, const uint8_t* bytes, size_t byteCount, QSize* sentSize,
                            size_t bytesPerLine)
{
    if (sentSize)
        *sentSize = size;
    switch (pixelFormat) {
    case V4L2_PIX_FMT_NV12:
        return fromNv12(size, bytes, byteCount, bytesPerLine);
    case V4L2_PIX_FMT_YUYV:
        return fromYuyv(size, bytes, byteCount, bytesPerLine);
    case V4L2_PIX_FMT_MJPEG:
    case V4L2_PIX_FMT_JPEG:
        return fromJpeg(size, bytes, byteCount, sentSize);
    default:
        return {};
    }
}

const uint8_t* pastPicturesCutShort(const uint8_t* bytes, size_t byteCount)
{
    for (const uint8_t* start = startOfImage(bytes, byteCount);;) {
        const QByteArrayView picture(reinterpret_cast<const char*>(start), qsizetype(bytes + byteCount - start));
        qsizetype at = nextJpegMarker(picture, 2);
        while (at >= 0 && jpegByte(picture, at + 1) != 0xD9 && jpegByte(picture, at + 1) != 0xD8)
            at = nextJpegSegment(picture, at);
        if (at < 0 || jpegByte(picture, at + 1) == 0xD9)
            return start;
        start += at;
    }
}

namespace {

/// Whether the events that the driver tells, which it has now, say that its source has changed its size.
bool changedSource(const VideoNode& node)
{
    bool changed = false;
    for (v4l2_event event{}; node.ioctl(VIDIOC_DQEVENT, &event) == 0; event = {})
        changed = changed || (event.type == V4L2_EVENT_SOURCE_CHANGE &&
                              (event.u.src_change.changes & V4L2_EVENT_SRC_CH_RESOLUTION));
    return changed;
}

} // namespace

/// What the session's thread needs; the thread holds it as long as it runs. The thread waits for a frame in `poll`,
/// never in the driver: Linux 6.1's video driver can leave a VIDIOC_DQBUF that waits asleep when the device goes,
/// and then refuses the STREAMOFF that would wake it, whereas its video core wakes a poll of the node.
struct CaptureSession::Stream {
    explicit Stream(const QString& path) : node(path, true), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Stream()
    {
        for (const Mapping& mapping : mappings)
            if (mapping.start != MAP_FAILED)
                v4l2_munmap(mapping.start, mapping.length);
    }

    VideoNode node;
    /// Readable once the session stops.
    UniqueFd wake;
    std::vector<Mapping> mappings;
    /// When each buffer went to the driver to be filled: the frame that it holds next began no earlier.
    std::vector<std::chrono::steady_clock::time_point> queuedAt;
    /// As the driver set them.
    quint32 pixelFormat = 0;
    QSize size;
    /// Of an uncompressed frame, with what the driver leaves after each line; 0 where it told none.
    size_t bytesPerLine = 0;
    /// The bytes of a buffer that an uncompressed frame fills, as the driver tells them in the format that it set,
    /// where they hold a picture of it; 0 otherwise, and for a compressed format, whose frames are as long as they are.
    size_t imageBytes = 0;
    /// The driver told the length of its buffers as those bytes, not the picture's: the frames are read by their
    /// format alone, and one told as long as its buffer tells nothing of its own length.
    bool imageBytesAreTheBuffers = false;
    /// The size of the format asked for, at which the frames reach the receiver.
    QSize outputSize;
    /// Between two frames, as the driver set it; zero where it did not tell.
    std::chrono::microseconds frameInterval{0};
    std::atomic<bool> stopping = false;
};

CaptureSession::CaptureSession(Receiver receiver, Lost lost) : receiver_(std::move(receiver)), lost_(std::move(lost)) {}

CaptureSession::~CaptureSession()
{
    stop();
}

bool CaptureSession::start(const CaptureDevice& device, const CaptureDeviceFormat& format, FrameRateRange range)
{
    if (!open(device, format, range))
        return false;
    deliver();
    return true;
}

bool CaptureSession::open(const CaptureDevice& device, const CaptureDeviceFormat& format, FrameRateRange range,
                          QSize deliveredAt)
{
    stop();
    // Another program that streams the camera makes the driver answer EBUSY, a USB bus without the room for its
    // stream ENOSPC.
    error_ = 0;
    cannotBeRead_ = false;
    noBusRoom_ = false;
    tooFastForTheCamera_ = false;
    activeFormat_ = {};
    activeFrameDuration_ = 0;
    formatWasSet_ = false;
    const auto refused = [this](const char* step) {
        error_ = errno;
        noBusRoom_ = noBusRoom_ || errno == ENOSPC;
        logError("the camera refused %@: %@", step, qt_error_string(errno));
        return false;
    };
    auto stream = std::make_shared<Stream>(device.path());
    const VideoNode& node = stream->node;
    if (!node || !stream->wake)
        return refused("to open");
    // A number that the kernel freed as the driver let go of the camera may be another camera's by now, whose picture
    // would be taken for the scanner's: that node is none of the camera's, as one that has gone.
    if (const std::optional<CaptureDevice> opened = CaptureDevice::ofNode(node, device.path());
        !opened || !opened->isSameCameraAs(device)) {
        errno = ENODEV;
        return refused("to open as the camera that was found");
    }

    v4l2_format wanted{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    wanted.fmt.pix.pixelformat = format.mediaSubtype;
    wanted.fmt.pix.width = quint32(format.dimensions.width());
    wanted.fmt.pix.height = quint32(format.dimensions.height());
    wanted.fmt.pix.field = V4L2_FIELD_NONE;
    // The driver agrees the stream with the camera here, which may refuse or stall its probe for a moment. A camera
    // that cannot be configured streams in the format that the driver has, as it runs at the rate that it has, where
    // that can be read; one that another program holds is left to it, and a node that has gone tells nothing more.
    // `refusal` is the `errno` of a setting refused for good, else 0.
    int refusal = 0;
    if (askedAgainIfRefusedForAMoment(node, VIDIOC_S_FMT, wanted) != 0) {
        refusal = errno;
        wanted = {.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
        if (refusal == EBUSY || refusal == ENODEV || node.ioctl(VIDIOC_G_FMT, &wanted) != 0) {
            errno = refusal;
            return refused("VIDIOC_S_FMT");
        }
        logWarning("the camera refused VIDIOC_S_FMT: %@; the format that it has is taken", qt_error_string(refusal));
    }
    const bool configured = refusal == 0;
    formatWasSet_ = configured;
    // The driver sets the nearest that it can, and uvcvideo what the camera answers when it agrees the stream with it:
    // the frames of another size are scaled to the one asked for, as the view, the detection and the stills are made
    // for it, and those of another format that can be read converted.
    const CaptureDeviceFormat set{wanted.fmt.pix.pixelformat,
                                  QSize(int(wanted.fmt.pix.width), int(wanted.fmt.pix.height))};
    if (!isReadable(set.mediaSubtype) || set.dimensions.isEmpty()) {
        logError(configured ? "the driver set the camera to %@ in place of %@, which cannot be read"
                            : "the camera has %@ in place of %@, which cannot be read",
                 set.description(), format.description());
        error_ = refusal;
        cannotBeRead_ = true;
        return false;
    }
    if (!isWholePicture(wanted.fmt.pix.field)) {
        logError("the camera sends %@ in fields one after the other (field order %@), which cannot be read as pictures",
                 set.description(), wanted.fmt.pix.field);
        error_ = refusal;
        cannotBeRead_ = true;
        return false;
    }
    // Where a line or a row of NV12 has no pair of its own in the chroma plane, the drivers lay that plane out each
    // its own way: every frame would be dropped.
    if (set.mediaSubtype == V4L2_PIX_FMT_NV12 && (set.dimensions.width() % 2 || set.dimensions.height() % 2)) {
        logError("the camera sends %@, of an odd size, which cannot be read", set.description());
        error_ = refusal;
        cannotBeRead_ = true;
        return false;
    }
    const bool asAsked = set.mediaSubtype == format.mediaSubtype && set.dimensions == format.dimensions;
    const QSize outputSize = deliveredAt.isEmpty() ? format.dimensions : deliveredAt;
    if (!asAsked)
        logWarning(configured ? "the driver set the camera to %@ in place of %@; its frames are scaled to %dx%d"
                              : "the camera has %@ in place of %@; its frames are scaled to %dx%d",
                   set.description(), format.description(), outputSize.width(), outputSize.height());
    activeFormat_ = set;
    stream->pixelFormat = set.mediaSubtype;
    stream->size = set.dimensions;
    stream->bytesPerLine = wanted.fmt.pix.bytesperline;
    stream->outputSize = outputSize;

    // A camera that cannot be configured runs at the rate it has, as does one whose format could not be set: the rate
    // asked for is one of the format asked for. The driver answers the rate that it set, the nearest that the camera
    // has. uvcvideo agrees the rate with the camera by a probe of the stream, as it does the format, which the camera
    // may stall for a moment as well; refused, the stream would run at the default rate that the setting of the format
    // left, for which a crowded bus may have no room where it has for the rate asked.
    v4l2_streamparm parameters{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    parameters.parm.capture.timeperframe = {range.numerator, range.denominator};
    if ((configured && range.numerator && askedAgainIfRefusedForAMoment(node, VIDIOC_S_PARM, parameters) == 0) ||
        node.ioctl(VIDIOC_G_PARM, &parameters) == 0) {
        const v4l2_fract perFrame = parameters.parm.capture.timeperframe;
        // The rates are those of the format that the driver set: the camera may have answered with a larger size,
        // which it sends seconds apart.
        if (perFrame.denominator) {
            activeFrameDuration_ = double(perFrame.numerator) / perFrame.denominator;
            stream->frameInterval =
                std::min(std::chrono::microseconds(qint64(perFrame.numerator) * 1'000'000 / perFrame.denominator),
                         longestInterval(asAsked ? format.videoSupportedFrameRateRanges
                                                 : frameRateRanges(node, set.mediaSubtype, set.dimensions)));
        }
    }

    v4l2_requestbuffers request{.count = kBufferCount, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    if (node.ioctl(VIDIOC_REQBUFS, &request) != 0)
        return refused("VIDIOC_REQBUFS");
    // The video core answers ENOMEM where it can make none; a driver that gives none without a word has no more room.
    if (request.count == 0) {
        errno = ENOMEM;
        return refused("VIDIOC_REQBUFS");
    }
    for (quint32 index = 0; index < request.count; ++index) {
        v4l2_buffer buffer{.index = index, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
        if (node.ioctl(VIDIOC_QUERYBUF, &buffer) != 0)
            return refused("VIDIOC_QUERYBUF");
        // A driver that tells lines wider than its buffers hold, or makes them shorter than the picture, would have
        // every frame dropped, and the stream given up as one that sends none, seconds later: no frame of it could
        // be read.
        if (const size_t needed = pictureBytes(set.mediaSubtype, set.dimensions, stream->bytesPerLine);
            buffer.length < needed) {
            logError("the driver's buffers of %@ hold %@ bytes, and a picture of it with lines %@ bytes apart needs "
                     "%@, which cannot be read",
                     set.description(), buffer.length, wanted.fmt.pix.bytesperline, quint64(needed));
            error_ = refusal;
            cannotBeRead_ = true;
            return false;
        }
        Mapping& mapping = stream->mappings.emplace_back();
        mapping.length = buffer.length;
        mapping.start =
            v4l2_mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, node.fd(), buffer.m.offset);
        if (mapping.start == MAP_FAILED)
            return refused("mmap");
        stream->queuedAt.push_back(std::chrono::steady_clock::now());
        if (node.ioctl(VIDIOC_QBUF, &buffer) != 0)
            return refused("VIDIOC_QBUF");
    }
    // V4L2 fixes the bytes of an uncompressed picture by its format, its lines `bytesperline` apart, and the driver
    // tells them as `sizeimage`, which it may round up. Some drivers tell there the length of the buffers that they
    // make once for their largest frame, and then that length as each frame's bytes used: read as so long, each
    // frame was dropped as one far longer than a picture of the format. A `sizeimage` of more than twice the format's
    // lines that is the buffers' whole length (which the video core may round up to a page) tells nothing of the
    // picture, which is read by its format alone, where it holds a picture of the largest size that the driver lists:
    // one short of that is the frame of a camera that sends a larger size than the driver tells, whose frames would be
    // read as this one, the first lines of a page laid out anew, and are dropped.
    if (const size_t picture = pictureBytes(set.mediaSubtype, set.dimensions, stream->bytesPerLine);
        picture > 0 && wanted.fmt.pix.sizeimage >= picture) {
        const size_t lines = formatBytes(set.mediaSubtype, set.dimensions, stream->bytesPerLine);
        const size_t shortest = std::ranges::min(stream->mappings, {}, &Mapping::length).length;
        stream->imageBytesAreTheBuffers = wanted.fmt.pix.sizeimage / 2 > lines &&
                                          size_t(wanted.fmt.pix.sizeimage) + size_t(getpagesize()) > shortest &&
                                          wanted.fmt.pix.sizeimage >= largestListedPictureBytes(node, set.mediaSubtype);
        stream->imageBytes = stream->imageBytesAreTheBuffers ? std::min(lines, shortest) : wanted.fmt.pix.sizeimage;
        if (stream->imageBytesAreTheBuffers)
            logWarning("the driver tells %@ bytes of a picture of %@, its buffers' length, where its lines hold %@; "
                       "its frames are read by their format",
                       wanted.fmt.pix.sizeimage, set.description(), quint64(lines));
    }
    // uvcvideo commits here the stream that it agreed with the camera at the setting of the format, which the camera
    // may stall or leave unanswered for a moment, as it may the probe; the buffers stay queued meanwhile. The host
    // controller reserves the stream's bandwidth here: where it has too little left it answers ENOSPC, and where it
    // counts the bandwidth or its endpoints itself, as many xHCI controllers do, ENOMEM, which is no want of memory
    // that the buffers, allocated before, would have met. uvcvideo also selects here the narrowest setting of the
    // camera's streaming interface that carries what the camera asked for in each interval of the bus, and answers EIO
    // where none does.
    // A capture bridge's source may change its size while it streams, whose frames the buffers of the format set no
    // longer hold as pictures of it: the driver tells so, where it can, by an event. uvcvideo sends none.
    v4l2_event_subscription sourceChanges{.type = V4L2_EVENT_SOURCE_CHANGE};
    if (node.ioctl(VIDIOC_SUBSCRIBE_EVENT, &sourceChanges) == 0)
        logInfo("the driver tells of changes of the camera's source");
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    const auto startAsked = std::chrono::steady_clock::now();
    if (askedAgainIfRefusedForAMoment(node, VIDIOC_STREAMON, type) != 0) {
        noBusRoom_ = errno == ENOSPC || errno == ENOMEM;
        // The driver tells from the camera's descriptors alone that no setting carries the stream, at once; a commit
        // that it waited for in vain is a camera that does not answer, which a slower stream would not change, and
        // each stream tried would cost the wait again.
        tooFastForTheCamera_ = errno == EIO && std::chrono::steady_clock::now() - startAsked < kWaitedInVain;
        return refused("VIDIOC_STREAMON");
    }

    stream_ = std::move(stream);
    running_ = true;
    return true;
}

void CaptureSession::deliver()
{
    if (stream_ && !thread_.joinable())
        thread_ = std::thread(&CaptureSession::run, this, stream_);
}

void CaptureSession::stop()
{
    stopDelivering();
    stream_.reset();
}

void CaptureSession::stopDelivering()
{
    if (thread_.joinable()) {
        stream_->stopping = true;
        // Wakes the thread from its wait for the next frame.
        const uint64_t one = 1;
        (void)!write(stream_->wake.get(), &one, sizeof one);
        thread_.join();
    }
    running_ = false;
}

void CaptureSession::run(std::shared_ptr<Stream> stream)
{
    prctl(PR_SET_NAME, "videoOutputQueue");
    const VideoNode& node = stream->node;
    // A stop asked while a call was on its way, as a buffer asked back again, ends the stream as a stop, whatever the
    // driver answered the call.
    const auto ended = [&](int error) {
        running_ = false;
        if (stream->stopping)
            return;
        logError("video stream ended: %@", qt_error_string(error));
        if (lost_)
            lost_(error);
    };
    using Clock = std::chrono::steady_clock;
    const auto slowest = std::chrono::duration_cast<Clock::duration>(stream->frameInterval * kStalledIntervals);
    const Clock::duration stalledStream = std::max<Clock::duration>(kStalledStream, slowest);
    // Only a frame that could be read counts: a camera whose frames all come marked as errors, empty or damaged shows
    // no more than one that sends none.
    Clock::time_point frameDueBy = Clock::now() + std::max<Clock::duration>(kStalledStart, slowest);
    quint64 unreadSince = 0;
    // Of those unread, the compressed frames longer than the buffers that the driver made for them: a camera whose
    // every frame is so sends none that can be read however often its stream is started.
    quint64 overflowedSince = 0;
    // Of those unread, the uncompressed frames far longer than a picture of the format that the driver told: it tells
    // another format than the one that the camera sends in, and each would be read as a picture of nothing.
    quint64 misfitSince = 0;
    bool misfitTold = false;
    bool sizeTold = false;
    // The last frame handed on, when its buffer was handed, and whether the driver counts its frames.
    v4l2_buffer lastRead{};
    Clock::time_point lastReadHandedAt;
    bool counted = false;
    // Of each buffer, the frame that it held as the driver last handed it.
    std::vector<v4l2_buffer> lastHanded(stream->mappings.size());
    bool repeatTold = false;
    // When the driver last had no frame waiting: each that it hands after that was whole no earlier.
    Clock::time_point noneWaitedAt;
    const auto stalled = [&] {
        if (unreadSince == 0)
            logError("the camera has sent no frame for seconds");
        else
            logError("the camera has sent %@ frames for seconds, none of which could be read", unreadSince);
        if (misfitSince > 0 && misfitSince == unreadSince) {
            logError("each frame of %@ is longer than a picture of it",
                     CaptureDeviceFormat{stream->pixelFormat, stream->size}.description());
            return ended(EOVERFLOW);
        }
        if (overflowedSince > 0 && overflowedSince == unreadSince) {
            logError("each frame of %@ is longer than the driver's buffers of %@ bytes",
                     CaptureDeviceFormat{stream->pixelFormat, stream->size}.description(),
                     quint64(stream->mappings.front().length));
            return ended(EOVERFLOW);
        }
        return ended(ETIMEDOUT);
    };
    // A buffer left out of the queue is one fewer for the driver to fill, and the last one the end of the
    // frames: the stream that cannot have it back is started again at once, rather than once it has stalled.
    // 0, or the `errno` of the refusal.
    // A driver that tells a compressed frame with its buffer's whole length leaves after the frame's end what the
    // buffer held before: the next frame in it, cut short on its way, would be read on into the end of an earlier one,
    // a page of another moment, as a whole picture. Its bytes are cleared before it goes back, up to its end.
    const bool compressed = stream->pixelFormat == V4L2_PIX_FMT_MJPEG || stream->pixelFormat == V4L2_PIX_FMT_JPEG;
    const auto queueAgain = [&](v4l2_buffer& done) {
        if (const Mapping& mapping = stream->mappings[done.index]; compressed && done.bytesused >= mapping.length)
            std::memset(mapping.start, 0, endOfPicture(static_cast<const uint8_t*>(mapping.start), mapping.length));
        stream->queuedAt[done.index] = Clock::now();
        if (stream->stopping || askedAgainIfRefusedForAMoment(node, VIDIOC_QBUF, done) == 0 || stream->stopping)
            return 0;
        const int error = errno;
        logError("the driver did not take back buffer %@: %@", done.index, qt_error_string(error));
        return error;
    };
    // A dequeue that fails with EIO may have taken a buffer out of the driver's queue all the same, without telling
    // which, as V4L2 allows a driver on an error of its own: each of the session's buffers that is neither queued nor
    // filled, but the one held, goes back to the driver. Left out, each would be one fewer for the camera to fill, and
    // the last one the end of the frames. 0, or the `errno` of a refusal to take one back.
    const auto queueAgainThoseTaken = [&](std::optional<quint32> held) {
        for (quint32 index = 0; index < stream->mappings.size(); ++index) {
            v4l2_buffer taken{.index = index, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
            if (index == held || node.ioctl(VIDIOC_QUERYBUF, &taken) != 0 ||
                (taken.flags & (V4L2_BUF_FLAG_QUEUED | V4L2_BUF_FLAG_DONE)))
                continue;
            logWarning("the driver kept buffer %@ at a dequeue that it refused; it is queued again", index);
            if (const int error = queueAgain(taken))
                return error;
        }
        return 0;
    };
    while (!stream->stopping) {
        if (Clock::now() >= frameDueBy)
            return stalled();
        // The frame waited for is whole no earlier than this, where none waits yet. Its end tells nothing: a thread
        // that the machine holds up wakes from it long after the driver had the frame.
        pollfd look{.fd = node.fd(), .events = POLLIN};
        const Clock::time_point lookedAt = Clock::now();
        if (poll(&look, 1, 0) == 0)
            noneWaitedAt = lookedAt;
        std::array waits{pollfd{.fd = node.fd(), .events = POLLIN | POLLPRI},
                         pollfd{.fd = stream->wake.get(), .events = POLLIN}};
        const auto patience = std::chrono::ceil<std::chrono::milliseconds>(frameDueBy - Clock::now()).count();
        const int ready = poll(waits.data(), waits.size(), int(std::max<qint64>(patience, 0)));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return ended(errno);
        }
        if (stream->stopping || waits[1].revents)
            break;
        if (ready == 0)
            return stalled();
        // What the video core answers for a node whose device has gone (a hang-up).
        if (waits[0].revents & POLLHUP)
            return ended(ENODEV);
        // The frames that the source sends after a change of its size would be read as pictures of the size set, a
        // picture of nothing, or a page squashed into a part of it and the rest the frame before: a still of one would
        // be a page that was never there. The stream is started again, in the format that the driver sets now. The
        // event is looked at before what the queue says: a driver may give up the queue of a source that has changed,
        // which is a change all the same, not a break.
        if ((waits[0].revents & POLLPRI) && changedSource(node)) {
            logWarning("the camera's source has changed its size; the stream is started again");
            return ended(ESTALE);
        }
        // A stream that the driver has given up.
        if (waits[0].revents & (POLLERR | POLLNVAL))
            return ended(EIO);
        if ((waits[0].revents & POLLPRI) && !(waits[0].revents & POLLIN)) {
            pollfd wake{.fd = stream->wake.get(), .events = POLLIN};
            (void)poll(&wake, 1, kRefusedDequeuePauseMs);
            continue;
        }
        if (!(waits[0].revents & POLLIN))
            continue;

        v4l2_buffer buffer{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
        if (node.ioctl(VIDIOC_DQBUF, &buffer) != 0) {
            // EIO marks one damaged frame, or a stream that the driver has given up, whose poll says POLLERR next;
            // anything else ends the stream.
            if (errno != EIO && errno != EAGAIN)
                return ended(errno);
            if (errno == EIO)
                if (const int error = queueAgainThoseTaken(std::nullopt))
                    return ended(error);
            pollfd wake{.fd = stream->wake.get(), .events = POLLIN};
            (void)poll(&wake, 1, kRefusedDequeuePauseMs);
            continue;
        }
        // The frame was whole once its buffer was handed, whatever its stamp tells.
        Clock::time_point handedAt = Clock::now();
        // The frames handed from now on were waiting, as the one just handed.
        const Clock::time_point noneWaitedBefore = noneWaitedAt;
        // A buffer that this session did not map is none to read, nor to queue again.
        const auto isForeign = [&](const v4l2_buffer& done) {
            if (done.index < stream->mappings.size())
                return false;
            logWarning("the driver handed buffer %@, beyond the %@ that it gave", done.index, stream->mappings.size());
            return true;
        };
        if (isForeign(buffer)) {
            ++unreadSince;
            continue;
        }
        // Late frames are discarded: of those that waited in the driver while the receiver was busy, the newest is
        // read, and the others go back to it at once. Read one by one, they would come ever later after a still or a
        // slow decode, and a still asked for then would be of a page of a while before.
        // A frame after an event may be one of a source that has changed: the event is looked at first.
        const auto frameWaits = [&] {
            pollfd wait{.fd = node.fd(), .events = POLLIN | POLLPRI};
            const Clock::time_point asked = Clock::now();
            if (stream->stopping)
                return false;
            const int ready = poll(&wait, 1, 0);
            if (ready == 0)
                noneWaitedAt = asked;
            return ready == 1 && (wait.revents & POLLIN) && !(wait.revents & (POLLERR | POLLHUP | POLLNVAL | POLLPRI));
        };
        for (v4l2_buffer newer{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP}; frameWaits();
             newer = {.type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP}) {
            if (node.ioctl(VIDIOC_DQBUF, &newer) != 0) {
                if (errno == EIO)
                    if (const int error = queueAgainThoseTaken(buffer.index))
                        return ended(error);
                break;
            }
            // The one held, handed again, is neither read nor queued twice.
            if (isForeign(newer) || newer.index == buffer.index)
                continue;
            const bool newerMarkedAsError = newer.flags & V4L2_BUF_FLAG_ERROR;
            const bool later =
                !newerMarkedAsError && (filledAfter(newer, buffer) || (newer.sequence == 0 && buffer.sequence == 0));
            v4l2_buffer& passed = later ? buffer : newer;
            lastHanded[passed.index] = passed;
            logDebug("-----drop video frame-----");
            if (const int error = queueAgain(passed))
                return ended(error);
            // A driver whose device has gone hands each buffer queued back at once, marked as an error, until its node
            // goes, or for as long as it likes: drained on, they would hold the thread here, past the watch for a
            // stream that sends nothing.
            if (newerMarkedAsError)
                break;
            if (later) {
                buffer = newer;
                handedAt = Clock::now();
            }
        }
        // The driver stamps a frame by the monotonic clock that it tells, when it was whole, as most do, or at the
        // start of its exposure, as uvcvideo does and says: that frame was whole one interval later. A stamp of another
        // clock, or none, tells nothing. Whatever the stamp, a buffer's frame began no earlier than the buffer went to
        // the driver, and was whole no earlier than the last moment that the driver had none waiting: a stamp that lags
        // by seconds, or tells nothing, costs a still one frame more, not as many as the buffers hold, which for a
        // camera of frames seconds apart would be past the screens' time for a shot, and a frame that waited in the
        // driver while the thread was held up, as across a suspend, is of the moments before, whatever its stamp. Nor
        // was it whole after its buffer was handed: uvcvideo stamps a frame when its first bytes come, after its
        // exposure began, and its interval after that can be after the frame was in hand, and after a shot asked for
        // while it was being read, whose still it would become.
        const auto doneBy = [&](const v4l2_buffer& done) {
            const Clock::time_point noEarlier = std::max(stream->queuedAt[done.index], noneWaitedBefore);
            const std::optional<Clock::time_point> stamped = monotonicStamp(done);
            if (!stamped || *stamped > handedAt || handedAt - *stamped > kOldestBelievedStamp)
                return std::min(handedAt, noEarlier);
            const Clock::duration sinceStamp =
                (done.flags & V4L2_BUF_FLAG_TSTAMP_SRC_MASK) == V4L2_BUF_FLAG_TSTAMP_SRC_SOE
                    ? std::chrono::duration_cast<Clock::duration>(stream->frameInterval)
                    : Clock::duration::zero();
            return std::min(handedAt, std::max(noEarlier, *stamped + sinceStamp));
        };
        // The driver counts the frames of a stream, those that it dropped too: one that comes again, or an earlier
        // one after a later, holds a picture shown before, which a still would double. A driver that counts none
        // gives 0 to each.
        // A buffer that went back to the driver after the last frame read was handed has been filled since, whatever
        // its number and stamp tell, as of a driver whose clock starts again with its count, unless the driver hands it
        // again unfilled, as it held it at its last handing.
        const v4l2_buffer& heldBefore = lastHanded[buffer.index];
        const bool unfilled = buffer.sequence == heldBefore.sequence &&
                              buffer.timestamp.tv_sec == heldBefore.timestamp.tv_sec &&
                              buffer.timestamp.tv_usec == heldBefore.timestamp.tv_usec;
        const bool refilledSince = stream->queuedAt[buffer.index] > lastReadHandedAt && !unfilled;
        const bool seenBefore = counted && !filledAfter(buffer, lastRead) && !refilledSince;
        lastHanded[buffer.index] = buffer;
        if (counted && !seenBefore && buffer.sequence <= lastRead.sequence)
            logWarning("the driver counts its frames anew, from frame %@ after frame %@", buffer.sequence,
                       lastRead.sequence);
        counted = counted || buffer.sequence > 0;
        const quint32 before = lastRead.sequence;
        if (!seenBefore) {
            lastRead = buffer;
            lastReadHandedAt = handedAt;
        }
        SampleBuffer sample;
        QSize sentSize;
        // A picture of MJPEG is decoded straight to the size asked for; the frames of the other formats are of the size
        // that the driver set.
        const bool isJpeg = stream->pixelFormat == V4L2_PIX_FMT_MJPEG || stream->pixelFormat == V4L2_PIX_FMT_JPEG;
        if (seenBefore && !std::exchange(repeatTold, true))
            logWarning("the driver hands frame %@ after frame %@; such frames are dropped", buffer.sequence, before);
        // An uncompressed picture fills the bytes of its format, as V4L2 has it, at the start of its buffer: a driver
        // may tell the buffer's whole length as the bytes used, as some do that make their buffers once for their
        // largest frame.
        const size_t told = std::min<size_t>(buffer.bytesused, stream->mappings[buffer.index].length);
        const size_t used = stream->imageBytes > 0 ? std::min(told, stream->imageBytes) : told;
        // A driver may pad a picture, not send twice its bytes: a frame so long holds a picture of another layout,
        // as of a larger size than the one that the driver told, whose first lines would be read as this one. Where
        // the driver's buffers are the length that it tells of a picture, the bytes used that it tells of a frame
        // shorter than its buffer are its own.
        const size_t measured = !stream->imageBytesAreTheBuffers               ? used
                                : told < stream->mappings[buffer.index].length ? told
                                                                               : 0;
        const size_t picture = pictureBytes(stream->pixelFormat, stream->size, stream->bytesPerLine);
        const bool misfit =
            picture > 0 && measured / 2 > picture && !seenBefore && !(buffer.flags & V4L2_BUF_FLAG_ERROR);
        if (misfit && !std::exchange(misfitTold, true))
            logError("the driver hands frames of %@ bytes for %@, whose pictures hold %@; they are dropped",
                     quint64(measured), CaptureDeviceFormat{stream->pixelFormat, stream->size}.description(),
                     quint64(picture));
        // A compressed frame told with its own length holds what the camera sent for it alone; one told with its
        // buffer's whole length may hold pictures of earlier moments after the one that it begins with.
        const auto* bytes = static_cast<const uint8_t*>(stream->mappings[buffer.index].start);
        const uint8_t* from =
            isJpeg && told < stream->mappings[buffer.index].length ? pastPicturesCutShort(bytes, used) : bytes;
        if (!seenBefore && !(buffer.flags & V4L2_BUF_FLAG_ERROR) && !misfit)
            sample = sampleBufferOf(stream->pixelFormat, isJpeg ? stream->outputSize : stream->size, from,
                                    used - size_t(from - bytes), &sentSize, stream->bytesPerLine);
        // The planes are even in both directions: a frame of an odd size loses its last column or row.
        const QSize evenOutput(stream->outputSize.width() & ~1, stream->outputSize.height() & ~1);
        if (sample.isValid() && stream->size != stream->outputSize && sample.size != evenOutput)
            sample = fromRgb(sample.image(), evenOutput);
        if (sample.isValid()) {
            frameDueBy = Clock::now() + stalledStream;
            unreadSince = 0;
            overflowedSince = 0;
            misfitSince = 0;
            if (sentSize != stream->size && !std::exchange(sizeTold, true))
                logWarning("the camera sends frames of %dx%d in place of the %dx%d agreed; they are scaled to %dx%d",
                           sentSize.width(), sentSize.height(), stream->size.width(), stream->size.height(),
                           stream->outputSize.width(), stream->outputSize.height());
            sample.sequence = buffer.sequence;
            sample.doneBy = doneBy(buffer);
            sample.sentAt = isJpeg ? sentSize : stream->size;
        } else {
            ++unreadSince;
            misfitSince += misfit;
            const Mapping& mapping = stream->mappings[buffer.index];
            if (isJpeg && !seenBefore &&
                overflowedItsBuffer(static_cast<const uint8_t*>(mapping.start), buffer.bytesused, mapping.length))
                ++overflowedSince;
            logDebug("-----drop video frame-----");
        }
        // The frame's planes are its own: the driver fills its buffer again while the receiver works, so that a
        // newer frame waits once it is done.
        const bool markedAsError = buffer.flags & V4L2_BUF_FLAG_ERROR;
        const int refused = queueAgain(buffer);
        if (sample.isValid())
            receiver_(sample);
        if (refused)
            return ended(refused);
        // A driver whose device has gone hands each buffer queued back at once, marked as an error, until the node
        // goes: looked at again at once, the thread would spin through thousands of them a second.
        if (markedAsError) {
            pollfd wake{.fd = stream->wake.get(), .events = POLLIN};
            (void)poll(&wake, 1, kRefusedDequeuePauseMs);
        }
    }
}

} // namespace skrim
