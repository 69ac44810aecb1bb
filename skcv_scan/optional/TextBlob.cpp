#include "skcv_scan/optional/TextBlob.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace skcv {

TextBlob::TextBlob(std::vector<cv::Point2f> outline, const cv::Rect& bounds, cv::Mat filled)
    : points(std::move(outline)), rect(bounds), mask(std::move(filled))
{
    const int status = compute_axis();
    CV_Assert(status == 0);
    angle = std::atan2(direction.y, direction.x);
    for (const cv::Point2f& point : points) {
        min_proj = std::min(min_proj, project(point));
        max_proj = std::max(max_proj, project(point));
    }
    end1 = centroid + min_proj * direction;
    end2 = centroid + max_proj * direction;
}

int TextBlob::compute_axis()
{
    const cv::Moments moments = points.empty() ? cv::Moments() : cv::moments(points);
    if (moments.m00 == 0)
        return -1;
    const cv::Matx22f spread = cv::Matx22d(moments.mu20, moments.mu11, moments.mu11, moments.mu02);
    cv::Matx21f variances;
    cv::Matx22f u;
    cv::Matx22f vt;
    cv::SVD::compute(spread / static_cast<float>(moments.m00), variances, u, vt);
    direction = {u(0, 0), u(1, 0)};
    centroid = cv::Point2d(moments.m10, moments.m01) / moments.m00;
    return 0;
}

float TextBlob::overlap_along_axis(const TextBlob& other) const
{
    return interval_overlap(static_cast<int>(min_proj), static_cast<int>(max_proj),
                            static_cast<int>(project(other.end1)), static_cast<int>(project(other.end2)));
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
