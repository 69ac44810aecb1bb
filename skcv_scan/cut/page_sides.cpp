#include "skcv_scan/cut/page_sides.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>

namespace skcv {
namespace {

/// Removes and returns the first of the segments with the least `measure`.
template <class Measure>
cv::Vec4f take_least(Segments& segments, Measure measure)
{
    const auto least = std::ranges::min_element(segments, {}, measure);
    const cv::Vec4f taken = *least;
    segments.erase(least);
    return taken;
}

/// The end with the smaller x first; on equal x the second end first.
cv::Vec4f oriented_by_x(const cv::Vec4f& s)
{
    return s[0] < s[2] ? s : cv::Vec4f(s[2], s[3], s[0], s[1]);
}

} // namespace

PageCorners PageSides::corners() const
{
    return {.top_left = line_intersection(top, left),
            .bottom_left = line_intersection(bottom, left),
            .top_right = line_intersection(top, right),
            .bottom_right = line_intersection(bottom, right)};
}

cv::Vec4f segment_between(const cv::Point2f& from, const cv::Point2f& to)
{
    return {from.x, from.y, to.x, to.y};
}

float segment_length(const cv::Vec4f& segment)
{
    return std::hypot(segment[0] - segment[2], segment[1] - segment[3]);
}

FourSides sides_of(const cv::RotatedRect& rect)
{
    std::array<cv::Point2f, 4> p;
    rect.points(p.data());
    return {segment_between(p[0], p[1]), segment_between(p[1], p[2]), segment_between(p[2], p[3]),
            segment_between(p[3], p[0])};
}

float segment_angle_bounded(const cv::Vec4f& a, const cv::Vec4f& b)
{
    constexpr float kFarPx = 5000;
    constexpr double kEpsilon = 1.1920929e-7;
    constexpr double kDegreesPerRadian = 57.29577951308232;
    const cv::Point2f meeting = line_intersection(oriented_by_x(a), oriented_by_x(b));
    const float x = std::rint(meeting.x);
    const float y = std::rint(meeting.y);
    if (!(std::abs(x) <= kFarPx && std::abs(y) <= kFarPx))
        return 0;
    const cv::Point at(static_cast<int>(x), static_cast<int>(y));
    const auto farther = [](int first, int second, int from) {
        return std::abs(first - from) >= std::abs(second - from) ? first - from : second - from;
    };
    // From the meeting point to the farther end of the segment, each coordinate on its own, in whole pixels.
    const auto reach = [&](const cv::Vec4f& s) {
        const auto whole = [&](int i) { return static_cast<int>(s[i]); };
        return cv::Point2d(farther(whole(0), whole(2), at.x), farther(whole(1), whole(3), at.y));
    };
    const cv::Point2d along_a = reach(a);
    const cv::Point2d along_b = reach(b);
    const double cosine = along_a.dot(along_b) / std::sqrt(along_a.dot(along_a) * along_b.dot(along_b) + kEpsilon);
    const double angle = std::acos(cosine) * kDegreesPerRadian;
    return static_cast<float>(std::min(angle, 180 - angle));
}

PageSides assign_side_roles(const FourSides& segments, AngleMeasure angle)
{
    Segments free(segments.begin(), segments.end());
    PageSides sides;
    sides.top = take_least(free, [](const cv::Vec4f& s) { return std::trunc(s[1] + s[3]); });
    sides.bottom = take_least(free, [&](const cv::Vec4f& s) { return angle(sides.top, s); });
    const bool first_is_left = std::trunc(free[0][0] + free[0][2]) < std::trunc(free[1][0] + free[1][2]);
    sides.left = free[first_is_left ? 0 : 1];
    sides.right = free[first_is_left ? 1 : 0];
    return sides;
}

cv::Vec4f shift_segment(const cv::Vec4f& segment, int distance)
{
    const auto d = static_cast<float>(distance);
    const float length = segment_length(segment);
    const float dx = length > 0 ? d * std::abs(segment[3] - segment[1]) / length : d;
    const float dy = length > 0 ? d * std::abs(segment[2] - segment[0]) / length : 0;
    return segment + cv::Vec4f(dx, dy, dx, dy);
}

void shift_segment_x(cv::Vec4f& segment, int factor, int scale)
{
    const int distance = factor * scale;
    if (segment[0] == segment[2])
        segment += cv::Vec4f(static_cast<float>(distance), 0, static_cast<float>(distance), 0);
    else
        segment = shift_segment(segment, distance);
}

void shift_segment_y(cv::Vec4f& segment, int factor, int scale)
{
    const int distance = factor * scale;
    if (segment[1] == segment[3])
        segment += cv::Vec4f(0, static_cast<float>(distance), 0, static_cast<float>(distance));
    else
        segment = shift_segment(segment, distance);
}

void extend_page_corners(PageCorners& corners, int extend_h, int extend_v)
{
    // Intersecting the sides again would only add rounding, which can cost the cut a pixel.
    if (extend_h == 0 && extend_v == 0)
        return;
    PageSides sides{.top = segment_between(corners.top_left, corners.top_right),
                    .bottom = segment_between(corners.bottom_left, corners.bottom_right),
                    .left = shift_segment(segment_between(corners.top_left, corners.bottom_left), -extend_h),
                    .right = shift_segment(segment_between(corners.top_right, corners.bottom_right), extend_h)};
    const PageCorners widened = sides.corners();
    sides.top = shift_segment(segment_between(widened.top_left, widened.top_right), -extend_v);
    sides.bottom = shift_segment(segment_between(widened.bottom_left, widened.bottom_right), extend_v);
    corners = sides.corners();
}

int best_matching_segment(const cv::Vec4f& reference, const Segments& segments, float max_distance, SideSelector side,
                          float max_angle)
{
    constexpr float kMinDistancePx = 2;
    int best = -1;
    float best_score = FLT_MAX;
    for (int index = 0; index < std::ssize(segments); ++index) {
        const cv::Vec4f& segment = segments[index];
        const bool wrong_side = (side == SideSelector::RightOfReference && segment[0] < reference[0]) ||
                                (side == SideSelector::LeftOfReference && segment[0] > reference[0]);
        const float distance = midpoint_distance(reference, segment);
        const float angle = segment_angle(reference, segment);
        const float score = angle * 10 + distance * 0.1f;
        if (!wrong_side && distance >= kMinDistancePx && distance <= max_distance && angle <= max_angle &&
            score < best_score) {
            best = index;
            best_score = score;
        }
    }
    return best;
}

int polygon_side_segments(const std::vector<cv::Point>& contour, Segments& segments)
{
    constexpr double kTolerancePx = 7;
    std::vector<cv::Point> polygon;
    if (!contour.empty())
        cv::approxPolyDP(contour, polygon, kTolerancePx, false);
    if (polygon.size() < 4)
        return -1;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        segments.push_back(segment_between(polygon[i], polygon[(i + 1) % 4]));
    return 0;
}

cv::Mat draw_rotated_rect(const cv::Mat& image, const cv::RotatedRect& rect)
{
    constexpr int kThicknessPx = 3;
    cv::Mat drawing = image.clone();
    for (const cv::Vec4f& side : sides_of(rect))
        cv::line(drawing, cv::Point2f(side[0], side[1]), cv::Point2f(side[2], side[3]), {0, 0, 255}, kThicknessPx);
    return drawing;
}

} // namespace skcv
