#include "skcv_scan/edge_dewarp/vertical_line_angle.h"

#include "skcv_scan/base/line_detectors.h"

#include <cmath>
#include <numbers>

namespace skcv {
namespace {

constexpr int kWorkingWidth = 960;
constexpr double kMinLengthOfHeight = 0.2;
constexpr double kCannyThreshold = 30;
constexpr int kCannyAperture = 3;
constexpr float kDefaultMaxAngle = 10;

cv::Mat working_image(const cv::Mat& grey)
{
    if (grey.cols <= kWorkingWidth)
        return grey;
    const int height = static_cast<int>(static_cast<float>(grey.rows) * kWorkingWidth / static_cast<float>(grey.cols));
    cv::Mat working;
    cv::resize(grey, working, {kWorkingWidth, height});
    return working;
}

std::vector<cv::Vec4f> long_segments(const cv::Mat& working)
{
    const int min_length = static_cast<int>(static_cast<float>(kMinLengthOfHeight * working.rows));
    std::vector<cv::Vec4f> found;
    createFastLineDetector(min_length, std::numbers::sqrt2_v<float>, kCannyThreshold, kCannyThreshold, kCannyAperture,
                           false)
        ->detect(working, found);
    return found;
}

} // namespace

void detect_vertical_line_segments(PageEdgeCache& cache, const cv::Mat& grey, std::vector<VerticalSegment>& segments,
                                   float max_angle)
{
    if (!cache.vertical_segments.empty()) {
        segments = cache.vertical_segments;
        return;
    }

    const cv::Mat working = working_image(grey);
    const float scale_x = static_cast<float>(grey.cols) / static_cast<float>(working.cols);
    const float scale_y = static_cast<float>(grey.rows) / static_cast<float>(working.rows);
    for (const cv::Vec4f& found : long_segments(working)) {
        cv::Point2f upper(found[0], found[1]);
        cv::Point2f lower(found[2], found[3]);
        if (upper.y > lower.y)
            std::swap(upper, lower);
        const float dx = upper.x - lower.x;
        const float dy = lower.y - upper.y;
        if (dy <= std::abs(dx))
            continue;
        const auto angle = static_cast<float>(std::atan(dx / dy) * 180.0f / std::numbers::pi);
        if (std::abs(angle) < max_angle) {
            const cv::Vec4f in_input(upper.x * scale_x, upper.y * scale_y, lower.x * scale_x, lower.y * scale_y);
            segments.push_back({in_input, std::abs(dx) + dy, angle});
        }
    }
    cache.vertical_segments = segments;
}

float get_vertical_line_angle(PageEdgeCache& cache, const cv::Mat& grey)
{
    std::vector<VerticalSegment> segments;
    detect_vertical_line_segments(cache, grey, segments, kDefaultMaxAngle);
    float sum = 0;
    for (const VerticalSegment& segment : segments)
        sum += segment.angle;
    return segments.empty() ? 0 : sum / static_cast<float>(segments.size());
}

} // namespace skcv
