#include "app/Managers/Device/camera/VideoFrame.h"

#include "app/Managers/Device/camera/CaptureSession.h"

#include <memory>

namespace skrim {

QImage VideoFrame::image() const
{
    if (rgb.isEmpty())
        return SampleBuffer{size, biPlanar}.image();
    const auto release = [](void* owner) { std::default_delete<QByteArray>()(static_cast<QByteArray*>(owner)); };
    return QImage(reinterpret_cast<const uchar*>(rgb.constData()), size.width(), size.height(), size.width() * 3,
                  QImage::Format_RGB888, release, std::make_unique<QByteArray>(rgb).release());
}

} // namespace skrim
