#pragma once

#include <opencv2/core/mat.hpp>

namespace skcv {

/// `cv::warpAffine` with `cv::INTER_LINEAR`, with the same bytes, its rows on the library's loops. OpenCV's warp is
/// one of its own parallel loops, which runs alone on its caller's thread while another thread is inside one, so a
/// page could not be turned beside work on the other page. This computes the same fixed-point source positions as
/// OpenCV 4.6, block by block, and has `cv::remap` interpolate each block, as OpenCV's warp does; other
/// interpolations go to `cv::warpAffine` itself. Any thread may call it; `src` is only read.
void warp_affine(const cv::Mat& src, cv::Mat& dst, const cv::Mat& transform, cv::Size size, int flags,
                 int border_mode = cv::BORDER_CONSTANT, const cv::Scalar& border_value = cv::Scalar());

} // namespace skcv
