#pragma once

// Finding pages on a darker background in an 8-bit BGR picture. Each detector appends four corners for each page,
// clockwise from the top-left. They keep no state, and may be called on any thread.

#include "skcv_scan/cut/PageCorners.h"

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

inline constexpr const char* kCutFileTag = "single_cut.sourcefile";

/// The kind of scanner that uses `vurn_detect_single_page_keypoints`.
inline constexpr int kContourOnlyDeviceType = 2;
inline constexpr int kContourOnlySizeDivisor = 2;
inline constexpr int kMinContourArea = 100;

/// From strong edges and long straight segments. Always finds a page, at worst the whole picture, and returns 0.
/// Throws -5 for a picture too narrow or too flat to be scaled to the working width.
int ov_detect_single_page_keypoints(const cv::Mat& image, std::vector<cv::Point2f>& corners, int min_contour_area,
                                    bool refine_corners, int device_type);

/// From strong edges alone, on a copy `size_divisor` times smaller. Returns -1 if there is no page, else 0.
int vurn_detect_single_page_keypoints(const cv::Mat& image, std::vector<cv::Point2f>& corners, int size_divisor);

/// Every region brighter than `threshold` that covers more than `min_area_fraction`, in reading order. Returns 0.
int ov_detect_multi_page_keypoints(const cv::Mat& image, std::vector<cv::Point2f>& corners, int threshold,
                                   float min_area_fraction);

/// What a search for pages asks for. The defaults are one page of any scanner, with sharp corners.
struct PageSearch {
    bool multi_page = false;
    int device_type = 0;
    bool refine_corners = false;
};

/// The part of `image` that "__single_detect_area_xmin_f__" and its like (ymin, xmax, ymax) give as fractions.
[[nodiscard]] cv::Rect page_detection_area(const cv::Mat& image);

/// The pages in the area that "__single_detect_area_xmin_f__" and its like (ymin, xmax, ymax) give as fractions, in
/// the picture's coordinates and in reading order; the whole area when there is none. With "_single_cut_pipeline_wild_"
/// on, the outside library of `cut/mobile_scan.h` finds the page, and -27 is thrown without it.
[[nodiscard]] std::vector<PageCorners> find_pages(const cv::Mat& image, const PageSearch& search);

/// Whether `a` is read before `b`: by the left edge when the tops of their bounding boxes lie within 100 pixels,
/// else by the top. Not transitive along a slanting chain of pages, so it orders pages within one row only.
[[nodiscard]] bool page_reading_order_less(const PageCorners& a, const PageCorners& b);

} // namespace skcv
