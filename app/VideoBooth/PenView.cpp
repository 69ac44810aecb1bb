#include "app/VideoBooth/PenView.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Preview/SKOpenGLView.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace skrim {
namespace {

/// In widths of the picture.
constexpr qreal kPenWidth = 0.005;

} // namespace

PenView::PenView(SKOpenGLView& liveView) : liveView_(liveView)
{
    setObjectName("penView");
    setAccessibleName(localized("画笔"));
    setCursor(Qt::CrossCursor);
    auto* layout = new QVBoxLayout(&liveView);
    layout->setContentsMargins({});
    layout->addWidget(this);
}

void PenView::clear()
{
    strokes_.clear();
    isDrawing_ = false;
    strokesChanged();
}

void PenView::strokesChanged()
{
    onScreen_ = marking_ = {};
    update();
    emit changed();
}

QImage PenView::markingScreenShot()
{
    return rendered(marking_, liveView_.shownFrame().size);
}

const QImage& PenView::rendered(QImage& cache, QSize size) const
{
    if (isEmpty() || size.isEmpty() || cache.size() == size)
        return cache;
    cache = QImage(size, QImage::Format_ARGB32_Premultiplied);
    cache.fill(Qt::transparent);
    QPainter painter(&cache);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toPixels = QTransform::fromScale(size.width(), size.width());
    for (const Stroke& stroke : strokes_) {
        painter.setPen(QPen(stroke.color, kPenWidth * size.width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPolygonF points = toPixels.map(stroke.points);
        painter.drawPoint(points.first());
        painter.drawPolyline(points);
    }
    return cache;
}

void PenView::paintEvent(QPaintEvent*)
{
    const QRect picture = liveView_.getVideoShowPosition().toRect();
    QPainter(this).drawImage(picture, rendered(onScreen_, picture.size() * devicePixelRatioF()));
}

void PenView::mousePressEvent(QMouseEvent* event)
{
    isDrawing_ = event->button() == Qt::LeftButton && liveView_.getVideoShowPosition().contains(event->position());
    if (!isDrawing_)
        return;
    strokes_.append({color_, {}});
    mouseMoveEvent(event);
}

void PenView::mouseMoveEvent(QMouseEvent* event)
{
    if (!isDrawing_)
        return;
    const QRectF picture = liveView_.getVideoShowPosition();
    strokes_.last().points << (event->position() - picture.topLeft()) / picture.width();
    strokesChanged();
}

} // namespace skrim
