#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// Cleans a page like a document and strengthens the ink of its seals, by the level in "_seal_mode_level_i_".
/// The seals are red if the option "seal_filter.mode" is "red" or absent, else blue.
class SealEnhanceColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

} // namespace skcv
