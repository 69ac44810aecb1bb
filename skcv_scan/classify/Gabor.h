#pragma once

#include <opencv2/core/mat.hpp>

namespace tobrask {

/// The bank of 18 Gabor filters of the blank-page classifier. training/train_blank_page.py computes the same values.
struct Gabor {
    enum class Part { Real, Imaginary };

    /// One float row: the 72 values of `Hog` for the thumbnail at 64 x 64, then its `gabor_features`.
    [[nodiscard]] static cv::Mat hog_mix_gabor_features(const cv::Mat& thumbnail);

    /// One float row: for 6 orientations, and 3 scales within each, the response at every pixel scaled to 0..1.
    [[nodiscard]] static cv::Mat gabor_features(const cv::Mat& image);

    /// The magnitude of one filter's response.
    [[nodiscard]] static cv::Mat getGaborImg(const cv::Mat& image, float sigma, int orientation, int scale,
                                             cv::Size size);

    /// A float kernel. Even sides of `size` grow by one.
    [[nodiscard]] static cv::Mat getKernel(cv::Size size, Part part, float sigma, int orientation, int scale);

    [[nodiscard]] static cv::Mat filterImg(const cv::Mat& image, const cv::Mat& kernel);
    [[nodiscard]] static cv::Mat calculateMagnitude(const cv::Mat& real, const cv::Mat& imaginary);
};

} // namespace tobrask
