#pragma once

// Flattening a two-page spread from page edges that the user has corrected. Any thread; nothing is shared.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// Each page is cut between its two border lines (two points each: left, centre, right), laid out with one column per
/// unit of edge length and filled along the straight segment from its top to its bottom curve. `curves` are dense:
/// right top, right bottom, left top, left bottom. The pages are trimmed as those flattened from detected edges.
/// Returns 0, or -1 with the pages untouched for lines or curves of the wrong shape, lines that cross an edge the wrong
/// way round, or a page too small to trim.
[[nodiscard]] int unfold_pages_by_edge_info(const cv::Mat& source, cv::Mat& left_page, cv::Mat& right_page,
                                            const std::vector<cv::Point2f>& left_line,
                                            const std::vector<cv::Point2f>& center_line,
                                            const std::vector<cv::Point2f>& right_line,
                                            const std::vector<std::vector<cv::Point2f>>& curves);

/// A page's top and bottom edge between its near and far border line, with the crossings at both ends. Crossings are
/// held inside the spread's `width` columns.
void cut_page_edges_between_lines(int width, const std::vector<cv::Point2f>& near_line,
                                  const std::vector<cv::Point2f>& far_line, const std::vector<cv::Point2f>& top,
                                  const std::vector<cv::Point2f>& bottom, std::vector<cv::Point2f>& top_edge,
                                  std::vector<cv::Point2f>& bottom_edge);

} // namespace skcv
