#pragma once

#include <opencv2/core/mat.hpp>

#include <string>
#include <vector>

class QImage;

/// Helpers of the image engine that no request uses; the service does not link them. Any thread.
namespace skrim::engine {

/// Stores "CmMat", the columns, rows and type code as 32-bit integers, and the rows. False for an empty matrix.
[[nodiscard]] bool matWrite(const std::string& path, const cv::Mat& matrix);

/// A copy of an 8-bit matrix of one or three channels. The first of three is shown as red.
[[nodiscard]] QImage imageWithCVMat(const cv::Mat& matrix);

/// The weighted sum of the absolute horizontal and vertical gradients.
void grad_with_sobel(const cv::Mat& source, cv::Mat& destination, float weightX, float weightY);

/// Grows a rectangle about its centre, within the image.
[[nodiscard]] cv::Rect get_larger_rect(const cv::Mat& image, cv::Rect rect, float factorX, float factorY);

/// Appends the regions of a grey image that may hold an upright one-dimensional barcode. 0, or -1 after a failure.
[[nodiscard]] int one_dim_bar_detect(const cv::Mat& image, std::vector<cv::Rect>& regions);

} // namespace skrim::engine
