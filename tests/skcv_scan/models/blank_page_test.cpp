#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_classify.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/classify/BlankPageDetector.h"
#include "skcv_scan/classify/Gabor.h"
#include "tests/skcv_scan/models/ShippedModels.h"

#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

using tobrask::BlankPageDetector;
using BlankPage = ShippedModels;

constexpr double kStrongShading = 0.18;

bool has_content(cv::Mat page)
{
    return is_blank_page(page);
}

bool reaches_svm(const cv::Mat& page)
{
    return !BlankPageDetector::verdict_by_rules(BlankPageDetector::thumbnail_of(page));
}

cv::Mat shaded_blank_page()
{
    return photographed(skrim::sim::renderBlankPage(), kStrongShading);
}

TEST_F(BlankPage, BlemishesAreNotContent)
{
    cv::Mat punched = skrim::sim::renderBlankPage();
    for (const int y : {830, 1450})
        cv::circle(punched, {105, y}, 26, cv::Scalar::all(40), cv::FILLED);
    cv::Mat reverse, showing_through;
    cv::flip(skrim::sim::renderPage(4).picture, reverse, 1);
    cv::blur(reverse, reverse, {9, 9});
    cv::addWeighted(skrim::sim::renderBlankPage(), 0.93, reverse, 0.07, 0, showing_through);

    EXPECT_FALSE(has_content(photographed(skrim::sim::renderBlankPage(), 0)));
    for (const cv::Mat& paper : {skrim::sim::renderBlankPage(), punched, showing_through}) {
        const cv::Mat page = photographed(paper, kStrongShading);
        ASSERT_TRUE(reaches_svm(page));
        EXPECT_FALSE(has_content(page));
    }
}

TEST_F(BlankPage, AFewLinesAnywhereAreContent)
{
    const cv::Mat text = skrim::sim::renderPage(4).picture;
    EXPECT_TRUE(has_content(photographed(text)));
    for (const int height : {60, 160}) {
        for (const int top : {250, 1100, 1900}) {
            cv::Mat paper = skrim::sim::renderBlankPage();
            text.rowRange(600, 600 + height).copyTo(paper.rowRange(top, top + height));
            const cv::Mat page = photographed(paper, kStrongShading);
            ASSERT_TRUE(reaches_svm(page));
            EXPECT_TRUE(has_content(page)) << height << " rows at " << top;
        }
    }
}

TEST_F(BlankPage, BufferAndPathFormsAgreeAndNoImageIsNotBlank)
{
    const skrim::test::TempDir files;
    cv::Mat page = shaded_blank_page();
    write_image_file(files.file("page.bmp"), page);
    _InputDataInfo info{.width = page.cols, .height = page.rows, .bgr_order = true};

    EXPECT_FALSE(is_blank_page(page.data, info));
    EXPECT_FALSE(is_blank_page(files.file("page.bmp")));
    EXPECT_TRUE(is_blank_page(files.file("absent.bmp")));
    EXPECT_THROW(has_content(cv::Mat1b(100, 100, 200)), SKCV_Exception);
}

TEST_F(BlankPage, NoPageIsBlankUntilTheModelIsBack)
{
    const cv::Mat page = shaded_blank_page();
    for (const Damage damage : kDamages) {
        release_all_models();
        damage_file(ModelSlot::BlankPageSvm, damage);
        if (damage == Damage::Missing)
            EXPECT_TRUE(has_content(page));
        else
            EXPECT_THROW(has_content(page), SKCV_Exception);
        restore_files();
        EXPECT_FALSE(has_content(page));
    }
}

TEST(BlankPageFeatures, CellsWithoutGradientAreZero)
{
    cv::Mat1b thumbnail(100, 100, 230);
    thumbnail(cv::Rect(0, 0, 10, 20)) = 30;
    const cv::Mat1f features = tobrask::Gabor::hog_mix_gabor_features(thumbnail);

    ASSERT_EQ(features.size(), cv::Size(180072, 1));
    EXPECT_TRUE(cv::checkRange(features));
    EXPECT_EQ(features(0), 1) << "the long edge brightens to the right, which is angle 0";
    EXPECT_EQ(cv::countNonZero(features.colRange(8, 72)), 0);
}

} // namespace
} // namespace skcv
