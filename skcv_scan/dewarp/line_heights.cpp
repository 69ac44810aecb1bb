#include "skcv_scan/dewarp/line_heights.h"

#include "skcv_scan/dewarp/work_frame.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace skcv {
namespace {

constexpr float kProjectionCameraHeight = 351;

bool is_calibrated_line(std::size_t line)
{
    if (line >= kLaserLineCount)
        std::cerr << "lineIdx should < params.size() -1" << std::endl;
    return line < kLaserLineCount;
}

float table_height(const CalibrationV1::Line& table, cv::Point2f on_grid)
{
    if (!(on_grid.x >= 0 && on_grid.x <= CalibrationV1::kGridColumns - 1))
        return 0;
    const CalibrationV1::Quadratic& before = table.columns[cvFloor(on_grid.x)];
    const CalibrationV1::Quadratic& after = table.columns[cvCeil(on_grid.x)];
    const float share = on_grid.x - std::floor(on_grid.x);
    const auto blend = [share](float from, float to) { return from + share * (to - from); };
    const float t = on_grid.y;
    return blend(before.a, after.a) * t * t + blend(before.b, after.b) * t + blend(before.c, after.c);
}

float polynomial_height(const float* r, cv::Point2f point)
{
    const float u = (point.x - kWorkCentreColumn) / kWorkCentreColumn;
    const float v = (point.y - kWorkCentreRow) / kWorkCentreRow;
    const float bilinear = (r[4] * point.y + r[5]) * (u * r[2] + (r[0] * u + r[1]) * v + r[3]);
    const auto cubic = [](double x, double third, double second) { return x * x * (x * third + second); };
    return static_cast<float>(bilinear + cubic(u, r[6], r[7]) + cubic(v, r[8], r[9]));
}

} // namespace

void calculate_line_heights_v1(const CalibrateParam& calibration, const CurvePoints& curve, std::vector<float>& heights,
                               std::size_t line)
{
    if (!is_calibrated_line(line))
        return;
    heights.clear();
    append_line_heights_v1(calibration.v1_data, curve, heights, line,
                           CalibrationV1::kGridColumns / static_cast<float>(curve.size()));
}

void append_line_heights_v1(const CalibrationV1& record, const CurvePoints& curve, std::vector<float>& heights,
                            std::size_t line, float to_grid)
{
    if (!is_calibrated_line(line))
        return;
    std::ranges::transform(curve, std::back_inserter(heights),
                           [&](cv::Point2f point) { return table_height(record.lines[line], point * to_grid); });
}

void calculate_line_heights_v2(const CalibrateParam& calibration, const CurvePoints& curve, std::vector<float>& heights,
                               std::size_t line)
{
    if (!is_calibrated_line(line))
        return;
    const float* coefficients = &calibration.v2_params[line * CalibrateParam::kV2CoefficientsPerLine];
    heights.resize(curve.size());
    std::ranges::transform(curve, heights.begin(),
                           [&](cv::Point2f point) { return polynomial_height(coefficients, point); });
}

void project_heights_to_rows(const CalibrateParam& calibration, const CurvePoints& curve, CurvePoints& projected,
                             std::size_t line, float base_row)
{
    if (!is_calibrated_line(line))
        return;
    std::vector<float> heights;
    calculate_line_heights_v2(calibration, curve, heights, line);
    projected = curve;
    for (std::size_t i = 0; i < heights.size(); ++i)
        projected[i].y = kWorkCentreRow -
                         (kWorkCentreRow - base_row) * kProjectionCameraHeight / (kProjectionCameraHeight - heights[i]);
}

} // namespace skcv
