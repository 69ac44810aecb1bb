#pragma once

// Finding the page edges of a photographed two-page spread by the contour network.
//
// Curve sets hold four edges, always right top, right bottom, left top, left bottom, each by ascending x. Lines are two
// points, the upper end first. Everything is in pixels of the image. The network is shared, so only one extraction may
// run at a time in a process.

#include <opencv2/core/mat.hpp>

#include <array>
#include <vector>

namespace skcv {

using EdgeCurves = std::vector<std::vector<cv::Point2f>>;

/// Clears and fills the lines and curves. With `use_model` the contour network finds the edges; without it the line
/// segments and the bright page do, `control_points` always receives a few points of each edge, and with
/// `straighten_image` the image is first turned upright in place (the results are then in the turned image).
/// In the network mode, without `want_control_points` the lines are the fitted sides and spine, and
/// `control_points` becomes a copy of `curves`; with it the lines join the ends of the edges, and `control_points`
/// (given empty) receives a few points of each edge. Where the network finds no usable spread (an edge or the spine
/// missing), the edges are the straight sides of the page that the corner detector finds, split in the middle, and an
/// error line is logged. Returns 0. Throws `cv::Exception` and what the model registry throws.
int a3_edge_extract(cv::Mat& image, std::vector<cv::Point2f>& left_line, std::vector<cv::Point2f>& center_line,
                    std::vector<cv::Point2f>& right_line, EdgeCurves& curves, EdgeCurves& control_points,
                    bool straighten_image, bool use_model, bool want_control_points);

/// The four page edges (left top, right top, left bottom, right bottom) traced in the contour network's `maps`, each
/// clipped between its page's side and the spine and continued toward the spine as far as a tenth into the other
/// page's edge, in pixels of the network's 512 x 512 frame. The maps are the network's and may be changed.
std::array<std::vector<cv::Point2f>, 4> trace_spread_edges(std::vector<cv::Mat>& maps);

/// The straight edges of the first page that the cut's page search finds in `image` (in its detection area, through
/// the outside library when that is switched on), split at its middle.
void single_page_edges(const cv::Mat& image, std::vector<cv::Point2f>& left_line, std::vector<cv::Point2f>& center_line,
                       std::vector<cv::Point2f>& right_line, EdgeCurves& curves, EdgeCurves& control_points);

} // namespace skcv
