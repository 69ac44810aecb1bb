#pragma once

// The spine of an open book from the bends of its top and bottom edges at the gutter. Any thread; nothing is shared.

#include "skcv_scan/edge_dewarp/upright_segments.h"

namespace skcv {

/// A bend of an edge: a vertex of the edge's polygon, its neighbours, and its opening angle in degrees (180 is
/// straight).
struct PeakPoint {
    cv::Point2f vertex;
    cv::Point2f prev;
    cv::Point2f next;
    float angle = 0;
};

/// One candidate spine and what its score is made of.
struct SpineCandidate {
    bool from_segment = false; ///< A detected segment rather than a pair of bends.
    cv::Vec4f bounds{};
    cv::Vec4f spine{};
    float tilt = 0; ///< |tilt| of the spine in degrees.
    bool has_peaks = false;
    PeakPoint top_peak;
    PeakPoint bottom_peak;
    bool has_support = false; ///< A detected segment lies along it.
    cv::Vec4f support{};
    float score = 0;
};

/// Appends the bends of the edge (by x) in its middle third, or else its middle half; the eight sharpest at most. The
/// bottom edge's bends point up. Nothing for an empty edge.
void find_peak_points(const std::vector<cv::Point2f>& points, std::vector<PeakPoint>& peaks, bool bottom);

/// Appends the polygon's vertices between columns `lo` and `hi` whose opening is below `max_angle`.
void collect_peak_vertices(const std::vector<cv::Point2f>& polygon, float max_angle, int lo, int hi, bool bottom,
                           std::vector<PeakPoint>& out);

/// Joins bends closer than `max_dx` and `max_dy` to the first of them into one at their mean.
void merge_peak_points(std::vector<PeakPoint>& peaks, int max_dy, int max_dx, bool bottom);

/// The best-scored line from a top to a bottom bend (neither list empty).
void pair_peak_points(PageBorderState& state, const std::vector<PeakPoint>& top, const std::vector<PeakPoint>& bottom,
                      cv::Vec4f& spine);

/// Higher for a spine near the middle of the bounds, upright, between bends of like sharpness, along a long segment.
float score_spine_candidate(SpineCandidate& candidate);

} // namespace skcv
