#pragma once

// Finding a page as the best quadrilateral that four of an image's straight segments make.

#include "skcv_scan/cut/page_sides.h"

#include <opencv2/imgproc.hpp>

#include <optional>

namespace skcv {

/// Belongs to one thread, as its detector does.
struct RectCutContext {
    cv::Ptr<cv::LineSegmentDetector> detector =
        cv::createLineSegmentDetector(cv::LSD_REFINE_NONE, 0.9, 0.8, 1.0, 22.5, 0, 0.7, 1024);
};

/// Which of the detector's segments to keep. The defaults are those of the search for a page.
struct SegmentRules {
    int minimum = 200; ///< The block length must be above this.
    bool drop_near_border = true;
    int margin_px = 6;
    float merge_angle = 8.5f;
    float merge_distance_px = 12;
    bool merge = true;
};

/// Appends the page's corners clockwise from the top-left. Without a page, `fill_default` replaces the list by the
/// middle quarter of the image, row by row. Returns 0, or -1 if OpenCV failed.
int rect_cut_detect_quad(const RectCutContext& context, const cv::Mat& image, std::vector<cv::Point2f>& corners,
                         bool fill_default);

/// None if the detector fails.
[[nodiscard]] Segments rect_cut_extract_segments(const RectCutContext& context, const cv::Mat& image,
                                                 const SegmentRules& rules);

/// The best combination of one of the first 16 segments of each list.
[[nodiscard]] std::optional<PageSides> rect_cut_search_sides(const Segments& top, const Segments& bottom,
                                                             const Segments& left, const Segments& right);

/// Whether no side overshoots a corner by more than `margin_px`, and the corners' angles are those of a rectangle seen
/// at a slant.
[[nodiscard]] bool rect_cut_check_quad(const PageSides& sides, float min_angle, float max_angle_difference,
                                       float margin_px);

/// Higher for a larger quadrilateral whose sides reach its corners and whose angles agree.
[[nodiscard]] float rect_cut_score_quad(const PageSides& sides);

/// By how many degrees the corners' angles disagree.
[[nodiscard]] float rect_cut_angle_consistency(const PageSides& sides);

} // namespace skcv
