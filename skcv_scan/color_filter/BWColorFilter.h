#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// Black text on white in one 8-bit channel, with soft edges. The option "bw_filter.mode" chooses the variant:
/// "default", "normal" (one threshold), "halftone" (only 0 and 255, lighter by "_halftone_bright_level_i_" tenths up to
/// 2) or "noise_remove" (which also replaces `src` by its evenly lit version).
class BWColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

} // namespace skcv
