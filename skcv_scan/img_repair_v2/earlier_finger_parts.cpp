#include "skcv_scan/img_repair_v2/earlier_finger_parts.h"

#include "skcv_scan/base/rects.h"
#include "skcv_scan/img_repair_v2/column_fill.h"
#include "skcv_scan/img_repair_v2/finger_grouping.h"
#include "skcv_scan/img_repair_v2/finger_pattern.h"
#include "skcv_scan/img_repair_v2/mask_tools.h"

#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace ov::core {
namespace {

using skcv::FingerAxis;
using skcv::FingerEdgeSegment;

constexpr int kMedianAperture = 5;
constexpr double kCannyLow = 30;
constexpr double kCannyHigh = 100;
constexpr double kMinContourArea = 10;
constexpr double kMaxSegmentArea = 500;
constexpr double kMinTipArea = 300;
constexpr double kMaxContourArea = 3000;
constexpr double kTipEllipseTolerance = 30;
constexpr double kMinTipRoundness = 0.4;

/// Contour areas come in halves, so the exclusive bounds 10 and 500 are the inclusive 10.5 and 499.5.
constexpr skcv::FingerBarLimits kEarlierBars{
    .min_points = 0,
    .max_points = std::numeric_limits<std::size_t>::max(),
    .min_area = 10.5,
    .max_area = 499.5,
    .min_length = 13,
    .max_length = 499,
    .min_elongation = 4,
};

constexpr std::size_t kMinMergedSegments = 10;
constexpr std::size_t kMinFingerSegments = 11;
constexpr std::size_t kMinFingerTips = 5;
constexpr std::size_t kMaxFingerTips = 7;
constexpr float kMaxTipSpreadPx = 260;
constexpr float kTipReachPx = 400;

FingerEdgeSegment record_of(const cv::Vec4f& s)
{
    return FingerEdgeSegment::between({s[0], s[1]}, {s[2], s[3]});
}

bool is_tip(const std::vector<cv::Point>& contour, double area)
{
    const cv::RotatedRect rect = cv::minAreaRect(contour);
    const auto [smaller, larger] = std::minmax(rect.size.width, rect.size.height);
    return std::abs(area - CV_PI * rect.size.area() / 4) < kTipEllipseTolerance && smaller / larger > kMinTipRoundness;
}

std::vector<cv::Point2f> corners_of(const std::vector<cv::RotatedRect>& boxes)
{
    std::vector<cv::Point2f> points;
    for (const cv::RotatedRect& box : boxes) {
        std::array<cv::Point2f, 4> corners;
        box.points(corners.data());
        points.insert(points.end(), corners.begin(), corners.end());
    }
    return points;
}

float mean_tip_x(const std::vector<cv::RotatedRect>& tips)
{
    return std::accumulate(tips.begin(), tips.end(), 0.0f,
                           [](float sum, const cv::RotatedRect& tip) { return sum + tip.center.x; }) /
           static_cast<float>(tips.size());
}

bool spreads_too_far(const std::vector<cv::RotatedRect>& tips)
{
    const cv::RotatedRect box = union_box(tips);
    return box.size.width > kMaxTipSpreadPx || box.size.height > kMaxTipSpreadPx;
}

/// Drops dots from the end away from the bars until few and close enough remain.
void narrow_tips(std::vector<cv::RotatedRect>& tips, const GroupedSegments& group)
{
    std::ranges::sort(tips, {}, [](const cv::RotatedRect& tip) { return tip.center.x; });
    const bool tips_right_of_bars = mean_tip_x(tips) > segment_group_stats(group).centre.x;
    while (!tips.empty() && (tips.size() > kMaxFingerTips || spreads_too_far(tips))) {
        if (tips_right_of_bars)
            tips.pop_back();
        else
            tips.erase(tips.begin());
    }
}

bool is_finger(const GroupedSegments& group, const std::vector<cv::RotatedRect>& tips)
{
    return group.size() >= kMinFingerSegments && tips.size() >= kMinFingerTips;
}

/// A finger's median angle and length, mean midpoint, and the larger side of its boxes.
struct FingerFrame {
    FingerAxis axis;
    float size = 0;

    FingerFrame(const GroupedSegments& group, const FingerRecord& finger) : axis(segment_group_stats(group))
    {
        size = std::max({finger.group_box.size.width, finger.group_box.size.height, finger.tip_box.size.width,
                         finger.tip_box.size.height});
    }
    [[nodiscard]] cv::Point2f along(double lengths) const
    {
        return axis.centre + axis.direction() * static_cast<float>(lengths * axis.length);
    }
    [[nodiscard]] double degrees() const { return axis.angle * 180.0 / CV_PI; }
};

void fill_ellipse(cv::Mat& shape, cv::Point2f centre, int first_half_axis, int second_half_axis, double rotation)
{
    cv::ellipse(shape, cv::Point(centre), {first_half_axis, second_half_axis}, rotation, 0, 360, 1, cv::FILLED,
                cv::LINE_8);
}

void fill_rotated_rect(cv::Mat& shape, const cv::RotatedRect& rect)
{
    std::array<cv::Point2f, 4> corners;
    rect.points(corners.data());
    std::vector<cv::Point> polygon;
    for (const cv::Point2f& corner : corners)
        polygon.emplace_back(cvRound(corner.x), cvRound(corner.y));
    cv::fillConvexPoly(shape, polygon, 1, cv::LINE_8);
}

/// The four ends of the axes of an ellipse.
void append_axis_ends(std::vector<cv::Point2f>& points, cv::Point2f centre, float first, float second, double rotation)
{
    const double radians = rotation * CV_PI / 180;
    const cv::Point2f u(static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)));
    const cv::Point2f v(-u.y, u.x);
    for (const cv::Point2f& end : {centre + u * first, centre - u * first, centre + v * second, centre - v * second})
        points.push_back(end);
}

void add_widened(cv::Mat& mask, const cv::Mat& shape, int widening)
{
    cv::Mat widened;
    cv::dilate(shape, widened, skcv::disc_element(widening));
    cv::add(mask, widened, mask);
}

/// The dark of `image` that touches the shape inside `region`, drawn into the shape.
void add_dark_near_shape(const cv::Mat& image, cv::Mat& shape, const cv::Rect& region)
{
    constexpr int kClosing = 11;
    cv::Mat grey;
    cv::cvtColor(image(region), grey, cv::COLOR_BGR2GRAY);
    cv::Mat dark;
    cv::threshold(grey, dark, 120, 1, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    dark |= shape(region);
    cv::morphologyEx(dark, dark, cv::MORPH_CLOSE, skcv::disc_element(kClosing));
    const skcv::Contour largest = skcv::contour_with_most_points(dark);
    if (!largest.empty())
        cv::drawContours(shape, std::vector<skcv::Contour>{largest}, 0, 1, cv::FILLED, cv::LINE_8, cv::noArray(),
                         INT_MAX, region.tl());
}

} // namespace

cv::Vec4f rotated_rect_long_axis(const cv::RotatedRect& rect)
{
    const FingerEdgeSegment axis = skcv::segment_from_rotated_rect(rect);
    return {axis.first.x, axis.first.y, axis.second.x, axis.second.y};
}

std::pair<float, float> segment_length_angle(const cv::Vec4f& segment)
{
    const float dx = segment[2] - segment[0];
    const float dy = segment[3] - segment[1];
    return {std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx)};
}

void find_finger_candidates(const cv::Mat& grey, std::vector<cv::Vec4f>& segments, std::vector<cv::RotatedRect>& tips)
{
    cv::Mat filtered;
    cv::medianBlur(grey, filtered, kMedianAperture);
    cv::Mat edges;
    cv::Canny(filtered, edges, kCannyLow, kCannyHigh);
    std::vector<skcv::Contour> contours = skcv::find_contours(edges, cv::RETR_LIST);
    cv::Mat two_level;
    cv::threshold(grey, two_level, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    std::vector<skcv::Contour> dark = skcv::find_contours(two_level, cv::RETR_LIST);
    contours.insert(contours.end(), dark.begin(), dark.end());

    skcv::FingerSegments bars;
    std::vector<cv::RotatedRect> found_tips;
    for (const skcv::Contour& contour : contours) {
        const double area = cv::contourArea(contour);
        if (area < kMinContourArea || area > kMaxContourArea)
            continue;
        if (FingerEdgeSegment bar; area < kMaxSegmentArea && skcv::finger_bar_of_contour(contour, kEarlierBars, bar)) {
            bars.push_back(bar);
            continue;
        }
        if (area > kMinTipArea && area < kMaxContourArea && is_tip(contour, area))
            found_tips.push_back(cv::minAreaRect(contour));
    }
    skcv::prune_near_segments(bars, skcv::kDuplicateDistancePx);
    skcv::drop_duplicates(found_tips, [](const cv::RotatedRect& a, const cv::RotatedRect& b) {
        return skcv::point_distance(a.center, b.center) < skcv::kDuplicateDistancePx;
    });
    for (const FingerEdgeSegment& bar : bars)
        segments.emplace_back(bar.first.x, bar.first.y, bar.second.x, bar.second.y);
    tips.insert(tips.end(), found_tips.begin(), found_tips.end());
}

void group_segments_around_tips(const std::vector<cv::Vec4f>& segments, const std::vector<cv::RotatedRect>& tips,
                                SegmentGroups& groups, std::vector<cv::RotatedRect>& accepted)
{
    skcv::FingerSegments records;
    std::ranges::transform(segments, std::back_inserter(records), record_of);
    std::vector<cv::RotatedRect> found;
    skcv::group_finger_segments(tips, records, found, groups, skcv::kEarlierFingerGrouping);
    accepted.insert(accepted.end(), found.begin(), found.end());
}

FingerAxis segment_group_stats(const GroupedSegments& group)
{
    return skcv::finger_segment_stats(group);
}

bool same_finger(const FingerAxis& a, const FingerAxis& b)
{
    return skcv::finger_axes_compatible(a, b, skcv::kEarlierFingerFusion);
}

void merge_finger_groups(const SegmentGroups& groups, SegmentGroups& merged)
{
    SegmentGroups joined;
    skcv::join_finger_groups(groups, joined, skcv::kEarlierFingerFusion);
    std::erase_if(joined, [](const GroupedSegments& group) { return group.size() <= kMinMergedSegments - 1; });
    merged.insert(merged.end(), joined.begin(), joined.end());
}

cv::RotatedRect group_box(const GroupedSegments& group)
{
    std::vector<cv::Point> ends;
    for (const FingerEdgeSegment& segment : group) {
        ends.emplace_back(segment.first);
        ends.emplace_back(segment.second);
    }
    return cv::minAreaRect(ends);
}

cv::RotatedRect union_box(const std::vector<cv::RotatedRect>& boxes)
{
    return cv::minAreaRect(corners_of(boxes));
}

void collect_tips_near_fingers(std::vector<FingerRecord>& fingers, const std::vector<cv::RotatedRect>& tips,
                               TipLists& finger_tips)
{
    for (FingerRecord& finger : fingers) {
        std::vector<cv::RotatedRect> near;
        std::ranges::copy_if(tips, std::back_inserter(near), [&](const cv::RotatedRect& tip) {
            return skcv::point_distance(tip.center, finger.group_box.center) < kTipReachPx;
        });
        if (near.empty())
            near.push_back(finger.group_box);
        finger.tip_box = union_box(near);
        finger_tips.push_back(std::move(near));
    }
}

void estimate_finger_boxes(const std::vector<cv::Vec4f>& segments, const std::vector<cv::RotatedRect>& tips,
                           SegmentGroups& groups, TipLists& finger_tips, std::vector<FingerRecord>& fingers)
{
    SegmentGroups around_tips;
    std::vector<cv::RotatedRect> accepted;
    group_segments_around_tips(segments, tips, around_tips, accepted);
    SegmentGroups merged;
    merge_finger_groups(around_tips, merged);

    std::vector<FingerRecord> records;
    for (const GroupedSegments& group : merged)
        records.push_back({.group_box = group_box(group)});
    TipLists tip_lists;
    collect_tips_near_fingers(records, tips, tip_lists);

    // Each kept finger keeps its own record, so that its tip box cannot land on another finger.
    groups.clear();
    finger_tips.clear();
    fingers.clear();
    for (std::size_t i = 0; i < merged.size(); ++i) {
        if (!is_finger(merged[i], tip_lists[i]))
            continue;
        narrow_tips(tip_lists[i], merged[i]);
        if (tip_lists[i].empty())
            continue;
        records[i].tip_box = union_box(tip_lists[i]);
        groups.push_back(std::move(merged[i]));
        finger_tips.push_back(std::move(tip_lists[i]));
        fingers.push_back(records[i]);
    }
    if (groups.size() <= 1)
        return;
    for (std::size_t i = groups.size(); i-- > 0;) {
        if (!is_finger(groups[i], finger_tips[i])) {
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
            finger_tips.erase(finger_tips.begin() + static_cast<std::ptrdiff_t>(i));
            fingers.erase(fingers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void build_finger_shape_mask(const cv::Mat& image, cv::Mat& mask, const SegmentGroups& groups,
                             const std::vector<FingerRecord>& fingers)
{
    constexpr int kWidening = 39;
    mask = cv::Mat::zeros(image.size(), CV_8UC1);
    for (std::size_t i = 0; i < groups.size() && i < fingers.size(); ++i) {
        const FingerFrame frame(groups[i], fingers[i]);
        const float length = frame.axis.length;
        cv::Mat shape = cv::Mat::zeros(image.size(), CV_8UC1);
        fill_ellipse(shape, frame.along(-3.2), static_cast<int>(0.58 * frame.size), static_cast<int>(0.46 * frame.size),
                     frame.degrees() + 90);
        fill_rotated_rect(shape, cv::RotatedRect(frame.axis.centre,
                                                 cv::Size2f(static_cast<float>(static_cast<int>(2.2 * 3.2 * length)),
                                                            static_cast<float>(static_cast<int>(1.38 * frame.size))),
                                                 static_cast<float>(frame.degrees())));
        const int hand = static_cast<int>(3 * length);
        fill_ellipse(shape, frame.along(3), hand, hand, 0);
        add_widened(mask, shape, kWidening);
    }
}

void build_refined_finger_mask(const cv::Mat& image, cv::Mat& mask, const SegmentGroups& groups,
                               const std::vector<FingerRecord>& fingers)
{
    constexpr int kWidening = 35;
    mask = cv::Mat::zeros(image.size(), CV_8UC1);
    for (std::size_t i = 0; i < groups.size() && i < fingers.size(); ++i) {
        const FingerFrame frame(groups[i], fingers[i]);
        const float length = frame.axis.length;
        const double across = frame.degrees() + 90;
        cv::Mat shape = cv::Mat::zeros(image.size(), CV_8UC1);
        std::vector<cv::Point2f> region_points;

        const cv::Point2f tip = frame.along(-2.1);
        const int tip_first = static_cast<int>(0.7 * frame.size);
        const int tip_second = static_cast<int>(0.68 * frame.size);
        fill_ellipse(shape, tip, tip_first, tip_second, across);
        append_axis_ends(region_points, tip, static_cast<float>(tip_first), static_cast<float>(tip_second), across);

        fill_rotated_rect(shape, cv::RotatedRect(frame.axis.centre,
                                                 cv::Size2f(static_cast<float>(static_cast<int>(2 * 2.1 * length)),
                                                            static_cast<float>(static_cast<int>(1.2 * frame.size))),
                                                 static_cast<float>(frame.degrees())));
        const cv::Point2f hand = frame.along(3);
        const int hand_radius = static_cast<int>(3 * length);
        fill_ellipse(shape, hand, hand_radius, hand_radius, across);
        append_axis_ends(region_points, hand, static_cast<float>(hand_radius), static_cast<float>(hand_radius), across);

        std::ranges::sort(region_points, std::greater{}, &cv::Point2f::y);
        region_points.resize(region_points.size() - 2);
        const cv::Rect region =
            skcv::scale_rect_in_image(image, cv::boundingRect(region_points), 1.0f, 1.0f) & cv::Rect({}, image.size());
        if (!region.empty())
            add_dark_near_shape(image, shape, region);
        add_widened(mask, shape, kWidening);
    }
}

int fill_regions(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask)
{
    skcv::fill_columns_of_regions(image, result, mask);
    return 0;
}

} // namespace ov::core
