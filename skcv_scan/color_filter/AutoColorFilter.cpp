#include "skcv_scan/color_filter/AutoColorFilter.h"

#include "skcv_scan/base/entry_point.h"
#include "skcv_scan/color_filter/stretch.h"

namespace skcv {
namespace {

constexpr int kSaturationLoss = 20;

constexpr int kEnvelopeReduction = 20;
constexpr int kEnvelopeGridStep = 3;
constexpr std::array kEnvelopeWindows{19, 13, 7};
const cv::Size kEnvelopeSmoothing(13, 13);
constexpr float kMinEnvelopeDeviation = 60;
constexpr float kEnvelopeGain = 3;

/// The sums of blue, green and red over some pixels, and their number.
using ColorSum = cv::Vec<std::int64_t, 4>;
constexpr int kCount = 3;
using SumsByBrightness = std::array<ColorSum, 3 * 255 + 1>;

/// The mean colour of the brightest pixels: more than `ratio` of all, and whole steps of brightness.
cv::Vec3d white_point(const cv::Mat& img, float ratio)
{
    const auto strips = collect_strips(img.rows, [&](const cv::Range& rows) {
        SumsByBrightness sums{};
        for (int row = rows.start; row < rows.end; ++row) {
            std::for_each_n(img.ptr<cv::Vec3b>(row), img.cols, [&](const cv::Vec3b& pixel) {
                std::int64_t* sum = sums[pixel[0] + pixel[1] + pixel[2]].val;
                sum[0] += pixel[0];
                sum[1] += pixel[1];
                sum[2] += pixel[2];
                ++sum[kCount];
            });
        }
        return sums;
    });

    const auto limit = static_cast<std::int64_t>(ratio * static_cast<float>(img.rows) * static_cast<float>(img.cols));
    cv::Vec4d white;
    for (auto brightness = std::tuple_size_v<SumsByBrightness>; brightness-- > 0 && white[kCount] <= limit;) {
        for (const SumsByBrightness& sums : strips) {
            for (int i = 0; i <= kCount; ++i)
                white[i] += static_cast<double>(sums[brightness][i]);
        }
    }
    return cv::Vec3d(white[0], white[1], white[2]) / std::max(white[kCount], 1.0);
}

/// The local darkest or brightest level of a page, and how far the page strays from it.
struct Envelope {
    EnlargedMap level;
    EnlargedMap deviation;
};

Envelope make_envelope(const cv::Mat& small, cv::MorphTypes extreme, cv::Size page)
{
    cv::Mat_<float> grid = small.clone();
    for (int row = 0; row < grid.rows; row += kEnvelopeGridStep) {
        for (int col = 0; col < grid.cols; col += kEnvelopeGridStep)
            grid(row, col) = 0;
    }

    cv::Mat level = cv::Mat::zeros(small.size(), CV_32F);
    for (const int side : kEnvelopeWindows) {
        cv::Mat local;
        cv::morphologyEx(grid, local, extreme, cv::Mat::ones(side, side, CV_8U));
        level += local;
    }
    cv::blur(level / kEnvelopeWindows.size(), level, kEnvelopeSmoothing);

    cv::Mat deviation = small - level;
    cv::blur(deviation.mul(deviation), deviation, kEnvelopeSmoothing);
    cv::sqrt(cv::abs(deviation), deviation);
    return {{level, page}, {cv::max(deviation, kMinEnvelopeDeviation), page}};
}

/// Reduced in float, so that each sample keeps the fraction of its blend.
cv::Mat reduced_for_envelopes(const cv::Mat& plane)
{
    cv::Mat small(plane.size(), CV_32F);
    for_each_strip(plane.rows, [&](const cv::Range& rows) {
        cv::Mat strip = small.rowRange(rows);
        plane.rowRange(rows).convertTo(strip, CV_32F);
    });
    if (std::min(plane.rows, plane.cols) > kEnvelopeReduction)
        cv::resize(small, small, plane.size() / kEnvelopeReduction);
    return small;
}

void stretch_in_place(cv::Mat& image)
{
    const LinearMap stretch = page_stretch(value_range(image));
    if (stretch.scale == 1)
        return;
    for_each_strip(image.rows, [&](const cv::Range& rows) {
        cv::Mat strip = image.rowRange(rows);
        strip.convertTo(strip, -1, stretch.scale, stretch.offset);
    });
}

} // namespace

void balance_to_white(cv::Mat& img, float ratio, float white_value)
{
    if (img.empty())
        return;
    CV_Assert(img.type() == CV_8UC3);

    const cv::Vec3d white = white_point(img, ratio);
    std::vector<cv::Mat> tables;
    for (const double mean : white.val) {
        tables.push_back(make_table([&](int value) {
            const double scaled = mean > 0 ? static_cast<float>(value) * white_value / mean : 0;
            return static_cast<uchar>(std::clamp(scaled, 0.0, 255.0));
        }));
    }
    cv::Mat table;
    cv::merge(tables, table);
    cv::LUT(img, table, img);
}

void white_balance(cv::Mat& img, ParamMap& call_options)
{
    const float ratio = cfg::read_param(call_options, "white_balance_ratio", 0.05f);
    const float white_value = cfg::read_param(call_options, "white_balance_maxvalue", 250.0f);
    balance_to_white(img, ratio, white_value);
}

cv::Mat whiten_by_envelopes(const cv::Mat& src, const cv::Mat& small, float highlight, float shadow)
{
    const Envelope low = make_envelope(small, cv::MORPH_ERODE, src.size());
    const Envelope high = make_envelope(small, cv::MORPH_DILATE, src.size());

    cv::Mat whitened(src.size(), CV_32F);
    for_each_strip(src.rows, [&](const cv::Range& rows) {
        cv::Mat strip = whitened.rowRange(rows);
        src.rowRange(rows).convertTo(strip, CV_32F);
        const cv::Mat_<float> floor = low.level.strip(rows);
        const cv::Mat_<float> floor_deviation = low.deviation.strip(rows);
        const cv::Mat_<float> ceiling = high.level.strip(rows);
        const cv::Mat_<float> ceiling_deviation = high.deviation.strip(rows);
        float* value = strip.ptr<float>();
        for (std::size_t i = 0, count = strip.total(); i < count; ++i) {
            const float lift = highlight * (value[i] - floor[0][i]) / floor_deviation[0][i];
            const float pull = shadow * (ceiling[0][i] - value[i]) / ceiling_deviation[0][i];
            value[i] = std::min(std::max(value[i] + kEnvelopeGain * (lift - pull), 0.0f), 255.0f);
        }
    });

    const LinearMap stretch = page_stretch(value_range(whitened));
    cv::Mat result;
    whitened.convertTo(result, CV_8U, stretch.scale, stretch.offset);
    return result;
}

cv::Mat ov_gray_whiten(const cv::Mat& src)
{
    const auto highlight = static_cast<float>(cfg::read_param("_auto_v1_hightlight_n_i_", 45));
    const auto shadow = static_cast<float>(cfg::read_param("_auto_v1_shadow_n_i_", 15));
    if (src.channels() != 1 || src.empty()) {
        cv::error(cv::Error::StsAssert, "src.channels() == 1 && src.rows>0 && src.cols>0", "ov_gray_whiten",
                  "skcv_scan/skcv_scan/color_filter/src/auto_color_filter", 330);
    }
    return whiten_by_envelopes(src, reduced_for_envelopes(src), highlight, shadow);
}

void whiten_balanced_page(cv::Mat& src, cv::Mat& dst, const PlaneWhitener& whiten)
{
    stretch_in_place(src);
    const cv::Mat value = whiten(value_plane(src));
    cv::Mat page(src.size(), CV_8UC3);
    edit_in_hsv(src, page, ChannelOrder::Bgr, [&](HsvPlanes& hsv, const cv::Range& rows) {
        hsv[kValuePlane] = value.rowRange(rows);
        hsv[kSaturationPlane] -= kSaturationLoss;
    });
    dst = page;
}

void AutoColorFilter::run(cv::Mat& src, cv::Mat& dst, ParamMap& call_options)
{
    run_entry_point({"AutoColorFilter::run", kOtherFilterFileTag, 0}, [&] {
        check_image(src, "run", 449);
        white_balance(src, call_options);
        whiten_balanced_page(src, dst, ov_gray_whiten);
    });
}

} // namespace skcv
