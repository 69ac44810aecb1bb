#pragma once

#include "skcv_scan/img_repair_v2/mask_tools.h"

// Tells the dark regions at a page's border that are content, such as a picture that runs off the page, from those
// that are strips of desk. `background` is set on the dark regions; the result is the outlines of those to keep.
namespace skcv {

/// A strip along a side is narrower than `width_fraction` of the page and than `aspect_limit` of its own length.
struct BorderStripLimits {
    double width_fraction = 0.08;
    double aspect_limit = 0.3;
};

/// Keeps the strips of a side too when their outlines are ragged like print, not straight like a paper's edge.
std::vector<Contour> border_regions_to_keep(const cv::Mat& background);

/// Never keeps a strip along a side.
std::vector<Contour> border_regions_to_keep_simple(const cv::Mat& background, const BorderStripLimits& limits);

} // namespace skcv
