#pragma once

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"

namespace skcv {

/// Cleans a page like a document and strengthens the ink of its seals, by the level in "_seal_mode_level_i_".
/// The seals are red if the option "seal_filter.mode" is "red" or absent, else blue.
class SealEnhanceColorFilter : public SKCV_ColorFilterBase {
public:
    void run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options) override;
};

/// Pulls the Cr of every pixel towards that of seal ink (173) by its redness, how far red exceeds blue and green,
/// relative to the page's reddest, times `level` / 10. `dst` may be `src`. Returns 0.
int enhance_red_seal(const cv::Mat& src, cv::Mat& dst, int level);
/// The same for blue ink and Cb, with the relative blueness shaped: `blue_seal_weight_map`, then
/// `push_cb_towards_blue`. `dst` may be `src`. Returns 0.
int enhance_blue_seal(const cv::Mat& src, cv::Mat& dst, int level);
/// Of each pixel of an 8-bit BGR image, how far blue exceeds green and red relative to the page's bluest, shaped:
/// under 0.01 nothing, from 0.1 at least 0.3, and at most 0.6. One float channel.
[[nodiscard]] cv::Mat blue_seal_weight_map(const cv::Mat& src);
/// `src` with the Cb of every pixel pulled towards that of seal ink (173) by its `weight` times `level` / 10, which
/// `weight` holds afterwards.
[[nodiscard]] cv::Mat push_cb_towards_blue(const cv::Mat& src, cv::Mat& weight, int level);

/// For trying the red push by hand on photographs of seals: reads 1.jpg to 10.jpg of `folder`, stretches each to
/// 0..255, raises its local contrast, pushes its red ink at level 30, brightens its border band and writes it to
/// N_dst.jpg beside it, logging how long each took. A number without its file is skipped. Returns how many it wrote.
int red_seal_trial(const std::string& folder);

} // namespace skcv
