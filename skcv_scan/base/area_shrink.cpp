#include "skcv_scan/base/area_shrink.h"

#include "skcv_scan/base/parallel.h"

#include <opencv2/imgproc.hpp>

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

// OpenCV 4.6 shrinks by area with tables of (destination, source, weight), one for the columns and one for the rows,
// and adds in floats: along each source row, each destination element sums its source elements in the table's order;
// down the rows, each sums the weighted row sums of its source rows in order. Here the same tables are made and the
// same additions done in the same order, so every float comes out the same. Where the processor has AVX2, eight
// destination pixels are summed at once, one lane each, still one multiply and one add per share in the same order.

namespace skcv {
namespace {

struct Share {
    int destination;
    int source;
    float weight;
};

/// The shares of `source_size` elements in `destination_size`, as OpenCV makes them.
std::vector<Share> shares_of(int source_size, int destination_size, int channels, double scale)
{
    std::vector<Share> shares;
    for (int d = 0; d < destination_size; ++d) {
        const double first = d * scale;
        const double last = first + scale;
        const double cell = std::min(scale, source_size - first);
        int whole_first = cvCeil(first);
        int whole_last = cvFloor(last);
        whole_last = std::min(whole_last, source_size - 1);
        whole_first = std::min(whole_first, whole_last);
        if (whole_first - first > 1e-3)
            shares.push_back(
                {d * channels, (whole_first - 1) * channels, static_cast<float>((whole_first - first) / cell)});
        for (int s = whole_first; s < whole_last; ++s)
            shares.push_back({d * channels, s * channels, static_cast<float>(1.0 / cell)});
        if (last - whole_last > 1e-3) {
            shares.push_back({d * channels, whole_last * channels,
                              static_cast<float>(std::min(std::min(last - whole_last, 1.), cell) / cell)});
        }
    }
    return shares;
}

/// Where each destination element's shares begin, and where the last one's end.
std::vector<int> firsts_of(const std::vector<Share>& shares, int destinations, int channels)
{
    std::vector<int> firsts(destinations + 1);
    std::size_t k = 0;
    for (int d = 0; d <= destinations; ++d) {
        while (k < shares.size() && shares[k].destination < d * channels)
            ++k;
        firsts[d] = static_cast<int>(k);
    }
    return firsts;
}

template <int Channels>
void add_along_row(const uchar* row, const std::vector<Share>& shares, const std::vector<int>& firsts, float* sums)
{
    const Share* share = shares.data();
    const int destinations = static_cast<int>(firsts.size()) - 1;
    for (int d = 0; d < destinations; ++d, sums += Channels) {
        const Share* const end = shares.data() + firsts[d + 1];
        if constexpr (Channels == 1) {
            float sum = 0;
            for (; share != end; ++share)
                sum = sum + static_cast<float>(row[share->source]) * share->weight;
            sums[0] = sum;
        } else {
            float blue = 0;
            float green = 0;
            float red = 0;
            for (; share != end; ++share) {
                const uchar* pixel = row + share->source;
                blue = blue + static_cast<float>(pixel[0]) * share->weight;
                green = green + static_cast<float>(pixel[1]) * share->weight;
                red = red + static_cast<float>(pixel[2]) * share->weight;
            }
            sums[0] = blue;
            sums[1] = green;
            sums[2] = red;
        }
    }
}

/// The columns' shares for eight destination pixels at a time, each pixel in a lane of its own: for the k-th share of
/// each, in order, where its source pixel lies in a window of 32 source pixels that begins at the group's first, and
/// its weight. A pixel with fewer shares than the most of its eight adds nought times its last source pixel, which
/// leaves each of its sums as it was.
struct Lanes {
    static constexpr int kWidth = 8;
    static constexpr int kWindow = 32;
    int groups = 0;           ///< groups of eight pixels summed in lanes; the pixels after them one by one
    std::vector<int> window;  ///< each group's first source pixel
    std::vector<int> first;   ///< each group's first row of lanes, and one past the last group's
    std::vector<int> sources; ///< kWidth places in the window a row of lanes
    std::vector<float> weights;
};

Lanes lanes_of(const std::vector<Share>& shares, const std::vector<int>& firsts, int channels)
{
    Lanes lanes;
    const int destinations = static_cast<int>(firsts.size()) - 1;
    lanes.first.push_back(0);
    for (int group = 0; (group + 1) * Lanes::kWidth <= destinations; ++group) {
        const int d0 = group * Lanes::kWidth;
        const int window = shares[firsts[d0]].source / channels;
        int depth = 0;
        for (int d = d0; d < d0 + Lanes::kWidth; ++d)
            depth = std::max(depth, firsts[d + 1] - firsts[d]);
        // Shrunk by nearly four or more, eight pixels reach beyond the window.
        if (shares[firsts[d0 + Lanes::kWidth] - 1].source / channels - window >= Lanes::kWindow)
            break;
        for (int k = 0; k < depth; ++k) {
            for (int d = d0; d < d0 + Lanes::kWidth; ++d) {
                const int at = firsts[d] + k;
                const bool real = at < firsts[d + 1];
                lanes.sources.push_back(shares[real ? at : firsts[d + 1] - 1].source / channels - window);
                lanes.weights.push_back(real ? shares[at].weight : 0.F);
            }
        }
        lanes.window.push_back(window);
        lanes.first.push_back(lanes.first.back() + depth);
        ++lanes.groups;
    }
    return lanes;
}

struct Plan {
    std::vector<Share> columns;
    std::vector<int> column_firsts;
    std::vector<Share> rows;
    std::vector<int> row_firsts; ///< each destination row's first share, and one past the last
    Lanes lanes;
};

/// Walks a band of destination rows: each source row that a share names is summed along once (`sum_along(row)`),
/// then weighed into its destination row (`weigh(weight, first)`, first for the row's first share), and each
/// destination row is written when its shares are in (`write(y)`).
template <class SumAlong, class Weigh, class Write>
__attribute__((always_inline)) inline void walk_rows(const Plan& plan, const cv::Range& destination_rows,
                                                     SumAlong&& sum_along, Weigh&& weigh, Write&& write)
{
    // A source row that ends one destination row begins the next: its sums along the row are the same for both.
    int summed_row = -1;
    for (int y = destination_rows.start; y < destination_rows.end; ++y) {
        const int first = plan.row_firsts[y];
        for (int k = first; k < plan.row_firsts[y + 1]; ++k) {
            if (plan.rows[k].source != summed_row) {
                summed_row = plan.rows[k].source;
                sum_along(summed_row);
            }
            weigh(plan.rows[k].weight, k == first);
        }
        write(y);
    }
}

/// A row's pixels as floats, one plane for each channel, each followed by a window's room of noughts.
template <int Channels>
__attribute__((target("avx2"))) void split_row(const uchar* row, int width, float* const* planes)
{
    int x = 0;
    if constexpr (Channels == 1) {
        for (; x + 8 <= width; x += 8) {
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x));
            _mm256_storeu_ps(planes[0] + x, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes)));
        }
    } else {
        // Sixteen pixels at a time, their 48 bytes sorted into a register of sixteen bytes for each channel.
        constexpr char z = -128;
        const __m128i picks[3][3] = {
            {_mm_setr_epi8(0, 3, 6, 9, 12, 15, z, z, z, z, z, z, z, z, z, z),
             _mm_setr_epi8(z, z, z, z, z, z, 2, 5, 8, 11, 14, z, z, z, z, z),
             _mm_setr_epi8(z, z, z, z, z, z, z, z, z, z, z, 1, 4, 7, 10, 13)},
            {_mm_setr_epi8(1, 4, 7, 10, 13, z, z, z, z, z, z, z, z, z, z, z),
             _mm_setr_epi8(z, z, z, z, z, 0, 3, 6, 9, 12, 15, z, z, z, z, z),
             _mm_setr_epi8(z, z, z, z, z, z, z, z, z, z, z, 2, 5, 8, 11, 14)},
            {_mm_setr_epi8(2, 5, 8, 11, 14, z, z, z, z, z, z, z, z, z, z, z),
             _mm_setr_epi8(z, z, z, z, z, 1, 4, 7, 10, 13, z, z, z, z, z, z),
             _mm_setr_epi8(z, z, z, z, z, z, z, z, z, z, 0, 3, 6, 9, 12, 15)},
        };
        for (; x + 16 <= width; x += 16) {
            const auto* bytes = reinterpret_cast<const __m128i*>(row + x * 3);
            const __m128i parts[3] = {_mm_loadu_si128(bytes), _mm_loadu_si128(bytes + 1), _mm_loadu_si128(bytes + 2)};
            for (int c = 0; c < 3; ++c) {
                const __m128i plane = _mm_or_si128(
                    _mm_or_si128(_mm_shuffle_epi8(parts[0], picks[c][0]), _mm_shuffle_epi8(parts[1], picks[c][1])),
                    _mm_shuffle_epi8(parts[2], picks[c][2]));
                _mm256_storeu_ps(planes[c] + x, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(plane)));
                _mm256_storeu_ps(planes[c] + x + 8, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_srli_si128(plane, 8))));
            }
        }
    }
    for (; x < width; ++x) {
        for (int c = 0; c < Channels; ++c)
            planes[c][x] = static_cast<float>(row[x * Channels + c]);
    }
}

/// Of the 32 floats from `window`, the one that each lane names.
__attribute__((target("avx2"), always_inline)) inline __m256 picked(const float* window, __m256i places)
{
    const __m256 beyond8 = _mm256_castsi256_ps(_mm256_slli_epi32(places, 28));
    const __m256 beyond16 = _mm256_castsi256_ps(_mm256_slli_epi32(places, 27));
    const __m256 low = _mm256_blendv_ps(_mm256_permutevar8x32_ps(_mm256_loadu_ps(window), places),
                                        _mm256_permutevar8x32_ps(_mm256_loadu_ps(window + 8), places), beyond8);
    const __m256 high = _mm256_blendv_ps(_mm256_permutevar8x32_ps(_mm256_loadu_ps(window + 16), places),
                                         _mm256_permutevar8x32_ps(_mm256_loadu_ps(window + 24), places), beyond8);
    return _mm256_blendv_ps(low, high, beyond16);
}

/// `add_along_row` from one plane of pixels into one plane of sums for each channel.
template <int Channels>
__attribute__((target("avx2"))) void add_along_row_in_lanes(const float* const* pixels, const Plan& plan,
                                                            float* const* sums)
{
    const Lanes& lanes = plan.lanes;
    for (int c = 0; c < Channels; ++c) {
        const float* const plane = pixels[c];
        for (int group = 0; group < lanes.groups; ++group) {
            const float* const window = plane + lanes.window[group];
            __m256 sum = _mm256_setzero_ps();
            for (int k = lanes.first[group]; k < lanes.first[group + 1]; ++k) {
                const __m256i places =
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes.sources.data() + k * Lanes::kWidth));
                const __m256 weights = _mm256_loadu_ps(lanes.weights.data() + k * Lanes::kWidth);
                sum = _mm256_add_ps(sum, _mm256_mul_ps(picked(window, places), weights));
            }
            _mm256_storeu_ps(sums[c] + group * Lanes::kWidth, sum);
        }
    }
    const int destinations = static_cast<int>(plan.column_firsts.size()) - 1;
    for (int d = lanes.groups * Lanes::kWidth; d < destinations; ++d) {
        for (int c = 0; c < Channels; ++c) {
            float sum = 0;
            for (int k = plan.column_firsts[d]; k < plan.column_firsts[d + 1]; ++k)
                sum = sum + pixels[c][plan.columns[k].source / Channels] * plan.columns[k].weight;
            sums[c][d] = sum;
        }
    }
}

/// Sixteen sums rounded to the nearest, halves to even, and held to 0 to 255, as `cv::saturate_cast` does each.
__attribute__((target("avx2"), always_inline)) inline __m128i rounded_bytes(const float* sums)
{
    const __m256i words = _mm256_permute4x64_epi64(
        _mm256_packs_epi32(_mm256_cvtps_epi32(_mm256_loadu_ps(sums)), _mm256_cvtps_epi32(_mm256_loadu_ps(sums + 8))),
        _MM_SHUFFLE(3, 1, 2, 0));
    return _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
}

/// `shrink_rows` with the sums along each row in lanes, kept in one plane for each channel.
template <int Channels>
__attribute__((target("avx2"))) void shrink_rows_in_lanes(const cv::Mat& src, cv::Mat& dst, const Plan& plan,
                                                          const cv::Range& destination_rows)
{
    const int width = dst.cols;
    const int padded = (width + Lanes::kWidth - 1) / Lanes::kWidth * Lanes::kWidth;
    const int source_padded = src.cols + Lanes::kWindow;
    std::vector<float> pixels(std::size_t(source_padded) * Channels);
    std::vector<float> along(std::size_t(padded) * Channels);
    std::vector<float> down(std::size_t(padded) * Channels);
    float* pixel_planes[Channels];
    float* along_planes[Channels];
    for (int c = 0; c < Channels; ++c) {
        pixel_planes[c] = pixels.data() + std::size_t(c) * source_padded;
        along_planes[c] = along.data() + std::size_t(c) * padded;
    }
    const int elements = padded * Channels;
    walk_rows(
        plan, destination_rows,
        [&](int row) __attribute__((target("avx2"))) {
            split_row<Channels>(src.ptr<uchar>(row), src.cols, pixel_planes);
            add_along_row_in_lanes<Channels>(pixel_planes, plan, along_planes);
        },
        [&](float share, bool first) __attribute__((target("avx2"))) {
            const __m256 weight = _mm256_set1_ps(share);
            if (first) {
                for (int i = 0; i < elements; i += Lanes::kWidth)
                    _mm256_storeu_ps(down.data() + i, _mm256_mul_ps(weight, _mm256_loadu_ps(along.data() + i)));
            } else {
                for (int i = 0; i < elements; i += Lanes::kWidth) {
                    const __m256 sum = _mm256_add_ps(_mm256_loadu_ps(down.data() + i),
                                                     _mm256_mul_ps(weight, _mm256_loadu_ps(along.data() + i)));
                    _mm256_storeu_ps(down.data() + i, sum);
                }
            }
        },
        [&](int y) __attribute__((target("avx2"))) {
            uchar* out = dst.ptr<uchar>(y);
            int x = 0;
            for (; x + 16 <= width; x += 16) {
                alignas(16) uchar bytes[Channels][16];
                for (int c = 0; c < Channels; ++c)
                    _mm_store_si128(reinterpret_cast<__m128i*>(bytes[c]), rounded_bytes(down.data() + c * padded + x));
                for (int i = 0; i < 16; ++i) {
                    for (int c = 0; c < Channels; ++c)
                        out[(x + i) * Channels + c] = bytes[c][i];
                }
            }
            for (; x < width; ++x) {
                for (int c = 0; c < Channels; ++c)
                    out[x * Channels + c] = cv::saturate_cast<uchar>(down[std::size_t(c) * padded + x]);
            }
        });
}

template <int Channels>
void shrink_rows(const cv::Mat& src, cv::Mat& dst, const Plan& plan, const cv::Range& destination_rows)
{
    const int elements = dst.cols * Channels;
    std::vector<float> along(elements);
    std::vector<float> down(elements);
    walk_rows(
        plan, destination_rows,
        [&](int row) { add_along_row<Channels>(src.ptr<uchar>(row), plan.columns, plan.column_firsts, along.data()); },
        [&](float weight, bool first) {
            if (first) {
                for (int i = 0; i < elements; ++i)
                    down[i] = weight * along[i];
            } else {
                for (int i = 0; i < elements; ++i)
                    down[i] = down[i] + weight * along[i];
            }
        },
        [&](int y) {
            uchar* out = dst.ptr<uchar>(y);
            for (int i = 0; i < elements; ++i)
                out[i] = cv::saturate_cast<uchar>(down[i]);
        });
}

} // namespace

void shrink_by_area(const cv::Mat& src, cv::Mat& dst, cv::Size size)
{
    const int channels = src.channels();
    const double inverse_x = static_cast<double>(size.width) / src.cols;
    const double inverse_y = static_cast<double>(size.height) / src.rows;
    const double scale_x = 1. / inverse_x;
    const double scale_y = 1. / inverse_y;
    const bool whole = std::abs(scale_x - cv::saturate_cast<int>(scale_x)) < DBL_EPSILON &&
                       std::abs(scale_y - cv::saturate_cast<int>(scale_y)) < DBL_EPSILON;
    // OpenCV works out the size again from the factors.
    const cv::Size worked(cv::saturate_cast<int>(src.cols * inverse_x), cv::saturate_cast<int>(src.rows * inverse_y));
    if (src.depth() != CV_8U || (channels != 1 && channels != 3) || src.dims != 2 || size.empty() ||
        size == src.size() || worked != size || scale_x < 1 || scale_y < 1 || whole) {
        cv::resize(src, dst, size, 0, 0, cv::INTER_AREA);
        return;
    }

    Plan plan;
    plan.columns = shares_of(src.cols, size.width, channels, scale_x);
    plan.column_firsts = firsts_of(plan.columns, size.width, channels);
    plan.rows = shares_of(src.rows, size.height, 1, scale_y);
    plan.row_firsts = firsts_of(plan.rows, size.height, 1);

    const cv::Mat source = src;
    dst.create(size, src.type());
    const cv::Mat kept = dst.data == source.data ? source.clone() : source;
    static const bool has_avx2 = __builtin_cpu_supports("avx2");
    if (has_avx2)
        plan.lanes = lanes_of(plan.columns, plan.column_firsts, channels);
    parallel_for(
        cv::Range(0, size.height),
        [&](const cv::Range& rows) {
            if (has_avx2 && channels == 1)
                shrink_rows_in_lanes<1>(kept, dst, plan, rows);
            else if (has_avx2)
                shrink_rows_in_lanes<3>(kept, dst, plan, rows);
            else if (channels == 1)
                shrink_rows<1>(kept, dst, plan, rows);
            else
                shrink_rows<3>(kept, dst, plan, rows);
        },
        static_cast<double>(dst.total()) / (1 << 16));
}

} // namespace skcv
