#pragma once

#include "skcv_scan/img_repair_v2/finger_geometry.h"

#include <limits>

// Turns the bars and dots of finger_pattern.h into fingers.
namespace skcv {

/// How a dot and a row of bars must lie to be a cot's pattern. "Bars" as a unit is the median bar length.
struct FingerGroupingLimits {
    float min_far_end_px = 25;
    float min_near_end_px = 8;
    float max_near_end_px = 50;
    size_t min_segments = 4;
    double angle_tolerance = 0.08726646; ///< 5 degrees.
    double length_tolerance_bars = 0.05;
    double min_tip_distance_bars = 0.8;
    double max_tip_distance_bars = 1.5;
    double max_row_scatter_px = 3;
    double min_tip_size_bars = 0.6;
    bool reject_bars_across_tip = true; ///< Refuse a dot that a bar crosses.
    bool whole_pixel_row_line = false;  ///< Measure the dot from the line through two whole pixels 50 apart on the row.
    bool turn_equidistant_bars = true;  ///< On acceptance, turn a bar whose ends lie equally far from the dot.
};

/// The earlier generation's grouping: looser, without the test of the row's straightness or of bars across the dot.
inline constexpr FingerGroupingLimits kEarlierFingerGrouping{
    .max_near_end_px = 90,
    .min_segments = 3,
    .length_tolerance_bars = 0.2,
    .max_tip_distance_bars = 2.4,
    .max_row_scatter_px = std::numeric_limits<double>::infinity(),
    .reject_bars_across_tip = false,
    .whole_pixel_row_line = true,
    .turn_equidistant_bars = false,
};

/// When two groups, or a group and a loose segment, belong to one finger.
struct FingerFusionLimits {
    double angle_tolerance = 0.17453292519943295; ///< 10 degrees.
    double length_tolerance = 0.1;
    float max_distance_px = 310;
};

/// The row of bars beside `tip`, each pointing away from it; empty when `tip` is not the dot of a cot.
FingerSegments bars_of_fingertip(const cv::RotatedRect& tip, const FingerSegments& segments,
                                 const FingerGroupingLimits& limits);

/// Accepts each candidate that has a row of bars beside it and appends that row, pointing away from it, to `groups`.
void group_finger_segments(const std::vector<cv::RotatedRect>& candidates, const FingerSegments& segments,
                           std::vector<cv::RotatedRect>& accepted, FingerGroups& groups,
                           const FingerGroupingLimits& limits = {});

/// The median diameter of the accepted dots, by which the masks are sized.
float finger_scale(const std::vector<cv::RotatedRect>& fingertips);

/// The earlier generation's test of two groups for one finger.
inline constexpr FingerFusionLimits kEarlierFingerFusion{
    .angle_tolerance = 0.08726646, .length_tolerance = 0.2, .max_distance_px = 200};

/// Appends to `joined` one group for each finger: each group of `groups` goes to the first joined one whose axis
/// it fits, which is then measured again.
void join_finger_groups(const FingerGroups& groups, FingerGroups& joined, const FingerFusionLimits& limits);

bool finger_axes_compatible(const FingerAxis& fused, const FingerAxis& other, const FingerFusionLimits& limits = {});

/// 0 when the points lie on an ellipse (returned in `box`) small enough for a finger of this scale, else -1.
[[nodiscard]] int is_compact_finger_group(const std::vector<cv::Point2f>& points, cv::RotatedRect& box, float scale);

/// Joins the groups of each finger, adds the loose `segments` that fit it, and appends one tilt for each finger:
/// 0 for a straight row of bars, towards pi / 2 for a round one. No group of `fused` is empty.
void fuse_finger_groups(const FingerSegments& segments, const FingerGroups& groups, FingerGroups& fused,
                        std::vector<float>& tilts, float scale, const FingerFusionLimits& limits = {});

} // namespace skcv
