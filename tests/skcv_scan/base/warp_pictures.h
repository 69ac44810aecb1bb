#pragma once

#include <opencv2/imgproc.hpp>

namespace skcv {

/// Noise smoothed a little, so that neighbouring pixels differ as they do in print and the warps' sums over- and
/// undershoot as they do at its edges.
inline cv::Mat noise_picture(cv::Size size, int channels, int seed)
{
    cv::Mat image(size, CV_8UC(channels));
    cv::RNG random(seed);
    random.fill(image, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(image, image, {0, 0}, 0.7);
    return image;
}

/// How many bytes differ.
inline int differing(const cv::Mat& a, const cv::Mat& b)
{
    return cv::countNonZero(cv::Mat(a != b).reshape(1));
}

} // namespace skcv
