#pragma once

#include "app/Common/Marking/SKMarkingBoxInfo.h"

#include <QWidget>

namespace skrim {

/// A transparent view over a picture, on which boxes are drawn, moved, resized and closed with the mouse. The picture
/// is taken to be fitted into the view and centred. Every rectangle has its origin at the top left. Main thread.
class SKMarkingView : public QWidget {
    Q_OBJECT

public:
    explicit SKMarkingView(MarkingStyle style, QWidget* parent = nullptr);

    /// With room for one box only, its surround is dimmed and it has no number.
    qsizetype capacity;
    bool showTargetSize = false;
    /// The picture is live video, so the size label gives the pixels of the page to come.
    bool videoHover = false;
    /// Boxes can be resized and closed, but neither moved nor drawn.
    bool freezeMove = false;
    /// The edge that has no handles.
    Qt::Edges lineMoveLimit;
    /// In the picture's pixels. Empty for the whole picture.
    QSizeF maxSelectSize;

    /// `displaySize` gives the picture's shape, and `originalSize` the pixels that boxes are converted to.
    void setPictureSizes(QSizeF originalSize, QSizeF displaySize);
    QSizeF originalSize() const { return originalSize_; }
    /// Where the picture lies in the view.
    QRectF availableRect() const { return availableRect_; }

    qsizetype selectBoxCount() const { return boxArray_.size(); }
    /// In points, relative to `availableRect`. Empty when there is no such box on the picture.
    QRectF availableSelectedAreaAtIndex(qsizetype index) const;
    /// The same in the picture's pixels.
    QRectF availableSelectedAreaBasedDestSizeAtIndex(qsizetype index) const;

    /// Places a box, or a new one behind the last, and reports it as finished.
    void setSelectedAreaBasedDestSize(const QRectF& areaPx, qsizetype index);
    void removeBoxRectAtIndex(qsizetype index);
    /// Without a signal.
    void clearAllAreas();

signals:
    void markingViewWillBeginSelect(qsizetype index);
    /// For every box, whenever one of them or the layout has changed. `area` is `availableSelectedAreaAtIndex`.
    void selectedArea(const QRectF& area, qsizetype index);
    /// Never for an empty box.
    void finishedSelectedArea(const QRectF& area, qsizetype index);
    void boxRemoved(qsizetype index);
    /// The context menu of formula boxes has cleared them all.
    void markingViewDeleteAll();
    /// A drag with Ctrl held, which edits no box.
    void markingMouseDraggedMovePoint(QPointF point, QPointF downPoint);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// What a press at some point starts. `Begin` turns into `Draw` with the first step of the drag.
    enum class Gesture { None, Begin, Draw, Move, Resize, Close };
    struct Hit {
        Gesture gesture = Gesture::None;
        qsizetype index = -1;
        Qt::Edges edges = {};
    };

    void layOut();
    void drawBoxWithRect();
    qreal pointsPerPixel() const;
    QString targetSizeText(qsizetype index) const;
    Hit hitAt(QPointF point) const;
    void setCursorShape(QPointF point, Qt::KeyboardModifiers modifiers);
    void drag(QPointF point);
    void beginBox();
    QRectF draggedRect(QPointF point) const;
    bool accepts(const QRectF& candidate) const;

    const MarkingStyle style_;
    QList<SKMarkingBoxInfo> boxArray_;
    QSizeF originalSize_{0, 0};
    QSizeF displaySize_{0, 0};
    QRectF availableRect_;

    Hit press_;
    QPointF mouseDownPoint_;
    QRectF rectAtPress_;
};

} // namespace skrim
