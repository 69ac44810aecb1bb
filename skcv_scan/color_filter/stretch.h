#pragma once

// Tone curves that spread a page's values over the whole 8-bit range.

#include "skcv_scan/color_filter/strips.h"

namespace skcv {

/// A table for `cv::LUT` with the entries `uchar entry(int value)`.
template <class Entry>
[[nodiscard]] cv::Mat make_table(Entry&& entry)
{
    cv::Mat_<uchar> table(1, 256);
    for (int value = 0; value < table.cols; ++value)
        table(value) = entry(value);
    return table;
}

/// value x scale + offset.
struct LinearMap {
    double scale = 1;
    double offset = 0;

    [[nodiscard]] double operator()(double value) const { return value * scale + offset; }
};

/// Takes `range` to 0..`top`. A range of one value goes to 0.
[[nodiscard]] LinearMap normalizing_map(const ValueRange& range, double top);

/// Whether a page's values lie so close together that they differ only by noise.
[[nodiscard]] bool is_blank_range(const ValueRange& range);

/// Takes a page's `range` to 0..255, unless the page is blank.
[[nodiscard]] LinearMap page_stretch(const ValueRange& range);

/// How many pixels of an 8-bit plane hold each value.
using Histogram = std::array<int, 256>;

[[nodiscard]] Histogram histogram_of(const cv::Mat& plane);

/// The histogram of the HSV value (the greatest colour channel) of an 8-bit image of three or four channels, without
/// the plane itself.
[[nodiscard]] Histogram value_histogram(const cv::Mat& image);

/// The table that takes an 8-bit value plane's dark and bright percentiles to 0 and 255 x `strength`, along a curve
/// that lifts the mid tones. Nearly black pixels, such as the mat's, are not counted.
[[nodiscard]] cv::Mat percentile_stretch_table(const cv::Mat& value, float strength);
/// The same, from the plane's histogram.
[[nodiscard]] cv::Mat percentile_stretch_table(Histogram counts, float strength);

} // namespace skcv
