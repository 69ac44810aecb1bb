#include "skcv_scan/base/ov_curve.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace skcv {
namespace {

using Curve = std::vector<cv::Point2f>;

constexpr double kRidge = 0.05f;
constexpr std::size_t kCoarseCutOffStep = 5;
constexpr std::size_t kFineCutOffStep = 4;
constexpr int kDefaultCutOffCoefficients = 5;
constexpr double kDefaultCutOffThreshold = 1.2;

/// One row for each point: the powers 0 to n - 1 of its normalised x.
cv::Mat_<double> design_matrix(const Curve& points, int n, double mean, double std_dev)
{
    cv::Mat_<double> design(static_cast<int>(points.size()), n);
    int row = 0;
    for (const cv::Point2f& point : points) {
        const double u = (point.x - mean) / std_dev;
        double* powers = design[row++];
        powers[0] = 1;
        for (int k = 1; k < n; ++k)
            powers[k] = powers[k - 1] * u;
    }
    return design;
}

Curve::const_iterator first_point_from(const Curve& sorted, float x)
{
    return std::lower_bound(sorted.begin(), sorted.end(), cv::Point2f(x, -1), curve_point_before);
}

/// Sorts `points` and returns those on one side of `x0`, outer end first.
Curve side_from_outer_end(Curve& points, int side, float x0)
{
    std::sort(points.begin(), points.end(), curve_point_before);
    const auto split = first_point_from(points, x0);
    return side < 0 ? Curve(points.cbegin(), split) : Curve(points.crbegin(), std::make_reverse_iterator(split));
}

double fit_error(Curve points, int n)
{
    cv::Mat coeffs;
    double mean = 0;
    double std_dev = 0;
    polyfit_normalized(points, coeffs, mean, std_dev, n);
    return polyval_normalized(coeffs, points, n, mean, std_dev);
}

/// Bisects the tails of `line`, shortest first, for the first that fits badly. Only the tails visited are fitted.
int cut_off_x(const Curve& line, std::size_t step, int n, double threshold)
{
    const std::size_t tail_count = 4 * line.size() / 5 / step + 1;
    const auto error_at = [&](std::size_t position) {
        if (position == tail_count)
            return 0.0;
        const auto start = static_cast<std::ptrdiff_t>((tail_count - 1 - position) * step);
        return fit_error(Curve(line.begin() + start, line.end()), n);
    };

    std::size_t first_bad = 0;
    for (std::size_t count = tail_count + 1; count > 0;) {
        const std::size_t half = count / 2;
        if (error_at(first_bad + half) < threshold) {
            first_bad += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return static_cast<int>(line[std::min(step * (tail_count + 1 - first_bad), line.size() - 1)].x);
}

} // namespace

bool curve_point_before(const cv::Point2f& a, const cv::Point2f& b)
{
    constexpr double kSameX = 1e-8;
    return std::abs(a.x - b.x) < kSameX ? a.y < b.y : a.x < b.x;
}

void measure_abscissae(const Curve& points, double& mean, double& std_dev)
{
    CV_Assert(!points.empty());
    cv::Mat xy;
    cv::Mat(points).convertTo(xy, CV_64F);
    cv::Scalar means;
    cv::Scalar deviations;
    cv::meanStdDev(xy, means, deviations);
    mean = means[0];
    std_dev = deviations[0];
}

cv::Mat solve_ridge_fit(const Curve& points, int n, double mean, double scale, std::span<const float> weights)
{
    CV_Assert(n >= 1 && (weights.empty() || weights.size() >= points.size()));
    cv::Mat_<double> design = design_matrix(points, n, mean, scale);
    cv::Mat_<double> y(design.rows, 1);
    std::ranges::transform(points, y.begin(), &cv::Point2f::y);
    for (int i = 0; i < design.rows && !weights.empty(); ++i) {
        design.row(i) *= weights[i];
        y(i) *= weights[i];
    }

    cv::Mat normal = design.t() * design;
    for (int k = 1; k < n; ++k)
        normal.at<double>(k, k) += kRidge;
    const cv::Mat inverse = normal.inv(cv::DECOMP_LU);
    return inverse * design.t() * y;
}

void polyfit_normalized(const Curve& points, cv::Mat& coeffs, double& mean, double& std_dev, int n)
{
    measure_abscissae(points, mean, std_dev);
    if (n != 0)
        coeffs = solve_ridge_fit(points, n, mean, std_dev);
}

double polyval_normalized(const cv::Mat& coeffs, Curve& points, int n, double mean, double std_dev)
{
    CV_Assert(n >= 1 && coeffs.rows == n && coeffs.type() == CV_64FC1);
    double sum = 0;
    for (cv::Point2f& point : points) {
        const double u = (point.x - mean) / std_dev;
        double fit = coeffs.at<double>(n - 1, 0);
        for (int k = n - 2; k >= 0; --k)
            fit = fit * u + coeffs.at<double>(k, 0);
        const auto residual = static_cast<float>(point.y - fit);
        sum += (residual * residual) * (residual * residual);
        point.y = static_cast<float>(fit);
    }
    return sum / static_cast<double>(points.size());
}

int get_left_right_cut_off_pts(Curve& points, int side, int n, float x0, float threshold)
{
    const Curve line = side_from_outer_end(points, side, x0);
    return line.empty() ? -1 : cut_off_x(line, kFineCutOffStep, n, threshold);
}

int get_left_right_cut_off_pts(Curve& points, int side, float x0)
{
    const Curve line = side_from_outer_end(points, side, x0);
    if (line.empty())
        cv::error(cv::Error::StsAssert, "line.size()>0", "get_left_right_cut_off_pts", "base/src/ov_curve", 117);
    return cut_off_x(line, kCoarseCutOffStep, kDefaultCutOffCoefficients, kDefaultCutOffThreshold);
}

int get_cut_off_point(Curve& points, int side, int n, cv::Point2f& cut_point, float x0)
{
    CV_Assert(!points.empty());
    const Curve line = side_from_outer_end(points, side, x0);
    if (line.empty()) {
        cut_point = side < 0 ? points.front() : points.back();
        return static_cast<int>(cut_point.x);
    }
    const int x = cut_off_x(line, kCoarseCutOffStep, n, kDefaultCutOffThreshold);
    const auto found = first_point_from(points, static_cast<float>(x));
    cut_point = found == points.cend() ? points.back() : *found;
    return x;
}

void rotate_point(const cv::Point2f& centre, cv::Point2f& point, float angle_radians)
{
    const float cosine = std::cos(angle_radians);
    const float sine = std::sin(angle_radians);
    const cv::Point2f offset = point - centre;
    point = {std::trunc(cosine * offset.x - sine * offset.y + centre.x),
             std::trunc(offset.y * cosine + offset.x * sine + centre.y)};
}

void rotate_points(const cv::Point2f& centre, Curve& points, float angle_degrees)
{
    const auto radians = static_cast<float>(angle_degrees * 3.141592654 / 180);
    for (cv::Point2f& point : points)
        rotate_point(centre, point, radians);
}

void interpolate_points(const cv::Point2f& from, const cv::Point2f& to, Curve& points, int n)
{
    Curve between;
    for (int i = 0; i < n; ++i) {
        const float from_share = n == 1 ? 0.5f : 1 - static_cast<float>(i) / static_cast<float>(n - 1);
        between.push_back(to * (1 - from_share) + from * from_share);
    }
    points = std::move(between);
}

} // namespace skcv

void skrim_alg::PointLineUtils::rotate_curve(const cv::Mat& transform, const std::vector<cv::Point2f>& src,
                                             std::vector<cv::Point2f>& dst)
{
    const cv::Matx23d matrix = transform;
    dst.resize(src.size());
    std::ranges::transform(src, dst.begin(), [&](const cv::Point2f& point) {
        const cv::Vec2d moved = matrix * cv::Vec3d(point.x, point.y, 1);
        return cv::Point2f(static_cast<float>(moved[0]), static_cast<float>(moved[1]));
    });
}
