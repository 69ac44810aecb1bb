#pragma once

// Joins the left and the right half of each laser line into one curve with a point in every column of the work frame.

#include "skcv_scan/dewarp/curve_utils.h"

namespace skcv {

void get_full_merged_curves(const std::vector<CurveLine>& left, const std::vector<CurveLine>& right,
                            std::vector<CurveLine>& merged);

/// Appends to `merged` and sorts it. With the parameter "_is_calib_b_", columns that show no line get no point, except
/// between the halves.
void merge_curve_pair(const CurveLine& left, const CurveLine& right, CurvePoints& merged);

} // namespace skcv
