#include "app/Scanner/Editor/Correction/CornerAssistView.h"

#include "app/Common/Theme/Theme.h"

#include <QPainter>

namespace skrim {
namespace {

constexpr qsizetype kCornerCount = 4;
constexpr QColor kOutline(0x00, 0x80, 0x00);
constexpr QColor kSideHandle(0x00, 0xFF, 0x00);
/// Where the corners are put when the stored ones are of no use.
constexpr QMarginsF kDefaultInset(5, 5, 10, 5);

/// Side n runs from this corner to corner n: left, top, right, bottom.
qsizetype cornerBefore(qsizetype corner)
{
    return (corner + kCornerCount - 1) % kCornerCount;
}

bool isUpright(qsizetype side)
{
    return side % 2 == 0;
}

} // namespace

bool CornerAssistView::isInside(QPointF point) const
{
    return point.x() >= 0 && point.x() < width() && point.y() > 0 && point.y() <= height();
}

void CornerAssistView::resizeEvent(QResizeEvent*)
{
    const QRectF inset = QRectF(rect()) - kDefaultInset;
    if (inset.isEmpty() || std::exchange(cornersChecked_, true))
        return;
    const auto isShown = [this](QPointF corner) { return isInside(toView(corner)); };
    if (lines_.rectPoints.size() != kCornerCount || !std::ranges::all_of(lines_.rectPoints, isShown))
        lines_.rectPoints = {toStill(inset.topLeft()), toStill(inset.topRight()), toStill(inset.bottomRight()),
                             toStill(inset.bottomLeft())};
}

/// Corner n is handle 2n, and side n is handle 2n + 1.
QList<SKAssistView::Handle> CornerAssistView::handles() const
{
    QList<Handle> all;
    const QPolygonF corners = toView(lines_.rectPoints);
    for (qsizetype corner = 0; cornersChecked_ && corner < kCornerCount; ++corner) {
        all.append({corners[corner], theme::kAccent});
        all.append({(corners[cornerBefore(corner)] + corners[corner]) / 2, kSideHandle,
                    isUpright(corner) ? Qt::SizeHorCursor : Qt::SizeVerCursor});
    }
    return all;
}

void CornerAssistView::paintLines(QPainter& painter) const
{
    painter.setPen(QPen(kOutline, 2));
    painter.drawPolygon(toView(lines_.rectPoints));
}

SKAssistView::DragStep CornerAssistView::dragHandle(qsizetype index, QPointF from, QPointF to)
{
    // A side is moved by the mouse's steps, so one taken outside the view must not count: back inside, the side is
    // under the mouse again.
    if (!isInside(to))
        return DragStep::Refused;
    const qsizetype corner = index / 2;
    if (index % 2 != 0) {
        const QPointF shift = isUpright(corner) ? QPointF(to.x() - from.x(), 0) : QPointF(0, to.y() - from.y());
        return moveSide(corner, shift) ? DragStep::Taken : DragStep::Ended;
    }
    lines_.rectPoints[corner] = toStill(to);
    return DragStep::Taken;
}

bool CornerAssistView::moveSide(qsizetype side, QPointF shift)
{
    QPointF& first = lines_.rectPoints[cornerBefore(side)];
    QPointF& second = lines_.rectPoints[side];
    if (!isInside(toView(first) + shift) || !isInside(toView(second) + shift))
        return false;
    first += toStill(shift);
    second += toStill(shift);
    return true;
}

} // namespace skrim
