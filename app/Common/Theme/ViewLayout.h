#pragma once

#include <QPainterPath>
#include <QWidget>

#include <cmath>

/// Frame geometry by single values, in the coordinates of the widget's parent, and path builders for what draws
/// rounded shapes. Main thread, as all widgets.
namespace skrim::theme {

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

/// A rounded rectangle whose corners have the same radius across and down.
inline QPainterPath sk_bezierPathWithRoundedRect(const QRectF& rect, qreal cornerRadius)
{
    QPainterPath path;
    path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return path;
}

} // namespace skrim::theme
