#pragma once

// Finding straight segments and gradients in an 8-bit grey image.

#include "skcv_scan/base/segments.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc/fast_line_detector.hpp>

using cv::ximgproc::createFastLineDetector;
using cv::ximgproc::FastLineDetector;

namespace skcv_lsd {
using cv::createLineSegmentDetector;
}

namespace skcv {

/// The fast detector's segments with `minimum` < block length < `maximum`. `minimum` is at least 1.
[[nodiscard]] Segments detect_lines_by_length(const cv::Mat& grey, int minimum, int maximum);

/// The line-segment detector's segments with a block length above `minimum`.
[[nodiscard]] Segments detect_long_lines_lsd(const cv::Mat& grey, int minimum);

/// dst = wx |d/dx src| + wy |d/dy src|, each derivative clipped to 8 bits. Returns 0.
int sobel_gradient_magnitude(const cv::Mat& src, cv::Mat& dst, double wx, double wy);

/// Thresholds each of `n_cols` x `n_rows` tiles at its own Otsu level. Returns the mean level.
int block_otsu_threshold(const cv::Mat& src, cv::Mat& dst, int n_cols, int n_rows);

} // namespace skcv
