#pragma once

#include "app/Scanner/Editor/Correction/LaserEditing.h"
#include "app/Scanner/Editor/Correction/SKAssistView.h"

#include <array>

namespace skrim {

/// The page edges of a spread flattened without laser lines, over its still: the top and bottom edge of each page,
/// the outer sides and the centre line. An edge's points are dragged, or an edge is drawn anew by clicks along it; the
/// curves through the points come from the image service. Main thread only.
class SKA3AssistView : public SKAssistView {
    Q_OBJECT

public:
    /// The edges, as the panel's picker numbers them from 1.
    enum Edge { LeftTop, RightTop, LeftSide, RightSide, LeftBottom, RightBottom, CentreLine, kEdgeCount };

    SKA3AssistView(const PageParamModel& page, QSize stillSize);

    /// `editing.line` is the edge plus one. Each call with `PointMode::Redraw` empties the chosen edge.
    void setEditing(const LaserEditing& editing);

    /// Usable while every edge has the points that flattening needs.
    LaserLineCheck checkLaserLine() const override;
    /// A correction of the edges always counts as a change.
    bool isAP() const override { return true; }
    /// An edge curve left with too few points is the page's own again.
    void finishEditing() override;

    /// The control points of an edge as they stand, in the still's pixels; a side line's middle one included.
    const PointList& curves_points(int edge) const { return controls_.at(edge); }

protected:
    QList<Handle> handles() const override;
    void paintLines(QPainter& painter) const override;
    void paintHandles(QPainter& painter) const override;
    std::optional<qsizetype> handleAt(QPointF point) const override;
    DragStep dragHandle(qsizetype index, QPointF from, QPointF to) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static bool isStraight(int edge) { return edge == LeftSide || edge == RightSide || edge == CentreLine; }
    /// The square that a control point at `centre`, in the view, is marked by and taken hold of in.
    static QRectF markOf(QPointF centre);

    void select(int edge);
    /// The page's own curve and points.
    void restore(int edge);
    QPointF insideStill(QPointF point) const;
    void movePoint(qsizetype index, QPointF point);
    void updateCurve(int edge);
    /// Writes the edges into the result.
    void store();

    const PageParamModel page_;
    std::array<PointList, kEdgeCount> drawn_;
    std::array<PointList, kEdgeCount> controls_;
    std::array<PointList, kEdgeCount> computedFor_; ///< The points of the service's last curve.
    std::array<bool, kEdgeCount> computing_{};
    int edge_ = -1;
    bool redrawing_ = false;
};

} // namespace skrim
