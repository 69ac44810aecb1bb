#include "skcv_scan/dewarp/curve_utils.h"

#include "skcv_scan/base/ov_curve.h"
#include "skcv_scan/base/rounding.h"
#include "skcv_scan/dewarp/diagnostics.h"
#include "skcv_scan/edge_dewarp/control_points.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace skcv {
namespace {

constexpr ControlPointLimits kLaserControlPoints{.max_count = 10, .mean_square_error_px = 0.1f};

CurvePoints sample_between_ends(const CurvePoints& curve)
{
    return sample_columns(curve, cvCeil(curve.front().x), cvFloor(curve.back().x));
}

void require_rotation(const cv::Mat& transform)
{
    AssertionSite{"get_rot_curve", kCurveUtilsFile}.require(transform.type() == CV_64FC1, "M.type() == CV_64FC1",
                                                            __LINE__);
}

void fill_between_ends(const CurvePoints& curve, CurvePoints& filled)
{
    constexpr AssertionSite site{"get_filled_curve", kCurveUtilsFile};
    site.require(!curve.empty(), "m_line.size() > 0", __LINE__);
    sample_columns(curve, cvCeil(curve.front().x), cvFloor(curve.back().x), filled);
    site.require(!filled.empty(), "line_fill->m_line.size() > 0", __LINE__);
}

float row_on_chord(cv::Point2f from, cv::Point2f to, float x)
{
    return (to.y - from.y) * ((x - from.x) / (to.x - from.x)) + from.y;
}

} // namespace

CurvePoints sample_columns(const CurvePoints& curve, int first, int last)
{
    CurvePoints samples;
    sample_columns(curve, first, last, samples);
    return samples;
}

void sample_columns(const CurvePoints& curve, int first, int last, CurvePoints& samples)
{
    samples.clear();
    samples.reserve(std::max(last - first + 1, 0));
    auto next = curve.begin();
    for (int column = first; column <= last; ++column) {
        const auto x = static_cast<float>(column);
        next = std::find_if(next, curve.end(), [x](const cv::Point2f& point) { return point.x >= x; });
        if (next == curve.end())
            samples.emplace_back(x, curve.back().y);
        else
            samples.emplace_back(x, next == curve.begin() ? next->y : row_on_chord(next[-1], *next, x));
    }
}

CurveLine get_filled_curve(const CurveLine& curve)
{
    CurveLine filled;
    fill_between_ends(curve.m_line, filled.m_line);
    return filled;
}

void fill(CurvePoints& points)
{
    constexpr AssertionSite site{"fill", kCurveUtilsFile};
    site.require(!points.empty(), "m_line.size() > 0", 118);
    CurvePoints filled = sample_between_ends(points);
    site.require(!filled.empty(), "new_line.size() > 0", 135);
    points = std::move(filled);
}

CurvePoints map_points(const CurvePoints& points, const cv::Mat& transform)
{
    CurvePoints moved;
    skrim_alg::PointLineUtils::rotate_curve(transform, points, moved);
    return moved;
}

float make_rotation_pair(cv::Point2f centre, double angle_degrees, cv::Point2f point, cv::Mat& rotation,
                         cv::Mat& inverse)
{
    rotation = cv::getRotationMatrix2D(centre, -angle_degrees, 1);
    inverse = cv::getRotationMatrix2D(centre, angle_degrees, 1);
    return map_points({point}, rotation).front().x;
}

CurveLine get_rot_curve(const CurveLine& curve, const cv::Mat& transform)
{
    require_rotation(transform);
    return {map_points(curve.m_line, transform)};
}

void fill_turned(const CurveLine& curve, const cv::Mat& transform, CurvePoints& turned, CurvePoints& filled)
{
    require_rotation(transform);
    skrim_alg::PointLineUtils::rotate_curve(transform, curve.m_line, turned);
    fill_between_ends(turned, filled);
}

void trim(CurveLine& curve, int left, int right)
{
    AssertionSite{"trim", kCurveUtilsFile}.require(left <= right, "L <= R", 78);
    std::erase_if(curve.m_line, [&](const cv::Point2f& point) { return point.x < left || point.x > right; });
}

void paint(const CurveLine& curve, cv::Mat& mask, unsigned char value)
{
    AssertionSite{"paint", kCurveUtilsFile}.require(mask.type() == CV_8UC1, "I.type() == CV_8UC1", 144);
    const cv::Rect paintable(1, 1, mask.cols - 1, mask.rows - 1);
    for (const cv::Point2f& point : curve.m_line) {
        const cv::Point pixel(nearest_pixel(point.x), nearest_pixel(point.y));
        if (paintable.contains(pixel))
            mask.at<unsigned char>(pixel) = value;
    }
}

CurveLine get_polyfit_line(const CurveLine& curve, int n)
{
    AssertionSite{"get_polyfit_line", kCurveUtilsFile}.require(!curve.m_line.empty(), "m_line.size() > 0", 210);
    CurveLine fitted{curve.m_line};
    if (fitted.m_line.size() == 1)
        return fitted; // The fit divides by the spread of x.
    cv::Mat coeffs;
    double mean = 0;
    double std_dev = 0;
    polyfit_normalized(fitted.m_line, coeffs, mean, std_dev, n);
    polyval_normalized(coeffs, fitted.m_line, n, mean, std_dev);
    return fitted;
}

void get_ctrl_ps(CurveLine& curve, CurvePoints& control_points)
{
    trace(4, "get_ctrl_ps", 234);
    std::ranges::sort(curve.m_line, curve_point_before);
    const CurvePoints picked = greedy_control_points(curve.m_line, kLaserControlPoints);
    control_points.insert(control_points.end(), picked.begin(), picked.end());
}

int nearest_pixel(double coordinate)
{
    return static_cast<int>(round_half_away(coordinate));
}

} // namespace skcv
