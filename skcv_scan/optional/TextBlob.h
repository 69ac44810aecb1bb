#pragma once

#include <opencv2/core/mat.hpp>

#include <vector>

namespace skcv {

/// A word, or several that have run together, with its principal axis. In pixels of the reduced page.
struct TextBlob {
    /// `outline` must enclose some area.
    TextBlob(std::vector<cv::Point2f> outline, const cv::Rect& bounds, cv::Mat filled);

    /// Sets `centroid` and the principal direction `axis` from `points`. Returns 0, or -1 when they enclose no area.
    int compute_axis(cv::Point2f& centroid, cv::Mat& axis) const;

    /// How far `point` lies along the axis from the centroid.
    [[nodiscard]] float project(cv::Point2f point) const { return (point - centroid).dot(cv::Point2f(dir_x, dir_y)); }
    /// The whole pixels of this blob's axis that `other` covers; negative for a gap.
    [[nodiscard]] float overlap_along_axis(const TextBlob& other) const;
    [[nodiscard]] float length() const { return max_proj - min_proj; }

    std::vector<cv::Point2f> points;
    cv::Rect rect;
    cv::Mat mask; ///< Of the size of `rect`: 1 inside the outline.
    cv::Point2f centroid;
    cv::Mat axis; ///< 2 x 1 floats: the unit principal direction, (`dir_x`, `dir_y`).
    float dir_x = 0;
    float dir_y = 0;
    float angle = 0; ///< Of the axis, in radians; positive falls to the right.
    float min_proj = 0;
    float max_proj = 0;
    cv::Point2f end1;
    cv::Point2f end2;
    /// The neighbours on its line. They point into the list that `group_text_lines` linked.
    TextBlob* prev = nullptr;
    TextBlob* next = nullptr;
};

/// A contour's points as float points.
[[nodiscard]] std::vector<cv::Point2f> to_float_points(const std::vector<cv::Point>& points);

/// The length that [a, b] and [c, d] share; negative for a gap.
[[nodiscard]] float interval_overlap(int a, int b, int c, int d);

/// |a - b| in radians, less whole turns.
[[nodiscard]] float angle_difference(float a, float b);

} // namespace skcv
