#pragma once

// Where the bright book lies on the dark desk. Masks hold 0 and 1. Any thread.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// Columns and rows of a frame.
struct PageRegion {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const PageRegion&) const = default;
};

/// How many lines of desk lie between each border of a mask and the page, which begins with the first line that has
/// enough pixels. The search ends after `depth` lines, a third of the width, with a margin of `depth` + 1.
struct DeskMargins {
    DeskMargins(const cv::Mat& mask, int row_threshold, int column_threshold);
    /// The same from the number of page pixels in each row and in each column of a mask of `size`.
    DeskMargins(cv::Size size, const std::vector<int>& row_sums, const std::vector<int>& column_sums, int row_threshold,
                int column_threshold);

    /// The page without `inset` lines on each side; `depth` from the border where no page was found before that.
    [[nodiscard]] PageRegion page(int inset) const;

    cv::Size size;
    int depth;
    int left;
    int right;
    int top;
    int bottom;
};

/// The number of set pixels in each row, and in each column, of a one-channel mask.
[[nodiscard]] std::vector<int> row_sums_of(const cv::Mat& mask);
[[nodiscard]] std::vector<int> column_sums_of(const cv::Mat& mask);

/// The page in a mask, 40 pixels inside its edges.
[[nodiscard]] PageRegion get_mask_bounds(const cv::Mat& mask);

/// The same for a laser frame (8-bit, BGR or grey), after turning it about `centre_column` (the middle if not
/// positive).
void get_page_region(const cv::Mat& frame, PageRegion& region, int closing_radius, int centre_column,
                     float angle_degrees);

} // namespace skcv
