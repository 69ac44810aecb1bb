#pragma once

#include "skcv_scan/img_repair_v2/finger_geometry.h"

#include <opencv2/core/mat.hpp>

// Draws the area that each finger covers. Both builders take one tilt for each (non-empty) group and clamp it in
// place to 70 degrees, append each finger's axis to `axes`, and size the shapes by `scale`, the dots' diameter.
namespace skcv {

/// From geometry alone: 1 on the fingers, 0 elsewhere. Only the size of `image` is read.
void build_finger_shape_mask(const cv::Mat& image, const FingerGroups& groups, std::vector<float>& tilts, cv::Mat& mask,
                             std::vector<FingerAxis>& axes, float scale);

/// Tighter shapes, plus the shadow that hangs from them in `image` (BGR). Each pixel counts the fingers on it.
void build_refined_finger_mask(const cv::Mat& image, const FingerGroups& groups, std::vector<float>& tilts,
                               cv::Mat& mask, std::vector<FingerAxis>& axes, float scale);

} // namespace skcv
