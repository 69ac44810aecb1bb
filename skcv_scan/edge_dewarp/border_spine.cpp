#include "skcv_scan/edge_dewarp/border_spine.h"

#include "skcv_scan/cut/page_sides.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

constexpr float kFirstPassAngle = 170;
constexpr float kSecondPassAngle = 165;
constexpr std::size_t kMostPeaks = 8;
constexpr float kLeastArms = 20;

float arm_angle(float numerator, float denominator)
{
    const float angle = degrees_of(std::atan(numerator / denominator));
    return angle < 0 ? angle + 180 : angle;
}

/// The opening angle at `vertex` between its neighbours.
float opening(cv::Point2f vertex, cv::Point2f prev, cv::Point2f next, bool bottom)
{
    const float angle =
        arm_angle(vertex.x - prev.x, vertex.y - prev.y) + arm_angle(next.x - vertex.x, vertex.y - next.y);
    return bottom ? 360 - angle : angle;
}

} // namespace

void collect_peak_vertices(const Points& polygon, float max_angle, int lo, int hi, bool bottom,
                           std::vector<PeakPoint>& out)
{
    const std::size_t n = polygon.size();
    if (n < 3)
        return;
    if (n == 3) {
        out.push_back({polygon[1], polygon[0], polygon[2], 0});
        return;
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const cv::Point2f p = polygon[i];
        const cv::Point2f prev = polygon[i - 1];
        const cv::Point2f next = polygon[i + 1];
        if (p.x < static_cast<float>(lo) || p.x > static_cast<float>(hi))
            continue;
        const float angle = opening(p, prev, next, bottom);
        const float arms =
            std::abs(p.x - prev.x) + std::abs(p.y - prev.y) + std::abs(p.x - next.x) + std::abs(p.y - next.y);
        if (angle < max_angle && arms > kLeastArms)
            out.push_back({p, prev, next, angle});
    }
}

void find_peak_points(const Points& points, std::vector<PeakPoint>& peaks, bool bottom)
{
    if (points.empty())
        return;
    Points polygon;
    cv::approxPolyDP(points, polygon, cv::arcLength(points, false) * static_cast<double>(0.0007f), false);
    const float first = points.front().x;
    const int span = static_cast<int>(points.back().x - first);
    const auto at = [&](int share) { return static_cast<int>(static_cast<float>(share) + first); };
    std::vector<PeakPoint> found;
    collect_peak_vertices(polygon, kFirstPassAngle, at(span / 3), at(2 * span / 3), bottom, found);
    if (found.empty())
        collect_peak_vertices(polygon, kSecondPassAngle, at(span / 4), at(3 * span / 4), bottom, found);
    if (found.size() > kMostPeaks) {
        std::sort(found.begin(), found.end(), [](const PeakPoint& a, const PeakPoint& b) { return a.angle < b.angle; });
        found.resize(kMostPeaks);
    }
    peaks.insert(peaks.end(), found.begin(), found.end());
}

void merge_peak_points(std::vector<PeakPoint>& peaks, int max_dy, int max_dx, bool bottom)
{
    std::vector<bool> taken(peaks.size());
    std::vector<PeakPoint> result;
    std::vector<std::vector<PeakPoint>> groups;
    for (std::size_t seed = 0; seed < peaks.size(); ++seed) {
        if (taken[seed])
            continue;
        taken[seed] = true;
        std::vector<PeakPoint> group{peaks[seed]};
        for (std::size_t j = 0; j < peaks.size(); ++j) {
            if (taken[j])
                continue;
            if (std::abs(peaks[seed].vertex.x - peaks[j].vertex.x) < static_cast<float>(max_dx) &&
                std::abs(peaks[seed].vertex.y - peaks[j].vertex.y) < static_cast<float>(max_dy)) {
                taken[j] = true;
                group.push_back(peaks[j]);
            }
        }
        if (group.size() == 1)
            result.push_back(group.front());
        else
            groups.push_back(std::move(group));
    }
    for (std::vector<PeakPoint>& group : groups) {
        cv::Point2f sum(0, 0);
        for (const PeakPoint& member : group)
            sum += member.vertex;
        const cv::Point2f vertex = sum / static_cast<float>(group.size());
        std::sort(group.begin(), group.end(),
                  [](const PeakPoint& a, const PeakPoint& b) { return a.vertex.x < b.vertex.x; });
        const cv::Point2f prev = group.front().prev;
        const cv::Point2f next = group.back().next;
        result.push_back({vertex, prev, next, opening(vertex, prev, next, bottom)});
    }
    peaks = std::move(result);
}

float score_spine_candidate(SpineCandidate& c)
{
    const auto [left, right, top, bottom] = std::array{c.bounds[0], c.bounds[1], c.bounds[2], c.bounds[3]};
    const float offset = (c.spine[0] + c.spine[2]) * 0.5f - (left + right) * 0.5f;
    const float sigma = (right + top) / 3 * 0.5f;
    const float centring = std::exp(-offset * offset / ((sigma + sigma) * sigma));
    const float peaks =
        c.has_peaks ? static_cast<float>(static_cast<double>(std::abs(c.top_peak.angle - c.bottom_peak.angle)) * -0.1)
                    : -36.f;
    float support = 0;
    if (c.has_support) {
        const double length = segment_length(c.support);
        const double width = right - left;
        support = length > 0.6 * width ? 5.f : length > 0.4 * width ? 4.f : length > 0.2 * width ? 2.f : 0.5f;
    }
    float centred = centring + centring;
    float along = 0;
    if (c.from_segment) {
        centred *= 10;
        along = 2 * segment_length(c.spine) / std::abs(top - bottom);
    }
    c.score = ((peaks + (centred - c.tilt)) + support) + along;
    return c.score;
}

void pair_peak_points(PageBorderState& state, const std::vector<PeakPoint>& top, const std::vector<PeakPoint>& bottom,
                      cv::Vec4f& spine)
{
    float min_x = FLT_MAX;
    float max_x = 0;
    for (const auto* list : {&top, &bottom}) {
        for (const PeakPoint& peak : *list) {
            min_x = std::min(min_x, peak.vertex.x);
            max_x = std::max(max_x, peak.vertex.x);
        }
    }
    Segments near;
    const auto margin = static_cast<float>(state.grey.cols / 400);
    for (const cv::Vec4f& s : state.segments) {
        const auto inside = [&](float x) { return x > min_x - margin && x < max_x + margin; };
        if (inside(s[0]) && inside(s[2]))
            near.push_back(s);
    }
    const auto tolerance = static_cast<float>(state.grey.rows / 50);

    std::vector<SpineCandidate> candidates;
    for (const PeakPoint& t : top) {
        for (const PeakPoint& b : bottom) {
            SpineCandidate c;
            c.bounds = state.bounds;
            c.spine = cv::Vec4f(t.vertex.x, t.vertex.y, b.vertex.x, b.vertex.y);
            const cv::Vec4f line = upper_end_first(c.spine);
            c.tilt = std::abs(segment_tilt(line));
            c.has_peaks = true;
            c.top_peak = t;
            c.bottom_peak = b;
            int index = 0;
            float distance = 0;
            if (nearest_segment(line, near, index, distance) == 0 && distance < tolerance &&
                segment_angle(near[index], line) < 2) {
                c.has_support = true;
                c.support = near[index];
            }
            score_spine_candidate(c);
            candidates.push_back(c);
        }
    }
    if (candidates.empty())
        return;
    std::sort(candidates.begin(), candidates.end(),
              [](const SpineCandidate& a, const SpineCandidate& b) { return a.score > b.score; });
    spine = candidates.front().spine;
}

} // namespace skcv
