#pragma once

#include "skcv_scan/base/rounding.h"

#include <opencv2/core/types.hpp>

#include <algorithm>
#include <vector>

// Plane geometry of the finger removers. Coordinates are working-scale pixels, angles radians.
namespace skcv {

/// One straight edge piece: in practice one printed bar of a finger cot.
struct FingerEdgeSegment {
    cv::Point2f first;
    cv::Point2f second;
    cv::Point2f mid;
    float angle = 0; ///< From `first` to `second`, in (-pi, pi].
    float length = 0;

    [[nodiscard]] static FingerEdgeSegment between(cv::Point2f first, cv::Point2f second);
    [[nodiscard]] FingerEdgeSegment reversed() const { return between(second, first); }
};

using FingerSegments = std::vector<FingerEdgeSegment>;
/// One list of segments for each finger.
using FingerGroups = std::vector<FingerSegments>;

/// Summary of a finger's segments. `angle` points from the fingertip towards the hand.
struct FingerAxis {
    float angle = 0;
    float length = 0;
    cv::Point2f centre;

    [[nodiscard]] cv::Point2f direction() const;
};

/// Truncated side lengths, each at least 1.
struct SideLengths {
    int longer = 1;
    int shorter = 1;
};

float point_distance(cv::Point2f a, cv::Point2f b);
/// `line` is (vx, vy, x0, y0) with a unit direction, as cv::fitLine gives it.
float point_line_distance(cv::Point2f point, const cv::Vec4f& line);
double mean_point_line_distance(const std::vector<cv::Point2f>& points, const cv::Vec4f& line);
cv::Point2f normalise_vector(cv::Point2f vector);
/// The element at index n / 2 of the ascending order. `values` must not be empty.
float upper_median(std::vector<float> values);

/// Where segment a-b crosses the line through c and d; `t` runs from 0 at a to 1 at b.
[[nodiscard]] bool segment_intersection(cv::Point2f a, cv::Point2f b, cv::Point2f c, cv::Point2f d,
                                        cv::Point2f& crossing, float& t);

SideLengths rotated_rect_side_lengths(const cv::RotatedRect& rect);
/// The long axis of `rect`.
FingerEdgeSegment segment_from_rotated_rect(const cv::RotatedRect& rect);

/// Median angle, median length and mean midpoint. `segments` must not be empty.
FingerAxis finger_segment_stats(const FingerSegments& segments);
std::vector<cv::Point2f> segment_midpoints(const FingerSegments& segments);
/// The least-squares line through the midpoints.
cv::Vec4f fit_midpoint_line(const FingerSegments& segments);
/// Removes each segment whose ends both lie closer than `distance` to those of an earlier one.
void prune_near_segments(FingerSegments& segments, double distance);

/// Fits an ellipse and returns the mean error of the points' summed distances from its foci.
double fit_ellipse_with_foci(const std::vector<cv::Point2f>& points, cv::RotatedRect& box, cv::Point2f& focus1,
                             cv::Point2f& focus2);

/// Keeps the first of all items that `same` takes for one, in their order.
template <typename Item, typename Same>
void drop_duplicates(std::vector<Item>& items, Same same)
{
    std::vector<Item> kept;
    for (const Item& item : items) {
        if (std::ranges::none_of(kept, [&](const Item& earlier) { return same(earlier, item); }))
            kept.push_back(item);
    }
    items = std::move(kept);
}

} // namespace skcv
