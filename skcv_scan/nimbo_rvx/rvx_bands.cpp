#include "skcv_scan/nimbo_rvx/rvx_bands.h"

#include "skcv_scan/base/parallel.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace skcv::rvx {

void Band::place(int top, int rows)
{
    top_ = top;
    rows_ = rows;
    const int size = channels_ * rows * stride_;
    // New storage starts as zeros; the side columns are never written, so they stay zero.
    if (static_cast<int>(data_.total()) < size)
        data_ = cv::Mat1f(1, size, 0.f);
}

void parallel_rows(int rows, const std::function<void(int first, int end)>& work)
{
    const double runs = std::min(rows, 4 * std::max(cv::getNumThreads(), 1));
    parallel_for(
        cv::Range(0, rows), [&](const cv::Range& range) { work(range.start, range.end); }, runs);
}

void fill_band(const std::vector<const cv::Mat1f*>& planes, Band& band)
{
    CV_Assert(static_cast<int>(planes.size()) == band.channels());
    for (int c = 0; c < band.channels(); ++c) {
        const cv::Mat1f& plane = *planes[c];
        CV_Assert(plane.cols == band.width());
        for (int y = band.top(); y < band.end(); ++y) {
            float* row = band.row(c, y);
            if (y < 0 || y >= plane.rows)
                std::fill(row, row + band.width(), 0.f);
            else
                std::memcpy(row, plane.ptr<float>(y), sizeof(float) * band.width());
        }
    }
}

namespace {

/// Eight floats, which the compiler keeps in registers (one or two of them, by the processor).
using Lanes = float __attribute__((vector_size(32)));
constexpr int kLanes = 8;

/// The columns of an output row that are summed in registers at a time.
constexpr int kChunk = 4 * kLanes;

/// sum += weight × the eight floats at `at`.
[[gnu::always_inline]] inline void add_scaled(Lanes& sum, float weight, const float* at)
{
    Lanes lanes;
    std::memcpy(&lanes, at, sizeof lanes);
    sum += weight * lanes;
}

/// One output row of `conv`'s channel `o` at columns `from` .. `from + kChunk - 1`: the sum over every input channel
/// and tap, held in registers and stored once.
[[gnu::always_inline]] inline void convolve_chunk(const Conv& conv, int o, const Band& in, int y, int from, float* out)
{
    const int half = conv.k / 2;
    const int taps = conv.k * conv.k;
    const Lanes bias = Lanes{} + conv.b[o];
    Lanes sum0 = bias, sum1 = bias, sum2 = bias, sum3 = bias;
    for (int i = 0; i < conv.in; ++i) {
        const float* kernel = &conv.w[(static_cast<std::size_t>(o) * conv.in + i) * taps];
        for (int ky = 0; ky < conv.k; ++ky) {
            const float* source = in.row(i, y + ky - half) + from - half;
            for (int kx = 0; kx < conv.k; ++kx) {
                const float weight = kernel[ky * conv.k + kx];
                const float* at = source + kx;
                add_scaled(sum0, weight, at);
                add_scaled(sum1, weight, at + kLanes);
                add_scaled(sum2, weight, at + 2 * kLanes);
                add_scaled(sum3, weight, at + 3 * kLanes);
            }
        }
    }
    std::memcpy(out + from, &sum0, sizeof sum0);
    std::memcpy(out + from + kLanes, &sum1, sizeof sum1);
    std::memcpy(out + from + 2 * kLanes, &sum2, sizeof sum2);
    std::memcpy(out + from + 3 * kLanes, &sum3, sizeof sum3);
}

/// The same for the last columns of a row, fewer than a chunk.
[[gnu::always_inline]] inline void convolve_tail(const Conv& conv, int o, const Band& in, int y, int from, int count,
                                                 float* out)
{
    const int half = conv.k / 2;
    const int taps = conv.k * conv.k;
    float sum[kChunk];
    std::fill(sum, sum + count, conv.b[o]);
    for (int i = 0; i < conv.in; ++i) {
        const float* kernel = &conv.w[(static_cast<std::size_t>(o) * conv.in + i) * taps];
        for (int ky = 0; ky < conv.k; ++ky) {
            const float* source = in.row(i, y + ky - half) + from - half;
            for (int kx = 0; kx < conv.k; ++kx)
                for (int x = 0; x < count; ++x)
                    sum[x] += kernel[ky * conv.k + kx] * source[kx + x];
        }
    }
    std::copy(sum, sum + count, out + from);
}

} // namespace

// Built twice, and the processor's own chosen when the library loads: with eight floats a step and fused multiply-adds
// where it has them. Not under the thread sanitizer: GCC puts its entry and exit hooks into the clones' resolver too,
// which the loader runs before the sanitizer has started, and every program would crash before main.
#if defined(__SANITIZE_THREAD__)
#define RVX_PROCESSOR_CLONES
#else
#define RVX_PROCESSOR_CLONES [[gnu::target_clones("default", "arch=x86-64-v3")]]
#endif

RVX_PROCESSOR_CLONES void convolve_band(const Conv& conv, const Band& in, Band& out, int page_rows,
                                        std::span<const float> slopes)
{
    CV_Assert(conv.stride == 1 && conv.groups == 1 && (conv.k == 1 || conv.k == 3) && conv.pad == conv.k / 2);
    CV_Assert(in.channels() == conv.in && out.channels() == conv.out && in.width() == out.width());
    const int half = conv.k / 2;
    CV_Assert(in.top() <= out.top() - half && in.end() >= out.end() + half);
    const int width = out.width();
    for (int y = out.top(); y < out.end(); ++y)
        for (int o = 0; o < conv.out; ++o) {
            float* row = out.row(o, y);
            if (y < 0 || y >= page_rows) {
                std::fill(row, row + width, 0.f);
                continue;
            }
            int x = 0;
            for (; x + kChunk <= width; x += kChunk)
                convolve_chunk(conv, o, in, y, x, row);
            if (x < width)
                convolve_tail(conv, o, in, y, x, width - x, row);
            if (!slopes.empty()) {
                const float slope = slopes[o];
                for (x = 0; x < width; ++x)
                    row[x] = row[x] < 0 ? row[x] * slope : row[x];
            }
        }
}

void piecewise_band(const cv::Mat1f& nodes, Band& band)
{
    CV_Assert(nodes.rows == band.channels() && nodes.cols >= 2);
    const int last = nodes.cols - 1;
    for (int c = 0; c < band.channels(); ++c) {
        const float* node = nodes.ptr<float>(c);
        for (int y = band.top(); y < band.end(); ++y) {
            float* row = band.row(c, y);
            for (int x = 0; x < band.width(); ++x) {
                const float value = row[x];
                // A value that is not a number takes the first node's.
                const float position = value > 0 ? std::min(value, 1.f) * static_cast<float>(last) : 0.f;
                const int left = std::min(static_cast<int>(position), last - 1);
                const float along = position - static_cast<float>(left);
                row[x] = node[left] + (node[left + 1] - node[left]) * along;
            }
        }
    }
}

InterpSource interp_source(int at, int from, int to)
{
    const double scale = static_cast<double>(from) / to;
    const auto position = static_cast<float>(std::max((at + 0.5) * scale - 0.5, 0.0));
    InterpSource source;
    source.before = std::min(static_cast<int>(position), from - 1);
    source.after = std::min(source.before + 1, from - 1);
    source.along = source.before == from - 1 ? 0.f : position - static_cast<float>(source.before);
    return source;
}

Planes shrink_rows(const std::function<void(int c, int y, float* row)>& read, int channels, cv::Size page,
                   cv::Size size)
{
    std::vector<InterpSource> columns(size.width);
    for (int x = 0; x < size.width; ++x)
        columns[x] = interp_source(x, page.width, size.width);
    Planes small(channels);
    for (auto& plane : small)
        plane.create(size);
    std::vector<float> first(page.width), second(page.width);
    for (int c = 0; c < channels; ++c)
        for (int y = 0; y < size.height; ++y) {
            const InterpSource row = interp_source(y, page.height, size.height);
            read(c, row.before, first.data());
            read(c, row.after, second.data());
            float* out = small[c].ptr<float>(y);
            for (int x = 0; x < size.width; ++x) {
                const InterpSource& column = columns[x];
                const float top = first[column.before] * (1 - column.along) + first[column.after] * column.along;
                const float bottom = second[column.before] * (1 - column.along) + second[column.after] * column.along;
                out[x] = top * (1 - row.along) + bottom * row.along;
            }
        }
    return small;
}

RowInterp::RowInterp(const Planes& small, cv::Size page) : small(small), page(page)
{
    CV_Assert(!small.empty());
    columns.resize(page.width);
    for (int x = 0; x < page.width; ++x)
        columns[x] = interp_source(x, small[0].cols, page.width);
}

RowInterp::Cache RowInterp::cache() const
{
    Cache cache(small.size());
    for (auto& rows : cache)
        for (auto& values : rows.values)
            values.resize(page.width);
    return cache;
}

const float* RowInterp::widened(int c, int index, int keep, Widened& rows) const
{
    for (int slot = 0; slot < 2; ++slot)
        if (rows.index[slot] == index)
            return rows.values[slot].data();
    const int slot = rows.index[0] == keep ? 1 : 0;
    const float* source = small[c].ptr<float>(index);
    float* out = rows.values[slot].data();
    for (int x = 0; x < page.width; ++x) {
        const InterpSource& column = columns[x];
        out[x] = source[column.before] * (1 - column.along) + source[column.after] * column.along;
    }
    rows.index[slot] = index;
    return out;
}

void RowInterp::row(int c, int y, float* out, Cache& cache) const
{
    const InterpSource row = interp_source(y, small[c].rows, page.height);
    const float* top = widened(c, row.before, row.after, cache[c]);
    const float* bottom = widened(c, row.after, row.before, cache[c]);
    for (int x = 0; x < page.width; ++x)
        out[x] = top[x] * (1 - row.along) + bottom[x] * row.along;
}

} // namespace skcv::rvx
