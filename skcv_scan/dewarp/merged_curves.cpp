#include "skcv_scan/dewarp/merged_curves.h"

#include "skcv_scan/base/ov_curve.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/dewarp/diagnostics.h"
#include "skcv_scan/dewarp/mask_kernels.h"
#include "skcv_scan/dewarp/work_frame.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace skcv {
namespace {

RowsByColumn crossings_of(const CurveLine& left, const CurveLine& right)
{
    cv::Mat canvas = cv::Mat::zeros(kWorkHeight, kWorkWidth, CV_8U);
    paint(left, canvas, 1);
    paint(right, canvas, 1);
    return rows_by_column(canvas);
}

/// The columns about which the halves do not disagree; if asked, also those beyond their outer ends, kept level.
CurvePoints undisputed_points(const RowsByColumn& crossings, cv::Point2f first, cv::Point2f last, bool extend)
{
    CurvePoints points;
    for (int x = 0; x < kWorkWidth; ++x) {
        const bool is_before = x < nearest_pixel(first.x);
        if (is_before || x > nearest_pixel(last.x)) {
            if (extend)
                points.emplace_back(static_cast<float>(x), is_before ? first.y : last.y);
        } else if (crossings[x].size() == 1) {
            points.push_back(cv::Point(x, crossings[x].front()));
        }
    }
    return points;
}

std::optional<float> row_in_column(const CurvePoints& curve, int column)
{
    const auto point = std::ranges::find(curve, column, [](const cv::Point2f& p) { return nearest_pixel(p.x); });
    return point == curve.end() ? std::nullopt : std::optional(point->y);
}

/// Of the two halves' rows in a column, the one that continues the undisputed points better.
float settle_row(const CurvePoints& undisputed, const CurvePoints& left, const CurvePoints& right, int column)
{
    const std::optional<float> left_row = row_in_column(left, column);
    const std::optional<float> right_row = row_in_column(right, column);
    if (!left_row || !right_row)
        return left_row ? *left_row : right_row.value();
    if (undisputed.empty())
        return static_cast<float>(column) < (left.back().x + right.front().x) / 2 ? *left_row : *right_row;
    const float expected = sample_columns(undisputed, column, column).front().y;
    return std::abs(*left_row - expected) < std::abs(*right_row - expected) ? *left_row : *right_row;
}

void append_bridge(cv::Point2f from, cv::Point2f to, CurvePoints& merged)
{
    if (cvFloor(to.x) <= cvCeil(from.x))
        return;
    const CurvePoints bridge = sample_columns({from, to}, cvCeil(from.x), cvFloor(to.x));
    merged.insert(merged.end(), bridge.begin(), bridge.end());
}

} // namespace

void get_full_merged_curves(const std::vector<CurveLine>& left, const std::vector<CurveLine>& right,
                            std::vector<CurveLine>& merged)
{
    constexpr AssertionSite site{"get_full_merged_curves"};
    trace(4, site.function, 655);
    site.require(left.size() == right.size(), "leftCurves.size() == rightCurves.size()", 662);
    merged.resize(left.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        merge_curve_pair(left[i], right[i], merged[i].m_line);
}

void merge_curve_pair(const CurveLine& left, const CurveLine& right, CurvePoints& merged)
{
    const bool is_calibrating = cfg::read_param("_is_calib_b_", false);
    const CurvePoints a = is_calibrating ? left.m_line : get_filled_curve(left).m_line;
    const CurvePoints b = is_calibrating ? right.m_line : get_filled_curve(right).m_line;
    AssertionSite{"merge_curve_pair"}.require(!a.empty() && !b.empty(), "m_line.size() > 0", __LINE__);

    const RowsByColumn crossings = crossings_of(left, right);
    const CurvePoints undisputed = undisputed_points(crossings, a.front(), b.back(), !is_calibrating);
    merged.insert(merged.end(), undisputed.begin(), undisputed.end());
    for (int x = 0; x < kWorkWidth; ++x) {
        if (crossings[x].size() == 2)
            merged.emplace_back(static_cast<float>(x), settle_row(undisputed, a, b, x));
    }
    append_bridge(a.back(), b.front(), merged);

    std::ranges::sort(merged, curve_point_before);
    if (!is_calibrating)
        fill(merged);
}

} // namespace skcv
