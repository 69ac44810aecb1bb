#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// Whitens the paper of a certificate or card and keeps its printed shading, the more the higher the level in
/// "_credential_model_level_i_" (1 to 5).
class CredentialShadeColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

} // namespace skcv
