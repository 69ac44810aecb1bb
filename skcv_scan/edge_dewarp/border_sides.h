#pragma once

// The outer side of each page of an open book, from the corners of its edges, the upright segments and the spine.
// Any thread, with one finder record per thread.

#include "skcv_scan/edge_dewarp/upright_segments.h"

namespace skcv {

struct SideLineCandidate {
    cv::Vec4f line{};    ///< Top corner to bottom corner.
    cv::Vec4f segment{}; ///< The detected segment along it.
    cv::Vec4f spine{};
    float score = 0;
};

/// The side of one page (`left` or right) from the corners of its top and bottom edge (by x) that lie beyond `limit`,
/// confirmed by the state's segments and nearly parallel to the spine. Without any such corner, the spine's parallel
/// through the limit. May put the spine and some segments upper end first in place.
void fit_page_side(PageBorderState& state, const std::vector<cv::Point2f>& top, const std::vector<cv::Point2f>& bottom,
                   int limit, cv::Vec4f& side, cv::Vec4f& spine, bool left);

/// Every pair of a top and a bottom corner that a segment confirms, best first.
void pair_side_vertices(const std::vector<cv::Point2f>& top, const std::vector<cv::Point2f>& bottom,
                        const cv::Vec4f& spine, const Segments& segments, std::vector<SideLineCandidate>& candidates);

/// Higher for a line parallel to the spine, then along its segment, then near the spine's line.
float score_side_candidate(SideLineCandidate& candidate);

} // namespace skcv
