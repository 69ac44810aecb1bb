#pragma once

// The traced page edges made ready for flattening: cut at the page's bounding lines, continued to the spine, and moved
// onto the page border in the image. Any thread; nothing is shared.

#include "skcv_scan/edge_dewarp/edge_tracing.h"

#include <array>

namespace skcv {

/// Cuts the ends of the edge that lie left of `left` or right of `right` (x over y lines); a missing line cuts nothing.
void clip_edge_to_sides(EdgePoints& edge, NormPolyCurve left, NormPolyCurve right);

/// Continues the edge along its own polynomial, column by column, until it meets the spine, reaches `x_limit` or leaves
/// the 512 x 512 frame at its top or bottom (a row that is not a number leaves it too).
void extend_edge_to_spine(EdgePoints& edge, NormPolyCurve curve, NormPolyCurve spine, int x_limit, bool toward_right);

/// The `x_limit` of a page edge's extension, from the other page's edge of the same kind (sorted by x): a left-page
/// edge, continued toward the right, stops at the x a tenth into the right-page edge, or at `last_column` when that
/// edge is empty; a right-page edge stops at the x nine tenths into the left-page edge, or at 0.
[[nodiscard]] int spine_extension_limit(const EdgePoints& other_page_edge, bool toward_right, int last_column);

/// Moves each column of the edge, followed from the spine outward, onto the lowest row within two of where the column
/// visited before it ended (its own row for the first) whose brightness step inside the grown `edge_map` scores over
/// 80; a column without such a row keeps its own. Then smooths it with a polynomial of degree 8. `gradient` is the
/// vertical Sobel derivative (`CV_32F`) of the `width` x `height` working image; `edge_map` is enlarged to it in place.
/// An edge that spans no whole column, or that does not fit, comes out empty.
void refine_edge_by_gradient(const cv::Mat& gradient, cv::Mat& edge_map, int width, int height, EdgePoints& edge,
                             bool is_top, bool is_left_page);

/// Shares `total` control points between two edges by the spread of their y, each getting at least `minimum`.
void split_control_point_budget(EdgePoints first, EdgePoints second, int total, int& first_count, int& second_count,
                                int minimum);

/// Control-point budgets of a spread's four edges.
struct ControlPointBudgets {
    int left_top = 0;
    int right_top = 0;
    int left_bottom = 0;
    int right_bottom = 0;
};

/// The two top edges share twice the least of 20 and the top counts, the two bottom edges twice the least of that and
/// the bottom counts, each edge by the spread of its y and getting at least 10. The counts are of the lists that the
/// edges were made from, and may differ from the edges' own sizes.
[[nodiscard]] ControlPointBudgets spread_control_point_budgets(const EdgePoints& left_top, const EdgePoints& right_top,
                                                               const EdgePoints& left_bottom,
                                                               const EdgePoints& right_bottom,
                                                               const std::array<std::size_t, 4>& counts);

/// Sorts the edge and appends a few of its points through which a natural spline follows it within 0.1 px (mean
/// square), at most `budget` of them and, where the edge spans three columns or more, at least three. Returns 1,
/// appending nothing, for an edge of fewer than two points.
[[nodiscard]] int pick_control_points(EdgePoints& edge, EdgePoints& control_points, int budget);

} // namespace skcv
