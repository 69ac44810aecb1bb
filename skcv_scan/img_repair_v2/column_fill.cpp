#include "skcv_scan/img_repair_v2/column_fill.h"

#include "skcv_scan/base/parallel.h"
#include "skcv_scan/img_repair_v2/finger_geometry.h"
#include "skcv_scan/img_repair_v2/mask_tools.h"

#include <opencv2/imgproc.hpp>

#include <array>

namespace skcv {
namespace {

constexpr int kMedianRadius = 5;
constexpr int kMedianSide = 2 * kMedianRadius + 1;

struct Span {
    int column = 0;
    int first = 0;
    int last = 0;
};

std::vector<Span> outer_spans(const cv::Mat& mask)
{
    std::vector<float> top;
    std::vector<float> bottom;
    column_mask_extent(mask, top, bottom);
    std::vector<Span> spans;
    for (int x = 0; x < mask.cols; ++x) {
        if (top[x] < bottom[x])
            spans.push_back({x, static_cast<int>(top[x]), static_cast<int>(bottom[x])});
    }
    return spans;
}

std::vector<Span> unbroken_spans(const cv::Mat& mask)
{
    std::vector<Span> spans;
    for (int x = 0; x < mask.cols; ++x) {
        for (int y = 0; y < mask.rows; ++y) {
            if (mask.at<uchar>(y, x) == 0)
                continue;
            if (y == 0 || mask.at<uchar>(y - 1, x) == 0)
                spans.push_back({x, y, y});
            spans.back().last = y;
        }
    }
    return spans;
}

/// What cv::medianBlur gives at one pixel. Only two pixels of a column are needed, so the box is never filtered whole.
cv::Vec3f median_colour(const cv::Mat& image, int x, int y)
{
    cv::Vec3f median;
    std::array<uchar, kMedianSide * kMedianSide> window{};
    for (int channel = 0; channel < 3; ++channel) {
        auto next = window.begin();
        for (int dy = -kMedianRadius; dy <= kMedianRadius; ++dy) {
            const auto* row = image.ptr<cv::Vec3b>(std::clamp(y + dy, 0, image.rows - 1));
            for (int dx = -kMedianRadius; dx <= kMedianRadius; ++dx)
                *next++ = row[std::clamp(x + dx, 0, image.cols - 1)][channel];
        }
        const auto middle = window.begin() + window.size() / 2;
        std::ranges::nth_element(window, middle);
        median[channel] = *middle;
    }
    return median;
}

void fill_spans(cv::Mat& image, const std::vector<Span>& spans, SpanPaint paint = SpanPaint::FromUpper)
{
    CV_Assert(image.type() == CV_8UC3);
    const cv::Mat unfilled = image.clone();
    const bool downwards = paint == SpanPaint::FromUpper;
    // Spans share no pixel, and read only the copy, so they are painted side by side.
    parallel_for_each(static_cast<int>(spans.size()), [&](int index) {
        const Span& span = spans[static_cast<size_t>(index)];
        const int start = downwards ? span.first : span.last;
        const int end = downwards ? span.last : span.first;
        const cv::Vec3f start_colour = median_colour(unfilled, span.column, start);
        const cv::Vec3f end_colour = median_colour(unfilled, span.column, end);
        const cv::Vec3f constant = paint == SpanPaint::UpperColour ? end_colour : start_colour;
        const cv::Vec3f rise = end_colour - start_colour;
        for (int y = start; y != end; y += downwards ? 1 : -1) {
            const float t = static_cast<float>(std::abs(y - start)) / static_cast<float>(span.last - span.first);
            const cv::Vec3f colour = paint == SpanPaint::FromUpper || paint == SpanPaint::FromLower
                                         ? start_colour + rise * (t * t)
                                         : constant;
            auto& pixel = image.at<cv::Vec3b>(y, span.column);
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uchar>(round_half_away(colour[channel]));
        }
    });
}

cv::Mat fill_each_region(const cv::Mat& image, const cv::Mat& mask, std::vector<Span> (*find_spans)(const cv::Mat&))
{
    CV_Assert(mask.size() == image.size());
    cv::Mat filled = image.clone();
    for (const Contour& contour : find_contours(mask, cv::RETR_EXTERNAL)) {
        const cv::Rect box = cv::boundingRect(contour);
        cv::Mat region = cv::Mat::zeros(box.size(), CV_8UC1);
        fill_contour(region, contour, -box.tl());
        cv::Mat image_box = filled(box);
        fill_spans(image_box, find_spans(region));
    }
    return filled;
}

} // namespace

void fill_columns_in_box(cv::Mat& image_box, const cv::Mat& mask_box, SpanPaint paint)
{
    CV_Assert(mask_box.type() == CV_8UC1 && mask_box.size() == image_box.size());
    fill_spans(image_box, outer_spans(mask_box), paint);
}

void fill_columns_of_regions(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask)
{
    result = image.clone();
    for (const Contour& contour : find_contours(mask, cv::RETR_EXTERNAL)) {
        const cv::Rect box = cv::boundingRect(contour);
        cv::Mat region = result(box);
        fill_columns_in_box(region, mask(box));
    }
}

void fill_finger_columns(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask)
{
    result = fill_each_region(image, mask, outer_spans);
}

void fill_finger_runs(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask)
{
    result = fill_each_region(image, mask, unbroken_spans);
}

} // namespace skcv
