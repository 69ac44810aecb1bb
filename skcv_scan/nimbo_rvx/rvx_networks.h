#pragma once

#include "skcv_scan/nimbo_rvx/rvx_layers.h"

#include <array>
#include <functional>
#include <string_view>

namespace skcv::rvx {

/// The two enhancement networks. Each works its heavy layers at a fixed size and brings the guided filter's
/// coefficients back to the page's size through two interpolation layers, whose output size is set by name before a
/// run: "214" (for `a`) and "225" (for `b`) in the colour network, "209" and "220" in the black-and-white one.
///
/// The colour network takes the page as RGB in 0..1 and two guidance maps, and gives RGB; the black-and-white network
/// takes RGB and gives one channel. Its weights are float32, layer by layer in the order of `rvx_networks.cpp`
/// (training/enhancement_net.py writes them in the same order).
class EnhanceNet {
public:
    enum class Kind { Colour, BlackWhite };

    /// Throws -5 unless `weights` are exactly those of the network.
    EnhanceNet(Kind kind, std::span<const float> weights);

    /// The number of weights of a network of this kind.
    static std::size_t weight_count(Kind kind);

    /// Sets the output size of the interpolation layer `name`; false, and nothing changed, when there is none.
    bool set_interp_size(std::string_view name, cv::Size size);
    /// The size that the layer keeps until it is set again; empty for a name that the network does not have.
    [[nodiscard]] cv::Size interp_size(std::string_view name) const;

    /// Rows of the page that one band of the page's stages works on: few enough that each stage's rows stay in the
    /// processor's caches, many enough that the rows that 3 × 3 kernels need above and below add little.
    static constexpr int kBandRows = 16;

    /// `rgb` (3 planes) and, for the colour network, `maps` (2 planes), all of the size that both interpolation layers
    /// were set to. The stages at the page's size run band by band, `band_rows` rows at a time, in parallel; the
    /// result does not depend on `band_rows`.
    [[nodiscard]] Planes run(const Planes& rgb, const Planes& maps, int band_rows = kBandRows) const;

    /// The same from an 8-bit BGR page of the interpolation layers' size, to an 8-bit page (BGR from the colour
    /// network, one channel from the black-and-white one; rounded, and held to 0..255), without floating-point copies
    /// of either.
    [[nodiscard]] cv::Mat enhance(const cv::Mat& bgr, const Planes& maps, int band_rows = kBandRows) const;

    /// The curves that the network would apply to `blob` (its rows are channels, its columns the N nodes).
    [[nodiscard]] cv::Mat1f curves(const Planes& blob) const;

private:
    struct Stage {
        Conv pointwise, resample;
        BatchNorm norm;
        bool has_norm = false;
    };

    /// Where the page's colour planes come from (R, G, B in 0..1, a row of a channel at a time) and where each row of
    /// each channel of the result goes.
    struct PageIo {
        std::function<void(int c, int y, float* row)> read_rgb;
        std::function<void(int c, int y, const float* row)> write;
    };

    explicit EnhanceNet(Kind kind);
    void forward(const PageIo& io, const Planes& maps, int band_rows) const;
    /// The curves from the blob brought to their working size.
    [[nodiscard]] cv::Mat1f curves_of_small(Planes small) const;
    void read(WeightReader& weights);
    [[nodiscard]] Planes low_resolution(const Planes& guide) const;
    [[nodiscard]] int interp_index(std::string_view name) const;

    Kind kind;
    int low_side, guide_channels, curve_channels, curve_nodes;
    std::array<cv::Size, 2> interp_sizes; // the layers of `a` and of `b`
    Conv colour_to_grey;
    std::array<Stage, 5> encoder, decoder;
    GuidedFilter guided;
    Conv guide_a, guide_b;
    Conv detail_a, detail_b, detail_c;
    PReLU detail_slopes_a, detail_slopes_b;
    Conv to_curve_input;
    std::array<Conv, 4> curve_convs;
    std::array<PReLU, 4> curve_slopes;
    InnerProduct curve_fc1, curve_fc2;
    PReLU curve_fc_slopes;
    Conv last;
};

} // namespace skcv::rvx
