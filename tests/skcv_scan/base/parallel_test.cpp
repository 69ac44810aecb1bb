#include "skcv_scan/base/parallel.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

cv::Mat median(const cv::Mat& image)
{
    cv::Mat result;
    cv::medianBlur(image, result, 5);
    return result;
}

cv::Mat box_blur(const cv::Mat& image)
{
    cv::Mat result;
    cv::blur(image, result, {3, 3});
    return result;
}

cv::Mat local_mean(const cv::Mat& image)
{
    cv::Mat result;
    cv::adaptiveThreshold(image, result, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY, 33, 0);
    return result;
}

TEST(RowBands, GiveWhatOneCallOnTheWholeImageGives)
{
    struct Case {
        const char* filter;
        std::function<cv::Mat(const cv::Mat&)> apply;
        int reach;
        int channels;
    };
    // Heights below, at and just past one band, and over several with a short last one.
    for (const Case& test : {Case{"median", median, 2, 3}, Case{"grey median", median, 2, 1},
                             Case{"box blur", box_blur, 1, 3}, Case{"local mean", local_mean, 16, 1}}) {
        for (const int rows : {1, 128, 129, 300}) {
            cv::Mat noise(rows, 97, CV_8UC(test.channels));
            cv::randu(noise, 0, 256);
            const cv::Mat banded = in_row_bands(noise, test.reach, test.apply);
            EXPECT_EQ(cv::norm(banded, test.apply(noise), cv::NORM_INF), 0) << test.filter << ", " << rows << " rows";
        }
    }
}

cv::Mat widest(const cv::Mat& image)
{
    cv::Mat result;
    cv::dilate(image, result, cv::Mat::ones(5, 5, CV_8U));
    return result;
}

// Rows within the reach of a pixel of the support are the filter's, all others nought.
TEST(RowBands, NearTheirSupportGiveWhatOneCallOnTheWholeImageGives)
{
    struct Filter {
        const char* name;
        cv::Mat (*apply)(const cv::Mat&);
        int reach;
    };
    struct Support {
        const char* name;
        std::vector<cv::Range> rows;
    };
    const cv::Size size(97, 300);
    cv::Mat noise(size, CV_8U);
    cv::randu(noise, 0, 256);
    for (const Filter& filter :
         {Filter{"median", median, 2}, Filter{"local mean", local_mean, 16}, Filter{"dilation", widest, 2}}) {
        for (const Support& test : {Support{"none", {}}, Support{"every row", {{0, 300}}},
                                    Support{"the first and the last row", {{0, 1}, {299, 300}}},
                                    Support{"runs apart", {{40, 45}, {120, 121}, {200, 260}}},
                                    Support{"runs closer than the reach", {{70, 75}, {78, 80}, {83, 84}}}}) {
            SCOPED_TRACE(testing::Message() << filter.name << " near " << test.name);
            cv::Mat support = cv::Mat::zeros(size, CV_8U);
            cv::Mat expected = cv::Mat::zeros(size, CV_8U);
            const cv::Mat whole = filter.apply(noise);
            for (const cv::Range& rows : test.rows) {
                support.rowRange(rows).col(size.width / 2).setTo(1);
                const cv::Range near(std::max(rows.start - filter.reach, 0),
                                     std::min(rows.end + filter.reach, size.height));
                whole.rowRange(near).copyTo(expected.rowRange(near));
            }
            EXPECT_EQ(cv::norm(in_rows_near(noise, support, filter.reach, filter.apply), expected, cv::NORM_INF), 0);
        }
    }
}

} // namespace
} // namespace skcv
