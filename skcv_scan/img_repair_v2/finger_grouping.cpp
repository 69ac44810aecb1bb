#include "skcv_scan/img_repair_v2/finger_grouping.h"

#include "skcv_scan/img_repair_v2/finger_pattern.h"

#include <cmath>

namespace skcv {
namespace {

constexpr float kScaleWithoutFingertips = 10000;
constexpr size_t kMinSegmentsForTilt = 12;
constexpr double kMaxEllipseErrorPx = 1;
constexpr float kMaxEllipseWidthScales = 6;
constexpr float kRoundAspect = 13.0f / 11.0f;

float diameter(const cv::RotatedRect& ellipse)
{
    return std::max(ellipse.size.width, ellipse.size.height);
}

bool lies_between_ends(cv::Point2f point, const FingerEdgeSegment& segment)
{
    return (segment.first - point).dot(segment.second - point) < 0;
}

bool crosses_fingertip(const FingerEdgeSegment& segment, const cv::RotatedRect& tip)
{
    if (!lies_between_ends(tip.center, segment))
        return false;
    const double distance =
        std::abs((tip.center - segment.first).cross(segment.second - segment.first)) / segment.length;
    return distance / 2 <= diameter(tip);
}

FingerSegments segments_pointing_away(cv::Point2f tip, const FingerSegments& segments,
                                      const FingerGroupingLimits& limits)
{
    FingerSegments nearby;
    for (const FingerEdgeSegment& segment : segments) {
        const float to_first = point_distance(segment.first, tip);
        const float to_second = point_distance(segment.second, tip);
        const auto [near_end, far_end] = std::minmax(to_first, to_second);
        if (far_end > limits.min_far_end_px && near_end > limits.min_near_end_px && near_end < limits.max_near_end_px)
            nearby.push_back(to_first > to_second ? segment.reversed() : segment);
    }
    return nearby;
}

bool differs_from_median(const FingerEdgeSegment& segment, const FingerAxis& median, const FingerGroupingLimits& limits)
{
    const double turn = std::abs(segment.angle - median.angle);
    const bool parallel = turn < limits.angle_tolerance || std::abs(turn - CV_2PI) < limits.angle_tolerance;
    return !parallel || std::abs(segment.length - median.length) >= limits.length_tolerance_bars * median.length;
}

/// The line through the whole pixels of `line`'s origin and of the point 50 further along it.
cv::Vec4f whole_pixel_line(const cv::Vec4f& line)
{
    constexpr float kSpan = 50;
    const cv::Point2f from(std::trunc(line[2]), std::trunc(line[3]));
    const cv::Point2f to(std::trunc(line[2] + kSpan * line[0]), std::trunc(line[3] + kSpan * line[1]));
    const cv::Point2f direction = (to - from) / static_cast<float>(cv::norm(to - from));
    return {direction.x, direction.y, from.x, from.y};
}

bool is_row_beside(const cv::RotatedRect& tip, const FingerSegments& row, float bar_length,
                   const FingerGroupingLimits& limits)
{
    if (std::ranges::any_of(row, [&](const FingerEdgeSegment& bar) { return lies_between_ends(tip.center, bar); }))
        return false;
    const cv::Vec4f line = fit_midpoint_line(row);
    const float tip_distance =
        point_line_distance(tip.center, limits.whole_pixel_row_line ? whole_pixel_line(line) : line);
    return tip_distance >= limits.min_tip_distance_bars * bar_length &&
           tip_distance <= limits.max_tip_distance_bars * bar_length &&
           mean_point_line_distance(segment_midpoints(row), line) < limits.max_row_scatter_px &&
           diameter(tip) >= limits.min_tip_size_bars * bar_length;
}

} // namespace

FingerSegments bars_of_fingertip(const cv::RotatedRect& tip, const FingerSegments& segments,
                                 const FingerGroupingLimits& limits)
{
    if (limits.reject_bars_across_tip &&
        std::ranges::any_of(segments, [&](const FingerEdgeSegment& bar) { return crosses_fingertip(bar, tip); }))
        return {};
    FingerSegments row = segments_pointing_away(tip.center, segments, limits);
    if (row.size() < limits.min_segments)
        return {};
    const FingerAxis median = finger_segment_stats(row);
    std::erase_if(row, [&](const FingerEdgeSegment& bar) { return differs_from_median(bar, median, limits); });
    if (row.size() < limits.min_segments || !is_row_beside(tip, row, median.length, limits))
        return {};
    if (!limits.turn_equidistant_bars)
        return row;
    // A bar whose ends lie equally far from the dot is turned too; only a nearer first end keeps it as it is.
    for (FingerEdgeSegment& bar : row) {
        if (!(point_distance(tip.center, bar.second) > point_distance(tip.center, bar.first)))
            bar = bar.reversed();
    }
    return row;
}

namespace {

bool are_opposite(float angle, float other, const FingerFusionLimits& limits)
{
    return std::abs(CV_PI - std::abs(angle - other)) <= limits.angle_tolerance;
}

bool are_parallel(float angle, float other, const FingerFusionLimits& limits)
{
    const double turn = std::abs(angle - other);
    return turn <= limits.angle_tolerance || are_opposite(angle, other, limits) ||
           std::abs(CV_2PI - turn) <= limits.angle_tolerance;
}

struct Finger {
    FingerSegments segments;
    FingerAxis axis;
};

std::vector<Finger> join_compatible_groups(const FingerGroups& groups, const FingerFusionLimits& limits)
{
    std::vector<Finger> fingers;
    for (const FingerSegments& group : groups) {
        const FingerAxis axis = finger_segment_stats(group);
        const auto match = std::ranges::find_if(
            fingers, [&](const Finger& finger) { return finger_axes_compatible(finger.axis, axis, limits); });
        if (match == fingers.end()) {
            fingers.push_back({group, axis});
            continue;
        }
        match->segments.insert(match->segments.end(), group.begin(), group.end());
        match->axis = finger_segment_stats(match->segments);
    }
    return fingers;
}

float measure_tilt(const Finger& finger, float scale)
{
    if (finger.segments.size() < kMinSegmentsForTilt)
        return 0;
    const std::vector<cv::Point2f> midpoints = segment_midpoints(finger.segments);
    cv::RotatedRect box;
    if (is_compact_finger_group(midpoints, box, scale) != 0)
        return 0;

    const auto [smaller, larger] = std::minmax(box.size.width, box.size.height);
    const float tilt =
        larger <= kRoundAspect * smaller ? static_cast<float>(CV_PI / 2) : std::asin(kRoundAspect * smaller / larger);
    cv::Point2f bulge;
    for (const cv::Point2f& midpoint : midpoints)
        bulge += midpoint - box.center;
    const double turn = std::abs(std::atan2(bulge.y, bulge.x) - finger.axis.angle);
    return turn > CV_PI / 2 && turn < 3 * CV_PI / 2 ? -tilt : tilt;
}

void add_fitting_segments(Finger& finger, const FingerSegments& segments, const FingerFusionLimits& limits)
{
    for (const FingerEdgeSegment& segment : segments) {
        if (finger_axes_compatible({segment.angle, segment.length, segment.mid}, finger.axis, limits))
            finger.segments.push_back(are_opposite(segment.angle, finger.axis.angle, limits) ? segment.reversed()
                                                                                             : segment);
    }
}

void drop_segments_off_the_row(FingerSegments& segments)
{
    const cv::Vec4f line = fit_midpoint_line(segments);
    std::erase_if(segments,
                  [&](const FingerEdgeSegment& bar) { return point_line_distance(bar.mid, line) > bar.length; });
}

} // namespace

void group_finger_segments(const std::vector<cv::RotatedRect>& candidates, const FingerSegments& segments,
                           std::vector<cv::RotatedRect>& accepted, FingerGroups& groups,
                           const FingerGroupingLimits& limits)
{
    accepted.clear();
    for (const cv::RotatedRect& candidate : candidates) {
        FingerSegments bars = bars_of_fingertip(candidate, segments, limits);
        if (bars.empty())
            continue;
        accepted.push_back(candidate);
        groups.push_back(std::move(bars));
    }
}

void join_finger_groups(const FingerGroups& groups, FingerGroups& joined, const FingerFusionLimits& limits)
{
    for (Finger& finger : join_compatible_groups(groups, limits))
        joined.push_back(std::move(finger.segments));
}

float finger_scale(const std::vector<cv::RotatedRect>& fingertips)
{
    if (fingertips.empty())
        return kScaleWithoutFingertips;
    std::vector<float> diameters(fingertips.size());
    std::ranges::transform(fingertips, diameters.begin(), diameter);
    return upper_median(std::move(diameters));
}

bool finger_axes_compatible(const FingerAxis& fused, const FingerAxis& other, const FingerFusionLimits& limits)
{
    return are_parallel(fused.angle, other.angle, limits) &&
           std::abs(fused.length - other.length) <= limits.length_tolerance * fused.length &&
           point_distance(fused.centre, other.centre) <= limits.max_distance_px;
}

int is_compact_finger_group(const std::vector<cv::Point2f>& points, cv::RotatedRect& box, float scale)
{
    cv::Point2f focus1;
    cv::Point2f focus2;
    // Points on one straight line can give an error that is not a number; that must count as a bad fit.
    const bool fits = fit_ellipse_with_foci(points, box, focus1, focus2) <= kMaxEllipseErrorPx;
    return fits && std::min(box.size.width, box.size.height) <= kMaxEllipseWidthScales * scale ? 0 : -1;
}

void fuse_finger_groups(const FingerSegments& segments, const FingerGroups& groups, FingerGroups& fused,
                        std::vector<float>& tilts, float scale, const FingerFusionLimits& limits)
{
    fused.clear();
    for (Finger& finger : join_compatible_groups(groups, limits)) {
        prune_near_segments(finger.segments, kDuplicateDistancePx);
        const float tilt = measure_tilt(finger, scale);
        add_fitting_segments(finger, segments, limits);
        prune_near_segments(finger.segments, kDuplicateDistancePx);
        drop_segments_off_the_row(finger.segments);
        if (finger.segments.empty())
            continue;
        fused.push_back(std::move(finger.segments));
        tilts.push_back(tilt);
    }
}

} // namespace skcv
