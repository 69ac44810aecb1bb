#pragma once

// A laser mask that needs no tuning values, for work on the scanner itself. Flattening uses `LaserExtractorV2`.

#include <opencv2/core/mat.hpp>

namespace skcv {

/// From two 8-bit BGR pictures, masks of 0 and 1 in the work frame: the skeleton of whatever stands out locally, and
/// the part of it that also passes a threshold taken over the page.
void binarize_laser_difference(const cv::Mat& image, const cv::Mat& laser, cv::Mat& confirmed, cv::Mat& thinned);

/// The lowest value of Otsu's upper class among the pixels under `mask`; 1 if they form no two classes.
[[nodiscard]] int otsu_threshold_in_mask(const cv::Mat& image, const cv::Mat& mask);

} // namespace skcv
