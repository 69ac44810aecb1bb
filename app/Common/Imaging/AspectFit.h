#pragma once

#include <QRectF>

namespace skrim {

/// The largest rectangle of this shape in the middle of `area`; empty when either is empty.
inline QRectF aspectFit(QSizeF shape, const QRectF& area)
{
    if (shape.isEmpty() || area.isEmpty())
        return {};
    QRectF fitted({}, shape.scaled(area.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(area.center());
    return fitted;
}

} // namespace skrim
