#pragma once

// The last steps on a flattened spread that still lies on the dark desk.

#include "skcv_scan/dewarp/page_region.h"

namespace skcv {

/// Turns `image` and its grey copy upright, if their long, nearly vertical segments agree on an angle.
void straighten_by_segments(cv::Mat& image, cv::Mat& grey);

/// The desk around the bright pages of a grey spread.
[[nodiscard]] DeskMargins find_desk_margins(const cv::Mat& grey);

/// `page` with `margin` more on each side, kept inside the image without its last row and column. What does not fit
/// on the left or at the top is added on the other side.
[[nodiscard]] cv::Rect widened_crop(const PageRegion& page, cv::Size margin, cv::Size image_size);

/// `image` without the columns `cut`, which lie inside it: the columns after them move up within each row, in bands of
/// rows on the library's pool, and `image` becomes a view of its first columns. Nothing is copied or allocated, so no
/// other image may share its pixels.
void cut_out_columns(cv::Mat& image, const cv::Range& cut);

} // namespace skcv
