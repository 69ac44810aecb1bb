#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

#include <functional>

namespace skcv {

/// Makes the paper white and even, and keeps the colours. White-balances the pixels of `src` on the way.
class AutoColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

/// Scales each channel, in place, so that the brightest pixels average to a neutral white.
void white_balance(cv::Mat& img, ParamMap& call_options);

/// Lifts an 8-bit plane above its local dark envelope and pulls it away from the bright one.
[[nodiscard]] cv::Mat ov_gray_whiten(const cv::Mat& src);

// The steps that the older form of the filter (twain_auto.h) shares with it.

/// As `white_balance`, with the share of the pixels that count as white and the value that their mean goes to.
void balance_to_white(cv::Mat& img, float ratio, float white_value);

/// The work of `ov_gray_whiten` on a plane, whose envelopes are found on `small`, a reduced 32-bit float copy of it.
/// `highlight` weighs the lift above the dark envelope, `shadow` the pull away from the bright one.
[[nodiscard]] cv::Mat whiten_by_envelopes(const cv::Mat& src, const cv::Mat& small, float highlight, float shadow);

/// Takes an 8-bit plane to a new whitened one.
using PlaneWhitener = std::function<cv::Mat(const cv::Mat& plane)>;

/// Stretches a white-balanced BGR page in place, then gives `dst` the page with its HSV value whitened by `whiten` and
/// its saturation lowered by 20.
void whiten_balanced_page(cv::Mat& src, cv::Mat& dst, const PlaneWhitener& whiten);

} // namespace skcv
