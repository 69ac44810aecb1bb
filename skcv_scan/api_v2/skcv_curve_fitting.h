#pragma once

// From a few points to a curve. Both append to `curve` and throw `SKCV_Exception`. Any thread.

#include <opencv2/core/types.hpp>

#include <vector>

namespace skcv {

/// Sorts `points` and samples a polynomial of at most `n` coefficients through them at every fourth column. One or two
/// points replace `curve` as they are.
void poly_curve_fitting(std::vector<cv::Point2f>& points, std::vector<cv::Point2f>& curve, unsigned int n);

/// The polyline of the spline through control points in any order; nothing unless they lie in two columns or more.
void bsample_curve_fitting(const std::vector<cv::Point2f>& ctrl_points, std::vector<cv::Point2f>& curve);

} // namespace skcv
