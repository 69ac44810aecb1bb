#include "skcv_scan/dewarp/axis_remap.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

#include <array>

namespace skcv {
namespace {

// OpenCV's remap works in fixed point: positions in 32nds of a pixel, weights summing to 1 << 15. With no fraction
// across, a row fraction of f 32nds weighs the rows above and below by 32 - f and f, times 1 << 10, which leaves the
// same result as weights of 32 - f and f with the rounding of a 32nd.
constexpr int kFractionBits = 5;
constexpr int kFractions = 1 << kFractionBits;
constexpr int kHalf = kFractions / 2;

/// Positions in 32nds, rounded as OpenCV rounds them: to the nearest, halves to even.
void positions_of(const float* rows, int width, int* positions)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128 scale = _mm_set1_ps(float(kFractions));
    for (; x + 4 <= width; x += 4) {
        const __m128i rounded = _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(rows + x), scale));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(positions + x), rounded);
    }
#endif
    for (; x < width; ++x)
        positions[x] = cvRound(rows[x] * kFractions);
}

/// The pixel of `row` mixed from its pixel `column` and the one after it, either of which may lie outside its `width`.
void mix_neighbours(const uchar* row, int width, int channels, int column, int left, int right, uchar* out)
{
    const bool has_left = column >= 0 && column < width;
    const bool has_right = column + 1 >= 0 && column + 1 < width;
    for (int channel = 0; channel < channels; ++channel) {
        const int before = has_left ? row[column * channels + channel] : 0;
        const int after = has_right ? row[(column + 1) * channels + channel] : 0;
        out[channel] = static_cast<uchar>((before * left + after * right + kHalf) >> kFractionBits);
    }
}

#if defined(__SSE2__)
/// `mix_neighbours` of three channels of two pixels inside the row, which reads two bytes beyond the second pixel and
/// writes one beyond its own.
void mix_three_channels(const uchar* pixel, int left, int right, uchar* out)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel));
    // Each channel beside the same channel of the next pixel, widened: b0 b3 g0 g3 r0 r3 …
    const __m128i next = _mm_srli_epi64(pair, 24);
    const __m128i words = _mm_unpacklo_epi8(_mm_unpacklo_epi8(pair, next), zero);
    const __m128i sums = _mm_madd_epi16(words, _mm_set1_epi32(left | right << 16));
    const __m128i mixed = _mm_srai_epi32(_mm_add_epi32(sums, _mm_set1_epi32(kHalf)), kFractionBits);
    const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(mixed, zero), zero));
    std::memcpy(out, &bytes, sizeof bytes);
}
/// For four pixels of three channels whose columns lie 0 to 3 pixels after the first one's, by those three steps: which
/// of 16 bytes from the first one's column each byte of the pixels on the left and on the right of the four is.
struct FourPixelPicks {
    std::array<std::array<char, 16>, 64> left{};
    std::array<std::array<char, 16>, 64> right{};

    FourPixelPicks()
    {
        for (int steps = 0; steps < 64; ++steps) {
            const int offsets[4] = {0, steps & 3, steps >> 2 & 3, steps >> 4};
            for (int byte = 0; byte < 16; ++byte) {
                const int pixel = byte / 3;
                left[steps][byte] = pixel < 4 ? char(offsets[pixel] * 3 + byte % 3) : char(-128);
                right[steps][byte] = pixel < 4 ? char(offsets[pixel] * 3 + 3 + byte % 3) : char(-128);
            }
        }
    }
};

/// `mix_neighbours` of four pixels of three channels, each pixel's columns and weights from its position, if all eight
/// pixels lie among the five from the first one's column, which lie in the row with one byte beyond them; else false.
/// Writes twelve bytes.
__attribute__((target("ssse3"))) bool mix_four_of_three_channels(const uchar* row, int width, const int* positions,
                                                                 uchar* out)
{
    static const FourPixelPicks picks;
    const int first = positions[0] >> kFractionBits;
    if (first < 0 || (first + 5) * 3 + 1 > width * 3)
        return false;
    int steps = 0;
    std::uint32_t fractions = 0;
    for (int i = 0; i < 4; ++i) {
        const unsigned offset = unsigned((positions[i] >> kFractionBits) - first);
        if (offset > 3)
            return false;
        if (i > 0)
            steps |= int(offset) << (2 * (i - 1));
        fractions |= std::uint32_t(positions[i] & (kFractions - 1)) << (8 * i);
    }
    const __m128i window = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + first * 3));
    const __m128i lefts =
        _mm_shuffle_epi8(window, _mm_loadu_si128(reinterpret_cast<const __m128i*>(picks.left[steps].data())));
    const __m128i rights =
        _mm_shuffle_epi8(window, _mm_loadu_si128(reinterpret_cast<const __m128i*>(picks.right[steps].data())));
    // Each pixel's fraction for its three channels, and 32 less it for the pixel on the left.
    const __m128i spread = _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, -128, -128, -128, -128);
    const __m128i right_weights = _mm_shuffle_epi8(_mm_cvtsi32_si128(int(fractions)), spread);
    const __m128i left_weights =
        _mm_sub_epi8(_mm_setr_epi8(kFractions, kFractions, kFractions, kFractions, kFractions, kFractions, kFractions,
                                   kFractions, kFractions, kFractions, kFractions, kFractions, 0, 0, 0, 0),
                     right_weights);
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(kHalf);
    const auto mixed = [&](auto widen) {
        const __m128i sums = _mm_add_epi16(_mm_mullo_epi16(widen(lefts), widen(left_weights)),
                                           _mm_mullo_epi16(widen(rights), widen(right_weights)));
        return _mm_srli_epi16(_mm_add_epi16(sums, half), kFractionBits);
    };
    const __m128i bytes = _mm_packus_epi16(mixed([&](__m128i v) { return _mm_unpacklo_epi8(v, zero); }),
                                           mixed([&](__m128i v) { return _mm_unpackhi_epi8(v, zero); }));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
    const int last = _mm_cvtsi128_si32(_mm_srli_si128(bytes, 8));
    std::memcpy(out + 8, &last, sizeof last);
    return true;
}

/// The fractions of the first pixels, four at a time, each written for three channels and followed by four bytes of
/// nought: as many pixels as it wrote.
__attribute__((target("ssse3"))) int spread_three_channel_fractions(const int* positions, int width, uchar* below)
{
    const __m128i spread = _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, -128, -128, -128, -128);
    const __m128i mask = _mm_set1_epi32(kFractions - 1);
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i fractions = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(positions + x)), mask);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(fractions, zero), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(below + x * 3), _mm_shuffle_epi8(bytes, spread));
    }
    return x;
}
#endif

/// The first pixel from `start` on whose position does not lie in `row`, or `width`.
int end_of_run(const int* positions, int start, int width, int row)
{
    int end = start;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi32(row);
    for (; end + 4 <= width; end += 4) {
        const __m128i rows =
            _mm_srai_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(positions + end)), kFractionBits);
        const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(rows, wanted)));
        if (same != 0xF)
            return end + __builtin_ctz(~unsigned(same));
    }
#endif
    while (end < width && positions[end] >> kFractionBits == row)
        ++end;
    return end;
}

/// One run of elements whose pixels all lie between the same two rows.
void mix(const uchar* __restrict upper, const uchar* __restrict lower, const uchar* __restrict below, int count,
         uchar* __restrict out)
{
    for (int i = 0; i < count; ++i)
        out[i] =
            static_cast<uchar>((upper[i] * (kFractions - below[i]) + lower[i] * below[i] + kHalf) >> kFractionBits);
}

} // namespace

void remap_rows_linear(const cv::Mat& source, const cv::Mat& source_rows, cv::Mat& out)
{
    CV_Assert(source.depth() == CV_8U && source.channels() <= 4 && source_rows.type() == CV_32FC1 &&
              source_rows.cols <= source.cols);
    out.create(source_rows.size(), source.type());
    const int channels = source.channels();
    const int width = out.cols;
    const int elements = width * channels;
#if defined(__SSE2__)
    static const bool has_ssse3 = __builtin_cpu_supports("ssse3");
#endif
    std::vector<int> positions(width);
    // A black row for the rows beyond the source, and each element's fraction, written four bytes at a time.
    std::vector<uchar> buffer(2 * elements + sizeof(std::uint32_t));
    const uchar* black = buffer.data();
    uchar* below = buffer.data() + elements;

    for (int y = 0; y < out.rows; ++y) {
        positions_of(source_rows.ptr<float>(y), width, positions.data());
        int x = 0;
#if defined(__SSE2__)
        if (channels == 3 && has_ssse3)
            x = spread_three_channel_fractions(positions.data(), width, below);
#endif
        for (; x < width; ++x) {
            const std::uint32_t fraction = std::uint32_t(positions[x] & (kFractions - 1)) * 0x01010101u;
            std::memcpy(below + x * channels, &fraction, sizeof fraction);
        }
        uchar* flat = out.ptr(y);
        for (int start = 0; start < width;) {
            const int row = positions[start] >> kFractionBits;
            const int end = end_of_run(positions.data(), start + 1, width, row);
            const uchar* upper = row >= 0 && row < source.rows ? source.ptr(row) : black;
            const uchar* lower = row + 1 >= 0 && row + 1 < source.rows ? source.ptr(row + 1) : black;
            const int first = start * channels;
            mix(upper + first, lower + first, below + first, (end - start) * channels, flat + first);
            start = end;
        }
    }
}

void remap_columns_linear(const cv::Mat& source, const cv::Mat& source_columns, cv::Mat& out)
{
    CV_Assert(source.depth() == CV_8U && source.channels() <= 4 && source_columns.type() == CV_32FC1 &&
              source_columns.rows <= source.rows);
    out.create(source_columns.size(), source.type());
    const int channels = source.channels();
    const int width = out.cols;
#if defined(__SSE2__)
    static const bool has_ssse3 = __builtin_cpu_supports("ssse3");
#endif
    std::vector<int> positions(width);
    for (int y = 0; y < out.rows; ++y) {
        positions_of(source_columns.ptr<float>(y), width, positions.data());
        const uchar* row = source.ptr(y);
        uchar* flat = out.ptr(y);
        for (int x = 0; x < width; ++x) {
#if defined(__SSE2__)
            if (channels == 3 && has_ssse3 && x + 4 <= width &&
                mix_four_of_three_channels(row, source.cols, positions.data() + x, flat + x * 3)) {
                x += 3;
                continue;
            }
#endif
            const int column = positions[x] >> kFractionBits;
            const int right = positions[x] & (kFractions - 1);
            const int left = kFractions - right;
#if defined(__SSE2__)
            // Eight bytes from the pixel on lie in the row, and the fourth byte written belongs to the next pixel.
            if (channels == 3 && column >= 0 && column + 3 <= source.cols && x + 1 < width) {
                mix_three_channels(row + column * 3, left, right, flat + x * 3);
                continue;
            }
#endif
            mix_neighbours(row, source.cols, channels, column, left, right, flat + x * channels);
        }
    }
}

} // namespace skcv
