#include "skcv_scan/edge_dewarp/spline.h"

#include "skcv_scan/base/ov_curve.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

constexpr float kFarthestPositionPx = 1e5f;
constexpr int kPolylineWindow = 10;

Points distinct_knots(Points knots)
{
    const auto same_column = [](const cv::Point2f& a, const cv::Point2f& b) { return a.x == b.x; };
    knots.erase(std::unique(knots.begin(), knots.end(), same_column), knots.end());
    return knots;
}

float spline_value(const Points& knots, const std::vector<double>& second, float x)
{
    if (x == knots.front().x)
        return knots.front().y;
    const auto upper = std::ranges::lower_bound(knots.begin() + 1, knots.end() - 1, x, {}, &cv::Point2f::x);
    const auto b = static_cast<std::size_t>(upper - knots.begin());
    const cv::Point2d from = knots[b - 1];
    const cv::Point2d to = knots[b];
    const double width = to.x - from.x;
    const double after = (x - from.x) / width;
    const double before = (to.x - x) / width;
    const double bend =
        (after * after * after - after) * second[b] + (before * before * before - before) * second[b - 1];
    return static_cast<float>(bend * width * width / 6 + to.y * after + from.y * before);
}

/// The window's first sample, and up to four more where the curve rises or falls gently across it.
void append_window(const Points& samples, int start, int window, Points& curve)
{
    curve.push_back(samples[start]);
    const auto rise = static_cast<float>(std::abs(samples[start + window].y - samples[start].y) / (window * 0.1));
    if (!(rise > 1))
        return;
    const int stride = static_cast<int>(static_cast<float>(window) / rise);
    for (int i = 0; stride >= 2 && static_cast<float>(i) < rise - 1; ++i)
        curve.push_back(samples[start + i * stride]);
}

} // namespace

void spline_second_derivatives(const Points& knots, std::vector<double>& second_derivatives, double at_first,
                               double at_last)
{
    CV_Assert(knots.size() >= 2);
    const std::size_t last = knots.size() - 1;

    // Solves mu M[i-1] + 2 M[i] + lambda M[i+1] = d for the inner knots. The forward sweep leaves
    // M[i] = second[i] - gamma[i] M[i+1].
    std::vector<double> second(knots.size(), 0.0);
    std::vector<double> gamma(knots.size(), 0.0);
    second.front() = at_first;
    second.back() = at_last;
    for (std::size_t i = 1; i < last; ++i) {
        const cv::Point2d before = cv::Point2d(knots[i]) - cv::Point2d(knots[i - 1]);
        const cv::Point2d after = cv::Point2d(knots[i + 1]) - cv::Point2d(knots[i]);
        const double span = before.x + after.x;
        const double mu = before.x / span;
        const double pivot = 2 - mu * gamma[i - 1];
        gamma[i] = after.x / span / pivot;
        second[i] = (6 * (after.y / after.x - before.y / before.x) / span - mu * second[i - 1]) / pivot;
    }
    for (std::size_t i = last - 1; i >= 1; --i)
        second[i] -= gamma[i] * second[i + 1];
    second_derivatives = std::move(second);
}

void spline_eval_at_points(const Points& knots, const Points& queries, Points& curve, float second_at_first,
                           float second_at_last)
{
    const Points distinct = distinct_knots(knots);
    if (distinct.size() < 2)
        return;
    std::vector<double> second;
    spline_second_derivatives(distinct, second, second_at_first, second_at_last);
    for (const cv::Point2f& query : queries)
        curve.emplace_back(query.x, spline_value(distinct, second, query.x));
}

void natural_spline_values(const Points& knots, const Points& queries, Points& values)
{
    constexpr std::size_t kLeastKnots = 4;
    const Points distinct = distinct_knots(knots);
    if (distinct.size() < kLeastKnots)
        return;
    const std::size_t n = distinct.size();
    std::vector<float> width(n - 1);
    std::vector<float> slope(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        width[i] = distinct[i + 1].x - distinct[i].x;
        slope[i] = (distinct[i + 1].y - distinct[i].y) / width[i];
    }
    // mu M[i-1] + 2 M[i] + lambda M[i+1] = d for the inner knots, M = 0 at both ends: forward elimination leaves
    // M[i] = rhs[i] - upper[i] M[i+1].
    std::vector<float> second(n, 0.f);
    std::vector<float> upper(n, 0.f);
    std::vector<float> rhs(n, 0.f);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const float span = width[i - 1] + width[i];
        const float mu = width[i - 1] / span;
        const float pivot = 2 - mu * upper[i - 1];
        upper[i] = width[i] / span / pivot;
        rhs[i] = (6 * (slope[i] - slope[i - 1]) / span - mu * rhs[i - 1]) / pivot;
    }
    for (std::size_t i = n - 2; i >= 1; --i)
        second[i] = rhs[i] - upper[i] * second[i + 1];

    values.resize(queries.size());
    for (std::size_t q = 0; q < queries.size(); ++q) {
        const float x = queries[q].x;
        if (x == distinct.front().x) {
            values[q] = {x, distinct.front().y};
            continue;
        }
        // Beyond the knots the end pieces go on.
        const auto upper_knot = std::lower_bound(distinct.begin() + 1, distinct.end() - 1, x,
                                                 [](const cv::Point2f& knot, float value) { return knot.x < value; });
        const auto k = static_cast<std::size_t>(upper_knot - distinct.begin());
        const float h = distinct[k].x - distinct[k - 1].x;
        const float a = (distinct[k].x - x) / h;
        const float b = (x - distinct[k - 1].x) / h;
        const float bend = (second[k] * (b * b * b - b) + second[k - 1] * (a * a * a - a)) * h * h / 6;
        values[q] = {x, bend + distinct[k].y * b + distinct[k - 1].y * a};
    }
}

void ov_spline(const Points& knots, const std::vector<int>& columns, Points& curve, float second_at_first,
               float second_at_last)
{
    if (knots.size() < 3)
        cv::error(cv::Error::StsAssert, "ps.size() >= 3", "ov_spline", "edge_dewarp/src/a3_edge_dewarp", 3835);
    Points queries;
    for (const int column : columns)
        queries.emplace_back(static_cast<float>(column), 0.f);
    spline_eval_at_points(knots, queries, curve, second_at_first, second_at_last);
}

void get_spline_curve(Points knots, Points& curve)
{
    CV_Assert(are_pixel_positions(knots));
    knots = distinct_knots(std::move(knots));
    if (knots.size() < 2)
        return;
    if (knots.size() == 2)
        knots.insert(knots.begin() + 1, (knots[0] + knots[1]) * 0.5f);

    const int count = static_cast<int>(knots.back().x - knots.front().x + 1);
    std::vector<int> columns;
    for (int i = 0; i <= count; ++i)
        columns.push_back(static_cast<int>(static_cast<float>(i) + knots.front().x));
    ov_spline(knots, columns, curve, 0, 0);
}

void get_curve_by_ctrl_ps(Points knots, Points& curve)
{
    CV_Assert(are_pixel_positions(knots));
    sort_curve_by_x(knots);
    Points samples;
    get_spline_curve(std::move(knots), samples);
    if (samples.empty())
        return;

    const int count = static_cast<int>(samples.size());
    const int window = std::min(count, kPolylineWindow);
    const int tail_start = count - window - 1;
    for (int i = 0; i < window; i += 2)
        curve.push_back(samples[i]);
    for (int start = window; start < tail_start; start += window)
        append_window(samples, start, window, curve);
    for (int i = tail_start; tail_start >= 0 && i < count; i += 2) {
        if (i > 0)
            curve.push_back(samples[i]);
    }
    sort_curve_by_x(curve);
}

void sort_curve_by_x(Points& points)
{
    std::ranges::stable_sort(points, {}, &cv::Point2f::x);
}

void sort_curves_by_x(std::vector<Points>& curves)
{
    std::ranges::for_each(curves, sort_curve_by_x);
}

bool less_x_then_y(const cv::Point2f& a, const cv::Point2f& b)
{
    return curve_point_before(a, b);
}

bool are_pixel_positions(const Points& points)
{
    return std::ranges::all_of(points, [](const cv::Point2f& point) {
        return std::abs(point.x) <= kFarthestPositionPx && std::abs(point.y) <= kFarthestPositionPx;
    });
}

} // namespace skcv
