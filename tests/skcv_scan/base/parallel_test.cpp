#include "skcv_scan/base/parallel.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

TEST(RowBands, GiveWhatOneCallOnTheWholeImageGives)
{
    const auto median = [](const cv::Mat& image) {
        cv::Mat result;
        cv::medianBlur(image, result, 5);
        return result;
    };
    const auto local_mean = [](const cv::Mat& image) {
        cv::Mat result;
        cv::adaptiveThreshold(image, result, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY, 33, 0);
        return result;
    };
    struct Case {
        const char* filter;
        std::function<cv::Mat(const cv::Mat&)> apply;
        int reach;
        int channels;
    };
    // Heights below, at and just past one band, and over several with a short last one.
    for (const Case& test : {Case{"median", median, 2, 3}, Case{"local mean", local_mean, 16, 1}}) {
        for (const int rows : {1, 128, 129, 300}) {
            cv::Mat noise(rows, 97, CV_8UC(test.channels));
            cv::randu(noise, 0, 256);
            const cv::Mat banded = in_row_bands(noise, test.reach, test.apply);
            EXPECT_EQ(cv::norm(banded, test.apply(noise), cv::NORM_INF), 0) << test.filter << ", " << rows << " rows";
        }
    }
}

} // namespace
} // namespace skcv
