#include "app/Scanner/FileList/Player/VideoSurface.h"

#include "app/Common/Imaging/AspectFit.h"
#include "app/Common/Theme/PaperShadow.h"

#include <QPainter>

namespace skrim {
namespace {

constexpr int kShadowBlurPx = 5;

} // namespace

VideoSurface::VideoSurface(QWidget* parent) : QWidget(parent)
{
    setObjectName("videoSurface");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VideoSurface::showVideo(const QImage& picture)
{
    picture_ = picture;
    update();
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    const QRect frame = aspectFit(picture_.size(), rect() - (QMargins() + kShadowBlurPx)).toRect();
    if (frame.isEmpty())
        return;
    QPainter painter(this);
    paintPaperShadow(painter, frame, kShadowBlurPx);
    painter.drawImage(
        frame, picture_.scaled(frame.size() * devicePixelRatioF(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace skrim
