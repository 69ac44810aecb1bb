#pragma once

// Upright rectangles in an image.

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// Intersection over union.
[[nodiscard]] float rect_iou(const cv::Rect& a, const cv::Rect& b);
/// False for rectangles that only touch.
[[nodiscard]] bool rects_overlap(const cv::Rect& a, const cv::Rect& b);
[[nodiscard]] bool point_in_rect(const cv::Point& point, const cv::Rect& rect);

/// Scales `rect` about its centre and keeps it from leaving `image`. Unless clipped it is one pixel short each way.
[[nodiscard]] cv::Rect scale_rect_in_image(const cv::Mat& image, const cv::Rect& rect, float sx, float sy);

/// Appends to `out` the rectangles with `min_area` < area < `max_area`.
void filter_rects_by_area(const std::vector<cv::Rect>& in, std::vector<cv::Rect>& out, float min_area, float max_area);
[[nodiscard]] float total_rect_area(const std::vector<cv::Rect>& rects);

/// For debugging: outlines the rectangles in green.
void draw_rects(cv::Mat& image, const std::vector<cv::Rect>& rects);

} // namespace skcv
