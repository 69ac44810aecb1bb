#include "skcv_scan/nimbo_rvx/rvx_networks.h"

#include "skcv_scan/base/SKCV_Exception.h"

#include <opencv2/core.hpp>

#include <algorithm>

namespace skcv::rvx {
namespace {

constexpr float kLeakySlope = 0.2f;
constexpr int kCurveSide = 128;
constexpr std::array kColourWidths{16, 32, 64, 128, 128};
constexpr std::array kBlackWhiteWidths{24, 48, 96, 192, 192};

} // namespace

EnhanceNet::EnhanceNet(Kind kind) : kind(kind)
{
    const bool colour = kind == Kind::Colour;
    low_side = colour ? 512 : 384;
    guide_channels = colour ? 3 : 1;
    curve_channels = colour ? 5 : 4;
    curve_nodes = colour ? 12 : 8;
}

EnhanceNet::EnhanceNet(Kind kind, std::span<const float> weights) : EnhanceNet(kind)
{
    WeightReader reader(weights);
    read(reader);
    if (reader.left() != 0)
        throw SKCV_Exception(cv::Error::StsBadArg, "the network's weights are too many", "EnhanceNet", "skcv_innerfile",
                             30);
}

std::size_t EnhanceNet::weight_count(Kind kind)
{
    // Reads from a source of zeros that never runs out, and counts.
    std::vector<float> plenty(4'000'000);
    WeightReader reader(plenty);
    EnhanceNet net(kind);
    net.read(reader);
    return plenty.size() - reader.left();
}

void EnhanceNet::read(WeightReader& w)
{
    const bool colour = kind == Kind::Colour;
    const auto& widths = colour ? kColourWidths : kBlackWhiteWidths;
    colour_to_grey = Conv::read(w, 3, 1, 1, 1, 0, 1, true);

    int channels = guide_channels;
    for (std::size_t i = 0; i < encoder.size(); ++i) {
        encoder[i].pointwise = Conv::read(w, channels, widths[i], 1, 1, 0, 1, true);
        encoder[i].resample = Conv::read(w, widths[i], widths[i], 4, 2, 1, widths[i], true);
        channels = widths[i];
    }
    for (std::size_t i = 0; i < decoder.size(); ++i) {
        const bool final_stage = i + 1 == decoder.size();
        const int width = final_stage ? (colour ? 3 : 8) : widths[decoder.size() - 2 - i];
        decoder[i].pointwise = Conv::read(w, channels, width, 1, 1, 0, 1, true);
        if (final_stage && !colour)
            decoder[i].resample = Conv::read(w, width, 1, 4, 2, 1, 1, true, true);
        else
            decoder[i].resample = Conv::read(w, width, width, 4, 2, 1, width, true, true);
        decoder[i].has_norm = !final_stage;
        if (!final_stage) {
            decoder[i].norm = BatchNorm::read(w, width);
            channels = 2 * width;
        }
    }

    guided = GuidedFilter::read(w, guide_channels);
    guide_a = Conv::read(w, guide_channels, colour ? 4 : 2, 3, 1, 1, 1, true);
    guide_b = Conv::read(w, colour ? 4 : 2, 1, 1, 1, 0, 1, true);
    detail_a = Conv::read(w, guide_channels, 2, 3, 1, 1, 1, true);
    detail_slopes_a = PReLU::read(w, 2);
    detail_b = Conv::read(w, 2, 4, 3, 1, 1, 1, true);
    detail_slopes_b = PReLU::read(w, 4);
    detail_c = Conv::read(w, 4, 1, 1, 1, 0, 1, true);
    if (colour)
        to_curve_input = Conv::read(w, 3, 2, 3, 1, 1, 1, true);

    constexpr std::array kCurveWidths{16, 32, 64, 64};
    channels = curve_channels;
    for (std::size_t i = 0; i < curve_convs.size(); ++i) {
        curve_convs[i] = Conv::read(w, channels, kCurveWidths[i], 3, 2, 0, 1, true);
        curve_slopes[i] = PReLU::read(w, kCurveWidths[i]);
        channels = kCurveWidths[i];
    }
    curve_fc1 = InnerProduct::read(w, 64, 64);
    curve_fc_slopes = PReLU::read(w, 64);
    curve_fc2 = InnerProduct::read(w, 64, curve_channels * curve_nodes);
    last = Conv::read(w, curve_channels, colour ? 3 : 1, 3, 1, 1, 1, true);
}

int EnhanceNet::interp_index(std::string_view name) const
{
    static constexpr std::array<std::string_view, 2> kColourNames{"214", "225"};
    static constexpr std::array<std::string_view, 2> kBlackWhiteNames{"209", "220"};
    const auto& names = kind == Kind::Colour ? kColourNames : kBlackWhiteNames;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool EnhanceNet::set_interp_size(std::string_view name, cv::Size size)
{
    const int index = interp_index(name);
    if (index < 0)
        return false;
    interp_sizes[index] = size;
    return true;
}

cv::Size EnhanceNet::interp_size(std::string_view name) const
{
    const int index = interp_index(name);
    return index < 0 ? cv::Size() : interp_sizes[index];
}

Planes EnhanceNet::low_resolution(const Planes& guide) const
{
    std::array<Planes, 5> skips;
    Planes x = interp(guide, {low_side, low_side});
    for (std::size_t i = 0; i < encoder.size(); ++i) {
        x = convolve(convolve(x, encoder[i].pointwise), encoder[i].resample);
        leaky_relu(x, kLeakySlope);
        skips[i] = x;
    }
    for (std::size_t i = 0; i < decoder.size(); ++i) {
        x = deconvolve(convolve(x, decoder[i].pointwise), decoder[i].resample);
        if (decoder[i].has_norm) {
            decoder[i].norm.apply(x);
            x = concat(std::move(x), skips[encoder.size() - 2 - i]);
            leaky_relu(x, kLeakySlope);
        }
    }
    tanh_planes(x);
    return x;
}

cv::Mat1f EnhanceNet::curves(const Planes& blob) const
{
    Planes x = interp(blob, {kCurveSide, kCurveSide});
    for (auto& plane : x)
        plane -= 0.5f;
    for (std::size_t i = 0; i < curve_convs.size(); ++i) {
        x = convolve(x, curve_convs[i]);
        curve_slopes[i].apply(x);
    }
    std::vector<float> pooled;
    for (const auto& plane : x)
        pooled.push_back(static_cast<float>(cv::mean(plane)[0]));
    std::vector<float> hidden = curve_fc1.apply(pooled);
    for (std::size_t i = 0; i < hidden.size(); ++i)
        if (hidden[i] < 0)
            hidden[i] *= curve_fc_slopes.slopes[i];
    const std::vector<float> nodes = curve_fc2.apply(hidden);
    return cv::Mat1f(curve_channels, curve_nodes, const_cast<float*>(nodes.data())).clone();
}

Planes EnhanceNet::run(const Planes& rgb, const Planes& maps) const
{
    // Planes of another size than the interpolation layers give cannot be added to theirs.
    const cv::Size page_size = interp_sizes[0];
    CV_Assert(rgb.size() == 3 && rgb[0].size() == page_size && interp_sizes[1] == page_size);
    const bool colour = kind == Kind::Colour;
    const Planes grey = convolve(rgb, colour_to_grey);
    const Planes guide = colour ? concat(grey, maps) : grey;

    // The guided filter's coefficients at low resolution, brought to the page's size.
    cv::Mat1f a;
    Planes b;
    guided.coefficients(interp(guide, {low_side, low_side}), low_resolution(guide), a, b);
    const cv::Mat1f page_a = interp({a}, page_size)[0];
    const Planes page_b = interp(b, page_size);
    a.release();
    b.clear();

    Planes hidden = convolve(guide, guide_a);
    leaky_relu(hidden, 0);
    const cv::Mat1f full_guide = convolve(hidden, guide_b)[0];
    hidden = convolve(guide, detail_a);
    detail_slopes_a.apply(hidden);
    hidden = convolve(hidden, detail_b);
    detail_slopes_b.apply(hidden);
    const cv::Mat1f detail = convolve(hidden, detail_c)[0];
    hidden.clear();

    // The black-and-white network also adds its grey channel itself.
    Planes filtered(page_b.size());
    for (std::size_t c = 0; c < page_b.size(); ++c) {
        filtered[c] = page_a.mul(full_guide) + page_b[c] + detail;
        if (!colour)
            filtered[c] += grey[0];
    }

    // The blob shares the colour planes, which the colour network adds at the end.
    const Planes blob = colour ? concat(rgb, convolve(filtered, to_curve_input)) : concat(filtered, rgb);
    filtered.clear();
    Planes out = convolve(piecewise(curves(blob), blob), last);
    if (colour)
        for (int c = 0; c < 3; ++c)
            out[c] += rgb[c];
    return out;
}

} // namespace skcv::rvx
