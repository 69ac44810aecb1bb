#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// Cleans a page like a document and strengthens the ink of its seals, by the level in "_seal_mode_level_i_".
/// The seals are red if the option "seal_filter.mode" is "red" or absent, else blue.
class SealEnhanceColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

/// For trying the red push by hand on photographs of seals: reads 1.jpg to 10.jpg of `folder`, stretches each to
/// 0..255, raises its local contrast, pushes its red ink at level 30, brightens its border band and writes it to
/// N_dst.jpg beside it, logging how long each took. A number without its file is skipped. Returns how many it wrote.
int red_seal_trial(const std::string& folder);

} // namespace skcv
