#pragma once

// The page's height above the desk under each point of laser line 0, 1 or 2. Curves are in the work frame as the camera
// saw it, not turned. For any other line the output stays as it is.

#include "skcv_scan/dewarp/CalibrateParam.h"
#include "skcv_scan/dewarp/curve_utils.h"

namespace skcv {

/// The curve has one point for each column of the frame. Points beside the calibration's grid get height 0.
void calculate_line_heights_v1(const CalibrateParam& calibration, const CurvePoints& curve, std::vector<float>& heights,
                               std::size_t line);
/// The same for a curve of any length, whose points are taken to the grid by `to_grid`, and appended to `heights`.
void append_line_heights_v1(const CalibrationV1& record, const CurvePoints& curve, std::vector<float>& heights,
                            std::size_t line, float to_grid);

void calculate_line_heights_v2(const CalibrateParam& calibration, const CurvePoints& curve, std::vector<float>& heights,
                               std::size_t line);

/// Where the desk's row `base_row` would appear if it were raised to the version-2 height of each point.
void project_heights_to_rows(const CalibrateParam& calibration, const CurvePoints& curve, CurvePoints& projected,
                             std::size_t line, float base_row);

} // namespace skcv
