#include "skcv_scan/dewarp/page_crop.h"
#include "skcv_scan/edge_dewarp/vertical_line_angle.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace skcv {
namespace {

/// A bright page whose top leans to the right.
cv::Mat leaning_page(cv::Size size, double degrees)
{
    cv::Mat grey = cv::Mat::zeros(size, CV_8U);
    grey({cv::Point(size / 4), size / 2}).setTo(220);
    cv::warpAffine(grey, grey, cv::getRotationMatrix2D(cv::Point(size / 2), -degrees, 1), size);
    return grey;
}

float lean_of(const cv::Mat& grey)
{
    PageEdgeCache cache;
    return get_vertical_line_angle(cache, grey);
}

TEST(VerticalLineAngle, IsTrueForImagesOfAnyShapeInAnyOrder)
{
    EXPECT_NEAR(lean_of(leaning_page({1600, 1200}, 4)), 4, 0.1);
    EXPECT_NEAR(lean_of(leaning_page({1200, 1600}, -3)), -3, 0.1);
    EXPECT_NEAR(lean_of(leaning_page({400, 600}, 7)), 7, 0.1);
    EXPECT_EQ(lean_of(leaning_page({800, 600}, 20)), 0);
    // Segments shorter than a fifth of the height are not measured: a bar 180 rows high in 720 counts, 130 does not.
    for (const auto& [height, counted] : {std::pair{180, true}, {130, false}}) {
        cv::Mat grey = cv::Mat::zeros(720, 960, CV_8U);
        grey(cv::Rect(400, 270, 200, height)).setTo(220);
        cv::warpAffine(grey, grey, cv::getRotationMatrix2D(cv::Point2f(480, 360), -4, 1), grey.size());
        EXPECT_NEAR(lean_of(grey), counted ? 4 : 0, 0.2) << height;
    }
}

TEST(VerticalLineAngle, SegmentsAreInInputPixelsAndCached)
{
    PageEdgeCache cache;
    std::vector<VerticalSegment> segments;
    const cv::Mat page = leaning_page({1920, 1440}, 6);
    detect_vertical_line_segments(cache, page, segments, 5);
    EXPECT_TRUE(segments.empty());
    detect_vertical_line_segments(cache, page, segments, 10);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_NEAR(segments[0].segment[3] - segments[0].segment[1], 716, 15);
    EXPECT_NEAR(get_vertical_line_angle(cache, cv::Mat()), 6, 0.1);
}

TEST(VerticalLineAngle, ASegmentAsSteepAsTheLimitIsLeftOut)
{
    // The limit is exclusive: at a segment's own measured tilt it is refused, one float step above it taken.
    const cv::Mat page = leaning_page({800, 600}, -3);
    const auto detected = [&](float limit) {
        PageEdgeCache cache;
        std::vector<VerticalSegment> segments;
        detect_vertical_line_segments(cache, page, segments, limit);
        return segments;
    };
    const std::vector<VerticalSegment> all = detected(10);
    ASSERT_EQ(all.size(), 2u);
    for (const VerticalSegment& each : all) {
        const float tilt = std::abs(each.angle);
        const auto steeper = [&](const VerticalSegment& other) { return std::abs(other.angle) >= tilt; };
        const auto kept = [&](float limit) {
            const std::vector<VerticalSegment> found = detected(limit);
            return std::count_if(found.begin(), found.end(), steeper);
        };
        EXPECT_EQ(kept(tilt), 0) << tilt;
        EXPECT_GE(kept(std::nextafter(tilt, 90.f)), 1) << tilt;
    }
}

TEST(VerticalLineAngle, StraightensAFlattenedSpread)
{
    cv::Mat image = leaning_page({800, 600}, 2), grey = image.clone();
    straighten_by_segments(image, grey);
    EXPECT_LT(cv::countNonZero((image > 110) != (leaning_page({800, 600}, 0) > 110)), 100);
}

} // namespace
} // namespace skcv
