#include "skcv_scan/edge_dewarp/edge_refinement.h"

#include "skcv_scan/edge_dewarp/contour_network.h"
#include "skcv_scan/edge_dewarp/control_points.h"
#include "skcv_scan/edge_dewarp/spline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace skcv {
namespace {

constexpr int kEdgeCoefficients = 6;
constexpr int kSmoothCoefficients = 9;
constexpr int kGrowRows = 41;
constexpr float kBorderScore = 80;
constexpr int kSearchRows = 2;
constexpr float kControlPointErrorPx = 0.1f;
constexpr int kTopControlBase = 20;
constexpr int kLeastControlPoints = 10;
constexpr std::size_t kInnerTenth = 1;
constexpr std::size_t kOuterTenths = 9;

constexpr float kLastFrameRow = kContourFramePx - 1;

/// Whether a continued point still lies in the frame that the edges are traced in. A polynomial carried far past the
/// points it was fitted to can run off the picture, and there the spine's line no longer tells where the page ends:
/// an edge continued out there also runs past the spine.
bool inside_frame(const cv::Point2f& point)
{
    return point.y >= 0 && point.y <= kLastFrameRow;
}

float fitted_y(const NormPolyCurve& curve, float x)
{
    EdgePoints point{{x, 0.f}};
    polyval_normalized(curve.coeffs, point, kEdgeCoefficients, curve.x_mean, curve.x_std);
    return point[0].y;
}

/// The variance of the y values; not a number for no points.
float y_variance(const EdgePoints& edge)
{
    float sum = 0;
    for (const cv::Point2f& point : edge)
        sum += point.y;
    const float mean = sum / static_cast<float>(edge.size());
    float squares = 0;
    for (const cv::Point2f& point : edge) {
        const double deviation = point.y - mean;
        squares += static_cast<float>(deviation * deviation);
    }
    return squares / static_cast<float>(edge.size());
}

} // namespace

void clip_edge_to_sides(EdgePoints& edge, NormPolyCurve left, NormPolyCurve right)
{
    if (edge.empty())
        return;
    const auto count = std::ssize(edge);
    std::ptrdiff_t begin = 0;
    if (!is_missing(left)) {
        begin = count;
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            if (line_x_at(left, edge[i].y) - edge[i].x <= 0) {
                begin = i;
                break;
            }
        }
    }
    std::ptrdiff_t end = count - 1;
    if (!is_missing(right)) {
        end = -1;
        for (std::ptrdiff_t i = count - 1; i >= 0; --i) {
            if (line_x_at(right, edge[i].y) - edge[i].x >= 0) {
                end = i;
                break;
            }
        }
    }
    if (begin > end) {
        edge.clear();
        return;
    }
    edge = EdgePoints(edge.begin() + begin, edge.begin() + end + 1);
}

void extend_edge_to_spine(EdgePoints& edge, NormPolyCurve curve, NormPolyCurve spine, int x_limit, bool toward_right)
{
    if (is_missing(spine) || edge.empty() || is_missing(curve))
        return;
    EdgePoints added;
    if (toward_right) {
        const int start = static_cast<int>(edge.back().x + 0.5f) + 1;
        for (int x = start; x < x_limit; ++x) {
            const cv::Point2f point(static_cast<float>(x), fitted_y(curve, static_cast<float>(x)));
            if (!inside_frame(point) || line_x_at(spine, point.y) - point.x <= 0)
                break;
            added.push_back(point);
        }
    } else {
        const int start = static_cast<int>(edge.front().x + 0.5f) - 1;
        for (int x = start; x > x_limit; --x) {
            const cv::Point2f point(static_cast<float>(x), fitted_y(curve, static_cast<float>(x)));
            if (!inside_frame(point) || line_x_at(spine, point.y) - point.x >= 0)
                break;
            added.push_back(point);
        }
    }
    edge.insert(edge.end(), added.begin(), added.end());
    std::sort(edge.begin(), edge.end(), less_x);
}

void refine_edge_by_gradient(const cv::Mat& gradient, cv::Mat& edge_map, int width, int height, EdgePoints& edge,
                             bool is_top, bool is_left_page)
{
    if (edge.empty())
        return;
    NormPolyCurve local;
    polyfit_normalized(edge, local.coeffs, local.x_mean, local.x_std, kEdgeCoefficients);
    EdgePoints columns;
    if (cv::checkRange(local.coeffs)) {
        const int first = std::max(0, static_cast<int>(edge.front().x));
        for (int x = first; static_cast<float>(x) < edge.back().x && x < width; ++x)
            columns.emplace_back(static_cast<float>(x), 0.f);
    }
    if (columns.size() < 2) {
        edge.clear();
        return;
    }
    polyval_normalized(local.coeffs, columns, kEdgeCoefficients, local.x_mean, local.x_std);

    cv::resize(edge_map, edge_map, {width, height}, 0, 0, cv::INTER_NEAREST);
    cv::dilate(edge_map, edge_map, cv::getStructuringElement(cv::MORPH_ELLIPSE, {1, kGrowRows}));
    cv::Mat score;
    edge_map.convertTo(score, CV_32F, 1.f / 255.f);
    score = score.mul(gradient);
    if (!is_top)
        score = -score;

    std::vector<cv::Point> pixels;
    for (const cv::Point2f& point : columns)
        pixels.emplace_back(static_cast<int>(point.x + 0.5f), static_cast<int>(point.y + 0.5f));
    const auto count = std::ssize(pixels);
    const auto visit = [&](std::ptrdiff_t i, int guide_row) {
        const int x = pixels[i].x;
        for (int r = std::max(guide_row, kSearchRows) - kSearchRows; r < std::min(guide_row + kSearchRows, height - 1);
             ++r) {
            if (score.at<float>(r, x) > kBorderScore)
                pixels[i].y = r;
        }
    };
    if (is_left_page) {
        for (std::ptrdiff_t i = count - 1; i >= 0; --i)
            visit(i, i == count - 1 ? pixels[i].y : pixels[i + 1].y);
    } else {
        for (std::ptrdiff_t i = 0; i < count; ++i)
            visit(i, i == 0 ? pixels[i].y : pixels[i - 1].y);
    }

    edge.clear();
    for (const cv::Point& pixel : pixels)
        edge.emplace_back(static_cast<float>(pixel.x), static_cast<float>(pixel.y));
    cv::Mat coeffs;
    double mean = 0;
    double std_dev = 0;
    polyfit_normalized(edge, coeffs, mean, std_dev, kSmoothCoefficients);
    if (!cv::checkRange(coeffs)) {
        edge.clear();
        return;
    }
    polyval_normalized(coeffs, edge, kSmoothCoefficients, mean, std_dev);
}

int spine_extension_limit(const EdgePoints& other_page_edge, bool toward_right, int last_column)
{
    if (other_page_edge.empty())
        return toward_right ? last_column : 0;
    const std::size_t tenths = toward_right ? kInnerTenth : kOuterTenths;
    return static_cast<int>(other_page_edge[tenths * other_page_edge.size() / 10].x);
}

void split_control_point_budget(EdgePoints first, EdgePoints second, int total, int& first_count, int& second_count,
                                int minimum)
{
    const float ratio = y_variance(first) / y_variance(second);
    const float share = static_cast<float>(total) * ratio / (ratio + 1);
    first_count = std::isfinite(share) ? static_cast<int>(share) : minimum - 1;
    second_count = total - first_count;
    if (first_count < minimum) {
        first_count = minimum;
        second_count = total - minimum;
    }
    if (second_count < minimum) {
        second_count = minimum;
        first_count = total - minimum;
    }
}

ControlPointBudgets spread_control_point_budgets(const EdgePoints& left_top, const EdgePoints& right_top,
                                                 const EdgePoints& left_bottom, const EdgePoints& right_bottom,
                                                 const std::array<std::size_t, 4>& counts)
{
    const auto least = [](std::initializer_list<std::size_t> sizes) { return static_cast<int>(std::min(sizes)); };
    const int top_base = least({std::size_t{kTopControlBase}, counts[0], counts[1]});
    const int bottom_base = least({std::size_t(top_base), counts[2], counts[3]});
    ControlPointBudgets budgets;
    split_control_point_budget(left_top, right_top, 2 * top_base, budgets.left_top, budgets.right_top,
                               kLeastControlPoints);
    split_control_point_budget(left_bottom, right_bottom, 2 * bottom_base, budgets.left_bottom, budgets.right_bottom,
                               kLeastControlPoints);
    return budgets;
}

int pick_control_points(EdgePoints& edge, EdgePoints& control_points, int budget)
{
    if (edge.size() < 2)
        return 1;
    std::sort(edge.begin(), edge.end(), less_x_then_y);
    const EdgePoints picked =
        greedy_control_points(edge, {static_cast<std::size_t>(std::max(budget, 3)), kControlPointErrorPx});
    control_points.insert(control_points.end(), picked.begin(), picked.end());
    return 0;
}

} // namespace skcv
