#include "skcv_scan/base/line_detectors.h"
#include "skcv_scan/base/ov_curve.h"
#include "skcv_scan/base/rects.h"
#include "skcv_scan/base/rounding.h"

#include <gtest/gtest.h>

namespace skcv {
namespace {

using Curve = std::vector<cv::Point2f>;

TEST(Curves, TheFitShrinksAllButTheConstant)
{
    Curve points{{0, 10}, {2, 14}};
    cv::Mat coeffs;
    double mean = 0;
    double deviation = 0;
    polyfit_normalized(points, coeffs, mean, deviation, 2);

    // The normalised x are -1 and 1, so the slope is 4 / (2 + 0.05).
    const double slope = 4 / 2.05;
    EXPECT_NEAR(polyval_normalized(coeffs, points, 2, mean, deviation), std::pow(2 - slope, 4), 1e-9);
    EXPECT_NEAR(points[0].y, 12 - slope, 1e-5);
    polyfit_normalized(points, coeffs, mean, deviation, 0);
    EXPECT_EQ(coeffs.rows, 2);
}

TEST(Curves, TheCutOffIsWhereTheSmoothPartBegins)
{
    Curve curve;
    for (float x = 999; x >= 0; --x)
        curve.emplace_back(x, x < 60 || x > 899 ? 40 : 0);
    EXPECT_NEAR(get_left_right_cut_off_pts(curve, -1, 4, 500, 2.2f), 60, 8);
    EXPECT_NEAR(get_left_right_cut_off_pts(curve, 1, 4, 500, 2.2f), 899, 8);
    EXPECT_EQ(get_left_right_cut_off_pts(curve, -1, 4, -5, 2.2f), -1);

    // The outer hundred points of 500 zigzag by 2 rows, so a tail from x = s on misses by 16 (100 - s) / (500 - s) on
    // average (in the fourth power): the tails, 5 points apart, miss by less than 1.2 from s = 70 on, and the cut lies
    // one tail further in, at 75.
    Curve rough_end;
    for (int x = 0; x < 500; ++x)
        rough_end.emplace_back(static_cast<float>(x), x < 100 ? (x % 2 == 0 ? 2.f : -2.f) : 0.f);
    EXPECT_EQ(get_left_right_cut_off_pts(rough_end, -1, 500), 75);
    // Five coefficients follow a fourth power to its outer end, which is no cut; a sixth power they do not.
    for (const auto& [power, cut] : {std::pair{4, 0}, {6, 140}}) {
        Curve bent;
        for (int x = 0; x < 500; ++x)
            bent.emplace_back(static_cast<float>(x), 60 * std::pow((x - 250) / 250.f, static_cast<float>(power)));
        EXPECT_EQ(get_left_right_cut_off_pts(bent, -1, 500), cut) << power;
    }
    Curve short_and_rough{{0, 0}, {1, 90}, {2, 0}, {3, 90}, {4, 0}};
    EXPECT_EQ(get_left_right_cut_off_pts(short_and_rough, -1, 1, 9, 2.2f), 4);
}

TEST(Curves, RotationTruncatesAndInterpolationIncludesBothEnds)
{
    Curve points{{10.6f, 0}};
    rotate_points({0, 0}, points, 90);
    EXPECT_EQ(points, (Curve{{0, 10}}));
    interpolate_points({0, 0}, {4, 8}, points, 3);
    EXPECT_EQ(points, (Curve{{0, 0}, {2, 4}, {4, 8}}));
}

TEST(Curves, HalvesAreRoundedAwayFromZero)
{
    const std::pair<double, double> cases[] = {{0.5, 1}, {-0.5, -1}, {1.49, 1}, {-1.5, -2}, {2.5, 3}, {-2.5, -3}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(round_half_away(value), rounded) << value;
    EXPECT_TRUE(std::signbit(round_half_away(0)));
}

TEST(Segments, TheAngleIsAcuteAndZeroForParallels)
{
    const std::pair<cv::Vec4f, float> cases[] = {
        {{0, 0, 0, 100}, 90}, {{100, 0, 0, 100}, 45}, {{120, 0, 200, 0}, 0}, {{90, 50, 10, 50}, 0}};
    for (const auto& [other, degrees] : cases)
        EXPECT_NEAR(segment_angle({0, 0, 100, 0}, other), degrees, 1e-4) << other;
    EXPECT_NEAR(segment_angle({10.1f, 20.2f, 110.1f, 50.2f}, {210.1f, 80.2f, 310.1f, 110.2f}), 0, 1e-2);
}

TEST(Segments, CollinearOnesMergeAndFollowTheRest)
{
    Segments merged;
    merge_line_segments({{100, 0, 0, 0}, {0, 50, 100, 50}, {120, 1, 200, 1}, {5, 0, 5.5f, 0}}, merged, 5, 3);
    EXPECT_EQ(merged, (Segments{{0, 50, 100, 50}, {5, 0, 5.5f, 0}, {0, 0, 200, 1}}));
}

TEST(Segments, AreFiledByTheSideTheyMayBound)
{
    Segments top, bottom, left, right;
    split_segments_by_side(100, 200,
                           {{0, 9, 20, 9},
                            {0, 20, 90, 25},
                            {0, 100, 50, 100},
                            {0, 150, 50, 150},
                            {39, 0, 30, 80},
                            {50, 0, 50, 80},
                            {61, 0, 61, 80},
                            {0, 0, 30, 30}},
                           true, top, bottom, left, right);
    EXPECT_EQ(top, (Segments{{0, 20, 90, 25}, {0, 9, 20, 9}}));
    EXPECT_EQ(bottom, (Segments{{0, 150, 50, 150}}));
    EXPECT_EQ(left, (Segments{{39, 0, 30, 80}}));
    EXPECT_EQ(right, (Segments{{61, 0, 61, 80}}));
}

TEST(Segments, AreFiledByOrientationWhereverTheyLie)
{
    Segments wide, wide_copy, tall, tall_copy;
    EXPECT_EQ(split_segments_by_orientation(720, 640,
                                            {{0, 9, 20, 9}, {0, 20, 90, 25.9f}, {600, 0, 590, 80}, {0, 0, 30, 30.5f}},
                                            true, wide, wide_copy, tall, tall_copy),
              0);
    EXPECT_EQ(wide, (Segments{{0, 20, 90, 25.9f}, {0, 9, 20, 9}}));
    EXPECT_EQ(wide_copy, wide);
    EXPECT_EQ(tall, (Segments{{600, 0, 590, 80}}));
    EXPECT_EQ(tall_copy, tall);
}

TEST(Rectangles, ScaleAboutTheirCentreAndStayInTheImage)
{
    const cv::Mat image(100, 100, CV_8U);
    EXPECT_EQ(scale_rect_in_image(image, {20, 30, 10, 20}, 2, 1), cv::Rect(15, 30, 19, 19));
    EXPECT_EQ(scale_rect_in_image(image, {90, 0, 10, 10}, 1.2f, 1.2f), cv::Rect(89, 0, 11, 11));
    EXPECT_FALSE(rects_overlap({0, 0, 10, 10}, {10, 0, 10, 10}));
    EXPECT_TRUE(rects_overlap({0, 0, 10, 10}, {9, 9, 10, 10}));
}

} // namespace
} // namespace skcv
