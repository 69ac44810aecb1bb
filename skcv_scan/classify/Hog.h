#pragma once

#include <opencv2/core/mat.hpp>

namespace tobrask {

/// A coarse histogram of gradients.
struct Hog {
    /// One row of 72 floats for an 8-bit grey square: 3 x 3 cells of 8 bins, each bin one radian wide. Every cell is
    /// scaled to a largest value of 1; a cell without gradient holds zeros.
    [[nodiscard]] static cv::Mat extract_vl_hog(const cv::Mat& grey);
};

} // namespace tobrask
