#include "simulator/scene/Calibration.h"
#include "skcv_scan/api_v2/skcv_dewarp.h"
#include "skcv_scan/base/img_io.h"
#include "skcv_scan/dewarp/LaserDewarperV2.h"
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
using Guides = DewarpInfoExtractParamsCV;

/// A pair of pictures as the scanner sends them.
struct Shot {
    explicit Shot(const sim::Scene& scene, cv::Size size = sim::kStillSize)
        : still(throughJpeg(sim::renderFrame(scene, size))), laser(throughJpeg(sim::renderLaserFrame(scene)))
    {
    }
    static cv::Mat throughJpeg(const cv::Mat& picture)
    {
        return cv::imdecode(sim::encodeJpeg(picture), cv::IMREAD_COLOR);
    }

    cv::Mat still;
    cv::Mat laser;
};

bool identical(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && cv::norm(a, b, cv::NORM_INF) == 0;
}

class Flattening : public testing::Test {
protected:
    Flattening() { load(sim::CalibrationVersion::V2); }

    void load(sim::CalibrationVersion version)
    {
        writeBytes(folder.file("laser.data"), sim::laserCalibration(version));
        load_laser_config(folder.file("laser.data").c_str(), 4608, 3456);
    }

    cv::Mat flatten(Shot& shot)
    {
        cv::Mat flat;
        dewarp_by_laser(shot.still, shot.laser, flat, params);
        return flat;
    }

    cv::Mat flatten(Shot& shot, Guides guides)
    {
        cv::Mat flat;
        dewarp_by_laser_info(shot.still, shot.laser, flat, params, guides);
        return flat;
    }

    Guides guidesOf(const Shot& shot)
    {
        Guides guides;
        laser_info_extract(shot.still, shot.laser, guides, params);
        return guides;
    }

    void expectFlat(const cv::Mat& spread, double maxBowPx)
    {
        const Flatness flatness = measureFlatness(spread, params.split_column);
        EXPECT_LE(flatness.bowPx, maxBowPx);
        EXPECT_LE(flatness.slopeDeg, 0.3);
        EXPECT_LE(flatness.cellVariation, 0.05);
        EXPECT_LE(flatness.splitErrorPx, 20);
        EXPECT_GT(flatness.darkestBorder, 150);
    }

    TempDir folder;
    _DewarpParams params;
    Shot small{ruledBook(), sim::kLaserFrameSize};
};

TEST_F(Flattening, TheReferenceBookComesOutStraight)
{
    Shot shot(ruledBook());
    expectFlat(flatten(shot), 3);
    {
        SCOPED_TRACE("by its control points");
        expectFlat(flatten(shot, guidesOf(shot)), 3);
    }
    {
        SCOPED_TRACE("calibration version 1");
        load(sim::CalibrationVersion::V1);
        expectFlat(flatten(shot), 3);
    }
}

TEST_F(Flattening, ATiltedAndShiftedBookComesOutLevel)
{
    for (const double sign : {1, -1}) {
        SCOPED_TRACE(sign);
        sim::Scene scene = ruledBook();
        scene.tiltDeg = 5 * sign;
        scene.shiftMm = {20 * sign, 0};
        Shot shot(scene);
        expectFlat(flatten(shot), 6);
    }
}

TEST_F(Flattening, AFlatSheetIsSplitInItsMiddleAndLosesOnlyGutterAndTrim)
{
    const sim::Scene scene{.kind = sim::SceneKind::Sheet, .sheetMm = {420, 297}};
    Shot shot(scene);
    const cv::Mat flat = flatten(shot);
    const auto corners = sim::sceneTruth(scene).corners.front();
    const cv::Point2d sheetPx = corners[2] - corners[0];
    EXPECT_NEAR(flat.cols, sheetPx.x * 1.05 - 30 - 16, 6);
    EXPECT_NEAR(flat.rows, sheetPx.y - 16, 3);
    EXPECT_NEAR(params.split_column, flat.cols / 2.0, 20);
    EXPECT_GT(measureFlatness(flat, params.split_column).darkestBorder, 150);
}

TEST_F(Flattening, PicturesOfOtherSizesAreFlattenedAndLeftUnchanged)
{
    const cv::Mat still = small.still.clone(), laser = small.laser.clone();
    EXPECT_NEAR(flatten(small).rows, 2280.0 / 3 - 16, 3);
    EXPECT_TRUE(identical(small.still, still));
    EXPECT_TRUE(identical(small.laser, laser));

    Shot shot(ruledBook(), {4000, 3000});
    cv::resize(shot.laser, shot.laser, {2048, 1536});
    expectFlat(flatten(shot), 3);
}

TEST_F(Flattening, OnlyTheTopAndBottomLineShapeThePage)
{
    const Guides found = guidesOf(small);
    for (const auto& page : {found.leftPageLaserControlPtss, found.rightPageLaserControlPtss}) {
        ASSERT_EQ(page.size(), 3u);
        for (const auto& points : page)
            EXPECT_TRUE(points.size() >= 3 && points.size() <= 10);
    }
    EXPECT_GT(found.rightPageLaserCurvePtss.at(2).size(), 50u);

    const cv::Mat unedited = flatten(small, found);
    for (const int line : {0, 1, 2}) {
        Guides edited = found;
        edited.leftPageLaserControlPtss[line][1].y += 8;
        EXPECT_EQ(identical(flatten(small, edited), unedited), line == 1) << line;
    }
    Guides doubled = found;
    auto& top = doubled.leftPageLaserControlPtss[0];
    top.push_back(top[1] + cv::Point2f(0, 30));
    EXPECT_TRUE(identical(flatten(small, doubled), unedited)) << "of two points in a column the first counts";
}

TEST_F(Flattening, LinesThatDescribeNoBookAreRefusedAndTheNextCallWorks)
{
    const Guides found = guidesOf(small);
    const cv::Mat good = flatten(small, found);
    const std::pair<const char*, void (*)(Guides&)> edits[] = {
        {"two lines", [](Guides& g) { g.rightPageLaserControlPtss.pop_back(); }},
        {"one point", [](Guides& g) { g.leftPageLaserControlPtss[1].resize(1); }},
        {"crossed", [](Guides& g) { g.leftPageLaserControlPtss[0][1].y = 1000; }},
        {"no number", [](Guides& g) { g.leftPageLaserControlPtss[2][1].x = NAN; }},
        {"far away", [](Guides& g) { g.rightPageLaserControlPtss[2].back().x = 1e9f; }},
        {"centre at the border",
         [](Guides& g) {
             g.centerLine = {1530, 0, 1530, 1151};
         }},
        {"centre on the desk",
         [](Guides& g) {
             g.centerLine = {100, 0, 100, 1151};
         }},
        {"centre lying",
         [](Guides& g) {
             g.centerLine = {0, 500, 1500, 500};
         }},
        {"no centre", [](Guides& g) { g.centerLine = {}; }},
    };
    for (const auto& [name, edit] : edits) {
        Guides edited = found;
        edit(edited);
        EXPECT_EQ(failureCode([&] { flatten(small, edited); }), kLaserExtractError) << name;
    }
    EXPECT_TRUE(identical(flatten(small, found), good));
}

TEST_F(Flattening, BadPicturesAndCalibrationsAreRefusedAndTheNextCallWorks)
{
    const cv::Mat good = flatten(small);
    const cv::Mat unlit = small.still * 0.6;
    cv::Mat twoLines = small.laser.clone();
    unlit.rowRange(750, 1000).copyTo(twoLines.rowRange(750, 1000));
    const std::pair<cv::Mat, int> frames[] = {{unlit, cv::Error::StsAssert},
                                              {twoLines, cv::Error::StsAssert},
                                              {cv::Mat::zeros(1, 1, CV_8UC3), cv::Error::StsAssert},
                                              {cv::Mat(), cv::Error::BadDataPtr},
                                              {cv::Mat::zeros(1152, 1536, CV_8U), cv::Error::BadDepth}};
    for (const auto& [frame, code] : frames) {
        Shot shot = small;
        shot.laser = frame;
        EXPECT_EQ(failureCode([&] { flatten(shot); }), code);
    }
    // A grey still is refused by the form with edited lines as by the automatic one, before any step trips over it.
    Shot grey = small;
    cv::cvtColor(small.still, grey.still, cv::COLOR_BGR2GRAY);
    EXPECT_EQ(failureCode([&] { flatten(grey); }), cv::Error::BadDepth);
    EXPECT_EQ(failureCode([&] { flatten(grey, guidesOf(small)); }), cv::Error::BadDepth);
    // That form has always flattened a still with an alpha channel as the same still without it, and still does.
    Shot withAlpha = small;
    cv::cvtColor(small.still, withAlpha.still, cv::COLOR_BGR2BGRA);
    cv::Mat flatWithAlpha = flatten(withAlpha, guidesOf(small));
    ASSERT_EQ(flatWithAlpha.type(), CV_8UC4);
    cv::cvtColor(flatWithAlpha, flatWithAlpha, cv::COLOR_BGRA2BGR);
    EXPECT_TRUE(identical(flatWithAlpha, flatten(small, guidesOf(small))));

    writeBytes(folder.file("cut"), std::span<const unsigned char>(sim::laserCalibration()).first(100));
    EXPECT_EQ(failureCode([&] { load_laser_config(folder.file("cut").c_str(), 4608, 3456); }), kLaserConfigInvalid);
    EXPECT_TRUE(identical(flatten(small), good));

    release_laser_config();
    EXPECT_EQ(failureCode([&] { flatten(small); }), kLaserConfigNotLoaded);
    EXPECT_EQ(failureCode([&] { flatten(small, guidesOf(small)); }), kLaserConfigNotLoaded);
    const ScopedSwitch unchecked("_laser_dewarp_ignore_cfg", true);
    EXPECT_TRUE(identical(flatten(small), good));
}

TEST_F(Flattening, HalfPagesMarginsAndColourFollowTheRequest)
{
    const cv::Mat spread = flatten(small);
    const int split = params.split_column;
    params.half_page = HalfPage::Left;
    EXPECT_TRUE(identical(flatten(small), spread.colRange(0, split)));
    params.half_page = HalfPage::Right;
    EXPECT_TRUE(identical(flatten(small), spread.colRange(split, spread.cols)));
    EXPECT_EQ(params.split_column, 0);
    EXPECT_EQ(params.out_width, spread.cols - split);

    params = {.extend_width = 20, .extend_height = 10, .color_mode = ColorMode::BlackWhiteOtsu};
    EXPECT_EQ(flatten(small).size(), spread.size() + cv::Size(40, 20));
    EXPECT_EQ(params.split_column, split + 20);
    EXPECT_EQ(params.out_channels, 1);
}

TEST_F(Flattening, FingerCotsGoWithTheDefaultTypeToo)
{
    Shot shot({.hands = sim::Hands::FingerCots});
    const auto yellowPixels = [](const cv::Mat& page) {
        cv::Mat yellow;
        cv::inRange(page.rowRange(page.rows * 6 / 10, page.rows), cv::Scalar(0, 150, 180), cv::Scalar(90, 255, 255),
                    yellow);
        return cv::countNonZero(yellow);
    };
    // The default type removes cots as the cot type does, although the flattening by page edges takes it for none.
    ASSERT_GT(yellowPixels(shot.still), 20000);
    for (const SKCV_FingerType type : {SKCV_FingerType::Default, SKCV_FingerType::Cot}) {
        params.finger_type = type;
        EXPECT_LT(yellowPixels(flatten(shot)), 200) << static_cast<int>(type);
    }
}

TEST_F(Flattening, FingerRepairsGoIntoTheStillOnlyWhereNothingElseHoldsIt)
{
    params.finger_type = SKCV_FingerType::Cot;
    const Shot taken({.hands = sim::Hands::FingerCots});

    Shot shared = taken;
    shared.still = taken.still.clone();
    const cv::Mat held = shared.still; // another holder of the caller's still
    const cv::Mat fromShared = flatten(shared);
    EXPECT_TRUE(identical(held, taken.still));
    EXPECT_NE(shared.still.data, held.data);

    Shot alone = taken;
    alone.still = taken.still.clone();
    const uchar* const pixels = alone.still.data;
    const cv::Mat fromAlone = flatten(alone);
    EXPECT_EQ(alone.still.data, pixels);
    EXPECT_FALSE(identical(alone.still, taken.still));
    EXPECT_TRUE(identical(alone.still, shared.still));
    EXPECT_TRUE(identical(fromAlone, fromShared));
}

TEST_F(Flattening, AllFormsGiveTheSamePage)
{
    const cv::Mat expected = flatten(small);

    write_image_file(folder.file("still.bmp"), small.still);
    write_image_file(folder.file("laser.bmp"), small.laser);
    dewarp_by_laser(folder.file("still.bmp"), folder.file("laser.bmp"), folder.file("flat.bmp"), params);
    EXPECT_TRUE(identical(cv::imread(folder.file("flat.bmp")), expected));

    params = {.width = 1536, .height = 1152, .laser_width = 1536, .laser_height = 1152, .bgr_order = true};
    unsigned char* pixels = nullptr;
    dewarp_by_laser(small.still.data, small.laser.data, pixels, params);
    EXPECT_TRUE(identical(cv::Mat(params.out_height, params.out_width, CV_8UC3, pixels), expected));
    release_img_data_buffer(pixels);

    const Guides guides = guidesOf(small);
    const auto byLists = [&](const std::vector<cv::Vec4f>& lines) {
        cv::Mat flat;
        dewarp_by_laser_info(small.still, small.laser, flat, params, lines, guides.leftPageLaserControlPtss,
                             guides.rightPageLaserControlPtss, {}, {});
        return flat;
    };
    EXPECT_TRUE(identical(byLists({{}, guides.centerLine, {}}), flatten(small, guides)));
    EXPECT_EQ(byLists({{}, guides.centerLine}).data, small.still.data);
}

TEST_F(Flattening, TheNumberOfThreadsChangesNothing)
{
    const cv::Mat parallel = flatten(small);
    const Guides parallelGuides = guidesOf(small);
    const int threads = cv::getNumThreads();
    cv::setNumThreads(1);
    const cv::Mat serial = flatten(small);
    const Guides serialGuides = guidesOf(small);
    cv::setNumThreads(threads);

    EXPECT_TRUE(identical(serial, parallel));
    EXPECT_EQ(serialGuides.centerLine, parallelGuides.centerLine);
    EXPECT_EQ(serialGuides.leftPageLaserCurvePtss, parallelGuides.leftPageLaserCurvePtss);
    EXPECT_EQ(serialGuides.rightPageLaserCurvePtss, parallelGuides.rightPageLaserCurvePtss);
}

TEST_F(Flattening, SwitchesLeaveOutTheirSteps)
{
    const cv::Mat usual = flatten(small);
    {
        const ScopedSwitch cubic("_dewarp_with_high_acc_b_", true);
        const cv::Mat sharper = flatten(small);
        EXPECT_FALSE(identical(sharper, usual));
        EXPECT_NEAR(sharper.cols, usual.cols, 2);
    }
    const ScopedSwitch uncropped("_laser_dewarp_do_post_process", false);
    const ScopedSwitch rowsOnly("_dewarp_with_x_direction_correct_b_", false);
    EXPECT_EQ(flatten(small).size(), cv::Size(1536 - 30, 1152));
    const ScopedSwitch turnOnly("_laser_dewarp_get_rotated_src_laser_b_", true);
    EXPECT_TRUE(identical(flatten(small), small.still));
    EXPECT_EQ(cfg::read_param("rotated_laser_curve", Guides::PointSets()).size(), 3u);
}

TEST_F(Flattening, RemappingInBandsEqualsRemappingWithWholeMaps)
{
    CalibrateParam calibration;
    read_calibration(folder.file("laser.data").c_str(), calibration);
    const cv::Mat still = sim::renderFrame({}, {1000, 750});
    const auto dipping = [](float row) { return CurvePoints{{-40, row}, {700, row}, {768, row + 25}, {1300, row}}; };
    LaserDewarperV2 dewarper(calibration, still.size(), sim::kLaserFrameSize);
    cv::Mat rotated, banded, whole;
    dewarper.get_rotated_src_and_curve(still, rotated, {760, 0, 776, 1151}, {dipping(342), dipping(602), dipping(862)});
    dewarper.calculate_heights();
    dewarper.calculate_height_surface();
    dewarper.calculate_uv_map_v1();
    dewarper.dewarp_by_uvmap(rotated, banded);
    dewarper.dewarp_by_uvmap_umat(rotated, whole);
    ASSERT_EQ(banded.size(), whole.size());
    EXPECT_LT(cv::norm(banded, whole, cv::NORM_L1) / static_cast<double>(whole.total()), 0.01);
    // Cubic weights go through the index maps band by band, and differ from linear ones only at sharp edges.
    const ScopedSwitch cubic("_dewarp_with_high_acc_b_", true);
    cv::Mat sharper;
    dewarper.dewarp_by_uvmap(rotated, sharper);
    ASSERT_EQ(sharper.size(), whole.size());
    EXPECT_LT(cv::norm(sharper, whole, cv::NORM_L1) / static_cast<double>(whole.total()), 4);
}

} // namespace
} // namespace skcv
