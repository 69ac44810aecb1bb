#include "app/Common/Theme/ViewLayout.h"

#include <QGraphicsDropShadowEffect>
#include <QtMath>

#include <cmath>

namespace skrim::theme {
namespace {

QWidget* lastChildWidget(const QWidget* widget)
{
    const QObjectList& children = widget->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->isWidgetType())
            return static_cast<QWidget*>(*child);
    }
    return nullptr;
}

/// A widget given another parent is hidden by Qt; one added as a child is shown unless it was hidden on purpose.
void adopt(QWidget* parent, QWidget* view)
{
    if (view->parentWidget() == parent)
        return;
    const bool hiddenOnPurpose = view->testAttribute(Qt::WA_WState_ExplicitShowHide) && view->isHidden();
    view->setParent(parent);
    if (!hiddenOnPurpose)
        view->show();
}

} // namespace

void setOriginalX(QWidget* widget, int x)
{
    widget->setGeometry(QRect(QPoint(x, widget->y()), widget->size()));
}

void setOriginalY(QWidget* widget, int y)
{
    widget->setGeometry(QRect(QPoint(widget->x(), y), widget->size()));
}

void setRight(QWidget* widget, int right)
{
    setOriginalX(widget, right - widget->width());
}

void setBottom(QWidget* widget, int bottom)
{
    setOriginalY(widget, bottom - widget->height());
}

void setWidth(QWidget* widget, int width)
{
    widget->setGeometry(QRect(widget->pos(), QSize(width, widget->height())));
}

void setHeight(QWidget* widget, int height)
{
    widget->setGeometry(QRect(widget->pos(), QSize(widget->width(), height)));
}

void setSize(QWidget* widget, QSize size)
{
    widget->setGeometry(QRect(widget->pos(), size));
}

void setOrigin(QWidget* widget, QPoint origin)
{
    widget->setGeometry(QRect(origin, widget->size()));
}

void removeAllSubviews(QWidget* widget)
{
    while (QWidget* child = lastChildWidget(widget))
        delete child;
}

void setLayerShadow(QWidget* widget, const QColor& color, QPointF offset, qreal radius)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setColor(color);
    shadow->setOffset(offset);
    shadow->setBlurRadius(radius);
    widget->setGraphicsEffect(shadow);
}

void my_bringSubviewToFront(QWidget* parent, QWidget* view)
{
    adopt(parent, view);
    view->raise();
}

void my_sendSubviewToBack(QWidget* parent, QWidget* view)
{
    adopt(parent, view);
    view->lower();
}

void my_insertSubviewBelowSubview(QWidget* view, QWidget* sibling)
{
    adopt(sibling->parentWidget(), view);
    view->stackUnder(sibling);
}

void my_insertSubviewAboveSubview(QWidget* view, QWidget* sibling)
{
    // Qt stacks only under a sibling: just under it, and then the sibling just under the view.
    my_insertSubviewBelowSubview(view, sibling);
    sibling->stackUnder(view);
}

QPainterPath sk_CGPath(const QPainterPath& path)
{
    QPainterPath closed = path;
    if (closed.isEmpty())
        return closed;
    // A subpath is closed when it ends where it began; a lone move ends no open subpath.
    QPointF start;
    bool open = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo())
            start = element;
        else if (element.isLineTo() || element.type == QPainterPath::CurveToDataElement)
            open = QPointF(element) != start;
    }
    if (open)
        closed.closeSubpath();
    return closed;
}

void setSk_CGPath(QPainterPath& path, const QPainterPath& shape)
{
    path.clear();
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element element = shape.elementAt(i);
        if (element.isMoveTo()) {
            path.moveTo(element);
        } else if (element.isLineTo()) {
            path.lineTo(element);
        } else if (element.isCurveTo() && i + 2 < shape.elementCount()) {
            path.cubicTo(element, shape.elementAt(i + 1), shape.elementAt(i + 2));
            i += 2;
        }
    }
    path.setFillRule(shape.fillRule());
}

void sk_addQuadCurveToPoint(QPainterPath& path, QPointF end, QPointF control)
{
    const QPointF start = path.currentPosition();
    constexpr qreal kTwoThirds = 2.0 / 3.0;
    path.cubicTo(start + kTwoThirds * (control - start), end + kTwoThirds * (control - end), end);
}

QPainterPath sk_bezierPathWithRoundedRect(const QRectF& rect, RectCorners corners, QSizeF radii)
{
    const qreal rx = radii.width();
    const qreal ry = radii.height();
    const qreal minX = rect.left();
    const qreal minY = rect.top();
    const qreal maxX = rect.x() + rect.width();
    const qreal maxY = rect.y() + rect.height();
    QPainterPath shape;
    shape.moveTo(corners & RectCorner::MinXMinY ? QPointF(minX + rx, minY) : QPointF(minX, minY));
    // Each rounded corner is a cubic whose first control point is the corner and whose second is where it ends.
    const auto corner = [&](RectCorner which, QPointF lineEnd, QPointF cornerPoint, QPointF curveEnd) {
        if (corners & which) {
            shape.lineTo(lineEnd);
            shape.cubicTo(cornerPoint, curveEnd, curveEnd);
        } else {
            shape.lineTo(cornerPoint);
        }
    };
    corner(RectCorner::MaxXMinY, {maxX - rx, minY}, {maxX, minY}, {maxX, minY + ry});
    corner(RectCorner::MaxXMaxY, {maxX, maxY - ry}, {maxX, maxY}, {maxX - rx, maxY});
    corner(RectCorner::MinXMaxY, {minX + rx, maxY}, {minX, maxY}, {minX, maxY - ry});
    corner(RectCorner::MinXMinY, {minX, minY + ry}, {minX, minY}, {minX + rx, minY});
    shape.closeSubpath();
    return sk_bezierPathWithCGPath(shape);
}

void sk_addArcWithCenter(QPainterPath& path, QPointF center, qreal radius, qreal startAngle, qreal endAngle,
                         bool clockwise)
{
    qreal sweep = endAngle - startAngle;
    if (std::abs(sweep) > 360)
        sweep = std::fmod(sweep, 360);
    if (!clockwise && sweep < 0)
        sweep += 360;
    else if (clockwise && sweep > 0)
        sweep -= 360;
    const qreal start = qDegreesToRadians(startAngle);
    const QPointF first = center + radius * QPointF(std::cos(start), std::sin(start));
    if (path.elementCount() == 0)
        path.moveTo(first);
    else
        path.lineTo(first);
    // Qt's angles grow towards the negative y axis.
    path.arcTo(QRectF(center - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), -startAngle, -sweep);
}

QPainterPath sk_bezierPathWithArcCenter(QPointF center, qreal radius, qreal startAngle, qreal endAngle, bool clockwise)
{
    QPainterPath path;
    sk_addArcWithCenter(path, center, radius, startAngle, endAngle, clockwise);
    return path;
}

namespace {

/// Draws in the mode at the opacity and gives the painter back as it was.
template <class Draw>
void drawBlended(QPainter& painter, QPainter::CompositionMode mode, qreal alpha, Draw draw)
{
    painter.save();
    painter.setCompositionMode(mode);
    painter.setOpacity(alpha);
    draw();
    painter.restore();
}

} // namespace

void sk_fillWithBlendMode(const QPainterPath& path, QPainter& painter, QPainter::CompositionMode mode, qreal alpha)
{
    drawBlended(painter, mode, alpha, [&] { painter.fillPath(path, painter.brush()); });
}

void sk_strokeWithBlendMode(const QPainterPath& path, QPainter& painter, QPainter::CompositionMode mode, qreal alpha)
{
    drawBlended(painter, mode, alpha, [&] { painter.strokePath(path, painter.pen()); });
}

} // namespace skrim::theme
