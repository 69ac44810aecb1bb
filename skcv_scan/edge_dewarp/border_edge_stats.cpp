#include "skcv_scan/edge_dewarp/border_edge_stats.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

constexpr double kCountLevel = 40;
constexpr double kMaskLevel = 50;
constexpr int kOutside = 40;
constexpr unsigned char kEdgeLevel = 120;
constexpr int kLeastRun = 4;

/// The first of `limit` + 1 lines (index by `line_at`) whose count exceeds `threshold`, or `limit` if none before it.
template <typename LineAt>
int first_bright_line(const cv::Mat& count, int limit, double threshold, LineAt line_at)
{
    for (int k = 0; k <= limit; ++k) {
        if (cv::sum(line_at(count, k))[0] > threshold)
            return k;
    }
    return limit;
}

} // namespace

void sample_top_bottom_edges(const cv::Mat& edges, const cv::Mat& mask, Points& top, Points& bottom, int first_row,
                             int last_row, unsigned char threshold)
{
    const auto hit = [&](int x, int y) {
        return edges.at<unsigned char>(y, x) > threshold && mask.at<unsigned char>(y, x) > kMaskLevel;
    };
    for (int x = 0; x < edges.cols; x += 3) {
        int upper = first_row;
        while (upper <= last_row && !hit(x, upper))
            ++upper;
        if (upper > last_row)
            continue;
        int lower = last_row;
        const int stop = std::max(upper + 1, first_row);
        while (lower >= stop && !hit(x, lower))
            --lower;
        if (lower < stop)
            continue;
        top.emplace_back(static_cast<float>(x), static_cast<float>(upper));
        bottom.emplace_back(static_cast<float>(x), static_cast<float>(lower));
    }
}

void group_edge_samples(const Points& samples, Points& grouped, int max_step, int least_run, cv::Vec4f bounds)
{
    if (samples.size() < 2)
        return;
    Points run;
    const auto close_run = [&] {
        if (static_cast<int>(run.size()) > least_run)
            grouped.insert(grouped.end(), run.begin(), run.end());
        run.clear();
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i > 0 && !(std::abs(samples[i].y - samples[i - 1].y) < static_cast<float>(max_step)))
            close_run();
        if (samples[i].x >= bounds[0] && samples[i].x <= bounds[1])
            run.push_back(samples[i]);
    }
    close_run();
}

void find_edge_ends(Points& points, cv::Point2f& left_end, cv::Point2f& right_end, int middle, int least_jump,
                    cv::Vec4f bounds)
{
    CV_Assert(!points.empty());
    const int n = static_cast<int>(points.size());
    middle = std::clamp(middle, 0, n - 1);
    const float width = bounds[1] - bounds[0];
    const auto split_left = static_cast<float>(static_cast<int>(bounds[0] + width * 0.3));
    const auto split_right = static_cast<float>(static_cast<int>(bounds[0] + width * 0.7));
    const auto jumps = [&](int a, int b) {
        return std::abs(points[a].y - points[b].y) > static_cast<float>(least_jump);
    };

    left_end = middle <= 1 ? points[middle] : points[1];
    for (int j = middle; middle > 1 && j >= 2; --j) {
        if (jumps(j, j - 1) && points[j - 1].x < split_left) {
            left_end = points[j];
            break;
        }
    }
    right_end = n - 1 <= middle ? points[middle] : points[n - 1];
    for (int j = middle; n - 1 > middle && j <= n - 2; ++j) {
        if (jumps(j, j + 1) && points[j + 1].x > split_right) {
            right_end = points[j];
            break;
        }
    }
    std::erase_if(points, [&](const cv::Point2f& p) { return p.x < left_end.x || p.x > right_end.x; });
}

int get_page_edge_stats(PageEdgeCache& cache, const cv::Mat& image, cv::Vec4f& bounds, cv::Rect& region, Points& top,
                        Points& bottom, cv::Point2f& top_left, cv::Point2f& top_right, cv::Point2f& bottom_left,
                        cv::Point2f& bottom_right)
{
    const int width = image.cols;
    const int height = image.rows;
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    cv::medianBlur(grey, grey, 5);
    cv::Mat count;
    cv::threshold(grey, count, kCountLevel, 1, cv::THRESH_BINARY);

    const double row_threshold = static_cast<int>(0.1 * width);
    const double column_threshold = static_cast<int>(0.25 * width);
    const int limit = width / 3;
    CV_Assert(height > limit);
    const int first = first_bright_line(count, limit, row_threshold, [](const cv::Mat& m, int k) { return m.row(k); });
    const int last =
        first_bright_line(count, limit, row_threshold, [](const cv::Mat& m, int k) { return m.row(m.rows - 1 - k); });
    const int leftmost =
        first_bright_line(count, limit, column_threshold, [](const cv::Mat& m, int k) { return m.col(k); });
    const int rightmost = first_bright_line(count, limit, column_threshold,
                                            [](const cv::Mat& m, int k) { return m.col(m.cols - 1 - k); });
    const int top_bound = first < limit ? first - kOutside : limit;
    const int bottom_bound = last < limit ? height - last + kOutside : height - limit;
    const int left_bound = leftmost < limit ? leftmost - kOutside : limit;
    const int right_bound = rightmost < limit ? width - rightmost + kOutside : width - limit;
    bounds = cv::Vec4f(static_cast<float>(left_bound), static_cast<float>(right_bound), static_cast<float>(top_bound),
                       static_cast<float>(bottom_bound));
    region = cv::Rect(left_bound, top_bound, right_bound - left_bound, bottom_bound - top_bound);

    const int first_row = std::max(top_bound - height / 40, 0);
    const int last_row = std::min(bottom_bound + height / 40, height - 1);
    cv::Mat edges;
    cv::Canny(grey, edges, 0, 80, 3, false);
    cv::Mat mask;
    cv::threshold(grey, mask, kMaskLevel, 255, cv::THRESH_BINARY);
    cv::erode(mask, mask, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));
    cv::dilate(mask, mask, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5)));
    sample_top_bottom_edges(edges, mask, cache.top_samples, cache.bottom_samples, first_row, last_row, kEdgeLevel);

    group_edge_samples(cache.top_samples, top, height / 400, kLeastRun, bounds);
    group_edge_samples(cache.bottom_samples, bottom, height / 400, kLeastRun, bounds);
    if (!top.empty())
        find_edge_ends(top, top_left, top_right, static_cast<int>(top.size()) / 2, height / 50, bounds);
    if (!bottom.empty())
        find_edge_ends(bottom, bottom_left, bottom_right, static_cast<int>(bottom.size()) / 2, height / 50, bounds);
    return 0;
}

} // namespace skcv
