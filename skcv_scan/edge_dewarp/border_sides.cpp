#include "skcv_scan/edge_dewarp/border_sides.h"

#include "skcv_scan/cut/page_sides.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

constexpr double kCornerEpsilon = 3.0;

cv::Vec4f line_of(cv::Point2f a, cv::Point2f b)
{
    return {a.x, a.y, b.x, b.y};
}

/// The line through `point` in the spine's direction, from the top row of the bounds to the bottom row.
cv::Vec4f parallel_through(const PageBorderState& state, const cv::Vec4f& spine, cv::Point2f point)
{
    const auto top = static_cast<float>(static_cast<int>(state.bounds[2]));
    const auto bottom = static_cast<float>(static_cast<int>(state.bounds[3]));
    // A level or pointless spine has no direction along the page: take the upright.
    if (spine[0] == spine[2] || spine[1] == spine[3])
        return {point.x, top, point.x, bottom};
    const float slope = (spine[2] - spine[0]) / (spine[3] - spine[1]);
    const float offset = point.x - point.y * slope;
    return {slope * top + offset, top, slope * bottom + offset, bottom};
}

Points corners_beyond(const Points& points, int limit, bool left)
{
    Points polygon;
    if (!points.empty())
        cv::approxPolyDP(points, polygon, kCornerEpsilon, false);
    const auto bound = static_cast<float>(limit);
    std::erase_if(polygon, [&](const cv::Point2f& p) { return left ? !(p.x < bound) : !(p.x > bound); });
    return polygon;
}

void sort_by_distance_to(Points& corners, int limit)
{
    const auto bound = static_cast<float>(limit);
    std::sort(corners.begin(), corners.end(), [bound](const cv::Point2f& a, const cv::Point2f& b) {
        return std::abs(a.x - bound) < std::abs(b.x - bound);
    });
}

/// The segment along the corner, if it is near, parallel to the spine and long enough.
bool segment_along(const PageBorderState& state, cv::Point2f corner, const cv::Vec4f& spine, double height,
                   cv::Vec4f& segment, float& distance)
{
    int index = 0;
    distance = FLT_MAX;
    float found = 0;
    if (nearest_segment_line(corner, state.segments, index, found) != 0)
        return false;
    segment = state.segments[index];
    if (found < 20 && segment_angle(segment, spine) < 1 && segment_length(segment) > 0.2 * height) {
        distance = found;
        return true;
    }
    return false;
}

} // namespace

float score_side_candidate(SideLineCandidate& c)
{
    const cv::Vec4f line = upper_end_first(c.line);
    const float line_tilt = segment_tilt(line);
    put_upper_end_first(c.segment);
    put_upper_end_first(c.spine);
    const float segment_tilt_ = segment_tilt(c.segment);
    const float spine_tilt = segment_tilt(c.spine);
    const auto middle = [](const cv::Vec4f& s) {
        return cv::Point2f(static_cast<float>(static_cast<int>((s[0] + s[2]) * 0.5f)),
                           static_cast<float>(static_cast<int>((s[1] + s[3]) * 0.5f)));
    };
    const float d1 = distance_to_line(c.segment, middle(line));
    const float d2 = distance_to_line(line, middle(c.segment));
    const float d3 = distance_to_line(c.spine, middle(line));
    const float d4 = distance_to_line(line, middle(c.spine));
    c.score =
        static_cast<float>(static_cast<double>(-15 * std::abs(line_tilt - spine_tilt)) +
                           static_cast<double>(-10 * std::abs(line_tilt - segment_tilt_) - 0.5f * (d1 + d2)) * 0.1 +
                           static_cast<double>(0.5f * (d3 + d4)) * -0.02);
    return c.score;
}

void pair_side_vertices(const Points& top, const Points& bottom, const cv::Vec4f& spine, const Segments& segments,
                        std::vector<SideLineCandidate>& candidates)
{
    for (const cv::Point2f& t : top) {
        for (const cv::Point2f& b : bottom) {
            const cv::Vec4f line = line_of(t, b);
            int index = 0;
            float distance = 0;
            if (nearest_segment(line, segments, index, distance) != 0 || !(distance < 20) ||
                !(segment_angle(segments[index], line) < 4))
                continue;
            SideLineCandidate candidate{line, segments[index], spine, 0};
            score_side_candidate(candidate);
            candidates.push_back(candidate);
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const SideLineCandidate& a, const SideLineCandidate& b) { return a.score > b.score; });
}

void fit_page_side(PageBorderState& state, const Points& top, const Points& bottom, int limit, cv::Vec4f& side,
                   cv::Vec4f& spine, bool left)
{
    const double height = static_cast<int>(state.bounds[3] - state.bounds[2]);
    Points upper = corners_beyond(top, limit, left);
    Points lower = corners_beyond(bottom, limit, left);

    if (upper.empty() && lower.empty()) {
        side = parallel_through(state, spine, {static_cast<float>(limit), state.bounds[2]});
        return;
    }
    if (upper.size() == 1 && lower.size() == 1) {
        const cv::Point2f t = upper[0];
        const cv::Point2f b = lower[0];
        const cv::Vec4f line = line_of(t, b);
        if (segment_angle(line, spine) < 3) {
            side = line;
            return;
        }
        cv::Vec4f top_segment;
        cv::Vec4f bottom_segment;
        float top_distance = FLT_MAX;
        float bottom_distance = FLT_MAX;
        const bool top_counts = segment_along(state, t, spine, height, top_segment, top_distance);
        const bool bottom_counts = segment_along(state, b, spine, height, bottom_segment, bottom_distance);
        if (bottom_counts)
            side = bottom_distance <= top_distance ? bottom_segment : top_segment;
        else if (top_counts)
            side = top_segment;
        else
            side = parallel_through(state, spine, (left ? t.x > b.x : b.x > t.x) ? t : b);
        return;
    }
    if (upper.empty() || lower.empty()) {
        Points& corners = upper.empty() ? lower : upper;
        sort_by_distance_to(corners, limit);
        side = parallel_through(state, spine, corners.front());
        return;
    }

    sort_by_distance_to(upper, limit);
    sort_by_distance_to(lower, limit);
    const cv::Vec4f line = upper_end_first(line_of(upper.front(), lower.front()));
    const float line_tilt = segment_tilt(line);
    put_upper_end_first(spine);
    const float spine_tilt = segment_tilt(spine);
    int index = 0;
    float distance = 0;
    if (nearest_segment(line, state.segments, index, distance) == 0) {
        cv::Vec4f& segment = state.segments[index];
        put_upper_end_first(segment);
        const float off_segment = std::abs(segment_tilt(segment) - line_tilt);
        const float off_spine = std::abs(line_tilt - spine_tilt);
        const bool strong = distance < 10 && off_segment < 3 && segment_length(segment) > 0.1 * height;
        if (off_spine < 3 && ((distance < 5 && off_segment < 1) || strong)) {
            side = line;
            return;
        }
    }
    std::vector<SideLineCandidate> candidates;
    pair_side_vertices(upper, lower, spine, state.segments, candidates);
    if (!candidates.empty()) {
        cv::Vec4f best = upper_end_first(candidates.front().line);
        put_upper_end_first(spine);
        if (std::abs(segment_tilt(best) - segment_tilt(spine)) < 3) {
            side = best;
            return;
        }
    }
    side = line_of(upper.back(), lower.back());
}

} // namespace skcv
