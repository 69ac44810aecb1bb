#pragma once

#include "skcv_scan/dewarp/curve_utils.h"

namespace skcv {

/// Splits each merged curve at the gutter (two points, top first), cuts both parts off where they leave the page, and
/// replaces them by polynomials. Throws `cv::Exception` if nothing is left of one.
void get_smooth_curves(const CurvePoints& center_line, const std::vector<CurveLine>& merged,
                       std::vector<CurveLine>& left, std::vector<CurveLine>& right);

} // namespace skcv
