#pragma once

// How much redder the laser frame is than the page image. Both are 8-bit BGR; results are 8-bit, stretched to 0..255.
// Frames of different sizes throw `cv::Exception`.

#include <opencv2/core/mat.hpp>

namespace skcv {

/// Pixel by pixel.
void __diff_in_cr_channel_v2(const cv::Mat& image, const cv::Mat& laser, cv::Mat& difference);

/// Against the reddest image pixel within `margin`, so that red print that moved between the frames leaves no trace.
void __diff_in_cr_channel_v2_unalign(const cv::Mat& image, const cv::Mat& laser, cv::Mat& difference, int margin);

/// The same comparison of any two 8-bit planes. It is 0 within `margin` of the border.
[[nodiscard]] cv::Mat excess_over_neighbourhood(const cv::Mat& plane, const cv::Mat& reference, int margin);

} // namespace skcv
