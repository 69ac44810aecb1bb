#include "skcv_scan/dewarp/DewarpInfoExtractParamsCV.h"
#include "skcv_scan/dewarp/LaserDewarperV2.h"
#include "skcv_scan/dewarp/center_line.h"
#include "skcv_scan/dewarp/column_map.h"
#include "skcv_scan/dewarp/laser_curves.h"
#include "skcv_scan/dewarp/line_heights.h"
#include "skcv_scan/dewarp/merged_curves.h"
#include "skcv_scan/dewarp/page_crop.h"
#include "skcv_scan/dewarp/smooth_curves.h"
#include "skcv_scan/dewarp/work_frame.h"
#include "tests/skcv_scan/dewarp/support.h"

#include <gtest/gtest.h>

#include <optional>

namespace skcv {
namespace {

CurveLine level(float row, int first = 0, int last = 1535)
{
    return {sample_columns({{0, row}}, first, last)};
}

TEST(LaserCurves, FillingCoversTheWholeColumnsBetweenTheEnds)
{
    EXPECT_EQ(get_filled_curve({{{2.5f, 5}, {4.5f, 9}, {5, 0}}}).m_line, (CurvePoints{{3, 6}, {4, 8}, {5, 0}}));
    EXPECT_EQ(get_filled_curve({{{3, 7}}}).m_line, (CurvePoints{{3, 7}}));
    EXPECT_THROW(std::ignore = get_filled_curve({{{4.2f, 0}, {4.8f, 0}}}), cv::Exception);
    EXPECT_EQ(sample_columns({{-2, 0}, {2, 4}}, 0, 3), (CurvePoints{{0, 2}, {1, 3}, {2, 4}, {3, 4}}));
}

TEST(LaserCurves, TurningAndFillingIntoKeptLinesGivesWhatNewOnesWould)
{
    // From long to short, and past a curve that fails, so that what the kept lines held before shows if it is left.
    CurveLine wavy;
    for (int i = 0; i < 5000; ++i)
        wavy.m_line.emplace_back(static_cast<float>(i) * 0.3f, 576 + 40 * std::sin(static_cast<float>(i) / 90));
    const std::vector<CurveLine> curves{wavy,       level(300), {{{4.2f, 0}, {4.8f, 0}}}, level(852, 700, 703),
                                        {{{3, 7}}}, {}};
    CurvePoints turned;
    CurvePoints filled;
    for (const double angle : {0.0, 7.5, -13.0}) {
        const cv::Mat turn = work_rotation(angle);
        for (const CurveLine& curve : curves) {
            std::optional<CurvePoints> expected;
            try {
                expected = get_filled_curve(get_rot_curve(curve, turn)).m_line;
            } catch (const cv::Exception&) {
            }
            if (expected) {
                fill_turned(curve, turn, turned, filled);
                EXPECT_EQ(filled, *expected) << angle << " " << curve.m_line.size();
            } else {
                EXPECT_THROW(fill_turned(curve, turn, turned, filled), cv::Exception) << curve.m_line.size();
            }
        }
    }
    EXPECT_THROW(fill_turned(wavy, cv::Mat::eye(2, 3, CV_32F), turned, filled), cv::Exception);
}

TEST(LaserCurves, StartPointsNeedThreeLinesAHundredRowsApart)
{
    const auto starts = [](int spacing, int hint) {
        cv::Mat mask = cv::Mat::zeros(400, 1000, CV_8U);
        for (int line = 0; line < 3; ++line)
            mask.row(50 + line * spacing).setTo(1);
        std::vector<cv::Point> left, right;
        get_reliable_points(mask, {100, 900}, left, right, hint);
        return std::pair(left.at(2), right.at(0));
    };
    EXPECT_EQ(starts(100, -1), std::pair(cv::Point(300, 250), cv::Point(699, 50)));
    EXPECT_EQ(starts(100, 300), std::pair(cv::Point(200, 250), cv::Point(399, 50)));
    EXPECT_THROW(starts(99, -1), cv::Exception);
    EXPECT_THROW(starts(100, 950), cv::Exception);

    // A start column shows all three lines, and so do its three neighbours on each side: here the middle line shows
    // only in three runs of columns.
    for (const auto& [width, found] : {std::pair{7, true}, {6, false}}) {
        cv::Mat mask = cv::Mat::zeros(400, 1000, CV_8U);
        mask.row(50).setTo(1);
        mask.row(250).setTo(1);
        for (const int start : {200, 450, 700})
            mask.row(150).colRange(start, start + width).setTo(1);
        std::vector<cv::Point> left, right;
        bool thrown = false;
        try {
            get_reliable_points(mask, {100, 900}, left, right, -1);
        } catch (const cv::Exception&) {
            thrown = true;
        }
        EXPECT_EQ(!thrown, found) << width;
    }
}

TEST(LaserCurves, FollowingBridgesGapsButJumpsAtMostFortyRows)
{
    cv::Mat1b mask = cv::Mat1b::zeros(200, 10);
    mask(97, 1) = mask(103, 1) = mask(138, 2) = mask(137, 6) = mask(137, 8) = 1;
    CurvePoints points;
    extend_line(mask, {0, 100}, points, 1, 8);
    EXPECT_EQ(points, (CurvePoints{{1, 97}, {6, 137}}));
    EXPECT_EQ(skrim::test::failureCode([&] { extend_line(mask, {5, 100}, points, 1, 5); }), kLaserExtractError);
}

TEST(LaserCurves, MergingSettlesOverlapsAndBridgesGaps)
{
    CurveLine straying = level(300, 100, 860);
    for (cv::Point2f& point : straying.m_line)
        point.y += point.x > 760 ? 30 : 0;
    CurvePoints merged;
    merge_curve_pair(straying, level(300, 700, 1400), merged);
    EXPECT_EQ(merged, level(300).m_line);

    merged.clear();
    merge_curve_pair(level(300, 100, 700), level(400, 800, 1400), merged);
    EXPECT_EQ(merged.at(750), cv::Point2f(750, 350));

    merged.clear();
    merge_curve_pair(level(300, 1), level(400, 1), merged);
    EXPECT_EQ(merged.size(), 1536u) << "halves that agree nowhere";
}

TEST(LaserCurves, SmoothingReportsALineMissingOnTheLeftPageFirst)
{
    // The first line never reaches the right page, the second never the left one.
    const std::vector<CurveLine> merged{level(300, 0, 800), level(600, 900, 1535)};
    std::vector<CurveLine> left;
    std::vector<CurveLine> right;
    try {
        get_smooth_curves({{768, 0}, {768, 1151}}, merged, left, right);
        ADD_FAILURE() << "the lines were smoothed";
    } catch (const cv::Exception& error) {
        EXPECT_EQ(error.err, "L_upright_lines[i].m_line.size() > 0");
    }
}

TEST(CenterLine, RunsThroughTheDipsOrElseStraightDown)
{
    const auto lines_dipping_by = [](float rows, float column = 800) {
        std::vector<CurveLine> lines{level(300), level(576), level(852)};
        for (CurveLine& line : lines) {
            for (cv::Point2f& point : line.m_line)
                point.y += std::round(rows * std::exp(-std::abs(point.x - column - (point.y - 576) * 0.1f) / 40));
        }
        return lines;
    };
    // Lines that dip by two rows each are enough, as are those that dip by 25.
    CurvePoints line;
    for (const float rows : {25.f, 1.5f}) {
        get_center_line(lines_dipping_by(rows), {768, 576}, line);
        EXPECT_NEAR(line.at(0).x, 800 - 60, 6) << rows;
        EXPECT_NEAR(line.at(1).x, 800 + 55, 6) << rows;
    }

    // The dip is looked for within 300 columns of the centre: one 232 columns off is found, one 382 off is not.
    for (const auto& [column, found] : {std::pair{1000.f, true}, {1150.f, false}}) {
        get_center_line(lines_dipping_by(25, column), {768, 576}, line);
        const float middle = (line.at(0).x + line.at(1).x) / 2;
        if (found)
            EXPECT_NEAR(middle, column, 6);
        else
            EXPECT_LE(middle, 768 + 300);
    }

    const CurvePoints vertical{{760, 0}, {760, 1151}};
    for (const float rows : {0.f, 0.9f}) {
        get_center_line(lines_dipping_by(rows), {760, 576}, line);
        EXPECT_EQ(line, vertical) << rows;
    }

    const skrim::test::ScopedSwitch forced("_laser_dewarp_force_using_guide_line_b_", true);
    get_center_line(lines_dipping_by(25), {768, 576}, line);
    EXPECT_EQ(line, vertical);
    line.clear();
    get_center_line(lines_dipping_by(25), {768, 576}, line);
    EXPECT_EQ(line.size(), 2u) << "no guide line to force";
}

TEST(LaserCurves, TheSteepestStepIsFoundInItsDirection)
{
    const std::vector<int> values{0, 0, 0, 4, 8, 10, 10, 10, 9, 6, 5, 5, 5};
    EXPECT_EQ(search_max_local_step(values, 2, 10, 2, -1, 0.5f), 3);
    EXPECT_EQ(search_max_local_step(values, 2, 10, 2, 1, 0.5f), 9);
    EXPECT_THROW(std::ignore = search_max_local_step(values, 2, 10, 0, 1, 0.5f), cv::Exception);
}

TEST(ColumnMap, AFlatProfileIsOnlyStretchedAndNoCentreReadsOutsideIt)
{
    const std::vector<float> heights(1536, 5.f);
    const HeightProfile flat{heights, 5, 351.5f, 0.5f};
    const UnrolledColumns unrolled = unroll_columns(flat, {200, 768, 1300});
    EXPECT_NEAR(unrolled.sources.size(), 1536 * 1.05, 2);
    EXPECT_NEAR(unrolled.sources[420], 400, 0.01);
    // Going out from the gutter, the left end is the first flat column within 3 of it: column 213 shows 202.86.
    EXPECT_EQ(unrolled.pages.left, 213);
    EXPECT_NEAR(unrolled.pages.centre, 768 * 1.05, 2);
    EXPECT_NEAR(unrolled.pages.right, 1300 * 1.05, 4);

    for (const int centre : {10, 11, 1524})
        EXPECT_TRUE(cv::checkRange(unroll_columns(flat, {-50, centre, 2000}).sources, true, nullptr, -2, 1537));
    for (const int centre : {9, 1525})
        EXPECT_THROW(std::ignore = unroll_columns(flat, {0, centre, 1535}), SKCV_Exception);
}

TEST(ColumnMap, TheFlatSpreadShowsEachColumnOfThePaperOnceAndInOrder)
{
    // Paper whose height falls towards the gutter at column 768, by `depth` within about `reach` columns of it.
    const auto dipping = [](float top, float depth, float reach) {
        std::vector<float> heights(1536);
        for (int x = 0; x < 1536; ++x)
            heights[x] = top - depth * std::exp(-std::abs(x - 768) / reach);
        return heights;
    };
    // A flat sheet, a book whose gutter dips 25 units below its pages, and one that curls up steeply from the gutter.
    for (const std::vector<float>& heights : {dipping(5, 0, 1), dipping(40, 25, 60), dipping(80, 80, 25)}) {
        const UnrolledColumns unrolled =
            unroll_columns({heights, *std::ranges::max_element(heights), 351.5f, 0.5f}, {0, 768, 1535});
        const std::vector<float>& sources = unrolled.sources;
        for (std::size_t k = 1; k < sources.size(); ++k) {
            ASSERT_GT(sources[k], sources[k - 1]) << "flat column " << k << " of " << sources.size();
            // Nor is any paper passed over, but at the gutter's own column, which the gutter cut takes out.
            if (sources[k - 1] >= 769 || sources[k] <= 767) {
                ASSERT_LT(sources[k] - sources[k - 1], 1.f) << "flat column " << k << " of " << sources.size();
            }
        }
    }
}

TEST(ColumnMap, AVersionOneCalibrationSpacesColumnsNineTwentiethsOfAUnitOfHeight)
{
    // Every line of the table rises by 0.2 a grid column, so the page rises by 0.15 a work column; pictures of the
    // work size keep the flattened width in work columns.
    CalibrateParam calibration;
    for (CalibrationV1::Line& line : calibration.v1_data.lines)
        for (int k = 0; k < CalibrationV1::kGridColumns; ++k)
            line.columns[k] = {0, 0, 0.2f * static_cast<float>(k)};
    const cv::Size work(1536, 1152);
    LaserDewarperV2 dewarper(calibration, work, work);
    const auto level = [](float row) { return CurvePoints{{0, row}, {1535, row}}; };
    const cv::Mat still(work, CV_8UC3, cv::Scalar::all(128));
    cv::Mat rotated;
    cv::Mat flat;
    dewarper.get_rotated_src_and_curve(still, rotated, {768, 0, 768, 1151}, {level(300), level(576), level(852)});
    dewarper.calculate_heights();
    dewarper.calculate_height_surface();
    dewarper.calculate_uv_map_v1();
    dewarper.dewarp_by_uvmap(rotated, flat);

    CurvePoints middle_row;
    for (int x = 0; x < work.width; ++x)
        middle_row.emplace_back(static_cast<float>(x), 576.f);
    std::vector<float> heights;
    calculate_line_heights_v1(calibration, middle_row, heights, 0);
    const double highest = *std::ranges::max_element(heights);
    const auto width_at = [&](float pitch) {
        return unroll_columns({heights, highest, 351.5f, pitch}, {0, 768, 1535}).sources.size();
    };
    ASSERT_NE(width_at(0.45f), width_at(0.5f));
    EXPECT_EQ(static_cast<std::size_t>(flat.cols), width_at(0.45f));
}

TEST(LaserDewarper, AGutterAtEitherEndOfTheSpreadLeavesThePageBesideIt)
{
    // Without unrolling and crop the gutter stays in its column, and the 30 columns cut out around it may reach the
    // spread's first or last column.
    const skrim::test::ScopedSwitch rowsOnly("_dewarp_with_x_direction_correct_b_", false);
    const skrim::test::ScopedSwitch uncropped("_laser_dewarp_do_post_process", false);
    const CalibrateParam level_desk;
    const cv::Size work(1536, 1152);
    LaserDewarperV2 dewarper(level_desk, work, work);
    cv::Mat still(work, CV_8UC3);
    cv::randu(still, 0, 256);
    const std::vector<CurvePoints> curves{level(300).m_line, level(576).m_line, level(852).m_line};
    for (const auto& [gutter, kept] : {std::pair{15, cv::Range(30, 1536)}, std::pair{1521, cv::Range(0, 1506)}}) {
        std::vector<cv::Vec4f> lines{{}, {float(gutter), 0, float(gutter), 1151}, {}};
        cv::Mat laser;
        cv::Mat spread;
        dewarper.run(still, laser, spread, curves, lines);
        ASSERT_EQ(spread.size(), cv::Size(1506, 1152)) << gutter;
        EXPECT_EQ(cv::norm(spread, still.colRange(kept), cv::NORM_INF), 0) << gutter;
        EXPECT_EQ(lines[1][0], float(gutter - 15)) << gutter;
    }
}

TEST(PageCrop, MarginsStopAtTheImageBorder)
{
    EXPECT_EQ(widened_crop({100, 900, 50, 700}, {10, 20}, {1000, 800}), cv::Rect(90, 30, 820, 690));
    EXPECT_EQ(widened_crop({100, 900, 50, 700}, {500, INT_MAX}, {1000, 800}), cv::Rect(0, 0, 999, 799));
}

TEST(PageCrop, ColumnsCutOutLeaveTheOthersSideBySideInTheSamePixels)
{
    // A spread of random colours, cropped first as the desk is, so that its rows lie apart; tall enough for several
    // bands of rows.
    cv::Mat3b whole(300, 420);
    cv::randu(whole, cv::Scalar::all(0), cv::Scalar::all(256));
    const cv::Rect crop(7, 3, 400, 290);
    struct Case {
        const char* what;
        cv::Range cut;
    };
    for (const Case& test : {Case{"the gutter", {185, 215}}, Case{"at the left side", {0, 9}},
                             Case{"to the right side", {390, 400}}, Case{"nothing", {50, 50}}}) {
        const cv::Mat spread = whole(crop);
        cv::Mat expected(spread.rows, spread.cols - test.cut.size(), spread.type());
        for (int x = 0; x < expected.cols; ++x)
            spread.col(x < test.cut.start ? x : x + test.cut.size()).copyTo(expected.col(x));
        cv::Mat cut = whole.clone()(crop);
        const uchar* const pixels = cut.data;
        cut_out_columns(cut, test.cut);
        EXPECT_EQ(cut.data, pixels) << test.what;
        ASSERT_EQ(cut.size(), expected.size()) << test.what;
        EXPECT_EQ(cv::norm(cut, expected, cv::NORM_INF), 0) << test.what;
    }
}

TEST(PageCrop, PageLinesHaveMoreBrightPixelsThanAShareOfTheWidth)
{
    // A grey spread 900 wide: a row is page with more than 270 pixels (0.3 of the width) above grey 50 of the range
    // stretched to 0..255, a column with more than 216 (0.24). The search ends 300 lines in.
    cv::Mat1b grey = cv::Mat1b::zeros(600, 900);
    grey(cv::Rect(100, 100, 600, 350)) = 255;
    grey(cv::Rect(100, 400, 600, 50)) = 60;  // still page: rows 400 to 449
    grey(cv::Rect(100, 50, 300, 50)) = 255;  // 300 in a row: rows 50 to 99
    grey(cv::Rect(50, 200, 50, 230)) = 255;  // 230 in a column: columns 50 to 99
    grey(cv::Rect(750, 100, 50, 200)) = 255; // 200 in a column and 50 in a row: desk
    grey(cv::Rect(100, 20, 250, 20)) = 255;  // 250 in a row: desk
    const DeskMargins desk = find_desk_margins(grey);
    EXPECT_EQ(desk.top, 50);
    EXPECT_EQ(desk.bottom, 600 - 450);
    EXPECT_EQ(desk.left, 50);
    EXPECT_EQ(desk.right, 900 - 700);
}

TEST(PageCrop, TheSpreadIsTurnedOnlyWhenItsUprightLinesAgreeWithinADegree)
{
    // Bright bars on black, each leaning by its own angle: three of 1.6, 1.0 and 0.4 degrees stray from their mean by
    // 0.4 on average, two of 0 and 4 by 2.
    const auto spread = [](const std::vector<double>& leans) {
        cv::Mat3b image = cv::Mat3b::zeros(720, 960);
        int x = 200;
        for (const double lean : leans) {
            const double shift = 500 * std::tan(lean * CV_PI / 180);
            const std::vector<cv::Point> bar{
                {x, 110}, {x + 60, 110}, {x + 60 - cvRound(shift), 610}, {x - cvRound(shift), 610}};
            cv::fillConvexPoly(image, bar, cv::Scalar::all(230), cv::LINE_AA);
            x += 200;
        }
        return image;
    };
    const std::pair<std::vector<double>, bool> cases[] = {{{1.6, 1.0, 0.4}, true}, {{0, 4}, false}};
    for (const auto& [leans, turned] : cases) {
        const cv::Mat3b before = spread(leans);
        cv::Mat image = before.clone();
        cv::Mat grey;
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
        straighten_by_segments(image, grey);
        EXPECT_EQ(cv::norm(image, before, cv::NORM_INF) > 0, turned) << leans.front();
    }
}

TEST(GuideLines, AreDrawnToScale)
{
    DewarpInfoExtractParamsCV guides{.centerLine = {200, 0, 200, 100},
                                     .leftPageLaserCurvePtss = {{{20, 40}, {120, 40}}}};
    cv::Mat3b image = cv::Mat3b::zeros(200, 200);
    guides.draw_to_image(image, 0.5f, 2);
    EXPECT_EQ(image(150, 100), cv::Vec3b(0, 255, 255));
    EXPECT_EQ(image(80, 35), cv::Vec3b(0, 0, 255));
}

} // namespace
} // namespace skcv
