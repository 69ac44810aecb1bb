#include "skcv_scan/dewarp/row_remap.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    std::vector<int> positions(width);
    // A black row for the rows beyond the source, and each element's fraction, written four bytes at a time.
    std::vector<uchar> buffer(2 * elements + sizeof(std::uint32_t));
    const uchar* black = buffer.data();
    uchar* below = buffer.data() + elements;

    for (int y = 0; y < out.rows; ++y) {
        positions_of(source_rows.ptr<float>(y), width, positions.data());
        for (int x = 0; x < width; ++x) {
            const std::uint32_t fraction = std::uint32_t(positions[x] & (kFractions - 1)) * 0x01010101u;
            std::memcpy(below + x * channels, &fraction, sizeof fraction);
        }
        uchar* flat = out.ptr(y);
        for (int start = 0; start < width;) {
            const int row = positions[start] >> kFractionBits;
            int end = start + 1;
            while (end < width && positions[end] >> kFractionBits == row)
                ++end;
            const uchar* upper = row >= 0 && row < source.rows ? source.ptr(row) : black;
            const uchar* lower = row + 1 >= 0 && row + 1 < source.rows ? source.ptr(row + 1) : black;
            const int first = start * channels;
            mix(upper + first, lower + first, below + first, (end - start) * channels, flat + first);
            start = end;
        }
    }
}

} // namespace skcv
