#include "skcv_scan/dewarp/work_frame.h"

#include "skcv_scan/base/parallel.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace skcv {
namespace {

/// How many times `to` goes into `from`, if that is a whole odd number, or else 0.
int odd_factor(int from, int to)
{
    return to > 0 && from % to == 0 && from / to % 2 == 1 ? from / to : 0;
}

template <int PixelBytes>
void copy_middle_pixels(const cv::Mat& picture, cv::Mat& result, int x_factor, int y_factor)
{
    parallel_for(cv::Range(0, result.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* from = picture.ptr(y * y_factor + y_factor / 2) + x_factor / 2 * PixelBytes;
            uchar* to = result.ptr(y);
            for (int x = 0; x < result.cols; ++x, from += x_factor * PixelBytes, to += PixelBytes)
                std::copy_n(from, PixelBytes, to);
        }
    });
}

/// A bilinear shrink by whole odd factors samples the middle pixel of each block with weights of one and nought, and
/// OpenCV's fixed-point sums then give that pixel's bytes exactly; copying it skips the arithmetic.
std::optional<cv::Mat> middle_pixels(const cv::Mat& picture, cv::Size size)
{
    const int x_factor = odd_factor(picture.cols, size.width);
    const int y_factor = odd_factor(picture.rows, size.height);
    if (picture.depth() != CV_8U || x_factor == 0 || y_factor == 0)
        return std::nullopt;
    cv::Mat result(size, picture.type());
    switch (picture.channels()) {
    case 1:
        copy_middle_pixels<1>(picture, result, x_factor, y_factor);
        break;
    case 3:
        copy_middle_pixels<3>(picture, result, x_factor, y_factor);
        break;
    default:
        return std::nullopt;
    }
    return result;
}

} // namespace

cv::Mat at_size(const cv::Mat& picture, cv::Size size)
{
    if (picture.size() == size)
        return picture;
    if (std::optional<cv::Mat> sampled = middle_pixels(picture, size))
        return *std::move(sampled);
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
