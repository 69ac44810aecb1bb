#pragma once

// What the line-segment page-border finder shares between its steps: its work record, the near-upright segments of
// the spread, and the distances of a point or a line to them. Any thread, with one record per thread.

#include "skcv_scan/base/segments.h"
#include "skcv_scan/edge_dewarp/vertical_line_angle.h"

namespace skcv {

/// One run of the finder on one image, all in pixels of its straightened working image.
struct PageBorderState {
    PageEdgeCache& cache;
    Segments segments;  ///< Near-upright segments; the steps put some upper end first in place.
    cv::Vec4f bounds{}; ///< Left, right, top, bottom of the spread.
    cv::Mat grey;       ///< The straightened working image in grey.
};

/// Swaps the ends when the first lies lower.
void put_upper_end_first(cv::Vec4f& segment);
[[nodiscard]] cv::Vec4f upper_end_first(cv::Vec4f segment);

/// Degrees from the upright of a segment given upper end first, positive when the upper end lies right; 0 for a level
/// one.
[[nodiscard]] float segment_tilt(const cv::Vec4f& segment);

/// Degrees of an arctangent, converted the one way the finder uses everywhere.
[[nodiscard]] float degrees_of(float radians);

/// |A x + B y + C| / sqrt(A^2 + B^2) with A, B and C of the segment's line truncated to whole numbers.
[[nodiscard]] float distance_to_line(const cv::Vec4f& segment, cv::Point2f point);

/// Appends the long segments of `grey` that lean by less than `max_tilt` degrees, found on a copy 960 wide, then
/// merges nearly collinear ones. Returns 0.
int detect_upright_segments(const cv::Mat& grey, Segments& segments, float max_tilt);

/// The first segment whose infinite line lies nearest the point. Returns -1 for an empty list, else 0.
int nearest_segment_line(const cv::Point2f& point, const Segments& segments, int& index, float& distance);

} // namespace skcv
