#pragma once

#include <opencv2/core/mat.hpp>

namespace skcv {

/// Grows the pixels of `image` (BGR) that are set in `mask` outwards, in rings 3 pixels wide, until the whole mask is
/// set. Each new pixel copies a random set pixel near it, so the paper's grain carries on. The result is repeatable.
/// Returns false, and changes nothing, when the mask has no pixel to grow from.
[[nodiscard]] bool grow_into_unmasked(cv::Mat& image, cv::Mat& mask);

} // namespace skcv
