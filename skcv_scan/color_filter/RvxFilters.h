#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// A clean page under even light from a camera picture, through the colour enhancement network: 8-bit BGR in and out,
/// cut to multiples of 4. Out of memory, it tries again at half and a fifth of the size.
class RVX_AUTO_Filter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

/// Black text on white in one 8-bit channel, through the black-and-white enhancement network. `src` is cut to
/// multiples of 4 in place.
class RVX_BW_Filter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

} // namespace skcv
