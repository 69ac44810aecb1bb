#pragma once

// Raising the contrast of an 8-bit grey page where it is darker than on average.

#include <opencv2/core/mat.hpp>

#include <array>
#include <vector>

namespace skcv {

using TileLut = std::array<int, 256>;

/// One tone table for each of `n` x `n` tiles, row by row.
[[nodiscard]] std::vector<TileLut> build_tile_luts(const cv::Mat& in, int n);

/// Sends each pixel through the tables of the nearest tile centres, blended by its position between them.
[[nodiscard]] cv::Mat apply_tile_luts(const cv::Mat& in, int n, const std::vector<TileLut>& tables);

/// Both of the above, stretched to the full range.
[[nodiscard]] cv::Mat tile_contrast_equalize(const cv::Mat& in, int n);

} // namespace skcv
