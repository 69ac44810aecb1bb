#pragma once

#include <QRectF>

class QPainter;

namespace skrim {

enum class MarkingStyle {
    Plain,   ///< One dashed box with round handles, moved from anywhere inside: selecting and cropping.
    Render,  ///< Numbered boxes with corner marks, moved by their outline: areas of the live picture.
    Formula, ///< Up to nine numbered boxes with square corners, moved by their outline.
};

/// One box of an `SKMarkingView`: where its parts lie and how they look. In the view's points, y downward.
struct SKMarkingBoxInfo {
    QRectF boxRect;
    MarkingStyle style = MarkingStyle::Plain;

    /// The edges that the handle at the point drags; none where there is no handle. A locked edge has no handles.
    Qt::Edges handleAt(QPointF point, Qt::Edges locked) const;
    QRectF closeBtnRect() const;
    bool lineMoveHotAreaContains(QPointF point) const;

    void drawOutline(QPainter& painter) const;
    void drawBoxCornPoints(QPainter& painter, Qt::Edges locked) const;
    /// Beside the box, wherever `area` has room.
    void drawTargetSize(QPainter& painter, const QString& text, const QRectF& area) const;
    void drawRectCloseButton(QPainter& painter) const;
    void drawBoxNumber(QPainter& painter, qsizetype number) const;
};

} // namespace skrim
