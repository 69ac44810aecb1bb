#include "skcv_scan/nimbo_rvx/rvx_layers.h"

#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/parallel.h"
#include "skcv_scan/nimbo_rvx/rvx_bands.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace skcv::rvx {

std::vector<float> WeightReader::take(std::size_t count)
{
    if (count > left())
        throw SKCV_Exception(cv::Error::StsBadArg, "the network's weights are too few", "WeightReader::take",
                             "skcv_innerfile", 20);
    std::vector<float> taken(weights.begin() + static_cast<std::ptrdiff_t>(next),
                             weights.begin() + static_cast<std::ptrdiff_t>(next + count));
    next += count;
    return taken;
}

Conv Conv::read(WeightReader& weights, int in, int out, int k, int stride, int pad, int groups, bool bias,
                bool transposed)
{
    Conv conv{in, out, k, stride, pad, groups, bias, {}, {}};
    const auto per_group = static_cast<std::size_t>(transposed ? out / groups : in / groups);
    conv.w = weights.take(static_cast<std::size_t>(transposed ? in : out) * per_group * k * k);
    conv.b = bias ? weights.take(out) : std::vector<float>(out, 0.f);
    return conv;
}

namespace {

cv::Size conv_size(cv::Size in, const Conv& conv)
{
    return {(in.width + 2 * conv.pad - conv.k) / conv.stride + 1,
            (in.height + 2 * conv.pad - conv.k) / conv.stride + 1};
}

/// out += kernel ⋆ plane, for a kernel that keeps the size (stride 1, padding k / 2).
void add_same_size(const cv::Mat1f& plane, const float* kernel, int k, cv::Mat1f& out)
{
    if (k == 1) {
        cv::scaleAdd(plane, kernel[0], out, out);
        return;
    }
    cv::Mat1f taps(k, k);
    std::copy(kernel, kernel + k * k, taps.begin());
    cv::Mat1f filtered;
    cv::filter2D(plane, filtered, CV_32F, taps, {k / 2, k / 2}, 0, cv::BORDER_CONSTANT);
    out += filtered;
}

void add_strided(const cv::Mat1f& plane, const float* kernel, const Conv& conv, cv::Mat1f& out)
{
    for (int y = 0; y < out.rows; ++y) {
        float* row = out.ptr<float>(y);
        for (int ky = 0; ky < conv.k; ++ky) {
            const int sy = y * conv.stride + ky - conv.pad;
            if (sy < 0 || sy >= plane.rows)
                continue;
            const float* source = plane.ptr<float>(sy);
            for (int kx = 0; kx < conv.k; ++kx) {
                const float weight = kernel[ky * conv.k + kx];
                for (int x = 0; x < out.cols; ++x) {
                    const int sx = x * conv.stride + kx - conv.pad;
                    if (sx >= 0 && sx < plane.cols)
                        row[x] += weight * source[sx];
                }
            }
        }
    }
}

} // namespace

Planes convolve(const Planes& x, const Conv& conv)
{
    CV_Assert(static_cast<int>(x.size()) == conv.in);
    const int in_per_group = conv.in / conv.groups;
    const int out_per_group = conv.out / conv.groups;
    const cv::Size size = conv_size(x[0].size(), conv);
    const bool same_size = conv.stride == 1 && conv.pad == conv.k / 2 && conv.k % 2 == 1;
    Planes y(conv.out);
    parallel_for(cv::Range(0, conv.out), [&](const cv::Range& range) {
        for (int o = range.start; o < range.end; ++o) {
            y[o] = cv::Mat1f(size, conv.b[o]);
            const int group = o / out_per_group;
            for (int i = 0; i < in_per_group; ++i) {
                const float* kernel = &conv.w[(static_cast<std::size_t>(o) * in_per_group + i) * conv.k * conv.k];
                const cv::Mat1f& plane = x[group * in_per_group + i];
                if (same_size)
                    add_same_size(plane, kernel, conv.k, y[o]);
                else
                    add_strided(plane, kernel, conv, y[o]);
            }
        }
    });
    return y;
}

Planes deconvolve(const Planes& x, const Conv& conv)
{
    CV_Assert(static_cast<int>(x.size()) == conv.in && conv.k == 4 && conv.stride == 2 && conv.pad == 1);
    const int in_per_group = conv.in / conv.groups;
    const int out_per_group = conv.out / conv.groups;
    const cv::Size size = x[0].size() * 2;
    Planes y(conv.out);
    parallel_for(cv::Range(0, conv.out), [&](const cv::Range& range) {
        for (int o = range.start; o < range.end; ++o) {
            y[o] = cv::Mat1f(size, conv.b[o]);
            const int group = o / out_per_group;
            for (int i = group * in_per_group; i < (group + 1) * in_per_group; ++i) {
                const float* kernel = &conv.w[(static_cast<std::size_t>(i) * out_per_group + o % out_per_group) * 16];
                for (int sy = 0; sy < x[i].rows; ++sy) {
                    const float* source = x[i].ptr<float>(sy);
                    for (int ky = 0; ky < 4; ++ky) {
                        const int ty = 2 * sy - 1 + ky;
                        if (ty < 0 || ty >= size.height)
                            continue;
                        float* row = y[o].ptr<float>(ty);
                        for (int sx = 0; sx < x[i].cols; ++sx)
                            for (int kx = 0; kx < 4; ++kx) {
                                const int tx = 2 * sx - 1 + kx;
                                if (tx >= 0 && tx < size.width)
                                    row[tx] += source[sx] * kernel[ky * 4 + kx];
                            }
                    }
                }
            }
        }
    });
    return y;
}

BatchNorm BatchNorm::read(WeightReader& weights, int channels)
{
    BatchNorm norm;
    norm.mean = weights.take(channels);
    norm.var = weights.take(channels);
    norm.scale = weights.take(channels);
    norm.shift = weights.take(channels);
    return norm;
}

void BatchNorm::apply(Planes& x) const
{
    for (std::size_t c = 0; c < x.size(); ++c) {
        const float gain = scale[c] / std::sqrt(std::max(var[c], 0.f) + 1e-5f);
        x[c].convertTo(x[c], CV_32F, gain, shift[c] - mean[c] * gain);
    }
}

PReLU PReLU::read(WeightReader& weights, int channels)
{
    return {weights.take(channels)};
}

void PReLU::apply(Planes& x) const
{
    for (std::size_t c = 0; c < x.size(); ++c) {
        const float slope = slopes[c];
        x[c].forEach([slope](float& value, const int*) {
            if (value < 0)
                value *= slope;
        });
    }
}

InnerProduct InnerProduct::read(WeightReader& weights, int in, int out)
{
    InnerProduct layer{in, out, weights.take(static_cast<std::size_t>(in) * out), weights.take(out)};
    return layer;
}

std::vector<float> InnerProduct::apply(const std::vector<float>& x) const
{
    std::vector<float> y(b);
    for (int o = 0; o < out; ++o)
        for (int i = 0; i < in; ++i)
            y[o] += w[static_cast<std::size_t>(o) * in + i] * x[i];
    return y;
}

void leaky_relu(Planes& x, float slope)
{
    for (auto& plane : x)
        plane.forEach([slope](float& value, const int*) {
            if (value < 0)
                value *= slope;
        });
}

void tanh_planes(Planes& x)
{
    for (auto& plane : x)
        plane.forEach([](float& value, const int*) { value = std::tanh(value); });
}

Planes interp(const Planes& x, cv::Size size)
{
    Planes y(x.size());
    for (std::size_t c = 0; c < x.size(); ++c)
        cv::resize(x[c], y[c], size, 0, 0, cv::INTER_LINEAR);
    return y;
}

Planes concat(Planes a, const Planes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Planes piecewise(const cv::Mat1f& nodes, const Planes& x)
{
    CV_Assert(nodes.rows == static_cast<int>(x.size()) && nodes.cols >= 2);
    const int last = nodes.cols - 1;
    Planes y(x.size());
    for (int c = 0; c < nodes.rows; ++c) {
        const float* node = nodes.ptr<float>(c);
        y[c] = x[c].clone();
        y[c].forEach([node, last](float& value, const int*) {
            // A value that is not a number takes the first node's.
            const float position = value > 0 ? std::min(value, 1.f) * static_cast<float>(last) : 0.f;
            const int left = std::min(static_cast<int>(position), last - 1);
            const float along = position - static_cast<float>(left);
            value = node[left] + (node[left + 1] - node[left]) * along;
        });
    }
    return y;
}

GuidedFilter GuidedFilter::read(WeightReader& weights, int channels)
{
    GuidedFilter filter;
    filter.mean_kernel = weights.take(9);
    filter.c1 = Conv::read(weights, 2 * channels, 32, 1, 1, 0, 1, true);
    filter.c2 = Conv::read(weights, 32, 32, 1, 1, 0, 1, true);
    filter.c3 = Conv::read(weights, 32, 1, 1, 1, 0, 1, true);
    return filter;
}

cv::Mat1f GuidedFilter::local_mean(const cv::Mat1f& plane) const
{
    cv::Mat1f mean(plane.size(), 0.f);
    add_same_size(plane, mean_kernel.data(), 3, mean);
    return mean;
}

void GuidedFilter::coefficients(const Planes& guide, const Planes& target, cv::Mat1f& a, Planes& b) const
{
    CV_Assert(guide.size() == target.size());
    Planes cov(guide.size()), var(guide.size()), mean_guide(guide.size()), mean_target(guide.size());
    for (std::size_t c = 0; c < guide.size(); ++c) {
        mean_guide[c] = local_mean(guide[c]);
        mean_target[c] = local_mean(target[c]);
        cov[c] = local_mean(guide[c].mul(target[c])) - mean_guide[c].mul(mean_target[c]);
        var[c] = local_mean(guide[c].mul(guide[c])) - mean_guide[c].mul(mean_guide[c]);
    }
    // The three 1 × 1 layers pixel by pixel, a few rows at a time, with no plane of their 32 channels.
    const Planes stats = concat(cov, var);
    std::vector<const cv::Mat1f*> stat_planes;
    for (const auto& plane : stats)
        stat_planes.push_back(&plane);
    const cv::Size size = stats[0].size();
    a.create(size);
    const std::vector<float> relu(c1.out, 0.f);
    constexpr int kRows = 4;
    parallel_rows((size.height + kRows - 1) / kRows, [&](int first, int end) {
        Band in(c1.in, size.width), hidden(c1.out, size.width), hidden2(c2.out, size.width), out(1, size.width);
        for (int band = first; band < end; ++band) {
            const int top = band * kRows, rows = std::min(kRows, size.height - top);
            for (Band* placed : {&in, &hidden, &hidden2, &out})
                placed->place(top, rows);
            fill_band(stat_planes, in);
            convolve_band(c1, in, hidden, size.height, relu);
            convolve_band(c2, hidden, hidden2, size.height, relu);
            convolve_band(c3, hidden2, out, size.height);
            for (int y = top; y < top + rows; ++y)
                std::copy(out.row(0, y), out.row(0, y) + size.width, a.ptr<float>(y));
        }
    });
    b.resize(guide.size());
    for (std::size_t c = 0; c < guide.size(); ++c)
        b[c] = mean_target[c] - a.mul(mean_guide[c]);
}

} // namespace skcv::rvx
