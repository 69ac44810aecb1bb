#include "simulator/scene/Calibration.h"
#include "simulator/scene/Geometry.h"
#include "skcv_scan/dewarp/CalibrateParam.h"
#include "skcv_scan/dewarp/line_heights.h"
#include "tests/skcv_scan/dewarp/support.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace skcv {
namespace {

using skrim::sim::CalibrationVersion;
using skrim::sim::laserCalibration;
using skrim::test::failureCode;

class Calibration : public testing::Test {
protected:
    int read(std::span<const unsigned char> bytes)
    {
        skrim::test::writeBytes(path, bytes);
        return failureCode([&] { read_calibration(path.c_str(), calibration); });
    }

    skrim::test::TempDir folder;
    std::string path = folder.file("laser.data");
    CalibrateParam calibration;
};

TEST_F(Calibration, BothVersionsGiveTheHeightOfEachLine)
{
    for (const auto version : {CalibrationVersion::V2, CalibrationVersion::V1}) {
        ASSERT_EQ(read(laserCalibration(version)), 0);
        ASSERT_EQ(calibration.is_v2, version == CalibrationVersion::V2);
        for (std::size_t line = 0; line < 3; ++line) {
            CurvePoints ramp;
            for (int x = 0; x < 1536; ++x)
                ramp.push_back(
                    cv::Point2d(x, skrim::sim::laserRowWork(skrim::sim::kLaserDeskRowsWork[line], x / 30.0)));
            std::vector<float> heights;
            (calibration.is_v2 ? calculate_line_heights_v2 : calculate_line_heights_v1)(calibration, ramp, heights,
                                                                                        line);
            for (const int x : {0, 301, 900, 1534})
                EXPECT_NEAR(heights.at(x), x / 30.0, 0.15) << line;
            EXPECT_EQ(heights.back() == 0, !calibration.is_v2) << "the last column lies beside the table of version 1";
        }
    }
    EXPECT_EQ(calibration.v1_data.lines[2].lower_bound, -50);
    EXPECT_EQ(calibration.v1_data.lines[2].upper_bound, 1201);
}

TEST_F(Calibration, EveryCoefficientOfVersionTwoHasItsPlace)
{
    std::ranges::copy(std::array{1.f, 2.f, 3.f, 4.f, 0.01f, 6.f, 7.f, 8.f, 9.f, 10.f}, &calibration.v2_params[10]);
    const double u = 0.5, v = -0.25, y = 432;
    const double height =
        (0.01 * y + 6) * (3 * u + (u + 2) * v + 4) + 7 * u * u * u + 8 * u * u + 9 * v * v * v + 10 * v * v;
    std::vector<float> heights;
    calculate_line_heights_v2(calibration, {{1152, 432}}, heights, 1);
    EXPECT_NEAR(heights.at(0), height, 1e-4);

    CurvePoints projected;
    project_heights_to_rows(calibration, {{1152, 432}}, projected, 1, 76);
    EXPECT_NEAR(projected.at(0).y, 576 - 500 * 351 / (351 - height), 1e-3);
}

TEST_F(Calibration, ACutOffFileIsRefusedAndTheEarlierOneStays)
{
    const auto v1 = laserCalibration(CalibrationVersion::V1);
    const auto v2 = laserCalibration(CalibrationVersion::V2);
    ASSERT_EQ(read(v2), 0);
    const auto loaded = calibration.v2_params;
    for (const auto cut : {std::span(v2).first(0), std::span(v2).first(151), std::span(v1).first(41507)}) {
        EXPECT_EQ(read(cut), kLaserConfigInvalid) << cut.size();
        EXPECT_TRUE(calibration.is_v2);
        EXPECT_EQ(calibration.v2_params, loaded);
        EXPECT_EQ(calibration.v1_data.lines[0].upper_bound, 0);
    }
    EXPECT_EQ(failureCode([&] { read_calibration(folder.file("none").c_str(), calibration); }), kLaserConfigInvalid);
}

TEST_F(Calibration, TheYearTellsTheVersion)
{
    for (const auto& [year, date] : {std::pair{1900.9f, ""}, {1901.f, "1901-6-15-10"}, {NAN, ""}, {1e20f, ""}}) {
        const std::array header{2.f, year, 6.f, 15.f, 10.f, 0.5f, 0.25f, 0.125f};
        skrim::test::writeBytes(path, {reinterpret_cast<const unsigned char*>(header.data()), sizeof header});
        _LaserConfigInfo info;
        get_laser_config_info(path.c_str(), info);
        EXPECT_EQ(info.calib_date, date);
        EXPECT_EQ(info.is_v1, info.calib_date.empty());
        EXPECT_EQ(info.accuracy, info.is_v1 ? std::vector<float>() : std::vector({0.5f, 0.25f, 0.125f}));
    }
}

} // namespace
} // namespace skcv
