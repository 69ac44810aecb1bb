#pragma once

#include "skcv_scan/img_repair_v2/finger_geometry.h"

#include <opencv2/core/mat.hpp>

// A finger cot carries a printed pattern: a row of parallel bars that run along the finger ("edge segments") and,
// nearer its tip, a dot ("fingertip"). These functions find the pieces of that pattern in a working-scale image.
namespace skcv {

/// Canny traces a bar or a dot twice, from inside and outside; traces closer than this are one.
inline constexpr double kDuplicateDistancePx = 3;

/// Which edge contours count as a bar. All bounds are inclusive.
struct FingerBarLimits {
    double canny_low = 35;
    double canny_high = 100;
    size_t min_points = 20;
    size_t max_points = 250;
    double min_area = 10; ///< Of the contour, and of its smallest enclosing rectangle.
    double max_area = 500;
    int min_length = 12;
    int max_length = 80;
    int min_elongation = 3;
};

/// The bar that `contour` outlines, if it is one.
[[nodiscard]] bool finger_bar_of_contour(const std::vector<cv::Point>& contour, const FingerBarLimits& limits,
                                         FingerEdgeSegment& bar);

/// Subtracts `low` from the first channel only and multiplies all by 255 / (high - low).
void stretch_finger_contrast(const cv::Mat& image, cv::Mat& stretched, double low, double high);

/// Finds the bars in an image of one or three channels, which is median-filtered in place.
void find_finger_edge_segments(cv::Mat& image, FingerSegments& segments, const FingerBarLimits& limits = {});

/// Finds the dots: contours whose area is within `tolerance` of that of their fitted ellipse.
void find_fingertip_ellipses(const cv::Mat& image, std::vector<cv::RotatedRect>& candidates, double min_area,
                             double max_area, double tolerance);

/// Sets `mask` to 1 around every segment that has several like it close by.
void mark_parallel_segment_regions(cv::Mat& mask, const FingerSegments& segments);

/// Removes the segments whose midpoint lies on a zero of `mask`.
void filter_segments_by_mask(const cv::Mat& mask, FingerSegments& segments);

/// Appends the bounding box of each region of `mask`.
void mask_bounding_boxes(const cv::Mat& mask, std::vector<cv::Rect>& boxes);

} // namespace skcv
