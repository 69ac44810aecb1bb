#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// Mode 15, for pages with portrait photographs: the page is cleaned as a document (even light, balanced and stretched
/// levels, lighter paper, a brighter border band), and each portrait that the portrait-box network finds keeps the
/// pixels of `src`. 8-bit BGR in and out. Needs the network's files in the model folder, also on a page without faces;
/// with "_model_always_reload_" set the network is let go after each run.
class ResumeIconColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

} // namespace skcv
