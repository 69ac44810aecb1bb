#pragma once

// The older form of the automatic filter's work, which the scanner-driver colour code keeps beside the cover filters.
// No colour mode reaches it: `skcv-probe whiten-page` runs it on a file. It differs from the automatic filter
// (AutoColorFilter.h) and from the shared light-uniform step (SKCV_ColorFilterBase.h) only where said below.
//
// That code's own copies of `fill_hole` and of the tile-wise contrast equalisation (tile_contrast.h) behave exactly as
// those, so those serve for them and they are not written again.
//
// None of these keeps state; any thread may call them on images of its own.

#include <opencv2/core/mat.hpp>

namespace skcv::twain {

/// `skcv::white_balance` with its defaults fixed: the mean of the brightest 5 % of the pixels goes to 250. Returns -1
/// and leaves the image alone unless it has three channels, else 0.
[[nodiscard]] int white_balance(cv::Mat& img);

/// `skcv::ov_gray_whiten` with the lift and pull fixed at 45 and 15, whose envelopes are always found on a copy
/// reduced twenty times. A plane under 20 pixels on a side has no such copy, and throws OpenCV's error.
[[nodiscard]] cv::Mat ov_gray_whiten(const cv::Mat& src);

/// `skcv::SKCV_ColorFilterBase::light_uniform_by_backgroud_sub_in_L_channel` with no lift, which paints over every
/// dark region of the paper's estimate, however large and wherever it lies, and smooths the estimate by one 55 x 55
/// box filter in place of two 35 x 35 medians. `dst` may be `src`.
void light_uniform_by_backgroud_sub_in_L_channel(const cv::Mat& src, cv::Mat& dst);

/// Evens the light of an 8-bit BGR page in place, white-balances and stretches it there, and gives `dst` the page with
/// its HSV value whitened and its saturation lowered by 20. Returns 0; on a failure prints what it says and a line end
/// to standard output and returns -1.
[[nodiscard]] int whiten_page(cv::Mat& src, cv::Mat& dst);

} // namespace skcv::twain
