#pragma once

#include "protocol/GuideLines.h"

#include <opencv2/core/types.hpp>

#include <vector>

/// Between the records' point lists and the image library's.
namespace skrim::engine {

using PointVector = std::vector<cv::Point2f>;

[[nodiscard]] PointList vector2Array(const PointVector& points);
[[nodiscard]] PointVector array2Vector(const PointList& points);

/// Leaves the empty vectors out.
[[nodiscard]] QList<PointList> vectors2Arrays(const std::vector<PointVector>& sets);
/// An empty list keeps its place.
[[nodiscard]] std::vector<PointVector> arrays2Vectors(const QList<PointList>& lists);

} // namespace skrim::engine
