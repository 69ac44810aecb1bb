#pragma once

// The four edge curves of a spread, and their control points, from the raw edge points and the three lines that the
// line-segment page-border finder gives. Any thread; nothing is shared.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// Trims the raw edges (left top, right top, left bottom, right bottom) to their page's lines, fits each page's top
/// and bottom between its outer side and the spine, and replaces the edges by those curves, one point per column, by
/// ascending x. `control_points` becomes four lists (right top, right bottom, left top, left bottom). Lines are upper
/// end first. Returns 0, or -1 with `control_points` untouched where an edge runs out of points.
int build_edge_curves(const cv::Mat& image, std::vector<cv::Point2f>& left_top, std::vector<cv::Point2f>& right_top,
                      std::vector<cv::Point2f>& left_bottom, std::vector<cv::Point2f>& right_bottom,
                      const cv::Vec4f& center_line, const cv::Vec4f& left_line, const cv::Vec4f& right_line,
                      std::vector<std::vector<cv::Point2f>>& control_points);

/// One page's top and bottom curve (cleared first) at the columns 0 to `width` - 1 that lie between its lines. A curve
/// is empty where its points are too few to fit.
void get_page_edge_curves(int width, const cv::Vec4f& left_line, const cv::Vec4f& right_line,
                          const std::vector<cv::Point2f>& top_points, const std::vector<cv::Point2f>& bottom_points,
                          std::vector<cv::Point2f>& top_curve, std::vector<cv::Point2f>& bottom_curve);

/// About `count` (at least 2) evenly spaced points of the list, with its first and last, not sorted.
void sample_curve_points(const std::vector<cv::Point2f>& points, std::vector<cv::Point2f>& samples, int count);

/// Appends the points (at least two) whose step to the next is neither 500 rows nor a slope of 20.
void remove_steep_points(const std::vector<cv::Point2f>& points, std::vector<cv::Point2f>& kept);

/// Appends at most `budget` (at least three) points of the curve (by x, not empty) through which a natural spline
/// follows it.
void get_adaptive_ctrl_ps(const std::vector<cv::Point2f>& curve, std::vector<cv::Point2f>& control_points, int budget);

} // namespace skcv
