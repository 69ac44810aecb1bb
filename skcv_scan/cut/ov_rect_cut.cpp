#include "skcv_scan/cut/ov_rect_cut.h"

#include <glog/logging.h>

#include <algorithm>
#include <iostream>
#include <span>

namespace skcv {
namespace {

constexpr int kWorkSidePx = 640;
constexpr int kMaxCandidatesPerSide = 16;
constexpr float kMinCornerAngle = 65;
constexpr float kMaxAngleDifference = 18;
constexpr float kMaxOvershootPx = 120;

/// Twice the area, in working pixels, below which a quadrilateral wins only if there is no other.
constexpr float kMinDoubleArea = 0.3f * 129600;
constexpr float kSmallQuadScore = -1e7f;

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;

cv::Point2f low_end(const cv::Vec4f& s, int axis)
{
    return s[axis] <= s[axis + 2] ? cv::Point2f(s[0], s[1]) : cv::Point2f(s[2], s[3]);
}

cv::Point2f high_end(const cv::Vec4f& s, int axis)
{
    return s[axis] >= s[axis + 2] ? cv::Point2f(s[0], s[1]) : cv::Point2f(s[2], s[3]);
}

struct CornerAngles {
    explicit CornerAngles(const PageSides& sides)
        : top_left(segment_angle(sides.top, sides.left)), top_right(segment_angle(sides.top, sides.right)),
          bottom_left(segment_angle(sides.bottom, sides.left)), bottom_right(segment_angle(sides.bottom, sides.right))
    {
    }

    float top_left;
    float top_right;
    float bottom_left;
    float bottom_right;
};

bool sides_end_near_corners(const PageSides& sides, float margin)
{
    const PageCorners corners = sides.corners();
    const auto across_fits = [&](const cv::Vec4f& side, cv::Point2f left, cv::Point2f right) {
        return left.x <= low_end(side, kAxisX).x + margin && right.x >= high_end(side, kAxisX).x - margin;
    };
    const auto down_fits = [&](const cv::Vec4f& side, cv::Point2f top, cv::Point2f bottom) {
        return top.y <= low_end(side, kAxisY).y + margin && bottom.y >= high_end(side, kAxisY).y - margin;
    };
    return across_fits(sides.top, corners.top_left, corners.top_right) &&
           across_fits(sides.bottom, corners.bottom_left, corners.bottom_right) &&
           down_fits(sides.left, corners.top_left, corners.bottom_left) &&
           down_fits(sides.right, corners.top_right, corners.bottom_right);
}

double corner_gaps(const PageSides& sides)
{
    return cv::norm(low_end(sides.top, kAxisX) - low_end(sides.left, kAxisY)) +
           cv::norm(high_end(sides.top, kAxisX) - low_end(sides.right, kAxisY)) +
           cv::norm(low_end(sides.bottom, kAxisX) - high_end(sides.left, kAxisY)) +
           cv::norm(high_end(sides.bottom, kAxisX) - high_end(sides.right, kAxisY));
}

bool all_distinct(const PageSides& s)
{
    return s.top != s.bottom && s.top != s.left && s.top != s.right && s.bottom != s.left && s.bottom != s.right &&
           s.left != s.right;
}

std::optional<PageCorners> find_page(const RectCutContext& context, const cv::Mat& image)
{
    cv::Mat work;
    cv::resize(image, work, {kWorkSidePx, kWorkSidePx});
    cv::medianBlur(work, work, 3);
    cv::GaussianBlur(work, work, {3, 3}, 0);

    Segments top, bottom, left, right;
    split_segments_by_side(work.cols, work.rows, rect_cut_extract_segments(context, work, {}), true, top, bottom, left,
                           right);
    const std::optional<PageSides> best = rect_cut_search_sides(top, bottom, left, right);
    if (!best)
        return std::nullopt;

    const PageSides sides = assign_side_roles({best->top, best->bottom, best->left, best->right}, segment_angle);
    const cv::Size2f scale = cv::Size2f(image.size()) / static_cast<float>(kWorkSidePx);
    return sides.corners().mapped(scale, {scale.width / 2, scale.height / 2});
}

} // namespace

int rect_cut_detect_quad(const RectCutContext& context, const cv::Mat& image, std::vector<cv::Point2f>& corners,
                         bool fill_default)
{
    int result = 0;
    try {
        if (const std::optional<PageCorners> page = find_page(context, image)) {
            std::ranges::copy(page->clockwise(), std::back_inserter(corners));
            return 0;
        }
    } catch (const std::exception& error) {
        LOG(WARNING) << "rectangle search failed: " << error.what();
        result = -1;
    }
    if (fill_default) {
        const cv::Rect middle(cv::Point(image.cols / 4, image.rows / 4),
                              cv::Point(3 * image.cols / 4, 3 * image.rows / 4));
        corners = PageCorners::of_rect(middle).row_by_row();
    }
    return result;
}

Segments rect_cut_extract_segments(const RectCutContext& context, const cv::Mat& image, const SegmentRules& rules)
{
    Segments segments;
    try {
        cv::Mat grey = image;
        if (image.channels() > 1)
            cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
        context.detector->detect(grey, segments);
    } catch (const std::exception&) {
        std::cout << "catch at: skcv_scan/cut/ov_rect_cut.cpp: 373" << std::endl;
        return {};
    }

    const auto inside = [&](float position, int length) {
        return position > float(rules.margin_px) && position < float(length - rules.margin_px);
    };
    std::erase_if(segments, [&](const cv::Vec4f& s) {
        const bool clear_of_border = inside(s[0], image.cols) && inside(s[2], image.cols) && inside(s[1], image.rows) &&
                                     inside(s[3], image.rows);
        return block_length(s) <= rules.minimum || (rules.drop_near_border && !clear_of_border);
    });
    if (!rules.merge)
        return segments;
    Segments merged;
    merge_line_segments(segments, merged, rules.merge_angle, rules.merge_distance_px);
    return merged;
}

std::optional<PageSides> rect_cut_search_sides(const Segments& top, const Segments& bottom, const Segments& left,
                                               const Segments& right)
{
    std::optional<PageSides> best;
    float best_score = -2e8f;
    const auto consider = [&](const PageSides& sides) {
        if (!all_distinct(sides) || !rect_cut_check_quad(sides, kMinCornerAngle, kMaxAngleDifference, kMaxOvershootPx))
            return;
        if (const float score = rect_cut_score_quad(sides); score > best_score) {
            best = sides;
            best_score = score;
        }
    };

    const auto first_few = [](const Segments& side) {
        return std::span(side).first(std::min<std::size_t>(side.size(), kMaxCandidatesPerSide));
    };
    for (const cv::Vec4f& t : first_few(top))
        for (const cv::Vec4f& b : first_few(bottom))
            for (const cv::Vec4f& l : first_few(left))
                for (const cv::Vec4f& r : first_few(right))
                    consider({t, b, l, r});
    return best;
}

bool rect_cut_check_quad(const PageSides& sides, float min_angle, float max_angle_difference, float margin_px)
{
    if (!sides_end_near_corners(sides, margin_px))
        return false;
    const CornerAngles a(sides);
    if (std::min({a.top_left, a.top_right, a.bottom_left, a.bottom_right}) < min_angle)
        return false;
    const auto agree = [&](float first, float second) { return std::abs(first - second) < max_angle_difference; };
    return (agree(a.top_left, a.top_right) && agree(a.bottom_left, a.bottom_right)) ||
           (agree(a.top_left, a.bottom_right) && agree(a.top_right, a.bottom_left)) ||
           (agree(a.top_left, a.bottom_left) && agree(a.top_right, a.bottom_right));
}

float rect_cut_score_quad(const PageSides& sides)
{
    const PageCorners corners = sides.corners();
    const double double_area =
        std::abs((corners.top_left - corners.bottom_right).cross(corners.top_right - corners.bottom_left));
    if (double_area < kMinDoubleArea)
        return kSmallQuadScore;
    return static_cast<float>(0.002 * double_area - 2 * corner_gaps(sides) - 10 * rect_cut_angle_consistency(sides));
}

float rect_cut_angle_consistency(const PageSides& sides)
{
    const CornerAngles a(sides);
    return std::min(std::abs(a.top_left - a.top_right) + std::abs(a.bottom_left - a.bottom_right),
                    std::abs(a.top_left - a.bottom_right) + std::abs(a.top_right - a.bottom_left));
}

} // namespace skcv
