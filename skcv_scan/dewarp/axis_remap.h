#pragma once

#include <opencv2/core/mat.hpp>

#include <cstdint>
#include <vector>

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
/// outside the source count as black.
///
/// `source` has 8-bit elements of one to four channels; `source_columns` is a CV_32FC1 map with no more rows than it.
/// `out` gets the map's size.
void remap_columns_linear(const cv::Mat& source, const cv::Mat& source_columns, cv::Mat& out);

/// A column map made ready for `remap_columns_linear` over many pictures of the same width and channels, such as the
/// bands of rows of one flattening, which share the rows of one map: each distinct row of the map is worked out once
/// into the source bytes and weights of each element, which are then mixed eight at a time. Const, so any number of
/// threads may remap with one.
class ColumnRemap {
public:
    /// `source_columns` is a CV_32FC1 map; `source_width` and `channels` (one to four) are those of the pictures.
    ColumnRemap(const cv::Mat& source_columns, int source_width, int channels);

    /// `remap_columns_linear(source, the map's first source.rows rows, out)`. `source` has the width, 8-bit depth and
    /// channels given, and no more rows than the map.
    void remap(const cv::Mat& source, cv::Mat& out) const;

private:
    struct Row {
        std::vector<int> positions;
        /// For each eight elements, the first of the sixteen bytes of the source row that they mix, or -1 where they
        /// reach wider and are mixed one by one.
        std::vector<int> windows;
        /// For each eight elements, which bytes of their window each mixes (pairs, -128 for black), then its weights.
        std::vector<std::int8_t> picks;
    };

    Row planned(const std::vector<int>& positions) const;
    void remap_row(const Row& plan, const uchar* row, uchar* out) const;

    int source_width_;
    int channels_;
    int width_;
    std::vector<Row> rows_;
    std::vector<int> row_plans_;
};

} // namespace skcv
