#pragma once

// Flattening a two-page spread between the top and bottom edge curves of each page. Any thread; nothing is shared.
//
// Curve sets are as the page-edge extraction gives them: right top, right bottom, left top, left bottom. Border lines
// are x1, y1, x2, y2, the upper end first; a line whose y2 is 0 counts as missing.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

using EdgeCurveSet = std::vector<std::vector<cv::Point2f>>;

/// The columns that an unfolded page loses at the spine.
inline constexpr int kSpineMarginColumns = 5;

/// `left` and `right` less `kSpineMarginColumns` at the spine and their last row, each copied and brought to the
/// height of the taller one, into `left_page` and `right_page`.
void trim_spine_and_match_heights(const cv::Mat& left, const cv::Mat& right, cv::Mat& left_page, cv::Mat& right_page);

/// Unfolds both pages, trims them (10 rows at the top, 5 columns at the spine and the last row) and brings them to one
/// height. Returns 0; -1 when a page is under 400 pixels in either
/// direction, or could not be unfolded at all (its edges start at one point); -2 when the curves cannot be prepared;
/// -3 when a prepared curve is empty or under a pixel long.
[[nodiscard]] int unfold_pages_by_edge_curves(const cv::Mat& source, cv::Mat& left_page, cv::Mat& right_page,
                                              const std::vector<cv::Point2f>& left_line,
                                              const std::vector<cv::Point2f>& center_line,
                                              const std::vector<cv::Point2f>& right_line, EdgeCurveSet& curves,
                                              EdgeCurveSet& control_points);

/// The four curves made ready for unfolding. In the curve mode each curve is replaced by the natural spline through at
/// most 13 of its points, cut or continued at its page's outer border line, and held inside the image; returns 0.
/// Otherwise each curve is the spline through its control points (sorted in place), without jumps of more than 5
/// pixels, cut at the outer border and at the spine; returns -1 when one comes out empty.
int prepare_edge_curves(const cv::Mat& image, std::vector<cv::Point2f>& left_top, std::vector<cv::Point2f>& right_top,
                        std::vector<cv::Point2f>& left_bottom, std::vector<cv::Point2f>& right_bottom,
                        const cv::Vec4f& center_line, const cv::Vec4f& left_line, const cv::Vec4f& right_line,
                        EdgeCurveSet& curves, EdgeCurveSet& control_points, bool curve_mode);

/// At most `max_count` of the points (sorted in place when there are that many) through which a natural spline follows
/// them within `error_px` (mean square). Returns -1, copying the points, when there are fewer than `max_count`.
int select_control_points(std::vector<cv::Point2f>& points, std::vector<cv::Point2f>& control_points,
                          std::size_t max_count, float error_px);

/// The page between two curves that start at its spine, `width` (their arc length) columns wide and as high as the two
/// first points lie apart. Returns -1, leaving `page` alone, when that height is 0 or not a number, or the page would
/// be under 8 columns.
[[nodiscard]] int unfold_page_between_curves(const cv::Mat& source, cv::Mat& page, const std::vector<cv::Point2f>& top,
                                             const std::vector<cv::Point2f>& bottom, double width);

} // namespace skcv
