#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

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

} // namespace skcv
