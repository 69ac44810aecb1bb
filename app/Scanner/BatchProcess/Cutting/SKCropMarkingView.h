#pragma once

#include "app/Scanner/BatchProcess/Operations/PageCut.h"

#include <QWidget>

namespace skrim {

/// Lies over a picture, dims what is outside one box, and lets the user drag the box's edges. The box is held in the
/// picture's pixels, so it does not depend on how large the picture is shown.
class SKCropMarkingView : public QWidget {
    Q_OBJECT

public:
    explicit SKCropMarkingView(const QString& objectName, QWidget* parent = nullptr);

    /// `imageRect` is where the picture is shown in this view.
    void setImageSize(QSize imageSize, const QRectF& imageRect);
    /// The edges that have a guide line and can be dragged. With none, all can be dragged.
    void setAreaOption(Qt::Edges edges);

    QMargins edgeInsets() const { return edgeInsets_; }
    /// The insets must fit the picture.
    void updateEdgeInsets(QMargins insets);
    QRectF boxRect() const;

signals:
    /// After every step of a drag.
    void boxWithMarkingView(QMargins edgeInsets);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<Qt::Edge> edgeAt(QPointF position) const;
    void showCursorFor(QPointF position);

    QSize imageSize_;
    QRectF imageRect_;
    QMargins edgeInsets_;
    Qt::Edges areaOption_;
    std::optional<Qt::Edge> currentArea_;
    QPointF downPoint_;
    int downInsetPx_ = 0;
};

// Between a picture's pixels and the rectangle that it is shown in
QRectF shownBox(QSize imageSize, const QRectF& imageRect, QMargins insets);
/// By how many of the picture's pixels a movement on the screen takes this edge inwards.
int inwardMovementPx(QSize imageSize, const QRectF& imageRect, Qt::Edge edge, QPointF movement);
/// The x of a side edge, or the y of another.
qreal positionOfEdge(const QRectF& box, Qt::Edge edge);

} // namespace skrim
