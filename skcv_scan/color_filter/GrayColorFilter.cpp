#include "skcv_scan/color_filter/GrayColorFilter.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/color_filter/dehaze.h"
#include "skcv_scan/color_filter/stretch.h"

namespace skcv {
namespace {

constexpr float kStretchStrength = 0.99f;
constexpr float kLightSigmaPx = 551;
constexpr float kGammaBase = 0.6f;

constexpr float kTransmissionScale = 0.125f;
constexpr float kClippingPenalty = 20;
constexpr float kRefinementScale = 0.2f;
constexpr int kRefinementWindowPx = 160;
constexpr double kRefinementEpsilon = 0.001;

cv::Mat scaled(const cv::Mat& image, float factor, cv::InterpolationFlags interpolation = cv::INTER_LINEAR)
{
    const cv::Size size(static_cast<int>(static_cast<float>(image.cols) * factor),
                        static_cast<int>(static_cast<float>(image.rows) * factor));
    cv::Mat result;
    cv::resize(image, result, size, 0, 0, interpolation);
    return result;
}

/// A Gaussian blur of `sigma_px`, worked out on a copy so small that sigma is 35 there.
EnlargedMap illumination_of(const cv::Mat& value, float sigma_px)
{
    constexpr float kReducedSigma = 35;
    constexpr int kKernelSide = 231;
    constexpr double kMinLight = 1e-3;
    cv::Mat light;
    scaled(value, kReducedSigma / sigma_px).convertTo(light, CV_32F);
    cv::GaussianBlur(light, light, {kKernelSide, kKernelSide}, kReducedSigma, kReducedSigma, cv::BORDER_REFLECT);
    return {cv::max(light, kMinLight), value.size()};
}

/// Stretches the HSV value and divides it by the square root of the light that falls there.
void light_uniform_in_v_channel(cv::Mat& img, float sigma_px)
{
    cv::Mat value = value_plane(img);
    cv::LUT(value, percentile_stretch_table(value, kStretchStrength), value);
    const EnlargedMap light = illumination_of(value, sigma_px);

    cv::Mat even = img.channels() == 3 ? img : cv::Mat(img.size(), CV_8UC3);
    edit_in_hsv(img, even, ChannelOrder::Bgr, [&](HsvPlanes& hsv, const cv::Range& rows) {
        cv::Mat gain = light.strip(rows);
        cv::divide(255, gain, gain);
        cv::sqrt(gain, gain);
        cv::multiply(value.rowRange(rows), gain, hsv[kValuePlane], 1, CV_8U);
    });
    img = even;
}

/// Enlarges the rough transmission to the page's size so that it follows the page's edges.
cv::Mat refine_transmission(const cv::Mat& page, const cv::Mat& rough)
{
    std::array<cv::Mat, 3> channels;
    cv::split(scaled(page, kRefinementScale, cv::INTER_AREA), channels.data());
    cv::Mat transmission;
    cv::resize(rough, transmission, channels[0].size());
    parallel_for_each(3, [&](int i) {
        channels[i] = guided_filter(channels[i], transmission, kRefinementWindowPx, kRefinementEpsilon);
    });
    cv::resize((channels[0] + channels[1] + channels[2]) / 3, transmission, page.size(), 0, 0, cv::INTER_CUBIC);
    return transmission;
}

cv::Mat gray_dehaze_enhance(cv::Mat& src, float gamma_base)
{
    light_uniform_in_v_channel(src, kLightSigmaPx);
    const cv::Mat small = scaled(src, kTransmissionScale);
    const cv::Vec3i airlight = estimate_airlight(small);
    const cv::Mat transmission =
        refine_transmission(src, estimate_transmission_blocks(small, 1, kClippingPenalty, airlight));

    const cv::Mat gamma = make_gamma_table(gamma_base);
    cv::Mat gray(src.size(), CV_8U);
    for_each_strip(src.rows, [&](const cv::Range& rows) {
        cv::cvtColor(restore_with_transmission(src.rowRange(rows), transmission.rowRange(rows), gamma, airlight),
                     gray.rowRange(rows), cv::COLOR_BGR2GRAY);
    });
    return gray;
}

} // namespace

void GrayColorFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    run_entry_point({"GrayColorFilter::run", kFilterFileTag, 889}, [&] {
        cv::Mat gray;
        if (cfg::read_param<std::string>(_options, "gray_filter.mode", "default") == "normal")
            cv::cvtColor(src, gray, cv::COLOR_BGR2GRAY);
        else
            gray = gray_dehaze_enhance(src, kGammaBase);
        dst = gray;
    });
}

} // namespace skcv
