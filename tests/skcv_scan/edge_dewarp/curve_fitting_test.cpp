#include "skcv_scan/api_v2/skcv_curve_fitting.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/edge_dewarp/control_points.h"
#include "skcv_scan/edge_dewarp/norm_polyfit.h"
#include "skcv_scan/edge_dewarp/spline.h"

#include <gtest/gtest.h>

namespace skcv {
namespace {

using Points = std::vector<cv::Point2f>;

Points spline_through(const Points& knots)
{
    Points curve;
    get_spline_curve(knots, curve);
    return curve;
}

std::vector<float> columns_of(const Points& points)
{
    std::vector<float> columns;
    for (const cv::Point2f& point : points)
        columns.push_back(point.x);
    return columns;
}

TEST(Spline, ReproducesACubicGivenItsEndsEvenBeyondThem)
{
    const auto cubic = [](float x) { return x * x * x - 4 * x; };
    Points knots;
    for (const float x : {1.f, 2.f, 4.5f, 5.f, 8.f})
        knots.emplace_back(x, cubic(x));
    Points curve;
    ov_spline(knots, {-1, 1, 3, 5, 7, 10}, curve, 6 * 1, 6 * 8);
    ASSERT_EQ(curve.size(), 6u);
    for (const cv::Point2f& point : curve)
        EXPECT_NEAR(point.y, cubic(point.x), 1e-3);
    EXPECT_THROW(ov_spline({{0, 0}, {1, 1}}, {0}, curve, 0, 0), cv::Exception);
}

TEST(Spline, RunsOneColumnPastItsLastKnotAndSkipsRepeatedOnes)
{
    const Points line = spline_through({{0, 0}, {10, 20}});
    ASSERT_EQ(line.size(), 12u);
    EXPECT_EQ(line.back(), cv::Point2f(11, 22));
    EXPECT_EQ(spline_through({{10.7f, 0}, {20.2f, 0}}).size(), 11u);
    EXPECT_EQ(spline_through({{0, 0}, {0, 5}, {10, 20}, {10, 7}}), line);
    EXPECT_TRUE(spline_through({{3, 0}, {3, 5}}).empty());
    EXPECT_TRUE(spline_through({}).empty());
}

TEST(CurveFitting, ThePolylineIsDenserWhereTheCurveRisesGently)
{
    const std::pair<Points, std::vector<float>> cases[] = {
        {{{6, 0}, {0, 0}}, {0, 2, 4, 6}},
        {{{0, 0}, {13, 0}}, {0, 2, 4, 4, 6, 6, 8, 8, 10, 12, 14}},
        {{{0, 0}, {29, 0}}, {0, 2, 4, 6, 8, 10, 20, 22, 24, 26, 28, 30}},
        {{{0, 0}, {29, 8}}, {0, 2, 4, 6, 8, 10, 10, 13, 20, 22, 24, 26, 28, 30}},
        {{{5, 5}}, {}},
    };
    for (const auto& [knots, columns] : cases) {
        Points curve;
        bsample_curve_fitting(knots, curve);
        EXPECT_EQ(columns_of(curve), columns);
    }
    Points curve;
    EXPECT_THROW(bsample_curve_fitting({{0, 0}, {1e12f, 0}}, curve), SKCV_Exception);
}

TEST(CurveFitting, APolynomialIsSampledAtEveryFourthColumn)
{
    Points points{{10.5f, 21}, {30, 60}, {20, 40}};
    Points curve;
    poly_curve_fitting(points, curve, 9);
    EXPECT_EQ(columns_of(points), (std::vector<float>{10.5f, 20, 30}));
    EXPECT_EQ(columns_of(curve), (std::vector<float>{10, 14, 18, 22, 26}));
    for (const cv::Point2f& point : curve)
        EXPECT_NEAR(point.y, 2 * point.x, 0.4);

    points.pop_back();
    poly_curve_fitting(points, curve, 2);
    EXPECT_EQ(curve, points);
}

TEST(CurveFitting, WeightsCountSquaredAndTheGuardedFitSurvivesOneColumn)
{
    NormPolyCurve fit;
    const std::vector<float> weights{1, 2};
    polyfit_normalized_weighted({{0, 10}, {1, 20}}, fit.coeffs, fit.x_mean, fit.x_std, 1, &weights);
    EXPECT_NEAR(fit.coeffs.at<double>(0), (10 + 4 * 20) / 5.0, 1e-9);

    Points column{{7, 1}, {7, 5}};
    polyfit_normalized_eps(column, fit.coeffs, fit.x_mean, fit.x_std, 3);
    polyval_normalized_eps(fit.coeffs, column, 3, fit.x_mean, fit.x_std);
    EXPECT_EQ(column, (Points{{7, 3}, {7, 3}}));
}

TEST(ControlPoints, GatherAtABendUpToTheLimit)
{
    Points curve = spline_through({{0, 0}, {399, 0}});
    EXPECT_EQ(columns_of(greedy_control_points(curve, {10, 0.1f})), (std::vector<float>{0, 200, 400}));

    for (cv::Point2f& point : curve)
        point.y = 80 * std::exp((point.x - 400) / 5);
    EXPECT_EQ(columns_of(greedy_control_points(curve, {6, 0.1f})), (std::vector<float>{0, 200, 300, 350, 375, 400}));
    EXPECT_EQ(greedy_control_points({{1, 1}}, {10, 0.1f}).size(), 1u);
    // Neighbouring columns leave nothing to insert, and no point is taken twice.
    EXPECT_EQ(columns_of(greedy_control_points({{1, 1}, {2, 5}, {3, 1}}, {10, 0.1f})), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(columns_of(greedy_control_points({{1, 1}, {2, 5}}, {10, 0.1f})), (std::vector<float>{1, 2}));
}

} // namespace
} // namespace skcv
