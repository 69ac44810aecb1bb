#pragma once

#include <opencv2/core.hpp>

namespace skrim::sim {

/// Prints the number at the foot of a BGR page, in the form that `readPageNumber` looks for.
void printPageNumber(cv::Mat& page, int number, const cv::Scalar& ink);

} // namespace skrim::sim
