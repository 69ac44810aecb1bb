#include "skcv_scan/dewarp/axis_remap.h"

#include "skcv_scan/base/thread_scratch.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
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

/// Element `element` of a row of pixels of `channels`, mixed from the two neighbours in `row` that its pixel's position
/// falls between, either of which may lie outside the row's `width` pixels.
uchar mixed_element(const uchar* row, int width, int channels, const int* positions, int element)
{
    const int position = positions[element / channels];
    const int column = position >> kFractionBits;
    const int channel = element % channels;
    const int right = position & (kFractions - 1);
    const int before = column >= 0 && column < width ? row[column * channels + channel] : 0;
    const int after = column + 1 >= 0 && column + 1 < width ? row[(column + 1) * channels + channel] : 0;
    return static_cast<uchar>((before * (kFractions - right) + after * right + kHalf) >> kFractionBits);
}

#if defined(__SSE2__)
constexpr int kWindowBytes = 16;
constexpr int kElementsAtOnce = 8;
/// The picks of two neighbouring eights side by side: which byte of its window each pair of each is, then their
/// weights, so that both can be loaded at once.
constexpr int kPairBytes = 4 * kWindowBytes;
constexpr int kWeightsAfter = 2 * kWindowBytes;

template <typename Byte>
Byte* picks_of(Byte* picks, int group)
{
    return picks + std::size_t(group / 2) * kPairBytes + std::size_t(group % 2) * kWindowBytes;
}

/// Eight elements whose bytes lie in a window: each element's left and right byte picked out of its window side by
/// side, and summed with their weights in one multiply-add.
__attribute__((target("ssse3"))) void mix_in_window(const uchar* row, int window, const std::int8_t* pick, uchar* out)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + window));
    const __m128i pairs = _mm_shuffle_epi8(bytes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(pick)));
    const __m128i sums =
        _mm_maddubs_epi16(pairs, _mm_loadu_si128(reinterpret_cast<const __m128i*>(pick + kWeightsAfter)));
    const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(sums, _mm_set1_epi16(kHalf)), kFractionBits);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(mixed, mixed));
}

__attribute__((target("ssse3"))) void mix_in_windows(const uchar* row, const int* windows, const std::int8_t* picks,
                                                     int groups, uchar* out)
{
    for (int group = 0; group < groups; ++group) {
        if (windows[group] >= 0)
            mix_in_window(row, windows[group], picks_of(picks, group), out + group * kElementsAtOnce);
    }
}

/// `mix_in_windows` two eights at a time, one in each half.
__attribute__((target("avx2"))) void mix_in_windows_by_twos(const uchar* row, const int* windows,
                                                            const std::int8_t* picks, int groups, uchar* out)
{
    const __m256i half = _mm256_set1_epi16(kHalf);
    int group = 0;
    for (; group + 2 <= groups; group += 2) {
        const int first = windows[group];
        const int second = windows[group + 1];
        if ((first | second) < 0) {
            for (int one = group; one < group + 2; ++one) {
                if (windows[one] >= 0)
                    mix_in_window(row, windows[one], picks_of(picks, one), out + one * kElementsAtOnce);
            }
            continue;
        }
        const std::int8_t* pick = picks_of(picks, group);
        const __m256i bytes = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + first))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + second)), 1);
        const __m256i pairs = _mm256_shuffle_epi8(bytes, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pick)));
        const __m256i sums =
            _mm256_maddubs_epi16(pairs, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pick + kWeightsAfter)));
        const __m256i mixed = _mm256_srli_epi16(_mm256_add_epi16(sums, half), kFractionBits);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(mixed, mixed), 0b1000);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + group * kElementsAtOnce), _mm256_castsi256_si128(packed));
    }
    if (group < groups && windows[group] >= 0)
        mix_in_window(row, windows[group], picks_of(picks, group), out + group * kElementsAtOnce);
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

#if defined(__SSE2__)
constexpr int kRowElementsAtOnce = 32;

/// `mix` of thirty-two elements, each element's upper and lower byte side by side and summed with their weights in one
/// multiply-add.
__attribute__((target("avx2"), always_inline)) inline void mix_thirty_two(const uchar* upper, const uchar* lower,
                                                                          const uchar* below, uchar* out)
{
    const __m256i ups = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper));
    const __m256i lows = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower));
    const __m256i fractions = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(below));
    const __m256i rests = _mm256_sub_epi8(_mm256_set1_epi8(kFractions), fractions);
    const __m256i half = _mm256_set1_epi16(kHalf);
    const __m256i low_half = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_unpacklo_epi8(ups, lows), _mm256_unpacklo_epi8(rests, fractions)),
                         half),
        kFractionBits);
    const __m256i high_half = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_unpackhi_epi8(ups, lows), _mm256_unpackhi_epi8(rests, fractions)),
                         half),
        kFractionBits);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_packus_epi16(low_half, high_half));
}

/// `mix` thirty-two elements at a time. A run that ends short of thirty-two is written on into the elements after it,
/// up to `room` elements from its first, which the runs after it write again. Returns how many elements it mixed.
__attribute__((target("avx2"))) int mix_by_thirty_twos(const uchar* upper, const uchar* lower, const uchar* below,
                                                       int count, int room, uchar* out)
{
    int first = 0;
    for (; first + kRowElementsAtOnce <= count; first += kRowElementsAtOnce)
        mix_thirty_two(upper + first, lower + first, below + first, out + first);
    if (first == count)
        return count;
    // The last ones again with some before them, or on into the elements after them.
    if (count >= kRowElementsAtOnce)
        first = count - kRowElementsAtOnce;
    else if (room < kRowElementsAtOnce)
        return first;
    mix_thirty_two(upper + first, lower + first, below + first, out + first);
    return count;
}
#endif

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
    static const bool has_avx2 = __builtin_cpu_supports("avx2");
#endif
    // Kept by the thread: a flattening remaps its bands on each of the library's threads.
    struct Rows;
    int* const positions = kept_image<Rows, 0>({width, 1}, CV_32S).ptr<int>();
    // A black row for the rows beyond the source, and each element's fraction, written four bytes at a time.
    const int bytes = 2 * elements + int(sizeof(std::uint32_t));
    uchar* const buffer = kept_image<Rows, 1>({bytes, 1}, CV_8U).ptr();
    std::memset(buffer, 0, elements);
    std::memset(buffer + 2 * elements, 0, sizeof(std::uint32_t));
    const uchar* black = buffer;
    uchar* below = buffer + elements;

    for (int y = 0; y < out.rows; ++y) {
        positions_of(source_rows.ptr<float>(y), width, positions);
        int x = 0;
#if defined(__SSE2__)
        if (channels == 3 && has_ssse3)
            x = spread_three_channel_fractions(positions, width, below);
#endif
        for (; x < width; ++x) {
            const std::uint32_t fraction = std::uint32_t(positions[x] & (kFractions - 1)) * 0x01010101u;
            std::memcpy(below + x * channels, &fraction, sizeof fraction);
        }
        uchar* flat = out.ptr(y);
        for (int start = 0; start < width;) {
            const int row = positions[start] >> kFractionBits;
            const int end = end_of_run(positions, start + 1, width, row);
            const uchar* upper = row >= 0 && row < source.rows ? source.ptr(row) : black;
            const uchar* lower = row + 1 >= 0 && row + 1 < source.rows ? source.ptr(row + 1) : black;
            const int first = start * channels;
            const int count = (end - start) * channels;
            int mixed = 0;
#if defined(__SSE2__)
            if (has_avx2)
                mixed = mix_by_thirty_twos(upper + first, lower + first, below + first, count, elements - first,
                                           flat + first);
#endif
            mix(upper + first + mixed, lower + first + mixed, below + first + mixed, count - mixed,
                flat + first + mixed);
            start = end;
        }
    }
}

void remap_columns_linear(const cv::Mat& source, const cv::Mat& source_columns, cv::Mat& out)
{
    CV_Assert(source.depth() == CV_8U && source.channels() <= 4 && source_columns.type() == CV_32FC1 &&
              source_columns.rows <= source.rows);
    out.create(source_columns.size(), source.type());
    // Each row of a map of its own: a plan of every row at once would hold some twenty bytes for each element.
    for (int y = 0; y < out.rows; ++y) {
        cv::Mat flat = out.row(y);
        ColumnRemap(source_columns.row(y), source.cols, source.channels()).remap(source.row(y), flat);
    }
}

ColumnRemap::ColumnRemap(const cv::Mat& source_columns, int source_width, int channels)
    : source_width_(source_width), channels_(channels), width_(source_columns.cols)
{
    CV_Assert(source_columns.type() == CV_32FC1 && channels >= 1 && channels <= 4 && source_width >= 0);
    std::vector<int> positions(width_);
    for (int y = 0; y < source_columns.rows; ++y) {
        positions_of(source_columns.ptr<float>(y), width_, positions.data());
        const auto same = std::ranges::find(rows_, positions, &Row::positions);
        row_plans_.push_back(int(same - rows_.begin()));
        if (same == rows_.end())
            rows_.push_back(planned(positions));
    }
}

ColumnRemap::Row ColumnRemap::planned(const std::vector<int>& positions) const
{
    Row row{positions, {}, {}};
#if defined(__SSE2__)
    const int row_bytes = source_width_ * channels_;
    const int groups = width_ * channels_ / kElementsAtOnce;
    row.windows.assign(groups, -1);
    row.picks.assign(std::size_t(groups + 1) / 2 * kPairBytes, 0);
    for (int group = 0; group < groups; ++group) {
        std::array<int, 2 * kElementsAtOnce> bytes{};
        int low = row_bytes;
        int high = -1;
        for (int i = 0; i < kElementsAtOnce; ++i) {
            const int element = group * kElementsAtOnce + i;
            const int column = positions[element / channels_] >> kFractionBits;
            const int channel = element % channels_;
            for (int side = 0; side < 2; ++side) {
                const int neighbour = column + side;
                const int byte = neighbour >= 0 && neighbour < source_width_ ? neighbour * channels_ + channel : -1;
                bytes[2 * i + side] = byte;
                if (byte >= 0) {
                    low = std::min(low, byte);
                    high = std::max(high, byte);
                }
            }
        }
        const int window = std::min(low, row_bytes - kWindowBytes);
        if (window < 0 || high - window >= kWindowBytes)
            continue;
        row.windows[group] = window;
        std::int8_t* pick = picks_of(row.picks.data(), group);
        for (int i = 0; i < kElementsAtOnce; ++i) {
            const int right = positions[(group * kElementsAtOnce + i) / channels_] & (kFractions - 1);
            for (int side = 0; side < 2; ++side) {
                const int byte = bytes[2 * i + side];
                pick[2 * i + side] = std::int8_t(byte >= 0 ? byte - window : -128);
                pick[kWeightsAfter + 2 * i + side] = std::int8_t(side ? right : kFractions - right);
            }
        }
    }
#endif
    return row;
}

void ColumnRemap::remap(const cv::Mat& source, cv::Mat& out) const
{
    CV_Assert(source.depth() == CV_8U && source.channels() == channels_ && source.cols == source_width_ &&
              source.rows <= int(row_plans_.size()));
    out.create(source.rows, width_, source.type());
    for (int y = 0; y < out.rows; ++y)
        remap_row(rows_[row_plans_[y]], source.ptr(y), out.ptr(y));
}

void ColumnRemap::remap_row(const Row& plan, const uchar* row, uchar* out) const
{
    int element = 0;
#if defined(__SSE2__)
    static const bool has_ssse3 = __builtin_cpu_supports("ssse3");
    static const bool has_avx2 = __builtin_cpu_supports("avx2");
    const int groups = int(plan.windows.size());
    if (has_ssse3) {
        (has_avx2 ? mix_in_windows_by_twos : mix_in_windows)(row, plan.windows.data(), plan.picks.data(), groups, out);
        for (int group = 0; group < groups; ++group) {
            if (plan.windows[group] >= 0)
                continue;
            for (int i = group * kElementsAtOnce; i < (group + 1) * kElementsAtOnce; ++i)
                out[i] = mixed_element(row, source_width_, channels_, plan.positions.data(), i);
        }
        element = groups * kElementsAtOnce;
    }
#endif
    for (const int elements = width_ * channels_; element < elements; ++element)
        out[element] = mixed_element(row, source_width_, channels_, plan.positions.data(), element);
}

} // namespace skcv
