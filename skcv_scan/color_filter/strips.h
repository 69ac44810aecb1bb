#pragma once

// Working through a page in strips of a few rows, in parallel. A strip's intermediate images stay in the processor's
// cache, where those of a whole page would take hundreds of megabytes.

#include "skcv_scan/base/parallel.h"
#include "skcv_scan/base/thread_scratch.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

namespace skcv {

inline constexpr int kStripRows = 16;

/// Calls `body(cv::Range rows)` for each strip of an image of `rows` rows.
template <class Body>
void for_each_strip(int rows, Body&& body, int strip_rows = kStripRows)
{
    parallel_for_each((rows + strip_rows - 1) / strip_rows, [&](int strip) {
        body(cv::Range(strip * strip_rows, std::min((strip + 1) * strip_rows, rows)));
    });
}

/// The results of `body(cv::Range rows)` for each strip, from the top.
template <class Body>
[[nodiscard]] auto collect_strips(int rows, Body&& body)
{
    std::vector<std::invoke_result_t<Body, cv::Range>> results((rows + kStripRows - 1) / kStripRows);
    for_each_strip(rows, [&](const cv::Range& strip) { results[strip.start / kStripRows] = body(strip); });
    return results;
}

struct ValueRange {
    double min = 0;
    double max = 0;
};

/// Over all channels.
[[nodiscard]] ValueRange value_range(const cv::Mat& image);
[[nodiscard]] ValueRange enclosing_range(const std::vector<ValueRange>& ranges);

/// A pixel of an 8-bit image, still on the scale 0 to 255.
struct Bgr {
    float b;
    float g;
    float r;

    [[nodiscard]] float luma() const { return 0.114f * b + 0.587f * g + 0.299f * r; }
};

/// As `cv::saturate_cast`, in a form that the compiler can vectorise.
/// A negative value clamps to 0 whichever way it rounds, and one beyond the range of `int` saturates too (NaN gives 0):
/// the level of a seal filter far beyond its slider's, as a damaged record may hold, made such values, whose conversion
/// to `int` is undefined and gave 0 for the brightest.
[[nodiscard]] inline uchar round_to_byte(float value)
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): lround would not vectorise.
    return static_cast<uchar>(static_cast<int>(std::min(255.0f, std::max(0.0f, value + 0.5f))));
}

/// The places of the strips' kept images (see `kept_image`). No strip of these loops runs another of them.
struct ChangedPixels;
struct MeasuredPixels;
struct HsvStrip;

/// Three 8-bit planes of `size` that the calling thread keeps for the strips of the loops at `Place`.
template <class Place>
[[nodiscard]] std::array<cv::Mat, 3> kept_planes(cv::Size size)
{
    return {kept_image<Place, 0>(size, CV_8U), kept_image<Place, 1>(size, CV_8U), kept_image<Place, 2>(size, CV_8U)};
}

/// Replaces each pixel of an 8-bit BGR image by `Bgr change(Bgr)`, rounded and saturated.
template <class Change>
void change_pixels(cv::Mat& image, Change change)
{
    CV_Assert(image.type() == CV_8UC3);
    for_each_strip(image.rows, [&](const cv::Range& rows) {
        cv::Mat strip = image.rowRange(rows);
        std::array<cv::Mat, 3> planes = kept_planes<ChangedPixels>(strip.size());
        cv::split(strip, planes.data());
        // The copy tells the compiler that writing pixels cannot alter what `change` has captured.
        const Change local = change;
        uchar* const b = planes[0].data;
        uchar* const g = planes[1].data;
        uchar* const r = planes[2].data;
        for (std::size_t i = 0, count = strip.total(); i < count; ++i) {
            const Bgr changed = local(Bgr{float(b[i]), float(g[i]), float(r[i])});
            b[i] = round_to_byte(changed.b);
            g[i] = round_to_byte(changed.g);
            r[i] = round_to_byte(changed.r);
        }
        cv::merge(planes.data(), planes.size(), strip);
    });
}

/// The least and the greatest `float measure(Bgr)` over an 8-bit BGR image.
template <class Measure>
[[nodiscard]] ValueRange measure_pixels(const cv::Mat& image, Measure measure)
{
    CV_Assert(image.type() == CV_8UC3);
    return enclosing_range(collect_strips(image.rows, [&](const cv::Range& rows) {
        std::array<cv::Mat, 3> planes = kept_planes<MeasuredPixels>({image.cols, rows.size()});
        cv::split(image.rowRange(rows), planes.data());
        cv::Mat_<float> values = kept_image<MeasuredPixels, 3>(planes[0].size(), CV_32F);
        const Measure local = measure;
        const uchar* const b = planes[0].data;
        const uchar* const g = planes[1].data;
        const uchar* const r = planes[2].data;
        float* const out = values[0];
        for (std::size_t i = 0, count = values.total(); i < count; ++i)
            out[i] = local(Bgr{float(b[i]), float(g[i]), float(r[i])});
        ValueRange range;
        cv::minMaxLoc(values, &range.min, &range.max);
        return range;
    }));
}

using HsvPlanes = std::array<cv::Mat, 3>;
inline constexpr int kSaturationPlane = 1;
inline constexpr int kValuePlane = 2;

enum class ChannelOrder { Bgr, Rgb };

/// Takes each strip of `src` to HSV, through `edit(HsvPlanes&, cv::Range rows)` and back into `dst`, which is an 8-bit
/// three-channel image of the same size and may be `src`.
template <class Edit>
void edit_in_hsv(const cv::Mat& src, cv::Mat& dst, ChannelOrder order, Edit&& edit)
{
    for_each_strip(src.rows, [&](const cv::Range& rows) {
        const cv::Size size(src.cols, rows.size());
        cv::Mat hsv = kept_image<HsvStrip, 3>(size, CV_8UC3);
        cv::cvtColor(src.rowRange(rows), hsv, order == ChannelOrder::Bgr ? cv::COLOR_BGR2HSV : cv::COLOR_RGB2HSV);
        HsvPlanes planes = kept_planes<HsvStrip>(size);
        cv::split(hsv, planes.data());
        edit(planes, rows);
        cv::merge(planes.data(), planes.size(), hsv);
        cv::cvtColor(hsv, dst.rowRange(rows), order == ChannelOrder::Bgr ? cv::COLOR_HSV2BGR : cv::COLOR_HSV2RGB);
    });
}

/// The HSV value (the greatest colour channel) of an 8-bit image of three or four channels.
[[nodiscard]] cv::Mat value_plane(const cv::Mat& image);

/// A small float map, enlarged bilinearly to a page's size one strip at a time.
class EnlargedMap {
public:
    EnlargedMap(const cv::Mat& small, cv::Size page);

    [[nodiscard]] cv::Mat strip(const cv::Range& rows) const;

private:
    cv::Mat _widened;
    int _page_rows;
};

/// The two pixels that bilinear resizing blends for one position, and the share of the second.
struct LinearTap {
    int first;
    int second;
    float share;
};

[[nodiscard]] LinearTap linear_tap(int position, int resized_length, int source_length);

} // namespace skcv
