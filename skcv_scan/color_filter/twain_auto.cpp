#include "skcv_scan/color_filter/twain_auto.h"

#include "skcv_scan/color_filter/AutoColorFilter.h"
#include "skcv_scan/color_filter/lab_background.h"

#include <opencv2/imgproc.hpp>

#include <iostream>

namespace skcv::twain {

int white_balance(cv::Mat& img)
{
    constexpr float kWhiteShare = 0.05f;
    constexpr float kWhiteValue = 250;
    if (img.channels() != 3)
        return -1;
    balance_to_white(img, kWhiteShare, kWhiteValue);
    return 0;
}

cv::Mat ov_gray_whiten(const cv::Mat& src)
{
    constexpr float kHighlight = 45;
    constexpr float kShadow = 15;
    constexpr int kReduction = 20;
    if (src.channels() != 1 || src.empty()) {
        cv::error(cv::Error::StsAssert, "src.channels() == 1 && src.rows > 0 && src.cols > 0", "ov_gray_whiten",
                  "skcv_scan/skcv_scan/color_filter/src/code_for_twain", 0);
    }
    // Reduced in float, so that each sample keeps the fraction of its blend.
    cv::Mat small;
    src.convertTo(small, CV_32F);
    cv::resize(small, small, src.size() / kReduction);
    return whiten_by_envelopes(src, small, kHighlight, kShadow);
}

void light_uniform_by_backgroud_sub_in_L_channel(const cv::Mat& src, cv::Mat& dst)
{
    constexpr int kSmoothingPx = 55;
    const auto paper_by_box_filter = [](const cv::Mat& lightness) {
        return estimate_paper(
            lightness, [](const std::vector<cv::Point>&) { return true; }, kSmoothingPx,
            [](cv::Mat& padded) {
                cv::blur(padded, padded, {kSmoothingPx, kSmoothingPx});
            });
    };
    dst = flatten_lab_background(src, paper_by_box_filter, 0);
}

int whiten_page(cv::Mat& src, cv::Mat& dst)
{
    try {
        light_uniform_by_backgroud_sub_in_L_channel(src, src);
        // The light-uniform step always gives three channels, the only thing that the white balance refuses.
        CV_Assert(white_balance(src) == 0);
        whiten_balanced_page(src, dst, ov_gray_whiten);
        return 0;
    } catch (const std::exception& error) {
        std::cout << error.what() << '\n';
        return -1;
    }
}

} // namespace skcv::twain
