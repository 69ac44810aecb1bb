#include "app/Managers/Device/camera/SKMJPEGDecoder.h"

#include "platform/Log.h"

#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <functional>

namespace skrim {
namespace {

constexpr int kBytesPerPixel = 3;
/// Above the largest still of any model; a damaged header must not claim gigabytes.
constexpr int kMaxSidePx = 8192;
/// The pictures whose memory is kept for the next frames: more than are ever on their way at once, from the decoder to
/// the view and the page finder.
constexpr size_t kKeptPictures = 6;

/// Cameras pad their frames. Every other warning means that part of the picture is made up.
bool isHarmless(tjhandle session)
{
    return tjGetErrorCode(session) == TJERR_WARNING &&
           QByteArray(tjGetErrorStr2(session)).contains("extraneous bytes before marker 0xd9");
}

/// Decodes into `VideoFrame::painted` where `painted` gives a picture of the size asked, else into `VideoFrame::rgb`.
std::optional<VideoFrame> decompress(tjhandle session, const QByteArray& jpeg, int leastWidth,
                                     const std::function<QImage(QSize)>& painted)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.constData());
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(session, bytes, jpeg.size(), &width, &height, &subsampling, &colorSpace) != 0 ||
        std::min(width, height) < 1 || std::max(width, height) > kMaxSidePx)
        return std::nullopt;
    if (width / 2 >= leastWidth) {
        constexpr tjscalingfactor kHalf{1, 2};
        width = TJSCALED(width, kHalf);
        height = TJSCALED(height, kHalf);
    }

    VideoFrame frame{{width, height}, {}, jpeg};
    unsigned char* pixels = nullptr;
    int pitch = 0;
    // The painter's 32-bit pixels lie in memory as blue, green, red and a fourth byte, which the decoder fills with
    // 255.
    if (painted) {
        frame.painted = painted({width, height});
        if (frame.painted.isNull())
            return std::nullopt;
        pixels = frame.painted.bits();
        pitch = int(frame.painted.bytesPerLine());
    } else {
        frame.rgb = QByteArray(qsizetype(width) * height * kBytesPerPixel, Qt::Uninitialized);
        pixels = reinterpret_cast<unsigned char*>(frame.rgb.data());
    }
    // A progressive frame could repeat its scans without end, each a pass over the picture; the page decoder's guard
    // stops at 500, which no camera comes near.
    if (tjDecompress2(session, bytes, jpeg.size(), pixels, width, pitch, height, painted ? TJPF_BGRX : TJPF_RGB,
                      TJFLAG_LIMITSCANS) != 0 &&
        !isHarmless(session))
        return std::nullopt;
    return frame;
}

VideoFrame scaled(const VideoFrame& frame, QSize size)
{
    if (!frame.painted.isNull())
        return {.size = size, .jpeg = frame.jpeg, .painted = frame.painted.scaled(size)};
    const QImage image = frame.image().scaled(size).convertToFormat(QImage::Format_RGB888);
    VideoFrame result{size, {}, frame.jpeg};
    for (int row = 0; row < size.height(); ++row)
        result.rgb.append(reinterpret_cast<const char*>(image.constScanLine(row)), size.width() * kBytesPerPixel);
    return result;
}

} // namespace

void SKMJPEGDecoder::SessionCloser::operator()(void* session) const
{
    tjDestroy(session);
}

SKMJPEGDecoder::SKMJPEGDecoder(QSize videoSize, bool painted)
    : videoSize_(videoSize), painted_(painted), session_(tjInitDecompress())
{
    if (!session_)
        logInfo("Init decoder session failed status= %d", -1);
}

std::optional<VideoFrame> SKMJPEGDecoder::decode(const QByteArray& jpeg)
{
    const std::optional<VideoFrame> frame = decodeReduced(jpeg, kMaxSidePx);
    return !frame || frame->size == videoSize_ || videoSize_.isEmpty() ? frame : scaled(*frame, videoSize_);
}

std::optional<VideoFrame> SKMJPEGDecoder::decodeReduced(const QByteArray& jpeg, int leastWidth)
{
    const auto picture = [this](QSize size) { return pictureOf(size); };
    std::optional<VideoFrame> frame =
        session_ ? decompress(session_.get(), jpeg, leastWidth, painted_ ? picture : std::function<QImage(QSize)>())
                 : std::nullopt;
    if (!frame)
        logInfo("Decode failed status=%d(Bad data): %@", -1, tjGetErrorStr2(session_.get()));
    return frame;
}

QImage SKMJPEGDecoder::pictureOf(QSize size)
{
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    std::shared_ptr<QByteArray> memory;
    // A picture that no frame holds any more stays free: only this thread hands it out again.
    const auto kept = std::ranges::find_if(pictureMemory_, [bytes](const std::shared_ptr<QByteArray>& picture) {
        return picture.use_count() == 1 && picture->size() == bytes;
    });
    if (kept != pictureMemory_.end()) {
        // What the last holder did with it comes before what is written now.
        std::atomic_thread_fence(std::memory_order_acquire);
        memory = *kept;
    } else {
        memory = std::make_shared<QByteArray>(bytes, Qt::Uninitialized);
        if (memory->size() != bytes)
            return {};
        std::erase_if(pictureMemory_,
                      [](const std::shared_ptr<QByteArray>& picture) { return picture.use_count() == 1; });
        if (pictureMemory_.size() < kKeptPictures)
            pictureMemory_.push_back(memory);
    }
    const auto release = [](void* holder) { delete static_cast<std::shared_ptr<QByteArray>*>(holder); };
    return QImage(reinterpret_cast<uchar*>(memory->data()), size.width(), size.height(), qsizetype(size.width()) * 4,
                  QImage::Format_RGB32, release, new std::shared_ptr<QByteArray>(memory));
}

} // namespace skrim
