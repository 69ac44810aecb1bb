#include "skcv_scan/dewarp/LaserExtractorV2.h"
#include "skcv_scan/dewarp/cr_difference.h"
#include "skcv_scan/dewarp/laser_difference.h"
#include "skcv_scan/dewarp/mask_kernels.h"
#include "skcv_scan/dewarp/page_crop.h"
#include "skcv_scan/dewarp/page_region.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc.hpp>

namespace skcv {
namespace {

const cv::Scalar kRed(40, 40, 255);

cv::Mat paper(cv::Size size)
{
    return {size, CV_8UC3, cv::Scalar::all(200)};
}

TEST(LaserMask, EachRecipeFindsTheLineAndLeavesTheFramesAlone)
{
    const cv::Mat page = paper({1536, 1152});
    cv::Mat lit = page.clone();
    lit.rowRange(398, 403).setTo(kRed);
    const cv::Mat lit_before = lit.clone();

    using Recipe = std::function<void(cv::Mat&, cv::Mat&, cv::Mat&, cv::Mat&)>;
    const LaserExtractorV2 extractor;
    for (const Recipe& recipe :
         {Recipe(std::bind_front(&LaserExtractorV2::get_global_local_laser_mask, extractor)),
          Recipe(std::bind_front(&LaserExtractorV2::get_global_local_laser_mask_umat, extractor)),
          Recipe(binarize_laser_difference)}) {
        cv::Mat image = page, laser = lit, first, second;
        recipe(image, laser, first, second);
        for (const cv::Mat& mask : {first, second}) {
            EXPECT_EQ(rows_by_column(mask)[700], std::vector{400});
            EXPECT_EQ(mask.at<uchar>(400, 700), 1);
        }
        EXPECT_EQ(cv::norm(lit, lit_before), 0);
    }
}

TEST(LaserMask, RedPrintThatMovedTwoPixelsIsNoLaser)
{
    cv::Mat page = paper({60, 60}), moved = page.clone(), difference;
    page({20, 20, 10, 10}).setTo(kRed);
    moved({22, 18, 10, 10}).setTo(kRed);
    __diff_in_cr_channel_v2_unalign(page, moved, difference, 2);
    EXPECT_EQ(cv::countNonZero(difference), 0);
    __diff_in_cr_channel_v2(page, moved, difference);
    EXPECT_EQ(cv::countNonZero(difference), 100 - 64);
}

TEST(LaserMask, AFaintLineStaysAbove30Of255AndPrintMayMoveTwoPixels)
{
    // A line of full red on its left half and fainter on its right: the faint half stays in the mask only while its
    // redness, scaled so that the strongest is 255, is above 30 (and above the local mean). Red of 234 on grey 190
    // scales to 51 and stays, red of 214 to 28 and goes. Red print that lies two pixels apart in the two frames is no
    // laser; three pixels apart, it shows.
    struct Case {
        int faint_red;
        int print_shift;
        std::size_t rows_at_faint;
        std::size_t rows_at_print;
    };
    for (const Case& c : {Case{234, 2, 1, 1}, {214, 2, 0, 1}, {234, 3, 1, 2}}) {
        cv::Mat image = paper({1536, 1152});
        cv::Mat laser = image.clone();
        laser.rowRange(398, 403).setTo(cv::Scalar(190, 190, c.faint_red));
        laser(cv::Range(398, 403), cv::Range(0, 768)).setTo(kRed);
        image(cv::Rect(500, 800, 40, 40)).setTo(kRed);
        laser(cv::Rect(500 + c.print_shift, 800 - c.print_shift, 40, 40)).setTo(kRed);
        cv::Mat local;
        cv::Mat global;
        LaserExtractorV2().get_global_local_laser_mask(image, laser, local, global);
        const RowsByColumn rows = rows_by_column(local);
        EXPECT_EQ(rows[1000].size(), c.rows_at_faint) << c.faint_red;
        EXPECT_EQ(rows[520].size(), c.rows_at_print) << c.print_shift;
    }
}

TEST(LaserMask, ThinningAgreesWithOpenCv)
{
    cv::Mat noise(80, 120, CV_8U), blobs, expected;
    cv::RNG(1).fill(noise, cv::RNG::UNIFORM, 0, 256);
    cv::blur(noise, noise, {7, 7});
    cv::copyMakeBorder(noise > 128, blobs, 1, 1, 1, 1, cv::BORDER_CONSTANT, 0);
    cv::ximgproc::thinning(blobs, expected, cv::ximgproc::THINNING_ZHANGSUEN);

    cv::Mat mask = blobs.clone();
    thinningIteration(mask, 0);
    EXPECT_EQ(cv::norm(mask, blobs / 255), 0) << "a mask of 255 is only rescaled";
    zhang_suen_thinning(mask);
    EXPECT_EQ(cv::norm(mask, expected / 255), 0);
}

TEST(LaserMask, RunsShrinkToTheirMiddle)
{
    cv::Mat1b mask = cv::Mat1b::zeros(30, 2);
    for (const cv::Range run : {cv::Range(0, 4), cv::Range(10, 21), cv::Range(28, 30)})
        mask.rowRange(run).col(1).setTo(255);
    col_thin(mask);
    EXPECT_EQ(rows_by_column(mask), (RowsByColumn{{}, {1, 15, 28}}));
    EXPECT_EQ(cv::sum(mask)[0], 3);
}

TEST(LaserMask, OnlySeededRegionsOfTwoPixelsOrMoreSurvive)
{
    cv::Mat1b local = cv::Mat1b::zeros(20, 20), seeds = local.clone();
    local(2, 2) = seeds(2, 2) = 255;                   // alone
    local(5, 5) = local(6, 6) = seeds(6, 6) = 255;     // a pair
    local({2, 10, 8, 2}).setTo(255);                   // without a seed
    local({2, 18, 8, 2}).setTo(255), seeds(18, 4) = 1; // seeded at the border
    cv::Mat kept;
    LaserExtractorV2().extend_mask(local, seeds, kept);
    EXPECT_EQ(set_pixels(kept), (std::vector<cv::Point>{{5, 5}, {6, 6}}));
}

TEST(PageRegion, LiesFortyPixelsInsideThePageOrAThirdInsideTheFrame)
{
    cv::Mat frame = cv::Mat::zeros(1152, 1536, CV_8UC3);
    PageRegion region;
    get_page_region(frame, region, 2, -1, 0);
    EXPECT_EQ(region, (PageRegion{512, 1024, 512, 640}));

    frame(cv::Range(200, 1000), cv::Range(0, 1300)).setTo(cv::Scalar::all(140));
    get_page_region(frame, region, 2, -1, 0);
    EXPECT_EQ(region, (PageRegion{40, 1260, 240, 960}));
}

/// The desk margins as the steps give them on the whole picture at once.
DeskMargins desk_margins_at_once(cv::Mat grey)
{
    cv::normalize(grey, grey, 0, 255, cv::NORM_MINMAX);
    cv::threshold(grey, grey, 50, 1, cv::THRESH_BINARY);
    cv::medianBlur(grey, grey, 3);
    return {grey, static_cast<int>(0.3 * grey.cols), static_cast<int>(0.24 * grey.cols)};
}

TEST(PageRegion, DeskMarginsSeeAcrossTheBandsTheyAreWorkedOutIn)
{
    // Dim rows on either side of rows 64 and 128 make those two, and only those, page rows once the grey is stretched
    // and each pixel takes the median of its neighbours: the rows where bands of the work begin.
    cv::Mat grey(200, 300, CV_8UC1, cv::Scalar(10));
    for (const int row : {63, 65, 127, 129})
        grey.row(row).setTo(40);
    const DeskMargins margins = find_desk_margins(grey);
    EXPECT_EQ(margins.top, 64);
    EXPECT_EQ(margins.bottom, 199 - 128);
    EXPECT_EQ(margins.left, 101);
    EXPECT_EQ(margins.right, 101);

    for (const cv::Mat& other : {grey.rowRange(0, 1), grey.rowRange(60, 130), cv::Mat(grey.size(), CV_8UC1, 90)}) {
        const DeskMargins expected = desk_margins_at_once(other.clone());
        const DeskMargins found = find_desk_margins(other);
        EXPECT_EQ(found.page(8), expected.page(8)) << other.size();
    }
}

} // namespace
} // namespace skcv
