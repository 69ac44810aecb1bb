#pragma once

// Restoring a page's contrast as if it were seen through haze: seen = true x transmission + airlight x (1 -
// transmission). Images are 8-bit BGR; a transmission map holds floats.

#include <opencv2/core/mat.hpp>

namespace skcv {

/// The colour of the haze: the whitest pixel of the brightest and flattest part of the image.
[[nodiscard]] cv::Vec3i estimate_airlight(const cv::Mat& img);

/// The transmission, 0.70 to 0.99, that gives `window` the most contrast; `lambda` weighs the loss by clipping.
[[nodiscard]] float estimate_transmission_at(const cv::Mat& img, const cv::Rect& window, float lambda,
                                             const cv::Vec3i& airlight);

/// The same for each square of side `block`, as a map of the image's size.
[[nodiscard]] cv::Mat estimate_transmission_blocks(const cv::Mat& img, int block, float lambda,
                                                   const cv::Vec3i& airlight);

/// Smooths the float `input` while keeping the edges of the one-channel `guide`.
[[nodiscard]] cv::Mat guided_filter(const cv::Mat& guide, const cv::Mat& input, int window, double eps);

/// A table for `cv::LUT` that brightens by an exponent which falls from `gamma_base` in the darks to 0.1 less.
[[nodiscard]] cv::Mat make_gamma_table(float gamma_base);

/// The image without its haze, sent through `gamma_table`.
[[nodiscard]] cv::Mat restore_with_transmission(const cv::Mat& src, const cv::Mat& transmission,
                                                const cv::Mat& gamma_table, const cv::Vec3i& airlight);

} // namespace skcv
