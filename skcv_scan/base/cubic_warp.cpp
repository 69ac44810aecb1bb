#include "skcv_scan/base/cubic_warp.h"

#include "skcv_scan/base/parallel.h"
#include "skcv_scan/base/warp_setup.h"

#include <opencv2/imgproc.hpp>

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

// OpenCV's warp gives each destination pixel a source position in 1/32 of a pixel, as a whole pixel and an index into
// a table of 4 x 4 fixed-point weights. Everything here is done in the same order and arithmetic as OpenCV does it,
// so the bytes come out the same; tests compare them with `cv::warpPerspective` over a table of cases.

namespace skcv {
namespace {

constexpr int kWeightBits = 15;
constexpr int kWeightScale = 1 << kWeightBits;
constexpr int kTaps = 16;

using CubicWeights = std::array<std::array<short, kTaps>, kFractions * kFractions>;

void cubic_coefficients(float x, float* coeffs)
{
    const float a = -0.75f;
    coeffs[0] = ((a * (x + 1) - 5 * a) * (x + 1) + 8 * a) * (x + 1) - 4 * a;
    coeffs[1] = ((a + 2) * x - (a + 3)) * x * x + 1;
    coeffs[2] = ((a + 2) * (1 - x) - (a + 3)) * (1 - x) * (1 - x) + 1;
    coeffs[3] = 1.f - coeffs[0] - coeffs[1] - coeffs[2];
}

/// The weights of each fraction pair, rounded, with the rounding error put on one weight of the lower right 2 x 2 so
/// that they add up to exactly one, as OpenCV does.
CubicWeights make_cubic_weights()
{
    std::array<std::array<float, 4>, kFractions> one_axis{};
    const float scale = 1.f / kFractions;
    for (int i = 0; i < kFractions; ++i)
        cubic_coefficients(static_cast<float>(i) * scale, one_axis[i].data());

    CubicWeights table{};
    for (int i = 0; i < kFractions; ++i) {
        for (int j = 0; j < kFractions; ++j) {
            short* w = table[i * kFractions + j].data();
            int sum = 0;
            for (int k1 = 0; k1 < 4; ++k1) {
                for (int k2 = 0; k2 < 4; ++k2) {
                    const float v = one_axis[i][k1] * one_axis[j][k2];
                    sum += w[k1 * 4 + k2] = cv::saturate_cast<short>(v * kWeightScale);
                }
            }
            if (sum == kWeightScale)
                continue;
            const int diff = sum - kWeightScale;
            int low = 2 * 4 + 2;
            int high = low;
            for (int k1 = 2; k1 < 4; ++k1) {
                for (int k2 = 2; k2 < 4; ++k2) {
                    if (w[k1 * 4 + k2] < w[low])
                        low = k1 * 4 + k2;
                    else if (w[k1 * 4 + k2] > w[high])
                        high = k1 * 4 + k2;
                }
            }
            if (diff < 0)
                w[high] = static_cast<short>(w[high] - diff);
            else
                w[low] = static_cast<short>(w[low] - diff);
        }
    }
    return table;
}

const CubicWeights& cubic_weights()
{
    static const CubicWeights table = make_cubic_weights();
    return table;
}

/// The source positions of one destination row. OpenCV walks the destination in blocks of `block_width` columns and
/// starts its sums afresh at each block, so the doubles depend on where the blocks begin. It runs the whole sixteens
/// of a block's columns through its SSE4.1 code and the rest through scalar code, which clamp a NaN differently; both
/// are followed here.
void row_positions(const double* m, int y, int width, int block_width, short* xy, ushort* fraction)
{
    const auto store = [&](int x, int big_x, int big_y) {
        xy[2 * x] = cv::saturate_cast<short>(big_x >> kFractionBits);
        xy[2 * x + 1] = cv::saturate_cast<short>(big_y >> kFractionBits);
        fraction[x] = static_cast<ushort>((big_y & (kFractions - 1)) * kFractions + (big_x & (kFractions - 1)));
    };
    for (int x0 = 0; x0 < width; x0 += block_width) {
        const int count = std::min(block_width, width - x0);
        const double start_x = m[0] * x0 + m[1] * y + m[2];
        const double start_y = m[3] * x0 + m[4] * y + m[5];
        const double start_w = m[6] * x0 + m[7] * y + m[8];
        const int vector_end = count / kTaps * kTaps;
        int x1 = 0;
        const auto clamped = [](double start, double step, __m128d index, __m128d w) {
            const __m128d v = _mm_mul_pd(_mm_add_pd(_mm_set1_pd(start), _mm_mul_pd(_mm_set1_pd(step), index)), w);
            return _mm_cvtpd_epi32(_mm_max_pd(_mm_set1_pd(INT_MIN), _mm_min_pd(_mm_set1_pd(INT_MAX), v)));
        };
        const auto scale = [&](__m128d index) {
            const __m128d w = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(m[6]), index), _mm_set1_pd(start_w));
            return _mm_andnot_pd(_mm_cmpeq_pd(w, _mm_setzero_pd()), _mm_div_pd(_mm_set1_pd(kFractions), w));
        };
        const __m128i fraction_mask = _mm_set1_epi32(kFractions - 1);
        for (; x1 < vector_end; x1 += 4) {
            const __m128d first = _mm_set_pd(x1 + 1, x1);
            const __m128d second = _mm_set_pd(x1 + 3, x1 + 2);
            const __m128d w_first = scale(first);
            const __m128d w_second = scale(second);
            const __m128i big_x =
                _mm_unpacklo_epi64(clamped(start_x, m[0], first, w_first), clamped(start_x, m[0], second, w_second));
            const __m128i big_y =
                _mm_unpacklo_epi64(clamped(start_y, m[3], first, w_first), clamped(start_y, m[3], second, w_second));
            const __m128i fractions = _mm_add_epi32(_mm_slli_epi32(_mm_and_si128(big_y, fraction_mask), kFractionBits),
                                                    _mm_and_si128(big_x, fraction_mask));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(fraction + x0 + x1), _mm_packs_epi32(fractions, fractions));
            const __m128i whole_x = _mm_srai_epi32(big_x, kFractionBits);
            const __m128i whole_y = _mm_srai_epi32(big_y, kFractionBits);
            const __m128i packed_x = _mm_packs_epi32(whole_x, whole_x);
            const __m128i packed_y = _mm_packs_epi32(whole_y, whole_y);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(xy + 2 * (x0 + x1)), _mm_unpacklo_epi16(packed_x, packed_y));
        }
        for (; x1 < count; ++x1) {
            double w = start_w + m[6] * x1;
            w = w != 0 ? kFractions / w : 0;
            const double fx = std::max(double(INT_MIN), std::min(double(INT_MAX), (start_x + m[0] * x1) * w));
            const double fy = std::max(double(INT_MIN), std::min(double(INT_MAX), (start_y + m[3] * x1) * w));
            store(x0 + x1, cv::saturate_cast<int>(fx), cv::saturate_cast<int>(fy));
        }
    }
}

uchar rounded(int sum)
{
    return cv::saturate_cast<uchar>((sum + (1 << (kWeightBits - 1))) >> kWeightBits);
}

struct Source {
    const cv::Mat& image;
    int border_mode;
    std::array<uchar, 4> border;
};

/// A pixel whose 4 x 4 source pixels are not all inside: the ones outside are taken by the border mode, and a
/// constant border weighs in its value, as OpenCV sums them.
void border_pixel(const Source& source, int sx, int sy, const short* w, uchar* out)
{
    const cv::Mat& image = source.image;
    const int cn = image.channels();
    if (source.border_mode == cv::BORDER_CONSTANT &&
        (sx >= image.cols || sx + 4 <= 0 || sy >= image.rows || sy + 4 <= 0)) {
        std::copy_n(source.border.begin(), cn, out);
        return;
    }
    std::array<int, 4> xs{};
    std::array<int, 4> ys{};
    for (int i = 0; i < 4; ++i) {
        xs[i] = cv::borderInterpolate(sx + i, image.cols, source.border_mode) * cn;
        ys[i] = cv::borderInterpolate(sy + i, image.rows, source.border_mode);
    }
    for (int k = 0; k < cn; ++k) {
        const int border = source.border[k];
        int sum = border * kWeightScale;
        for (int i = 0; i < 4; ++i) {
            if (ys[i] < 0)
                continue;
            const uchar* row = image.ptr<uchar>(ys[i]) + k;
            for (int j = 0; j < 4; ++j) {
                if (xs[j] >= 0)
                    sum += (row[xs[j]] - border) * w[i * 4 + j];
            }
        }
        out[k] = rounded(sum);
    }
}

inline void inside_pixel_c1(const uchar* s, size_t step, const short* w, uchar* out)
{
    const auto four = [](const uchar* p) {
        int bytes = 0;
        std::memcpy(&bytes, p, sizeof bytes);
        return _mm_cvtsi32_si128(bytes);
    };
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_unpacklo_epi32(four(s), four(s + step)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_unpacklo_epi32(four(s + 2 * step), four(s + 3 * step)), zero);
    __m128i sum = _mm_add_epi32(_mm_madd_epi16(top, _mm_loadu_si128(reinterpret_cast<const __m128i*>(w))),
                                _mm_madd_epi16(bottom, _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + 8))));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    *out = rounded(_mm_cvtsi128_si32(sum));
}

/// Three channels: the four pixels of a row are spread into two registers of (tap, tap) pairs per channel, so that
/// one multiply-add gives two taps of all three channels, two rows at a time.
struct ThreeChannelLanes {
    __attribute__((target("avx2"))) ThreeChannelLanes()
    {
        constexpr char z = -128;
        left_pixels = _mm256_setr_epi8(0, z, 3, z, 1, z, 4, z, 2, z, 5, z, z, z, z, z, //
                                       0, z, 3, z, 1, z, 4, z, 2, z, 5, z, z, z, z, z);
        right_pixels = _mm256_setr_epi8(6, z, 9, z, 7, z, 10, z, 8, z, 11, z, z, z, z, z, //
                                        6, z, 9, z, 7, z, 10, z, 8, z, 11, z, z, z, z, z);
        // Of the eight weights of two rows: the first row's in the low half, the second's in the high half.
        left_weights = _mm256_setr_epi8(0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, z, z, z, z, //
                                        8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, z, z, z, z);
        right_weights = _mm256_setr_epi8(4, 5, 6, 7, 4, 5, 6, 7, 4, 5, 6, 7, z, z, z, z, //
                                         12, 13, 14, 15, 12, 13, 14, 15, 12, 13, 14, 15, z, z, z, z);
    }

    __m256i left_pixels;
    __m256i right_pixels;
    __m256i left_weights;
    __m256i right_weights;
};

__attribute__((target("avx2"), always_inline)) inline __m256i
two_rows(const ThreeChannelLanes& lanes, const uchar* upper, const uchar* lower, const short* weights)
{
    const __m256i pixels =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper))),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower)), 1);
    const __m256i both = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weights)));
    return _mm256_add_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(pixels, lanes.left_pixels),
                                              _mm256_shuffle_epi8(both, lanes.left_weights)),
                            _mm256_madd_epi16(_mm256_shuffle_epi8(pixels, lanes.right_pixels),
                                              _mm256_shuffle_epi8(both, lanes.right_weights)));
}

__attribute__((target("avx2"), always_inline)) inline void
inside_pixel_c3(const ThreeChannelLanes& lanes, const uchar* s, size_t step, const short* w, uchar* out)
{
    const __m256i sums =
        _mm256_add_epi32(two_rows(lanes, s, s + step, w), two_rows(lanes, s + 2 * step, s + 3 * step, w + 8));
    __m128i sum = _mm_add_epi32(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    sum = _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << (kWeightBits - 1))), kWeightBits);
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(sum, sum), sum);
    const int packed = _mm_cvtsi128_si32(bytes);
    std::memcpy(out, &packed, 3);
}

/// Sums the 4 x 4 source pixels of each destination pixel of one row.
__attribute__((target("avx2"))) void remap_row(const Source& source, const short* xy, const ushort* fraction, int width,
                                               uchar* out)
{
    const cv::Mat& image = source.image;
    const int cn = image.channels();
    const uchar* const data = image.data;
    const size_t step = image.step;
    const CubicWeights& table = cubic_weights();
    const ThreeChannelLanes lanes;
    const auto inside_cols = static_cast<unsigned>(std::max(image.cols - 3, 0));
    const auto inside_rows = static_cast<unsigned>(std::max(image.rows - 3, 0));
    // Three channels load 16 bytes for each row of 12: on the picture's last row, not past its end.
    const int last_row = image.rows - 4;
    const int last_full_load = image.cols * 3 - kTaps;
    for (int x = 0; x < width; ++x, out += cn) {
        const int sx = xy[2 * x] - 1;
        const int sy = xy[2 * x + 1] - 1;
        const short* w = table[fraction[x]].data();
        if (static_cast<unsigned>(sx) >= inside_cols || static_cast<unsigned>(sy) >= inside_rows) {
            border_pixel(source, sx, sy, w, out);
            continue;
        }
        const uchar* s = data + static_cast<size_t>(sy) * step + static_cast<size_t>(sx) * cn;
        if (cn == 1)
            inside_pixel_c1(s, step, w, out);
        else if (sy < last_row || sx * 3 <= last_full_load)
            inside_pixel_c3(lanes, s, step, w, out);
        else
            border_pixel(source, sx, sy, w, out);
    }
}

bool has_fast_road(const cv::Mat& src, const cv::Size& size, int flags, int border_mode)
{
    static const bool has_avx2 = __builtin_cpu_supports("avx2");
    const int cn = src.channels();
    return has_avx2 && src.depth() == CV_8U && (cn == 1 || cn == 3) && (flags & cv::INTER_MAX) == cv::INTER_CUBIC &&
           border_mode != cv::BORDER_TRANSPARENT && src.dims == 2 && !src.empty() && size.area() > 0;
}

} // namespace

void warp_perspective(const cv::Mat& src_in, cv::Mat& dst, const cv::Mat& transform, cv::Size size, int flags,
                      int border_mode, const cv::Scalar& border_value)
{
    if (!has_fast_road(src_in, size, flags, border_mode)) {
        cv::warpPerspective(src_in, dst, transform, size, flags, border_mode, border_value);
        return;
    }
    // The map from destination to source, as OpenCV inverts it.
    std::array<double, 9> m = warp_coefficients<3>(transform);
    if ((flags & cv::WARP_INVERSE_MAP) == 0) {
        cv::Mat inverse(3, 3, CV_64F, m.data());
        cv::invert(inverse, inverse);
    }

    const cv::Mat src = warp_source(src_in, dst, size);
    Source source{src, border_mode, {}};
    for (int k = 0; k < 4; ++k)
        source.border[k] = cv::saturate_cast<uchar>(border_value[k]);

    constexpr int kBlockArea = 32 * 32;
    const int block_rows = std::min(32 / 2, size.height);
    const int block_width = std::min(kBlockArea / block_rows, size.width);
    parallel_for(
        cv::Range(0, size.height),
        [&](const cv::Range& rows) {
            std::vector<short> xy(2 * static_cast<size_t>(size.width));
            std::vector<ushort> fraction(size.width);
            for (int y = rows.start; y < rows.end; ++y) {
                row_positions(m.data(), y, size.width, block_width, xy.data(), fraction.data());
                remap_row(source, xy.data(), fraction.data(), size.width, dst.ptr<uchar>(y));
            }
        },
        static_cast<double>(dst.total()) / (1 << 16));
}

} // namespace skcv
