#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// Brightens an old page, and replaces what is dark and reaches its edge by paper copied from nearby.
class AcientBookColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

} // namespace skcv
