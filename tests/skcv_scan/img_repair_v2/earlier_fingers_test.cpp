#include "simulator/scene/Scene.h"
#include "skcv_scan/img_repair_v2/DetectFingerWithColor.h"
#include "skcv_scan/img_repair_v2/earlier_finger_masks.h"
#include "skcv_scan/img_repair_v2/earlier_finger_parts.h"
#include "skcv_scan/img_repair_v2/earlier_finger_remover.h"
#include "skcv_scan/img_repair_v2/finger_grouping.h"
#include "tests/skcv_scan/img_repair_v2/repair_fixtures.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace skcv::test {
namespace {

namespace sim = skrim::sim;

int yellow_pixels(const cv::Mat& image)
{
    cv::Mat hsv;
    cv::cvtColor(image, hsv, cv::COLOR_BGR2HSV);
    cv::Mat yellow;
    cv::inRange(hsv, cv::Scalar(19, 120, 100), cv::Scalar(38, 255, 255), yellow);
    return cv::countNonZero(yellow);
}

cv::Mat held_spread()
{
    sim::Scene scene = *sim::sceneNamed("cots");
    scene.page = 4; // Nothing yellow is printed on these two.
    return cv::imdecode(sim::encodeJpeg(sim::renderFrame(scene)), cv::IMREAD_COLOR);
}

/// Four upright bars 40 long at a pitch of 12, from (x, 100) to (x, 140).
std::vector<cv::Vec4f> bars_at(float x, int count = 4)
{
    std::vector<cv::Vec4f> bars;
    for (int i = 0; i < count; ++i)
        bars.emplace_back(x + 12.0f * i, 100, x + 12.0f * i, 140);
    return bars;
}

/// Dots of 30 px, 70 below the bars' midpoints: within the earlier grouping's bounds.
std::vector<cv::RotatedRect> dots_below(float centre_x, int count)
{
    std::vector<cv::RotatedRect> dots;
    for (int i = 0; i < count; ++i)
        dots.emplace_back(cv::Point2f(centre_x - 8 + 4.0f * i, 190), cv::Size2f(30, 30), 0);
    return dots;
}

TEST(EarlierFingerRemover, CotsGoAndNothingOutsideTheirBoxesChanges)
{
    const cv::Mat held = held_spread();
    ASSERT_GT(yellow_pixels(held), 50000);
    std::vector<cv::Rect> boxes;
    ASSERT_EQ(ov::core::DetectFingerWithColor().detect(held, boxes), 0);
    ASSERT_EQ(boxes.size(), 2u);

    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        cv::Mat image = held.clone();
        cv::Mat result;
        ASSERT_EQ(ov_remove_finger_fast(image, result, mode), 0);
        EXPECT_TRUE(identical(image, held));
        EXPECT_EQ(yellow_pixels(result), 0);
        for (const cv::Rect& box : boxes)
            held(box).copyTo(result(box));
        EXPECT_TRUE(identical(result, held));
    }
}

TEST(EarlierFingerRemover, FindsTheCurrentBoxesGrownFurther)
{
    const cv::Mat held = held_spread();
    std::vector<cv::Rect> earlier;
    std::vector<cv::Rect> current;
    ASSERT_EQ(ov::core::DetectFingerWithColor().detect(held, earlier), 0);
    DetectFingerWithColor().detect(held, current);
    ASSERT_EQ(earlier.size(), current.size());
    for (std::size_t i = 0; i < earlier.size(); ++i)
        EXPECT_EQ(earlier[i] & current[i], current[i]);
}

TEST(EarlierFingerRemover, APageWithoutCotsComesBackIdentical)
{
    cv::Mat page = sim::renderFrame({}, sim::kLaserFrameSize);
    cv::Mat result;
    EXPECT_EQ(ov_remove_finger_fast(page, result, 1), 0);
    EXPECT_TRUE(identical(result, page));
    EXPECT_NE(result.data, page.data);
}

TEST(EarlierFingerRemover, AFailedDetectionIsReportedWithTheImageUnchanged)
{
    cv::Mat grey = noisy_paper({64, 64}, CV_8UC1);
    std::vector<cv::Rect> boxes{{1, 2, 3, 4}};
    EXPECT_EQ(ov::core::DetectFingerWithColor().detect(grey, boxes), -1);
    EXPECT_EQ(boxes.size(), 1u);

    cv::Mat result;
    testing::internal::CaptureStdout();
    EXPECT_EQ(ov_remove_finger_fast(grey, result, 1), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "*****---Unknow Exception At:ov_remove_finger_fast()---64\n");
    EXPECT_EQ(result.data, grey.data);
}

TEST(EarlierFingerParts, CandidatesAreLongThinBarsAndRoundDots)
{
    cv::Mat grey(200, 300, CV_8UC1, cv::Scalar(230));
    cv::rectangle(grey, cv::Rect(20, 40, 4, 30), 20, cv::FILLED);
    cv::rectangle(grey, cv::Rect(60, 40, 8, 20), 20, cv::FILLED);
    cv::circle(grey, {200, 100}, 20, 20, cv::FILLED);
    std::vector<cv::Vec4f> segments;
    std::vector<cv::RotatedRect> tips;
    ov::core::find_finger_candidates(grey, segments, tips);

    ASSERT_FALSE(segments.empty());
    for (const cv::Vec4f& segment : segments) {
        EXPECT_LT(segment[0], 40) << "only the thin bar";
        EXPECT_GE(ov::core::segment_length_angle(segment).first, 25);
    }
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NEAR(tips[0].center.x, 200, 1.5);
}

TEST(EarlierFingerParts, ThreeBarsAndADistantDotAreEnoughForTheEarlierGrouping)
{
    for (const int bars : {3, 4}) {
        std::vector<cv::Vec4f> segments = bars_at(100, bars);
        // 85 below the midpoints is beyond the current 1.5 bar lengths, within the earlier 2.4.
        const std::vector<cv::RotatedRect> tips{{cv::Point2f(100 + 6.0f * (bars - 1), 205), cv::Size2f(30, 30), 0}};
        ov::core::SegmentGroups groups;
        std::vector<cv::RotatedRect> accepted;
        ov::core::group_segments_around_tips(segments, tips, groups, accepted);
        ASSERT_EQ(groups.size(), 1u) << bars;
        EXPECT_EQ(accepted.size(), 1u);
        EXPECT_NEAR(groups[0][0].angle, -CV_PI / 2, 1e-6) << "pointing away from the dot";

        FingerSegments records;
        for (const cv::Vec4f& s : segments)
            records.push_back(FingerEdgeSegment::between({s[0], s[1]}, {s[2], s[3]}));
        FingerGroups current;
        group_finger_segments(tips, records, accepted, current);
        EXPECT_TRUE(current.empty());
    }
}

// The dot is measured from the line through the whole pixels of the row's midline: bars 30 long with midpoints on
// y = 55.5 give the line y = 55, so a dot 24.3 above the midpoints is 23.8 from it, short of 0.8 x 30 = 24, while
// one 24.3 below is 24.8 from it.
TEST(EarlierFingerParts, TheDotIsMeasuredFromTheRowLineThroughWholePixels)
{
    struct Case {
        float side; // -1 above the midpoints, the bars reaching down; 1 below, the bars reaching up
        std::size_t groups;
    };
    for (const Case& c : {Case{-1, 0}, Case{1, 1}}) {
        const cv::Point2f tip(100, 55.5f + c.side * 24.3f);
        std::vector<cv::Vec4f> segments;
        for (const float x : {90.0f, 100.0f, 110.0f})
            segments.emplace_back(x, 55.5f + c.side * 15, x, 55.5f - c.side * 15);
        ov::core::SegmentGroups groups;
        std::vector<cv::RotatedRect> accepted;
        ov::core::group_segments_around_tips(segments, {{tip, cv::Size2f(20, 20), 0}}, groups, accepted);
        EXPECT_EQ(groups.size(), c.groups) << "side " << c.side;
        EXPECT_EQ(accepted.size(), c.groups) << "side " << c.side;
    }
}

// The earlier grouping turns a bar only when its first end is the farther one: a bar whose ends lie equally far from
// the dot keeps its direction, where the current grouping turns it on acceptance.
TEST(EarlierFingerParts, ABarWithEndsEquallyFarFromTheDotKeepsItsDirection)
{
    const cv::Point2f dot(100, 100);
    const std::vector<cv::Vec4f> segments{{85, 130, 115, 130}, {120, 130, 150, 130}, {130, 130, 160, 130}};
    ov::core::SegmentGroups groups;
    std::vector<cv::RotatedRect> accepted;
    ov::core::group_segments_around_tips(segments, {{dot, cv::Size2f(20, 20), 0}}, groups, accepted);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].size(), segments.size());
    for (const FingerEdgeSegment& bar : groups[0])
        EXPECT_NEAR(bar.angle, 0, 1e-6) << bar.first << " " << bar.second;
}

TEST(EarlierFingerParts, OppositeGroupsAlikeInLengthAndPlaceAreOneFinger)
{
    const FingerAxis a{0.1f, 40, {100, 100}};
    EXPECT_TRUE(ov::core::same_finger(a, {0.1f + static_cast<float>(CV_PI), 44, {150, 200}}));
    EXPECT_FALSE(ov::core::same_finger(a, {0.1f, 49, {100, 100}}));
    EXPECT_TRUE(ov::core::same_finger(a, {0.1f, 40, {300, 100}}));
    EXPECT_FALSE(ov::core::same_finger(a, {0.1f, 40, {301, 100}}));
    EXPECT_FALSE(ov::core::same_finger(a, {0.3f, 40, {100, 100}}));
}

TEST(EarlierFingerParts, AFingerNeedsFiveDotsAndKeepsItsOwnTipBox)
{
    for (const int dots : {4, 5, 7}) {
        SCOPED_TRACE(dots);
        // A finger with too few dots comes first, so that its record would be the first one kept.
        std::vector<cv::Vec4f> segments = bars_at(1000);
        const std::vector<cv::Vec4f> second = bars_at(100);
        segments.insert(segments.end(), second.begin(), second.end());
        std::vector<cv::RotatedRect> tips = dots_below(1018, 2);
        const std::vector<cv::RotatedRect> near_second = dots_below(118, dots);
        tips.insert(tips.end(), near_second.begin(), near_second.end());

        ov::core::SegmentGroups groups;
        ov::core::TipLists finger_tips;
        std::vector<ov::core::FingerRecord> fingers;
        ov::core::estimate_finger_boxes(segments, tips, groups, finger_tips, fingers);
        if (dots == 4) {
            EXPECT_TRUE(fingers.empty());
            continue;
        }
        ASSERT_EQ(fingers.size(), 1u);
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(finger_tips[0].size(), static_cast<std::size_t>(dots));
        EXPECT_NEAR(fingers[0].group_box.center.x, 118, 1);
        EXPECT_NEAR(fingers[0].tip_box.center.x, 110 + 2 * (dots - 1), 1);
        EXPECT_NEAR(fingers[0].tip_box.center.y, 190, 1);

        cv::Mat mask;
        ov::core::build_finger_shape_mask(cv::Mat(600, 1200, CV_8UC3), mask, groups, fingers);
        EXPECT_GT(mask.at<uchar>(120, 118), 0);
        EXPECT_EQ(mask.at<uchar>(120, 1018), 0);
        const cv::Mat page(600, 1200, CV_8UC3, cv::Scalar::all(230));
        ov::core::build_refined_finger_mask(page, mask, groups, fingers);
        EXPECT_GT(mask.at<uchar>(120, 118), 0);
        EXPECT_EQ(mask.at<uchar>(120, 1018), 0);
    }
}

TEST(EarlierColumnFill, RampsFromTheLowerEndOrTakesTheFarColourByAnEdge)
{
    cv::Mat image(200, 30, CV_8UC3, cv::Scalar::all(200));
    image.rowRange(60, 120).setTo(cv::Scalar(40, 205, 240));
    image.rowRange(120, 200).setTo(cv::Scalar::all(40));
    struct Case {
        int top;
        int row;
        uchar expected;
    };
    // A box from row 50 lies clear of the edges; one from row 30 touches the top band and takes the lower colour.
    for (const Case& c : {Case{50, 100, 80}, Case{50, 140, 42}, Case{30, 100, 40}}) {
        cv::Mat mask = cv::Mat::zeros(image.size(), CV_8UC1);
        mask(cv::Rect(5, c.top, 20, 151 - c.top)).setTo(255);
        cv::Mat filled;
        ov::core::fill_finger_columns(image, mask, filled);
        EXPECT_EQ(filled.at<cv::Vec3b>(c.row, 10), cv::Vec3b::all(c.expected)) << c.top << " " << c.row;
        EXPECT_EQ(filled.at<cv::Vec3b>(c.top, 10), image.at<cv::Vec3b>(c.top, 10)) << "the upper end stays";
        EXPECT_TRUE(identical(filled.colRange(0, 5), image.colRange(0, 5)));
    }
}

TEST(EarlierHandMasks, APageWithoutHandsIsUnchangedWhereverItIsSplit)
{
    const cv::Mat page = sim::renderFrame({}, {768, 576});
    for (const float split : {384.0f, 768.0f, 0.0f}) {
        cv::Mat result;
        EXPECT_EQ(ov::core::remove_fingers_two_pages(page, result, split), 0) << split;
        EXPECT_TRUE(identical(result, page)) << split;
    }
    cv::Mat result;
    EXPECT_EQ(ov::core::remove_fingers_two_pages(page, result, 769), 104);
    EXPECT_EQ(ov::core::remove_fingers_two_pages(page, result, -1), 104);
}

TEST(EarlierHandMasks, ASkinBlobCountsOnlyWhenItReachesTheRightEdge)
{
    const cv::Scalar skin(90, 140, 210); // Hue about 11, saturation about 145.
    // The blob grows by a pixel before its gap is measured: drawn 31 from the edge, it ends 30 from it.
    for (const int gap : {31, 32}) {
        cv::Mat image(400, 400, CV_8UC3, cv::Scalar::all(230));
        // Gaps in half-size pixels.
        cv::rectangle(image, cv::Rect(200, 100, 200 - 2 * gap, 120), skin, cv::FILLED);
        cv::Mat mask;
        ov::core::hand_mask(image, mask);
        ASSERT_EQ(mask.size(), image.size());
        EXPECT_EQ(mask.at<uchar>(160, 399) > 100, gap == 31) << gap;
        EXPECT_EQ(mask.at<uchar>(350, 100), 0);
    }
}

TEST(EarlierCoverMasks, CmykOfBlackHasNoColour)
{
    const std::array<float, 4> black = ov::core::rgb_to_cmyk(0, 0, 0);
    EXPECT_EQ(black, (std::array<float, 4>{0, 0, 0, 1}));
    const std::array<float, 4> yellow = ov::core::rgb_to_cmyk(1, 1, 0);
    EXPECT_EQ(yellow, (std::array<float, 4>{0, 0, 1, 0}));
}

TEST(EarlierCoverMasks, AnExactYellowOnTheGuideIsTheCover)
{
    cv::Mat image(200, 300, CV_8UC3, cv::Scalar::all(0));
    image(cv::Rect(40, 60, 30, 30)).setTo(cv::Scalar(0, 255, 255));
    image(cv::Rect(200, 60, 30, 30)).setTo(cv::Scalar(0, 255, 255));
    cv::Mat guide = cv::Mat::zeros(image.size(), CV_8UC1);
    // Only the corners of a square's contour are looked at.
    cv::line(guide, {40, 0}, {40, 199}, 255, 5);
    cv::Mat mask;
    testing::internal::CaptureStdout();
    ov::core::cover_mask_by_cmyk_distance(image, mask, guide, {0, 0, 1, 0});
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    EXPECT_EQ(mask.at<uchar>(75, 55), 255);
    EXPECT_EQ(mask.at<uchar>(75, 215), 0);
    EXPECT_EQ(mask.at<uchar>(20, 20), 0);
}

TEST(EarlierCoverMasks, AnEdgeNearTheBottomAndAPlainPageAreSafe)
{
    cv::Mat image(300, 300, CV_8UC3, cv::Scalar::all(230));
    cv::rectangle(image, cv::Rect(0, 270, 300, 30), cv::Scalar::all(20), cv::FILLED);
    cv::Mat line;
    testing::internal::CaptureStdout();
    ov::core::finger_axis_line(image, line);
    cv::Mat mask;
    ov::core::yellow_cover_mask(cv::Mat(300, 300, CV_8UC3, cv::Scalar::all(230)), mask);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(line.size(), image.size());
    EXPECT_EQ(cv::countNonZero(mask), 0);
}

TEST(EarlierNearPointFill, ADarkBlobInTheMaskBecomesPaper)
{
    cv::Mat image(400, 400, CV_8UC3, cv::Scalar::all(210));
    cv::circle(image, {200, 200}, 40, cv::Scalar::all(30), cv::FILLED);
    cv::Mat mask = cv::Mat::zeros(image.size(), CV_8UC1);
    cv::circle(mask, {200, 200}, 48, 255, cv::FILLED);

    cv::Mat result;
    ov::core::fill_finger_columns_near_points(image, result, mask, {});
    EXPECT_TRUE(identical(result, image));
    ov::core::fill_finger_columns_near_points(image, result, mask, {{0, 0, 200, 200}});
    EXPECT_GT(darkest(result), 200);
}

TEST(EarlierNails, ADotWithoutARowOfBarsHasNoNail)
{
    cv::Mat image(300, 300, CV_8UC3, cv::Scalar::all(230));
    cv::ellipse(image, {150, 150}, {12, 9}, 0, 0, 360, cv::Scalar::all(250), cv::FILLED);
    std::vector<cv::RotatedRect> nails{{}};
    FingerGroups groups;
    ov::core::find_finger_nails(image, {{150, 150, 15}}, {}, nails, groups);
    EXPECT_TRUE(nails.empty());
    EXPECT_TRUE(groups.empty());
}

// The crop around a dot reaches twice its radius, truncated only afterwards, and a light blob touching the crop's
// second column is cleared with the border. A blob two columns into the crop is a nail; one column in, it is not.
TEST(EarlierNails, TheCropReachesTwiceTheRadiusBeforeTruncating)
{
    cv::Mat image = cv::Mat::zeros(200, 200, CV_8UC3);
    const cv::Point centre(92, 100);
    cv::ellipse(image, centre, {12, 8}, 0, 0, 360, cv::Scalar::all(255), cv::FILLED);
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    const float left = static_cast<float>(cv::boundingRect(grey).x);
    constexpr float kRadius = 10.4f;

    struct Case {
        float tip_x; // the crop starts at trunc(tip_x - 20.8)
        std::size_t nails;
    };
    for (const Case& c : {Case{left + 19.5f, 1}, Case{left + 20.5f, 0}}) {
        const cv::Point2f tip(c.tip_x, 100);
        FingerSegments row;
        for (const float dx : {-10.0f, -5.0f, 5.0f, 10.0f})
            row.push_back(FingerEdgeSegment::between(tip + cv::Point2f(dx, -30), tip + cv::Point2f(dx, -60)));
        std::vector<cv::RotatedRect> nails;
        FingerGroups groups;
        ov::core::find_finger_nails(image, {{tip.x, tip.y, kRadius}}, row, nails, groups);
        ASSERT_EQ(nails.size(), c.nails) << "tip at x " << c.tip_x;
        ASSERT_EQ(groups.size(), c.nails);
        if (c.nails == 0)
            continue;
        EXPECT_NEAR(nails[0].center.x, centre.x, 1);
        EXPECT_NEAR(nails[0].center.y, centre.y, 1);
        EXPECT_EQ(groups[0].size(), row.size());
    }
}

} // namespace
} // namespace skcv::test
