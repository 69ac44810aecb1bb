#include "skcv_scan/dewarp/work_frame.h"

#include <cstring>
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

// The flattening enlarges its row map band by band; every band must hold the bits of the whole map's rows.
TEST(WorkFrame, EnlargesBandsOfAMapToTheBitsOfOpenCvsResize)
{
    struct Case {
        cv::Size from;
        cv::Size to;
    };
    for (const Case& c :
         {Case{{kWorkWidth, kWorkHeight}, {4608, 3456}}, Case{{kWorkWidth, kWorkHeight}, {4032, 3024}},
          Case{{kWorkWidth, kWorkHeight}, {3001, 1999}}, Case{{kWorkWidth, kWorkHeight}, {kWorkWidth, 3456}},
          Case{{7, 5}, {23, 17}}, Case{{11, 5}, {23, 17}}, Case{{1, 2}, {5, 9}}, Case{{6, 4}, {6, 4}}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        cv::Mat1f map(c.from);
        cv::randu(map, -50.f, 4000.f);
        cv::Mat whole;
        cv::resize(map, whole, c.to);
        const int last = c.to.height;
        for (const cv::Range rows :
             {cv::Range(0, last), cv::Range(0, 1), cv::Range(0, std::min(16, last)), cv::Range(last / 3, last / 2),
              cv::Range(std::max(last - 5, 0), last), cv::Range(last - 1, last), cv::Range(2, 2)}) {
            cv::Mat band;
            enlarge_rows_linear(map, c.to, rows, band);
            ASSERT_EQ(band.size(), cv::Size(c.to.width, rows.size()));
            for (int y = rows.start; y < rows.end; ++y)
                ASSERT_EQ(std::memcmp(band.ptr(y - rows.start), whole.ptr(y), whole.cols * sizeof(float)), 0)
                    << "row " << y;
        }
    }
    cv::Mat band;
    EXPECT_THROW(enlarge_rows_linear(cv::Mat1f(4, 6), {5, 8}, {0, 1}, band), cv::Exception);
    EXPECT_THROW(enlarge_rows_linear(cv::Mat1f(4, 6), {12, 8}, {0, 9}, band), cv::Exception);
}

} // namespace
} // namespace skcv
