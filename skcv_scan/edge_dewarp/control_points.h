#pragma once

#include <opencv2/core/types.hpp>

#include <vector>

namespace skcv {

struct ControlPointLimits {
    std::size_t max_count;
    float mean_square_error_px; ///< A span that the spline follows this well needs no further point.
};

/// A few points of `curve` (not empty, sorted by `less_x_then_y`) whose natural spline follows it. Starts with both
/// ends and keeps halving the span that fits worst, so there are at least three where the curve has three columns. No
/// column is held twice.
[[nodiscard]] std::vector<cv::Point2f> greedy_control_points(const std::vector<cv::Point2f>& curve,
                                                             const ControlPointLimits& limits);

} // namespace skcv
