#pragma once

#include <opencv2/core/mat.hpp>

namespace skcv {

/// What `cv::remap(source, out, columns, source_rows, cv::INTER_LINEAR)` gives when `columns` holds each pixel's own
/// column, to the bit: each pixel is mixed from the two pixels of its column that the row map falls between, with
/// OpenCV's fixed-point weights (rows in 32nds), and rows outside the source count as black. Since nothing moves
/// sideways, it skips the horizontal weights and the column map, and takes some three fifths of the time.
///
/// `source` has 8-bit elements of one to four channels; `source_rows` is a CV_32FC1 map no wider than it. `out` gets
/// the map's size.
void remap_rows_linear(const cv::Mat& source, const cv::Mat& source_rows, cv::Mat& out);

} // namespace skcv
