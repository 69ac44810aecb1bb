#pragma once

#include <opencv2/core/mat.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace skcv::rvx {

/// A blob of the enhancement networks: one float plane per channel.
using Planes = std::vector<cv::Mat1f>;

/// Hands out the weights of a network in the order that its layers are built. Throws -5 when they run out.
class WeightReader {
public:
    explicit WeightReader(std::span<const float> weights) : weights(weights) {}

    [[nodiscard]] std::vector<float> take(std::size_t count);
    [[nodiscard]] std::size_t left() const { return weights.size() - next; }

private:
    std::span<const float> weights;
    std::size_t next = 0;
};

/// A convolution or a transposed one. Weights in the order out × in/groups × k × k (convolution) or
/// in × out/groups × k × k (transposed).
struct Conv {
    int in = 0, out = 0, k = 1, stride = 1, pad = 0, groups = 1;
    bool bias = true;
    std::vector<float> w, b;

    static Conv read(WeightReader& weights, int in, int out, int k, int stride, int pad, int groups, bool bias,
                     bool transposed = false);
};

[[nodiscard]] Planes convolve(const Planes& x, const Conv& conv);
/// Doubles the size: kernel 4, stride 2, padding 1.
[[nodiscard]] Planes deconvolve(const Planes& x, const Conv& conv);

/// Batch norm with its running statistics: mean, variance (negative ones taken as 0), scale and shift per channel.
struct BatchNorm {
    std::vector<float> mean, var, scale, shift;
    static BatchNorm read(WeightReader& weights, int channels);
    void apply(Planes& x) const;
};

/// One slope per channel for negative values.
struct PReLU {
    std::vector<float> slopes;
    static PReLU read(WeightReader& weights, int channels);
    void apply(Planes& x) const;
};

struct InnerProduct {
    int in = 0, out = 0;
    std::vector<float> w, b;
    static InnerProduct read(WeightReader& weights, int in, int out);
    [[nodiscard]] std::vector<float> apply(const std::vector<float>& x) const;
};

void leaky_relu(Planes& x, float slope);
void tanh_planes(Planes& x);

/// Bilinear, with pixel centres aligned (as OpenCV's and the training's own resize).
[[nodiscard]] Planes interp(const Planes& x, cv::Size size);

[[nodiscard]] Planes concat(Planes a, const Planes& b);

/// Each channel's curve (the planes of `x` are not written to): `nodes` (C rows of N) are its values at the inputs 0, 1
/// / (N - 1), …, 1; between them it runs straight, and inputs outside 0..1 take the value of the nearer end.
[[nodiscard]] Planes piecewise(const cv::Mat1f& nodes, const Planes& x);

/// The coefficients of a guided filter at low resolution: local means through one 3 × 3 kernel shared by all four,
/// the covariance of `guide` and `target` and the variance of `guide`, turned into `a` (one channel) by three 1 × 1
/// convolutions; `b` = mean of target - a × mean of guide.
struct GuidedFilter {
    std::vector<float> mean_kernel; // 3 × 3
    Conv c1, c2, c3;

    static GuidedFilter read(WeightReader& weights, int channels);
    void coefficients(const Planes& guide, const Planes& target, cv::Mat1f& a, Planes& b) const;
    [[nodiscard]] cv::Mat1f local_mean(const cv::Mat1f& plane) const;
};

} // namespace skcv::rvx
