#pragma once

// From four lines to a page: which line is which side, and where they meet.

#include "skcv_scan/base/segments.h"
#include "skcv_scan/cut/PageCorners.h"

#include <array>

namespace skcv {

using FourSides = std::array<cv::Vec4f, 4>;

struct PageSides {
    cv::Vec4f top;
    cv::Vec4f bottom;
    cv::Vec4f left;
    cv::Vec4f right;

    [[nodiscard]] PageCorners corners() const;
};

[[nodiscard]] cv::Vec4f segment_between(const cv::Point2f& from, const cv::Point2f& to);
[[nodiscard]] float segment_length(const cv::Vec4f& segment);
[[nodiscard]] FourSides sides_of(const cv::RotatedRect& rect);

/// The angle in degrees (0 to 90) between the lines, measured from their meeting point, rounded to whole pixels, to
/// the farther ends of the segments, truncated to whole pixels; 0 for lines that meet more than 5000 pixels from the
/// origin in x or y.
[[nodiscard]] float segment_angle_bounded(const cv::Vec4f& a, const cv::Vec4f& b);

using AngleMeasure = float (*)(const cv::Vec4f&, const cv::Vec4f&);

/// The highest segment is the top, and the one most nearly parallel to it the bottom.
[[nodiscard]] PageSides assign_side_roles(const FourSides& segments, AngleMeasure angle = segment_angle_bounded);

/// Moves a side right or down by `distance`, and its ends by (|dy|, |dx|) x distance / length.
[[nodiscard]] cv::Vec4f shift_segment(const cv::Vec4f& segment, int distance);

/// In place, by `factor` x `scale` pixels: as `shift_segment`, but a side whose two x are equal moves only in x.
void shift_segment_x(cv::Vec4f& segment, int factor, int scale);
/// The same, but a side whose two y are equal moves only in y.
void shift_segment_y(cv::Vec4f& segment, int factor, int scale);

/// Moves the left and right sides outwards by `extend_h` pixels, the top and bottom by `extend_v`. Negative: inwards.
void extend_page_corners(PageCorners& corners, int extend_h, int extend_v);

enum class SideSelector { RightOfReference = 0, LeftOfReference = 1, Either = 2 };

/// The index of the segment that runs most nearly parallel to `reference`, at least 2 pixels from it; -1 if none.
[[nodiscard]] int best_matching_segment(const cv::Vec4f& reference, const Segments& segments, float max_distance,
                                        SideSelector side, float max_angle);

/// Appends the sides of the quadrilateral that approximates `contour`. Returns -1 if it has fewer than four corners.
[[nodiscard]] int polygon_side_segments(const std::vector<cv::Point>& contour, Segments& segments);

/// For debugging: a copy of `image` with the rectangle drawn in red.
[[nodiscard]] cv::Mat draw_rotated_rect(const cv::Mat& image, const cv::RotatedRect& rect);

} // namespace skcv
