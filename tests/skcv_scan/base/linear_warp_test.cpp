#include "skcv_scan/base/linear_warp.h"

#include "tests/skcv_scan/base/warp_pictures.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

cv::Mat turn(cv::Size size, double degrees)
{
    return cv::getRotationMatrix2D(cv::Point(size.width / 2, size.height / 2), degrees, 1);
}

TEST(LinearWarp, GivesTheBytesOfOpenCvsWarp)
{
    struct Case {
        const char* what;
        cv::Size source;
        cv::Mat transform;
        cv::Size target;
        int flags;
        int border;
        cv::Scalar value;
    };
    const cv::Size page(1003, 761); // not a whole number of blocks or of eight columns
    const cv::Mat shear = (cv::Mat_<double>(2, 3) << 0.93, 0.21, -40.5, -0.17, 1.08, 12.25);
    // Cut to 16 bits without saturating, these positions would fall back inside the picture.
    const cv::Mat far = (cv::Mat_<float>(2, 3) << 1, 0, 65436, 0, 1, 0);
    const Case cases[] = {
        {"a page turned by a few degrees, edges repeated",
         page,
         turn(page, 2.7),
         page,
         cv::INTER_LINEAR,
         cv::BORDER_REPLICATE,
         {}},
        {"turned the other way, black around", page, turn(page, -4.3), page, cv::INTER_LINEAR, cv::BORDER_CONSTANT, {}},
        {"not turned at all", page, turn(page, 0), page, cv::INTER_LINEAR, cv::BORDER_REPLICATE, {}},
        {"sheared and shrunk into another size, white around",
         page,
         shear,
         {577, 905},
         cv::INTER_LINEAR,
         cv::BORDER_CONSTANT,
         {255, 200, 100, 50}},
        {"by the inverse map, mirrored",
         page,
         shear,
         {640, 480},
         cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
         cv::BORDER_REFLECT_101,
         {}},
        {"positions beyond what 16 bits hold", page, far, {300, 200}, cv::INTER_LINEAR, cv::BORDER_CONSTANT, {9}},
        {"a picture narrower than a block's row",
         {5, 6},
         turn({5, 6}, 30),
         {7, 3},
         cv::INTER_LINEAR,
         cv::BORDER_REPLICATE,
         {}},
        {"one destination pixel", page, turn(page, 1), {1, 1}, cv::INTER_LINEAR, cv::BORDER_CONSTANT, {}},
        {"another interpolation, OpenCV's own", page, turn(page, 3), page, cv::INTER_CUBIC, cv::BORDER_REPLICATE, {}},
    };
    int seed = 0;
    for (const Case& test : cases) {
        for (const int channels : {1, 3, 4}) {
            const cv::Mat source = noise_picture(test.source, channels, ++seed);
            cv::Mat expected;
            cv::Mat warped;
            cv::warpAffine(source, expected, test.transform, test.target, test.flags, test.border, test.value);
            warp_affine(source, warped, test.transform, test.target, test.flags, test.border, test.value);
            ASSERT_EQ(warped.size(), expected.size()) << test.what;
            ASSERT_EQ(warped.type(), expected.type()) << test.what;
            EXPECT_EQ(differing(warped, expected), 0) << test.what << ", " << channels << " channels";
        }
    }
}

TEST(LinearWarp, WarpsAViewIntoALargerPictureAndAPictureIntoItself)
{
    const cv::Mat whole = noise_picture({1300, 900}, 3, 41);
    const cv::Mat page = whole(cv::Rect(650, 0, 650, 900)); // the right page of a spread
    cv::Mat expected;
    cv::warpAffine(page, expected, turn(page.size(), 1.5), page.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);

    cv::Mat warped;
    warp_affine(page, warped, turn(page.size(), 1.5), page.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    EXPECT_EQ(differing(warped, expected), 0);

    cv::Mat same = page.clone();
    warp_affine(same, same, turn(page.size(), 1.5), page.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    EXPECT_EQ(differing(same, expected), 0);
}

} // namespace
} // namespace skcv
