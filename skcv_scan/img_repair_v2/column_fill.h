#pragma once

#include <opencv2/core/mat.hpp>

// Paints masked pixels of a BGR image over, column by column, with a ramp between the 11 x 11 median colours at the
// two ends of the masked span. The ramp is quadratic, so most of a span stays near the colour at its upper end.
namespace skcv {

/// In place: fills each column from its first set pixel of `mask_box` up to, but without, its last. Gaps are filled.
void fill_columns_in_box(cv::Mat& image_box, const cv::Mat& mask_box);

/// `result` becomes a copy of `image` in which each region of `mask` is filled on its own.
void fill_finger_columns(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask);

/// Like fill_finger_columns, but leaves the gaps between the runs of a column alone.
void fill_finger_runs(const cv::Mat& image, cv::Mat& result, const cv::Mat& mask);

} // namespace skcv
