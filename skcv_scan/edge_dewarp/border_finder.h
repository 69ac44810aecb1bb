#pragma once

// Finding the border of an open two-page book without the contour network: straightened by its upright lines, its
// edges sampled on the bright page, the spine at the bends of the edges and the outer sides at their corners. Any
// thread, with one state per thread.

#include "skcv_scan/edge_dewarp/border_spine.h"

namespace skcv {

/// Appends the raw edge points of each page (left top, right top, left bottom, right bottom) and gives the spine, the
/// two outer sides and the angle (degrees, counter-clockwise) by which the spread was straightened, all in pixels of
/// `image`. With `straighten_image` the image is turned upright in place and the results are in the turned image;
/// without it they are turned back. `state` is fresh and serves this one call. Returns 0, or -1 with the image and
/// outputs untouched where the spread has no top or bottom edge (a blank frame).
int detect_page_border_by_lines(PageBorderState& state, cv::Mat& image, std::vector<cv::Point2f>& left_top,
                                std::vector<cv::Point2f>& right_top, std::vector<cv::Point2f>& left_bottom,
                                std::vector<cv::Point2f>& right_bottom, cv::Vec4f& spine, cv::Vec4f& left_side,
                                cv::Vec4f& right_side, float& angle, bool straighten_image);

/// The bends of one page edge where the spine may lie, those less than 10 rows and 50 columns apart taken as one.
void edge_peak_points(const std::vector<cv::Point2f>& edge, std::vector<PeakPoint>& peaks, bool bottom);

/// The spine from the upright segments alone, for a spread whose edges do not both bend: the best segment near a bend,
/// else near the middle of the bounds, else the upright through the middle.
void spine_from_segments(PageBorderState& state, const cv::Mat& work, const std::vector<PeakPoint>& top_peaks,
                         const std::vector<PeakPoint>& bottom_peaks, cv::Vec4f& spine);

} // namespace skcv
