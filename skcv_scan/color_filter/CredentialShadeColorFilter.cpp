#include "skcv_scan/color_filter/CredentialShadeColorFilter.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/color_filter/document_tone.h"
#include "skcv_scan/color_filter/memory_ladder.h"

#include <algorithm>

namespace skcv {

void CredentialShadeColorFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    constexpr int kMaxLevel = 5;
    constexpr float kSaturationIncrement = 0.2f;
    const int strength = 1 - std::clamp(cfg::read_param("_credential_model_level_i_", 1), 1, kMaxLevel);
    const auto pass = [strength](const cv::Mat& input) {
        cv::Mat page;
        light_uniform_by_backgroud_sub_in_L_channel(input, page, strength);
        saturaten_in_rgb_channel(page, page, kSaturationIncrement);
        credential_balance_and_stretch(page, kDocumentBlackFraction);
        return page;
    };
    run_entry_point({"CredentialShadeColorFilter::run", kFilterFileTag, 111},
                    [&] { dst = run_with_memory_ladder("CredentialShadeColorFilter", src, pass); });
}

} // namespace skcv
