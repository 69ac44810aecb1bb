#include "skcv_scan/dewarp/axis_remap.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace skcv {
namespace {

/// Positions within and around the source, with fractions that fall on OpenCV's rounding halves, whole positions, the
/// last ones' neighbours and positions that nothing is near.
cv::Mat1f positionMap(cv::Size size, int extent)
{
    cv::Mat1f rows(size);
    cv::randu(rows, -3.f, float(extent + 3));
    cv::RNG random(7);
    const float infinity = std::numeric_limits<float>::infinity();
    const float special[] = {-1.f,
                             -0.5f,
                             -1 / 64.f,
                             0.f,
                             1 / 64.f,
                             3 / 64.f,
                             0.5f,
                             1.f,
                             float(extent - 1),
                             extent - 1 + 1 / 64.f,
                             float(extent),
                             1e9f,
                             -1e9f,
                             infinity,
                             -infinity,
                             std::numeric_limits<float>::quiet_NaN()};
    for (float& row : rows) {
        if (random.uniform(0, 4) == 0)
            row = special[random.uniform(0, int(std::size(special)))];
        else if (random.uniform(0, 3) == 0)
            row = std::round(row * 64) / 64; // on a half of a 32nd
    }
    return rows;
}

cv::Mat columnMap(cv::Size size)
{
    cv::Mat1f row(1, size.width);
    std::iota(row.begin(), row.end(), 0.f);
    return cv::repeat(row, size.height, 1);
}

cv::Mat rowMap(cv::Size size)
{
    cv::Mat1f column(size.height, 1);
    std::iota(column.begin(), column.end(), 0.f);
    return cv::repeat(column, 1, size.width);
}

TEST(RowRemap, GivesWhatOpenCvsRemapGivesToTheBit)
{
    for (const int type : {CV_8UC1, CV_8UC2, CV_8UC3, CV_8UC4}) {
        cv::Mat source(37, 53, type);
        cv::randu(source, 0, 256);
        for (const cv::Size size : {cv::Size(53, 41), cv::Size(20, 5), cv::Size(1, 1)}) {
            const cv::Mat rows = positionMap(size, source.rows);
            cv::Mat expected, remapped;
            cv::remap(source, expected, columnMap(size), rows, cv::INTER_LINEAR);
            remap_rows_linear(source, rows, remapped);
            ASSERT_EQ(remapped.size(), size);
            ASSERT_EQ(remapped.type(), type);
            EXPECT_EQ(cv::norm(remapped, expected, cv::NORM_INF), 0) << "type " << type << ", " << size;
        }
    }
}

// Every pair of neighbours at every fraction: the weights and their rounding are OpenCV's.
TEST(RowRemap, EveryPairOfValuesMixesAsInOpenCv)
{
    // Rows 2k and 2k + 1 hold, across, every value over the value k.
    cv::Mat source(512, 256, CV_8UC1);
    for (int pair = 0; pair < 256; ++pair) {
        for (int column = 0; column < 256; ++column) {
            source.at<uchar>(2 * pair, column) = uchar(column);
            source.at<uchar>(2 * pair + 1, column) = uchar(pair);
        }
    }
    for (int fraction = 0; fraction < 32; ++fraction) {
        cv::Mat1f rows(256, 256);
        for (int pair = 0; pair < 256; ++pair)
            rows.row(pair).setTo(2 * pair + fraction / 32.f);
        cv::Mat expected, remapped;
        cv::remap(source, expected, columnMap(rows.size()), rows, cv::INTER_LINEAR);
        remap_rows_linear(source, rows, remapped);
        EXPECT_EQ(cv::norm(remapped, expected, cv::NORM_INF), 0) << fraction << "/32";
    }
}

TEST(RowRemap, GivesWhatOpenCvsRemapGivesToTheBitAlongSmoothCurvesAndWritesOnlyItsRows)
{
    // A flattening's rows move on smoothly, so runs of pixels between the same two source rows are of every length.
    // The rows are written into a band of a larger picture, as a flattening's bands are, whose other rows must stay.
    for (const int type : {CV_8UC1, CV_8UC3, CV_8UC4}) {
        cv::Mat source(60, 301, type);
        cv::randu(source, 0, 256);
        for (const double slope : {0.0, 0.004, 0.03, 0.3, 1.5}) {
            cv::Mat1f rows(40, source.cols);
            for (int y = 0; y < rows.rows; ++y) {
                for (int x = 0; x < rows.cols; ++x)
                    rows(y, x) = float(2.3 + 0.9 * y + slope * x + 1.5 * std::sin(0.01 * x + y));
            }
            cv::Mat expected;
            cv::remap(source, expected, columnMap(rows.size()), rows, cv::INTER_LINEAR);
            cv::Mat picture(rows.rows + 2, rows.cols, type, cv::Scalar::all(77));
            cv::Mat band = picture.rowRange(1, rows.rows + 1);
            remap_rows_linear(source, rows, band);
            EXPECT_EQ(cv::norm(band, expected, cv::NORM_INF), 0) << "type " << type << ", slope " << slope;
            for (const int outside : {0, picture.rows - 1})
                EXPECT_EQ(cv::countNonZero(picture.row(outside).reshape(1) != 77), 0) << "row " << outside;
        }
    }
}

TEST(ColumnRemap, GivesWhatOpenCvsRemapGivesToTheBit)
{
    for (const int type : {CV_8UC1, CV_8UC2, CV_8UC3, CV_8UC4}) {
        cv::Mat source(37, 53, type);
        cv::randu(source, 0, 256);
        for (const cv::Size size : {cv::Size(70, 37), cv::Size(20, 5), cv::Size(1, 1)}) {
            const cv::Mat columns = positionMap(size, source.cols);
            cv::Mat expected, fixed, fractions, remapped;
            cv::remap(source, expected, columns, rowMap(size), cv::INTER_LINEAR);
            remap_columns_linear(source, columns, remapped);
            ASSERT_EQ(remapped.size(), size);
            ASSERT_EQ(remapped.type(), type);
            EXPECT_EQ(cv::norm(remapped, expected, cv::NORM_INF), 0) << "type " << type << ", " << size;
            // The same as from the maps turned into fixed point first.
            cv::convertMaps(columns, rowMap(size), fixed, fractions, CV_16SC2);
            cv::remap(source, expected, fixed, fractions, cv::INTER_LINEAR);
            EXPECT_EQ(cv::norm(remapped, expected, cv::NORM_INF), 0) << "type " << type << ", " << size;
        }
    }
}

TEST(ColumnRemap, GivesWhatOpenCvsRemapGivesToTheBitAlongSmoothCurves)
{
    // A flattening's columns move on smoothly: slower and faster than the source, wavering, from before its first
    // column to beyond its last, so that groups of neighbours both fit the step of several pixels at once and do not.
    for (const int type : {CV_8UC1, CV_8UC2, CV_8UC3, CV_8UC4}) {
        cv::Mat source(24, 300, type);
        cv::randu(source, 0, 256);
        for (const double slope : {0.37, 0.9, 1.0, 1.2, 1.6, 2.5}) {
            cv::Mat1f columns(source.rows, 320);
            for (int y = 0; y < columns.rows; ++y) {
                for (int x = 0; x < columns.cols; ++x)
                    columns(y, x) = float(-4.3 + slope * x + 2.5 * std::sin(0.05 * x + y) + y / 7.);
            }
            cv::Mat expected, remapped;
            cv::remap(source, expected, columns, rowMap(columns.size()), cv::INTER_LINEAR);
            remap_columns_linear(source, columns, remapped);
            EXPECT_EQ(cv::norm(remapped, expected, cv::NORM_INF), 0) << "type " << type << ", slope " << slope;
        }
    }
}

TEST(ColumnRemap, OneMapServesEveryBandOfAFlattening)
{
    // As a flattening unrolls its bands of rows: one row of columns enlarged to a band's height serves every band, the
    // last one shorter. Some of its rows lie a 32nd of a pixel further on, so that rows differ.
    cv::Mat source(37, 300, CV_8UC3);
    cv::randu(source, 0, 256);
    cv::Mat1f row(1, 40);
    for (int x = 0; x < row.cols; ++x)
        row(0, x) = float(-2.1 + 8.4 * x + 3 * std::sin(0.3 * x));
    cv::Mat columns;
    cv::resize(row, columns, {333, 16});
    for (int y = 1; y < columns.rows; y += 3)
        columns.row(y) += 1 / 32.;
    const ColumnRemap remap(columns, source.cols, source.channels());
    for (int first = 0; first < source.rows; first += columns.rows) {
        const cv::Mat band = source.rowRange(first, std::min(first + columns.rows, source.rows));
        const cv::Mat band_columns = columns.rowRange(0, band.rows);
        cv::Mat expected, remapped;
        cv::remap(band, expected, band_columns, rowMap(band_columns.size()), cv::INTER_LINEAR);
        remap.remap(band, remapped);
        ASSERT_EQ(remapped.size(), expected.size());
        EXPECT_EQ(cv::norm(remapped, expected, cv::NORM_INF), 0) << "band from row " << first;
    }
}

TEST(ColumnRemap, EveryPairOfValuesMixesAsInOpenCv)
{
    // Columns 2k and 2k + 1 of row r hold r and k, in every channel.
    cv::Mat source(256, 512, CV_8UC3);
    for (int row = 0; row < 256; ++row) {
        for (int pair = 0; pair < 256; ++pair) {
            source.at<cv::Vec3b>(row, 2 * pair) = cv::Vec3b::all(uchar(row));
            source.at<cv::Vec3b>(row, 2 * pair + 1) = cv::Vec3b(uchar(pair), uchar(255 - pair), uchar(pair / 2));
        }
    }
    for (int fraction = 0; fraction < 32; ++fraction) {
        cv::Mat1f columns(256, 256);
        for (int pair = 0; pair < 256; ++pair)
            columns.col(pair).setTo(2 * pair + fraction / 32.f);
        cv::Mat expected, remapped;
        cv::remap(source, expected, columns, rowMap(columns.size()), cv::INTER_LINEAR);
        remap_columns_linear(source, columns, remapped);
        EXPECT_EQ(cv::norm(remapped, expected, cv::NORM_INF), 0) << fraction << "/32";
    }
}

TEST(AxisRemap, RefusesWhatItCannotMix)
{
    cv::Mat out;
    const cv::Mat rows(2, 4, CV_32FC1, cv::Scalar(0));
    EXPECT_THROW(remap_rows_linear(cv::Mat(4, 4, CV_32FC1), rows, out), cv::Exception);
    EXPECT_THROW(remap_rows_linear(cv::Mat(4, 3, CV_8UC3), rows, out), cv::Exception);
    EXPECT_THROW(remap_rows_linear(cv::Mat(4, 4, CV_8UC3), cv::Mat(2, 4, CV_32FC2), out), cv::Exception);
    EXPECT_THROW(remap_columns_linear(cv::Mat(4, 4, CV_16UC1), rows, out), cv::Exception);
    EXPECT_THROW(remap_columns_linear(cv::Mat(1, 4, CV_8UC3), rows, out), cv::Exception);
    EXPECT_THROW(ColumnRemap(rows, 5, 3).remap(cv::Mat(2, 4, CV_8UC3), out), cv::Exception);
    EXPECT_THROW(ColumnRemap(rows, 4, 3).remap(cv::Mat(3, 4, CV_8UC3), out), cv::Exception);
}

} // namespace
} // namespace skcv
