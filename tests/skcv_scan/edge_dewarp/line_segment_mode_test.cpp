#include "skcv_scan/base/params.h"
#include "skcv_scan/edge_dewarp/border_edge_curves.h"
#include "skcv_scan/edge_dewarp/border_edge_stats.h"
#include "skcv_scan/edge_dewarp/border_finder.h"
#include "skcv_scan/edge_dewarp/border_sides.h"
#include "skcv_scan/edge_dewarp/border_spine.h"
#include "skcv_scan/edge_dewarp/edge_extraction.h"
#include "skcv_scan/edge_dewarp/spline.h"
#include "skcv_scan/edge_dewarp/upright_segments.h"
#include "tests/skcv_scan/logged_lines.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>
#include <numbers>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

/// A bright two-page spread on black whose edges dip toward the gutter, with lines of text and sensor noise, turned
/// so that it leans by `degrees` (upper end right when positive).
cv::Mat drawn_spread(double degrees)
{
    const cv::Size size(2400, 1800);
    cv::Mat image(size, CV_8UC3, cv::Scalar::all(12));
    const int left = 300;
    const int right = 2100;
    const int gutter = 1200;
    std::vector<cv::Point> outline;
    for (int x = left; x <= right; x += 10) {
        const double dip = 40 * std::exp(-std::abs(x - gutter) / 120.0);
        outline.emplace_back(x, static_cast<int>(250 + dip + 0.00002 * std::pow(x - gutter, 2)));
    }
    for (int x = right; x >= left; x -= 10) {
        const double rise = 30 * std::exp(-std::abs(x - gutter) / 120.0);
        outline.emplace_back(x, static_cast<int>(1550 - rise - 0.00002 * std::pow(x - gutter, 2)));
    }
    cv::fillPoly(image, std::vector{outline}, cv::Scalar(215, 222, 226));
    for (int y = 400; y < 1450; y += 45) {
        cv::rectangle(image, cv::Rect(left + 90, y, gutter - left - 180, 14), cv::Scalar::all(60), cv::FILLED);
        cv::rectangle(image, cv::Rect(gutter + 90, y, right - gutter - 180, 14), cv::Scalar::all(60), cv::FILLED);
    }
    cv::line(image, {gutter, 300}, {gutter, 1510}, cv::Scalar::all(150), 3);
    cv::Mat noise(size, CV_16SC3);
    cv::theRNG().state = 7;
    cv::randn(noise, 0, 8);
    cv::Mat noisy;
    image.convertTo(noisy, CV_16SC3);
    noisy += noise;
    noisy.convertTo(image, CV_8UC3);
    cv::warpAffine(image, image, cv::getRotationMatrix2D(cv::Point2f(1200, 900), -degrees, 1), size, cv::INTER_LINEAR,
                   cv::BORDER_CONSTANT, cv::Scalar::all(0));
    return image;
}

/// Degrees by which the line leans from the upright, positive when its upper end lies right.
double lean_of(const Points& line)
{
    return std::atan2(line[0].x - line[1].x, line[1].y - line[0].y) * 180 / std::numbers::pi;
}

/// The lean of the left border of the bright page, fitted to its first bright pixel in each row of the middle.
double left_border_lean(const cv::Mat& image)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    double sy = 0, sx = 0, syy = 0, sxy = 0, n = 0;
    for (int y = grey.rows / 3; y < 2 * grey.rows / 3; y += 10) {
        int x = 0;
        while (x < grey.cols && grey.at<unsigned char>(y, x) < 128)
            ++x;
        sy += y, sx += x, syy += double(y) * y, sxy += double(x) * y, ++n;
    }
    const double slope = (n * sxy - sx * sy) / (n * syy - sy * sy);
    return std::atan(-slope) * 180 / std::numbers::pi;
}

TEST(LineSegmentMode, StraightensASpreadTiltedThreeDegrees)
{
    for (const auto& [tilt, size] : {std::pair{3.0, cv::Size(2400, 1800)}, std::pair{-3.0, cv::Size(4608, 3456)}}) {
        SCOPED_TRACE(tilt);
        cv::Mat image;
        cv::resize(drawn_spread(tilt), image, size);
        const float scale = static_cast<float>(size.width) / 2400;
        ASSERT_NEAR(left_border_lean(image), tilt, 0.3) << "the drawing itself";
        Points left, centre, right;
        EdgeCurves curves, controls;
        ASSERT_EQ(a3_edge_extract(image, left, centre, right, curves, controls, true, false, false), 0);
        EXPECT_NEAR(left_border_lean(image), 0, 0.5);
        ASSERT_EQ(left.size(), 2u);
        ASSERT_EQ(centre.size(), 2u);
        ASSERT_EQ(right.size(), 2u);
        for (const Points* line : {&left, &centre, &right})
            EXPECT_NEAR(lean_of(*line), 0, 0.5);
        // Two pages, not the single-page fallback: the spine at the gutter and the sides at the pages' sides.
        EXPECT_NEAR(centre[0].x, 1200 * scale, 30 * scale);
        EXPECT_NEAR(left[0].x, 300 * scale, 20 * scale);
        EXPECT_NEAR(right[0].x, 2100 * scale, 20 * scale);
        ASSERT_EQ(curves.size(), 4u);
        ASSERT_EQ(controls.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_GT(curves[i].size(), static_cast<std::size_t>(800 * scale));
            EXPECT_GE(controls[i].size(), 3u);
            EXPECT_TRUE(std::ranges::is_sorted(curves[i], {}, &cv::Point2f::x));
        }
        // The right page's top edge dips toward the gutter.
        EXPECT_GT(curves[0].front().y, curves[0].back().y + 15 * scale);
    }
}

/// The ends of each edge of the single-page fallback, in curve-set order, for a page with these corners: halves of
/// its top and bottom, split at the middle, each from left to right.
std::vector<std::pair<cv::Point2f, cv::Point2f>> halves(cv::Point2f top_left, cv::Point2f top_right,
                                                        cv::Point2f bottom_left, cv::Point2f bottom_right)
{
    const cv::Point2f middle_top = (top_left + top_right) * 0.5f;
    const cv::Point2f middle_bottom = (bottom_left + bottom_right) * 0.5f;
    return {
        {middle_top, top_right}, {middle_bottom, bottom_right}, {top_left, middle_top}, {bottom_left, middle_bottom}};
}

TEST(LineSegmentMode, ABlankFrameGivesTheWholeFrameAsOnePageAndSaysSo)
{
    // The corner detector takes a frame without edges whole, out to its far borders.
    const cv::Point2f last(2400, 1800);
    const auto expected = halves({0, 0}, {last.x, 0}, {0, last.y}, last);
    for (const int level : {0, 255}) {
        SCOPED_TRACE(level);
        cv::Mat image(1800, 2400, CV_8UC3, cv::Scalar::all(level));
        Points left, centre, right;
        EdgeCurves curves, controls;
        LoggedLines errors(google::GLOG_ERROR);
        ASSERT_EQ(a3_edge_extract(image, left, centre, right, curves, controls, true, false, true), 0);
        EXPECT_EQ(errors.lines,
                  std::vector<std::string>{
                      "Failed in skcv_v2::DewarpPrepare::primary_prepare! Use single page for final result! -1"});
        EXPECT_EQ(left, (Points{{0, 0}, {0, last.y}}));
        EXPECT_EQ(centre, (Points{{last.x / 2, 0}, {last.x / 2, last.y}}));
        EXPECT_EQ(right, (Points{{last.x, 0}, last}));
        ASSERT_EQ(curves.size(), 4u);
        ASSERT_EQ(controls.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(curves[i].size(), 100u);
            ASSERT_EQ(controls[i].size(), 8u);
            for (const Points* points : {&curves[i], &controls[i]}) {
                EXPECT_EQ(points->front(), expected[i].first);
                EXPECT_EQ(points->back(), expected[i].second);
                EXPECT_TRUE(std::ranges::is_sorted(*points, {}, &cv::Point2f::x));
            }
        }
    }
}

TEST(SinglePageFallback, SplitsThePageThatTheCornerDetectorFinds)
{
    // A light sheet on the dark desk, leaning a little: the edges are its sides, not the frame's.
    cv::Mat image(1200, 1600, CV_8UC3, cv::Scalar::all(15));
    std::vector<cv::Point> sheet; // clockwise from the top-left
    const double turn = 2 * std::numbers::pi / 180;
    for (const auto& [x, y] : {std::pair{-500, -380}, {500, -380}, {500, 380}, {-500, 380}})
        sheet.emplace_back(cvRound(800 + x * std::cos(turn) - y * std::sin(turn)),
                           cvRound(600 + x * std::sin(turn) + y * std::cos(turn)));
    cv::fillConvexPoly(image, sheet, cv::Scalar(210, 215, 220));
    Points left, centre, right;
    EdgeCurves curves(2), controls;
    single_page_edges(image, left, centre, right, curves, controls);
    ASSERT_EQ(left.size(), 2u);
    ASSERT_EQ(right.size(), 2u);
    const auto near = [](cv::Point2f found, cv::Point drawn) { return cv::norm(found - cv::Point2f(drawn)) < 12; };
    EXPECT_TRUE(near(left[0], sheet[0])) << left[0];
    EXPECT_TRUE(near(right[0], sheet[1])) << right[0];
    EXPECT_TRUE(near(right[1], sheet[2])) << right[1];
    EXPECT_TRUE(near(left[1], sheet[3])) << left[1];
    const auto expected = halves(left[0], right[0], left[1], right[1]);
    EXPECT_EQ(centre, (Points{expected[0].first, expected[1].first}));
    ASSERT_EQ(curves.size(), 4u);
    ASSERT_EQ(controls.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(curves[i].front(), expected[i].first) << i;
        EXPECT_EQ(curves[i].back(), expected[i].second) << i;
        EXPECT_EQ(controls[i].front(), expected[i].first) << i;
        EXPECT_EQ(controls[i].back(), expected[i].second) << i;
    }
}

TEST(SinglePageFallback, KeepsToTheDetectionAreaOfTheCut)
{
    // The sheet lies in the left half; the area lets the search see only the right half, where it finds no page.
    cv::Mat image(1200, 1600, CV_8UC3, cv::Scalar::all(15));
    image(cv::Rect(100, 150, 600, 900)).setTo(cv::Scalar(210, 215, 220));
    cfg::set_param("__single_detect_area_xmin_f__", 0.5f);
    Points left, centre, right;
    EdgeCurves curves, controls;
    single_page_edges(image, left, centre, right, curves, controls);
    cfg::set_param("__single_detect_area_xmin_f__", 0.0f);
    ASSERT_EQ(left.size(), 2u);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(left[0], cv::Point2f(800, 0));
    EXPECT_EQ(left[1].x, 800);
    EXPECT_GE(right[0].x, 1599);

    single_page_edges(image, left, centre, right, curves, controls);
    EXPECT_NEAR(left.at(0).x, 100, 12);
    EXPECT_NEAR(right.at(0).x, 700, 12);
}

TEST(LineSegmentMode, OddFramesGiveFourFiniteEdges)
{
    cv::Mat noise(1800, 2400, CV_8UC3);
    cv::randu(noise, 0, 255);
    cv::Mat half(1800, 2400, CV_8UC3, cv::Scalar::all(0));
    half.colRange(0, 1200).setTo(cv::Scalar::all(220));
    cv::Mat column(1800, 2400, CV_8UC3, cv::Scalar::all(0));
    column.col(1000).setTo(cv::Scalar::all(255));
    cv::Mat tiny(60, 80, CV_8UC3, cv::Scalar::all(0));
    tiny(cv::Rect(10, 10, 60, 40)).setTo(cv::Scalar::all(220));
    cv::Mat tall(4000, 3000, CV_8UC3, cv::Scalar::all(0));
    tall(cv::Rect(300, 800, 2400, 2400)).setTo(cv::Scalar::all(220));
    for (cv::Mat* image : {&noise, &half, &column, &tiny, &tall}) {
        Points left, centre, right;
        EdgeCurves curves, controls;
        ASSERT_EQ(a3_edge_extract(*image, left, centre, right, curves, controls, true, false, true), 0);
        ASSERT_EQ(curves.size(), 4u);
        ASSERT_EQ(controls.size(), 4u);
        ASSERT_EQ(centre.size(), 2u);
        for (const Points& curve : curves) {
            EXPECT_FALSE(curve.empty());
            EXPECT_TRUE(are_pixel_positions(curve));
        }
    }
}

TEST(UprightSegments, TiltsHoldForImagesOfEveryShapeInAnyOrder)
{
    // An upright bar turned so that it leans by 2 degrees, in a wide image and then in a tall one.
    for (const cv::Size size : {cv::Size(1600, 1200), cv::Size(1200, 1600), cv::Size(1600, 1200)}) {
        cv::Mat grey = cv::Mat::zeros(size, CV_8U);
        grey(cv::Rect(size.width / 2 - 100, size.height / 4, 200, size.height / 2)).setTo(220);
        cv::warpAffine(grey, grey, cv::getRotationMatrix2D(cv::Point2f(size / 2), -2, 1), size);
        Segments segments;
        detect_upright_segments(grey, segments, 5);
        ASSERT_EQ(segments.size(), 2u) << size;
        for (const cv::Vec4f& segment : segments)
            EXPECT_NEAR(segment_tilt(upper_end_first(segment)), 2, 0.2) << size;
    }
    // The limit is exclusive: a segment as tilted as the limit is left out, one float step above it is taken.
    {
        cv::Mat grey = cv::Mat::zeros(720, 960, CV_8U);
        grey(cv::Rect(380, 180, 200, 360)).setTo(220);
        cv::warpAffine(grey, grey, cv::getRotationMatrix2D(cv::Point2f(480, 360), -3, 1), grey.size());
        Segments found;
        detect_upright_segments(grey, found, 10);
        ASSERT_FALSE(found.empty());
        for (const cv::Vec4f& segment : found) {
            const float tilt = std::abs(segment_tilt(upper_end_first(segment)));
            const auto kept = [&](float limit) {
                Segments segments;
                detect_upright_segments(grey, segments, limit);
                return std::ranges::count(segments, segment);
            };
            EXPECT_EQ(kept(tilt), 0) << tilt;
            EXPECT_EQ(kept(std::nextafter(tilt, 90.f)), 1) << tilt;
        }
    }
    Segments none;
    detect_upright_segments(cv::Mat::zeros(600, 800, CV_8U), none, 5);
    EXPECT_TRUE(none.empty());
    int index = 0;
    float distance = 0;
    EXPECT_EQ(nearest_segment_line({1, 1}, none, index, distance), -1);
    EXPECT_EQ(nearest_segment_line({13, 50}, {{0, 0, 0, 100}, {10, 0, 10, 100}, {20, 0, 20, 100}}, index, distance), 0);
    EXPECT_EQ(index, 1);
    EXPECT_FLOAT_EQ(distance, 3);
}

TEST(UprightSegments, EdgesLessThanEightPixelsApartBecomeOne)
{
    // Bars one above the other, shifted sideways: each of their upright edges is a segment, and the edges of a pair
    // are merged when they lie less than 8 pixels apart.
    // Edges turned against each other by 0.3 degrees or more stay apart: 0.2 degrees merge, 0.4 do not.
    struct Case {
        int shift;
        double turn;
        std::size_t segments;
    };
    for (const Case& c : {Case{0, 0, 2}, {7, 0, 2}, {9, 0, 4}, {0, 0.2, 2}, {0, 0.4, 4}, {0, 0.6, 4}}) {
        cv::Mat grey = cv::Mat::zeros(720, 960, CV_8U);
        grey(cv::Rect(400, 100, 200, 230)).setTo(220);
        const double lean = 230 * std::tan(c.turn * std::numbers::pi / 180);
        const cv::Point2d lower_bar[] = {
            {400.0 + c.shift, 390}, {599.0 + c.shift, 390}, {599 + c.shift + lean, 619}, {400 + c.shift + lean, 619}};
        std::vector<cv::Point> corners;
        for (const cv::Point2d& corner : lower_bar)
            corners.emplace_back(cv::Point(cvRound(corner.x * 16), cvRound(corner.y * 16)));
        cv::fillConvexPoly(grey, corners, 220, cv::LINE_AA, 4);
        Segments segments;
        detect_upright_segments(grey, segments, 5);
        EXPECT_EQ(segments.size(), c.segments) << c.shift << " " << c.turn;
        if (segments.size() == 2) {
            for (const cv::Vec4f& segment : segments) {
                EXPECT_NEAR(std::min(segment[1], segment[3]), 100, 2) << c.shift;
                EXPECT_NEAR(std::max(segment[1], segment[3]), 620, 2) << c.shift;
            }
        }
    }
}

TEST(BorderEdgeStats, RunsAndEndsOfAnEdge)
{
    const cv::Vec4f bounds(0, 100, 0, 100);
    // Runs break where y steps by the largest step or more; only runs of five or more samples stay.
    Points samples{{0, 10}, {3, 11}, {6, 12}, {9, 13}, {12, 14}, {15, 18}, {18, 18}, {21, 18}, {24, 18}};
    Points grouped;
    group_edge_samples(samples, grouped, 4, 4, bounds);
    EXPECT_EQ(grouped, (Points{{0, 10}, {3, 11}, {6, 12}, {9, 13}, {12, 14}}));

    // The edge falls away by more than the least jump near each end; a jump in the middle is passed over.
    Points edge{{5, 80}, {10, 20}, {20, 20}, {45, 20}, {50, 60}, {60, 60}, {75, 60}, {80, 60}, {90, 5}};
    cv::Point2f left_end;
    cv::Point2f right_end;
    find_edge_ends(edge, left_end, right_end, 4, 36, bounds);
    EXPECT_EQ(left_end, cv::Point2f(10, 20));
    EXPECT_EQ(right_end, cv::Point2f(80, 60));
    EXPECT_EQ(edge.front(), cv::Point2f(10, 20));
    EXPECT_EQ(edge.back(), cv::Point2f(80, 60));
}

TEST(BorderEdgeStats, AnEdgeKeepsRunsOfFiveSamplesOrMore)
{
    // A bright page with a tab on its top edge 30 rows high: the tab's samples, every third column, form a run of
    // their own (samples of a run lie less than 1600 / 400 rows apart), which stays with five samples and goes with
    // four.
    for (const auto& [tab, kept] : {std::pair{cv::Range(594, 606), false}, {cv::Range(591, 606), true}}) {
        cv::Mat image = cv::Mat::zeros(1600, 1200, CV_8UC3);
        image(cv::Rect(200, 300, 800, 1000)) = cv::Scalar::all(220);
        image(cv::Range(270, 300), tab) = cv::Scalar::all(220);
        PageEdgeCache cache;
        cv::Vec4f bounds;
        cv::Rect region;
        Points top;
        Points bottom;
        cv::Point2f corners[4];
        ASSERT_EQ(get_page_edge_stats(cache, image, bounds, region, top, bottom, corners[0], corners[1], corners[2],
                                      corners[3]),
                  0);
        const auto on_tab = std::ranges::count_if(top, [](const cv::Point2f& point) { return point.y < 285; });
        EXPECT_EQ(on_tab > 0, kept) << tab.size() << " columns, " << on_tab << " samples kept";
    }
}

TEST(BorderSpine, BendsAndTheirMerging)
{
    std::vector<PeakPoint> peaks;
    collect_peak_vertices({{0, 0}, {100, 20}, {200, 0}, {300, 0}}, 170, 0, 300, false, peaks);
    ASSERT_EQ(peaks.size(), 1u);
    EXPECT_NEAR(peaks[0].angle, 157.38, 0.01);
    peaks.clear();
    collect_peak_vertices({{0, 0}, {100, 10}, {200, 0}, {300, 0}}, 165, 0, 300, false, peaks);
    EXPECT_TRUE(peaks.empty());
    collect_peak_vertices({{0, 20}, {100, 0}, {200, 20}, {300, 20}}, 170, 0, 300, true, peaks);
    ASSERT_EQ(peaks.size(), 1u);
    EXPECT_NEAR(peaks[0].angle, 157.38, 0.01);
    peaks.clear();
    collect_peak_vertices({{0, 20}, {100, 0}, {200, 20}, {300, 40}}, 170, 0, 300, false, peaks);
    EXPECT_TRUE(peaks.empty()) << "a bump on the top edge is no bend";

    peaks = {{{1000, 100}, {900, 90}, {1010, 90}, 150},
             {{1030, 100}, {1020, 90}, {1100, 90}, 150},
             {{1075, 100}, {1060, 90}, {1200, 90}, 150}};
    merge_peak_points(peaks, 10, 50, false);
    ASSERT_EQ(peaks.size(), 2u);
    EXPECT_EQ(peaks[0].vertex, cv::Point2f(1075, 100));
    EXPECT_EQ(peaks[1].vertex, cv::Point2f(1015, 100));
    EXPECT_EQ(peaks[1].prev, cv::Point2f(900, 90));
    EXPECT_EQ(peaks[1].next, cv::Point2f(1100, 90));
    peaks.clear();
    find_peak_points({}, peaks, false);
    EXPECT_TRUE(peaks.empty());

    // A bend counts where its arms, |dx| + |dy| to both neighbours, are longer than 20: 24 are, 16 are not.
    for (const auto& [half, kept] : {std::pair{6.f, 1}, {4.f, 0}}) {
        peaks.clear();
        collect_peak_vertices({{0, 0}, {100 - half, 0}, {100, half}, {100 + half, 0}, {300, 0}}, 170, 0, 300, false,
                              peaks);
        EXPECT_EQ(std::ranges::count(peaks, 100.f, [](const PeakPoint& peak) { return peak.vertex.x; }), kept) << half;
    }
    // An edge 1200 long, level but for a dip between columns 150 and 1050 that bends at 600: a bend opening at 168
    // degrees is found in the middle third, one at 172 not even by the second search, which takes 165.
    for (const auto& [opening, found] : {std::pair{168.0, 1u}, {172.0, 0u}}) {
        const auto slope = static_cast<float>(std::tan((180 - opening) / 2 * CV_PI / 180));
        Points edge;
        for (int x = 0; x <= 1200; ++x)
            edge.emplace_back(static_cast<float>(x), x < 150 || x > 1050 ? 0.f : slope * (450 - std::abs(x - 600.f)));
        peaks.clear();
        find_peak_points(edge, peaks, false);
        EXPECT_EQ(peaks.size(), found) << opening;
    }
    // A dip with a flat bottom bends twice: bends 46 columns apart are one place for the spine, 54 apart are two.
    for (const auto& [bottom_width, count] : {std::pair{46.f, 1u}, {54.f, 2u}}) {
        const auto slope = static_cast<float>(std::tan(12 * CV_PI / 180));
        Points edge;
        for (int x = 0; x <= 1200; ++x) {
            const float off_bottom = std::max(std::abs(x - 600.f) - bottom_width / 2, 0.f);
            edge.emplace_back(static_cast<float>(x), std::max(slope * (450 - bottom_width / 2 - off_bottom), 0.f));
        }
        peaks.clear();
        edge_peak_points(edge, peaks, false);
        EXPECT_EQ(peaks.size(), count) << bottom_width;
    }
}

TEST(BorderSides, SideOfAPageFromItsCorners)
{
    PageEdgeCache cache;
    PageBorderState state{cache};
    state.bounds = cv::Vec4f(0, 2000, 100, 1700);
    cv::Vec4f spine(1000, 100, 1000, 1700);
    cv::Vec4f side;
    // One corner on each edge, 2 degrees off the spine: the corner line.
    fit_page_side(state, {{100, 100}, {500, 100}}, {{156, 1700}, {500, 1700}}, 200, side, spine, true);
    EXPECT_EQ(side, cv::Vec4f(100, 100, 156, 1700));
    // 5 degrees off and no segment: the parallel through the corner nearer the spine.
    fit_page_side(state, {{100, 100}, {500, 100}}, {{240, 1700}, {500, 1700}}, 300, side, spine, true);
    EXPECT_EQ(side, cv::Vec4f(240, 100, 240, 1700));
    // No corner beyond the limit: the parallel through the limit.
    fit_page_side(state, {{500, 100}, {900, 100}}, {{500, 1700}, {900, 1700}}, 200, side, spine, true);
    EXPECT_EQ(side, cv::Vec4f(200, 100, 200, 1700));
    // Corners on the top edge only: the parallel through the one nearest the limit. A bend is a corner when it lies
    // more than 3 pixels off the line through its neighbours: 3.5 is, 2.5 is not.
    for (const auto& [bend, side_x] : {std::pair{cv::Point2f(150, 103.5f), 150.f}, {cv::Point2f(170, 102.5f), 100.f}}) {
        fit_page_side(state, {{100, 100}, bend, {500, 100}}, {{300, 1700}, {500, 1700}}, 200, side, spine, true);
        EXPECT_EQ(side, cv::Vec4f(side_x, 100, side_x, 1700)) << bend;
    }
}

TEST(BorderEdgeCurves, SamplingAndThinning)
{
    Points ten;
    for (int i = 0; i < 10; ++i)
        ten.emplace_back(static_cast<float>(i), 0.f);
    Points samples;
    sample_curve_points(ten, samples, 4);
    std::sort(samples.begin(), samples.end(), [](auto a, auto b) { return a.x < b.x; });
    EXPECT_EQ(samples, (Points{{0, 0}, {3, 0}, {6, 0}, {9, 0}, {9, 0}}));
    Points kept;
    remove_steep_points(samples, kept);
    EXPECT_EQ(kept, (Points{{0, 0}, {3, 0}, {6, 0}}));

    kept.clear();
    remove_steep_points({{0, 0}, {1, 20}, {2, 20}, {3, 39.9f}, {4, 600}, {5, 600}}, kept);
    EXPECT_EQ(kept, (Points{{1, 20}, {2, 20}, {4, 600}, {5, 600}}));
    // A step of less than 500 rows at a slope under 20 stays; one of 500 does not.
    kept.clear();
    remove_steep_points({{0, 0}, {30, 499.5f}, {60, 499.5f}}, kept);
    EXPECT_EQ(kept.size(), 3u);
    kept.clear();
    remove_steep_points({{0, 0}, {30, 500}, {60, 500}}, kept);
    EXPECT_EQ(kept, (Points{{30, 500}, {60, 500}}));
}

TEST(BorderEdgeCurves, EachEdgeIsFittedToAHundredOfItsPoints)
{
    // 9702 points on the left top, 400 on each other edge: a hundred samples take every 98th left top point, so
    // points between them can be moved freely. With 99 or 101 samples the step would be 99 or 97.
    const cv::Mat image(2000, 3000, CV_8UC3);
    const auto bowed = [](float first, float last, int count, float y) {
        Points edge;
        for (int i = 0; i < count; ++i) {
            const float x = first + (last - first) * static_cast<float>(i) / static_cast<float>(count - 1);
            edge.emplace_back(x, y + 0.0001f * (x - 1500) * (x - 1500) / 10);
        }
        return edge;
    };
    const auto fitted = [&](const Points& left_top) {
        std::array edges{left_top, bowed(1500, 2900, 400, 200), bowed(100, 1500, 400, 1700),
                         bowed(1500, 2900, 400, 1700)};
        std::vector<Points> controls;
        EXPECT_EQ(build_edge_curves(image, edges[0], edges[1], edges[2], edges[3], {1500, 200, 1500, 1700},
                                    {100, 200, 100, 1700}, {2900, 200, 2900, 1700}, controls),
                  0);
        return edges[0];
    };
    const Points smooth = bowed(100, 1070.1f, 9702, 200);
    Points moved = smooth;
    for (std::size_t i = 0; i + 1 < moved.size(); ++i) {
        if (i % 98 != 0)
            moved[i].y += 40;
    }
    const Points expected = fitted(smooth);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(fitted(moved), expected);
    // The same edge with its sampled points moved is fitted elsewhere.
    for (std::size_t i = 0; i < moved.size(); i += 98)
        moved[i].y += 40;
    EXPECT_NE(fitted(moved), expected);
}

TEST(BorderEdgeCurves, AnEmptyEdgeLeavesTheControlPoints)
{
    Points full{{0, 0}, {1, 1}}, none;
    EdgeCurves controls{{{5, 5}}};
    EXPECT_EQ(build_edge_curves(cv::Mat(10, 10, CV_8UC3), full, full, none, full, {}, {}, {}, controls), -1);
    EXPECT_EQ(controls, (EdgeCurves{{{5, 5}}}));
}

} // namespace
} // namespace skcv
