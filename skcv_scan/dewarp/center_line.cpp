#include "skcv_scan/dewarp/center_line.h"

#include "skcv_scan/base/parallel.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/dewarp/diagnostics.h"
#include "skcv_scan/dewarp/work_frame.h"

#include <glog/logging.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace skcv {
namespace {

constexpr AngleRange kCoarseAngles{-15, 2, 15};
constexpr float kFineStepDegrees = 0.5f;
constexpr float kFineReachDegrees = 10;
constexpr int kWindowReachColumns = 300;
constexpr int kChordStride = 8;
/// Lines are traced in whole rows, so a dip of less than a row can measure as exactly one.
constexpr float kMinDipRowsPerLine = 1.01f;
constexpr float kLastRow = kWorkHeight - 1;

/// The three lines near the centre, in a turned frame. It ends early where a line does.
struct Window {
    int first_column = 0;
    std::vector<cv::Vec3f> rows;
};

/// The lines of the angle that a thread tried last. The search tries some fifty angles on the pool's threads at once,
/// and each angle's lines, turned, filled and sampled, were a dozen vectors of a few kilobytes, which the one heap
/// handed out and took back under its lock.
struct TurnedLines {
    CurvePoints turned;
    CurvePoints filled;
    std::array<CurvePoints, kLaserLineCount> near_centre;
    Window window;
};

/// Good until the thread's next call.
const Window& window_at_angle(const std::vector<CurveLine>& merged, cv::Point centre, float angle)
{
    thread_local TurnedLines lines;
    Window& window = lines.window;
    const cv::Mat turn = work_rotation(angle);
    const int middle = nearest_pixel(map_points({centre}, turn).front().x);
    window.first_column = middle - kWindowReachColumns;
    window.rows.clear();
    if (merged.size() != kLaserLineCount)
        return window;

    int last_column = middle + kWindowReachColumns;
    for (std::size_t i = 0; i < kLaserLineCount; ++i) {
        fill_turned(merged[i], turn, lines.turned, lines.filled);
        last_column = std::min(last_column, static_cast<int>(lines.filled.back().x));
        sample_columns(lines.filled, window.first_column, last_column, lines.near_centre[i]);
    }
    const auto& [first, second, third] = lines.near_centre;
    for (std::size_t i = 0; i < third.size(); ++i)
        window.rows.emplace_back(first[i].y, second[i].y, third[i].y);
    return window;
}

/// By how much the distances between the lines vary across the window.
float unsteadiness(const Window& window)
{
    if (window.rows.empty())
        return std::numeric_limits<float>::infinity();
    const auto spread = [](const cv::Vec3f& y) {
        return std::abs(y[2] - y[0]) + std::abs(y[1] - y[2]) + std::abs(y[0] - y[1]);
    };
    const auto [narrowest, widest] = std::ranges::minmax(window.rows, {}, spread);
    return spread(widest) - spread(narrowest);
}

Dip deepest_dip(const Window& window)
{
    std::vector<float> sums;
    for (const cv::Vec3f& y : window.rows)
        sums.push_back(y[0] + y[1] + y[2]);
    return find_deepest_column(sums);
}

/// The vertical `column` of a frame turned by `angle`, as a line across the work frame.
CurvePoints turn_back(int column, float angle)
{
    const auto x = static_cast<float>(column);
    const CurvePoints ends = map_points({{x, 0}, {x, kLastRow}}, work_rotation(-angle));
    const cv::Point2f along = ends[1] - ends[0];
    const auto at_row = [&](float y) { return cv::Point2f(ends[0].x + (y - ends[0].y) / along.y * along.x, y); };
    return {at_row(0), at_row(kLastRow)};
}

} // namespace

void get_center_line(const std::vector<CurveLine>& merged, cv::Point centre, CurvePoints& center_line)
{
    trace(4, "get_center_line", 921);
    if (cfg::read_param("_laser_dewarp_force_using_guide_line_b_", false) && center_line.size() == 2) {
        LOG(INFO) << "[INFO] force using guide line.";
        return;
    }

    const float coarse = search_rotate_angle(merged, centre, kCoarseAngles);
    const float angle =
        search_rotate_angle(merged, centre, {coarse - kFineReachDegrees, kFineStepDegrees, coarse + kFineReachDegrees});
    const Window& window = window_at_angle(merged, centre, angle);
    const Dip dip = deepest_dip(window);

    // A flat sheet has no dip, so every angle scores alike and the winner would be noise.
    if (dip.rows < kMinDipRowsPerLine * kLaserLineCount)
        center_line = turn_back(centre.x, 0);
    else
        center_line = turn_back(window.first_column + dip.index, angle);
}

float search_rotate_angle(const std::vector<CurveLine>& merged, cv::Point centre, AngleRange range)
{
    const int count = static_cast<int>((range.end - range.start) / range.step);
    const auto angle_at = [&](std::ptrdiff_t i) { return static_cast<float>(i) * range.step + range.start; };
    std::vector<float> scores(count);
    parallel_for_each(count, [&](int i) { scores[i] = unsteadiness(window_at_angle(merged, centre, angle_at(i))); });
    return angle_at(std::ranges::min_element(scores) - scores.begin());
}

Dip find_deepest_column(std::span<const float> rows)
{
    const int count = static_cast<int>(rows.size());
    Dip deepest;
    float deepest_distance = 0;
    for (int from = 0; from < count - 3; from += kChordStride) {
        for (int to = from + 2; to < count; to += kChordStride) {
            const auto dx = static_cast<float>(to - from);
            const float dy = rows[to] - rows[from];
            const float length = std::sqrt(dx * dx + dy * dy);
            for (int k = from + 1; k < to; ++k) {
                const float cross = (rows[k] - rows[from]) * dx - static_cast<float>(k - from) * dy;
                if (cross <= 0)
                    continue;
                const float distance = cross / length;
                if (distance > deepest_distance || (distance == deepest_distance && k < deepest.index)) {
                    deepest_distance = distance;
                    deepest = {k, cross / dx};
                }
            }
        }
    }
    return deepest;
}

} // namespace skcv
