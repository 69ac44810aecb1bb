#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// Turns a page grey: plainly if the option "gray_filter.mode" is "normal", else after evening out its light (in the
/// pixels of `src`) and restoring its contrast.
class GrayColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

} // namespace skcv
