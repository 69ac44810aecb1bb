#include "skcv_scan/dewarp/work_frame.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numbers>

namespace skcv {

cv::Mat at_size(const cv::Mat& picture, cv::Size size)
{
    if (picture.size() == size)
        return picture;
    cv::Mat resized;
    cv::resize(picture, resized, size);
    return resized;
}

cv::Mat at_work_size(const cv::Mat& picture)
{
    return at_size(picture, {kWorkWidth, kWorkHeight});
}

cv::Mat work_rotation(double angle_degrees)
{
    return cv::getRotationMatrix2D({kWorkCentreColumn, kWorkCentreRow}, angle_degrees, 1);
}

float lean_degrees(cv::Point2f top, cv::Point2f bottom)
{
    return static_cast<float>(std::atan2(bottom.x - top.x, bottom.y - top.y) / std::numbers::pi * 180);
}

} // namespace skcv
