#include "skcv_scan/color_filter/strips.h"

namespace skcv {

ValueRange value_range(const cv::Mat& image)
{
    return enclosing_range(collect_strips(image.rows, [&](const cv::Range& rows) {
        ValueRange range;
        cv::minMaxLoc(image.rowRange(rows).reshape(1), &range.min, &range.max);
        return range;
    }));
}

ValueRange enclosing_range(const std::vector<ValueRange>& ranges)
{
    CV_Assert(!ranges.empty());
    return {std::ranges::min(ranges, {}, &ValueRange::min).min, std::ranges::max(ranges, {}, &ValueRange::max).max};
}

cv::Mat value_plane(const cv::Mat& image)
{
    CV_Assert(!image.empty() && (image.type() == CV_8UC3 || image.type() == CV_8UC4));
    cv::Mat value(image.size(), CV_8U);
    struct Planes;
    for_each_strip(image.rows, [&](const cv::Range& rows) {
        std::array<cv::Mat, 4> planes;
        const cv::Size size(image.cols, rows.size());
        planes[0] = kept_image<Planes, 0>(size, CV_8U);
        planes[1] = kept_image<Planes, 1>(size, CV_8U);
        planes[2] = kept_image<Planes, 2>(size, CV_8U);
        if (image.channels() == 4)
            planes[3] = kept_image<Planes, 3>(size, CV_8U);
        cv::split(image.rowRange(rows), planes.data());
        cv::Mat strip = value.rowRange(rows);
        cv::max(planes[0], planes[1], strip);
        cv::max(strip, planes[2], strip);
    });
    return value;
}

LinearTap linear_tap(int position, int resized_length, int source_length)
{
    const double centre = (position + 0.5) * source_length / resized_length - 0.5;
    const double inside = std::clamp(centre, 0.0, source_length - 1.0);
    const int first = static_cast<int>(inside);
    return {first, std::min(first + 1, source_length - 1), static_cast<float>(inside - first)};
}

EnlargedMap::EnlargedMap(const cv::Mat& small, cv::Size page) : _page_rows(page.height)
{
    cv::resize(small, _widened, {page.width, small.rows});
}

cv::Mat EnlargedMap::strip(const cv::Range& rows) const
{
    cv::Mat_<float> enlarged(rows.size(), _widened.cols);
    for (int row = rows.start; row < rows.end; ++row) {
        const LinearTap tap = linear_tap(row, _page_rows, _widened.rows);
        const float* above = _widened.ptr<float>(tap.first);
        const float* below = _widened.ptr<float>(tap.second);
        std::transform(above, above + _widened.cols, below, enlarged[row - rows.start],
                       [share = tap.share](float a, float b) { return a + (b - a) * share; });
    }
    return enlarged;
}

} // namespace skcv
