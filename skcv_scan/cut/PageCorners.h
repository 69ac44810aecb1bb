#pragma once

#include <opencv2/core/types.hpp>

#include <span>
#include <vector>

namespace skcv {

/// A page's corners by name. Lists of corners come in several orders; each has its conversion here.
struct PageCorners {
    cv::Point2f top_left;
    cv::Point2f bottom_left;
    cv::Point2f top_right;
    cv::Point2f bottom_right;

    /// From the first four of a list in the order of the detectors, the cut and the service's clients.
    [[nodiscard]] static PageCorners from_clockwise(std::span<const cv::Point2f> points)
    {
        CV_Assert(points.size() >= 4);
        return {.top_left = points[0], .bottom_left = points[3], .top_right = points[1], .bottom_right = points[2]};
    }
    [[nodiscard]] static PageCorners of_rect(const cv::Rect2f& rect)
    {
        return {rect.tl(), {rect.x, rect.br().y}, {rect.br().x, rect.y}, rect.br()};
    }

    [[nodiscard]] std::vector<cv::Point2f> clockwise() const
    {
        return {top_left, top_right, bottom_right, bottom_left};
    }
    [[nodiscard]] std::vector<cv::Point2f> row_by_row() const
    {
        return {top_left, top_right, bottom_left, bottom_right};
    }

    /// Each corner times `scale`, plus `offset`.
    [[nodiscard]] PageCorners mapped(cv::Size2f scale, cv::Point2f offset = {}) const
    {
        const auto map = [&](cv::Point2f point) {
            return cv::Point2f(point.x * scale.width, point.y * scale.height) + offset;
        };
        return {map(top_left), map(bottom_left), map(top_right), map(bottom_right)};
    }

    bool operator==(const PageCorners&) const = default;
};

} // namespace skcv
