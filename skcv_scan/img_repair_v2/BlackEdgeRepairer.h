#pragma once

#include "skcv_scan/img_repair_v2/repair_types.h"

#include <opencv2/core/mat.hpp>

namespace skcv {

/// Replaces dark areas at the border of a BGR page with the page's own paper, grown outwards. One object, one call.
class BlackEdgeRepairer {
public:
    SKCV_EdgeSensitivity dark_level = SKCV_EdgeSensitivity::Auto;
    /// Replace every dark area that reaches the border, not only strips and small corner pieces.
    bool fill_background = false;

    /// `dst` becomes a view of new pixels, at least 4 narrower and lower than `src`, which is never written. For a
    /// page that is too dark or has no paper to grow from, `dst` shares the pixels of `src`. `dst` may be `src`.
    /// Returns 0, or -1 for an empty `src`, which leaves `dst` alone.
    int run(const cv::Mat& src, cv::Mat& dst);

    // The steps of `run`, in their order.
    [[nodiscard]] bool border_too_dark();
    void trim_dark_margins();
    void build_page_mask();
    [[nodiscard]] bool synthesise_background();
    void select_kept_regions();
    /// A coarser choice in place of `select_kept_regions`, which `run` does not use.
    void select_kept_regions_simple(float width_fraction, float aspect_limit);
    void compose(cv::Mat& dst);

    cv::Mat work;       ///< The input, or a view of it without its dark margins.
    cv::Mat gray;       ///< Of `work`.
    cv::Mat page_mask;  ///< Zero on the dark pixels that are connected to the border.
    cv::Mat keep_mask;  ///< Set on dark regions that are content.
    cv::Mat fill_image; ///< `work` with paper grown over the zeros of `page_mask`.
    cv::Rect kept_area; ///< The part of the input that the output shows.
    double border_mean = 0;
};

/// Replaces black strips along the sides of an 8-bit BGR page. Returns 0; failures are `SKCV_Exception`.
int black_edge_repair(const cv::Mat& src, cv::Mat& dst, SKCV_EdgeSensitivity sensitivity);

} // namespace skcv
