#include "skcv_scan/dewarp/DewarpInfoExtractParamsCV.h"

#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

constexpr int kLineThicknessPx = 5;
constexpr int kHandleRadiusPx = 17;
constexpr int kHandleThicknessPx = 9;

} // namespace

void DewarpInfoExtractParamsCV::clear()
{
    *this = {centerLine, leftLine, rightLine};
}

void DewarpInfoExtractParamsCV::draw_to_image(cv::Mat& image, float scale_x, float scale_y) const
{
    const cv::Scalar yellow(0, 255, 255);
    const cv::Scalar red(0, 0, 255);
    const auto pixel = [&](cv::Point2f point) {
        return cv::Point(cvRound(point.x * scale_x), cvRound(point.y * scale_y));
    };

    for (const cv::Vec4f& line : {centerLine, leftLine, rightLine})
        cv::line(image, pixel({line[0], line[1]}), pixel({line[2], line[3]}), yellow, kLineThicknessPx, cv::LINE_AA);
    for (const PointSets* page : {&leftPageLaserControlPtss, &rightPageLaserControlPtss}) {
        for (const auto& set : *page) {
            for (const cv::Point2f point : set)
                cv::circle(image, pixel(point), kHandleRadiusPx, red, kHandleThicknessPx, cv::LINE_AA);
        }
    }
    for (const PointSets* page : {&leftPageLaserCurvePtss, &rightPageLaserCurvePtss}) {
        for (const auto& curve : *page) {
            for (std::size_t i = 1; i < curve.size(); ++i)
                cv::line(image, pixel(curve[i - 1]), pixel(curve[i]), red, kLineThicknessPx, cv::LINE_AA);
        }
    }
}

} // namespace skcv
