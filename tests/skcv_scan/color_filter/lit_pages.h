#pragma once

// Pages as a camera sees them, for the colour filters' tests.

#include <opencv2/core.hpp>

namespace skcv {

/// With the sensor's noise, the same on every run.
inline cv::Mat with_noise(const cv::Mat& page)
{
    cv::Mat noise(page.size(), CV_16SC(page.channels()));
    cv::RNG(1).fill(noise, cv::RNG::NORMAL, 0, 2);
    cv::Mat noisy;
    cv::add(page, noise, noisy, cv::noArray(), page.depth());
    return noisy;
}

/// An 8-bit BGR page under light that falls to half from the top-left corner to the bottom-right, with noise.
inline cv::Mat in_uneven_light(const cv::Mat& page)
{
    cv::Mat_<cv::Vec3b> lit = page.clone();
    lit.forEach(
        [&](cv::Vec3b& pixel, const int* at) { pixel *= 1 - 0.25 * at[0] / page.rows - 0.25 * at[1] / page.cols; });
    return with_noise(lit);
}

} // namespace skcv
