#include "skcv_scan/base/rects.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace skcv {
namespace {

cv::Range scale_span(int start, int length, float factor, int limit)
{
    const auto old_length = static_cast<float>(length);
    const int new_start =
        static_cast<int>(std::max(static_cast<float>(start) - (factor - 1) * old_length * 0.5f, 0.0f));
    const float new_length = old_length * factor;
    const bool clipped = static_cast<float>(new_start) + new_length > static_cast<float>(limit);
    return {new_start, clipped ? limit : new_start + static_cast<int>(new_length - 1)};
}

} // namespace

float rect_iou(const cv::Rect& a, const cv::Rect& b)
{
    const int shared = (a & b).area();
    return shared > 0 ? static_cast<float>(shared) / static_cast<float>(a.area() + b.area() - shared) : 0.0f;
}

bool rects_overlap(const cv::Rect& a, const cv::Rect& b)
{
    return rect_iou(a, b) > 0;
}

bool point_in_rect(const cv::Point& point, const cv::Rect& rect)
{
    return rect.contains(point);
}

cv::Rect scale_rect_in_image(const cv::Mat& image, const cv::Rect& rect, float sx, float sy)
{
    const cv::Range cols = scale_span(rect.x, rect.width, sx, image.cols);
    const cv::Range rows = scale_span(rect.y, rect.height, sy, image.rows);
    return {cols.start, rows.start, cols.size(), rows.size()};
}

void filter_rects_by_area(const std::vector<cv::Rect>& in, std::vector<cv::Rect>& out, float min_area, float max_area)
{
    std::ranges::copy_if(in, std::back_inserter(out), [&](const cv::Rect& rect) {
        const auto area = static_cast<float>(rect.area());
        return min_area < area && area < max_area;
    });
}

float total_rect_area(const std::vector<cv::Rect>& rects)
{
    float total = 0;
    for (const cv::Rect& rect : rects)
        total += static_cast<float>(rect.area());
    return total;
}

void draw_rects(cv::Mat& image, const std::vector<cv::Rect>& rects)
{
    constexpr int kThicknessPx = 7;
    for (const cv::Rect& rect : rects)
        cv::rectangle(image, rect, {0, 255, 0}, kThicknessPx);
}

} // namespace skcv
