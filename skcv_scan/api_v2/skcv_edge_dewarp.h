#pragma once

// Flattening an open book's two-page spread without lasers, by the edges of its pages that the contour network finds.
//
// Pictures are 8-bit BGR in pixels of the photograph; failures are `SKCV_Exception`. The network is shared by the
// process, so calls must not overlap.

#include "skcv_scan/api_v2/skcv_dewarp.h"

namespace skcv {

/// Finds the page edges, flattens both pages and joins them, left first; `params.split_column` is where the right page
/// begins. Where the spread cannot be flattened, the two halves of `image` are joined unflattened. Removes fingers from
/// `image` itself unless `finger_type` is `Default`, then applies the colour mode.
void dewarp_by_edge_a3(cv::Mat& image, cv::Mat& out, _DewarpParams& params);
void dewarp_by_edge_a3(unsigned char* image, unsigned char*& out, _DewarpParams& params);
void dewarp_by_edge_a3(std::string image_path, std::string out_path, _DewarpParams& params);

/// The lines and edges for the user to correct: the left, centre and right line, and for each page its top and bottom
/// edge, each as a few control points and as the curve through them.
void edge_info_extract(cv::Mat& image, DewarpInfoExtractParamsCV& guides);

/// As `dewarp_by_edge_a3`, by the lines and control points of `guides` (two sets for each page, top first). The curves
/// of `guides` are not read.
void dewarp_by_egde_info(cv::Mat& image, cv::Mat& out, _DewarpParams& params, DewarpInfoExtractParamsCV& guides);
/// The same from the record's parts. Unless `lines` is the left, centre and right line, `out` becomes `image`.
void dewarp_by_egde_info(cv::Mat& image, cv::Mat& out, _DewarpParams& params, const std::vector<cv::Vec4f>& lines,
                         const DewarpInfoExtractParamsCV::PointSets& left_control_points,
                         const DewarpInfoExtractParamsCV::PointSets& right_control_points,
                         const DewarpInfoExtractParamsCV::PointSets& left_curves,
                         const DewarpInfoExtractParamsCV::PointSets& right_curves);

/// The gutter of an open book as x1, y1, x2, y2, from the long straight segments of `image`; the image's vertical
/// middle line when they make no page.
void detect_book_center_line_in_half_page_mode(cv::Mat& image, cv::Vec4f& line);

} // namespace skcv
