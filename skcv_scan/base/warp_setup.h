#pragma once

#include <opencv2/core.hpp>

#include <array>

namespace skcv {

/// The warps place a source position to 1/32 of a pixel, as OpenCV's do, and keep a table of weights per fraction.
constexpr int kFractionBits = 5;
constexpr int kFractions = 1 << kFractionBits;

/// The coefficients of a `Rows` × 3 transform of floats or doubles, as doubles, row by row.
template <int Rows>
std::array<double, Rows * 3> warp_coefficients(const cv::Mat& transform)
{
    CV_Assert((transform.type() == CV_32F || transform.type() == CV_64F) && transform.rows == Rows &&
              transform.cols == 3);
    std::array<double, Rows * 3> m{};
    cv::Mat view(Rows, 3, CV_64F, m.data());
    transform.convertTo(view, view.type());
    return m;
}

/// Makes `dst` of the size and of `src`'s type, and gives the picture to read from: `src`, or a copy of it where
/// `dst` already held its pixels.
inline cv::Mat warp_source(const cv::Mat& src, cv::Mat& dst, cv::Size size)
{
    cv::Mat source = src;
    dst.create(size, source.type());
    if (dst.data == source.data)
        source = source.clone();
    return source;
}

} // namespace skcv
