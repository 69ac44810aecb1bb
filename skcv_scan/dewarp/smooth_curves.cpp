#include "skcv_scan/dewarp/smooth_curves.h"

#include "skcv_scan/base/ov_curve.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/dewarp/diagnostics.h"
#include "skcv_scan/dewarp/work_frame.h"

#include <optional>

namespace skcv {
namespace {

constexpr AssertionSite kSite{"get_smooth_curves"};
constexpr int kLeftSide = -1;
constexpr int kRightSide = 1;

/// The column in which a line steps off the page. The search keeps clear of the gutter, where no low polynomial fits.
std::optional<int> page_end(CurveLine& upright, int side, int gutter)
{
    const int coefficients = cfg::read_param("_left_right_cut_off_n_i_", 4);
    const float threshold = cfg::read_param("_left_right_cut_off_thresh_f_", 2.2f);
    for (const int clearance : {300, 100}) {
        const auto start = static_cast<float>(gutter + side * clearance);
        if (const int end = get_left_right_cut_off_pts(upright.m_line, side, coefficients, start, threshold); end != -1)
            return end;
    }
    return std::nullopt;
}

CurveLine smoothed(const CurveLine& upright, const cv::Mat& to_frame)
{
    return get_polyfit_line(get_filled_curve(get_rot_curve(upright, to_frame)),
                            cfg::read_param("_laser_smooth_poly_n_i_", 23));
}

} // namespace

void get_smooth_curves(const CurvePoints& center_line, const std::vector<CurveLine>& merged,
                       std::vector<CurveLine>& left, std::vector<CurveLine>& right)
{
    trace(4, kSite.function, 983);
    left.clear();
    right.clear();

    const float lean = lean_degrees(center_line.at(0), center_line.at(1));
    const cv::Mat to_upright = work_rotation(-lean);
    const cv::Mat to_frame = work_rotation(lean);
    const int gutter = nearest_pixel(map_points(center_line, to_upright).front().x);

    std::vector<CurveLine> left_parts;
    std::vector<int> left_ends;
    std::vector<int> right_ends;
    for (const CurveLine& curve : merged) {
        left_parts.push_back(get_rot_curve(curve, to_upright));
        left_ends.push_back(page_end(left_parts.back(), kLeftSide, gutter).value_or(0));
        right_ends.push_back(page_end(left_parts.back(), kRightSide, gutter).value_or(-1));
    }
    std::vector<CurveLine> right_parts = left_parts;

    // Every left page is trimmed before any right one, so of two bad lines the left one is reported.
    for (std::size_t i = 0; i < left_parts.size(); ++i) {
        trim(left_parts[i], left_ends[i], gutter);
        kSite.require(!left_parts[i].m_line.empty(), "L_upright_lines[i].m_line.size() > 0", 1089);
    }
    for (std::size_t i = 0; i < right_parts.size(); ++i) {
        trim(right_parts[i], gutter, right_ends[i]);
        kSite.require(!right_parts[i].m_line.empty(), "R_upright_lines[i].m_line.size() > 0", 1105);
    }
    for (const CurveLine& part : left_parts)
        left.push_back(smoothed(part, to_frame));
    for (const CurveLine& part : right_parts)
        right.push_back(smoothed(part, to_frame));
}

} // namespace skcv
