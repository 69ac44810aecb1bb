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

/// What `cv::remap(source, out, source_columns, rows, cv::INTER_LINEAR)` gives when `rows` holds each pixel's own row,
/// to the bit: each pixel is mixed from the two neighbours in its row that the column map falls between, and columns
/// outside the source count as black. Three-channel pixels take half of OpenCV's time.
///
/// `source` has 8-bit elements of one to four channels; `source_columns` is a CV_32FC1 map with no more rows than it.
/// `out` gets the map's size.
void remap_columns_linear(const cv::Mat& source, const cv::Mat& source_columns, cv::Mat& out);

} // namespace skcv
