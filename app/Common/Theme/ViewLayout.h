#pragma once

#include <QColor>
#include <QPainterPath>
#include <QTransform>
#include <QWidget>

#include <cmath>

/// Frame geometry by single values, in the coordinates of the widget's parent, the order of a widget's children, and
/// path builders for what draws rounded shapes. Every setter goes through the widget's geometry and keeps what it does
/// not name. Main thread, as all widgets.
namespace skrim::theme {

inline int originalX(const QWidget* widget)
{
    return widget->x();
}
inline int originalY(const QWidget* widget)
{
    return widget->y();
}
inline int left(const QWidget* widget)
{
    return widget->x();
}
inline int top(const QWidget* widget)
{
    return widget->y();
}
void setOriginalX(QWidget* widget, int x);
void setOriginalY(QWidget* widget, int y);
inline void setLeft(QWidget* widget, int x)
{
    setOriginalX(widget, x);
}
inline void setTop(QWidget* widget, int y)
{
    setOriginalY(widget, y);
}

/// The origin plus the size: one past the last column or row that the widget covers, unlike `QRect::right`.
inline int right(const QWidget* widget)
{
    return widget->x() + widget->width();
}
inline int bottom(const QWidget* widget)
{
    return widget->y() + widget->height();
}
/// Moves the widget so that `right` or `bottom` answers the value; the size stays.
void setRight(QWidget* widget, int right);
void setBottom(QWidget* widget, int bottom);
inline int maxX(const QWidget* widget)
{
    return right(widget);
}
inline int maxY(const QWidget* widget)
{
    return bottom(widget);
}

inline int width(const QWidget* widget)
{
    return widget->width();
}
inline int height(const QWidget* widget)
{
    return widget->height();
}
void setWidth(QWidget* widget, int width);
void setHeight(QWidget* widget, int height);
inline QSize size(const QWidget* widget)
{
    return widget->size();
}
void setSize(QWidget* widget, QSize size);
inline void setViewSize(QWidget* widget, QSize size)
{
    setSize(widget, size);
}
/// The size of the widget's own rectangle.
inline QSize viewSize(const QWidget* widget)
{
    return widget->rect().size();
}
inline QPoint origin(const QWidget* widget)
{
    return widget->pos();
}
void setOrigin(QWidget* widget, QPoint origin);

/// The middle of the widget's frame: its origin plus half its size, not rounded.
inline QPointF center(const QWidget* widget)
{
    return QRectF(widget->geometry()).center();
}

/// Moves the widget so that `center` answers the point, to the nearest pixel; its size stays.
inline void setCenter(QWidget* widget, QPointF point)
{
    widget->move(int(std::lround(point.x() - widget->width() / 2.0)),
                 int(std::lround(point.y() - widget->height() / 2.0)));
}
inline qreal centerPointX(const QWidget* widget)
{
    return center(widget).x();
}
inline qreal centerPointY(const QWidget* widget)
{
    return center(widget).y();
}
inline void setCenterPointX(QWidget* widget, qreal x)
{
    setCenter(widget, {x, centerPointY(widget)});
}
inline void setCenterPointY(QWidget* widget, qreal y)
{
    setCenter(widget, {centerPointX(widget), y});
}

/// Deletes the widget's child widgets, the last first, until it has none.
void removeAllSubviews(QWidget* widget);

/// A drop shadow of the colour, offset and blur radius under the widget, fully opaque where the colour is; it replaces
/// any other effect of the widget.
void setLayerShadow(QWidget* widget, const QColor& color, QPointF offset, qreal radius);

/// Makes `view` a child of `parent`, above all its other children, or below them all.
void my_bringSubviewToFront(QWidget* parent, QWidget* view);
void my_sendSubviewToBack(QWidget* parent, QWidget* view);
/// Makes `view` a child of the sibling's parent, just below or just above the sibling.
void my_insertSubviewBelowSubview(QWidget* view, QWidget* sibling);
void my_insertSubviewAboveSubview(QWidget* view, QWidget* sibling);

/// A rounded rectangle whose corners have the same radius across and down.
inline QPainterPath sk_bezierPathWithRoundedRect(const QRectF& rect, qreal cornerRadius)
{
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

/// The path with its last subpath closed when it does not end closed, as shapes handed on to be filled and stroked
/// are: a stroke then also draws the closing side. An empty path stays empty.
QPainterPath sk_CGPath(const QPainterPath& path);
/// Replaces all of `path` with the elements of `shape`.
void setSk_CGPath(QPainterPath& path, const QPainterPath& shape);
inline QPainterPath sk_bezierPathWithCGPath(const QPainterPath& shape)
{
    QPainterPath path;
    setSk_CGPath(path, shape);
    return path;
}
inline void sk_appendPath(QPainterPath& path, const QPainterPath& other)
{
    path.addPath(other);
}
inline void sk_addLineToPoint(QPainterPath& path, QPointF point)
{
    path.lineTo(point);
}
inline void sk_addCurveToPoint(QPainterPath& path, QPointF end, QPointF control1, QPointF control2)
{
    path.cubicTo(control1, control2, end);
}
/// The cubic curve equal to the quadratic one from the current point through the control point to the end.
void sk_addQuadCurveToPoint(QPainterPath& path, QPointF end, QPointF control);
inline void sk_applyTransform(QPainterPath& path, const QTransform& transform)
{
    path = transform.map(path);
}
inline bool sk_usesEvenOddFillRule(const QPainterPath& path)
{
    return path.fillRule() == Qt::OddEvenFill;
}
inline void setSk_usesEvenOddFillRule(QPainterPath& path, bool evenOdd)
{
    path.setFillRule(evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
}

} // namespace skrim::theme
