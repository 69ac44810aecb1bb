#pragma once

#include "protocol/LineConfModel.h"
#include "protocol/PageParamModel.h"

#include <QWidget>

namespace skrim {

/// Lies exactly over a still, and lets the geometry that the image service found be corrected by dragging handles.
/// Geometry is kept in the still's pixels, so a point that is not touched stays exactly as it was.
class SKAssistView : public QWidget {
    Q_OBJECT

public:
    /// The geometry as it is now.
    const LineConfModel& saveLineModelConfig() const { return lines_; }
    /// Before the geometry is used: shows in place of what an unfinished edit left what the page is made from.
    virtual void finishEditing() {}
    /// Whether that differs from the page's own.
    virtual bool isAP() const { return lines_ != stored_; }
    virtual LaserLineCheck checkLaserLine() const { return LaserLineCheck::Usable; }

    /// Points of the view per pixel of the still.
    qreal scale() const { return qreal(width()) / stillSize_.width(); }

protected:
    struct Handle {
        QPointF centre; ///< In the view.
        QColor color;
        Qt::CursorShape cursor = Qt::CrossCursor;
        bool square = false; ///< Drawn as a square instead of a disc.
    };

    /// `stillSize` must not be empty.
    SKAssistView(const PageParamModel& page, QSize stillSize);

    virtual QList<Handle> handles() const = 0;
    virtual void paintLines(QPainter& painter) const = 0;
    /// Marks `handles` over the lines.
    virtual void paintHandles(QPainter& painter) const;
    /// The handle that a press at `point`, in the view, takes hold of.
    virtual std::optional<qsizetype> handleAt(QPointF point) const;
    enum class DragStep {
        Taken,
        /// Not taken: the next step is measured from where this one began.
        Refused,
        Ended,
    };
    /// A step of the drag of one of `handles`, in the view.
    virtual DragStep dragHandle(qsizetype index, QPointF from, QPointF to) = 0;

    QPointF toView(QPointF stillPoint) const { return stillPoint * scale(); }
    QPointF toStill(QPointF viewPoint) const { return viewPoint / scale(); }
    QPolygonF toView(const PointList& stillPoints) const;

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    static constexpr qreal kHandleRadius = 5;
    LineConfModel lines_;

    const QSize stillSize_;

private:
    const LineConfModel stored_;
    std::optional<qsizetype> dragged_;
    QPointF lastMousePoint_;
};

} // namespace skrim
