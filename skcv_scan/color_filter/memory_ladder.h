#pragma once

#include <opencv2/core/mat.hpp>

#include <array>
#include <functional>
#include <span>

namespace skcv {

/// The sizes at which the filters try again, as fractions of the page's.
inline constexpr std::array kFilterRetryRatios{1.0, 0.7, 0.5, 0.2};

/// Returns `pass(src)`. Whenever OpenCV runs out of memory, tries again on a copy of the next of `ratios` (the first
/// is 1) and enlarges the result. Every other failure, and that of the smallest copy, leaves as it is.
[[nodiscard]] cv::Mat run_with_memory_ladder(const char* filter_name, const cv::Mat& src,
                                             const std::function<cv::Mat(const cv::Mat&)>& pass,
                                             std::span<const double> ratios = kFilterRetryRatios);

} // namespace skcv
