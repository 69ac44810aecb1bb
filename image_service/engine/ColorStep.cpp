#include "image_service/engine/ColorStep.h"

#include "image_service/engine/Attempt.h"
#include "image_service/engine/ImageFiles.h"
#include "protocol/RastraProtocol.h"
#include "skcv_scan/base/params.h"

namespace skrim::engine {
namespace {

using skcv::ColorMode;

constexpr const char* kFailureText = "the colour filter failed";
constexpr int kRedStamp = 1;
constexpr int kBlueStamp = 2;

void setLevel(ColorMode mode, int level)
{
    if (mode >= ColorMode::RedSeal && mode < ColorMode::Credential)
        skcv::cfg::set_param("_seal_mode_level_i_", level);
    else if (mode == ColorMode::Credential)
        skcv::cfg::set_param("_credential_model_level_i_", level);
    else if (mode == ColorMode::BlackWhite)
        skcv::cfg::set_param("_bw_mode_level_i_", level);
}

} // namespace

ColorMode getSKCVColorMode(EngineColor color, const SkrimPageParam& param)
{
    switch (color) {
    case EngineColor::Color:
        return ColorMode::Default;
    case EngineColor::Pattern:
        return ColorMode::Credential;
    case EngineColor::Stamp:
        if (param.stampType == kRedStamp)
            return ColorMode::RedSeal;
        return param.stampType == kBlueStamp ? ColorMode::BlueSeal : ColorMode::None;
    case EngineColor::Gray:
        return ColorMode::Gray;
    case EngineColor::BlackAndWhite:
        return ColorMode::BlackWhite;
    case EngineColor::WhitenBackground:
        return ColorMode::Auto;
    case EngineColor::AncientBook:
        return ColorMode::AncientBook;
    default:
        return ColorMode::None;
    }
}

ColorStep::ColorStep(ColorMode mode, int level) : mode_(mode)
{
    setLevel(mode_, level);
}

ColorStep::~ColorStep()
{
    setLevel(mode_, kDefaultFilterLevel);
}

cv::Mat ColorStep::filter(cv::Mat& image) const
{
    skcv::_ColorFilterParams params;
    params.mode = mode_;
    cv::Mat filtered;
    skcv::color_filter(image, filtered, params);
    return filtered;
}

cv::Mat ColorStep::filteredOrUnchanged(const cv::Mat& page) const
{
    cv::Mat result = page;
    if (mode_ != ColorMode::None) {
        attempt(kFailureText, [&] {
            // A page of a spread is a view of it, copied here only for a filter that would write into it.
            cv::Mat input = skcv::color_filter_keeps_its_input(mode_) ? page : page.clone();
            result = filter(input);
        });
    }
    return result;
}

int doColorFilter(const QString& input, ColorMode mode, int level, const QString& output)
{
    const ColorStep step(mode, level);
    const bool filtered = editOrCopy(input, output, kFailureText, [&](cv::Mat& image) { return step.filter(image); });
    return filtered ? rastra::kDone : rastra::kEditFailed;
}

int processByStampMode(const QString& input, int type, int colorRatio, const QString& output)
{
    return doColorFilter(input, type == kBlueStamp ? ColorMode::BlueSeal : ColorMode::RedSeal, colorRatio, output);
}

int processByPartternsMode(const QString& input, int textureBias, const QString& output)
{
    return doColorFilter(input, ColorMode::Credential, textureBias, output);
}

int processByBlackWhite(const QString& input, int blackLevel, const QString& output)
{
    return doColorFilter(input, ColorMode::BlackWhite, blackLevel, output);
}

int processByColorMode(const QString& input, const QString& output)
{
    return doColorFilter(input, ColorMode::Default, 0, output);
}

int processByGray(const QString& input, const QString& output)
{
    return doColorFilter(input, ColorMode::Gray, kDefaultFilterLevel, output);
}

int processByBackgroundWithen(const QString& input, const QString& output)
{
    return doColorFilter(input, ColorMode::Auto, kDefaultFilterLevel, output);
}

int processByAncientBooks(const QString& input, const QString& output)
{
    return doColorFilter(input, ColorMode::AncientBook, kDefaultFilterLevel, output);
}

} // namespace skrim::engine
