#pragma once

// Cubic splines through control points, in pixels. Any thread.
//
// Knots are taken in the order given, which should be by x. Of knots with the same x only the first counts, and with
// fewer than two distinct knots there is no curve. Output lists are appended to.

#include <opencv2/core/types.hpp>

#include <vector>

namespace skcv {

/// The spline's second derivative at each of at least two distinct knots, given those at both ends.
void spline_second_derivatives(const std::vector<cv::Point2f>& knots, std::vector<double>& second_derivatives,
                               double at_first, double at_last);

/// The spline's point at the x of each query. Beyond the knots it follows the cubic of the outermost interval.
void spline_eval_at_points(const std::vector<cv::Point2f>& knots, const std::vector<cv::Point2f>& queries,
                           std::vector<cv::Point2f>& curve, float second_at_first, float second_at_last);

/// The natural spline in single precision at the x of each query, in their order, replacing `values`. It needs four
/// distinct knots; with fewer, `values` is left as it is.
void natural_spline_values(const std::vector<cv::Point2f>& knots, const std::vector<cv::Point2f>& queries,
                           std::vector<cv::Point2f>& values);

/// The same at whole columns. Throws `cv::Exception` for fewer than three knots.
void ov_spline(const std::vector<cv::Point2f>& knots, const std::vector<int>& columns, std::vector<cv::Point2f>& curve,
               float second_at_first, float second_at_last);

/// The natural spline at every column from the first knot to one column past the last.
void get_spline_curve(std::vector<cv::Point2f> knots, std::vector<cv::Point2f>& curve);

/// A polyline for display: about every tenth point of the natural spline. Takes knots in any order and sorts `curve`.
void get_curve_by_ctrl_ps(std::vector<cv::Point2f> knots, std::vector<cv::Point2f>& curve);

/// Points with the same x keep their order.
void sort_curve_by_x(std::vector<cv::Point2f>& points);
void sort_curves_by_x(std::vector<std::vector<cv::Point2f>>& curves);

[[nodiscard]] bool less_x_then_y(const cv::Point2f& a, const cv::Point2f& b);

/// False if a coordinate is not a number, or so far outside any image that sampling up to it would exhaust memory.
[[nodiscard]] bool are_pixel_positions(const std::vector<cv::Point2f>& points);

} // namespace skcv
