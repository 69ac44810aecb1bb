#pragma once

#include <opencv2/core/mat.hpp>
#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <functional>
#include <memory>

namespace cv::parallel {
class ParallelForAPI;
}

namespace skcv {

/// Makes the library's own loops run on `pool`, which must serve loops from several threads at once, instead of
/// through `cv::parallel_for_`, which runs a loop alone on its caller's thread while any other thread is inside one.
/// A page job runs branches side by side, so that guard left all branches but one on a core each. Call once, before
/// any loop; without it the loops go to `cv::parallel_for_`.
void run_loops_on(std::shared_ptr<cv::parallel::ParallelForAPI> pool);

/// `cv::parallel_for_` for the library's own loops: the same stripes, cut from `range` in the same way, on the pool of
/// `run_loops_on` if there is one. Any thread may call it, a stripe too.
void parallel_for(const cv::Range& range, const std::function<void(const cv::Range&)>& body, double stripes = -1.);

/// The stripes for a loop of `count` calls that do not depend on each other: a few for each of the library's threads,
/// so that a thread takes neighbouring calls together. A stripe for each call would hand neighbouring rows or columns,
/// which share cache lines and source rows, to different cores one at a time, and pay the pool's bookkeeping for each.
[[nodiscard]] double stripes_for_each(int count);

/// Calls `body(i)` for 0 <= i < count on the library's threads. Each call writes only its own row, column or curve,
/// and draws no random numbers from the thread's generator.
template <class Body>
void parallel_for_each(int count, Body&& body)
{
    parallel_for(
        cv::Range(0, count),
        [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i)
                body(i);
        },
        stripes_for_each(count));
}

/// `filter(source)` worked out in bands of rows on the library's threads, for a filter that OpenCV would run on one
/// thread. Each band is read with `reach` rows of its neighbours above and below, and only its own rows are kept, so
/// for a filter that sees no further than `reach` rows from a pixel the result is the same as one call on the whole
/// image.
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

/// `filter(source)` in the rows that lie within `reach` rows of a pixel of `support` (8-bit, as high as `source`), and
/// nought in the others. It is worked out on this thread, once for each run of such rows, read with `reach` rows
/// beyond the run, so for a filter that sees no further than `reach` rows and keeps the size and type of its input
/// those rows are what one call on the whole image gives. Where few rows hold support, most of the work is skipped.
[[nodiscard]] cv::Mat in_rows_near(const cv::Mat& source, const cv::Mat& support, int reach,
                                   const std::function<cv::Mat(const cv::Mat&)>& filter);

} // namespace skcv
