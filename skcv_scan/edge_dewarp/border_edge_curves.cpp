#include "skcv_scan/edge_dewarp/border_edge_curves.h"

#include "skcv_scan/edge_dewarp/control_points.h"
#include "skcv_scan/edge_dewarp/edge_refinement.h"
#include "skcv_scan/edge_dewarp/spline.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

constexpr int kMostSamples = 100;
constexpr float kMostStep = 500;
constexpr float kMostSlope = 20;
constexpr float kMostDeviation = 10000;
constexpr float kControlPointError = 0.01f;

void sort_x(Points& points)
{
    std::sort(points.begin(), points.end(), less_x);
}

float bound_of(float x)
{
    return static_cast<float>(static_cast<int>(x));
}

/// Keeps one point left of the line and everything right of it.
void trim_left(Points& points, float x)
{
    const float bound = bound_of(x);
    const auto last_before =
        std::find_if(points.rbegin(), points.rend(), [&](const cv::Point2f& p) { return p.x < bound; });
    if (last_before != points.rend())
        points.erase(points.begin(), std::prev(last_before.base()));
}

void trim_right(Points& points, float x)
{
    const float bound = bound_of(x);
    points.erase(std::find_if(points.begin(), points.end(), [&](const cv::Point2f& p) { return p.x > bound; }),
                 points.end());
}

using Edges = std::array<Points*, 4>; // left top, right top, left bottom, right bottom

bool any_empty(const Edges& edges)
{
    return std::ranges::any_of(edges, [](const Points* p) { return p->empty(); });
}

void sort_all(const Edges& edges)
{
    for (Points* p : edges)
        sort_x(*p);
}

/// Trims at the outer sides, then at the spine; false where an edge runs out.
bool trim_to_lines(const Edges& e, const cv::Vec4f& centre, const cv::Vec4f& left, const cv::Vec4f& right)
{
    trim_left(*e[0], left[0]);
    trim_left(*e[2], left[2]);
    trim_right(*e[1], right[0]);
    trim_right(*e[3], right[2]);
    if (any_empty(e))
        return false;
    sort_all(e);
    trim_right(*e[0], centre[0]);
    trim_right(*e[2], centre[2]);
    trim_left(*e[1], centre[0]);
    trim_left(*e[3], centre[2]);
    if (any_empty(e))
        return false;
    sort_all(e);
    return true;
}

float deviation_of(const Points& grid)
{
    float mean = 0;
    for (const cv::Point2f& p : grid)
        mean += p.y;
    mean /= static_cast<float>(grid.size());
    float squares = 0;
    for (const cv::Point2f& p : grid)
        squares += (p.y - mean) * (p.y - mean);
    return std::sqrt(squares / static_cast<float>(grid.size()));
}

/// The points' fit with `n` coefficients at every column of the grid; false where there is none or it is not finite.
bool fit_on_grid(const Points& points, int n, Points& grid)
{
    if (n < 1)
        return false;
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = cv::Point2f(static_cast<float>(i), 0);
    cv::Mat coeffs;
    double mean = 0;
    double std_dev = 0;
    polyfit_normalized_eps(points, coeffs, mean, std_dev, n);
    if (coeffs.empty() || !cv::checkRange(coeffs))
        return false;
    polyval_normalized_eps(coeffs, grid, n, mean, std_dev);
    return cv::checkRange(cv::Mat(grid).reshape(1));
}

/// The column where the line meets the fitted edge, within the grid.
int crossing(const cv::Vec4f& line, const Points& grid)
{
    const int last = static_cast<int>(grid.size()) - 1;
    if (std::abs(line[2] - line[0]) <= 1)
        return std::clamp(static_cast<int>((line[0] + line[2]) * 0.5f), 0, last);
    const float slope = (line[3] - line[1]) / (line[2] - line[0]);
    const float offset = line[1] - slope * line[0];
    int best = 0;
    float least = FLT_MAX;
    for (int i = 0; i <= last; ++i) {
        const auto miss = static_cast<float>(static_cast<int>(std::abs(grid[i].y - (slope * i + offset))));
        if (miss < least) {
            least = miss;
            best = i;
        }
    }
    return best;
}

/// The second fit, with fewer coefficients while it runs away.
bool fit_steadily(const Points& points, Points& grid)
{
    const int count = static_cast<int>(points.size());
    if (!fit_on_grid(points, std::min(count, 12) - 3, grid))
        return false;
    for (int r = 8; r >= 2 && deviation_of(grid) > kMostDeviation; --r) {
        if (!fit_on_grid(points, std::min(r, count - 3), grid))
            return false;
    }
    return true;
}

} // namespace

void sample_curve_points(const Points& points, Points& samples, int count)
{
    samples.clear();
    samples.push_back(points.front());
    samples.push_back(points.back());
    const int size = static_cast<int>(points.size());
    const int step = size / (count - 1);
    for (int i = step; step > 0 && step < size && i < size; i += step)
        samples.push_back(points[i]);
}

void remove_steep_points(const Points& points, Points& kept)
{
    const auto gentle = [](const cv::Point2f& a, const cv::Point2f& b) {
        const float dy = a.y - b.y;
        return std::abs(dy) < kMostStep && std::abs(dy / (a.x - b.x)) < kMostSlope;
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i] != points[i + 1] && gentle(points[i], points[i + 1]))
            kept.push_back(points[i]);
    }
    const std::size_t n = points.size();
    if (n >= 2 && gentle(points[n - 2], points[n - 1]))
        kept.push_back(points[n - 1]);
}

void get_adaptive_ctrl_ps(const Points& curve, Points& control_points, int budget)
{
    Points sorted = curve;
    std::sort(sorted.begin(), sorted.end(), less_x_then_y);
    const Points picked =
        greedy_control_points(sorted, {static_cast<std::size_t>(std::max(budget, 3)), kControlPointError});
    control_points.insert(control_points.end(), picked.begin(), picked.end());
}

void get_page_edge_curves(int width, const cv::Vec4f& left_line, const cv::Vec4f& right_line, const Points& top_points,
                          const Points& bottom_points, Points& top_curve, Points& bottom_curve)
{
    top_curve.clear();
    bottom_curve.clear();
    if (width < 1)
        return;
    const int top_count = static_cast<int>(top_points.size());
    const int bottom_count = static_cast<int>(bottom_points.size());
    Points top(static_cast<std::size_t>(width));
    Points bottom(static_cast<std::size_t>(width));
    if (!fit_on_grid(top_points, std::min(top_count, 8) - 3, top) ||
        !fit_on_grid(bottom_points, std::min(bottom_count, 8) - 3, bottom))
        return;
    const int h = crossing(left_line, top);
    const int l = crossing(right_line, top);
    const int m = crossing(right_line, bottom);
    if (!fit_steadily(top_points, top) || !fit_steadily(bottom_points, bottom))
        return;
    if (h + 1 < l)
        top_curve.assign(top.begin() + h + 1, top.begin() + l);
    if (m >= 2)
        bottom_curve.assign(bottom.begin() + 1, bottom.begin() + m);
}

int build_edge_curves(const cv::Mat& image, Points& left_top, Points& right_top, Points& left_bottom,
                      Points& right_bottom, const cv::Vec4f& center_line, const cv::Vec4f& left_line,
                      const cv::Vec4f& right_line, std::vector<Points>& control_points)
{
    const Edges edges{&left_top, &right_top, &left_bottom, &right_bottom};
    if (any_empty(edges))
        return -1;
    sort_all(edges);
    if (!trim_to_lines(edges, center_line, left_line, right_line))
        return -1;

    int count = kMostSamples;
    for (const Points* p : edges)
        count = std::min(count, static_cast<int>(p->size()) / 2);
    if (count < 2)
        return -1;
    std::array<Points, 4> thinned;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        Points samples;
        sample_curve_points(*edges[i], samples, count);
        sort_x(samples);
        remove_steep_points(samples, thinned[i]);
        if (thinned[i].size() < 4)
            return -1;
        sort_x(thinned[i]);
    }

    get_page_edge_curves(image.cols, center_line, right_line, thinned[1], thinned[3], right_top, right_bottom);
    get_page_edge_curves(image.cols, left_line, center_line, thinned[0], thinned[2], left_top, left_bottom);
    if (any_empty(edges))
        return -1;
    sort_all(edges);
    if (!trim_to_lines(edges, center_line, left_line, right_line))
        return -1;

    const ControlPointBudgets budgets =
        spread_control_point_budgets(left_top, right_top, left_bottom, right_bottom,
                                     {thinned[0].size(), thinned[1].size(), thinned[2].size(), thinned[3].size()});

    control_points.assign(4, {});
    get_adaptive_ctrl_ps(right_top, control_points[0], budgets.right_top);
    get_adaptive_ctrl_ps(right_bottom, control_points[1], budgets.right_bottom);
    get_adaptive_ctrl_ps(left_top, control_points[2], budgets.left_top);
    get_adaptive_ctrl_ps(left_bottom, control_points[3], budgets.left_bottom);
    return 0;
}

} // namespace skcv
