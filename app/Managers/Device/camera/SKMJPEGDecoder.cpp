#include "app/Managers/Device/camera/SKMJPEGDecoder.h"

#include "platform/Log.h"

#include <turbojpeg.h>

namespace skrim {
namespace {

constexpr int kBytesPerPixel = 3;
/// Above the largest still of any model; a damaged header must not claim gigabytes.
constexpr int kMaxSidePx = 8192;

/// Cameras pad their frames. Every other warning means that part of the picture is made up.
bool isHarmless(tjhandle session)
{
    return tjGetErrorCode(session) == TJERR_WARNING &&
           QByteArray(tjGetErrorStr2(session)).contains("extraneous bytes before marker 0xd9");
}

std::optional<VideoFrame> decompress(tjhandle session, const QByteArray& jpeg, int leastWidth)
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

    VideoFrame frame{{width, height}, QByteArray(qsizetype(width) * height * kBytesPerPixel, Qt::Uninitialized), jpeg};
    auto* pixels = reinterpret_cast<unsigned char*>(frame.rgb.data());
    // A progressive frame could repeat its scans without end, each a pass over the picture; the page decoder's guard
    // stops at 500, which no camera comes near.
    if (tjDecompress2(session, bytes, jpeg.size(), pixels, width, 0, height, TJPF_RGB, TJFLAG_LIMITSCANS) != 0 &&
        !isHarmless(session))
        return std::nullopt;
    return frame;
}

VideoFrame scaled(const VideoFrame& frame, QSize size)
{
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

SKMJPEGDecoder::SKMJPEGDecoder(QSize videoSize) : videoSize_(videoSize), session_(tjInitDecompress())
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
    std::optional<VideoFrame> frame = session_ ? decompress(session_.get(), jpeg, leastWidth) : std::nullopt;
    if (!frame)
        logInfo("Decode failed status=%d(Bad data): %@", -1, tjGetErrorStr2(session_.get()));
    return frame;
}

} // namespace skrim
