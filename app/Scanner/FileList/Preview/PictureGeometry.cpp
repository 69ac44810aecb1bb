#include "app/Scanner/FileList/Preview/PictureGeometry.h"

namespace skrim {
namespace {

constexpr double kZoomStep = 1.1f;
constexpr double kLargestScale = 4;
constexpr int kShortestSidePt = 120;

} // namespace

QRectF PictureGeometry::frame() const
{
    if (imageSize_.isEmpty())
        return {};
    QRectF frame({}, QSizeF(imageSize_) * scale_);
    frame.moveCenter(centre_);
    return frame;
}

void PictureGeometry::setViewSize(QSize size)
{
    viewSize_ = size;
    setMode(mode_);
}

void PictureGeometry::setMode(PreviewMode mode)
{
    mode_ = mode;
    if (imageSize_.isEmpty())
        return;
    const QSizeF room = viewSize_.shrunkBy(QMargins() + kMarginPt).expandedTo({1, 1});
    const double byWidth = room.width() / imageSize_.width();
    const double byHeight = room.height() / imageSize_.height();
    if (mode == PreviewMode::Automatic || mode == PreviewMode::Fit) {
        const bool fitsAsItIs = byWidth > 1 && byHeight > 1;
        mode_ = fitsAsItIs           ? PreviewMode::OneToOne
                : byHeight > byWidth ? PreviewMode::FitWidth
                                     : PreviewMode::FitHeight;
    }
    scale_ = mode_ == PreviewMode::FitWidth ? byWidth : mode_ == PreviewMode::FitHeight ? byHeight : 1;
    recentre();
}

void PictureGeometry::recentre()
{
    restingScale_ = scale_;
    centre_ = QRectF({}, viewSize_).center();
}

/// Leaves the shorter side about 120 points long; a picture smaller than that stays at its own size.
double PictureGeometry::smallestScale() const
{
    return 1.0 / std::max(1, std::min(imageSize_.width(), imageSize_.height()) / kShortestSidePt);
}

void PictureGeometry::zoom(bool in)
{
    // A picture that is fitted below the smallest size already stays as it is, rather than growing by zooming out.
    scale_ = in ? std::min(scale_ * kZoomStep, kLargestScale)
                : std::min(scale_, std::max(scale_ / kZoomStep, smallestScale()));
    mode_ = PreviewMode::FreeZoom;
    if (const QRectF view({}, viewSize_); !frame().intersects(view))
        centre_ = view.center();
}

} // namespace skrim
