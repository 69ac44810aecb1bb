#pragma once

#include "protocol/GuideLines.h"

#include <opencv2/core/types.hpp>

#include <vector>

/// Between the records' point lists and the image library's.
namespace skrim::engine {

using PointVector = std::vector<cv::Point2f>;

[[nodiscard]] PointList vector2Array(const PointVector& points);
/// Throws `std::invalid_argument` for a point that is not a number, infinite, or too large for the library's floats:
/// taken as 0, it moved a guide line to the picture's edge, and a centre line so moved cut and turned the page askew
/// where the flattening went on by it.
[[nodiscard]] PointVector array2Vector(const PointList& points);

/// Leaves the empty vectors out.
[[nodiscard]] QList<PointList> vectors2Arrays(const std::vector<PointVector>& sets);
/// An empty list keeps its place. Throws as `array2Vector`.
[[nodiscard]] std::vector<PointVector> arrays2Vectors(const QList<PointList>& lists);

} // namespace skrim::engine
