#include "skcv_scan/dewarp/cr_difference.h"

#include "skcv_scan/base/parallel.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <iostream>

namespace skcv {
namespace {

/// The Cr of BT.601 in 14-bit fixed point, as OpenCV computes it, but unsaturated: pure red gives 256.
int red_chroma(const cv::Vec3b& bgr)
{
    constexpr int kShift = 14;
    constexpr int kHalf = 1 << (kShift - 1);
    constexpr int kBlueWeight = 1868;
    constexpr int kGreenWeight = 9617;
    constexpr int kRedWeight = 4899;
    constexpr int kCrScale = 11682;
    const int luma = (kBlueWeight * bgr[0] + kGreenWeight * bgr[1] + kRedWeight * bgr[2] + kHalf) >> kShift;
    return (kCrScale * (bgr[2] - luma) + (128 << kShift) + kHalf) >> kShift;
}

struct Cr_From_BGR_Calculator_i {
    using Result = unsigned char;
    static Result of(const cv::Vec3b& pixel) { return cv::saturate_cast<Result>(red_chroma(pixel)); }
};

struct Laser_Cr_Diff_BGR_Calculator_i {
    using Result = short;
    static Result of(const cv::Vec3b& laser, const cv::Vec3b& image)
    {
        return static_cast<Result>(std::max(red_chroma(laser) - red_chroma(image), 0));
    }
};

/// The calculator's value for each pixel of one or more frames of the same size.
template <class Calculator, class... Frames>
cv::Mat calculate_plane(cv::Size size, const Frames&... frames)
{
    cv::Mat_<typename Calculator::Result> plane(size);
    const auto calculate_row = [width = size.width](auto* out, const auto*... pixels) {
        for (int x = 0; x < width; ++x)
            out[x] = Calculator::of(pixels[x]...);
    };
    parallel_for(
        cv::Range(0, size.height),
        [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y)
                calculate_row(plane[y], frames.template ptr<cv::Vec3b>(y)...);
        },
        stripes_for_each(size.height));
    return plane;
}

void check_frames(const cv::Mat& image, const cv::Mat& laser)
{
    if (image.size() != laser.size())
        std::cerr << "image size and laser size must be equal!" << std::endl;
    CV_Assert(image.size() == laser.size() && image.type() == CV_8UC3 && laser.type() == CV_8UC3);
}

} // namespace

void __diff_in_cr_channel_v2(const cv::Mat& image, const cv::Mat& laser, cv::Mat& difference)
{
    check_frames(image, laser);
    cv::Mat wide = calculate_plane<Laser_Cr_Diff_BGR_Calculator_i>(image.size(), laser, image);
    cv::normalize(wide, wide, 0, 255, cv::NORM_MINMAX);
    wide.convertTo(difference, CV_8U);
}

void __diff_in_cr_channel_v2_unalign(const cv::Mat& image, const cv::Mat& laser, cv::Mat& difference, int margin)
{
    check_frames(image, laser);
    difference = excess_over_neighbourhood(calculate_plane<Cr_From_BGR_Calculator_i>(laser.size(), laser),
                                           calculate_plane<Cr_From_BGR_Calculator_i>(image.size(), image), margin);
}

cv::Mat excess_over_neighbourhood(const cv::Mat& plane, const cv::Mat& reference, int margin)
{
    cv::Mat excess = cv::Mat::zeros(plane.size(), CV_8U);
    const cv::Rect inner(margin, margin, plane.cols - 2 * margin, plane.rows - 2 * margin);
    if (inner.empty())
        return excess;
    cv::Mat largest_nearby;
    cv::dilate(reference, largest_nearby, cv::Mat::ones(2 * margin + 1, 2 * margin + 1, CV_8U));
    cv::subtract(plane(inner), largest_nearby(inner), excess(inner));
    cv::normalize(excess, excess, 0, 255, cv::NORM_MINMAX);
    return excess;
}

} // namespace skcv
