#include "skcv_scan/img_repair_v2/finger_mask.h"

#include "skcv_scan/img_repair_v2/mask_tools.h"

#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>

namespace skcv {
namespace {

// Lengths along a finger are counted in bars (the median bar length), widths in dots (the finger scale).
constexpr float kMaxTilt = 1.2217305f;
constexpr double kHandOffsetBars = 5;
constexpr int kHandHalfWidthPx = 300;

namespace shape {
constexpr double kTipHalfWidthDots = 4.2;
constexpr double kBodyHalfWidthDots = 5.25;
constexpr double kRadiusBars = 2.3;
constexpr double kUntiltedLeanBars = 0.4;
constexpr double kTipMarginBars = 0.6;
constexpr double kTipHalfLengthBars = 2.2;
constexpr double kMaxTipHalfLengthBars = 15;
constexpr double kHandHalfLengthBars = 6;
} // namespace shape

namespace refined {
constexpr double kHalfWidthDots = 2.72 * 1.4f;
constexpr double kTipOffsetBars = 2.2;
constexpr double kTipHalfLengthBars = 2.48 * 1.2;
constexpr float kNominalDotBars = 0.75f;
constexpr float kTipGrowthDots = 2.5f;
constexpr double kHandHalfLengthBars = 5;
constexpr int kShadowClosingPx = 11;
constexpr int kDownwardReachPx = 19;
} // namespace refined

float clamp_tilt(float& tilt)
{
    tilt = std::clamp(tilt, -kMaxTilt, kMaxTilt);
    return tilt;
}

double degrees(const FingerAxis& axis)
{
    return axis.angle * 180.0 / CV_PI;
}

/// The point `bars` bar lengths from the axis centre towards the hand; negative goes towards the tip.
cv::Point2f along(const FingerAxis& axis, double bars)
{
    return axis.centre + axis.direction() * (bars * axis.length);
}

void fill_ellipse(cv::Mat& mask, cv::Point2f centre, double first_half_axis, double second_half_axis,
                  double rotation_degrees)
{
    const cv::Size half_axes(static_cast<int>(first_half_axis), static_cast<int>(second_half_axis));
    cv::ellipse(mask, cv::Point(centre), half_axes, rotation_degrees, 0, 360, 1, cv::FILLED, cv::LINE_8);
}

void fill_body(cv::Mat& mask, const FingerAxis& axis, double half_length, double half_width)
{
    const cv::Size size(static_cast<int>(2 * half_length), static_cast<int>(2 * half_width));
    std::array<cv::Point2f, 4> corners;
    cv::RotatedRect(axis.centre, size, static_cast<float>(degrees(axis))).points(corners.data());
    fill_contour(mask, Contour(corners.begin(), corners.end()));
}

void fill_hand(cv::Mat& mask, const FingerAxis& axis, double half_length_bars)
{
    fill_ellipse(mask, along(axis, kHandOffsetBars), kHandHalfWidthPx, half_length_bars * axis.length,
                 degrees(axis) + 90);
}

void draw_tilted_finger(cv::Mat& mask, const FingerAxis& axis, float tilt, float scale)
{
    using namespace shape;
    const double lean = std::tan(tilt) * kRadiusBars;
    const double tip_offset_bars = (lean == 0 ? kUntiltedLeanBars : lean) + kRadiusBars + kTipMarginBars;
    const cv::Point2f tip = along(axis, -tip_offset_bars);
    const double tip_half_length_bars = std::min(kMaxTipHalfLengthBars, kTipHalfLengthBars / std::cos(tilt));

    fill_ellipse(mask, tip, kTipHalfWidthDots * scale, tip_half_length_bars * axis.length, degrees(axis) + 90);
    fill_ellipse(mask, tip, std::abs(std::sin(tilt)) * kRadiusBars * axis.length, kBodyHalfWidthDots * scale,
                 degrees(axis));
    fill_body(mask, axis, tip_offset_bars * axis.length, kBodyHalfWidthDots * scale);
    fill_hand(mask, axis, kHandHalfLengthBars);
}

/// The group's axis with its centre slid along it to the height of the bar that lies nearest to it.
FingerAxis axis_at_middle_bar(const FingerSegments& group)
{
    FingerAxis axis = finger_segment_stats(group);
    const cv::Point2f direction = axis.direction();
    const cv::Vec4f line(direction.x, direction.y, axis.centre.x, axis.centre.y);
    const auto middle = std::ranges::min_element(
        group, {}, [&](const FingerEdgeSegment& bar) { return point_line_distance(bar.mid, line); });
    axis.centre += direction * (middle->mid - axis.centre).dot(direction);
    return axis;
}

void draw_upright_finger(cv::Mat& mask, const FingerAxis& axis, float scale)
{
    using namespace refined;
    const float growth = (scale / axis.length - kNominalDotBars) * scale * kTipGrowthDots;
    fill_ellipse(mask, along(axis, -kTipOffsetBars), kHalfWidthDots * scale, growth + kTipHalfLengthBars * axis.length,
                 degrees(axis) + 90);
    fill_body(mask, axis, kTipOffsetBars * axis.length, kHalfWidthDots * scale);
    fill_hand(mask, axis, kHandHalfLengthBars);
}

/// The box around tip and hand without its two highest points, so that its top edge cuts through the finger.
cv::Rect shadow_search_region(const FingerAxis& axis, float scale, cv::Size image_size)
{
    using namespace refined;
    const cv::Point2f direction = axis.direction();
    std::vector<cv::Point2f> points;
    const auto add_extremes = [&](cv::Point2f centre, double reach_x, double reach_y) {
        for (const cv::Point2f unit : {direction, cv::Point2f(-direction.y, direction.x)}) {
            const cv::Point2f offset = cv::Point2d(unit.x * reach_x, unit.y * reach_y);
            points.insert(points.end(), {centre + offset, centre - offset});
        }
    };
    add_extremes(along(axis, -kTipOffsetBars), kTipHalfLengthBars * axis.length, kHalfWidthDots * scale);
    add_extremes(along(axis, kHandOffsetBars), kHandHalfLengthBars * axis.length, kHandHalfWidthPx);

    std::ranges::sort(points, std::greater{}, &cv::Point2f::y);
    points.resize(points.size() - 2);
    for (cv::Point2f& point : points) {
        point.x = std::clamp(point.x, 0.0f, static_cast<float>(image_size.width - 1));
        point.y = std::clamp(point.y, 0.0f, static_cast<float>(image_size.height - 1));
    }
    return cv::boundingRect(points);
}

void keep_runs_from_top_edge(cv::Mat& mask)
{
    for (int y = 1; y < mask.rows; ++y) {
        cv::Mat row = mask.row(y);
        cv::bitwise_and(row, mask.row(y - 1), row);
    }
}

void add_shadow(cv::Mat& finger, const cv::Mat& image, const cv::Rect& region)
{
    cv::Mat covered;
    cv::cvtColor(image(region), covered, cv::COLOR_BGR2GRAY);
    cv::threshold(covered, covered, 0, 1, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    cv::bitwise_or(covered, finger(region), covered);
    keep_runs_from_top_edge(covered);
    cv::morphologyEx(covered, covered, cv::MORPH_CLOSE, disc_element(refined::kShadowClosingPx));
    fill_contour(finger, contour_with_most_points(covered), region.tl());
}

void extend_downwards(cv::Mat& finger)
{
    constexpr int kReach = refined::kDownwardReachPx;
    cv::dilate(finger, finger, cv::Mat::ones(kReach + 1, 1, CV_8UC1), {0, kReach});
}

} // namespace

void build_finger_shape_mask(const cv::Mat& image, const FingerGroups& groups, std::vector<float>& tilts, cv::Mat& mask,
                             std::vector<FingerAxis>& axes, float scale)
{
    mask = cv::Mat::zeros(image.size(), CV_8UC1);
    for (size_t i = 0; i < groups.size(); ++i) {
        axes.push_back(finger_segment_stats(groups[i]));
        draw_tilted_finger(mask, axes.back(), clamp_tilt(tilts.at(i)), scale);
    }
}

void build_refined_finger_mask(const cv::Mat& image, const FingerGroups& groups, std::vector<float>& tilts,
                               cv::Mat& mask, std::vector<FingerAxis>& axes, float scale)
{
    mask = cv::Mat::zeros(image.size(), CV_8UC1);
    for (size_t i = 0; i < groups.size(); ++i) {
        const FingerAxis axis = axis_at_middle_bar(groups[i]);
        clamp_tilt(tilts.at(i));
        cv::Mat finger = cv::Mat::zeros(image.size(), CV_8UC1);
        draw_upright_finger(finger, axis, scale);
        add_shadow(finger, image, shadow_search_region(axis, scale, image.size()));
        extend_downwards(finger);
        cv::add(mask, finger, mask);
        axes.push_back(axis);
    }
}

} // namespace skcv
