#pragma once

#include <opencv2/core/mat.hpp>
#include <opencv2/core/utility.hpp>

#include <algorithm>

namespace skcv {

/// Calls `body(i)` for 0 <= i < count on OpenCV's threads. Each call writes only its own row, column or curve.
template <class Body>
void parallel_for_each(int count, Body&& body)
{
    cv::parallel_for_(cv::Range(0, count), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i)
            body(i);
    });
}

/// `filter(source)` worked out in bands of rows on OpenCV's threads, for a filter that OpenCV would run on one thread.
/// Each band is read with `reach` rows of its neighbours above and below, and only its own rows are kept, so for a
/// filter that sees no further than `reach` rows from a pixel the result is the same as one call on the whole image.
template <class Filter>
cv::Mat in_row_bands(const cv::Mat& source, int reach, Filter&& filter)
{
    constexpr int kBandRows = 128;
    cv::Mat result;
    if (source.rows <= kBandRows) {
        result = filter(source);
        return result;
    }
    const int bands = (source.rows + kBandRows - 1) / kBandRows;
    std::vector<cv::Mat> pieces(bands);
    parallel_for_each(bands, [&](int band) {
        const cv::Range rows(band * kBandRows, std::min((band + 1) * kBandRows, source.rows));
        const cv::Range read(std::max(rows.start - reach, 0), std::min(rows.end + reach, source.rows));
        pieces[band] = filter(source.rowRange(read)).rowRange(rows.start - read.start, rows.end - read.start);
    });
    result.create(source.rows, pieces.front().cols, pieces.front().type());
    for (int band = 0; band < bands; ++band)
        pieces[band].copyTo(result.rowRange(band * kBandRows, band * kBandRows + pieces[band].rows));
    return result;
}

} // namespace skcv
