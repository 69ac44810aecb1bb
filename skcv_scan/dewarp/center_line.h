#pragma once

// Finds the gutter of an open book: the straight line along which the three laser lines dip.

#include "skcv_scan/dewarp/curve_utils.h"

#include <span>

namespace skcv {

/// Replaces `center_line` by the gutter's points in the first and the last row of the work frame. The gutter is sought
/// within 300 columns of `centre`; lines that do not dip give the vertical through it. With the parameter
/// "_laser_dewarp_force_using_guide_line_b_", a `center_line` of two points is left alone.
void get_center_line(const std::vector<CurveLine>& merged, cv::Point centre, CurvePoints& center_line);

/// In degrees; `end` is not tried.
struct AngleRange {
    float start;
    float step;
    float end;
};

/// The turn about the frame's middle under which the lines keep the steadiest distance near `centre`, which is when
/// their dips lie one above the other. Of equally good angles, the smallest.
[[nodiscard]] float search_rotate_angle(const std::vector<CurveLine>& merged, cv::Point centre, AngleRange range);

struct Dip {
    int index = 0;
    float rows = 0; ///< Straight down from the chord.
};

/// The value that lies farthest below (is larger than) a chord between two others; the first if none does.
[[nodiscard]] Dip find_deepest_column(std::span<const float> rows);

} // namespace skcv
