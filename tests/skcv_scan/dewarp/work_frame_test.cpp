#include "skcv_scan/dewarp/work_frame.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

cv::Mat noise(cv::Size size, int type)
{
    cv::Mat picture(size, type);
    cv::randu(picture, cv::Scalar::all(0), cv::Scalar::all(256));
    return picture;
}

// A shrink by whole odd factors is done by copying pixels; it must give the bytes of OpenCV's bilinear resize.
TEST(WorkFrame, ShrinksByWholeOddFactorsToTheBytesOfOpenCvsResize)
{
    struct Case {
        cv::Size from;
        cv::Size to;
    };
    for (const int type : {CV_8UC1, CV_8UC3}) {
        for (const Case& c :
             {Case{{4608, 3456}, {kWorkWidth, kWorkHeight}}, Case{{kWorkWidth, 3456}, {kWorkWidth, kWorkHeight}},
              Case{{4608, kWorkHeight}, {kWorkWidth, kWorkHeight}}, Case{{7680, 5760}, {kWorkWidth, kWorkHeight}},
              Case{{35, 21}, {7, 3}}, Case{{9, 3}, {3, 1}}}) {
            SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << ", type " << type);
            const cv::Mat picture = noise(c.from, type);
            cv::Mat expected;
            cv::resize(picture, expected, c.to);
            const cv::Mat shrunk = at_size(picture, c.to);
            ASSERT_EQ(shrunk.size(), c.to);
            ASSERT_EQ(shrunk.type(), type);
            EXPECT_EQ(cv::norm(shrunk, expected, cv::NORM_INF), 0);
        }
    }
}

TEST(WorkFrame, ShrinksPartOfAPictureAndLeavesItAlone)
{
    const cv::Mat whole = noise({4700, 3500}, CV_8UC3);
    const cv::Mat part = whole({31, 17, 4608, 3456});
    const cv::Mat before = whole.clone();
    cv::Mat expected;
    cv::resize(part, expected, {kWorkWidth, kWorkHeight});
    EXPECT_EQ(cv::norm(at_work_size(part), expected, cv::NORM_INF), 0);
    EXPECT_EQ(cv::norm(whole, before, cv::NORM_INF), 0);
}

} // namespace
} // namespace skcv
