#pragma once

#include <opencv2/core/mat.hpp>

#include <functional>

namespace skcv {

/// Returns `pass(src)`. Whenever OpenCV runs out of memory, tries again on a smaller copy and enlarges the result.
/// Every other failure, and that of the smallest copy, leaves as it is.
[[nodiscard]] cv::Mat run_with_memory_ladder(const char* filter_name, const cv::Mat& src,
                                             const std::function<cv::Mat(const cv::Mat&)>& pass);

} // namespace skcv
