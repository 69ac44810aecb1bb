#pragma once

#include "protocol/GuideLines.h"

namespace skrim {

/// The engine's lines and points. It never leaves the service.
struct SkrimLineModel : GuideLines, SampledLaserCurves {
    bool curveChanged = false;
    PointList rectPoints; ///< Four corners for each document, clockwise from the top left.
};

} // namespace skrim
