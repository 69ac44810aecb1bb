#pragma once

#include "skcv_scan/dewarp/curve_utils.h"

namespace skcv {

/// Turns a laser frame into three smooth curves for each page, their control points and the gutter, all in the work
/// frame. Has no state; any thread.
class LaserExtractor {
public:
    /// `image` and `laser` are 8-bit BGR of any size. If `center_line` comes with two points they guide the search; it
    /// returns with the gutter's two. Control points are appended, curves replaced; the top line comes first.
    /// Throws `SKCV_Exception` unless three lines are found, and the outputs are then of no use.
    void run(const cv::Mat& image, const cv::Mat& laser, CurvePoints& center_line,
             std::vector<CurvePoints>& left_control_points, std::vector<CurvePoints>& right_control_points,
             std::vector<CurveLine>& left_curves, std::vector<CurveLine>& right_curves) const;
};

} // namespace skcv
