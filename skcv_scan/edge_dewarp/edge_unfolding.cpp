#include "skcv_scan/edge_dewarp/edge_unfolding.h"

#include "skcv_scan/edge_dewarp/spline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

constexpr std::size_t kMostControlPoints = 13;
constexpr float kControlPointErrorPx = 0.2f;
constexpr int kLeastPagePx = 400;
constexpr int kLeastPageColumns = 8;
constexpr int kMapCellPx = 8;
constexpr int kTopMarginRows = 10;
constexpr float kBeyondSourcePx = 10000;

/// A border line as the column it crosses at every row, or as y = k x + b.
struct BorderLine {
    bool slanted = false;
    float k = 0;
    float b = 0;
    int column = 0;

    explicit BorderLine(const cv::Vec4f& line)
    {
        slanted = std::abs(line[2] - line[0]) > 1;
        if (slanted) {
            k = (line[3] - line[1]) / (line[2] - line[0]);
            b = line[1] - line[0] * k;
        } else {
            column = static_cast<int>((line[0] + line[2]) * 0.5f);
        }
    }

    /// The column in `first` .. `last` where the sampled curve comes nearest, the first on ties; `first` for none.
    [[nodiscard]] int crossing(const Points& samples, int first, int last) const
    {
        if (!slanted)
            return column;
        int best = first;
        int best_distance = -1;
        for (int x = std::max(first, 0); x <= last && x < std::ssize(samples); ++x) {
            const float distance = std::abs(samples[x].y - (k * static_cast<float>(x) + b));
            const int whole = std::isfinite(distance) ? static_cast<int>(std::min(distance, 1e9f)) : INT32_MAX;
            if (best_distance < 0 || whole < best_distance) {
                best = x;
                best_distance = whole;
            }
        }
        return best;
    }
};

bool is_present(const cv::Vec4f& line)
{
    return line[3] != 0;
}

Points spline_samples(const Points& knots, int width)
{
    Points queries;
    for (int x = 0; x < width; ++x)
        queries.emplace_back(static_cast<float>(x), 0.f);
    Points samples;
    natural_spline_values(knots, queries, samples);
    return samples;
}

/// The mean square miss of the spline `values` of `points` between each two neighbouring control points, both ends
/// included; not a number for a span without values.
std::vector<float> span_errors(const Points& points, const Points& values, const Points& controls)
{
    std::vector<float> errors;
    for (std::size_t span = 1; span < controls.size(); ++span) {
        float sum = 0;
        int count = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i].x >= controls[span - 1].x && values[i].x <= controls[span].x) {
                const float miss = values[i].y - points[i].y;
                sum += miss * miss;
                ++count;
            }
        }
        errors.push_back(sum / static_cast<float>(count));
    }
    return errors;
}

/// The point to add to the span that ends at control point `end`: the first point from the span's middle on, or the
/// one before it where that is the span's end. None when no point lies inside the span.
std::optional<cv::Point2f> point_to_add(const Points& points, const Points& controls, std::size_t end)
{
    const float from = controls[end - 1].x;
    const float to = controls[end].x;
    auto found = std::lower_bound(points.begin(), points.end(), cv::Point2f((from + to) * 0.5f, -1.f), less_x_then_y);
    if (found != points.end() && found->x > from && found->x < to)
        return *found;
    if (found != points.begin() && std::prev(found)->x > from && std::prev(found)->x < to)
        return *std::prev(found);
    return std::nullopt;
}

Points columns_of(const Points& samples, float start, float end)
{
    const int first = std::max(0, static_cast<int>(start));
    const int last = std::min(static_cast<int>(end), static_cast<int>(samples.size()) - 1);
    Points kept;
    for (int x = first; x <= last; ++x)
        kept.push_back(samples[x]);
    return kept;
}

/// Replaces the page's two control-point lists by their dense splines, from the spine to the border crossing. False,
/// leaving both lists, when either has too few points for a spline.
bool fit_curves_to_border(Points& top, Points& bottom, cv::Vec4f first_line, cv::Vec4f second_line, int width,
                          bool left_page, int top_outer_end, int bottom_outer_end)
{
    if (first_line[0] > second_line[0])
        std::swap(first_line, second_line);
    const Points top_samples = spline_samples(top, width);
    const Points bottom_samples = spline_samples(bottom, width);
    if (top_samples.empty() || bottom_samples.empty())
        return false;
    const BorderLine first(first_line);
    const BorderLine second(second_line);
    const int last_column = width - 1;
    const auto clamped = [&](int column) { return std::clamp(column, 0, last_column); };
    if (left_page) {
        const int e = clamped(first.crossing(top_samples, 0, std::min(static_cast<int>(top.back().x), last_column)));
        const int o =
            clamped(first.crossing(bottom_samples, 0, std::min(static_cast<int>(bottom.back().x), last_column)));
        const float gap = std::min(std::max(0, top_outer_end - e), std::max(0, bottom_outer_end - o));
        top = columns_of(top_samples, static_cast<float>(e) + gap, top.back().x);
        bottom = columns_of(bottom_samples, static_cast<float>(o) + gap, bottom.back().x);
    } else {
        const int g = clamped(second.crossing(top_samples, std::max(0, static_cast<int>(top.front().x)), last_column));
        const int f =
            clamped(second.crossing(bottom_samples, std::max(0, static_cast<int>(bottom.front().x)), last_column));
        const float gap = std::min(std::max(0, g - top_outer_end), std::max(0, f - bottom_outer_end));
        top = columns_of(top_samples, top.front().x, static_cast<float>(g) - gap);
        bottom = columns_of(bottom_samples, bottom.front().x, static_cast<float>(f) - gap);
    }
    sort_curve_by_x(top);
    sort_curve_by_x(bottom);
    return true;
}

void prepare_page(const EdgeCurveSet& raw, EdgeCurveSet& curves, std::size_t top_index, std::size_t bottom_index,
                  const cv::Vec4f& first_line, const cv::Vec4f& second_line, int width, bool left_page, Points& top,
                  Points& bottom)
{
    if (!is_present(first_line) || !is_present(second_line) || raw[top_index].empty() || raw[bottom_index].empty()) {
        top = raw[top_index];
        bottom = raw[bottom_index];
        return;
    }
    select_control_points(curves[top_index], top, kMostControlPoints, kControlPointErrorPx);
    select_control_points(curves[bottom_index], bottom, kMostControlPoints, kControlPointErrorPx);
    const Points& top_curve = curves[top_index];
    const Points& bottom_curve = curves[bottom_index];
    const auto outer_x = [&](const Points& curve) {
        return static_cast<int>(left_page ? curve.front().x : curve.back().x);
    };
    // The spline needs its knots by x.
    sort_curve_by_x(top);
    sort_curve_by_x(bottom);
    if (!fit_curves_to_border(top, bottom, first_line, second_line, width, left_page, outer_x(top_curve),
                              outer_x(bottom_curve))) {
        top = raw[top_index];
        bottom = raw[bottom_index];
    }
}

/// The spline through the control points at every column from the first to one past the last; fewer than three
/// points are taken as they are.
Points sample_control_point_spline(const Points& controls)
{
    if (controls.size() < 3)
        return controls;
    if (!are_pixel_positions(controls))
        return {};
    const float first = controls.front().x;
    const auto count = static_cast<int>(controls.back().x - first + 1.0f);
    std::vector<int> columns;
    for (int i = 0; i <= count; ++i)
        columns.push_back(static_cast<int>(static_cast<float>(i) + first));
    Points curve;
    ov_spline(controls, columns, curve, 0, 0);
    return curve;
}

/// The longest stretch of the curve without a step of more than 5 pixels; the first of equally long ones.
Points keep_longest_run(const Points& curve)
{
    constexpr double kLargestStepPx = 5;
    std::size_t best_start = 0;
    std::size_t best_length = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (i + 1 == curve.size() || cv::norm(curve[i + 1] - curve[i]) > kLargestStepPx) {
            if (i + 1 - start > best_length) {
                best_start = start;
                best_length = i + 1 - start;
            }
            start = i + 1;
        }
    }
    return {curve.begin() + static_cast<std::ptrdiff_t>(best_start),
            curve.begin() + static_cast<std::ptrdiff_t>(best_start + best_length)};
}

/// Drops the points before the last one left of `x` (the left page's outer border), or none if no point is.
void keep_from_last_left_of(Points& curve, float x)
{
    const auto after = std::ranges::find_if(curve, [x](const cv::Point2f& point) { return point.x >= x; });
    if (after != curve.begin())
        curve.erase(curve.begin(), std::prev(after));
}

/// Drops every point from the first one right of `x`.
void drop_from_first_right_of(Points& curve, float x)
{
    curve.erase(std::ranges::find_if(curve, [x](const cv::Point2f& point) { return point.x > x; }), curve.end());
}

/// The curves made from the caller's control points and cut at the three lines. Returns -1 when a curve comes out
/// empty.
int prepare_from_control_points(Points& left_top, Points& right_top, Points& left_bottom, Points& right_bottom,
                                const cv::Vec4f& center_line, const cv::Vec4f& left_line, const cv::Vec4f& right_line,
                                EdgeCurveSet& control_points)
{
    sort_curves_by_x(control_points);
    const std::array<Points*, 4> prepared{&left_top, &right_top, &left_bottom, &right_bottom};
    constexpr std::array<std::size_t, 4> kEntries{2, 0, 3, 1};
    for (std::size_t i = 0; i < prepared.size(); ++i)
        *prepared[i] = keep_longest_run(sample_control_point_spline(control_points[kEntries[i]]));
    const auto all_present = [&] {
        for (Points* curve : prepared) {
            if (curve->empty())
                return false;
            sort_curve_by_x(*curve);
        }
        return true;
    };
    if (!all_present())
        return -1;
    const auto whole = [](float value) { return static_cast<float>(static_cast<int>(value)); };
    keep_from_last_left_of(left_top, whole(left_line[0]));
    keep_from_last_left_of(left_bottom, whole(left_line[2]));
    drop_from_first_right_of(right_top, whole(right_line[0]));
    drop_from_first_right_of(right_bottom, whole(right_line[2]));
    if (!all_present())
        return -1;
    drop_from_first_right_of(left_top, whole(center_line[0]));
    drop_from_first_right_of(left_bottom, whole(center_line[2]));
    keep_from_last_left_of(right_top, whole(center_line[0]));
    keep_from_last_left_of(right_bottom, whole(center_line[2]));
    return all_present() ? 0 : -1;
}

cv::Vec4f line_of(const Points& points)
{
    if (points.size() < 2)
        return {};
    return {points[0].x, points[0].y, points[1].x, points[1].y};
}

/// The point at arc length `s` along the curve, walking on from `segment` with the length `before` it.
cv::Point2f point_at_arc(const Points& curve, double s, std::size_t& segment, double& before)
{
    for (; segment + 1 < curve.size(); ++segment) {
        const cv::Point2f& a = curve[segment];
        const cv::Point2f& b = curve[segment + 1];
        const auto length = static_cast<double>(static_cast<float>(cv::norm(b - a)));
        if (before + length > s) {
            const double t = (before + length - s) / length;
            return {static_cast<float>(t * a.x) + static_cast<float>((1 - t) * b.x),
                    static_cast<float>(t * a.y) + static_cast<float>((1 - t) * b.y)};
        }
        before += length;
    }
    return {kBeyondSourcePx, 0};
}

int unfold_spread_pages(const cv::Mat& source, cv::Mat& left_page, cv::Mat& right_page, Points& left_top,
                        const Points& right_top, Points& left_bottom, const Points& right_bottom)
{
    if (left_top.empty() || right_top.empty() || left_bottom.empty() || right_bottom.empty())
        return -1;
    const double left_width = std::min(cv::arcLength(left_top, false), cv::arcLength(left_bottom, false));
    const double right_width = std::min(cv::arcLength(right_top, false), cv::arcLength(right_bottom, false));
    if (!(left_width >= 1) || !(right_width >= 1))
        return -1;
    // A page that cannot be unfolded stays empty, and the size check turns it down.
    std::ignore = unfold_page_between_curves(source, right_page, right_top, right_bottom, right_width);

    cv::Mat mirrored;
    cv::flip(source, mirrored, 1);
    const auto width = static_cast<float>(mirrored.cols);
    const auto mirror = [&](Points& curve) {
        for (cv::Point2f& point : curve)
            point.x = width - point.x;
        sort_curve_by_x(curve);
    };
    mirror(left_top);
    mirror(left_bottom);
    cv::Mat unfolded;
    if (unfold_page_between_curves(mirrored, unfolded, left_top, left_bottom, left_width) == 0)
        cv::flip(unfolded, left_page, 1);
    mirror(left_top);
    mirror(left_bottom);
    return 0;
}

} // namespace

int select_control_points(Points& points, Points& control_points, std::size_t max_count, float error_px)
{
    if (points.size() < max_count) {
        control_points = points;
        return -1;
    }
    sort_curve_by_x(points);
    if (points.size() == max_count) {
        control_points = points;
        return 0;
    }
    // From both ends, halve the span that the spline misses most until it misses none by `error_px`. The spline needs
    // four points, so the first two halvings both fall to the leftmost span.
    Points controls{points.front(), points.back()};
    std::size_t span = 1;
    while (controls.size() < max_count) {
        const std::optional<cv::Point2f> added = point_to_add(points, controls, span);
        if (!added)
            break;
        controls.insert(std::upper_bound(controls.begin(), controls.end(), *added, less_x_then_y), *added);

        Points values;
        natural_spline_values(controls, points, values);
        const std::vector<float> errors = span_errors(points, values, controls);
        // The first of the worst spans that can still take a point; a span with no value (no spline yet) stays the
        // candidate, since nothing compares greater than it.
        std::optional<std::size_t> worst;
        for (std::size_t i = 0; i < errors.size(); ++i) {
            if (point_to_add(points, controls, i + 1) && (!worst || errors[i] > errors[*worst]))
                worst = i;
        }
        if (!worst || error_px > errors[*worst])
            break;
        span = *worst + 1;
    }
    control_points = controls;
    return 0;
}

int prepare_edge_curves(const cv::Mat& image, Points& left_top, Points& right_top, Points& left_bottom,
                        Points& right_bottom, const cv::Vec4f& center_line, const cv::Vec4f& left_line,
                        const cv::Vec4f& right_line, EdgeCurveSet& curves, EdgeCurveSet& control_points,
                        bool curve_mode)
{
    if (!curve_mode) {
        CV_Assert(control_points.size() == 4);
        return prepare_from_control_points(left_top, right_top, left_bottom, right_bottom, center_line, left_line,
                                           right_line, control_points);
    }
    CV_Assert(curves.size() == 4);
    const EdgeCurveSet raw = curves;
    prepare_page(raw, curves, 2, 3, left_line, center_line, image.cols, true, left_top, left_bottom);
    prepare_page(raw, curves, 0, 1, center_line, right_line, image.cols, false, right_top, right_bottom);
    const auto last_row = static_cast<float>(image.rows - 1);
    for (Points* curve : {&left_top, &right_top, &left_bottom, &right_bottom}) {
        for (cv::Point2f& point : *curve)
            point.y = std::min(last_row, std::max(0.f, point.y));
    }
    return 0;
}

int unfold_page_between_curves(const cv::Mat& source, cv::Mat& page, const Points& top, const Points& bottom,
                               double width)
{
    const auto height = static_cast<float>(cv::norm(top.front() - bottom.front()));
    const int rows = std::isfinite(height) ? static_cast<int>(std::min(height, 1e6f)) : 0;
    const int cols = std::isfinite(width) ? static_cast<int>(std::min(width, 1e6)) : 0;
    if (height == 0 || rows < 1 || cols < kLeastPageColumns)
        return -1;

    const cv::Size coarse = rows < 9 ? cv::Size(cols, rows) : cv::Size(cols / kMapCellPx, rows / kMapCellPx);
    cv::Mat map(coarse, CV_32FC2);
    std::size_t top_segment = 0;
    std::size_t bottom_segment = 0;
    double top_before = 0;
    double bottom_before = 0;
    const float row_step = 1.f / static_cast<float>(coarse.height);
    for (int c = 0; c < coarse.width; ++c) {
        const double s = static_cast<double>(kMapCellPx) * c;
        const cv::Point2f p = point_at_arc(top, s, top_segment, top_before);
        const cv::Point2f q = point_at_arc(bottom, s, bottom_segment, bottom_before);
        for (int r = 0; r < coarse.height; ++r)
            map.at<cv::Point2f>(r, c) = p - (p - q) * (static_cast<float>(r) * row_step);
    }
    cv::Mat full;
    cv::resize(map, full, {cols, rows}, 0, 0, cv::INTER_LINEAR);
    cv::remap(source, page, full, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    return 0;
}

void trim_spine_and_match_heights(const cv::Mat& left, const cv::Mat& right, cv::Mat& left_page, cv::Mat& right_page)
{
    const cv::Mat inner_left = left(cv::Rect(0, 0, left.cols - kSpineMarginColumns, left.rows - 1)).clone();
    const cv::Mat inner_right =
        right(cv::Rect(kSpineMarginColumns, 0, right.cols - kSpineMarginColumns, right.rows - 1)).clone();
    const int height = std::max(inner_left.rows, inner_right.rows);
    cv::resize(inner_left, left_page, {inner_left.cols, height}, 0, 0, cv::INTER_LINEAR);
    cv::resize(inner_right, right_page, {inner_right.cols, height}, 0, 0, cv::INTER_LINEAR);
}

int unfold_pages_by_edge_curves(const cv::Mat& source, cv::Mat& left_page, cv::Mat& right_page, const Points& left_line,
                                const Points& center_line, const Points& right_line, EdgeCurveSet& curves,
                                EdgeCurveSet& control_points)
{
    if (curves.size() != 4)
        return -2;
    Points left_top;
    Points right_top;
    Points left_bottom;
    Points right_bottom;
    if (prepare_edge_curves(source, left_top, right_top, left_bottom, right_bottom, line_of(center_line),
                            line_of(left_line), line_of(right_line), curves, control_points, true) != 0)
        return -2;
    cv::Mat left;
    cv::Mat right;
    if (unfold_spread_pages(source, left, right, left_top, right_top, left_bottom, right_bottom) != 0)
        return -3;
    if (std::min({left.rows, left.cols, right.rows, right.cols}) < kLeastPagePx)
        return -1;

    // A page keeps its whole width, however much of the picture it fills: a page photographed close up is wider than
    // half the picture, and cutting it there would lose a third of its text.
    for (cv::Mat* page : {&left, &right})
        *page = (*page)(cv::Rect(0, kTopMarginRows, page->cols, page->rows - kTopMarginRows));
    trim_spine_and_match_heights(left, right, left_page, right_page);
    return 0;
}

} // namespace skcv
