#pragma once

#include "app/Common/Theme/Theme.h"

#include <QPainter>

namespace skrim {

/// A soft shadow that sets a white page off from a light background. Paint the page over it.
inline void paintPaperShadow(QPainter& painter, const QRect& page, int blurPx)
{
    constexpr qreal kAlphaAtEdge = 0.22;
    const QRect shadow = page.translated(0, 1);
    for (int ring = 0; ring <= blurPx; ++ring) {
        const qreal strength = 1 - qreal(ring) / (blurPx + 1);
        painter.setPen(theme::withAlpha(Qt::black, kAlphaAtEdge * strength * strength));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(shadow + (QMargins() + ring)) - (QMarginsF() + 0.5));
    }
}

} // namespace skrim
