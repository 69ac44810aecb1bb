#pragma once

// Tracing the contour network's maps into page edges, outer sides and the spine. Any thread; nothing is shared.
//
// A map pixel (c, r) stands for the point (2c, 2r) of the 512 x 512 network frame, in which all points are given. Each
// operation reduces its map to the pixels that it used. A record whose coefficients are empty counts as not found, and
// so does a fit that is not finite (the blob lay in one column or row).

#include "skcv_scan/edge_dewarp/norm_polyfit.h"

#include <vector>

namespace skcv {

using EdgePoints = std::vector<cv::Point2f>;

/// One page edge: the largest blob and those that continue it, fitted by a weighted polynomial of degree 5 and
/// resampled at every whole x of their span. `points` is appended to; it stays empty when the edge is not found.
void trace_page_edge(cv::Mat& map, NormPolyCurve& curve, EdgePoints& points);

/// One outer side: the group of blobs stacked above one another that agrees with the outer ends of the page's traced
/// edges (`use_first_points` for the left page), fitted by a straight line of x over y. `points` receives one point on
/// the line for each pixel of the group, from the top.
void trace_page_side(cv::Mat& map, NormPolyCurve& line, EdgePoints& points, bool use_first_points,
                     EdgePoints first_reference, EdgePoints second_reference);

/// The spine: the blobs of `spine_map` midway between the two sides (or the nearest one), fitted by a straight line of
/// x over y. `spine_points` receives a point on the line for each contributing pixel, from the top.
void select_spine_line(cv::Mat& spine_map, const NormPolyCurve& left_side, const NormPolyCurve& right_side,
                       NormPolyCurve& spine, EdgePoints& spine_points);

/// Joins into the list of `label` (from 1) every list that it names, taking over their labels, and empties those.
void merge_label_groups(std::vector<std::vector<int>>& lists, int label);

[[nodiscard]] bool less_x(const cv::Point2f& a, const cv::Point2f& b);

/// The line's x at the point's y, for a record of x over y.
[[nodiscard]] float line_x_at(const NormPolyCurve& line, float y);

[[nodiscard]] bool is_missing(const NormPolyCurve& curve);

} // namespace skcv
