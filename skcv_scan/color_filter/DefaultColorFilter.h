#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// Brightens a page and keeps its colours.
class DefaultColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

inline constexpr float kDefaultBrightness = 0.95f;

} // namespace skcv
