#include "skcv_scan/dewarp/page_crop.h"

#include "skcv_scan/edge_dewarp/vertical_line_angle.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace skcv {
namespace {

constexpr float kMaxLeanDegrees = 5;
constexpr float kMaxDisagreementDegrees = 1;
constexpr int kDeskBrightness = 50;
constexpr double kPageRowShareOfWidth = 0.3;
constexpr double kPageColumnShareOfWidth = 0.24;

cv::Range widened(int start, int end, int margin, int limit)
{
    const auto inside = [limit](std::int64_t line) {
        return static_cast<int>(std::clamp<std::int64_t>(line, 0, limit - 1));
    };
    const int first = inside(std::int64_t{start} - margin);
    return {first, inside(first + (end - start) + std::int64_t{2} * margin)};
}

} // namespace

void straighten_by_segments(cv::Mat& image, cv::Mat& grey)
{
    PageEdgeCache cache;
    std::vector<VerticalSegment> segments;
    detect_vertical_line_segments(cache, grey, segments, kMaxLeanDegrees);
    if (segments.empty())
        return;

    const float lean = get_vertical_line_angle(cache, grey);
    float disagreement = 0;
    for (const VerticalSegment& segment : segments)
        disagreement += std::abs(segment.angle - lean);
    if (disagreement / static_cast<float>(segments.size()) >= kMaxDisagreementDegrees)
        return;

    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point(image.cols / 2, image.rows / 2), lean, 1);
    cv::warpAffine(image, image, turn, image.size(), cv::INTER_AREA);
    cv::warpAffine(grey, grey, turn, grey.size(), cv::INTER_AREA);
}

DeskMargins find_desk_margins(cv::Mat& grey)
{
    cv::normalize(grey, grey, 0, 255, cv::NORM_MINMAX);
    cv::threshold(grey, grey, kDeskBrightness, 1, cv::THRESH_BINARY);
    cv::medianBlur(grey, grey, 3);
    return {grey, static_cast<int>(kPageRowShareOfWidth * grey.cols),
            static_cast<int>(kPageColumnShareOfWidth * grey.cols)};
}

cv::Rect widened_crop(const PageRegion& page, cv::Size margin, cv::Size image_size)
{
    const cv::Range columns = widened(page.left, page.right, margin.width, image_size.width);
    const cv::Range rows = widened(page.top, page.bottom, margin.height, image_size.height);
    return {columns.start, rows.start, columns.size(), rows.size()};
}

} // namespace skcv
