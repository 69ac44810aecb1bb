#include "skcv_scan/img_repair_v2/mask_tools.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace skcv {

std::vector<Contour> find_contours(const cv::Mat& mask, int retrieval)
{
    std::vector<Contour> contours;
    cv::findContours(mask, contours, retrieval, cv::CHAIN_APPROX_NONE);
    return contours;
}

Contour contour_with_most_points(const cv::Mat& mask)
{
    std::vector<Contour> contours;
    cv::findContours(mask, contours, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    return contours.empty() ? Contour{} : *std::ranges::max_element(contours, {}, &Contour::size);
}

void fill_contour(cv::Mat& mask, const Contour& contour, cv::Point offset)
{
    if (!contour.empty())
        cv::fillPoly(mask, std::vector<Contour>{contour}, 1, cv::LINE_8, 0, offset);
}

cv::Mat square_element(int side)
{
    return cv::getStructuringElement(cv::MORPH_RECT, {side, side});
}

cv::Mat disc_element(int diameter)
{
    return cv::getStructuringElement(cv::MORPH_ELLIPSE, {diameter, diameter});
}

void fill_border_regions(cv::Mat& mask, int mode)
{
    CV_Assert(mask.type() == CV_8UC1 && mask.rows > 1 && mask.cols > 1);
    const bool clearing = mode == 1;
    const auto fill_from = [&](cv::Point seed) {
        if ((mask.at<uchar>(seed) != 0) == clearing)
            cv::floodFill(mask, seed, clearing ? 0 : 255);
    };
    for (int y = 0; y < mask.rows; ++y) {
        fill_from({1, y});
        fill_from({mask.cols - 1, y});
    }
    for (int x = 0; x < mask.cols; ++x) {
        fill_from({x, 1});
        fill_from({x, mask.rows - 1});
    }
}

void column_mask_extent(const cv::Mat& mask, std::vector<float>& top, std::vector<float>& bottom)
{
    top.assign(mask.cols, -1);
    bottom.assign(mask.cols, -1);
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr(y);
        for (int x = 0; x < mask.cols; ++x) {
            if (row[x] == 0)
                continue;
            bottom[x] = static_cast<float>(y);
            if (top[x] < 0)
                top[x] = bottom[x];
        }
    }
}

} // namespace skcv
