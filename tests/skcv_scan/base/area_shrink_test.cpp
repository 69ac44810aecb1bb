#include "skcv_scan/base/area_shrink.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

int differing(const cv::Mat& a, const cv::Mat& b)
{
    return cv::countNonZero(cv::Mat(a != b).reshape(1));
}

TEST(AreaShrink, GivesTheBytesOfOpenCvsResize)
{
    struct Case {
        cv::Size source;
        cv::Size target;
    };
    // A page's small copy, factors just above one and near whole ones, one side shrunk by a whole factor, and factors
    // near four, where some groups of eight pixels reach too far to be summed side by side, and beyond.
    const Case cases[] = {{{2304, 3456}, {769, 1153}}, {{1700, 2267}, {851, 1135}}, {{641, 479}, {640, 478}},
                          {{641, 479}, {213, 160}},    {{700, 301}, {350, 100}},    {{1000, 50}, {253, 13}},
                          {{1000, 50}, {230, 13}},     {{97, 89}, {13, 7}},         {{5, 4}, {1, 1}}};
    cv::RNG random(5);
    for (const Case& test : cases) {
        for (const int channels : {1, 3}) {
            cv::Mat source(test.source, CV_8UC(channels));
            random.fill(source, cv::RNG::UNIFORM, 0, 256);
            cv::Mat expected;
            cv::Mat shrunk;
            cv::resize(source, expected, test.target, 0, 0, cv::INTER_AREA);
            shrink_by_area(source, shrunk, test.target);
            ASSERT_EQ(shrunk.size(), expected.size());
            ASSERT_EQ(shrunk.type(), expected.type());
            EXPECT_EQ(differing(shrunk, expected), 0) << test.source << " to " << test.target << ", " << channels;
        }
    }
}

TEST(AreaShrink, GivesTheBytesOfOpenCvsResizeFromPartOfAPicture)
{
    cv::Mat whole(520, 700, CV_8UC3);
    cv::RNG(9).fill(whole, cv::RNG::UNIFORM, 0, 256);
    const cv::Mat part = whole(cv::Rect(350, 3, 350, 511));
    cv::Mat expected;
    cv::Mat shrunk;
    cv::resize(part, expected, {117, 171}, 0, 0, cv::INTER_AREA);
    shrink_by_area(part, shrunk, {117, 171});
    EXPECT_EQ(differing(shrunk, expected), 0);
}

} // namespace
} // namespace skcv
