#include "app/Scanner/Editor/Select/SelectionOverlay.h"

#include <QPainter>

namespace skrim {

SelectionOverlay::SelectionOverlay() : SKMarkingView(MarkingStyle::Plain)
{
    showTargetSize = true;
}

void SelectionOverlay::setLifted(const QImage& piece, const QRect& originPx)
{
    piece_ = piece;
    reduced_ = {};
    originPx_ = originPx;
    update();
}

void SelectionOverlay::paintEvent(QPaintEvent* event)
{
    if (!piece_.isNull())
        paintLifted();
    SKMarkingView::paintEvent(event);
}

void SelectionOverlay::paintLifted()
{
    const qreal scale = availableRect().width() / originalSize().width();
    const QRectF origin = QTransform::fromScale(scale, scale).mapRect(QRectF(originPx_));
    const QSize shownPx = (origin.size() * devicePixelRatioF()).toSize().boundedTo(piece_.size()).expandedTo({1, 1});
    if (reduced_.size() != shownPx)
        reduced_ = piece_.scaled(shownPx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPainter painter(this);
    painter.translate(availableRect().topLeft());
    painter.fillRect(origin, Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(availableSelectedAreaAtIndex(0), reduced_);
}

} // namespace skrim
