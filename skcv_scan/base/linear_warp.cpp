#include "skcv_scan/base/linear_warp.h"

#include "skcv_scan/base/parallel.h"
#include "skcv_scan/base/thread_scratch.h"
#include "skcv_scan/base/warp_setup.h"

#include <opencv2/imgproc.hpp>

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <vector>

// OpenCV's affine warp gives each destination pixel a source position in 1/32 of a pixel: the position at the start
// of each row in fixed point with 10 fractional bits, plus one step for each column, cut to 5 bits, then split into
// a whole pixel and an index into its table of bilinear weights. It does this for blocks of at most 64 x 64 pixels and
// hands each block to its remap. Everything here is done in the same arithmetic, so the bytes come out the same; tests
// compare them with `cv::warpAffine` over a table of cases.

namespace skcv {
namespace {

constexpr int kPositionBits = 10;
constexpr int kPositionScale = 1 << kPositionBits;
constexpr int kDropped = kPositionBits - kFractionBits;
constexpr int kRoundDelta = kPositionScale / kFractions / 2;
/// The pixels of one remap, in rows of the whole width: about a stripe of the loop. OpenCV's remap works in blocks of a
/// quarter of that, but it makes two buffers for their positions under the heap's lock at every call.
constexpr int kGroupArea = 1 << 16;
constexpr int kMostGroupRows = 64;

/// One row of a block: whole source pixels in `xy`, pairs of x and y, and the weights' index in `fraction`.
void block_row(int row_x, int row_y, const int* x_steps, const int* y_steps, int width, short* xy, ushort* fraction)
{
    int x = 0;
    const __m128i start_x = _mm_set1_epi32(row_x);
    const __m128i start_y = _mm_set1_epi32(row_y);
    const __m128i low_bits = _mm_set1_epi32(kFractions - 1);
    const auto load = [](const int* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
    for (; x + 8 <= width; x += 8) {
        const __m128i x_lo = _mm_srai_epi32(_mm_add_epi32(start_x, load(x_steps + x)), kDropped);
        const __m128i x_hi = _mm_srai_epi32(_mm_add_epi32(start_x, load(x_steps + x + 4)), kDropped);
        const __m128i y_lo = _mm_srai_epi32(_mm_add_epi32(start_y, load(y_steps + x)), kDropped);
        const __m128i y_hi = _mm_srai_epi32(_mm_add_epi32(start_y, load(y_steps + x + 4)), kDropped);
        // Packing saturates to 16 bits, as OpenCV's cast does.
        const __m128i whole_x =
            _mm_packs_epi32(_mm_srai_epi32(x_lo, kFractionBits), _mm_srai_epi32(x_hi, kFractionBits));
        const __m128i whole_y =
            _mm_packs_epi32(_mm_srai_epi32(y_lo, kFractionBits), _mm_srai_epi32(y_hi, kFractionBits));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(xy + 2 * x), _mm_unpacklo_epi16(whole_x, whole_y));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(xy + 2 * x + 8), _mm_unpackhi_epi16(whole_x, whole_y));
        const auto index = [&](__m128i along_x, __m128i along_y) {
            return _mm_add_epi32(_mm_slli_epi32(_mm_and_si128(along_y, low_bits), kFractionBits),
                                 _mm_and_si128(along_x, low_bits));
        };
        // Indices are below 1024, so the signed pack keeps them.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(fraction + x),
                         _mm_packs_epi32(index(x_lo, y_lo), index(x_hi, y_hi)));
    }
    for (; x < width; ++x) {
        const int along_x = (row_x + x_steps[x]) >> kDropped;
        const int along_y = (row_y + y_steps[x]) >> kDropped;
        xy[2 * x] = cv::saturate_cast<short>(along_x >> kFractionBits);
        xy[2 * x + 1] = cv::saturate_cast<short>(along_y >> kFractionBits);
        fraction[x] = static_cast<ushort>((along_y & (kFractions - 1)) * kFractions + (along_x & (kFractions - 1)));
    }
}

} // namespace

void warp_affine(const cv::Mat& src_in, cv::Mat& dst, const cv::Mat& transform, cv::Size size, int flags,
                 int border_mode, const cv::Scalar& border_value)
{
    if ((flags & cv::INTER_MAX) != cv::INTER_LINEAR || src_in.dims != 2 || src_in.empty() || size.area() <= 0) {
        cv::warpAffine(src_in, dst, transform, size, flags, border_mode, border_value);
        return;
    }
    // The map from destination to source, inverted as OpenCV inverts it.
    std::array<double, 6> m = warp_coefficients<2>(transform);
    if ((flags & cv::WARP_INVERSE_MAP) == 0) {
        double d = m[0] * m[4] - m[1] * m[3];
        d = d != 0 ? 1. / d : 0;
        const double a11 = m[4] * d;
        const double a22 = m[0] * d;
        m[0] = a11;
        m[1] *= -d;
        m[3] *= -d;
        m[4] = a22;
        const double b1 = -m[0] * m[2] - m[1] * m[5];
        const double b2 = -m[3] * m[2] - m[4] * m[5];
        m[2] = b1;
        m[5] = b2;
    }

    const cv::Mat src = warp_source(src_in, dst, size);
    std::vector<int> x_steps(size.width);
    std::vector<int> y_steps(size.width);
    for (int x = 0; x < size.width; ++x) {
        x_steps[x] = cv::saturate_cast<int>(m[0] * x * kPositionScale);
        y_steps[x] = cv::saturate_cast<int>(m[3] * x * kPositionScale);
    }
    // Each pixel's position depends only on its row and column, so a group of whole rows goes to one remap: OpenCV's
    // blocks are for its own buffers, and a remap of each block made two of them under the heap's lock.
    const int group_rows = std::clamp(kGroupArea / size.width, 1, kMostGroupRows);
    struct Positions;
    parallel_for(
        cv::Range(0, size.height),
        [&](const cv::Range& rows) {
            const cv::Size most(size.width, std::min(group_rows, rows.size()));
            cv::Mat xy = kept_image<Positions, 0>(most, CV_16SC2);
            cv::Mat fraction = kept_image<Positions, 1>(most, CV_16UC1);
            for (int y = rows.start; y < rows.end; y += group_rows) {
                const int height = std::min(group_rows, rows.end - y);
                for (int row = 0; row < height; ++row) {
                    const int row_x = cv::saturate_cast<int>((m[1] * (y + row) + m[2]) * kPositionScale);
                    const int row_y = cv::saturate_cast<int>((m[4] * (y + row) + m[5]) * kPositionScale);
                    block_row(row_x + kRoundDelta, row_y + kRoundDelta, x_steps.data(), y_steps.data(), size.width,
                              xy.ptr<short>(row), fraction.ptr<ushort>(row));
                }
                cv::Mat part = dst(cv::Rect(0, y, size.width, height));
                cv::remap(src, part, xy.rowRange(0, height), fraction.rowRange(0, height), cv::INTER_LINEAR,
                          border_mode, border_value);
            }
        },
        static_cast<double>(dst.total()) / (1 << 16));
}

} // namespace skcv
