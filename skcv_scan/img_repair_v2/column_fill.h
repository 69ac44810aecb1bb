#pragma once

#include <opencv2/core/mat.hpp>

// Paints masked pixels of a BGR image over, column by column, with a ramp between the 11 x 11 median colours at the
// two ends of the masked span. The ramp is quadratic, so most of a span stays near the colour at its upper end.
namespace skcv {

/// How a span is painted. The earlier fill ramps from the lower end, and paints a span in one colour beside an edge.
enum class SpanPaint {
    FromUpper,   ///< From the upper end down to, but without, the lower.
    FromLower,   ///< From the lower end up to, but without, the upper.
    LowerColour, ///< The same pixels as FromLower, all in the colour at the lower end.
    UpperColour, ///< The same, in the colour at the upper end.
};

/// In place: fills each column from its first set pixel of `mask_box` to its last, as `paint` says. Gaps are filled.
void fill_columns_in_box(cv::Mat& image_box, const cv::Mat& mask_box, SpanPaint paint = SpanPaint::FromUpper);

/// `result` becomes a copy of `image` in which the bounding box of each region of `mask` is filled with
/// fill_columns_in_box, with all of the mask that lies in the box.
void fill_columns_of_regions(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask);

/// `result` becomes a copy of `image` in which each region of `mask` is filled on its own.
void fill_finger_columns(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask);

/// Like fill_finger_columns, but leaves the gaps between the runs of a column alone.
void fill_finger_runs(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask);

} // namespace skcv
