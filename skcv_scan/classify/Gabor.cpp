#include "skcv_scan/classify/Gabor.h"

#include "skcv_scan/classify/Hog.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tobrask {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kOrientations = 6;
constexpr int kScales = 3;
const cv::Size kKernelSize(5, 8);
const cv::Size kHogSize(64, 64);

cv::Mat in_unit_range(const cv::Mat& image)
{
    cv::Mat scaled;
    cv::normalize(image, scaled, 0, 1, cv::NORM_MINMAX, CV_32F);
    return scaled;
}

} // namespace

cv::Mat Gabor::hog_mix_gabor_features(const cv::Mat& thumbnail)
{
    cv::Mat small, features;
    cv::resize(thumbnail, small, kHogSize);
    cv::hconcat(Hog::extract_vl_hog(small), gabor_features(thumbnail), features);
    return features;
}

cv::Mat Gabor::gabor_features(const cv::Mat& image)
{
    const cv::Mat scaled = in_unit_range(image);
    cv::Mat responses;
    for (int orientation = 0; orientation < kOrientations; ++orientation) {
        for (int scale = 0; scale < kScales; ++scale)
            responses.push_back(in_unit_range(getGaborImg(scaled, 2 * kPi, orientation, scale, kKernelSize)));
    }
    return responses.reshape(1, 1);
}

cv::Mat Gabor::getGaborImg(const cv::Mat& image, float sigma, int orientation, int scale, cv::Size size)
{
    return calculateMagnitude(filterImg(image, getKernel(size, Part::Real, sigma, orientation, scale)),
                              filterImg(image, getKernel(size, Part::Imaginary, sigma, orientation, scale)));
}

cv::Mat Gabor::getKernel(cv::Size size, Part part, float sigma, int orientation, int scale)
{
    const int half_width = std::max(size.width / 2, 1);
    const int half_height = std::max(size.height / 2, 1);
    const double frequency = float(2.5 * kPi * std::pow(2.0, -(scale + 2) / 2.0));
    const double direction = orientation * kPi / 8 + kPi / 2;
    const double gain = frequency * frequency / (sigma * sigma);

    cv::Mat1f kernel(2 * half_height + 1, 2 * half_width + 1);
    for (int y = -half_height; y <= half_height; ++y) {
        for (int x = -half_width; x <= half_width; ++x) {
            const double envelope = gain * std::exp(-gain * (x * x + y * y) / 2);
            const double phase = frequency * (x * std::cos(direction) + y * std::sin(direction));
            const double wave = part == Part::Real ? std::cos(phase) - std::exp(-sigma * sigma / 2) : std::sin(phase);
            kernel(y + half_height, x + half_width) = float(envelope * wave);
        }
    }
    return kernel;
}

cv::Mat Gabor::filterImg(const cv::Mat& image, const cv::Mat& kernel)
{
    cv::Mat response;
    cv::filter2D(image, response, CV_32F, kernel, {-1, -1}, 0, cv::BORDER_REPLICATE);
    return response;
}

cv::Mat Gabor::calculateMagnitude(const cv::Mat& real, const cv::Mat& imaginary)
{
    cv::Mat magnitude;
    cv::magnitude(real, imaginary, magnitude);
    return magnitude;
}

} // namespace tobrask
