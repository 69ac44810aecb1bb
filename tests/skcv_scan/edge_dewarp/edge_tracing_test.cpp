#include "skcv_scan/edge_dewarp/contour_network.h"
#include "skcv_scan/edge_dewarp/edge_extraction.h"
#include "skcv_scan/edge_dewarp/edge_refinement.h"
#include "skcv_scan/edge_dewarp/edge_tracing.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

/// A contour map of the network's size with strokes drawn at full probability, in map pixels.
cv::Mat map_with(const std::vector<std::pair<cv::Point, cv::Point>>& strokes, int thickness = 3)
{
    cv::Mat map = cv::Mat::zeros(256, 256, CV_8U);
    for (const auto& [from, to] : strokes)
        cv::line(map, from, to, 250, thickness);
    return map;
}

/// x = column for a line of x over y, fitted to two points of the frame.
NormPolyCurve vertical_line(float x)
{
    NormPolyCurve line;
    polyfit_normalized({{0, x}, {500, x}}, line.coeffs, line.x_mean, line.x_std, 2);
    return line;
}

TEST(EdgeTracing, AnEdgeBrokenByAGapIsTracedAcrossIt)
{
    cv::Mat map = map_with({{{20, 60}, {90, 62}}, {{120, 63}, {200, 66}}});
    NormPolyCurve curve;
    Points edge;
    trace_page_edge(map, curve, edge);
    ASSERT_FALSE(edge.empty());
    EXPECT_NEAR(edge.front().x, 40, 5);
    EXPECT_NEAR(edge.back().x, 400, 5);
    EXPECT_EQ(edge[1].x - edge[0].x, 1);
    for (const cv::Point2f& point : edge)
        EXPECT_NEAR(point.y, 120 + (point.x - 40) * 12 / 360, 3) << point.x;
}

TEST(EdgeTracing, ABlobFarOffTheEdgeIsLeftOut)
{
    cv::Mat map = map_with({{{20, 60}, {200, 60}}, {{100, 20}, {130, 30}}});
    NormPolyCurve curve;
    Points edge;
    trace_page_edge(map, curve, edge);
    ASSERT_FALSE(edge.empty());
    EXPECT_LT(cv::norm(map(cv::Rect(95, 15, 40, 20))), 1);
    for (const cv::Point2f& point : edge)
        EXPECT_NEAR(point.y, 120, 2);

    // A blob that does not lie along the edge's direction stays when the edge passes it at under 20 pixels on
    // average: one 6 rows of the map (12 of the frame) above it does, one 14 (28) does not.
    for (const auto& [rows, kept] : {std::pair{6, true}, {14, false}}) {
        cv::Mat near = map_with({{{20, 60}, {200, 60}}, {{100, 60 - rows}, {130, 60 - rows}}});
        trace_page_edge(near, curve, edge);
        EXPECT_EQ(cv::countNonZero(near(cv::Rect(100, 59 - rows - 2, 31, 3))) > 0, kept) << rows;
    }
}

TEST(EdgeTracing, AnEdgeInOneColumnOrOfFewPixelsIsNotFound)
{
    for (cv::Mat map : {map_with({{{100, 40}, {100, 80}}}, 1), map_with({{{100, 40}, {101, 40}}}, 1)}) {
        NormPolyCurve curve;
        Points edge;
        trace_page_edge(map, curve, edge);
        EXPECT_TRUE(edge.empty());
    }
    // Five pixels fill the record but make no edge; six make one, resampled at every column between them.
    for (const auto& [last, points] : {std::pair{104, 0u}, std::pair{105, 11u}}) {
        cv::Mat row = map_with({{{100, 40}, {last, 40}}}, 1);
        NormPolyCurve fitted;
        Points found;
        trace_page_edge(row, fitted, found);
        EXPECT_FALSE(is_missing(fitted)) << last;
        EXPECT_EQ(found.size(), points) << last;
    }
    NormPolyCurve curve;
    Points edge;
    cv::Mat column = map_with({{{100, 40}, {100, 80}}}, 1);
    trace_page_edge(column, curve, edge);
    EXPECT_TRUE(is_missing(curve)) << "a fit that is not finite must not be used";
}

TEST(SideTracing, BlobsStackedAboveOneAnotherMakeOneSide)
{
    cv::Mat map =
        map_with({{{30, 20}, {31, 60}}, {{31, 80}, {32, 130}}, {{32, 150}, {33, 220}}, {{150, 100}, {151, 120}}});
    const Points top{{60, 40}, {400, 40}};
    const Points bottom{{64, 440}, {400, 440}};
    NormPolyCurve line;
    Points side;
    trace_page_side(map, line, side, true, top, bottom);
    ASSERT_GT(side.size(), 100u);
    EXPECT_NEAR(line_x_at(line, 40), 60, 2);
    EXPECT_NEAR(line_x_at(line, 440), 66, 2);
    EXPECT_LT(side.front().y, 45);
    EXPECT_GT(side.back().y, 435);
    EXPECT_LT(cv::norm(map(cv::Rect(145, 95, 10, 30))), 1);
}

TEST(SpineTracing, TheBlobMidwayBetweenTheSidesIsTheSpine)
{
    cv::Mat map = map_with({{{128, 20}, {129, 230}}, {{60, 100}, {61, 140}}});
    NormPolyCurve spine;
    Points points;
    select_spine_line(map, vertical_line(40), vertical_line(470), spine, points);
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(line_x_at(spine, 40), 257, 2);
    EXPECT_LT(points.front().y, points.back().y);
    EXPECT_LT(cv::norm(map(cv::Rect(55, 95, 10, 50))), 1);

    // A blob is what lies above 127, and each of its pixels counts, as all are above 0.45 of full probability.
    for (const auto& [value, found] : {std::pair{128, true}, std::pair{127, false}}) {
        cv::Mat faint = cv::Mat::zeros(256, 256, CV_8U);
        cv::line(faint, {128, 20}, {129, 230}, value, 3);
        NormPolyCurve faint_spine;
        Points faint_points;
        select_spine_line(faint, vertical_line(40), vertical_line(470), faint_spine, faint_points);
        EXPECT_EQ(!faint_points.empty(), found) << value;
    }

    // Every blob within 40 pixels of the middle between the sides (its distances to both added up) is taken: one
    // 30 off beside the spine is, one 50 off is not.
    for (const auto& [column, taken] : {std::pair{135, true}, {140, false}}) {
        cv::Mat two = map_with({{{128, 20}, {129, 230}}, {{column, 100}, {column, 140}}});
        NormPolyCurve two_spine;
        Points two_points;
        select_spine_line(two, vertical_line(40), vertical_line(470), two_spine, two_points);
        // What is not taken is cleared from the map.
        EXPECT_EQ(cv::countNonZero(two(cv::Rect(column - 2, 100, 5, 41))) > 0, taken) << column;
    }

    cv::Mat nothing = cv::Mat::zeros(256, 256, CV_8U);
    NormPolyCurve none;
    Points no_points;
    select_spine_line(nothing, vertical_line(40), vertical_line(470), none, no_points);
    EXPECT_TRUE(no_points.empty());
    EXPECT_TRUE(is_missing(none));
}

Points edge_from(float first, float last, float y = 100)
{
    Points edge;
    for (float x = first; x <= last; ++x)
        edge.emplace_back(x, y);
    return edge;
}

NormPolyCurve level_edge(float y)
{
    NormPolyCurve curve;
    polyfit_normalized(edge_from(0, 500, y), curve.coeffs, curve.x_mean, curve.x_std, 6);
    return curve;
}

TEST(EdgeTrimming, EdgesAreCutAtTheirLinesAndContinuedToTheSpine)
{
    Points edge = edge_from(10, 300);
    clip_edge_to_sides(edge, vertical_line(40), vertical_line(250));
    EXPECT_EQ(edge.front().x, 40);
    EXPECT_EQ(edge.back().x, 250);

    const struct {
        float last_x;
        int x_limit;
        float spine_x;
        float expected_last;
    } cases[] = {{200.4f, 230, 215, 214}, {200.4f, 230, 400, 229}, {200.4f, 190, 215, 200.4f}};
    for (const auto& c : cases) {
        Points left = edge_from(100, 200);
        left.back().x = c.last_x;
        extend_edge_to_spine(left, level_edge(100), vertical_line(c.spine_x), c.x_limit, true);
        EXPECT_FLOAT_EQ(left.back().x, c.expected_last) << c.spine_x << " " << c.x_limit;
        EXPECT_TRUE(std::ranges::is_sorted(left, less_x));
    }
    Points right = edge_from(300.6f, 400);
    extend_edge_to_spine(right, level_edge(100), vertical_line(280), 260, false);
    EXPECT_EQ(right.front().x, 281);
    EXPECT_EQ(right[19].x, 300);
}

TEST(EdgeTrimming, AnEdgeCarriedOffThePictureStopsAtItsBorderBeforeTheSpine)
{
    // Edges that bend ever more steeply downward, continued toward a spine that leans the same way: measured at the
    // rows the polynomial reaches far below the picture, the spine's line keeps ahead of the edge, which used to run
    // on past the spine to the column limit. It stops at the last column whose row lies in the frame.
    const auto bowl = [](float lowest_x) {
        Points points;
        for (float x = 0; x <= 511; ++x)
            points.emplace_back(x, 297 + (x - lowest_x) * (x - lowest_x) / 20);
        NormPolyCurve curve;
        polyfit_normalized(points, curve.coeffs, curve.x_mean, curve.x_std, 6);
        return curve;
    };
    const auto line_through = [](float x_at_top, float x_at_500) {
        NormPolyCurve line;
        polyfit_normalized({{0, x_at_top}, {500, x_at_500}}, line.coeffs, line.x_mean, line.x_std, 2);
        return line;
    };
    const struct {
        float lowest_x;
        bool toward_right;
        float spine_at_top;
        float spine_at_500;
        int x_limit;
        float last_column;
    } cases[] = {{100, true, 150, 200, 300, 165}, {350, false, 300, 250, 100, 285}};
    for (const auto& c : cases) {
        const NormPolyCurve curve = bowl(c.lowest_x);
        Points edge = c.toward_right ? edge_from(c.lowest_x - 50, c.lowest_x) : edge_from(c.lowest_x, c.lowest_x + 50);
        polyval_normalized(curve.coeffs, edge, 6, curve.x_mean, curve.x_std);
        const NormPolyCurve spine = line_through(c.spine_at_top, c.spine_at_500);
        extend_edge_to_spine(edge, curve, spine, c.x_limit, c.toward_right);
        const cv::Point2f end = c.toward_right ? edge.back() : edge.front();
        EXPECT_EQ(end.x, c.last_column) << (c.toward_right ? "toward the right" : "toward the left");
        EXPECT_LE(end.y, 511);
        EXPECT_EQ(line_x_at(spine, end.y) > end.x, c.toward_right);
        EXPECT_TRUE(std::ranges::is_sorted(edge, less_x));
    }
}

TEST(EdgeTrimming, AnEdgeIsContinuedAsFarAsATenthIntoTheOtherPage)
{
    // The other page's edge of 40 points at x = 300, 302, …: a tenth in is index 4, nine tenths index 36.
    Points other;
    for (int i = 0; i < 40; ++i)
        other.push_back({300.f + 2 * static_cast<float>(i), 50.f + static_cast<float>(i) * 0.25f});
    other[4].x = 308.7f;
    const struct {
        Points other_page;
        bool toward_right;
        int limit;
    } cases[] = {{other, true, 308}, {other, false, 372}, {{}, true, 511}, {{}, false, 0}, {{{77.9f, 1}}, false, 77}};
    for (const auto& c : cases)
        EXPECT_EQ(spine_extension_limit(c.other_page, c.toward_right, 511), c.limit)
            << c.other_page.size() << (c.toward_right ? " toward the right" : " toward the left");
}

TEST(EdgeTrimming, AnEdgeBelowASlantedSpineStopsATenthIntoTheOtherPage)
{
    // The spine leans toward the bottom. The top edge of the page that it leans away from lies high and reaches the
    // spine; the other page's top lies lower and stops short of it. The lower one is continued only as far as a tenth
    // into the higher one (from its spine end), not to where the spine is at its own row.
    using Stroke = std::pair<cv::Point, cv::Point>;
    const struct {
        Stroke spine;
        Stroke left_top;
        Stroke right_top;
        bool left_is_lower;
    } cases[] = {{{{100, 10}, {160, 246}}, {{20, 130}, {100, 130}}, {{106, 30}, {235, 30}}, true},
                 {{{160, 10}, {100, 246}}, {{20, 30}, {150, 30}}, {{155, 130}, {235, 130}}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left_is_lower ? "left page lower" : "right page lower");
        std::vector<cv::Mat> maps(kContourMapCount);
        const auto draw = [&](ContourMap map, const Stroke& stroke) {
            maps[static_cast<std::size_t>(map)] = map_with({stroke});
        };
        draw(ContourMap::LeftSide, {{15, 10}, {15, 246}});
        draw(ContourMap::RightSide, {{240, 10}, {240, 246}});
        draw(ContourMap::Spine, c.spine);
        draw(ContourMap::LeftTop, c.left_top);
        draw(ContourMap::RightTop, c.right_top);
        draw(ContourMap::LeftBottom, {{20, 225}, {105, 225}});
        draw(ContourMap::RightBottom, {{158, 225}, {235, 225}});
        const std::array<Points, 4> edges = trace_spread_edges(maps);
        const Points& left_top = edges[0];
        const Points& right_top = edges[1];
        ASSERT_GT(left_top.size(), 100u);
        ASSERT_GT(right_top.size(), 100u);
        if (c.left_is_lower) {
            const float limit = std::trunc(right_top[right_top.size() / 10].x);
            EXPECT_LT(limit, 250) << "the spine at the left top's row lies beyond the limit";
            EXPECT_EQ(left_top.back().x, limit - 1);
        } else {
            const float limit = std::trunc(left_top[left_top.size() * 9 / 10].x);
            EXPECT_GT(limit, 270) << "the spine at the right top's row lies before the limit";
            EXPECT_EQ(right_top.front().x, limit + 1);
        }
    }
}

TEST(EdgeRefinement, AnEdgeMovesOntoThePageBorderNextToIt)
{
    // A bright page from row 903 of a 2400 x 1800 working image, the network's edge 2 rows too high.
    cv::Mat grey(1800, 2400, CV_8U, cv::Scalar(30));
    grey.rowRange(903, 1800).setTo(220);
    cv::Mat gradient;
    cv::Sobel(grey, gradient, CV_32F, 0, 1, 3);
    cv::Mat map = cv::Mat::zeros(256, 256, CV_8U);
    map.rowRange(126, 131).setTo(255);
    Points edge = edge_from(400, 1100, 901);
    refine_edge_by_gradient(gradient, map, 2400, 1800, edge, true, false);
    ASSERT_EQ(edge.size(), 700u);
    EXPECT_NEAR(edge.front().y, 903, 1);
    EXPECT_NEAR(edge.back().y, 903, 1);

    // A bottom edge faces the other way, and a dark step below a bright one is its border.
    Points bottom = edge_from(400, 1100, 905);
    cv::Mat bottom_map = cv::Mat::zeros(256, 256, CV_8U);
    bottom_map.rowRange(126, 131).setTo(255);
    refine_edge_by_gradient(-gradient, bottom_map, 2400, 1800, bottom, false, true);
    EXPECT_NEAR(bottom[350].y, 903, 1);

    Points lone{{500, 900}};
    refine_edge_by_gradient(gradient, map, 2400, 1800, lone, true, true);
    EXPECT_TRUE(lone.empty());
}

TEST(EdgeRefinement, AColumnTakesTheLowestRowOverEightyWithinTwoOfItsGuide)
{
    // A right-page edge at row 10, visited from column 100. Of the rows 8 to 11 around the first guide, the lowest
    // whose score exceeds 80 wins; row 12 is left out, however strong, and so is a row of exactly 80.
    const struct {
        std::vector<std::pair<int, float>> rows; // row and score, in every column
        float row_12_at_first_column;
        float expected;
    } cases[] = {
        {{{9, 100}, {11, 100}}, 1000, 11},
        {{{9, 100}, {11, 80}}, 0, 9},
        {{{8, 81}, {11, 79}}, 0, 8},
        {{{9, 70}, {11, 75}}, 0, 10}, // nothing qualifies: the edge keeps its row
    };
    for (const auto& c : cases) {
        cv::Mat gradient = cv::Mat::zeros(1800, 2400, CV_32F);
        for (const auto& [row, score] : c.rows)
            gradient.row(row).setTo(score);
        gradient.at<float>(12, 100) = c.row_12_at_first_column;
        cv::Mat map(256, 256, CV_8U, cv::Scalar(255));
        Points edge = edge_from(100, 160, 10);
        refine_edge_by_gradient(gradient, map, 2400, 1800, edge, true, false);
        ASSERT_EQ(edge.size(), 60u);
        for (const cv::Point2f& point : edge)
            ASSERT_NEAR(point.y, c.expected, 1e-3) << "column " << point.x << ", expected row " << c.expected;
    }
}

TEST(EdgeRefinement, TheEdgeMapGrowsByTwentyRowsEachWay)
{
    // Map row 128 covers working rows 900 to 907, grown to 880 to 927: a border at row 880 is inside, at 879 not.
    const struct {
        float edge_row;
        int border_row;
        float expected;
    } cases[] = {{879, 880, 880}, {878, 879, 878}, {929, 927, 927}, {930, 928, 930}};
    for (const auto& c : cases) {
        cv::Mat gradient = cv::Mat::zeros(1800, 2400, CV_32F);
        gradient.row(c.border_row).setTo(100);
        cv::Mat map = cv::Mat::zeros(256, 256, CV_8U);
        map.row(128).setTo(255);
        Points edge = edge_from(100, 160, c.edge_row);
        refine_edge_by_gradient(gradient, map, 2400, 1800, edge, true, false);
        ASSERT_EQ(edge.size(), 60u);
        EXPECT_NEAR(edge[30].y, c.expected, 1e-3) << "border at " << c.border_row;
    }
}

TEST(ControlPointBudget, IsSharedByTheSpreadOfTheEdges)
{
    const Points flat = edge_from(0, 299);
    // Rows off level in a repeating pattern: a variance of 1, and of 3.
    const auto patterned = [&](std::vector<float> pattern) {
        Points edge = flat;
        for (std::size_t i = 0; i < edge.size(); ++i)
            edge[i].y += pattern[i % pattern.size()];
        return edge;
    };
    const Points bent = patterned({1, -1});
    const Points thrice = patterned({3, -3, 0, 0, 0, 0});
    const Points ninefold = patterned({3, -3});
    const struct {
        Points first;
        Points second;
        int total;
        int first_count;
        int second_count;
    } cases[] = {{bent, bent, 40, 20, 20}, {thrice, bent, 40, 30, 10}, {ninefold, bent, 40, 30, 10},
                 {bent, bent, 12, 2, 10},  {flat, bent, 40, 10, 30},   {{}, bent, 40, 10, 30}};
    for (const auto& c : cases) {
        int first = 0;
        int second = 0;
        split_control_point_budget(c.first, c.second, c.total, first, second, 10);
        EXPECT_EQ(first, c.first_count) << c.total;
        EXPECT_EQ(second, c.second_count) << c.total;
    }
}

TEST(ControlPointBudget, TheTopEdgesShareFortyAndTheBottomOnesNoMore)
{
    // Rows off level by ±1 and ±3: variances of 1 and 9.
    Points bent = edge_from(0, 99);
    Points steep = bent;
    for (std::size_t i = 0; i < bent.size(); ++i) {
        bent[i].y += i % 2 == 0 ? 1.f : -1.f;
        steep[i].y += i % 2 == 0 ? 3.f : -3.f;
    }
    const struct {
        std::array<std::size_t, 4> counts; // left top, right top, left bottom, right bottom
        Points right_top;
        std::array<int, 4> budgets;
    } cases[] = {
        {{100, 100, 15, 40}, bent, {20, 20, 15, 15}}, // the bottom edges share 2 × 15
        {{100, 100, 60, 60}, bent, {20, 20, 20, 20}}, // no more than the top edges
        {{12, 100, 40, 40}, bent, {12, 12, 12, 12}},
        {{8, 100, 40, 40}, bent, {6, 10, 6, 10}},        // under 20 in all, the second edge keeps its 10
        {{100, 100, 100, 100}, steep, {10, 30, 20, 20}}, // the spread of y decides the share
    };
    for (const auto& c : cases) {
        // Every edge but the right top one is the same, so the bottom edges share evenly.
        const ControlPointBudgets budgets = spread_control_point_budgets(bent, c.right_top, bent, bent, c.counts);
        EXPECT_EQ((std::array{budgets.left_top, budgets.right_top, budgets.left_bottom, budgets.right_bottom}),
                  c.budgets)
            << c.counts[0] << " " << c.counts[1] << " " << c.counts[2] << " " << c.counts[3];
    }
}

TEST(ControlPointPicking, EndsAndTheBendsOfTheEdgeAreKeptOnce)
{
    Points edge = edge_from(0, 400);
    Points controls;
    ASSERT_EQ(pick_control_points(edge, controls, 10), 0);
    EXPECT_EQ(controls.size(), 3u);

    for (cv::Point2f& point : edge)
        point.y = 100 + (point.x - 200) * (point.x - 200) / 400;
    controls.clear();
    ASSERT_EQ(pick_control_points(edge, controls, 10), 0);
    EXPECT_EQ(controls.front().x, 0);
    EXPECT_EQ(controls.back().x, 400);
    EXPECT_TRUE(std::ranges::adjacent_find(controls, [](auto a, auto b) { return a.x >= b.x; }) == controls.end());

    // A level edge with a bump of 11 points between its first two control points, where the spline stays at 0:
    // a mean square error of 11 h² / 51 over that span, which needs a fourth point only when it is above 0.1.
    for (const auto& [bump, expected] : {std::pair{0.834f, 4u}, std::pair{0.609f, 3u}}) {
        Points bumped = edge_from(0, 100, 0);
        for (int x = 20; x <= 30; ++x)
            bumped[static_cast<std::size_t>(x)].y = bump;
        controls.clear();
        ASSERT_EQ(pick_control_points(bumped, controls, 4), 0);
        EXPECT_EQ(controls.size(), expected) << bump;
    }

    Points lone{{5, 5}};
    Points none;
    EXPECT_EQ(pick_control_points(lone, none, 10), 1);
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace skcv
