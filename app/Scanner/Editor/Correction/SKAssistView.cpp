#include "app/Scanner/Editor/Correction/SKAssistView.h"

#include "app/Common/Foundation/Localization.h"
#include "platform/Log.h"

#include <QMouseEvent>
#include <QPainter>

namespace skrim {
namespace {

/// A little more than the handle itself, which is small.
constexpr qreal kReachPt = 9;

LineConfModel linesOf(const PageParamModel& page)
{
    LineConfModel lines;
    static_cast<GuideLines&>(lines) = page;
    lines.rectPoints = page.pageRectPoints;
    return lines;
}

} // namespace

SKAssistView::SKAssistView(const PageParamModel& page, QSize stillSize)
    : lines_(linesOf(page)), stillSize_(stillSize), stored_(lines_)
{
    setObjectName("assistView");
    setAccessibleName(localized("辅助矫正"));
    setMouseTracking(true);
}

QPolygonF SKAssistView::toView(const PointList& stillPoints) const
{
    return QTransform::fromScale(scale(), scale()).map(QPolygonF(stillPoints));
}

void SKAssistView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLines(painter);
    paintHandles(painter);
}

void SKAssistView::paintHandles(QPainter& painter) const
{
    painter.setPen(Qt::white);
    for (const Handle& handle : handles()) {
        painter.setBrush(handle.color);
        if (handle.square)
            painter.drawRect(QRectF(handle.centre - QPointF(kHandleRadius, kHandleRadius),
                                    QSizeF(2 * kHandleRadius, 2 * kHandleRadius)));
        else
            painter.drawEllipse(handle.centre, kHandleRadius, kHandleRadius);
    }
}

std::optional<qsizetype> SKAssistView::handleAt(QPointF point) const
{
    const QList<Handle> all = handles();
    const auto distance = [point](const Handle& handle) { return QLineF(handle.centre, point).length(); };
    const auto nearest = std::ranges::min_element(all, {}, distance);
    if (nearest == all.end() || distance(*nearest) > kReachPt)
        return std::nullopt;
    return nearest - all.begin();
}

void SKAssistView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    logDebug("鼠标===落下");
    lastMousePoint_ = event->position();
    dragged_ = handleAt(lastMousePoint_);
}

void SKAssistView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (dragged_) {
        const DragStep step = dragHandle(*dragged_, lastMousePoint_, point);
        if (step != DragStep::Refused)
            lastMousePoint_ = point;
        if (step == DragStep::Ended)
            dragged_.reset();
        update();
    } else if (!event->buttons()) {
        const std::optional<qsizetype> hovered = handleAt(point);
        setCursor(hovered ? handles()[*hovered].cursor : Qt::ArrowCursor);
    }
}

void SKAssistView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragged_.reset();
}

} // namespace skrim
