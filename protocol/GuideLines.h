#pragma once

#include "platform/Wire.h"

#include <QList>
#include <QPointF>

namespace skrim {

using PointList = QList<QPointF>;

/// The lines by which a spread is flattened: what all line records have in common.
struct GuideLines {
    int middleLine = 0; ///< The column at which the flattened spread is split.

    // Laser flattening, in the 1536 x 1152 laser frame: the gutter, and the control points of the six half lines.
    QPointF centLineTop, centLineBottom;
    PointList leftTop, leftMiddle, leftBottom;
    PointList rightTop, rightMiddle, rightBottom;

    // Edge flattening: three lines of two points, and four page edges, of which the right page's two come first.
    PointList leftSide, centerSide, rightSide;
    QList<PointList> curves, curves_points;

    bool operator==(const GuideLines&) const = default;

    static constexpr auto fields()
    {
        using R = GuideLines;
        return std::tuple{
            Field{"middleLine", &R::middleLine},
            Field{"centLineTop", &R::centLineTop},
            Field{"centLineBottom", &R::centLineBottom},
            Field{"leftTop", &R::leftTop},
            Field{"leftMiddle", &R::leftMiddle},
            Field{"leftBottom", &R::leftBottom},
            Field{"rightTop", &R::rightTop},
            Field{"rightMiddle", &R::rightMiddle},
            Field{"rightBottom", &R::rightBottom},
            Field{"leftSide", &R::leftSide},
            Field{"centerSide", &R::centerSide},
            Field{"rightSide", &R::rightSide},
            Field{"curves", &R::curves},
            Field{"curves_points", &R::curves_points},
        };
    }
};

/// The densely sampled curves through the laser lines' control points, for display.
struct SampledLaserCurves {
    PointList leftTopLinePoints, leftMiddleLinePoints, leftBottomLinePoints;
    PointList rightTopLinePoints, rightMiddleLinePoints, rightBottomLinePoints;

    bool operator==(const SampledLaserCurves&) const = default;

    static constexpr auto fields()
    {
        using R = SampledLaserCurves;
        return std::tuple{
            Field{"leftTopLinePoints", &R::leftTopLinePoints},
            Field{"leftMiddleLinePoints", &R::leftMiddleLinePoints},
            Field{"leftBottomLinePoints", &R::leftBottomLinePoints},
            Field{"rightTopLinePoints", &R::rightTopLinePoints},
            Field{"rightMiddleLinePoints", &R::rightMiddleLinePoints},
            Field{"rightBottomLinePoints", &R::rightBottomLinePoints},
        };
    }
};

} // namespace skrim
