#include "skcv_scan/color_filter/SealEnhanceColorFilter.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/base/img_io.h"
#include "skcv_scan/color_filter/document_tone.h"
#include "skcv_scan/color_filter/memory_ladder.h"
#include "skcv_scan/color_filter/stretch.h"

#include <glog/logging.h>

#include <chrono>
#include <filesystem>
#include <iostream>

namespace skcv {
namespace {

constexpr float kWhiteningStrength = 1;

/// OpenCV's YCrCb for floats, in which the colour differences of grey are 0.5 even on the scale 0 to 255.
struct YCrCb {
    static constexpr float kNeutral = 0.5f;

    explicit YCrCb(const Bgr& pixel)
        : y(pixel.luma()), cr((pixel.r - y) * 0.713f + kNeutral), cb((pixel.b - y) * 0.564f + kNeutral)
    {
    }

    [[nodiscard]] Bgr bgr() const
    {
        const float red = cr - kNeutral;
        const float blue = cb - kNeutral;
        return {y + 1.773f * blue, y - 0.714f * red - 0.344f * blue, y + 1.403f * red};
    }

    float y;
    float cr;
    float cb;
};

/// How far a channel exceeds the other two.
float excess(float channel, float other, float third)
{
    const float first = channel - other;
    const float second = channel - third;
    return (first + std::abs(first) + second + std::abs(second)) / 2;
}

constexpr float kInkDifference = 173;

/// Pulls the Cr of each pixel towards that of seal ink, by its redness relative to the page's reddest.
void push_cr_towards_red(cv::Mat& page, int level)
{
    const auto redness = [](const Bgr& pixel) { return excess(pixel.r, pixel.b, pixel.g); };
    const auto push = static_cast<float>(level * 0.1);
    const LinearMap to_unit = normalizing_map(measure_pixels(page, redness), 1);
    change_pixels(page, [=, scale = float(to_unit.scale), offset = float(to_unit.offset)](const Bgr& pixel) {
        const float weight = (redness(pixel) * scale + offset) * push;
        YCrCb colour(pixel);
        colour.cr += (kInkDifference - colour.cr) * weight;
        return colour.bgr();
    });
}

float blueness(const Bgr& pixel)
{
    return excess(pixel.b, pixel.g, pixel.r);
}

/// Blue ink is faint: a trace is ignored, a little counts as more, and the strongest is held back.
float blue_seal_weight(float share)
{
    constexpr float kTrace = 0.01f;
    constexpr float kFaint = 0.1f;
    constexpr float kRaised = 0.3f;
    constexpr float kStrongest = 0.6f;
    const float least = share >= kFaint ? kRaised : 0.0f;
    const float greatest = share > kTrace ? kStrongest : 0.0f;
    return std::min(std::max(share, least), greatest);
}

} // namespace

int enhance_red_seal(const cv::Mat& src, cv::Mat& dst, int level)
{
    if (dst.data != src.data)
        src.copyTo(dst);
    push_cr_towards_red(dst, level);
    return 0;
}

cv::Mat blue_seal_weight_map(const cv::Mat& src)
{
    const LinearMap to_unit = normalizing_map(measure_pixels(src, blueness), 1);
    cv::Mat_<float> weight(src.size());
    for_each_strip(src.rows, [&, scale = float(to_unit.scale), offset = float(to_unit.offset)](const cv::Range& rows) {
        std::array<cv::Mat, 3> planes;
        cv::split(src.rowRange(rows), planes.data());
        const uchar* const b = planes[0].data;
        const uchar* const g = planes[1].data;
        const uchar* const r = planes[2].data;
        float* const shares = weight[rows.start];
        for (std::size_t i = 0, count = planes[0].total(); i < count; ++i)
            shares[i] = blue_seal_weight(blueness(Bgr{float(b[i]), float(g[i]), float(r[i])}) * scale + offset);
    });
    return weight;
}

cv::Mat push_cb_towards_blue(const cv::Mat& src, cv::Mat& weight, int level)
{
    CV_Assert(src.type() == CV_8UC3 && weight.type() == CV_32FC1 && weight.size() == src.size());
    weight *= static_cast<float>(level * 0.1);
    cv::Mat pushed(src.size(), CV_8UC3);
    for_each_strip(src.rows, [&](const cv::Range& rows) {
        std::array<cv::Mat, 3> planes;
        cv::split(src.rowRange(rows), planes.data());
        const cv::Mat weights = weight.rowRange(rows).clone();
        const float* const w = weights.ptr<float>();
        uchar* const b = planes[0].data;
        uchar* const g = planes[1].data;
        uchar* const r = planes[2].data;
        for (std::size_t i = 0, count = planes[0].total(); i < count; ++i) {
            YCrCb colour(Bgr{float(b[i]), float(g[i]), float(r[i])});
            colour.cb += (kInkDifference - colour.cb) * w[i];
            const Bgr out = colour.bgr();
            b[i] = round_to_byte(out.b);
            g[i] = round_to_byte(out.g);
            r[i] = round_to_byte(out.r);
        }
        cv::merge(planes.data(), planes.size(), pushed.rowRange(rows));
    });
    return pushed;
}

int enhance_blue_seal(const cv::Mat& src, cv::Mat& dst, int level)
{
    cv::Mat weight = blue_seal_weight_map(src);
    dst = push_cb_towards_blue(src, weight, level);
    return 0;
}

namespace {

void enhance_red_seal_page(cv::Mat& page, int level)
{
    SKCV_ColorFilterBase::saturaten_in_rgb_channel(page, page, 0.3f);
    balance_and_stretch(page, kDocumentBlackFraction);
    enhance_red_seal(page, page, level);
    whiten_background_by_luma(page, kWhiteningStrength);
    enhance_red_seal(page, page, level);
    balance_and_stretch(page, kDocumentBlackFraction);
    whiten_background_by_luma(page, kWhiteningStrength);
}

void enhance_blue_seal_page(cv::Mat& page, int level)
{
    SKCV_ColorFilterBase::saturaten_in_rgb_channel(page, page, 0.2f);
    enhance_blue_seal(page, page, level);
    whiten_background_by_luma(page, kWhiteningStrength);
    enhance_blue_seal(page, page, level);
    balance_and_stretch(page, kDocumentBlackFraction);
    whiten_background_by_luma(page, kWhiteningStrength);
    whiten_background_by_luma(page, kWhiteningStrength);
}

/// 250 + S1 x the page - S2 x its mean over a box of a K-th of its height, from "BW_S1", "BW_S2" and "BW_K".
void raise_local_contrast(cv::Mat& page, ParamMap& options)
{
    const auto own = static_cast<double>(cfg::read_param(options, "BW_S1", 4.0f));
    const auto surround = static_cast<double>(cfg::read_param(options, "BW_S2", 3.8f));
    const int box_side = std::max(1, page.rows / cfg::read_param(options, "BW_K", 12));
    cv::Mat mean;
    cv::blur(page, mean, {box_side, box_side});
    cv::addWeighted(page, own, mean, -surround, 250, page);
}

} // namespace

int red_seal_trial(const std::string& folder)
{
    constexpr int kImages = 10;
    constexpr int kTrialLevel = 30;
    ParamMap options;
    int written = 0;
    for (int number = 1; number <= kImages; ++number) {
        const std::filesystem::path source = std::filesystem::path(folder) / (std::to_string(number) + ".jpg");
        if (!std::filesystem::is_regular_file(source))
            continue;
        const auto start = std::chrono::steady_clock::now();
        cv::Mat page;
        read_image_file(source, page);
        cv::normalize(page, page, 0, 255, cv::NORM_MINMAX);
        raise_local_contrast(page, options);
        enhance_red_seal(page, page, kTrialLevel);
        brighten_border_band(page);
        write_image_file(std::filesystem::path(folder) / (std::to_string(number) + "_dst.jpg"), page);
        const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        LOG(INFO) << "execution time: " << elapsed.count() << " ms";
        ++written;
    }
    return written;
}

void SealEnhanceColorFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap&)
{
    constexpr const char* kFunctionTag = "SealEnhanceColorFilter::run";
    const int seal_level = cfg::read_param("_seal_mode_level_i_", 3);
    const int texture_level = cfg::read_param("_seal_texture_level_i_", 0);
    const bool red = cfg::read_param<std::string>(_options, "seal_filter.mode", "red") == "red";
    std::cout << kFunctionTag << std::endl;

    const auto pass = [&](const cv::Mat& input) {
        cv::Mat page;
        light_uniform_by_backgroud_sub_in_L_channel(input, page, texture_level);
        if (red)
            enhance_red_seal_page(page, seal_level);
        else
            enhance_blue_seal_page(page, seal_level);
        brighten_border_band(page);
        return page;
    };
    run_entry_point({kFunctionTag, kFilterFileTag, 440},
                    [&] { dst = run_with_memory_ladder("SealEnhanceColorFilter", src, pass); });
}

} // namespace skcv
