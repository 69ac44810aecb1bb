#include "skcv_scan/img_repair_v2/finger_geometry.h"

#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>

namespace skcv {
namespace {

std::array<cv::Point2f, 4> corners_of(const cv::RotatedRect& rect)
{
    std::array<cv::Point2f, 4> corners;
    rect.points(corners.data());
    return corners;
}

float major_axis_angle(const cv::RotatedRect& box)
{
    const auto [minor, major] = std::minmax(box.size.width, box.size.height);
    const auto corners = corners_of(box);
    cv::Point2f side;
    for (size_t i = 0; i < corners.size(); ++i) {
        side = corners[(i + 1) % corners.size()] - corners[i];
        const auto length = static_cast<float>(cv::norm(side));
        if (std::abs(length - minor) > std::abs(length - major))
            break;
    }
    return std::atan2(side.y, side.x);
}

} // namespace

FingerEdgeSegment FingerEdgeSegment::between(cv::Point2f first, cv::Point2f second)
{
    return {first, second, (first + second) * 0.5f, std::atan2(second.y - first.y, second.x - first.x),
            point_distance(first, second)};
}

cv::Point2f FingerAxis::direction() const
{
    return {std::cos(angle), std::sin(angle)};
}

float point_distance(cv::Point2f a, cv::Point2f b)
{
    return static_cast<float>(cv::norm(a - b));
}

float point_line_distance(cv::Point2f point, const cv::Vec4f& line)
{
    const cv::Point2f direction(line[0], line[1]);
    const cv::Point2f origin(line[2], line[3]);
    return point_distance(point, origin + direction * (point - origin).dot(direction));
}

double mean_point_line_distance(const std::vector<cv::Point2f>& points, const cv::Vec4f& line)
{
    double sum = 0;
    for (const cv::Point2f& point : points)
        sum += point_line_distance(point, line);
    return sum / static_cast<double>(points.size());
}

cv::Point2f normalise_vector(cv::Point2f vector)
{
    return vector / cv::norm(vector);
}

float upper_median(std::vector<float> values)
{
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

bool segment_intersection(cv::Point2f a, cv::Point2f b, cv::Point2f c, cv::Point2f d, cv::Point2f& crossing, float& t)
{
    const double denominator = (b - a).cross(d - c);
    if (denominator == 0)
        return false;
    const auto along = static_cast<float>((c - a).cross(d - c) / denominator);
    if (along < 0 || along > 1)
        return false;
    t = along;
    crossing = a + (b - a) * t;
    return true;
}

SideLengths rotated_rect_side_lengths(const cv::RotatedRect& rect)
{
    const auto p = corners_of(rect);
    const float a = point_distance(p[0], p[1]);
    const float b = point_distance(p[1], p[2]);
    return {static_cast<int>(std::max({1.0f, a, b})), static_cast<int>(std::max(1.0f, std::min(a, b)))};
}

FingerEdgeSegment segment_from_rotated_rect(const cv::RotatedRect& rect)
{
    const auto p = corners_of(rect);
    if ((p[1] - p[2]).dot(p[1] - p[2]) > (p[0] - p[1]).dot(p[0] - p[1]))
        return FingerEdgeSegment::between((p[0] + p[1]) * 0.5f, (p[2] + p[3]) * 0.5f);
    return FingerEdgeSegment::between((p[0] + p[3]) * 0.5f, (p[1] + p[2]) * 0.5f);
}

FingerAxis finger_segment_stats(const FingerSegments& segments)
{
    CV_Assert(!segments.empty());
    std::vector<float> angles;
    std::vector<float> lengths;
    cv::Point2f sum;
    for (const FingerEdgeSegment& segment : segments) {
        angles.push_back(segment.angle);
        lengths.push_back(segment.length);
        sum += segment.mid;
    }
    return {upper_median(std::move(angles)), upper_median(std::move(lengths)),
            sum / static_cast<double>(segments.size())};
}

std::vector<cv::Point2f> segment_midpoints(const FingerSegments& segments)
{
    std::vector<cv::Point2f> midpoints(segments.size());
    std::ranges::transform(segments, midpoints.begin(), &FingerEdgeSegment::mid);
    return midpoints;
}

cv::Vec4f fit_midpoint_line(const FingerSegments& segments)
{
    constexpr double kAccuracy = 0.01;
    cv::Vec4f line;
    cv::fitLine(segment_midpoints(segments), line, cv::DIST_L2, 0, kAccuracy, kAccuracy);
    return line;
}

void prune_near_segments(FingerSegments& segments, double distance)
{
    const auto close = [distance](cv::Point2f a, cv::Point2f b) { return point_distance(a, b) < distance; };
    drop_duplicates(segments, [&](const FingerEdgeSegment& a, const FingerEdgeSegment& b) {
        return (close(a.first, b.first) && close(a.second, b.second)) ||
               (close(a.first, b.second) && close(a.second, b.first));
    });
}

double fit_ellipse_with_foci(const std::vector<cv::Point2f>& points, cv::RotatedRect& box, cv::Point2f& focus1,
                             cv::Point2f& focus2)
{
    box = cv::fitEllipse(points);
    const float angle = major_axis_angle(box);
    const double focal_distance =
        std::sqrt(std::abs(std::pow(box.size.height / 2.0, 2) - std::pow(box.size.width / 2.0, 2)));
    const cv::Point2f offset = cv::Point2f(std::cos(angle), std::sin(angle)) * focal_distance;
    focus1 = box.center + offset;
    focus2 = box.center - offset;

    double error = 0;
    for (const cv::Point2f& point : points)
        error += std::abs(cv::norm(point - focus2) + cv::norm(point - focus1) - box.size.height);
    return error / static_cast<double>(points.size());
}

} // namespace skcv
