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

TEST(BlankPageRules, ClearCasesAreSettledByTheirDeviations)
{
    using Verdict = std::optional<int>;
    const auto halves = [](uchar left, uchar right) {
        cv::Mat1b thumbnail(100, 100, left);
        thumbnail.colRange(50, 100) = right;
        return thumbnail;
    };
    // Right half in rows of 255 and `second`; the left half even at `left`, so that no block is busy.
    const auto striped = [](uchar second, uchar left = 255) {
        cv::Mat1b thumbnail(100, 100, 255);
        thumbnail.colRange(0, 50) = left;
        for (int row = 1; row < 100; row += 2)
            thumbnail.row(row).colRange(50, 100) = second;
        return thumbnail;
    };
    // Every block busy, at a deviation of (bright - dark) / 2.
    const auto checkered = [](uchar dark, uchar bright) {
        cv::Mat1b thumbnail(100, 100);
        for (int row = 0; row < 100; ++row)
            for (int column = 0; column < 100; ++column)
                thumbnail(row, column) = (row + column) % 2 ? bright : dark;
        return thumbnail;
    };
    struct Case {
        const char* name;
        cv::Mat1b thumbnail;
        Verdict verdict;
    };
    const Case cases[] = {
        {"deviation 4.5", halves(100, 109), BlankPageDetector::kBlank},
        {"deviation 5", halves(100, 110), std::nullopt},
        {"light, deviation 45.5", striped(150), BlankPageDetector::kContent},
        {"light, deviation 36.8", striped(170), std::nullopt},
        {"mean 151, deviation 63.3", striped(150, 100), std::nullopt},
        {"blocks at 30", checkered(100, 160), BlankPageDetector::kContent},
        {"blocks at 15", checkered(100, 130), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlankPageDetector::verdict_by_rules(c.thumbnail), c.verdict) << c.name;
}

TEST(BlankPageRules, ASmallPageLosesASixteenthOfItsWidthAndATenthOfItsHeight)
{
    // 1000 x 1500: the thumbnail is taken from x 62 and y 150 to the far edges; a band of a tenth of the thumbnail's
    // step inside it shows.
    for (const auto& [dark, shows] : {std::pair{cv::Rect(0, 0, 62, 1500), false},
                                      {cv::Rect(0, 0, 1000, 150), false},
                                      {cv::Rect(62, 0, 10, 1500), true},
                                      {cv::Rect(0, 150, 1000, 14), true},
                                      {cv::Rect(990, 0, 10, 1500), true},
                                      {cv::Rect(0, 1486, 1000, 14), true}}) {
        cv::Mat page(1500, 1000, CV_8UC3, cv::Scalar::all(255));
        page(dark).setTo(cv::Scalar::all(0));
        double darkest = 0;
        cv::minMaxLoc(BlankPageDetector::thumbnail_of(page), &darkest);
        EXPECT_EQ(darkest < 250, shows) << dark;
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
