#pragma once

#include <span>
#include <vector>

namespace skcv {

/// The outer ends of both pages and the gutter, in work columns.
struct PageColumns {
    int left = 0;
    int centre = 0;
    int right = 0;
};

/// A cut across the book, in the calibration's unit of height.
struct HeightProfile {
    std::span<const float> heights; ///< One for each work column.
    double highest;                 ///< Of the whole book.
    float camera_height;            ///< Above that highest point.
    float column_pitch;             ///< The width of one work column.
};

struct UnrolledColumns {
    std::vector<float> sources; ///< For each column of the flat spread, the work column that it shows.
    PageColumns pages;          ///< In the flat spread. One that no flat column comes close to keeps its value.
};

/// Unrolls the profile by arc length, from the gutter outwards, and stretches it by 1.05. Throws -300 if the gutter is
/// within ten columns of the border, or if the heights are so wild that no book could have them.
[[nodiscard]] UnrolledColumns unroll_columns(const HeightProfile& profile, PageColumns pages);

} // namespace skcv
