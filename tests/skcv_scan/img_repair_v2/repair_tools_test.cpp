#include "skcv_scan/img_repair_v2/mask_tools.h"
#include "skcv_scan/img_repair_v2/repair_tools.h"
#include "tests/skcv_scan/img_repair_v2/repair_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace skcv::test {
namespace {

TEST(CalibrationRecord, WidensTheBoundsAndRefusesAMissingOrShortFile)
{
    const std::string path = testing::TempDir() + "calibration_record_" + std::to_string(getpid());
    CalibrationRecord record{};
    EXPECT_EQ(read_calibration_record(path, record), -1);

    std::ofstream(path, std::ios::binary) << std::string(sizeof record, '\0');
    ASSERT_EQ(read_calibration_record(path, record), 0);
    EXPECT_EQ(record.blocks[2][0], -50);
    EXPECT_EQ(record.blocks[2][1], 50);

    std::filesystem::resize_file(path, sizeof record - 1);
    EXPECT_EQ(read_calibration_record(path, record), -1);
    std::filesystem::remove(path);
}

TEST(FillBorderRegions, ChangesOnlyWhatTouchesTheBorder)
{
    cv::Mat island = cv::Mat::zeros(20, 20, CV_8UC1);
    island(cv::Rect(8, 8, 4, 4)).setTo(255);
    cv::Mat mask = island.clone();
    mask(cv::Rect(1, 4, 3, 3)).setTo(255);
    mask(cv::Rect(10, 17, 3, 3)).setTo(255);
    cv::Mat inverse = ~mask;

    fill_border_regions(mask, 1);
    EXPECT_TRUE(identical(mask, island));
    fill_border_regions(inverse, 0);
    EXPECT_TRUE(identical(inverse, ~island));
}

} // namespace
} // namespace skcv::test
