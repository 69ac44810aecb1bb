#pragma once

// Line segments as (x1, y1, x2, y2): measures, merging, and their roles as sides of a page.

#include <opencv2/core/mat.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

namespace skcv {

using Segments = std::vector<cv::Vec4f>;

/// trunc|x1 - x2| + trunc|y1 - y2|.
[[nodiscard]] int block_length(const cv::Vec4f& segment);

/// Where the two infinite lines meet. For parallel lines the point is very far away, but finite.
[[nodiscard]] cv::Point2f line_intersection(const cv::Vec4f& a, const cv::Vec4f& b);

/// The acute angle between the two lines, 0 to 90 degrees. A segment without length has no direction and gives 90.
[[nodiscard]] float segment_angle(const cv::Vec4f& a, const cv::Vec4f& b);

/// The mean distance of each segment's midpoint from the other's line, on whole pixels. Not finite for a segment that
/// is shorter than a pixel.
[[nodiscard]] float midpoint_distance(const cv::Vec4f& a, const cv::Vec4f& b);

/// Finds the first segment with the least `midpoint_distance` to `line`. Returns -1 for an empty list, else 0.
int nearest_segment(const cv::Vec4f& line, const Segments& segments, int& index, float& distance);

/// Joins nearly collinear segments. Appends to `merged` those that joined nothing, then one for each group.
void merge_line_segments(const Segments& segments, Segments& merged, float max_angle, float max_distance);

/// Appends each segment to the side of the image that it may bound, if any. `sort` puts the longest first.
void split_segments_by_side(int width, int height, const Segments& segments, bool sort, Segments& top, Segments& bottom,
                            Segments& left, Segments& right);

/// Appends each segment that is wider than tall to both of the first two lists, and each that is taller than wide to
/// both of the last two; a segment as wide as tall to none. `sort` puts the longest first. The size is not used.
/// Returns 0.
int split_segments_by_orientation(int width, int height, const Segments& segments, bool sort, Segments& wide_first,
                                  Segments& wide_second, Segments& tall_first, Segments& tall_second);

// Put the likeliest page side first: long, square to the image, far out. They return -1 for an empty list, else 0.
int sort_top_segments(Segments& segments);
int sort_bottom_segments(Segments& segments);
int sort_left_segments(Segments& segments);
int sort_right_segments(Segments& segments);

/// For debugging: a copy of `image` with the first list drawn in green and the second in red, one pixel wide, the ends
/// truncated to whole pixels.
[[nodiscard]] cv::Mat draw_segment_lists(const cv::Mat& image, const Segments& first, const Segments& second,
                                         cv::LineTypes line_type = cv::LINE_8);

} // namespace skcv
