#pragma once

// From the laser masks to three curves for each page. A `hint` is the gutter's column as the caller sees it, or not
// positive. Where the masks do not show three lines, these throw `cv::Exception` or the library's -300.

#include "skcv_scan/dewarp/curve_utils.h"
#include "skcv_scan/dewarp/page_region.h"

namespace skcv {

/// Fills both lists, top line first, and returns the column between the pages. Left and right curves overlap there.
int get_left_right_laser_curves(const cv::Mat& global_mask, const cv::Mat& local_mask, const PageRegion& region,
                                std::vector<CurveLine>& left, std::vector<CurveLine>& right, int hint);

/// Appends three points for each page, from a column that shows all lines cleanly. Returns the middle of the span of
/// such columns.
int get_reliable_points(const cv::Mat& global_mask, const PageRegion& region, std::vector<cv::Point>& left_starts,
                        std::vector<cv::Point>& right_starts, int hint);

/// Follows each line from its start to the frame's border and to 99 columns beyond `centre_column`.
void get_extended_curves(const cv::Mat& local_mask, const std::vector<cv::Point>& left_starts,
                         const std::vector<cv::Point>& right_starts, std::vector<CurveLine>& left,
                         std::vector<CurveLine>& right, int centre_column);

/// Appends the line's pixel in each column after `start`, going by `step` (-1 or 1) and stopping before `end_column`.
void extend_line(const cv::Mat& local_mask, cv::Point start, CurvePoints& points, int step, int end_column);

/// Among the windows around `first` to `last`, takes the deepest fall in `direction` (-1 or 1) and returns the index
/// at which it passes below `ratio` of its height. Returns `first` if the values only rise in that direction.
[[nodiscard]] int search_max_local_step(const std::vector<int>& values, int first, int last, int half_window,
                                        int direction, float ratio);

} // namespace skcv
