#include "skcv_scan/color_filter/stretch.h"

#include <cfloat>
#include <numeric>

namespace skcv {
namespace {

using Histogram = std::array<int, 256>;

constexpr double kMinPageRange = 64;

constexpr int kBrightestUncounted = 30;
constexpr double kDarkPercentile = 0.01;
constexpr double kBrightPercentile = 0.95;
constexpr int kMaxDarkPoint = 51;
constexpr float kCurveExponent = 0.6f;
/// 255 ^ (1 - exponent), which brings the curve's end back to 255.
constexpr float kCurveGain = 9.17521f;

Histogram histogram_of(const cv::Mat& plane)
{
    const auto strips = collect_strips(plane.rows, [&](const cv::Range& rows) {
        Histogram counts{};
        for (int row = rows.start; row < rows.end; ++row)
            std::for_each_n(plane.ptr(row), plane.cols, [&](uchar value) { ++counts[value]; });
        return counts;
    });
    Histogram sum{};
    for (const Histogram& counts : strips)
        std::ranges::transform(sum, counts, sum.begin(), std::plus());
    return sum;
}

} // namespace

LinearMap normalizing_map(const ValueRange& range, double top)
{
    const double width = range.max - range.min;
    const double scale = width > DBL_EPSILON ? top / width : 0;
    return {scale, -range.min * scale};
}

bool is_blank_range(const ValueRange& range)
{
    return range.max - range.min < kMinPageRange;
}

LinearMap page_stretch(const ValueRange& range)
{
    return is_blank_range(range) ? LinearMap() : normalizing_map(range, 255);
}

cv::Mat percentile_stretch_table(const cv::Mat& value, float strength)
{
    Histogram cumulative = histogram_of(value);
    std::fill_n(cumulative.begin(), kBrightestUncounted + 1, 0);
    std::partial_sum(cumulative.begin(), cumulative.end(), cumulative.begin());
    const auto percentile = [&](double share) {
        const int count = static_cast<int>(share * cumulative.back());
        return static_cast<int>(std::ranges::lower_bound(cumulative, count) - cumulative.begin());
    };
    const int low = std::min(percentile(kDarkPercentile), kMaxDarkPoint);
    const int high = percentile(kBrightPercentile);

    return make_table([&](int v) {
        const float stretched = v <= low    ? 0
                                : v >= high ? 255
                                            : static_cast<float>(v - low) / static_cast<float>(high - low) * 255;
        return static_cast<uchar>(static_cast<int>(std::pow(stretched, kCurveExponent) * (strength * kCurveGain)));
    });
}

} // namespace skcv
