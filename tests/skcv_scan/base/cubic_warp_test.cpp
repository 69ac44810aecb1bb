#include "skcv_scan/base/cubic_warp.h"

#include "tests/skcv_scan/base/warp_pictures.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <vector>

namespace skcv {
namespace {

/// Elsewhere the warp is OpenCV's own, and a comparison would prove nothing.
class CubicWarp : public testing::Test {
protected:
    void SetUp() override
    {
        if (!__builtin_cpu_supports("avx2"))
            GTEST_SKIP() << "without AVX2 the warp is OpenCV's own";
    }
};

cv::Mat quad_transform(const std::vector<cv::Point2f>& corners, cv::Size target)
{
    const std::vector<cv::Point2f> upright{
        {0, 0}, {float(target.width), 0}, {float(target.width), float(target.height)}, {0, float(target.height)}};
    return cv::getPerspectiveTransform(corners, upright);
}

TEST_F(CubicWarp, GivesTheBytesOfOpenCvsWarp)
{
    struct Case {
        const char* what;
        cv::Size source;
        std::vector<cv::Point2f> corners; ///< where the target's corners lie in the source, clockwise from top left
        cv::Size target;
        int border;
        cv::Scalar value;
    };
    const cv::Size page(640, 480);
    const Case cases[] = {
        {"a page held askew", page, {{40, 30}, {600, 52}, {590, 455}, {35, 440}}, {560, 410}, cv::BORDER_CONSTANT, {}},
        {"a strong tilt, shrunk",
         page,
         {{10, 100}, {630, 5}, {600, 470}, {60, 300}},
         {301, 203},
         cv::BORDER_CONSTANT,
         {}},
        {"corners beyond the picture, white around",
         page,
         {{-30, -20}, {700, 10}, {660, 520}, {-5, 500}},
         {617, 499},
         cv::BORDER_CONSTANT,
         {255, 200, 100}},
        {"corners beyond the picture, edges repeated",
         page,
         {{-30, -20}, {700, 10}, {660, 520}, {-5, 500}},
         {617, 499},
         cv::BORDER_REPLICATE,
         {}},
        {"corners beyond the picture, mirrored",
         page,
         {{-30, -20}, {700, 10}, {660, 520}, {-5, 500}},
         {617, 499},
         cv::BORDER_REFLECT_101,
         {}},
        {"enlarged into the last rows and columns",
         page,
         {{600, 420}, {640, 420}, {640, 480}, {600, 480}},
         {203, 301},
         cv::BORDER_CONSTANT,
         {90}},
        {"nothing of the picture",
         page,
         {{900, 900}, {1000, 900}, {1000, 1000}, {900, 1000}},
         {50, 40},
         cv::BORDER_CONSTANT,
         {7, 8, 9}},
        {"a picture narrower than a row's load",
         {5, 6},
         {{0.3f, 0.2f}, {4.6f, 0}, {4.9f, 5.8f}, {0, 5.5f}},
         {17, 19},
         cv::BORDER_REPLICATE,
         {}},
        {"one destination column, one row",
         page,
         {{100, 100}, {101, 100}, {101, 101}, {100, 101}},
         {1, 1},
         cv::BORDER_CONSTANT,
         {}},
    };
    int seed = 0;
    for (const Case& test : cases) {
        for (const int channels : {1, 3}) {
            const cv::Mat source = noise_picture(test.source, channels, ++seed);
            const cv::Mat transform = quad_transform(test.corners, test.target);
            cv::Mat expected;
            cv::Mat warped;
            cv::warpPerspective(source, expected, transform, test.target, cv::INTER_CUBIC, test.border, test.value);
            warp_perspective(source, warped, transform, test.target, cv::INTER_CUBIC, test.border, test.value);
            ASSERT_EQ(warped.size(), expected.size()) << test.what;
            ASSERT_EQ(warped.type(), expected.type()) << test.what;
            EXPECT_EQ(differing(warped, expected), 0) << test.what << ", " << channels << " channels";
        }
    }
}

TEST_F(CubicWarp, GivesTheBytesOfOpenCvsWarpFromPartOfAPictureAndByTheInverseMap)
{
    const cv::Mat whole = noise_picture({700, 520}, 3, 41);
    const cv::Mat part = whole(cv::Rect(13, 9, 651, 497)); // rows that do not follow each other in memory
    const cv::Mat transform = quad_transform({{20, 15}, {640, 40}, {620, 480}, {5, 470}}, {600, 450});
    for (const int flags : {int(cv::INTER_CUBIC), cv::INTER_CUBIC | cv::WARP_INVERSE_MAP}) {
        cv::Mat expected;
        cv::Mat warped;
        cv::warpPerspective(part, expected, transform, {600, 450}, flags, cv::BORDER_CONSTANT, cv::Scalar::all(255));
        warp_perspective(part, warped, transform, {600, 450}, flags, cv::BORDER_CONSTANT, cv::Scalar::all(255));
        EXPECT_EQ(differing(warped, expected), 0) << flags;
    }
}

TEST_F(CubicWarp, ReadsNothingBeyondThePicture)
{
    // In a buffer of its exact size, so that the address sanitizer sees a read past its last byte.
    for (const int channels : {1, 3}) {
        const cv::Mat noise = noise_picture({37, 23}, channels, 3);
        std::vector<uchar> bytes(noise.total() * noise.elemSize());
        const cv::Mat source(noise.size(), noise.type(), bytes.data());
        noise.copyTo(source);
        const cv::Mat transform = quad_transform({{20.5f, 12.25f}, {37, 12}, {37, 23}, {20, 23}}, {41, 29});
        cv::Mat expected;
        cv::Mat warped;
        cv::warpPerspective(source, expected, transform, {41, 29}, cv::INTER_CUBIC, cv::BORDER_REPLICATE);
        warp_perspective(source, warped, transform, {41, 29}, cv::INTER_CUBIC, cv::BORDER_REPLICATE);
        EXPECT_EQ(differing(warped, expected), 0) << channels << " channels";
    }
}

TEST_F(CubicWarp, WarpsAPictureIntoItself)
{
    cv::Mat image = noise_picture({320, 240}, 3, 5);
    const cv::Mat transform = quad_transform({{10, 8}, {300, 20}, {310, 230}, {4, 220}}, image.size());
    cv::Mat expected;
    cv::warpPerspective(image, expected, transform, image.size(), cv::INTER_CUBIC);
    warp_perspective(image, image, transform, image.size(), cv::INTER_CUBIC);
    EXPECT_EQ(differing(image, expected), 0);
}

} // namespace
} // namespace skcv
