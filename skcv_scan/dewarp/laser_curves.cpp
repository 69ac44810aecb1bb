#include "skcv_scan/dewarp/laser_curves.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/ov_curve.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/dewarp/diagnostics.h"
#include "skcv_scan/dewarp/mask_kernels.h"
#include "skcv_scan/dewarp/work_frame.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <optional>

namespace skcv {
namespace {

constexpr int kMinLineSpacingRows = 100;
constexpr int kSteadyRunColumns = 7;
constexpr int kOverlapColumns = 100;
constexpr int kMaxJumpRows = 40;

bool shows_all_lines(const std::vector<int>& rows)
{
    return rows.size() == kLaserLineCount && rows[1] - rows[0] >= kMinLineSpacingRows &&
           rows[2] - rows[1] >= kMinLineSpacingRows;
}

/// The columns that show all lines, as their three neighbours on each side do.
std::vector<int> steady_columns(const RowsByColumn& columns)
{
    cv::Mat1b reliable(1, static_cast<int>(columns.size()));
    std::ranges::transform(columns, reliable.begin(), shows_all_lines);
    cv::Mat1b run;
    cv::filter2D(reliable, run, -1, cv::Mat::ones(1, kSteadyRunColumns, CV_32F));

    std::vector<int> steady;
    for (int x = 0; x < run.cols; ++x) {
        if (run(x) == kSteadyRunColumns)
            steady.push_back(x);
    }
    return steady;
}

/// The set pixel of the column that is nearest to `row`, the upper one of two.
std::optional<int> nearest_set_row(const cv::Mat& mask, int column, int row)
{
    for (int distance = 0; distance <= kMaxJumpRows; ++distance) {
        for (const int y : {row - distance, row + distance}) {
            if (y >= 0 && y < mask.rows && mask.at<uchar>(y, column))
                return y;
        }
    }
    return std::nullopt;
}

std::vector<CurveLine> follow_lines(const cv::Mat& mask, const std::vector<cv::Point>& starts, int left_end,
                                    int right_end)
{
    std::vector<CurveLine> curves;
    for (const cv::Point start : starts) {
        CurvePoints points{start};
        extend_line(mask, start, points, -1, left_end);
        extend_line(mask, start, points, 1, right_end);
        std::ranges::sort(points, curve_point_before);
        curves.push_back({std::move(points)});
    }
    return curves;
}

int mean_column(const std::vector<CurveLine>& left, const std::vector<CurveLine>& right)
{
    double sum = 0;
    double count = 0;
    for (const auto* page : {&left, &right}) {
        for (const CurveLine& curve : *page) {
            for (const cv::Point2f& point : curve.m_line) {
                sum += point.x;
                ++count;
            }
        }
    }
    return static_cast<int>(sum / count);
}

} // namespace

int get_left_right_laser_curves(const cv::Mat& global_mask, const cv::Mat& local_mask, const PageRegion& region,
                                std::vector<CurveLine>& left, std::vector<CurveLine>& right, int hint)
{
    constexpr const char* kFunction = "get_left_right_laser_curves";
    trace(4, kFunction, 1626);
    trace(4, kFunction, 1637);
    std::vector<cv::Point> left_starts;
    std::vector<cv::Point> right_starts;
    const int span_middle = get_reliable_points(global_mask, region, left_starts, right_starts, hint);
    int centre = hint > 0 ? hint : span_middle;
    if (cfg::read_param("_is_calib_b_", false))
        centre = kWorkCentreColumn;

    trace(4, kFunction, 1651);
    get_extended_curves(local_mask, left_starts, right_starts, left, right, centre);
    centre = hint > 0 ? hint : mean_column(left, right);

    trace(4, kFunction, 1683);
    get_extended_curves(local_mask, left_starts, right_starts, left, right, centre);
    return centre;
}

int get_reliable_points(const cv::Mat& global_mask, const PageRegion& region, std::vector<cv::Point>& left_starts,
                        std::vector<cv::Point>& right_starts, int hint)
{
    constexpr AssertionSite site{"get_reliable_points"};
    const RowsByColumn columns = rows_by_column(global_mask);
    std::vector<int> steady = steady_columns(columns);

    int left = std::max(region.left, steady.empty() ? -1 : steady.front());
    int right = std::min(region.right, steady.empty() ? -1 : steady.back());
    site.require(left < right, "L < R", 1489);
    if (hint > 0) {
        site.require(left < hint && hint < right, "L<cent_col && R>cent_col", 1492);
        const int reach = std::min(hint - left, right - hint);
        left = hint - reach;
        right = hint + reach;
    }

    // The middle of each page is the place farthest from both the gutter and the fingers.
    const double quarter = (right - left) * 0.25;
    std::erase_if(steady, [&](int x) { return x < cvCeil(left + quarter) || x >= cvFloor(right - quarter); });
    site.require(!steady.empty() && steady.front() > 0, "L_cent > 0 && R_cent > 0", 1511);

    for (const int y : columns[steady.front()])
        left_starts.emplace_back(steady.front(), y);
    for (const int y : columns[steady.back()])
        right_starts.emplace_back(steady.back(), y);
    site.require(left_starts.size() == kLaserLineCount && right_starts.size() == kLaserLineCount,
                 "leftPts.size() == 3 && rightPts.size() == 3", 1524);
    return nearest_pixel((left + right) * 0.5);
}

void get_extended_curves(const cv::Mat& local_mask, const std::vector<cv::Point>& left_starts,
                         const std::vector<cv::Point>& right_starts, std::vector<CurveLine>& left,
                         std::vector<CurveLine>& right, int centre_column)
{
    trace(5, "get_extended_curves", 1579);
    left = follow_lines(local_mask, left_starts, -1, centre_column + kOverlapColumns);
    right = follow_lines(local_mask, right_starts, centre_column - kOverlapColumns, local_mask.cols);
    trace(4, "get_extended_curves", 1609);
}

void extend_line(const cv::Mat& local_mask, cv::Point start, CurvePoints& points, int step, int end_column)
{
    if ((end_column - step - start.x) * step < 0)
        throw SKCV_Exception(kLaserExtractError, "extend_line err", "", "laser_extract.sourcefile", 1538);
    int row = start.y;
    for (int x = start.x + step; x != end_column && x >= 0 && x < local_mask.cols; x += step) {
        if (const std::optional<int> found = nearest_set_row(local_mask, x, row)) {
            row = *found;
            points.push_back(cv::Point(x, row));
        }
    }
}

int search_max_local_step(const std::vector<int>& values, int first, int last, int half_window, int direction,
                          float ratio)
{
    constexpr AssertionSite site{"search_max_local_step"};
    const int size = static_cast<int>(values.size());
    site.require(first >= 0 && last < size && last >= first, "L >= 0 && R <= (data.size() - 1) && (R >= L)", 458);

    bool found = false;
    int peak = first;
    int foot = first;
    for (int i = first; i <= last && half_window > 0; ++i) {
        const auto begin = values.begin() + std::max(i - half_window, 0);
        const auto end = values.begin() + std::min(i + half_window, size);
        const auto highest = std::max_element(begin, end);
        const auto lowest = std::min_element(begin, end);
        if (*highest - *lowest <= values[peak] - values[foot])
            continue;
        found = true;
        if ((lowest - highest) * direction > 0) {
            peak = static_cast<int>(highest - values.begin());
            foot = static_cast<int>(lowest - values.begin());
        }
    }
    site.require(found, "MinMax_found_flag", 477);

    const float level = static_cast<float>(values[foot]) + ratio * static_cast<float>(values[peak] - values[foot]);
    int index = peak;
    while (index != foot && static_cast<float>(values[index]) >= level)
        index += direction;
    return index;
}

} // namespace skcv
