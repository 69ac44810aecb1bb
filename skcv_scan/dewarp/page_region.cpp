#include "skcv_scan/dewarp/page_region.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace skcv {
namespace {

constexpr int kSafetyInsetPx = 40;
constexpr double kPageShareOfWidth = 0.05;
constexpr int kSurelyPageBrightness = 60;

/// Lines from `begin` before the first whose sum passes the threshold, at most depth + 1; either direction.
template <class Iterator>
int lines_before_page(Iterator begin, Iterator end, int threshold, int depth)
{
    const auto first = std::find_if(begin, end, [&](int sum) { return sum > threshold; });
    return first == end ? depth + 1 : std::min(static_cast<int>(first - begin), depth + 1);
}

/// The V of HSV, stretched to 0..255.
cv::Mat brightness(const cv::Mat& frame)
{
    if (frame.channels() == 1)
        return frame;
    std::vector<cv::Mat> planes;
    cv::split(frame, planes);
    cv::Mat value = planes[0];
    cv::max(value, planes[1], value);
    cv::max(value, planes[2], value);
    cv::normalize(value, value, 0, 255, cv::NORM_MINMAX);
    return value;
}

} // namespace

std::vector<int> row_sums_of(const cv::Mat& mask)
{
    std::vector<int> sums;
    sums.reserve(mask.rows);
    for (int y = 0; y < mask.rows; ++y)
        sums.push_back(cv::countNonZero(mask.row(y)));
    return sums;
}

std::vector<int> column_sums_of(const cv::Mat& mask)
{
    std::vector<int> sums;
    cv::reduce(mask, sums, 0, cv::REDUCE_SUM, CV_32S);
    return sums;
}

DeskMargins::DeskMargins(const cv::Mat& mask, int row_threshold, int column_threshold)
    : DeskMargins(mask.size(), row_sums_of(mask), column_sums_of(mask), row_threshold, column_threshold)
{
}

DeskMargins::DeskMargins(cv::Size size, const std::vector<int>& row_sums, const std::vector<int>& column_sums,
                         int row_threshold, int column_threshold)
    : size(size), depth(size.width / 3)
{
    CV_Assert(std::ssize(row_sums) == size.height && std::ssize(column_sums) == size.width);
    left = lines_before_page(column_sums.begin(), column_sums.end(), column_threshold, depth);
    right = lines_before_page(column_sums.rbegin(), column_sums.rend(), column_threshold, depth);
    top = lines_before_page(row_sums.begin(), row_sums.end(), row_threshold, depth);
    bottom = lines_before_page(row_sums.rbegin(), row_sums.rend(), row_threshold, depth);
}

PageRegion DeskMargins::page(int inset) const
{
    const auto inside = [&](int margin) { return margin < depth ? margin + inset : depth; };
    return {inside(left), size.width - inside(right), inside(top), size.height - inside(bottom)};
}

PageRegion get_mask_bounds(const cv::Mat& mask)
{
    const int threshold = static_cast<int>(mask.cols * kPageShareOfWidth);
    return DeskMargins(mask, threshold, threshold).page(kSafetyInsetPx);
}

void get_page_region(const cv::Mat& frame, PageRegion& region, int closing_radius, int centre_column,
                     float angle_degrees)
{
    const cv::Mat value = brightness(frame);
    cv::Mat mask;
    if (cv::threshold(value, mask, 0, 1, cv::THRESH_BINARY | cv::THRESH_OTSU) > kSurelyPageBrightness)
        cv::threshold(value, mask, kSurelyPageBrightness, 1, cv::THRESH_BINARY);

    const int kernel_size = 2 * closing_radius + 1;
    cv::morphologyEx(mask, mask, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, {kernel_size, kernel_size}));
    if (angle_degrees != 0) {
        const cv::Point pivot(centre_column > 0 ? centre_column : mask.cols / 2, mask.rows / 2);
        cv::warpAffine(mask, mask, cv::getRotationMatrix2D(pivot, angle_degrees, 1), mask.size());
    }
    region = get_mask_bounds(mask);
}

} // namespace skcv
