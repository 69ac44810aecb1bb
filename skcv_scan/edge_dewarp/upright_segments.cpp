#include "skcv_scan/edge_dewarp/upright_segments.h"

#include "skcv_scan/base/line_detectors.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace skcv {
namespace {

constexpr int kWorkingWidth = 960;
constexpr double kLeastLengthOfHeight = 0.1;
constexpr float kMergeAngle = 0.3f;
constexpr float kMergeDistance = 8;

} // namespace

void put_upper_end_first(cv::Vec4f& segment)
{
    if (segment[1] > segment[3])
        segment = cv::Vec4f(segment[2], segment[3], segment[0], segment[1]);
}

cv::Vec4f upper_end_first(cv::Vec4f segment)
{
    put_upper_end_first(segment);
    return segment;
}

float degrees_of(float radians)
{
    return static_cast<float>(static_cast<double>(radians * 180.0f) / std::numbers::pi);
}

float segment_tilt(const cv::Vec4f& segment)
{
    const float dy = segment[3] - segment[1];
    return dy > 0 ? degrees_of(std::atan((segment[0] - segment[2]) / dy)) : 0.f;
}

float distance_to_line(const cv::Vec4f& segment, cv::Point2f point)
{
    const int a = static_cast<int>(segment[3] - segment[1]);
    const int b = static_cast<int>(segment[0] - segment[2]);
    const int c = static_cast<int>(segment[2] * segment[1] - segment[0] * segment[3]);
    const double norm = std::sqrt(static_cast<double>(a * a + b * b));
    const float value = static_cast<float>(a) * point.x + static_cast<float>(b) * point.y + static_cast<float>(c);
    return std::abs(static_cast<float>(value / norm));
}

int detect_upright_segments(const cv::Mat& grey, Segments& segments, float max_tilt)
{
    // The working height follows each image's own shape, so that angles are not measured in a stretched copy.
    const int height = static_cast<int>(static_cast<float>(grey.rows) * static_cast<float>(kWorkingWidth) /
                                        static_cast<float>(grey.cols));
    cv::Mat working = grey;
    if (grey.cols > kWorkingWidth || grey.rows > height)
        cv::resize(grey, working, cv::Size(kWorkingWidth, height), 0, 0, cv::INTER_LINEAR);

    Segments found;
    skcv_lsd::createLineSegmentDetector(cv::LSD_REFINE_NONE, 0.8, 0.6, 0.0, 22.5, 0.0, 0.7, 1024)
        ->detect(working, found);

    const float scale_x = static_cast<float>(grey.cols) / static_cast<float>(working.cols);
    const float scale_y = static_cast<float>(grey.rows) / static_cast<float>(working.rows);
    const auto least = static_cast<float>(kLeastLengthOfHeight * working.rows);
    for (cv::Vec4f segment : found) {
        put_upper_end_first(segment);
        const float dx = std::abs(segment[0] - segment[2]);
        const float dy = std::abs(segment[3] - segment[1]);
        if (least > dx + dy)
            continue;
        if (dy > dx && std::abs(segment_tilt(segment)) < max_tilt)
            segments.emplace_back(segment[0] * scale_x, segment[1] * scale_y, segment[2] * scale_x,
                                  segment[3] * scale_y);
    }
    if (!segments.empty()) {
        Segments merged;
        merge_line_segments(segments, merged, kMergeAngle, kMergeDistance);
        segments = std::move(merged);
    }
    return 0;
}

int nearest_segment_line(const cv::Point2f& point, const Segments& segments, int& index, float& distance)
{
    if (segments.empty())
        return -1;
    distance = FLT_MAX;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const float candidate = distance_to_line(segments[i], point);
        if (candidate < distance) {
            distance = candidate;
            index = static_cast<int>(i);
        }
    }
    return 0;
}

} // namespace skcv
