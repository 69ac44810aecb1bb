#pragma once

#include <opencv2/core/mat.hpp>

namespace skcv {

enum class FingerMaskKind { Shape = 0, Refined = 1 };

/// Finds the fingers in a BGR page, or in a box of it, by the pattern on their cots and paints them over.
///
/// The search runs at the scale at which a whole page of `page_size` measures 4608 x 3456; `ignored` is an area in
/// pixels of that scale where none is looked for. `result` gets new pixels of the size of `image` and may be `image`.
void remove_fingers_core(const cv::Mat& image, cv::Mat& result, FingerMaskKind kind, const cv::Rect& ignored,
                         cv::Size page_size);

} // namespace skcv
