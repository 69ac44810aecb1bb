#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_classify.h"
#include "skcv_scan/api_v2/skcv_cut.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/classify/text_orientation.h"
#include "tests/skcv_scan/models/ShippedModels.h"

namespace skcv {
namespace {

using TextRotation = ShippedModels;

cv::Mat turned(const cv::Mat& upright, int quarter_turns)
{
    cv::Mat page = upright.clone();
    rotate_image(page, SKCV_Rotation(quarter_turns));
    return page;
}

TEST_F(TextRotation, PagesComeOutUprightFromEveryOrientation)
{
    const cv::Mat scrap = skrim::sim::renderPage(4).picture(cv::Rect(200, 500, 700, 300));
    for (const cv::Mat& printed :
         {skrim::sim::renderPage(2).picture, skrim::sim::renderPage(3).picture, skrim::sim::renderCard(1), scrap}) {
        const cv::Mat upright = photographed(printed);
        for (int turns = 0; turns < 4; ++turns) {
            cv::Mat page = turned(upright, turns);
            EXPECT_EQ(recog_text_rotation(page, true), (4 - turns) % 4) << upright.size();
            EXPECT_TRUE(same_pixels(page, upright));
        }
    }
}

TEST_F(TextRotation, OnlyTheImageFormTurnsAndOnlyWhenAsked)
{
    const skrim::test::TempDir files;
    const cv::Mat original = turned(photographed(skrim::sim::renderCard(1)), 1);
    cv::Mat page = original.clone();
    write_image_file(files.file("page.bmp"), page);
    _InputDataInfo info{.width = page.cols, .height = page.rows, .bgr_order = true};

    EXPECT_EQ(recog_text_rotation(page, false), 3);
    EXPECT_EQ(recog_text_rotation(page.data, info), 3);
    EXPECT_EQ(recog_text_rotation(files.file("page.bmp"), info), 3);
    EXPECT_TRUE(same_pixels(page, original));
}

TEST_F(TextRotation, ThePageCutTurnsASheetUprightWhenAsked)
{
    cv::Mat frame = turned(skrim::sim::renderFrame(*skrim::sim::sceneNamed("sheet"), {2304, 1728}), 2);
    for (const bool by_text : {true, false}) {
        cfg::set_param("_single_cut_auto_rotate_by_text_b_", by_text);
        _CutParams params;
        cv::Mat page;
        single_cut_pipeline(frame, page, params);
        EXPECT_EQ(skrim::sim::readPageNumber(turned(page, by_text ? 0 : 2)), 2);
    }
}

TEST_F(TextRotation, APageWithoutTextStays)
{
    cv::Mat specked(800, 600, CV_8UC3, cv::Scalar::all(230));
    cv::Mat uniform = specked.clone();
    specked(cv::Rect(300, 200, 5, 5)) = 0;
    EXPECT_EQ(recog_text_rotation(uniform, true), 0);
    EXPECT_EQ(recog_text_rotation(specked, true), 0);
}

TEST_F(TextRotation, ThePageIsIntactUntilTheModelIsBack)
{
    const cv::Mat original = turned(photographed(skrim::sim::renderCard(1)), 2);
    cv::Mat page = original.clone();
    for (const Damage damage : kDamages) {
        damage_file(ModelSlot::TextRotation, damage);
        EXPECT_THROW(recog_text_rotation(page, true), SKCV_Exception);
        EXPECT_TRUE(same_pixels(page, original));
    }
    restore_files();
    EXPECT_EQ(recog_text_rotation(page, true), 2);
}

TEST(TextRotationInput, IsHalvedWithinLimitsAndKeepsItsShape)
{
    const std::pair<cv::Size, cv::Size> cases[]{
        {{4000, 3000}, {2000, 1500}}, {{9792, 1000}, {2448, 250}}, {{300, 500}, {193, 321}}, {{500, 300}, {321, 193}}};
    for (const auto& [page, reduced] : cases)
        EXPECT_EQ(reduce_for_orientation(cv::Mat1b::zeros(page)).size(), reduced);
}

} // namespace
} // namespace skcv
