#include "skcv_scan/optional/TextBlob.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace skcv {

TextBlob::TextBlob(std::vector<cv::Point2f> outline, const cv::Rect& bounds, cv::Mat filled)
    : points(std::move(outline)), rect(bounds), mask(std::move(filled))
{
    const int status = compute_axis(centroid, axis);
    CV_Assert(status == 0);
    dir_x = axis.at<float>(0);
    dir_y = axis.at<float>(1);
    angle = std::atan2(dir_y, dir_x);
    for (const cv::Point2f& point : points) {
        min_proj = std::min(min_proj, project(point));
        max_proj = std::max(max_proj, project(point));
    }
    const cv::Point2f direction(dir_x, dir_y);
    end1 = centroid + min_proj * direction;
    end2 = centroid + max_proj * direction;
}

int TextBlob::compute_axis(cv::Point2f& centre, cv::Mat& direction) const
{
    const cv::Moments moments = points.empty() ? cv::Moments() : cv::moments(points);
    if (moments.m00 == 0)
        return -1;
    const cv::Mat spread = cv::Mat(cv::Matx22f(cv::Matx22d(moments.mu20, moments.mu11, moments.mu11, moments.mu02))) /
                           static_cast<float>(moments.m00);
    cv::Mat variances;
    cv::Mat u;
    cv::Mat vt;
    cv::SVDecomp(spread, variances, u, vt, 0);
    direction = u.col(0).clone();
    centre = cv::Point2d(moments.m10, moments.m01) / moments.m00;
    return 0;
}

float TextBlob::overlap_along_axis(const TextBlob& other) const
{
    return interval_overlap(static_cast<int>(min_proj), static_cast<int>(max_proj),
                            static_cast<int>(project(other.end1)), static_cast<int>(project(other.end2)));
}

std::vector<cv::Point2f> to_float_points(const std::vector<cv::Point>& points)
{
    return {points.begin(), points.end()};
}

float interval_overlap(int a, int b, int c, int d)
{
    return static_cast<float>(std::min(b, d) - std::max(a, c));
}

float angle_difference(float a, float b)
{
    return static_cast<float>(std::abs(std::fmod(a - b, CV_2PI)));
}

} // namespace skcv
