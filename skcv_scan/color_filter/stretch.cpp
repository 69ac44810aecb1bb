#include "skcv_scan/color_filter/stretch.h"

#include <cfloat>
#include <numeric>

namespace skcv {
namespace {

constexpr double kMinPageRange = 64;

constexpr int kBrightestUncounted = 30;
constexpr double kDarkPercentile = 0.01;
constexpr double kBrightPercentile = 0.95;
constexpr int kMaxDarkPoint = 51;
constexpr float kCurveExponent = 0.6f;
/// 255 ^ (1 - exponent), which brings the curve's end back to 255.
constexpr float kCurveGain = 9.17521f;

/// A page is mostly of a few values, and one count raised pixel after pixel waits for its own last increment each
/// time; four counts, taking every fourth pixel, wait a quarter as often.
struct CountsOfFour {
    std::array<Histogram, 4> counts{};

    void add(const uchar* values, int count)
    {
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            ++counts[0][values[i]];
            ++counts[1][values[i + 1]];
            ++counts[2][values[i + 2]];
            ++counts[3][values[i + 3]];
        }
        for (; i < count; ++i)
            ++counts[0][values[i]];
    }

    [[nodiscard]] Histogram sum() const
    {
        Histogram total{};
        for (int value = 0; value < 256; ++value)
            total[value] = counts[0][value] + counts[1][value] + counts[2][value] + counts[3][value];
        return total;
    }
};

Histogram sum_of(const std::vector<Histogram>& strips)
{
    Histogram sum{};
    for (const Histogram& counts : strips)
        std::ranges::transform(sum, counts, sum.begin(), std::plus());
    return sum;
}

struct ValueStrip;

} // namespace

Histogram histogram_of(const cv::Mat& plane)
{
    return sum_of(collect_strips(plane.rows, [&](const cv::Range& rows) {
        CountsOfFour counts;
        for (int row = rows.start; row < rows.end; ++row)
            counts.add(plane.ptr(row), plane.cols);
        return counts.sum();
    }));
}

Histogram value_histogram(const cv::Mat& image)
{
    CV_Assert(!image.empty() && (image.type() == CV_8UC3 || image.type() == CV_8UC4));
    return sum_of(collect_strips(image.rows, [&](const cv::Range& rows) {
        const cv::Size size(image.cols, rows.size());
        const std::array<cv::Mat, 3> colours = kept_planes<ValueStrip>(size);
        std::array<cv::Mat, 4> planes{colours[0], colours[1], colours[2]};
        if (image.channels() == 4)
            planes[3] = kept_image<ValueStrip, 3>(size, CV_8U);
        cv::split(image.rowRange(rows), planes.data());
        cv::Mat value = kept_image<ValueStrip, 4>(size, CV_8U);
        cv::max(planes[0], planes[1], value);
        cv::max(value, planes[2], value);
        CountsOfFour counts;
        counts.add(value.data, static_cast<int>(value.total()));
        return counts.sum();
    }));
}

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
    return percentile_stretch_table(histogram_of(value), strength);
}

cv::Mat percentile_stretch_table(Histogram counts, float strength)
{
    Histogram& cumulative = counts;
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
