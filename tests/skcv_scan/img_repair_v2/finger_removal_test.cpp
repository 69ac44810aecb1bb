#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/img_repair_v2/DetectFingerWithColor.h"
#include "skcv_scan/img_repair_v2/FingerRemoverGloveAndPiece.h"
#include "skcv_scan/img_repair_v2/column_fill.h"
#include "skcv_scan/img_repair_v2/finger_core.h"
#include "skcv_scan/img_repair_v2/finger_grouping.h"
#include "skcv_scan/img_repair_v2/finger_mask.h"
#include "skcv_scan/img_repair_v2/finger_pattern.h"
#include "tests/skcv_scan/img_repair_v2/repair_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace skcv::test {
namespace {

namespace sim = skrim::sim;

const cv::Scalar kYellow(40, 205, 240);

cv::Mat photograph(const sim::Scene& scene, cv::Size size = sim::kStillSize)
{
    return cv::imdecode(sim::encodeJpeg(sim::renderFrame(scene, size)), cv::IMREAD_COLOR);
}

int yellow_pixels(const cv::Mat& image)
{
    cv::Mat hsv;
    cv::cvtColor(image, hsv, cv::COLOR_BGR2HSV);
    cv::Mat yellow;
    cv::inRange(hsv, cv::Scalar(19, 120, 100), cv::Scalar(38, 255, 255), yellow);
    return cv::countNonZero(yellow);
}

/// A row of upright bars 40 long, pointing down.
FingerSegments bar_row(cv::Point2f first_top, int count)
{
    FingerSegments bars;
    for (int i = 0; i < count; ++i) {
        const cv::Point2f top = first_top + cv::Point2f(12, 0) * i;
        bars.push_back(FingerEdgeSegment::between(top, top + cv::Point2f(0, 40)));
    }
    return bars;
}

TEST(FingerRemoval, CotsGoAndNothingOutsideTheirBoxesChanges)
{
    struct Case {
        cv::Size size;
        SKCV_FingerType type;
        double hand_angle_deg;
    };
    for (const Case& c :
         {Case{sim::kStillSize, SKCV_FingerType::Cot, 12}, Case{sim::kStillSize, SKCV_FingerType::CotShapeMask, 30},
          Case{{4000, 3000}, SKCV_FingerType::Default, 20}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        sim::Scene scene = *sim::sceneNamed("cots");
        scene.page = 4; // Nothing yellow is printed on these two.
        scene.handAngleDeg = c.hand_angle_deg;
        const cv::Mat held = photograph(scene, c.size);
        ASSERT_GT(yellow_pixels(held), 50000);

        cv::Mat page = held.clone(); // Repaired in place, as the flattening does; `held` stays as photographed.
        remove_finger(page, page, c.type);

        ASSERT_EQ(page.size(), held.size());
        EXPECT_EQ(yellow_pixels(page), 0);
        std::vector<cv::Rect> boxes;
        DetectFingerWithColor().detect(held, boxes);
        EXPECT_EQ(boxes.size(), 2u);
        for (const cv::Rect& box : boxes)
            held(box).copyTo(page(box));
        EXPECT_TRUE(identical(page, held));
    }
}

TEST(FingerRemoval, BoxesCoveringMoreThanHalfThePageHaveTheWholePageRepaired)
{
    // The boxes' areas are summed, overlaps twice. Two copies of a quarter of the page, where no cot is, leave the
    // cots as they are; one row more and the whole page is searched.
    sim::Scene scene = *sim::sceneNamed("cots");
    scene.page = 4;
    const cv::Mat held = photograph(scene, {2304, 1728});
    ASSERT_GT(yellow_pixels(held), 10000);
    for (const auto& [rows, cleared] : {std::pair{432, false}, {433, true}}) {
        const cv::Rect quarter(0, 0, held.cols, rows); // The cots lie below row 800.
        cv::Mat result;
        repair_finger_boxes(held, {quarter, quarter}, result, FingerMaskKind::Refined, held.size());
        EXPECT_EQ(yellow_pixels(result) == 0, cleared) << rows;
    }
}

TEST(FingerRemoval, TheSpreadLooksAsIfNobodyHeldIt)
{
    sim::Scene scene = *sim::sceneNamed("cots");
    cv::Mat repaired = photograph(scene);
    remove_finger(repaired, repaired, SKCV_FingerType::Cot);

    scene.hands = sim::Hands::None;
    const cv::Rect paper(sim::projectPaperPoint(scene, {0.005, 0.05}), sim::projectPaperPoint(scene, {0.995, 0.95}));
    EXPECT_LT(cv::norm(repaired(paper), photograph(scene)(paper), cv::NORM_INF), 50);
}

TEST(FingerRemoval, APageWithoutAPatternedCotIsUnchanged)
{
    // A yellow patch is searched in its box; one over half the page has the whole page searched, at another scale.
    for (const cv::Rect& patch : {cv::Rect(), cv::Rect(0, 500, 300, 250), cv::Rect(100, 100, 1300, 900)}) {
        cv::Mat page = sim::renderFrame({}, sim::kLaserFrameSize);
        cv::rectangle(page, patch, kYellow, cv::FILLED);
        cv::Mat result;
        remove_finger(page, result, SKCV_FingerType::Cot);
        EXPECT_TRUE(identical(result, page)) << patch;
    }
}

TEST(FingerRemoval, AFlatImageKeepsItsSize)
{
    const cv::Mat flat(120, 160, CV_8UC3, kYellow);
    cv::Mat result;
    remove_fingers_core(flat, result, FingerMaskKind::Refined, {}, {1600, 1200});
    EXPECT_TRUE(identical(result, flat));
}

TEST(FingerRemoval, ACotsDotMustHoldAtLeast200Pixels)
{
    // Six bars 24 long and 5 wide, 12 apart, and a dot beside the row, on paper at the working scale. The dot must
    // be at least 0.6 bar lengths across, so only small bars let a dot near 200 pixels count. The outline of a disc
    // drawn 17 across encloses 200 to 240 pixels, and the cot's print goes; that of one 15 across encloses 170 to
    // 200, too few for a dot.
    for (const auto& [diameter, removed] : {std::pair{17, true}, {15, false}}) {
        SCOPED_TRACE(diameter);
        cv::Mat page(400, 400, CV_8UC3, cv::Scalar::all(230));
        for (int i = 0; i < 6; ++i)
            page(cv::Rect(170 + 12 * i, 200, 5, 24)).setTo(cv::Scalar::all(40));
        cv::circle(page, {202, 182}, diameter / 2, cv::Scalar::all(40), cv::FILLED, cv::LINE_AA);
        cv::Mat result;
        remove_fingers_core(page, result, FingerMaskKind::Shape, {}, {4608, 3456});
        EXPECT_EQ(darkest(result(cv::Rect(170, 200, 70, 24))) > 150, removed);
    }
}

TEST(FingerRemoval, AGreyPageIsRefused)
{
    cv::Mat grey = noisy_paper({64, 64}, CV_8UC1);
    EXPECT_THROW(remove_finger(grey, grey, SKCV_FingerType::Cot), SKCV_Exception);
}

TEST(FingerBoxes, AHugeSlantedRegionStaysInsideTheImage)
{
    cv::Mat page(3600, 3600, CV_8UC3, cv::Scalar::all(230));
    cv::fillConvexPoly(page, std::vector<cv::Point>{{0, 900}, {2700, 0}, {3599, 2700}, {900, 3599}}, kYellow);
    cv::rectangle(page, {0, 0, 2700, 2700}, kYellow, cv::FILLED);
    std::vector<cv::Rect> boxes;
    DetectFingerWithColor().detect(page, boxes);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], cv::Rect(0, 0, 3600, 3600));
}

TEST(FingerBoxes, OrangePrintInTheMiddleIsDroppedWhenBothCotsRemain)
{
    cv::Mat page(2400, 3600, CV_8UC3, cv::Scalar::all(230));
    cv::rectangle(page, {0, 1000, 400, 220}, kYellow, cv::FILLED);
    cv::rectangle(page, {1650, 1000, 300, 300}, cv::Scalar(0, 170, 255), cv::FILLED); // Hue 20.
    std::vector<cv::Rect> boxes;
    DetectFingerWithColor().detect(page, boxes);
    EXPECT_EQ(boxes.size(), 2u);

    cv::rectangle(page, {3200, 1000, 400, 220}, kYellow, cv::FILLED);
    DetectFingerWithColor().detect(page, boxes);
    ASSERT_EQ(boxes.size(), 2u);
    for (const cv::Rect& box : boxes)
        EXPECT_FALSE(box.contains({1800, 1150}));
}

TEST(FingerBoxes, ABlobWithinTheColourBoundsGivesItsGrownBox)
{
    // A blob of 180 x 180 at (400, 400) of 2000 x 1500. At half size it is 90 wide, grown by 2.6 about its centre to
    // 232 from 128 (2.6f x 90 - 1 falls just short of 233), so 464 from 256 at full size: 215,296 pixels, under
    // 250,000, so it grows by 1.8 once more, to 834 from 70. Only hue 19 to 38, saturation from 80 and value from 40
    // count.
    struct Case {
        cv::Vec3b hsv;
        bool found;
    };
    for (const Case& c : {Case{{19, 200, 200}, true},
                          {{38, 200, 200}, true},
                          {{18, 200, 200}, false},
                          {{39, 200, 200}, false},
                          {{28, 80, 200}, true},
                          {{28, 79, 200}, false},
                          {{28, 200, 40}, true},
                          {{28, 200, 39}, false}}) {
        SCOPED_TRACE(testing::PrintToString(c.hsv));
        cv::Mat colour;
        cv::cvtColor(cv::Mat(1, 1, CV_8UC3, cv::Scalar(c.hsv)), colour, cv::COLOR_HSV2BGR);
        cv::Mat image(1500, 2000, CV_8UC3, cv::Scalar::all(128));
        image(cv::Rect(400, 400, 180, 180)) = cv::Scalar(colour.at<cv::Vec3b>(0));
        DetectFingerWithColor detector;
        std::vector<cv::Rect> boxes;
        detector.detect(image, boxes);
        const std::vector<cv::Rect> expected =
            c.found ? std::vector<cv::Rect>{{70, 70, 834, 834}} : std::vector<cv::Rect>{};
        EXPECT_EQ(boxes, expected);
    }
}

TEST(FingerBoxes, ACentralCandidateAmongThreeNarrowsTheHueByFour)
{
    // Blobs of 200 x 200 at the left, the middle and the right of 2000 x 1500, the outer two of hue 28. The middle
    // one makes the search look again with the hue narrowed to 23 to 34; the outer two are found again on both sides
    // of the middle, so they alone stay, and a middle blob of hue 22 is dropped while one of 23 is kept.
    // The middle fifth lies strictly between columns 800 and 1200: a blob centred near 820 counts as central, one
    // near 780 does not, and neither does one whose box is not elongated.
    struct Case {
        int hue;
        int x;
        size_t boxes;
    };
    for (const auto& [hue, middle_x, boxes] : {Case{22, 900, 2}, {23, 900, 3}, {22, 720, 2}, {22, 680, 3}}) {
        cv::Mat image(1500, 2000, CV_8UC3, cv::Scalar::all(128));
        for (const auto& [x, h] : {std::pair{50, 28}, {middle_x, hue}, {1600, 28}}) {
            cv::Mat colour;
            cv::cvtColor(cv::Mat(1, 1, CV_8UC3, cv::Scalar(h, 200, 200)), colour, cv::COLOR_HSV2BGR);
            image(cv::Rect(x, 600, 200, 200)) = cv::Scalar(colour.at<cv::Vec3b>(0));
        }
        DetectFingerWithColor detector;
        std::vector<cv::Rect> found;
        detector.detect(image, found);
        EXPECT_EQ(found.size(), boxes) << hue << " at " << middle_x;
    }
}

TEST(FingerBoxes, OverlappingBoxesMergeAndTouchingOnesDoNot)
{
    DetectFingerWithColor detector;
    detector.image = cv::Mat(100, 100, CV_8UC3);
    std::vector<cv::Rect> boxes{{0, 0, 20, 20}, {30, 0, 20, 20}, {10, 10, 30, 5}, {80, 0, 20, 50}, {80, 50, 20, 50}};
    detector.merge_overlapping(boxes);
    EXPECT_EQ(boxes, (std::vector<cv::Rect>{{0, 0, 51, 22}, {80, 0, 20, 50}, {80, 50, 20, 50}}));
}

TEST(FingerPattern, ABarWithFiveParallelNeighboursMarksTheSquareAroundIt)
{
    // Upright bars 40 long from row 400, their middles on row 420. A bar counts the others whose middles lie 4 to 60
    // from its own; with five it marks rows and columns from 200 before its middle to 200 after it, the last one
    // left out. Six bars 12 apart all have five; five bars have four; six bars 13 apart leave the two at the ends with
    // four, as the farthest lies 65 away.
    const auto bars = [](int count, float pitch) {
        FingerSegments row;
        for (int i = 0; i < count; ++i)
            row.push_back(FingerEdgeSegment::between({400 + pitch * i, 400}, {400 + pitch * i, 440}));
        return row;
    };
    const struct {
        int count;
        float pitch;
        cv::Range columns; ///< Marked; empty for none.
    } cases[] = {{6, 12, {200, 660}}, {5, 12, {0, 0}}, {6, 13, {213, 652}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " bars " << c.pitch << " apart");
        cv::Mat mask = cv::Mat::zeros(1000, 1000, CV_8UC1);
        mark_parallel_segment_regions(mask, bars(c.count, c.pitch));
        cv::Mat expected = cv::Mat::zeros(mask.size(), CV_8UC1);
        if (!c.columns.empty())
            expected(cv::Range(220, 620), c.columns).setTo(1);
        EXPECT_EQ(cv::norm(mask, expected, cv::NORM_INF), 0);
    }
}

TEST(FingerGrouping, ADotNeedsFourBarsAtTheRightDistance)
{
    struct Case {
        const char* what;
        int bars;
        cv::Point2f dot;
        float diameter;
        bool accepted;
    };
    for (const Case& c : {Case{"above the bars", 4, {118, 75}, 30, true}, Case{"below them", 4, {118, 165}, 30, true},
                          Case{"three bars", 3, {118, 75}, 30, false}, Case{"small dot", 4, {118, 75}, 23, false},
                          Case{"too far", 4, {118, 58}, 30, false}, Case{"on the bars", 4, {118, 120}, 30, false}}) {
        std::vector<cv::RotatedRect> accepted;
        FingerGroups groups;
        group_finger_segments({{c.dot, {c.diameter, c.diameter}, 0}}, bar_row({100, 100}, c.bars), accepted, groups);
        ASSERT_EQ(groups.size(), c.accepted ? 1u : 0u) << c.what;
        if (c.accepted) {
            const FingerAxis axis = finger_segment_stats(groups[0]);
            EXPECT_GT(axis.direction().dot(axis.centre - c.dot), 0) << "points away from the dot " << c.what;
        }
    }
}

TEST(FingerGrouping, AGroupThatTheCleanUpEmptiesGoesWithItsTilt)
{
    // The line through four scattered bars passes between them, far from each.
    FingerSegments scattered = bar_row({100, 100}, 1);
    for (const cv::Point2f top : {cv::Point2f(300, 100), cv::Point2f(100, 250), cv::Point2f(300, 250)})
        scattered.push_back(bar_row(top, 1).front());
    FingerGroups fused;
    std::vector<float> tilts;
    fuse_finger_groups({}, {scattered, bar_row({2000, 100}, 7), bar_row({2084, 100}, 7)}, fused, tilts, 30);
    ASSERT_EQ(fused.size(), 1u);
    EXPECT_EQ(fused[0].size(), 14u);
    ASSERT_EQ(tilts.size(), 1u);
    EXPECT_FALSE(std::isnan(tilts[0]));
}

TEST(FingerGrouping, ATiltNeedsTwelveBarsOnATightEllipseAndGrowsWithItsRoundness)
{
    // Level bars 30 long whose middles lie on an ellipse about (500, 500), its half-axes `across` wide and 20 high.
    // Up to 13 / 11 of elongation the finger stands upright (a tilt of a right angle); beyond, the tilt is the arc sine
    // of 13 / 11 over the elongation. The ellipse may be at most 6 dots across.
    struct Case {
        int bars;
        float across;
        float dot;
        float tilt;
    };
    const float upright = static_cast<float>(CV_PI / 2);
    for (const Case& c : {Case{11, 20, 10, 0}, Case{12, 20, 10, upright}, Case{12, 23, 10, upright},
                          Case{12, 30, 10, std::asin(13.0f / 11 * 20 / 30)}, Case{12, 20, 6, 0}}) {
        SCOPED_TRACE(testing::Message() << c.bars << " bars, " << c.across << " across, dot " << c.dot);
        FingerSegments bars;
        for (int i = 0; i < c.bars; ++i) {
            const double turn = CV_2PI * i / c.bars;
            const cv::Point2f middle(500 + c.across * static_cast<float>(std::cos(turn)),
                                     500 + 20 * static_cast<float>(std::sin(turn)));
            bars.push_back(FingerEdgeSegment::between(middle - cv::Point2f(15, 0), middle + cv::Point2f(15, 0)));
        }
        FingerGroups fused;
        std::vector<float> tilts;
        fuse_finger_groups({}, {bars}, fused, tilts, c.dot);
        ASSERT_EQ(tilts.size(), 1u);
        EXPECT_NEAR(std::abs(tilts[0]), c.tilt, 1e-3);
    }
}

TEST(FingerMask, WithoutAShadowContourTheShapesRemain)
{
    // The second finger lies outside the image, so nothing hangs from the top edge of its search region.
    const cv::Mat image(300, 300, CV_8UC3, cv::Scalar::all(230));
    std::vector<float> tilts{2, 0};
    cv::Mat mask;
    std::vector<FingerAxis> axes;
    build_refined_finger_mask(image, {bar_row({100, 100}, 7), bar_row({2000, 100}, 7)}, tilts, mask, axes, 30);
    EXPECT_EQ(mask.at<uchar>(120, 136), 1);
    EXPECT_EQ(axes.size(), 2u);
    EXPECT_NEAR(tilts[0], 70 * CV_PI / 180, 1e-6);
}

TEST(FingerMask, AnUntiltedFingersShapesStandWhereTheirFactorsPutThem)
{
    // Five level bars 40 long about (1000, 500), dots of 20: with no tilt the tip lies 3.3 bar lengths (0.4 + 2.3 +
    // 0.6) towards the tip, at x 868, and reaches 2.2 bar lengths beyond, to 780, and 4.2 dots up and down. The body
    // is 10.5 dots high from there to 1132; the hand is an ellipse 5 bar lengths towards the hand, 300 high and 6 bar
    // lengths long, to 1440.
    FingerSegments bars;
    for (int i = 0; i < 5; ++i)
        bars.push_back(FingerEdgeSegment::between({980, 480.0f + 10 * i}, {1020, 480.0f + 10 * i}));
    std::vector<float> tilts{0};
    cv::Mat mask;
    std::vector<FingerAxis> axes;
    build_finger_shape_mask(cv::Mat(1000, 2000, CV_8UC3), {bars}, tilts, mask, axes, 20);
    const auto first_set = [&](const cv::Mat& line) {
        std::vector<cv::Point> set;
        cv::findNonZero(line, set);
        return set.empty() ? -1 : (line.rows == 1 ? set.front().x : set.front().y);
    };
    const auto last_set = [&](const cv::Mat& row) {
        std::vector<cv::Point> set;
        cv::findNonZero(row, set);
        return set.empty() ? -1 : set.back().x;
    };
    EXPECT_NEAR(first_set(mask.row(500)), 780, 1);
    EXPECT_NEAR(last_set(mask.row(500)), 1440, 1);
    // Left of the body only the tip: 84 x sqrt(1 - (48 / 88)^2) = 70 above the middle at column 820.
    EXPECT_NEAR(first_set(mask.col(820)), 430, 1);
    EXPECT_NEAR(first_set(mask.col(900)), 395, 1);
    EXPECT_NEAR(first_set(mask.col(1200)), 200, 1);
    EXPECT_EQ(axes.size(), 1u);
}

TEST(FingerMask, TheRefinedMaskClosesNarrowGapsToDarkPrintAndReaches19PixelsBelowTheHand)
{
    // Five bars 20 long pointing down about (400, 300), dots of 10. The body is 76 wide, to column 438; the hand
    // ellipse is 100 high about row 400, so it ends at row 500. A dark stripe from the top of the search region, 9
    // columns to the right of the body, is joined to the finger by the closing with a disc of 11; one 11 columns away
    // is not. Every finger pixel then reaches 19 rows further down.
    FingerSegments bars;
    for (int i = 0; i < 5; ++i)
        bars.push_back(FingerEdgeSegment::between({376.0f + 12 * i, 290}, {376.0f + 12 * i, 310}));
    struct Case {
        int gap;
        uchar joined;
    };
    for (const Case& c : {Case{0, 0}, Case{9, 1}, Case{11, 0}}) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap);
        cv::Mat image(900, 800, CV_8UC3, cv::Scalar::all(255));
        if (c.gap > 0)
            image(cv::Rect(439 + c.gap, 200, 10, 200)).setTo(cv::Scalar::all(30));
        std::vector<float> tilts{0};
        cv::Mat mask;
        std::vector<FingerAxis> axes;
        build_refined_finger_mask(image, {bars}, tilts, mask, axes, 10);
        EXPECT_EQ(mask.at<uchar>(280, 438), 1);
        EXPECT_EQ(mask.at<uchar>(280, 439 + c.gap / 2), c.joined);
        std::vector<cv::Point> column;
        cv::findNonZero(mask.col(400), column);
        ASSERT_FALSE(column.empty());
        EXPECT_EQ(column.back().y, 519);
    }
}

TEST(ColumnFill, RampsQuadraticallyFromTheUpperEnd)
{
    cv::Mat image(140, 30, CV_8UC3, cv::Scalar::all(200));
    image.rowRange(40, 100).setTo(kYellow);
    image.rowRange(100, 140).setTo(cv::Scalar::all(40));
    cv::Mat mask = cv::Mat::zeros(image.size(), CV_8UC1);
    mask(cv::Rect(5, 20, 20, 101)).setTo(1);

    cv::Mat filled;
    fill_finger_columns(image, filled, mask);
    EXPECT_EQ(filled.at<cv::Vec3b>(20, 10), cv::Vec3b::all(200));
    EXPECT_EQ(filled.at<cv::Vec3b>(70, 10), cv::Vec3b::all(160));
    EXPECT_EQ(filled.at<cv::Vec3b>(110, 10), cv::Vec3b::all(70));
    EXPECT_TRUE(identical(filled.colRange(0, 5), image.colRange(0, 5)));

    // A notch in the region is a gap in its columns.
    mask(cv::Rect(15, 60, 10, 20)).setTo(0);
    fill_finger_columns(image, filled, mask);
    EXPECT_EQ(filled.at<cv::Vec3b>(70, 20), cv::Vec3b::all(160));
    fill_finger_runs(image, filled, mask);
    EXPECT_EQ(filled.at<cv::Vec3b>(70, 20), image.at<cv::Vec3b>(70, 20));
    EXPECT_EQ(filled.at<cv::Vec3b>(70, 10), cv::Vec3b::all(160));

    // The end colour is the median of 11 x 11 in the region's box. Where a notch starts the mask at row 30, rows 25
    // and 31 to 35 are dark and 26 to 30 light, six against five; a window of 9 would see five light rows and four.
    cv::Mat striped(140, 30, CV_8UC3, cv::Scalar::all(200));
    striped.row(25).setTo(cv::Scalar::all(40));
    striped.rowRange(31, 36).setTo(cv::Scalar::all(40));
    mask.setTo(0);
    mask(cv::Rect(5, 20, 20, 101)).setTo(1);
    mask(cv::Rect(8, 20, 5, 10)).setTo(0);
    fill_finger_columns(striped, filled, mask);
    EXPECT_EQ(filled.at<cv::Vec3b>(30, 10), cv::Vec3b::all(40));
}

} // namespace
} // namespace skcv::test
