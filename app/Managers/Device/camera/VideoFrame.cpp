#include "app/Managers/Device/camera/VideoFrame.h"

#include "app/Managers/Device/camera/CaptureSession.h"

#include <cstring>
#include <memory>

namespace skrim {

QImage VideoFrame::image() const
{
    if (!painted.isNull())
        return painted;
    if (rgb.isEmpty())
        return SampleBuffer{size, biPlanar}.image();
    const auto release = [](void* owner) { std::default_delete<QByteArray>()(static_cast<QByteArray*>(owner)); };
    return QImage(reinterpret_cast<const uchar*>(rgb.constData()), size.width(), size.height(), size.width() * 3,
                  QImage::Format_RGB888, release, std::make_unique<QByteArray>(rgb).release());
}

QByteArray VideoFrame::packedRgb() const
{
    if (painted.isNull())
        return rgb;
    const QImage packed = painted.convertToFormat(QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype(packed.width()) * 3;
    QByteArray bytes(rowBytes * packed.height(), Qt::Uninitialized);
    for (int row = 0; row < packed.height(); ++row)
        std::memcpy(bytes.data() + row * rowBytes, packed.constScanLine(row), size_t(rowBytes));
    return bytes;
}

namespace {

/// The crop lies within the frame and the scale keeps some pixels.
bool assertCropAndScaleValid(QRect crop, QSize frame, QSize scale)
{
    return QRect(QPoint(0, 0), frame).contains(crop) && !crop.isEmpty() && scale.width() > 0 && scale.height() > 0;
}

} // namespace

std::optional<VideoFrame> cropSampleBufferByHardware(const VideoFrame& frame, double ratio)
{
    if (frame.isEmpty() || ratio < 0)
        return std::nullopt;
    const int width = frame.size.width(), height = frame.size.height();
    const int cutX = int(ratio * width), cutY = int(ratio * height);
    const QRect crop(cutX / 2, cutY / 2, width - cutX, height - cutY);
    if (!assertCropAndScaleValid(crop, frame.size, frame.size))
        return std::nullopt;
    const QImage zoomed = frame.image()
                              .copy(crop)
                              .scaled(frame.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB888);
    VideoFrame result{.size = frame.size};
    result.rgb.reserve(qsizetype(width) * height * 3);
    for (int row = 0; row < height; ++row)
        result.rgb.append(reinterpret_cast<const char*>(zoomed.constScanLine(row)), qsizetype(width) * 3);
    return result;
}

} // namespace skrim
