#pragma once

#include <opencv2/core/mat.hpp>

namespace skcv {

/// `cv::warpPerspective` for a cut page, with the same bytes. OpenCV works out a bicubic warp one multiply at a time,
/// which made it the longest step of a flat page. For 8-bit images of one or three channels with `cv::INTER_CUBIC`
/// and any border but `cv::BORDER_TRANSPARENT`, on a processor with AVX2, this computes the same fixed-point source
/// positions and weights as OpenCV 4.6, sums them sixteen at a time, and runs its rows on the library's loops;
/// everything else goes to `cv::warpPerspective` itself. Any thread may call it; `src` is only read.
void warp_perspective(const cv::Mat& src, cv::Mat& dst, const cv::Mat& transform, cv::Size size, int flags,
                      int border_mode = cv::BORDER_CONSTANT, const cv::Scalar& border_value = cv::Scalar());

} // namespace skcv
