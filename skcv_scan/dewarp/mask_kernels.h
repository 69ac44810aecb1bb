#pragma once

// Thinning and growing of 8-bit masks, in place. Laser masks are nearly empty, so these walk the list of set pixels on
// the caller's thread; no result depends on the number of threads.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// Row by row, from the left.
[[nodiscard]] std::vector<cv::Point> set_pixels(const cv::Mat& mask);

/// For each column, the rows of its set pixels from the top.
using RowsByColumn = std::vector<std::vector<int>>;
[[nodiscard]] RowsByColumn rows_by_column(const cv::Mat& mask);

/// Sub-iteration 0 or 1 of Zhang-Suen thinning. The mask holds 0 and 1: one of 0 and 255 loses nothing.
void zhang_suen_iteration(cv::Mat& mask, int sub_iteration);

/// Both sub-iterations until nothing changes.
void zhang_suen_thinning(cv::Mat& mask);

/// As `zhang_suen_iteration`, and turns 255 into 1 afterwards.
void thinningIteration(cv::Mat& mask, int sub_iteration);

/// Reduces each vertical run of set pixels to a 1 at its middle, the upper one of two.
void column_run_centres(cv::Mat& mask);
inline constexpr auto& col_thin = column_run_centres;

/// Sets `regions` to 255 in the 8-connected parts of `grow` that a seed touches, and clears those in `grow`. A part
/// is kept if it has `min_size` entries, where a seed counts once more if a neighbour leads back to it. Seeds in the
/// first and the last two rows and columns are ignored.
void grow_mask_from_seeds(const cv::Mat& seeds, cv::Mat& grow, int min_size, cv::Mat& regions);
inline constexpr auto& remove_small_regions = grow_mask_from_seeds;

} // namespace skcv
