#include "skcv_scan/cut/quad_warp.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/cubic_warp.h"

#include <climits>

namespace skcv {

cv::Mat warp_quad(const cv::Mat& image, const PageCorners& quad, cv::Size2d size, cv::InterpolationFlags interpolation)
{
    const auto usable = [](double length) { return length >= 1 && length <= SHRT_MAX; };
    if (!usable(size.width) || !usable(size.height))
        throw SKCV_Exception(cv::Error::StsBadArg, "the corners give no usable page size", "warp_quad", "innerfile", 0);

    const cv::Rect upright(0, 0, static_cast<int>(size.width), static_cast<int>(size.height));
    const cv::Mat transform =
        cv::getPerspectiveTransform(quad.row_by_row(), PageCorners::of_rect(upright).row_by_row());
    cv::Mat page;
    warp_perspective(image, page, transform, upright.size(), interpolation);
    return page;
}

cv::Mat rect_cut_warp(const cv::Mat& image, const PageCorners& quad)
{
    constexpr int kMaxOverhangPx = 50;
    const cv::Rect box = cv::boundingRect(quad.row_by_row());
    if (box.br().x > image.cols + kMaxOverhangPx || box.br().y > image.rows + kMaxOverhangPx)
        return image;
    return warp_quad(image, quad, box.size(), cv::INTER_LINEAR);
}

cv::Mat rect_cut_warp_cropped(const cv::Mat& image, const PageCorners& quad)
{
    const cv::Mat page = rect_cut_warp(image, quad);
    if (page.data == image.data)
        return image;
    return page(cv::Rect(page.cols / 100, page.rows / 100, page.cols - page.cols / 50, page.rows - page.rows / 50));
}

cv::Mat rect_cut_warp_with_angles(const cv::Mat& image, const PageCorners& quad, float angle_x, float angle_y)
{
    constexpr float kMaxTiltDegrees = 45;
    cv::Size2d size(std::max(cv::norm(quad.bottom_left - quad.bottom_right), cv::norm(quad.top_left - quad.top_right)),
                    std::max(cv::norm(quad.top_right - quad.bottom_right), cv::norm(quad.top_left - quad.bottom_left)));
    if (std::abs(angle_x) < kMaxTiltDegrees && std::abs(angle_y) < kMaxTiltDegrees)
        size = {size.width / std::cos(angle_x * CV_PI / 180), size.height / std::cos(angle_y * CV_PI / 180)};
    try {
        return warp_quad(image, quad, size, cv::INTER_LINEAR);
    } catch (const std::exception&) {
        return image.clone();
    }
}

} // namespace skcv
