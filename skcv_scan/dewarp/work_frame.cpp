#include "skcv_scan/dewarp/work_frame.h"

#include "skcv_scan/base/parallel.h"
#include "skcv_scan/base/thread_scratch.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace skcv {
namespace {

/// How many times `to` goes into `from`, if that is a whole odd number, or else 0.
int odd_factor(int from, int to)
{
    return to > 0 && from % to == 0 && from / to % 2 == 1 ? from / to : 0;
}

template <int PixelBytes>
void copy_middle_pixels(const cv::Mat& picture, cv::Mat& result, int x_factor, int y_factor)
{
    parallel_for(
        cv::Range(0, result.rows),
        [&](const cv::Range& rows) {
            for (int y = rows.start; y < rows.end; ++y) {
                const uchar* from = picture.ptr(y * y_factor + y_factor / 2) + x_factor / 2 * PixelBytes;
                uchar* to = result.ptr(y);
                for (int x = 0; x < result.cols; ++x, from += x_factor * PixelBytes, to += PixelBytes)
                    std::copy_n(from, PixelBytes, to);
            }
        },
        stripes_for_each(result.rows));
}

/// A bilinear shrink by whole odd factors samples the middle pixel of each block with weights of one and nought, and
/// OpenCV's fixed-point sums then give that pixel's bytes exactly; copying it skips the arithmetic.
std::optional<cv::Mat> middle_pixels(const cv::Mat& picture, cv::Size size)
{
    const int x_factor = odd_factor(picture.cols, size.width);
    const int y_factor = odd_factor(picture.rows, size.height);
    if (picture.depth() != CV_8U || x_factor == 0 || y_factor == 0)
        return std::nullopt;
    cv::Mat result(size, picture.type());
    switch (picture.channels()) {
    case 1:
        copy_middle_pixels<1>(picture, result, x_factor, y_factor);
        break;
    case 3:
        copy_middle_pixels<3>(picture, result, x_factor, y_factor);
        break;
    default:
        return std::nullopt;
    }
    return result;
}

/// Where an enlarged element falls between two source elements: the first of them and the weights of both, worked out
/// as OpenCV's resize works them out (positions in single precision from the double-precision scale).
struct Tap {
    int first;
    float weight;      ///< Of the first element.
    float next_weight; ///< Of the one after it.
};

Tap tap_of(int index, double scale)
{
    float position = static_cast<float>((index + 0.5) * scale - 0.5);
    const int first = cvFloor(position);
    position -= static_cast<float>(first);
    return {first, 1.f - position, position};
}

struct AcrossTaps {
    int width = 0;
    int map_width = 0;
    std::vector<Tap> across;
    /// The first element from which only the last column counts.
    int last_mixed = 0;
};

/// `upper` and `lower` mixed by the tap's weights, element by element: a multiply of each and their sum, in single
/// precision as OpenCV's resize does, four at a time.
void mix_rows(const float* upper, const float* lower, const Tap& tap, int width, float* out)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128 weight = _mm_set1_ps(tap.weight);
    const __m128 next_weight = _mm_set1_ps(tap.next_weight);
    for (; x + 4 <= width; x += 4)
        _mm_storeu_ps(out + x, _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(upper + x), weight),
                                          _mm_mul_ps(_mm_loadu_ps(lower + x), next_weight)));
#endif
    for (; x < width; ++x)
        out[x] = upper[x] * tap.weight + lower[x] * tap.next_weight;
}

} // namespace

void enlarge_rows_linear(const cv::Mat& map, cv::Size size, cv::Range rows, cv::Mat& out)
{
    CV_Assert(map.type() == CV_32FC1 && !map.empty() && map.cols <= size.width && map.rows <= size.height &&
              rows.start >= 0 && rows.start <= rows.end && rows.end <= size.height);
    out.create(rows.size(), size.width, CV_32FC1);
    if (map.size() == size) {
        if (!rows.empty())
            map.rowRange(rows).copyTo(out);
        return;
    }
    const double scale_x = 1. / (static_cast<double>(size.width) / map.cols);
    const double scale_y = 1. / (static_cast<double>(size.height) / map.rows);

    // Across: before the first column the first one's value counts whole, and from the last column on only its value.
    // A flattening enlarges its map band by band on each of the library's threads, so each keeps the last taps.
    thread_local AcrossTaps taps;
    if (taps.width != size.width || taps.map_width != map.cols) {
        taps = {size.width, map.cols, std::vector<Tap>(size.width), size.width};
        for (int x = 0; x < size.width; ++x) {
            Tap tap = tap_of(x, scale_x);
            if (tap.first < 0)
                tap = {0, 1.f, 0.f};
            if (tap.first + 1 >= map.cols) {
                taps.last_mixed = std::min(taps.last_mixed, x);
                tap.first = map.cols - 1;
            }
            taps.across[x] = tap;
        }
    }
    const std::vector<Tap>& across = taps.across;
    const int last_mixed = taps.last_mixed;
    const auto clamped_row = [&](int row) { return std::clamp(row, 0, map.rows - 1); };

    // Each source row that the band reads, first mixed across once.
    const int first_source = rows.empty() ? 0 : clamped_row(tap_of(rows.start, scale_y).first);
    const int end_source = rows.empty() ? 0 : clamped_row(tap_of(rows.end - 1, scale_y).first + 1) + 1;
    struct WidenedRows;
    cv::Mat1f widened = kept_image<WidenedRows>({size.width, std::max(end_source - first_source, 0)}, CV_32F);
    for (int row = first_source; row < end_source; ++row) {
        const float* source = map.ptr<float>(row);
        float* wide = widened[row - first_source];
        int x = 0;
        for (; x < last_mixed; ++x)
            wide[x] = source[across[x].first] * across[x].weight + source[across[x].first + 1] * across[x].next_weight;
        for (; x < size.width; ++x)
            wide[x] = source[across[x].first] * 1.f;
    }
    for (int y = rows.start; y < rows.end; ++y) {
        const Tap tap = tap_of(y, scale_y);
        const float* upper = widened[clamped_row(tap.first) - first_source];
        const float* lower = widened[clamped_row(tap.first + 1) - first_source];
        mix_rows(upper, lower, tap, size.width, out.ptr<float>(y - rows.start));
    }
}

cv::Mat at_size(const cv::Mat& picture, cv::Size size)
{
    if (picture.size() == size)
        return picture;
    if (std::optional<cv::Mat> sampled = middle_pixels(picture, size))
        return *std::move(sampled);
    cv::Mat resized;
    cv::resize(picture, resized, size);
    return resized;
}

cv::Mat at_work_size(const cv::Mat& picture)
{
    return at_size(picture, {kWorkWidth, kWorkHeight});
}

cv::Mat work_rotation(double angle_degrees)
{
    return cv::getRotationMatrix2D({kWorkCentreColumn, kWorkCentreRow}, angle_degrees, 1);
}

float lean_degrees(cv::Point2f top, cv::Point2f bottom)
{
    return static_cast<float>(std::atan2(bottom.x - top.x, bottom.y - top.y) / std::numbers::pi * 180);
}

} // namespace skcv
