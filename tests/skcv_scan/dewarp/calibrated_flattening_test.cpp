#include "simulator/scene/Calibration.h"
#include "skcv_scan/dewarp/LaserExtractor.h"
#include "skcv_scan/dewarp/dewarp_with_calib.h"
#include "tests/skcv_scan/dewarp/RuledBook.h"
#include "tests/skcv_scan/dewarp/support.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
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
    // Coarser than the current flattening: 4.6 px and 6.6 % when this was written.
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

} // namespace
} // namespace skcv
