#include "simulator/scene/Calibration.h"
#include "skcv_scan/dewarp/LaserExtractor.h"
#include "skcv_scan/dewarp/dewarp_with_calib.h"
#include "skcv_scan/img_repair_v2/finger_geometry.h"
#include "tests/skcv_scan/dewarp/RuledBook.h"
#include "tests/skcv_scan/dewarp/support.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

using namespace skrim;
using namespace skrim::test;

cv::Mat through_jpeg(const cv::Mat& picture)
{
    return cv::imdecode(sim::encodeJpeg(picture), cv::IMREAD_COLOR);
}

class CalibratedFlattening : public testing::Test {
protected:
    CalibratedFlattening()
    {
        writeBytes(folder.file("laser.data"), sim::laserCalibration(sim::CalibrationVersion::V1));
        EXPECT_EQ(read_calibrate_data_v1(folder.file("laser.data"), record), 0);
    }

    int auto_flatten(cv::Mat& flat, std::vector<cv::Vec4f> guide_lines = {})
    {
        cv::Mat out;
        std::vector<CurvePoints> left;
        std::vector<CurvePoints> right;
        cv::Mat image = still.clone();
        cv::Mat frame = laser.clone();
        return auto_dewarp(out, record, image, frame, flat, guide_lines, left, right);
    }

    /// The curves and the gutter as laser extraction finds them.
    void extract(CurvePoints& gutter, std::vector<CurveLine>& left, std::vector<CurveLine>& right) const
    {
        std::vector<CurvePoints> left_points;
        std::vector<CurvePoints> right_points;
        LaserExtractor().run(still, laser, gutter, left_points, right_points, left, right);
    }

    TempDir folder;
    CalibrationV1 record;
    cv::Mat still = through_jpeg(sim::renderFrame(ruledBook()));
    cv::Mat laser = through_jpeg(sim::renderLaserFrame(ruledBook()));
};

TEST_F(CalibratedFlattening, AutoDewarpStraightensTheRulesAsTheCurrentFlatteningDoes)
{
    cv::Mat flat;
    testing::internal::CaptureStdout();
    ASSERT_EQ(auto_flatten(flat), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("auto_dewarp cost: "), std::string::npos);
    const Flatness flatness = measureFlatness(flat, flat.cols / 2);
    EXPECT_LE(flatness.bowPx, 4);
    EXPECT_LE(flatness.slopeDeg, 0.3);
    EXPECT_LE(flatness.cellVariation, 0.05);

    // A guide line given is the gutter.
    CurvePoints gutter;
    std::vector<CurveLine> left;
    std::vector<CurveLine> right;
    extract(gutter, left, right);
    cv::Mat guided;
    ASSERT_EQ(auto_flatten(guided, {{gutter[0].x, gutter[0].y, gutter[1].x, gutter[1].y}}), 0);
    EXPECT_LE(measureFlatness(guided, guided.cols / 2).bowPx, 4);
}

TEST_F(CalibratedFlattening, AutoDewarpReportsMissingPicturesAndLinesAndWorksAfterwards)
{
    cv::Mat flat;
    cv::Mat out;
    cv::Mat empty;
    std::vector<cv::Vec4f> guides;
    std::vector<CurvePoints> left;
    std::vector<CurvePoints> right;
    EXPECT_EQ(auto_dewarp(out, record, empty, laser, flat, guides, left, right), 40);
    cv::Mat image = still.clone();
    EXPECT_EQ(auto_dewarp(out, record, image, empty, flat, guides, left, right), 42);

    cv::Mat dark(laser.size(), CV_8UC3, cv::Scalar::all(30));
    testing::internal::CaptureStdout();
    EXPECT_EQ(auto_dewarp(out, record, image, dark, flat, guides, left, right), -1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("SKCV"), std::string::npos);
    EXPECT_TRUE(flat.empty());
    EXPECT_EQ(auto_flatten(flat), 0);
}

TEST_F(CalibratedFlattening, UnfoldHalfPageFlattensThePages)
{
    CurvePoints gutter;
    std::vector<CurveLine> left;
    std::vector<CurveLine> right;
    extract(gutter, left, right);
    cv::Mat flat;
    int gutter_column = -1;
    // The crop keeps to 40 work pixels inside the page; the margins bring back the rules near its edges.
    constexpr int kMarginPx = 100;
    testing::internal::CaptureStdout();
    ASSERT_EQ(unfold_half_page(record, still, flat, gutter, left, right, gutter_column, 0, kMarginPx, kMarginPx, 1), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("remap cost: "), std::string::npos);
    // Coarser than the current flattening (4.6 px and 6.6 % when this was written) by its own maps: rows are magnified
    // by 351 / (351 - z) where the current maps raise every point to the highest one (1.7 px with that form), and a
    // column steps one height unit along the arc where the current maps step 0.45 (4.2 % with that pitch).
    const Flatness flatness = measureFlatness(flat, gutter_column);
    EXPECT_LE(flatness.bowPx, 6);
    EXPECT_LE(flatness.slopeDeg, 0.3);
    EXPECT_LE(flatness.cellVariation, 0.08);
    EXPECT_LE(flatness.splitErrorPx, 20);
}

TEST_F(CalibratedFlattening, UnfoldHalfPageReportsItsFailures)
{
    CurvePoints gutter;
    std::vector<CurveLine> left;
    std::vector<CurveLine> right;
    extract(gutter, left, right);
    cv::Mat flat;
    int gutter_column = -1;
    testing::internal::CaptureStdout();
    std::vector<CurveLine> no_left;
    std::vector<CurveLine> right_copy = right;
    EXPECT_EQ(unfold_half_page(record, still, flat, {}, no_left, right_copy, gutter_column, 0, 0, 0, 1), 427);
    EXPECT_TRUE(flat.empty());
    // Without the left page's curves that page stays as it was, and the crop starts at the page's bound.
    EXPECT_EQ(unfold_half_page(record, still, flat, gutter, no_left, right, gutter_column, 0, 0, 0, 1), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(flat.empty());
}

TEST(CalibratedFlatteningSteps, TheSurfaceLeavesTheGutterAndTheLastColumnFlat)
{
    std::vector<CurveLine> curves(3);
    for (std::size_t t = 0; t < curves.size(); ++t) {
        for (int x = 400; x <= 700; ++x)
            curves[t].m_line.emplace_back(static_cast<float>(x), 200.0f + 300 * t);
        extend_curve_ends(curves[t]);
        ASSERT_EQ(curves[t].m_line.size(), 1536u) << "one point for each work column";
        EXPECT_EQ(curves[t].m_line.back(), cv::Point2f(1535, 200.0f + 300 * t));
        curves[t].m_heights.assign(curves[t].m_line.size(), 10.0f * t);
    }
    cv::Mat surface = cv::Mat::zeros(1152, 1536, CV_32F);
    get_height_surface(curves, surface, {0, 767});
    get_height_surface(curves, surface, {769, 1535});
    EXPECT_FLOAT_EQ(surface.at<float>(200, 10), 0);
    EXPECT_FLOAT_EQ(surface.at<float>(500, 10), 10);
    EXPECT_FLOAT_EQ(surface.at<float>(800, 1534), 20);
    for (const int column : {767, 768, 1535})
        EXPECT_EQ(cv::countNonZero(surface.col(column)), 0) << column;
}

TEST(CalibratedFlatteningSteps, AFlatSurfaceMapsEveryColumnToItself)
{
    const cv::Mat surface = cv::Mat::zeros(1152, 1536, CV_32F);
    cv::Mat x_map = cv::Mat::zeros(1152, 1536, CV_32F);
    cv::Mat y_map = cv::Mat::zeros(1152, 1536, CV_32F);
    cv::Point2f end(100.4f, 0);
    ASSERT_EQ(construct_half_uv_map(surface, x_map, y_map, end, 0, 758, 768), 0);
    for (const int column : {0, 100, 757, 758, 768})
        EXPECT_NEAR(x_map.at<float>(600, column), column * 3.0f, 1e-2) << column;
    EXPECT_NEAR(y_map.at<float>(100, 300), 300, 1e-2);
    EXPECT_EQ(end.x, 101) << "the first column within 1 of the end, counting outwards from the anchor";
}

TEST(CalibratedFlatteningSteps, TheFullSizeMapsRaiseRowsByTheHeight)
{
    cv::Mat surface = cv::Mat::zeros(3456, 4608, CV_32F);
    surface.at<float>(0, 7) = 351.5f;
    cv::Mat x_map;
    cv::Mat y_map;
    construct_full_uv_map(surface, x_map, y_map);
    EXPECT_EQ(x_map.at<float>(100, 4000), 4000);
    EXPECT_EQ(y_map.at<float>(100, 4000), 100);
    EXPECT_EQ(y_map.at<float>(0, 7), 1728 - 2 * 1728);
}

TEST(CalibratedFlatteningSteps, TheRowMapsUnrollEachRowAndSpreadByTheHeight)
{
    CalibrationV1 record{};
    cv::Mat surface = cv::Mat::zeros(1152, 6144, CV_32F);
    cv::Mat x_map;
    cv::Mat y_map;
    struct Case {
        std::array<float, 3> scale;
        float height;
        float x_at_100;
        float y_at_100;
    };
    // Values come at a quarter of the picture's scale, in the picture's pixels: 0.75 of a work column.
    for (const Case& c :
         {Case{{0, 0, 1}, 0, 75, 75}, Case{{0, 0, 2}, 0, (3072 - 2 * 2972) * 0.75f, (576 - 2 * 476) * 0.75f},
          Case{{1, 0, 0}, 1, (3072 - 2972) * 0.75f, (576 - 476) * 0.75f}}) {
        record.horizontal_scale = c.scale;
        surface.setTo(c.height);
        ASSERT_EQ(construct_row_uv_map(record, surface, x_map, y_map), 0);
        EXPECT_NEAR(x_map.at<float>(100, 100), c.x_at_100, 1e-2);
        EXPECT_NEAR(y_map.at<float>(100, 100), c.y_at_100, 1e-2);
    }
    // A row that rises one column pitch a column is sqrt(2) columns long for each.
    record.horizontal_scale = {0, 0, 1};
    for (int j = 0; j < surface.cols; ++j)
        surface.col(j).setTo(0.093 * j);
    surface.setTo(0, surface > 10);
    ASSERT_EQ(construct_row_uv_map(record, surface, x_map, y_map), 0);
    EXPECT_NEAR(x_map.at<float>(5, 100), 100 * std::sqrt(2.0f) * 0.75f, 0.1);

    testing::internal::CaptureStderr();
    EXPECT_EQ(construct_row_uv_map(record, cv::Mat::zeros(4, 4, CV_8U), x_map, y_map), 1609);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Catch unkown exception!"), std::string::npos);
}

TEST(CalibratedFlatteningSteps, TheSmallOperations)
{
    CurvePoints points{{1, 2}, {3, 4}};
    transform_points(points, (cv::Mat_<double>(2, 3) << 0, 1, 10, 1, 0, 20));
    EXPECT_EQ(points, (CurvePoints{{12, 21}, {14, 23}}));
    EXPECT_FLOAT_EQ(point_distance({1, 1}, {4, 5}), 5);
    EXPECT_EQ(unfold_full_page(), -1);
}

TEST(CalibratedFlatteningSteps, TheUnsharpMaskSharpensOnlyPastItsThreshold)
{
    cv::Mat step(40, 40, CV_8UC3, cv::Scalar::all(100));
    step.colRange(20, 40).setTo(cv::Scalar::all(140));
    cv::Mat blurred;
    cv::GaussianBlur(step, blurred, cv::Size(), 2, 2);
    const auto difference = [&](int column) {
        return std::abs(step.at<cv::Vec3b>(10, column)[1] - blurred.at<cv::Vec3b>(10, column)[1]);
    };
    ASSERT_GE(difference(19), 10);
    ASSERT_LT(difference(16), 10);

    cv::Mat sharp;
    unsharp_mask(step, sharp, 2, 10, 50);
    const auto expected = [&](int column) {
        return cv::saturate_cast<uchar>(1.5 * step.at<cv::Vec3b>(10, column)[1] -
                                        0.5 * blurred.at<cv::Vec3b>(10, column)[1]);
    };
    EXPECT_EQ(sharp.at<cv::Vec3b>(10, 19)[1], expected(19));
    EXPECT_LT(sharp.at<cv::Vec3b>(10, 19)[1], 100) << "the dark side of the edge darkens";
    EXPECT_GT(sharp.at<cv::Vec3b>(10, 20)[1], 140);
    EXPECT_EQ(sharp.at<cv::Vec3b>(10, 16), step.at<cv::Vec3b>(10, 16)) << "below the threshold the source stays";
    EXPECT_EQ(cv::norm(sharp.colRange(0, 10), step.colRange(0, 10), cv::NORM_INF), 0);

    unsharp_mask(step, sharp, 2, 256, 50);
    EXPECT_EQ(cv::norm(sharp, step, cv::NORM_INF), 0);
}

TEST(CalibratedFlatteningSteps, TheBrightnessStretchSpreadsTheValuePercentiles)
{
    // Values 0 to 255, one column each: the dark percentile is past the uncounted 30, at 33; the bright one at 243.
    cv::Mat ramp(10, 256, CV_8UC3);
    for (int v = 0; v < 256; ++v)
        ramp.col(v).setTo(cv::Scalar(v / 2, v / 2, v));
    cv::Mat bright;
    stretch_brightness_hsv(ramp, bright, 100);
    std::vector<cv::Mat> planes;
    cv::Mat hsv;
    cv::cvtColor(bright, hsv, cv::COLOR_BGR2HSV);
    cv::split(hsv, planes);
    const auto value = [&](int v) { return static_cast<int>(planes[2].at<uchar>(5, v)); };
    EXPECT_EQ(value(20), 0);
    EXPECT_EQ(value(33), 0);
    EXPECT_EQ(value(250), 255);
    EXPECT_NEAR(value(138), std::pow((138.0 - 33) / (243 - 33) * 255, 0.6) * 9.17521, 2);
    stretch_brightness_hsv(ramp, bright, 50);
    cv::cvtColor(bright, hsv, cv::COLOR_BGR2HSV);
    cv::split(hsv, planes);
    EXPECT_NEAR(value(250), 127, 1);
}

TEST(CalibratedFlatteningSteps, TheDebugDumpsWriteThePictureTheCurvesAndTheHeights)
{
    TempDir folder;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    std::vector<CurveLine> left(2);
    std::vector<CurveLine> right(1);
    left[0].m_line = {{10, 20}, {30, 40}};
    left[1].m_line = {{50, 60}};
    right[0].m_line = {{900, 100}};
    for (std::vector<CurveLine>* curves : {&left, &right}) {
        for (CurveLine& curve : *curves) {
            for (const cv::Point2f& point : curve.m_line)
                curve.m_heights.push_back(point.y / 10);
        }
    }
    testing::internal::CaptureStdout();
    debug_dump_curves(cv::Mat::zeros(3456, 4608, CV_8UC3), left, right, (cv::Mat_<double>(2, 3) << 1, 0, 100, 0, 1, 0));
    debug_look_curves_height(left);
    debug_look_curves_height_v2(left);
    debug_look_height_back_img(right);
    const std::string printed = testing::internal::GetCapturedStdout();
    std::filesystem::current_path(before);

    EXPECT_EQ(cv::imread(folder.file("img_exp.jpg")).size(), cv::Size(1536, 1152));
    std::ifstream data(folder.file("curve_data_x1.txt"));
    const std::string text((std::istreambuf_iterator<char>(data)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "10,20\n30,40\n900,100\n") << "the first curve of each page";
    // Every point drawn, moved by the matrix, which moves the curves themselves too.
    const cv::Mat fitted = cv::imread(folder.file("__debug_look_fitted_curves.jpg"), cv::IMREAD_GRAYSCALE);
    ASSERT_EQ(fitted.size(), cv::Size(1536, 1152));
    for (const cv::Point point : {cv::Point(110, 20), cv::Point(130, 40), cv::Point(150, 60), cv::Point(1000, 100)})
        EXPECT_GT(fitted.at<uchar>(point), 100) << point;
    EXPECT_LT(fitted.at<uchar>(20, 10), 50);
    EXPECT_EQ(left[0].m_line[0], cv::Point2f(110, 20));

    EXPECT_NE(printed.find("max height: 6"), std::string::npos) << printed;
    EXPECT_NE(printed.find("__debug_look_curves_height.jpg"), std::string::npos);
    for (const char* name : {"__debug_look_curves_height_v2.jpg", "__debug_look_height_back_img.jpg"}) {
        EXPECT_NE(printed.find(name), std::string::npos) << name;
        EXPECT_EQ(cv::imread(folder.file(name)).size(), cv::Size(1536, 800)) << name;
    }
    const cv::Mat heights = cv::imread(folder.file("__debug_look_curves_height.jpg"), cv::IMREAD_GRAYSCALE);
    ASSERT_EQ(heights.size(), cv::Size(1536, 800));
    // Heights 2, 4 and 6 between 2 and 6: rows 800, 400 and 0.
    const auto near = [&](int row, int column) {
        double brightest = 0;
        cv::minMaxLoc(heights(cv::Rect(column - 2, row - 2, 5, 5) & cv::Rect({}, heights.size())), nullptr, &brightest);
        return brightest;
    };
    EXPECT_GT(near(400, 130), 100);
    EXPECT_GT(near(0, 150), 100);
    EXPECT_GT(near(799, 110), 100);
    EXPECT_LT(near(400, 110), 50);
}

} // namespace
} // namespace skcv
