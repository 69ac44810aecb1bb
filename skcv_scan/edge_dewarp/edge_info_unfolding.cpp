#include "skcv_scan/edge_dewarp/edge_info_unfolding.h"

#include "skcv_scan/base/ov_curve.h"
#include "skcv_scan/edge_dewarp/edge_unfolding.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

constexpr int kTopMarginRows = 10;
constexpr int kLeastEdgePoints = 4;
constexpr int kLeastPageColumns = kSpineMarginColumns + 2;
constexpr int kLeastPageRows = kTopMarginRows + 2;

/// The fitted curve at every column 0 .. width - 1.
Points fitted_columns(const Points& curve, int width)
{
    const int n = std::min(static_cast<int>(curve.size()), 8) - 3;
    cv::Mat coeffs;
    double mean = 0;
    double std_dev = 0;
    polyfit_normalized(curve, coeffs, mean, std_dev, n);
    Points columns;
    for (int x = 0; x < width; ++x)
        columns.emplace_back(static_cast<float>(x), 0.f);
    polyval_normalized(coeffs, columns, n, mean, std_dev);
    return columns;
}

struct Line {
    bool slanted = false;
    float k = 0;
    float b = 0;
    float min_x = 0;
    float max_x = 0;

    explicit Line(const Points& points)
    {
        const cv::Point2f& p0 = points[0];
        const cv::Point2f& p1 = points[1];
        slanted = std::abs(p1.x - p0.x) > 1;
        if (slanted) {
            k = (p1.y - p0.y) / (p1.x - p0.x);
            b = p0.y - p0.x * k;
        }
        min_x = std::min(p0.x, p1.x);
        max_x = std::max(p0.x, p1.x);
    }

    [[nodiscard]] int crossing(const Points& fitted, int lo, int hi) const
    {
        if (!slanted)
            return static_cast<int>((min_x + max_x) * 0.5f);
        if (lo >= hi)
            return 0;
        int best = lo;
        long long best_distance = -1;
        for (int x = lo; x < hi; ++x) {
            const float distance = std::abs(fitted[x].y - (k * static_cast<float>(x) + b));
            const long long whole = std::isfinite(distance) ? static_cast<long long>(std::min(distance, 1e15f)) : -2;
            if (whole >= 0 && (best_distance < 0 || whole < best_distance)) {
                best = x;
                best_distance = whole;
            }
        }
        return best;
    }
};

void resample_edge_arclength(const Points& edge, std::vector<float>& arc, Points& samples, int first, int end)
{
    samples.resize(static_cast<std::size_t>(end - first));
    for (int x = first; x < end; ++x)
        samples[x - first] = {static_cast<float>(x), 0.f};
    const int n = std::min(static_cast<int>(edge.size()), 14) - 3;
    cv::Mat coeffs;
    double mean = 0;
    double std_dev = 0;
    polyfit_normalized(edge, coeffs, mean, std_dev, n);
    polyval_normalized(coeffs, samples, n, mean, std_dev);
    arc.resize(samples.size());
    arc[0] = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        arc[i] = arc[i - 1] + static_cast<float>(cv::norm(samples[i] - samples[i - 1]));
}

/// An edge that the unfolding can walk: enough points, running left to right.
bool is_walkable(const Points& edge)
{
    return std::ssize(edge) >= kLeastEdgePoints &&
           static_cast<int>(edge.back().x) > static_cast<int>(edge.front().x) + 1;
}

void unfold_page_between_edges(const cv::Mat& source, cv::Mat& page, const Points& top_edge, const Points& bottom_edge)
{
    std::vector<float> top_arc;
    std::vector<float> bottom_arc;
    Points top;
    Points bottom;
    resample_edge_arclength(top_edge, top_arc, top, static_cast<int>(top_edge.front().x),
                            static_cast<int>(top_edge.back().x));
    resample_edge_arclength(bottom_edge, bottom_arc, bottom, static_cast<int>(bottom_edge.front().x),
                            static_cast<int>(bottom_edge.back().x));
    const float top_length = top_arc.back();
    const float bottom_length = bottom_arc.back();
    int width = static_cast<int>((top_length + bottom_length) * 0.5f);
    int height = static_cast<int>(cv::norm(top[0] - bottom[0]));
    if (width > source.cols || height > source.rows) {
        width = source.cols;
        height = source.rows;
    }
    CV_Assert(width > 0 && height > 0);
    cv::Mat grid(height, width, CV_32FC2);
    std::size_t k_top = 0;
    std::size_t k_bottom = 0;
    const float y0 = top[0].y;
    const float shift = std::ceil(y0) - y0;
    for (int c = 0; c < width; ++c) {
        const float t = static_cast<float>(c) / static_cast<float>(width);
        while (k_top + 1 < top.size() && t * top_length > top_arc[k_top])
            ++k_top;
        while (k_bottom + 1 < bottom.size() && t > bottom_arc[k_bottom] / bottom_length)
            ++k_bottom;
        const cv::Point2f& a = top[k_top];
        const cv::Point2f& b = bottom[k_bottom];
        const float angle = std::atan2(b.y - a.y, b.x - a.x);
        const double step = static_cast<double>(static_cast<float>(cv::norm(a - b))) / height;
        for (int j = 0; j < height; ++j) {
            const auto along = static_cast<float>((static_cast<float>(j) + shift) * step);
            grid.at<cv::Point2f>(j, c) = {a.x + std::cos(angle) * along, a.y + std::sin(angle) * along};
        }
    }
    cv::remap(source, page, grid, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
}

} // namespace

void cut_page_edges_between_lines(int width, const Points& near_line, const Points& far_line, const Points& top,
                                  const Points& bottom, Points& top_edge, Points& bottom_edge)
{
    const Points top_fit = fitted_columns(top, width);
    const Points bottom_fit = fitted_columns(bottom, width);
    const Line near(near_line);
    const Line far(far_line);
    const int margin = width / 25;
    const int lo = std::max(0, static_cast<int>(near.min_x) - margin);
    const int hi = std::min(static_cast<int>(far.max_x) + margin, width - 1);
    const auto clamped = [&](int column) { return std::clamp(column, 0, width - 1); };
    const int a = clamped(near.crossing(top_fit, lo, hi));
    const int c = clamped(near.crossing(bottom_fit, lo, hi));
    const int f = clamped(far.crossing(top_fit, lo, hi));
    const int e = clamped(far.crossing(bottom_fit, lo, hi));
    const auto cut = [](const Points& fit, const Points& curve, int from, int to, Points& edge) {
        edge.push_back(fit[from]);
        for (const cv::Point2f& point : curve) {
            if (static_cast<float>(from) <= point.x && point.x <= static_cast<float>(to))
                edge.push_back(point);
        }
        edge.push_back(fit[to]);
    };
    cut(top_fit, top, a, f, top_edge);
    cut(bottom_fit, bottom, c, e, bottom_edge);
}

int unfold_pages_by_edge_info(const cv::Mat& source, cv::Mat& left_page, cv::Mat& right_page, const Points& left_line,
                              const Points& center_line, const Points& right_line, const std::vector<Points>& curves)
{
    const auto is_line = [](const Points& line) { return line.size() == 2; };
    if (!is_line(left_line) || !is_line(center_line) || !is_line(right_line) || curves.size() != 4 ||
        std::ranges::any_of(curves, [](const Points& curve) { return std::ssize(curve) < kLeastEdgePoints; }) ||
        source.cols < 1)
        return -1;

    Points left_top;
    Points left_bottom;
    Points right_top;
    Points right_bottom;
    cut_page_edges_between_lines(source.cols, left_line, center_line, curves[2], curves[3], left_top, left_bottom);
    cut_page_edges_between_lines(source.cols, center_line, right_line, curves[0], curves[1], right_top, right_bottom);
    // Crossed lines turn an edge round; such a page is no page.
    if (!is_walkable(left_top) || !is_walkable(left_bottom) || !is_walkable(right_top) || !is_walkable(right_bottom))
        return -1;

    cv::Mat left;
    cv::Mat right;
    unfold_page_between_edges(source, left, left_top, left_bottom);
    unfold_page_between_edges(source, right, right_top, right_bottom);
    if (std::min(left.cols, right.cols) < kLeastPageColumns || std::min(left.rows, right.rows) < kLeastPageRows)
        return -1;

    // As in the flattening from detected edges, a page wider than half the picture keeps its whole width.
    for (cv::Mat* page : {&left, &right})
        *page = page->rowRange(kTopMarginRows, page->rows);
    trim_spine_and_match_heights(left, right, left_page, right_page);
    return 0;
}

} // namespace skcv
