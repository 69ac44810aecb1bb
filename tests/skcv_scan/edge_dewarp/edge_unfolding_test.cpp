#include "skcv_scan/edge_dewarp/edge_info_unfolding.h"
#include "skcv_scan/edge_dewarp/edge_unfolding.h"
#include "skcv_scan/edge_dewarp/spline.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;
using Curves = std::vector<Points>;

Points level(float first, float last, float y)
{
    Points curve;
    for (float x = first; x <= last; ++x)
        curve.emplace_back(x, y);
    return curve;
}

/// A spread whose pixels say where they came from: x, y and 0.
cv::Mat coded_spread(cv::Size size)
{
    cv::Mat spread(size, CV_32FC3);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            spread.at<cv::Vec3f>(y, x) = {float(x), float(y), 0};
    }
    return spread;
}

struct Unfolded {
    int result = 0;
    cv::Mat left;
    cv::Mat right;
};

/// A coded spread 3000 × 2000 unfolded between these edges and lines.
Unfolded unfolded(Curves curves, const Points& left_line, const Points& centre, const Points& right_line)
{
    static const cv::Mat spread = coded_spread({3000, 2000});
    Curves controls = curves;
    Unfolded pages;
    pages.result =
        unfold_pages_by_edge_curves(spread, pages.left, pages.right, left_line, centre, right_line, curves, controls);
    return pages;
}

/// A coded spread 2000 × 1500 with straight, level edges at rows 100 and 600, unfolded from edited edges between its
/// sides at columns 50 and 1950 and a spine at `spine`.
Unfolded unfolded_between_level_edges(float spine)
{
    static const cv::Mat spread = coded_spread({2000, 1500});
    const Curves curves{level(spine, 1950, 100), level(spine, 1950, 600), level(50, spine, 100), level(50, spine, 600)};
    Unfolded pages;
    pages.result = unfold_pages_by_edge_info(spread, pages.left, pages.right, {{50, 0}, {50, 1500}},
                                             {{spine, 0}, {spine, 1500}}, {{1950, 0}, {1950, 1500}}, curves);
    return pages;
}

/// The four curves prepared from `curves` in the curve mode on a spread 3000 × 2000 with its spine at column 1500: left
/// top, right top, left bottom, right bottom.
Curves prepared_curves(Curves curves, const cv::Vec4f& left_line, const cv::Vec4f& right_line)
{
    static const cv::Mat spread(2000, 3000, CV_8UC3);
    Curves controls(4);
    Curves prepared(4);
    EXPECT_EQ(prepare_edge_curves(spread, prepared[0], prepared[1], prepared[2], prepared[3], {1500, 200, 1500, 1700},
                                  left_line, right_line, curves, controls, true),
              0);
    return prepared;
}

TEST(EdgeInfoUnfolding, StraightEdgesGiveTheRectanglesBetweenTheLines)
{
    const auto [result, left, right] = unfolded_between_level_edges(1000);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(left.size(), cv::Size(944, 489));
    EXPECT_EQ(left.rows, right.rows);
    const cv::Vec3f corner = left.at<cv::Vec3f>(0, 0);
    EXPECT_NEAR(corner[0], 50, 1);
    EXPECT_NEAR(corner[1], 110, 1);
    const cv::Vec3f spine_side = right.at<cv::Vec3f>(right.rows - 1, 0);
    EXPECT_NEAR(spine_side[0], 1005, 1);
    EXPECT_NEAR(spine_side[1], 598, 1);
}

TEST(EdgeInfoUnfolding, LinesThatCannotBoundAPageLeaveThePagesAlone)
{
    const cv::Mat spread = coded_spread({2000, 1500});
    const Curves curves{level(1000, 1950, 100), level(1000, 1950, 600), level(50, 1000, 100), level(50, 1000, 600)};
    const Points left_line{{50, 0}, {50, 1500}};
    const Points centre{{1000, 0}, {1000, 1500}};
    const Points right_line{{1950, 0}, {1950, 1500}};
    const struct {
        Points left;
        Points centre;
        Points right;
        Curves curves;
    } cases[] = {
        {left_line, {{1990, 0}, {1990, 1500}}, right_line, curves}, // the spine beyond the right side
        {left_line, centre, {{2600, 0}, {2700, 1500}}, curves},     // a side outside the spread
        {left_line, centre, right_line, {curves[0], curves[1], curves[2]}},
        {left_line, centre, right_line, {curves[0], curves[1], curves[2], level(50, 52, 600)}},
        {{{50, 0}, {50, 1500}, {50, 700}}, centre, right_line, curves},
    };
    for (const auto& c : cases) {
        cv::Mat left(3, 3, CV_32FC3, cv::Scalar::all(7));
        cv::Mat right;
        if (unfold_pages_by_edge_info(spread, left, right, c.left, c.centre, c.right, c.curves) != 0) {
            EXPECT_EQ(left.size(), cv::Size(3, 3));
            EXPECT_TRUE(right.empty());
        }
    }
    cv::Mat left;
    cv::Mat right;
    EXPECT_EQ(unfold_pages_by_edge_info(spread, left, right, left_line, {{1990, 0}, {1990, 1500}}, right_line, curves),
              -1);
}

TEST(EdgeCurveUnfolding, PagesAreUnfoldedFromTheSpineAndTrimmedAlike)
{
    const auto [result, left, right] =
        unfolded({level(1500, 2900, 200), level(1500, 2900, 1700), level(100, 1500, 200), level(100, 1500, 1700)},
                 {{100, 200}, {100, 1700}}, {{1500, 200}, {1500, 1700}}, {{2900, 200}, {2900, 1700}});
    ASSERT_EQ(result, 0);
    EXPECT_EQ(left.rows, right.rows);
    EXPECT_EQ(left.size(), cv::Size(1395, 1489));
    EXPECT_EQ(right.size(), cv::Size(1395, 1489));
    // The right page starts a few columns past the spine and rows under its top edge (the map is coarse).
    const cv::Vec3f first = right.at<cv::Vec3f>(0, 0);
    EXPECT_NEAR(first[0], 1503, 4);
    EXPECT_NEAR(first[1], 207, 4);
    // The left page is not mirrored: its first column is its outer side.
    const cv::Vec3f outer = left.at<cv::Vec3f>(0, 0);
    EXPECT_NEAR(outer[0], 103, 4);
    EXPECT_NEAR(left.at<cv::Vec3f>(0, left.cols - 1)[0], 1497, 4);
}

TEST(EdgeCurveUnfolding, APageWiderThanHalfTheSpreadKeepsItsWholeWidth)
{
    // On a spread 3000 wide, as a phone sees a book close up: a page 1800 wide keeps its 1800 columns less the 5 at its
    // spine side, as a page 1000 wide does, on either side of the spine. A lower page is stretched to the taller one's
    // height.
    const struct {
        float spine;
        float right_top;
        float right_bottom;
        int left_width;
        int right_width;
    } cases[] = {
        {1100, 200, 1700, 995, 1795},
        {1900, 200, 1700, 1795, 995},
        {1100, 500, 1100, 995, 1795},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spine << " " << c.right_top);
        const auto [result, left, right] =
            unfolded({level(c.spine, 2900, c.right_top), level(c.spine, 2900, c.right_bottom), level(100, c.spine, 200),
                      level(100, c.spine, 1700)},
                     {{100, 200}, {100, 1700}}, {{c.spine, 200}, {c.spine, 1700}}, {{2900, 200}, {2900, 1700}});
        ASSERT_EQ(result, 0);
        EXPECT_EQ(left.size(), cv::Size(c.left_width, 1489));
        EXPECT_EQ(right.size(), cv::Size(c.right_width, 1489));
        // Away from the ends, a column's source lies 3.5 before its arc length from the outer side of the left page
        // or from the spine (the map is drawn in cells of 8), plus the 5 columns that the right page lost.
        for (const int column : {200, 900}) {
            EXPECT_NEAR(left.at<cv::Vec3f>(700, column)[0], 100 + column + 3.5, 0.5) << column;
            EXPECT_NEAR(right.at<cv::Vec3f>(700, column)[0], c.spine + 5 + column - 3.5, 0.5) << column;
        }
        // Each page runs from its outer side to its spine margin.
        EXPECT_NEAR(left.at<cv::Vec3f>(700, left.cols - 1)[0], c.spine - 5, 8);
        EXPECT_NEAR(right.at<cv::Vec3f>(700, right.cols - 1)[0], 2900, 8);
        // Rows: the top 10 are cut, and the map's last row stops a cell short of the bottom edge.
        EXPECT_NEAR(right.at<cv::Vec3f>(0, 500)[1], c.right_top + 10 - 3.5, 1);
        EXPECT_NEAR(right.at<cv::Vec3f>(right.rows - 1, 500)[1], c.right_bottom - 8, 1);
    }

    // So does a page flattened from edited edges.
    const Unfolded edited = unfolded_between_level_edges(1500);
    ASSERT_EQ(edited.result, 0);
    EXPECT_NEAR(edited.left.cols, 1445, 1);
    EXPECT_NEAR(edited.left.at<cv::Vec3f>(300, edited.left.cols - 1)[0], 1494, 2);
}

TEST(EdgeCurveUnfolding, APageIsAsWideAsTheShorterOfItsEdges)
{
    // Sides that lean in towards the bottom: each page's bottom edge is 1200 long, its top edge 1400.
    const Unfolded pages =
        unfolded({level(1500, 2900, 200), level(1500, 2700, 1700), level(100, 1500, 200), level(300, 1500, 1700)},
                 {{100, 200}, {300, 1700}}, {{1500, 200}, {1500, 1700}}, {{2900, 200}, {2700, 1700}});
    ASSERT_EQ(pages.result, 0);
    EXPECT_EQ(pages.left.cols, 1195);
    EXPECT_EQ(pages.right.cols, 1195);
}

TEST(EdgeCurveUnfolding, SmallPagesAndBordersOutsideTheSpreadAreRefused)
{
    const cv::Mat spread = coded_spread({3000, 2000});
    const struct {
        Curves curves;
        Points right_line;
        int result;
    } cases[] = {
        {{level(1500, 2900, 200), level(1500, 2900, 500), level(100, 1500, 200), level(100, 1500, 500)},
         {{2900, 200}, {2900, 500}},
         -1},
        {{level(1500, 2900, 200), level(1500, 2900, 1700), level(100, 1500, 200), level(100, 1500, 1700)},
         {{3000, 200}, {3100, 1700}},
         0},
        // Too narrow to be unfolded, and edges that start at one point: the page stays empty.
        {{level(1500, 1503, 200), level(1500, 1502, 1700), level(100, 1500, 200), level(100, 1500, 1700)},
         {{2900, 200}, {2900, 1700}},
         -1},
        {{level(1500, 2900, 200), {{1500, 200}, {2900, 1700}}, level(100, 1500, 200), level(100, 1500, 1700)},
         {{2900, 200}, {2900, 1700}},
         -1},
        {{{{1500, 200}}, {{1500, 1700}}, level(100, 1500, 200), level(100, 1500, 1700)},
         {{2900, 200}, {2900, 1700}},
         -3},

        // A right page of 399 columns or rows is too small, one of 400 is not.
        {{level(1500, 1899, 200), level(1500, 1899, 1700), level(100, 1500, 200), level(100, 1500, 1700)},
         {{1899, 200}, {1899, 1700}},
         -1},
        {{level(1500, 1900, 200), level(1500, 1900, 1700), level(100, 1500, 200), level(100, 1500, 1700)},
         {{1900, 200}, {1900, 1700}},
         0},
        {{level(1500, 2900, 200), level(1500, 2900, 599), level(100, 1500, 200), level(100, 1500, 1700)},
         {{2900, 200}, {2900, 599}},
         -1},
        {{level(1500, 2900, 200), level(1500, 2900, 600), level(100, 1500, 200), level(100, 1500, 1700)},
         {{2900, 200}, {2900, 600}},
         0},
    };
    for (const auto& c : cases) {
        Curves curves = c.curves;
        Curves controls = curves;
        cv::Mat left;
        cv::Mat right;
        EXPECT_EQ(unfold_pages_by_edge_curves(spread, left, right, {{100, 200}, {100, 1700}},
                                              {{1500, 200}, {1500, 1700}}, c.right_line, curves, controls),
                  c.result);
    }
}

TEST(EdgeCurveUnfolding, ACurveReachingPastItsBorderIsCutThere)
{
    const Curves prepared = prepared_curves(
        {level(1500, 2990, 200), level(1500, 2800, 1700), level(100, 1500, 200), level(100, 1500, 1700)},
        {100, 200, 100, 1700}, {2900, 200, 2900, 1700});
    const Points& left_top = prepared[0];
    const Points& right_top = prepared[1];
    const Points& right_bottom = prepared[3];
    // The top reaches 90 columns past the side: nothing is held back, both are cut or continued to it.
    EXPECT_EQ(right_top.back().x, 2900);
    EXPECT_EQ(right_bottom.back().x, 2900);
    EXPECT_EQ(right_top.front().x, 1500);
    EXPECT_EQ(left_top.front().x, 100);
}

TEST(EdgeCurveUnfolding, AnEdgeIsDrawnThroughAtMostThirteenOfItsPoints)
{
    // A zigzag top of the right page, a point every 100 columns: the spline passes through all of a short edge's
    // points, and through 13 of a longer one's.
    for (const auto& [points, through] : {std::pair{12, 12}, {13, 13}, {14, 13}, {15, 13}}) {
        Points zigzag;
        for (int i = 0; i < points; ++i)
            zigzag.emplace_back(static_cast<float>(1500 + 100 * i), i % 2 == 0 ? 200.f : 240.f);
        const Points top =
            prepared_curves({zigzag, level(1500, 2990, 1700), level(100, 1500, 200), level(100, 1500, 1700)},
                            {100, 200, 100, 1700}, {2990, 200, 2990, 1700})[1];
        ASSERT_EQ(top.front().x, 1500) << points;
        const auto on_curve = std::ranges::count_if(zigzag, [&](const cv::Point2f& point) {
            return std::abs(top[static_cast<std::size_t>(point.x) - 1500].y - point.y) < 0.01f;
        });
        EXPECT_EQ(on_curve, through) << points;
    }
}

TEST(EdgeCurveUnfolding, ControlPointsAreAddedWhileTheSplineMissesItsEdge)
{
    // A top of 100 points that waves by `amplitude`: the selection adds points while some span's mean square miss is
    // 0.2 or more. A ripple of 0.3 is met at once, one of 0.6 after some points, one of 2 not within 13.
    struct Case {
        float amplitude;
        long least;
        long most;
    };
    for (const Case& c : {Case{0.3f, 3, 4}, {0.6f, 5, 12}, {2, 13, 13}}) {
        Points wave;
        for (int i = 0; i < 100; ++i) {
            const float x = static_cast<float>(1500 + 10 * i);
            wave.emplace_back(x, 200 + c.amplitude * std::sin(x / 40));
        }
        const Points top =
            prepared_curves({wave, level(1500, 2990, 1700), level(100, 1500, 200), level(100, 1500, 1700)},
                            {100, 200, 100, 1700}, {2990, 200, 2990, 1700})[1];
        const auto on_curve = std::ranges::count_if(wave, [&](const cv::Point2f& point) {
            return std::abs(top[static_cast<std::size_t>(point.x) - 1500].y - point.y) < 0.001f;
        });
        EXPECT_GE(on_curve, c.least) << c.amplitude;
        EXPECT_LE(on_curve, c.most) << c.amplitude;
    }
}

TEST(EdgeCurveUnfolding, ControlPointsStartWithBothEndsAQuarterAndAHalf)
{
    // The spline needs four points, so the first two halvings both fall to the leftmost span, whatever the error; a
    // straight edge then needs no more. A bend in the right half is met there, and 12 points are taken as they come.
    struct Case {
        Points points;
        int result;
        std::vector<float> columns;
    };
    Points bent = level(0, 100, 50);
    for (cv::Point2f& point : bent)
        point.y += point.x > 80 ? (point.x - 80) * (point.x - 80) * 0.1f : 0.f;
    Points twelve = level(0, 11, 5);
    std::ranges::reverse(twelve);
    const Case cases[] = {
        {level(0, 100, 50), 0, {0, 25, 50, 100}},
        {bent, 0, {0, 25, 50, 75, 88, 94, 100}},
        {twelve, -1, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        Points points = c.points;
        Points controls;
        EXPECT_EQ(select_control_points(points, controls, 13, 0.2f), c.result);
        std::vector<float> columns;
        for (const cv::Point2f& point : controls)
            columns.push_back(point.x);
        EXPECT_EQ(columns, c.columns);
    }
}

TEST(EdgeCurveUnfolding, TheNaturalSplineNeedsFourKnotsAndGoesOnWithItsEndPieces)
{
    // Through (0, 0), (1, 1), (2, 0), (3, 1): the second derivatives at the inner knots are -4 and 4.
    const Points knots{{0, 0}, {1, 1}, {2, 0}, {3, 1}};
    Points values;
    natural_spline_values(knots, {{0, 9}, {0.5f, 9}, {1, 9}, {3, 9}, {-0.5f, 9}, {3.5f, 9}}, values);
    const float expected[] = {0, 0.75f, 1, 1, -0.75f, 1.75f};
    ASSERT_EQ(values.size(), std::size(expected));
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i].y, expected[i], 1e-5f) << values[i].x;
    EXPECT_EQ(values[1].x, 0.5f);

    Points untouched{{7, 7}};
    natural_spline_values({{0, 0}, {1, 1}, {2, 0}}, {{0.5f, 0}}, untouched);
    natural_spline_values({{0, 0}, {1, 1}, {1, 5}, {2, 0}}, {{0.5f, 0}}, untouched);
    EXPECT_EQ(untouched, (Points{{7, 7}}));
}

TEST(EdgeCurveUnfolding, ControlPointsGiveCurvesCutAtTheBordersAndTheSpine)
{
    const cv::Mat spread(2000, 3000, CV_8UC3);
    const Points bent_left{{1600, 210}, {50, 200}, {800, 230}};
    const Points bent_right{{1400, 210}, {3000, 200}, {2200, 230}};
    const auto prepare = [&](Curves controls, Curves& prepared) {
        prepared.assign(4, {});
        Curves curves(4);
        return prepare_edge_curves(spread, prepared[0], prepared[1], prepared[2], prepared[3],
                                   {1500.7f, 200, 1500.2f, 1700}, {100.9f, 200, 120, 1700}, {2900.5f, 200, 2880, 1700},
                                   curves, controls, false);
    };
    Curves prepared;
    ASSERT_EQ(prepare({bent_right, level(1400, 3000, 1700), bent_left, level(50, 1600, 1700)}, prepared), 0);
    // Left top and bottom, right top and bottom: from the last point before the outer border (or the spine) to the
    // last one up to the spine (or the border), the lines taken at whole columns, the bottoms at the lines' lower ends.
    const std::pair<float, float> spans[] = {{99, 1500}, {1499, 2900}, {119, 1500}, {1499, 2880}};
    for (std::size_t i = 0; i < std::size(spans); ++i) {
        ASSERT_FALSE(prepared[i].empty()) << i;
        EXPECT_EQ(prepared[i].front().x, spans[i].first) << i;
        EXPECT_EQ(prepared[i].back().x, spans[i].second) << i;
        EXPECT_TRUE(std::ranges::is_sorted(prepared[i], {}, &cv::Point2f::x)) << i;
    }
    // The spline passes through its (sorted) control points.
    EXPECT_NEAR(prepared[0][800 - 99].y, 230, 0.01);

    // Two control points are no spline: the curve is the pair, which a jump of more than 5 pixels cuts to its first.
    for (const auto& [second, kept] : {std::pair{cv::Point2f(900, 500), 1}, {{206, 500}, 1}, {{204, 503}, 2}}) {
        ASSERT_EQ(prepare({bent_right, level(1400, 3000, 1700), {{200, 500}, second}, level(50, 1600, 1700)}, prepared),
                  0);
        const Points both{{200, 500}, second};
        EXPECT_EQ(prepared[0], Points(both.begin(), both.begin() + kept)) << second;
    }

    // An empty list, or a curve wholly beyond its border, gives no curve.
    EXPECT_EQ(prepare({bent_right, {}, bent_left, level(50, 1600, 1700)}, prepared), -1);
    EXPECT_EQ(prepare({bent_right, level(2950, 3000, 1700), bent_left, level(50, 1600, 1700)}, prepared), -1);
}

TEST(EdgeCurveUnfolding, FewPointsAndBordersOffTheSpreadStayInsideIt)
{
    const cv::Mat spread(2000, 3000, CV_8UC3);
    const Curves good{level(1500, 2900, 200), level(1500, 2900, 1700), level(100, 1500, 200), level(100, 1500, 1700)};
    const struct {
        Curves curves;
        cv::Vec4f left_line;
        cv::Vec4f right_line;
    } cases[] = {
        // Raw curves of one, two and three points.
        {{{{1500, 200}}, {{1500, 1700}, {2900, 1710}}, {{100, 200}, {800, 190}, {1500, 200}}, good[3]},
         {100, 200, 100, 1700},
         {2900, 200, 2900, 1700}},
        // Points left of the picture and below it.
        {{good[0], good[1], {{-300, 150}, {500, 2600}, {1500, 200}}, level(-200, 1500, 1700)},
         {100, 200, 100, 1700},
         {2900, 200, 2900, 1700}},
        // Upright borders outside the picture on both sides, and a slanted one that leaves it.
        {good, {-80, 200, -80, 1700}, {3400, 200, 3400, 1700}},
        {good, {-400, 200, 300, 1700}, {2900, 200, 4000, 1700}},
    };
    for (const auto& c : cases) {
        const Curves prepared = prepared_curves(c.curves, c.left_line, c.right_line);
        // A page whose curve has too few points for a spline keeps both its curves as they came, and only those may
        // lie outside the columns.
        constexpr std::size_t kRawEntry[] = {2, 0, 3, 1};
        for (std::size_t i = 0; i < prepared.size(); ++i) {
            const Points& curve = prepared[i];
            const bool as_it_came = std::ranges::equal(curve, c.curves[kRawEntry[i]], [](cv::Point2f a, cv::Point2f b) {
                return a.x == b.x && (a.y == b.y || a.y == std::clamp(b.y, 0.f, 1999.f));
            });
            for (const cv::Point2f& point : curve) {
                ASSERT_TRUE(point.y >= 0 && point.y <= 1999) << point;
                ASSERT_TRUE(as_it_came || (point.x >= 0 && point.x <= 2999)) << point;
            }
        }
        cv::Mat left;
        cv::Mat right;
        Curves curves = c.curves;
        Curves controls(4);
        std::ignore = unfold_pages_by_edge_curves(
            spread, left, right, {{c.left_line[0], c.left_line[1]}, {c.left_line[2], c.left_line[3]}},
            {{1500, 200}, {1500, 1700}}, {{c.right_line[0], c.right_line[1]}, {c.right_line[2], c.right_line[3]}},
            curves, controls);
    }
}

TEST(EdgeCurveUnfolding, APageOfNoHeightOrTooFewColumnsIsNotUnfolded)
{
    const cv::Mat spread(2000, 3000, CV_8UC3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Points top;
        Points bottom;
        double width;
    } cases[] = {
        {level(100, 900, 200), level(100, 900, 200), 800},
        {{{nan, 200}, {900, 200}}, level(100, 900, 1700), 800},
        {level(100, 900, 200), level(100, 900, 1700), 7},
        {level(100, 900, 200), level(100, 900, 1700), nan},
    };
    for (const auto& c : cases) {
        cv::Mat page(3, 3, CV_8UC3, cv::Scalar::all(9));
        EXPECT_EQ(unfold_page_between_curves(spread, page, c.top, c.bottom, c.width), -1) << c.width;
        EXPECT_EQ(page.size(), cv::Size(3, 3));
    }
    cv::Mat page;
    EXPECT_EQ(unfold_page_between_curves(spread, page, level(100, 900, 200), level(100, 900, 1700), 8), 0);
    EXPECT_EQ(page.size(), cv::Size(8, 1500));
}

TEST(EdgeCurveUnfolding, APageUnderNineRowsIsMappedWholeAndBlackPastItsEdges)
{
    // The map has every column, but each still moves 8 along the edges: column 100 reaches the end of edges 800
    // long, and from there on no edge point is found.
    const cv::Mat spread = coded_spread({3000, 2000});
    cv::Mat page;
    ASSERT_EQ(unfold_page_between_curves(spread, page, level(100, 900, 200), level(100, 900, 205), 800), 0);
    ASSERT_EQ(page.size(), cv::Size(800, 5));
    for (const int column : {0, 1, 99})
        EXPECT_EQ(page.at<cv::Vec3f>(0, column), cv::Vec3f(100 + 8.f * column, 200, 0)) << column;
    EXPECT_EQ(page.at<cv::Vec3f>(2, 50)[1], 202);
    EXPECT_EQ(cv::countNonZero(page.colRange(100, 800).reshape(1)), 0);
}

} // namespace
} // namespace skcv
