#include "simulator/device/CameraFunction.h"

#include <QImage>
#include <libusb-1.0/libusb.h>
#include <turbojpeg.h>

#include <memory>
#include <vector>

namespace skrim::sim {
namespace {

using namespace std::chrono_literals;

constexpr auto kStreamingTimeout = 1s;
constexpr int kMjpegQuality = 90;

/// Full-range BT.601, as JPEG has it.
struct YCbCr {
    uint8_t y, cb, cr;
};

uint8_t clamped(double value)
{
    return uint8_t(std::clamp(int(std::lround(value)), 0, 255));
}

YCbCr toYCbCr(const uint8_t* rgb)
{
    const double r = rgb[0], g = rgb[1], b = rgb[2];
    return {clamped(0.299 * r + 0.587 * g + 0.114 * b), clamped(128 - 0.168736 * r - 0.331264 * g + 0.5 * b),
            clamped(128 + 0.5 * r - 0.418688 * g - 0.081312 * b)};
}

/// The picture coded anew with half its chroma across and all of it down.
QByteArray as422(const QByteArray& jpeg)
{
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy),
        encoder(tjInitCompress(), tjDestroy);
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.constData());
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    if (!decoder || !encoder ||
        tjDecompressHeader3(decoder.get(), bytes, (unsigned long)jpeg.size(), &width, &height, &subsampling,
                            &colorSpace) != 0)
        return jpeg;
    std::vector<unsigned char> rgb(size_t(width) * height * 3);
    if (tjDecompress2(decoder.get(), bytes, (unsigned long)jpeg.size(), rgb.data(), width, 0, height, TJPF_RGB, 0) != 0)
        return jpeg;
    unsigned char* coded = nullptr;
    unsigned long codedBytes = 0;
    const bool encoded = tjCompress2(encoder.get(), rgb.data(), width, 0, height, TJPF_RGB, &coded, &codedBytes,
                                     TJSAMP_422, kMjpegQuality, 0) == 0;
    const QByteArray result = encoded ? QByteArray(reinterpret_cast<const char*>(coded), qsizetype(codedBytes)) : jpeg;
    tjFree(coded);
    return result;
}

} // namespace

std::optional<QByteArray> convertedFrame(const QByteArray& jpeg, quint32 pixelFormat, QSize size)
{
    if (pixelFormat == V4L2_PIX_FMT_MJPEG)
        return jpeg;
    if (pixelFormat != V4L2_PIX_FMT_YUYV && pixelFormat != V4L2_PIX_FMT_NV12)
        return std::nullopt;
    QImage picture = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB888);
    if (picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int width = size.width() & ~1, height = size.height() & ~1;

    QByteArray frame;
    if (pixelFormat == V4L2_PIX_FMT_YUYV) {
        frame.resize(qsizetype(width) * height * 2);
        auto* out = reinterpret_cast<uint8_t*>(frame.data());
        for (int row = 0; row < height; ++row) {
            const uint8_t* in = picture.constScanLine(row);
            for (int column = 0; column < width; column += 2, in += 6, out += 4) {
                const YCbCr left = toYCbCr(in), right = toYCbCr(in + 3);
                out[0] = left.y;
                out[1] = uint8_t((left.cb + right.cb + 1) / 2);
                out[2] = right.y;
                out[3] = uint8_t((left.cr + right.cr + 1) / 2);
            }
        }
        return frame;
    }

    frame.resize(qsizetype(width) * height * 3 / 2);
    auto* luma = reinterpret_cast<uint8_t*>(frame.data());
    uint8_t* chroma = luma + qsizetype(width) * height;
    for (int row = 0; row < height; row += 2) {
        const uint8_t* top = picture.constScanLine(row);
        const uint8_t* bottom = picture.constScanLine(row + 1);
        for (int column = 0; column < width; column += 2) {
            const std::array quad{toYCbCr(top + 3 * column), toYCbCr(top + 3 * column + 3),
                                  toYCbCr(bottom + 3 * column), toYCbCr(bottom + 3 * column + 3)};
            luma[qsizetype(row) * width + column] = quad[0].y;
            luma[qsizetype(row) * width + column + 1] = quad[1].y;
            luma[qsizetype(row + 1) * width + column] = quad[2].y;
            luma[qsizetype(row + 1) * width + column + 1] = quad[3].y;
            uint8_t* pair = chroma + qsizetype(row / 2) * width + column;
            pair[0] = uint8_t((quad[0].cb + quad[1].cb + quad[2].cb + quad[3].cb + 2) / 4);
            pair[1] = uint8_t((quad[0].cr + quad[1].cr + quad[2].cr + quad[3].cr + 2) / 4);
        }
    }
    return frame;
}

CameraFunction::CameraFunction(DeskCamera& camera, Faults& faults, bool mjpeg422)
    : camera_(camera), faults_(faults), mjpeg422_(mjpeg422)
{
    for (const CameraControlRange& range : kCameraControls)
        values_[range.id] = range.defaultValue;
}

CameraFrame CameraFunction::frame(quint32 pixelFormat, QSize size)
{
    lastFrameAt_ = Clock::now();
    if (std::exchange(stillWanted_, false))
        pendingStill_ = camera_.stillPair(size);
    const bool isStill = pendingStill_ && pendingStill_->ready;
    QByteArray jpeg = isStill ? pendingStill_->pictures.value(0) : camera_.nextPreviewFrame(size);
    if (isStill)
        pendingStill_.reset();
    if (jpeg.isEmpty())
        return {};
    if (pixelFormat == V4L2_PIX_FMT_MJPEG && mjpeg422_)
        jpeg = as422(jpeg);
    if (pixelFormat == V4L2_PIX_FMT_MJPEG && faults_.strikes(Fault::EndlessScans, {.isVideoFrame = !isStill}))
        jpeg = withEndlessScans(jpeg);
    // Before anything that comes before the start-of-image marker.
    if (pixelFormat == V4L2_PIX_FMT_MJPEG && faults_.strikes(Fault::Thumbnail, {.isVideoFrame = true}))
        jpeg = withThumbnail(jpeg);
    if (pixelFormat == V4L2_PIX_FMT_MJPEG && faults_.strikes(Fault::StrayBytes, {.isVideoFrame = true}))
        jpeg = withStrayBytes(jpeg);
    if (pixelFormat == V4L2_PIX_FMT_MJPEG && faults_.strikes(Fault::FrameSize, {.isVideoFrame = true}))
        jpeg = atAnotherSize(jpeg);
    if (pixelFormat == V4L2_PIX_FMT_MJPEG && faults_.strikes(Fault::NoHuffmanTables, {.isVideoFrame = true}))
        jpeg = withoutHuffmanTables(jpeg);
    // A camera that leaves its frame id as it was at the start of a frame has the driver take it for the rest of the
    // one before, whose buffer then holds both pictures.
    if (pixelFormat == V4L2_PIX_FMT_MJPEG) {
        const QByteArray own = jpeg;
        if (const std::optional<Faults::Order> two = faults_.strikes(Fault::TwoPictures, {.isVideoFrame = true}))
            jpeg = (two->cut ? lastPicture_.first(lastPicture_.size() / 2) : lastPicture_) + jpeg;
        lastPicture_ = own;
    }
    std::optional<QByteArray> converted = convertedFrame(jpeg, pixelFormat, size);
    if (!converted)
        return {.status = LIBUSB_ERROR_INVALID_PARAM};
    return {.bytes = *converted, .isStill = isStill};
}

std::optional<int> CameraFunction::control(quint32 id, bool set, int value)
{
    const auto range = std::ranges::find(kCameraControls, id, &CameraControlRange::id);
    if (range == kCameraControls.end())
        return std::nullopt;
    if (set) {
        if (value < range->minimum || value > range->maximum)
            return std::nullopt;
        values_[id] = value;
    }
    return values_[id];
}

bool CameraFunction::isStreaming() const
{
    return Clock::now() - lastFrameAt_ < kStreamingTimeout;
}

void CameraFunction::takePhoto()
{
    stillWanted_ = true;
}

} // namespace skrim::sim
