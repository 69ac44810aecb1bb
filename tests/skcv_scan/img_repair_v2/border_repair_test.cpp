#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/base/SKCV_Exception.h"
#include "skcv_scan/img_repair_v2/border_regions.h"
#include "skcv_scan/img_repair_v2/ring_growth.h"
#include "tests/skcv_scan/img_repair_v2/repair_fixtures.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv::test {
namespace {

const cv::Size kPage(600, 800);
const cv::Point kCrop(2, 2);

void repair_edges(cv::Mat& src, cv::Mat& dst)
{
    page_filling_black_egde(src, dst, SKCV_EdgeSensitivity::Auto, 0.1f, 0.2f);
}

/// The page through the border repair, or through the filling of its whole dark background; the result loses two
/// pixels on each side either way.
cv::Mat through_repair(cv::Mat& page, bool whole_background)
{
    cv::Mat result;
    if (whole_background)
        page_filling_black_background(page, result);
    else
        repair_edges(page, result);
    return result;
}

TEST(BorderRepair, AStripGoesAndPicturesStayAsTheModeSays)
{
    const cv::Rect strip(0, 0, 30, 800);
    const cv::Rect picture(200, 200, 200, 150);
    const cv::Rect picture_at_edge(450, 500, 150, 150);
    cv::Mat page = noisy_paper(kPage);
    for (const cv::Rect& dark : {strip, picture, picture_at_edge})
        page(dark).setTo(kBlack);
    const cv::Mat original = page.clone();

    for (const bool whole_background : {false, true}) {
        SCOPED_TRACE(whole_background);
        const cv::Mat result = through_repair(page, whole_background);
        ASSERT_EQ(result.size(), kPage - cv::Size(4, 4));
        EXPECT_GT(darkest(result.colRange(0, 60)), 215);
        const cv::Rect inner(100, 100, 320, 300);
        EXPECT_TRUE(identical(result(inner - kCrop), original(inner)));
        EXPECT_EQ(darkest(result.rowRange(480, 680)) > 215, whole_background);
        EXPECT_TRUE(identical(page, original));
    }
}

TEST(BorderRepair, TheDarkLevelRisesOnlyAboveABorderMeanOf190)
{
    // Paper of 190 with a straight strip of 60 on the left edge, which is dark only under the higher threshold of 70;
    // a band of 255 on the right makes the four strips' mean exactly 190, and a black pixel inside keeps the grey
    // values from being stretched.
    cv::Mat page(200, 200, CV_8UC3, cv::Scalar::all(190));
    page(cv::Rect(0, 50, 12, 100)).setTo(cv::Scalar::all(60));
    page(cv::Rect(185, 20, 15, 160)).setTo(cv::Scalar::all(255));
    page.at<cv::Vec3b>(100, 100) = {0, 0, 0};
    cv::Mat brighter_top = page.clone();
    brighter_top.rowRange(0, 20).setTo(cv::Scalar::all(192)); // the mean becomes 190.5
    const auto with_strip = [&page](int grey) {
        cv::Mat changed = page.clone();
        changed(cv::Rect(0, 50, 12, 100)).setTo(cv::Scalar::all(grey));
        return changed;
    };
    const cv::Mat strip_45 = with_strip(45);
    const cv::Mat strip_50 = with_strip(50);
    const cv::Mat strip_51 = with_strip(51);
    const cv::Mat strip_70 = with_strip(70);
    const cv::Mat strip_71 = with_strip(71);

    struct Case {
        const char* name;
        const cv::Mat& page;
        SKCV_EdgeSensitivity sensitivity;
        bool strip_filled;
    };
    const Case cases[] = {
        {"automatic at 190", page, SKCV_EdgeSensitivity::Auto, false},
        {"automatic at 190.5", brighter_top, SKCV_EdgeSensitivity::Auto, true},
        {"high at 190", page, SKCV_EdgeSensitivity::High, true},
        {"low at 190.5", brighter_top, SKCV_EdgeSensitivity::Low, false},
        {"low, a strip of 45", strip_45, SKCV_EdgeSensitivity::Low, true},
        // A pixel is dark up to the threshold itself.
        {"low, a strip of 50", strip_50, SKCV_EdgeSensitivity::Low, true},
        {"low, a strip of 51", strip_51, SKCV_EdgeSensitivity::Low, false},
        {"high, a strip of 70", strip_70, SKCV_EdgeSensitivity::High, true},
        {"high, a strip of 71", strip_71, SKCV_EdgeSensitivity::High, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cv::Mat source = c.page.clone();
        cv::Mat result;
        page_filling_black_egde(source, result, c.sensitivity, 0.1f, 0.2f);
        ASSERT_EQ(result.size(), cv::Size(196, 196));
        const cv::Vec3b strip = result.at<cv::Vec3b>(cv::Point(9, 100) - kCrop);
        EXPECT_EQ(strip[0] > 150, c.strip_filled) << strip;
    }
}

TEST(BorderRepair, ThePageGivesUpARimOfSixPixelsToTheRepairOrTwelveWhenTheBackgroundIsFilled)
{
    // A dark strip of 30 columns on the left: the page's pixels within 6 columns of it (a 13 x 13 erosion), or 12
    // when the whole background is filled (two), come from the grown fill; from there on they are the input's own.
    cv::Mat page = noisy_paper(kPage);
    page.colRange(0, 30).setTo(kBlack);
    for (const auto& [whole_background, rim] : {std::pair{false, 6}, {true, 12}}) {
        SCOPED_TRACE(whole_background);
        const cv::Mat result = through_repair(page, whole_background);
        ASSERT_EQ(result.size(), kPage - cv::Size(4, 4));
        const cv::Rect kept(30 + rim, 100, 200, 600);
        EXPECT_TRUE(identical(result(kept - kCrop), page(kept)));
        const cv::Rect last_replaced(30 + rim - 1, 100, 1, 600);
        EXPECT_FALSE(identical(result(last_replaced - kCrop), page(last_replaced)));
    }
}

TEST(BorderRepair, ThinBlackLinesAreCutOffFirst)
{
    cv::Mat page = noisy_paper(kPage);
    page.rowRange(0, 5).setTo(kBlack);
    page.colRange(592, 600).setTo(kBlack);
    page(cv::Rect(300, 300, 50, 10)).setTo(kBlack);
    cv::Rect kept;
    page_filling_black_background(page, page, kept);
    EXPECT_EQ(page.size(), kPage - cv::Size(8 + 4, 5 + 4));
    EXPECT_EQ(kept, cv::Rect(cv::Point(0, 5) + kCrop, page.size()));
}

TEST(BorderRepair, OnlyABorderBrighterThan150IsTrimmed)
{
    // Five black rows at the top leave the four strips at 0.98125 of the paper's grey: 151.1 and 149.2.
    for (const auto& [paper, trimmed] : {std::pair{154, true}, std::pair{152, false}}) {
        SCOPED_TRACE(paper);
        cv::Mat page(kPage, CV_8UC3, cv::Scalar::all(paper));
        page.rowRange(0, 5).setTo(kBlack);
        page.at<cv::Vec3b>(400, 300) = {0, 0, 0}; // keeps the paper from being stretched to nothing
        cv::Mat result;
        cv::Rect kept;
        page_filling_black_background(page, result, kept);
        const int cut_rows = trimmed ? 5 : 0;
        EXPECT_EQ(result.size(), kPage - cv::Size(4, cut_rows + 4));
        EXPECT_EQ(kept, cv::Rect(cv::Point(0, cut_rows) + kCrop, result.size()));
    }
}

TEST(BorderRepair, PagesWithNothingToGrowFromComeBackUnchanged)
{
    for (cv::Mat page : {cv::Mat(kPage, CV_8UC3, cv::Scalar::all(240)), cv::Mat(noisy_paper(kPage) * 0.3),
                         noisy_paper({3, 3}), noisy_paper({2000, 1})}) {
        cv::Mat result;
        page_filling_black_background(page, result);
        EXPECT_TRUE(identical(result, page)) << page.size();
    }

    // Paper whose mean is just under 100 is left alone; just over it, it is repaired, and so cut by 2 on every side.
    for (const auto& [share, repaired] : {std::pair{0.43, false}, {0.45, true}}) {
        cv::Mat page = noisy_paper(kPage) * share;
        cv::Mat result;
        page_filling_black_background(page, result);
        EXPECT_EQ(result.size(), repaired ? page.size() - cv::Size(4, 4) : page.size()) << cv::mean(page)[0];
    }
}

TEST(BorderRepair, BadInput)
{
    cv::Mat result = noisy_paper({8, 8});
    for (auto [page, code] : {std::pair{cv::Mat(), -12}, std::pair{noisy_paper(kPage, CV_8UC1), -17}}) {
        try {
            repair_edges(page, result);
            ADD_FAILURE() << "no error " << code;
        } catch (const SKCV_Exception& error) {
            EXPECT_EQ(error.code, code);
        }
    }
    cv::Mat empty;
    page_filling_black_background(empty, result);
    EXPECT_EQ(result.size(), cv::Size(8, 8));
}

TEST(BorderRegions, ContentIsToldFromDesk)
{
    struct Case {
        const char* what;
        std::vector<cv::Rect> dark;
        bool kept;
        bool kept_simple;
    };
    std::vector<cv::Rect> comb{{0, 200, 10, 300}};
    for (int y = 200; y < 500; y += 20)
        comb.emplace_back(0, y, 35, 10);
    const std::vector<Case> cases{
        {"speck", {{0, 400, 10, 10}}, false, false},
        {"straight side strip", {{570, 0, 30, 800}}, false, false},
        {"straight bottom strip", {{100, 770, 400, 30}}, false, false},
        {"ragged side strip", comb, true, false},
        {"frame", {{0, 0, 10, 800}, {0, 0, 600, 10}}, false, false},
        // A sparse box in a corner is a frame from 4 % of the page on: 139 x 139 is, 138 x 138 is not.
        {"corner frame of 139 x 139", {{0, 0, 5, 139}, {0, 0, 139, 5}}, false, false},
        {"corner angle of 138 x 138", {{0, 0, 5, 138}, {0, 0, 138, 5}}, true, true},
        {"picture", {{0, 300, 200, 200}}, true, true},
        {"solid tab in a corner", {{0, 0, 180, 45}}, true, true},
        {"blot of 16 x 12, 0.04 % of the page", {{300, 300, 16, 12}}, true, false},
        {"blot of 15 x 12", {{300, 300, 15, 12}}, false, false},
        {"notched tab, 94 % of its box", {{0, 0, 150, 45}, {150, 0, 30, 35}}, false, false},
        {"stepped wedge in a corner", {{0, 0, 180, 15}, {0, 0, 60, 40}}, false, false},
    };
    for (const Case& c : cases) {
        cv::Mat background = cv::Mat::zeros(kPage, CV_8UC1);
        for (const cv::Rect& dark : c.dark)
            background(dark).setTo(255);
        EXPECT_EQ(!border_regions_to_keep(background).empty(), c.kept) << c.what;
        EXPECT_EQ(!border_regions_to_keep_simple(background, {}).empty(), c.kept_simple) << c.what;
    }
}

TEST(BorderRegions, ASideStripIsKeptWhenItsOutlineHasMoreThan17CornersAndOneInFiftyPixels)
{
    // A strip 10 wide down the left side with teeth 35 long: each tooth adds four corners to the strip's four. Three
    // teeth give 16, four give 20. Over 1000 pixels of width and height (1135), 20 corners are fewer than one in fifty;
    // over 935 they are more.
    struct Case {
        int teeth;
        int height;
        bool kept;
    };
    for (const Case& c : {Case{3, 300, false}, Case{4, 300, true}, Case{4, 900, true}, Case{4, 1100, false}}) {
        SCOPED_TRACE(testing::Message() << c.teeth << " teeth on " << c.height);
        cv::Mat background = cv::Mat::zeros(c.height + 200, 600, CV_8UC1);
        background(cv::Rect(0, 100, 10, c.height)).setTo(255);
        for (int i = 0; i < c.teeth; ++i)
            background(cv::Rect(0, 120 + 60 * i, 35, 10)).setTo(255);
        EXPECT_EQ(!border_regions_to_keep(background).empty(), c.kept);
    }
}

TEST(RingGrowth, ReachesEveryPixelFromOne)
{
    cv::Mat image = cv::Mat::zeros(40, 90, CV_8UC3);
    cv::Mat mask = cv::Mat::zeros(image.size(), CV_8UC1);
    EXPECT_FALSE(grow_into_unmasked(image, mask));
    image.at<cv::Vec3b>(0, 0) = {10, 20, 30};
    mask.at<uchar>(0, 0) = 255;
    ASSERT_TRUE(grow_into_unmasked(image, mask));
    EXPECT_TRUE(identical(image, cv::Mat(image.size(), CV_8UC3, cv::Scalar(10, 20, 30))));
}

} // namespace
} // namespace skcv::test
