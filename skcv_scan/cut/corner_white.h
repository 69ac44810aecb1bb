#pragma once

// Whitening the background that shows outside a cut card's rounded corners. Both ways work in place on 8-bit BGR.

#include <opencv2/core/mat.hpp>

namespace skcv {

/// Finds that background by segmenting each corner. A page without the proportions of a card is left alone.
void set_corner_white(cv::Mat& page);

/// Takes it from the corner template among the model files, stretched to the page. If that is missing, only logs it.
void whiten_corners_by_template(cv::Mat& page);

} // namespace skcv
