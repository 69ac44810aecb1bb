#include "app/Scanner/BatchProcess/Cutting/SKCropMarkingView.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace skrim {
namespace {

constexpr qreal kReachPx = 5;
constexpr qreal kLinePx = 2;
constexpr qreal kDimming = 0.5;

} // namespace

QRectF shownBox(QSize imageSize, const QRectF& imageRect, QMargins insets)
{
    return imageSize.isEmpty() ? imageRect : imageRect - QMarginsF(insets) * (imageRect.width() / imageSize.width());
}

int inwardMovementPx(QSize imageSize, const QRectF& imageRect, Qt::Edge edge, QPointF movement)
{
    if (imageRect.isEmpty())
        return 0;
    const int alongAxis =
        qRound((isSideEdge(edge) ? movement.x() : movement.y()) * imageSize.width() / imageRect.width());
    return edge == Qt::LeftEdge || edge == Qt::TopEdge ? alongAxis : -alongAxis;
}

qreal positionOfEdge(const QRectF& box, Qt::Edge edge)
{
    if (isSideEdge(edge))
        return edge == Qt::LeftEdge ? box.left() : box.right();
    return edge == Qt::TopEdge ? box.top() : box.bottom();
}

SKCropMarkingView::SKCropMarkingView(const QString& objectName, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    setAccessibleName(localized("裁剪框"));
    setMouseTracking(true);
}

void SKCropMarkingView::setImageSize(QSize imageSize, const QRectF& imageRect)
{
    imageSize_ = imageSize;
    imageRect_ = imageRect;
    update();
}

void SKCropMarkingView::setAreaOption(Qt::Edges edges)
{
    areaOption_ = edges;
    update();
}

void SKCropMarkingView::updateEdgeInsets(QMargins insets)
{
    edgeInsets_ = insets;
    update();
}

QRectF SKCropMarkingView::boxRect() const
{
    return shownBox(imageSize_, imageRect_, edgeInsets_);
}

void SKCropMarkingView::paintEvent(QPaintEvent*)
{
    if (imageSize_.isEmpty())
        return;
    const QRectF box = boxRect().toRect();
    QPainter painter(this);
    for (const QRect& outside : QRegion(imageRect_.toRect()) - QRegion(box.toRect()))
        painter.fillRect(outside, theme::withAlpha(Qt::black, kDimming));

    QList<QLineF> guides;
    for (const Qt::Edge edge : kEdges) {
        const qreal at = positionOfEdge(box, edge);
        if (areaOption_.testFlag(edge))
            guides << (isSideEdge(edge) ? QLineF(at, 0, at, height()) : QLineF(0, at, width(), at));
    }
    QPen pen(theme::kText, kLinePx, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLines(guides);
    pen.setColor(theme::kWhite);
    pen.setDashPattern({2, 4}); // In line widths.
    painter.setPen(pen);
    painter.drawLines(guides);
}

std::optional<Qt::Edge> SKCropMarkingView::edgeAt(QPointF position) const
{
    const QRectF box = boxRect();
    if (imageSize_.isEmpty() || !(box + (QMarginsF() + kReachPx)).contains(position))
        return std::nullopt;
    for (const Qt::Edge edge : kEdges) {
        const qreal distance = std::abs((isSideEdge(edge) ? position.x() : position.y()) - positionOfEdge(box, edge));
        if ((!areaOption_ || areaOption_.testFlag(edge)) && distance <= kReachPx)
            return edge;
    }
    return std::nullopt;
}

void SKCropMarkingView::showCursorFor(QPointF position)
{
    if (const std::optional<Qt::Edge> edge = edgeAt(position))
        setCursor(isSideEdge(*edge) ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    else if (!areaOption_ && imageRect_.contains(position))
        setCursor(boxRect().contains(position) ? Qt::OpenHandCursor : Qt::CrossCursor);
    else
        unsetCursor();
}

void SKCropMarkingView::mousePressEvent(QMouseEvent* event)
{
    downPoint_ = event->position();
    currentArea_ = event->button() == Qt::LeftButton ? edgeAt(downPoint_) : std::nullopt;
    if (currentArea_)
        downInsetPx_ = insetOf(edgeInsets_, *currentArea_);
}

void SKCropMarkingView::mouseMoveEvent(QMouseEvent* event)
{
    if (!currentArea_ || !event->buttons().testFlag(Qt::LeftButton))
        return showCursorFor(event->position());
    const Qt::Edge edge = *currentArea_;
    const int wantedPx = downInsetPx_ + inwardMovementPx(imageSize_, imageRect_, edge, event->position() - downPoint_);
    updateEdgeInsets(withInset(edgeInsets_, edge, limitedInset(imageSize_, edgeInsets_, edge, wantedPx)));
    emit boxWithMarkingView(edgeInsets_);
}

void SKCropMarkingView::mouseReleaseEvent(QMouseEvent* event)
{
    currentArea_.reset();
    showCursorFor(event->position());
}

} // namespace skrim
