#include "skcv_scan/img_repair_v2/finger_pattern.h"

#include "skcv_scan/base/parallel.h"
#include "skcv_scan/img_repair_v2/mask_tools.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace skcv {
namespace {

constexpr int kMedianAperture = 5;
constexpr double kDotCannyLow = 50;
constexpr double kDotCannyHigh = 100;

constexpr float kMinBarPitchPx = 4;
constexpr float kMaxBarPitchPx = 60;
constexpr double kParallelAngleTolerance = 0.05;
constexpr double kParallelLengthTolerance = 0.3;
constexpr int kMinParallelNeighbours = 5;
constexpr float kPatternReachPx = 200;

/// `cv::medianBlur` in place, in bands of rows on the library's threads: OpenCV's runs on one.
void smooth_in_place(cv::Mat& image)
{
    in_row_bands(image, kMedianAperture / 2, [](const cv::Mat& band) {
        cv::Mat smoothed;
        cv::medianBlur(band, smoothed, kMedianAperture);
        return smoothed;
    }).copyTo(image);
}

std::vector<Contour> edge_contours(const cv::Mat& image, double canny_low, double canny_high)
{
    cv::Mat edges;
    cv::Canny(image, edges, canny_low, canny_high);
    return find_contours(edges, cv::RETR_LIST);
}

bool is_bar_outline(const Contour& contour, const FingerBarLimits& limits)
{
    if (contour.size() < limits.min_points || contour.size() > limits.max_points)
        return false;
    const double area = cv::contourArea(contour);
    return area >= limits.min_area && area <= limits.max_area;
}

bool is_bar_shaped(const cv::RotatedRect& rect, const FingerBarLimits& limits)
{
    const auto [length, width] = rotated_rect_side_lengths(rect);
    return length >= limits.min_length && length <= limits.max_length && length / width >= limits.min_elongation &&
           length * width >= limits.min_area && length * width <= limits.max_area;
}

bool is_parallel_neighbour(const FingerEdgeSegment& segment, const FingerEdgeSegment& other)
{
    if (std::abs(segment.angle - other.angle) > kParallelAngleTolerance ||
        std::abs(segment.length - other.length) > kParallelLengthTolerance * segment.length)
        return false;
    const float pitch = point_distance(segment.mid, other.mid);
    return pitch >= kMinBarPitchPx && pitch <= kMaxBarPitchPx;
}

cv::Range reach_around(float centre, int extent)
{
    return {std::max(0, static_cast<int>(centre - kPatternReachPx)),
            std::min(extent - 1, static_cast<int>(centre + kPatternReachPx))};
}

} // namespace

bool finger_bar_of_contour(const Contour& contour, const FingerBarLimits& limits, FingerEdgeSegment& bar)
{
    if (!is_bar_outline(contour, limits))
        return false;
    const cv::RotatedRect rect = cv::minAreaRect(contour);
    if (!is_bar_shaped(rect, limits))
        return false;
    bar = segment_from_rotated_rect(rect);
    return true;
}

void stretch_finger_contrast(const cv::Mat& image, cv::Mat& stretched, double low, double high)
{
    const int channels = image.channels();
    cv::Mat table(1, 256, CV_8UC(channels));
    for (int value = 0; value < table.cols; ++value) {
        for (int channel = 0; channel < channels; ++channel)
            table.ptr(0, value)[channel] =
                cv::saturate_cast<uchar>((value - (channel == 0 ? low : 0)) * 255 / (high - low));
    }
    cv::LUT(image, table, stretched);
}

void find_finger_edge_segments(cv::Mat& image, FingerSegments& segments, const FingerBarLimits& limits)
{
    segments.clear();
    smooth_in_place(image);
    double low = 0;
    double high = 0;
    cv::minMaxLoc(image.reshape(1), &low, &high);
    if (low == high)
        return;

    cv::Mat stretched;
    stretch_finger_contrast(image, stretched, low, high);
    for (const Contour& contour : edge_contours(stretched, limits.canny_low, limits.canny_high)) {
        if (FingerEdgeSegment bar; finger_bar_of_contour(contour, limits, bar))
            segments.push_back(bar);
    }
    prune_near_segments(segments, kDuplicateDistancePx);
}

void find_fingertip_ellipses(const cv::Mat& image, std::vector<cv::RotatedRect>& candidates, double min_area,
                             double max_area, double tolerance)
{
    candidates.clear();
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_RGB2GRAY);
    smooth_in_place(grey);
    for (const Contour& contour : edge_contours(grey, kDotCannyLow, kDotCannyHigh)) {
        const double area = cv::contourArea(contour);
        if (area < min_area || area > max_area)
            continue;
        const cv::RotatedRect ellipse = cv::fitEllipse(contour);
        if (std::abs(area - CV_PI * ellipse.size.area() / 4) <= tolerance)
            candidates.push_back(ellipse);
    }
    drop_duplicates(candidates, [](const cv::RotatedRect& a, const cv::RotatedRect& b) {
        return point_distance(a.center, b.center) < kDuplicateDistancePx;
    });
}

void mark_parallel_segment_regions(cv::Mat& mask, const FingerSegments& segments)
{
    for (const FingerEdgeSegment& segment : segments) {
        const auto neighbours = std::ranges::count_if(
            segments, [&](const FingerEdgeSegment& other) { return is_parallel_neighbour(segment, other); });
        if (neighbours >= kMinParallelNeighbours)
            mask(reach_around(segment.mid.y, mask.rows), reach_around(segment.mid.x, mask.cols)).setTo(1);
    }
}

void filter_segments_by_mask(const cv::Mat& mask, FingerSegments& segments)
{
    std::erase_if(segments, [&](const FingerEdgeSegment& segment) {
        const int row = std::clamp(static_cast<int>(std::round(segment.mid.y)), 0, mask.rows - 1);
        const int column = std::clamp(static_cast<int>(std::round(segment.mid.x)), 0, mask.cols - 1);
        return mask.at<uchar>(row, column) == 0;
    });
}

void mask_bounding_boxes(const cv::Mat& mask, std::vector<cv::Rect>& boxes)
{
    for (const Contour& contour : find_contours(mask, cv::RETR_EXTERNAL))
        boxes.push_back(cv::boundingRect(contour));
}

} // namespace skcv
