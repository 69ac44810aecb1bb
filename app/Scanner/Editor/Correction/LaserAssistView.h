#pragma once

#include "app/Scanner/Editor/Correction/LaserEditing.h"
#include "app/Scanner/Editor/Correction/SKAssistView.h"

#include <array>

namespace skrim {

/// The centre line of a spread and its six laser lines, over the laser still. The curves through the control points
/// come from the image service, in the background: a handle follows the mouse at once, and its curve a moment later.
class LaserAssistView : public SKAssistView {
public:
    LaserAssistView(const PageParamModel& page, QSize stillSize);

    /// Each call with `PointMode::Redraw` empties the chosen line.
    void setEditing(const LaserEditing& editing);
    LaserLineCheck checkLaserLine() const override;

protected:
    QList<Handle> handles() const override;
    void paintLines(QPainter& painter) const override;
    DragStep dragHandle(qsizetype index, QPointF from, QPointF to) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Curve {
        PointList controlPoints; ///< Those that `points` was computed from.
        PointList points;
        bool isComputing = false;
    };

    bool isRedrawing() const;
    void updateCurve(int line);

    LaserEditing editing_;
    std::array<Curve, LaserEditing::kLineCount> curves_;
};

} // namespace skrim
