#include "skcv_scan/dewarp/page_crop.h"

#include "skcv_scan/base/parallel.h"
#include "skcv_scan/edge_dewarp/vertical_line_angle.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <ranges>

namespace skcv {
namespace {

constexpr float kMaxLeanDegrees = 5;
constexpr float kMaxDisagreementDegrees = 1;
constexpr int kDeskBrightness = 50;
constexpr int kGreyLevels = 256;
constexpr int kMaskBandRows = 64;
constexpr int kMoveBandRows = 64;
constexpr double kPageRowShareOfWidth = 0.3;
constexpr double kPageColumnShareOfWidth = 0.24;

cv::Range widened(int start, int end, int margin, int limit)
{
    const auto inside = [limit](std::int64_t line) {
        return static_cast<int>(std::clamp<std::int64_t>(line, 0, limit - 1));
    };
    const int first = inside(std::int64_t{start} - margin);
    return {first, inside(first + (end - start) + std::int64_t{2} * margin)};
}

} // namespace

void straighten_by_segments(cv::Mat& image, cv::Mat& grey)
{
    PageEdgeCache cache;
    std::vector<VerticalSegment> segments;
    detect_vertical_line_segments(cache, grey, segments, kMaxLeanDegrees);
    if (segments.empty())
        return;

    const float lean = get_vertical_line_angle(cache, grey);
    float disagreement = 0;
    for (const VerticalSegment& segment : segments)
        disagreement += std::abs(segment.angle - lean);
    if (disagreement / static_cast<float>(segments.size()) >= kMaxDisagreementDegrees)
        return;

    const cv::Mat turn = cv::getRotationMatrix2D(cv::Point(image.cols / 2, image.rows / 2), lean, 1);
    cv::warpAffine(image, image, turn, image.size(), cv::INTER_AREA);
    cv::warpAffine(grey, grey, turn, grey.size(), cv::INTER_AREA);
}

DeskMargins find_desk_margins(const cv::Mat& grey)
{
    // The grey stretched to the full range, desk at or below kDeskBrightness, and each pixel of the mask the median of
    // the nine around it. The stretch and the threshold are the same calls on a row that holds every grey level from
    // the darkest to the brightest, and so give each level exactly what they give it in the whole image. The mask is
    // made and counted in bands of rows on the pool, each band with a row of its neighbours above and below.
    const int bands = (grey.rows + kMaskBandRows - 1) / kMaskBandRows;
    const auto rows_of = [&](int band) {
        return cv::Range(band * kMaskBandRows, std::min((band + 1) * kMaskBandRows, grey.rows));
    };
    std::vector<std::pair<double, double>> band_ranges(bands);
    parallel_for_each(bands, [&](int band) {
        cv::minMaxIdx(grey.rowRange(rows_of(band)), &band_ranges[band].first, &band_ranges[band].second);
    });
    double darkest = 0;
    double brightest = 0;
    if (bands > 0) {
        darkest = std::ranges::min(band_ranges, {}, &std::pair<double, double>::first).first;
        brightest = std::ranges::max(band_ranges, {}, &std::pair<double, double>::second).second;
    }
    cv::Mat levels(1, kGreyLevels, CV_8U);
    for (int level = 0; level < kGreyLevels; ++level)
        levels.at<uchar>(level) = cv::saturate_cast<uchar>(std::clamp<double>(level, darkest, brightest));
    cv::normalize(levels, levels, 0, 255, cv::NORM_MINMAX);
    cv::threshold(levels, levels, kDeskBrightness, 1, cv::THRESH_BINARY);

    std::vector<int> row_sums(grey.rows);
    std::vector<std::vector<int>> band_column_sums(bands);
    parallel_for_each(bands, [&](int band) {
        const cv::Range rows = rows_of(band);
        const cv::Range read(std::max(rows.start - 1, 0), std::min(rows.end + 1, grey.rows));
        cv::Mat mask;
        cv::LUT(grey.rowRange(read), levels, mask);
        cv::medianBlur(mask, mask, 3);
        const cv::Mat own = mask.rowRange(rows.start - read.start, rows.end - read.start);
        const std::vector<int> sums = row_sums_of(own);
        std::ranges::copy(sums, row_sums.begin() + rows.start);
        band_column_sums[band] = column_sums_of(own);
    });
    std::vector<int> column_sums(grey.cols);
    for (const std::vector<int>& sums : band_column_sums)
        std::ranges::transform(column_sums, sums, column_sums.begin(), std::plus());
    return {grey.size(), row_sums, column_sums, static_cast<int>(kPageRowShareOfWidth * grey.cols),
            static_cast<int>(kPageColumnShareOfWidth * grey.cols)};
}

cv::Rect widened_crop(const PageRegion& page, cv::Size margin, cv::Size image_size)
{
    const cv::Range columns = widened(page.left, page.right, margin.width, image_size.width);
    const cv::Range rows = widened(page.top, page.bottom, margin.height, image_size.height);
    return {columns.start, rows.start, columns.size(), rows.size()};
}

void cut_out_columns(cv::Mat& image, const cv::Range& cut)
{
    CV_Assert(cut.start >= 0 && cut.start <= cut.end && cut.end <= image.cols);
    const std::size_t pixel = image.elemSize();
    const std::size_t kept_bytes = (image.cols - cut.end) * pixel;
    parallel_for_each((image.rows + kMoveBandRows - 1) / kMoveBandRows, [&](int band) {
        for (int y = band * kMoveBandRows, end = std::min(y + kMoveBandRows, image.rows); y < end; ++y) {
            uchar* const row = image.ptr(y);
            std::memmove(row + cut.start * pixel, row + cut.end * pixel, kept_bytes);
        }
    });
    image = image.colRange(0, image.cols - cut.size());
}

} // namespace skcv
