#include "skcv_scan/color_filter/lab_background.h"

#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"
#include "skcv_scan/color_filter/stretch.h"

#include <cstring>

namespace skcv {
namespace {

constexpr int kMedianSide = 15;

/// Lightness minus background runs from -255 to 255; tables are indexed by that plus 255.
constexpr int kZeroDifference = 255;
constexpr int kDifferenceCount = 511;
using DifferenceCounts = std::array<int, kDifferenceCount>;

/// The median of the window whose top-left corner is at (x, y), found bit by bit with counts that vectorise.
uchar window_median(const cv::Mat& padded, int x, int y)
{
    constexpr int kPixels = kMedianSide * kMedianSide;
    constexpr int kWholeVectors = 240;
    std::array<uchar, kWholeVectors> window{};
    for (int row = 0; row < kMedianSide; ++row)
        std::memcpy(&window[row * kMedianSide], padded.ptr(y + row) + x, kMedianSide);

    uchar median = 0;
    for (uchar bit = 128; bit != 0; bit /= 2) {
        const uchar trial = median | bit;
        uchar not_below = 0;
        for (const uchar value : window)
            not_below += value >= trial;
        if (not_below > kPixels / 2)
            median = trial;
    }
    return median;
}

DifferenceCounts count_differences(const cv::Mat& lightness, const cv::Mat& background)
{
    const auto strips = collect_strips(lightness.rows, [&](const cv::Range& rows) {
        DifferenceCounts counts{};
        const uchar* page = lightness.ptr(rows.start);
        const uchar* paper = background.ptr(rows.start);
        for (int i = 0, count = rows.size() * lightness.cols; i < count; ++i)
            ++counts[kZeroDifference + page[i] - paper[i]];
        return counts;
    });
    DifferenceCounts sum{};
    for (const DifferenceCounts& counts : strips)
        std::ranges::transform(sum, counts, sum.begin(), std::plus());
    return sum;
}

/// The deviation of the differences with the negative ones taken as 0: a measure of the paper's grain.
double grain_deviation(const DifferenceCounts& counts)
{
    double total = 0;
    double sum = 0;
    double squares = 0;
    for (int index = 0; index < kDifferenceCount; ++index) {
        const double above = std::max(index - kZeroDifference, 0);
        total += counts[index];
        sum += counts[index] * above;
        squares += counts[index] * above * above;
    }
    const double mean = sum / total;
    return std::sqrt(std::max(squares / total - mean * mean, 0.0));
}

std::array<uchar, kDifferenceCount> lightness_by_difference(const DifferenceCounts& counts, double lift)
{
    const double paper = 255 - 2 * grain_deviation(counts) + lift;
    std::array<uchar, kDifferenceCount> table{};
    ValueRange present{255, 0};
    for (int index = 0; index < kDifferenceCount; ++index) {
        table[index] = cv::saturate_cast<uchar>(index - kZeroDifference + paper);
        if (counts[index] > 0)
            present = {std::min<double>(present.min, table[index]), std::max<double>(present.max, table[index])};
    }
    const LinearMap stretch = page_stretch(present);
    for (uchar& lightness : table)
        lightness = cv::saturate_cast<uchar>(stretch(lightness));
    return table;
}

} // namespace

cv::Mat flatten_lab_background(const cv::Mat& src, const BackgroundEstimator& estimate, double lift)
{
    cv::Mat page;
    cv::cvtColor(src, page, cv::COLOR_BGR2Lab);
    cv::Mat lightness;
    cv::extractChannel(page, lightness, 0);
    cv::Mat background;
    cv::resize(estimate(lightness), background, page.size());

    const auto table = lightness_by_difference(count_differences(lightness, background), lift);
    for_each_strip(page.rows, [&](const cv::Range& rows) {
        cv::Mat lab = page.rowRange(rows).clone();
        auto* pixel = lab.ptr<cv::Vec3b>();
        const uchar* paper = background.ptr(rows.start);
        for (std::size_t i = 0, count = lab.total(); i < count; ++i)
            pixel[i][0] = table[kZeroDifference + pixel[i][0] - paper[i]];
        cv::cvtColor(lab, page.rowRange(rows), cv::COLOR_Lab2BGR);
    });
    return page;
}

void bridge_dark_regions(cv::Mat& background, const RegionChoice& accept)
{
    cv::Mat dark;
    cv::threshold(background, dark, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    cv::dilate(dark, dark, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    std::vector<std::vector<cv::Point>> regions;
    cv::findContours(dark, regions, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    for (const auto& region : regions) {
        if (accept(region))
            SKCV_ColorFilterBase::fill_hole(background, dark, region);
    }
}

// The resize reads only four pixels for each of its own, so only their medians are worked out.
cv::Mat reduced_median(const cv::Mat& lightness)
{
    constexpr int kRadius = kMedianSide / 2;
    cv::Mat padded;
    cv::copyMakeBorder(lightness, padded, kRadius, kRadius, kRadius, kRadius,
                       cv::BORDER_REPLICATE | cv::BORDER_ISOLATED);

    cv::Mat_<uchar> reduced(kBackgroundSidePx, kBackgroundSidePx);
    parallel_for_each(reduced.rows, [&](int row) {
        const LinearTap down = linear_tap(row, reduced.rows, lightness.rows);
        for (int col = 0; col < reduced.cols; ++col) {
            const LinearTap across = linear_tap(col, reduced.cols, lightness.cols);
            const auto along_row = [&](int y) {
                return std::lerp(float(window_median(padded, across.first, y)),
                                 float(window_median(padded, across.second, y)), across.share);
            };
            reduced(row, col) = round_to_byte(std::lerp(along_row(down.first), along_row(down.second), down.share));
        }
    });
    return reduced;
}

cv::Mat estimate_paper(const cv::Mat& lightness, const RegionChoice& accept, int border_px,
                       const std::function<void(cv::Mat& padded)>& smooth)
{
    cv::Mat paper = reduced_median(lightness);
    bridge_dark_regions(paper, accept);
    cv::Mat padded;
    cv::copyMakeBorder(paper, padded, border_px, border_px, border_px, border_px, cv::BORDER_REFLECT);
    smooth(padded);
    return padded(cv::Rect({border_px, border_px}, paper.size()));
}

} // namespace skcv
