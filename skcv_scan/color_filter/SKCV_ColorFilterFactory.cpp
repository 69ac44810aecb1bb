#include "skcv_scan/color_filter/SKCV_ColorFilterFactory.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/color_filter/AcientBookColorFilter.h"
#include "skcv_scan/color_filter/AutoColorFilter.h"
#include "skcv_scan/color_filter/BWColorFilter.h"
#include "skcv_scan/color_filter/CoverFilters.h"
#include "skcv_scan/color_filter/CredentialShadeColorFilter.h"
#include "skcv_scan/color_filter/DefaultColorFilter.h"
#include "skcv_scan/color_filter/GrayColorFilter.h"
#include "skcv_scan/color_filter/ResumeIconColorFilter.h"
#include "skcv_scan/color_filter/RvxFilters.h"
#include "skcv_scan/color_filter/SealEnhanceColorFilter.h"

namespace skcv {
namespace {

template <class Filter>
std::unique_ptr<SKCV_ColorFilterBase> make_variant(const std::string& option, const std::string& variant)
{
    auto filter = std::make_unique<Filter>();
    filter->_options.emplace(option, variant);
    return filter;
}

std::unique_ptr<SKCV_ColorFilterBase> make_filter(ColorMode mode)
{
    switch (mode) {
    case ColorMode::Auto:
        return std::make_unique<AutoColorFilter>();
    case ColorMode::Default:
        return std::make_unique<DefaultColorFilter>();
    case ColorMode::Gray:
        return make_variant<GrayColorFilter>("gray_filter.mode", "default");
    case ColorMode::GrayPlain:
        return make_variant<GrayColorFilter>("gray_filter.mode", "normal");
    case ColorMode::BlackWhite:
        return make_variant<BWColorFilter>("bw_filter.mode", "default");
    case ColorMode::BlackWhiteOtsu:
        return make_variant<BWColorFilter>("bw_filter.mode", "normal");
    case ColorMode::Halftone:
        return make_variant<BWColorFilter>("bw_filter.mode", "halftone");
    case ColorMode::BlackWhiteDespeckled:
        return make_variant<BWColorFilter>("bw_filter.mode", "noise_remove");
    case ColorMode::RedSeal:
        return make_variant<SealEnhanceColorFilter>("seal_filter.mode", "red");
    case ColorMode::BlueSeal:
        return make_variant<SealEnhanceColorFilter>("seal_filter.mode", "blue");
    case ColorMode::Credential:
        return std::make_unique<CredentialShadeColorFilter>();
    case ColorMode::AncientBook:
        return std::make_unique<AcientBookColorFilter>();
    case ColorMode::Cover:
        return std::make_unique<KRT_ORG_CoverFilter>();
    case ColorMode::RemoveLight:
        return std::make_unique<KRT_ORG_RemoveLightFilter>();
    case ColorMode::ResumeIcon:
        return std::make_unique<ResumeIconColorFilter>();
    case ColorMode::NeuralAuto:
        return std::make_unique<RVX_AUTO_Filter>();
    case ColorMode::NeuralBlackWhite:
        return std::make_unique<RVX_BW_Filter>();
    default:
        return std::make_unique<SKCV_ColorFilterBase>();
    }
}

} // namespace

void SKCV_ColorFilterFactory::create(ColorMode mode)
{
    _filter.reset();
    _filter = make_filter(mode);
}

void SKCV_ColorFilterFactory::process(cv::Mat& src, cv::Mat& dst, ParamMap& call_options)
{
    if (!_filter)
        throw SKCV_Exception(cv::Error::StsNullPtr, "_filter ptr is null, you may create before process",
                             "SKCV_ColorFilterFactory::process", "", 98);
    _filter->run(src, dst, call_options);
}

} // namespace skcv
