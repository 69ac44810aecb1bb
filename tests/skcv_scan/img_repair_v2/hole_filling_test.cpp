#include "skcv_scan/api_v2/skcv_optional.h"
#include "tests/skcv_scan/img_repair_v2/repair_fixtures.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv::test {
namespace {

const cv::Size kPage(1000, 1500);

cv::Mat with_holes_filled(const cv::Mat& page)
{
    cv::Mat copy = page.clone();
    cv::Mat filled;
    page_filling_black_hole(copy, filled, 20, 120, 12);
    return filled;
}

TEST(HoleFilling, HolesInEveryMarginGoAndADiscInTheMiddleStays)
{
    const cv::Rect body(150, 200, 700, 1100);
    for (const int type : {CV_8UC3, CV_8UC1}) {
        SCOPED_TRACE(type);
        cv::Mat page = noisy_paper(kPage, type);
        for (const cv::Point centre : {cv::Point(60, 500), {60, 1000}, {940, 700}, {500, 80}, {500, 1420}, {950, 1440}})
            cv::circle(page, centre, 30, kBlack, cv::FILLED);
        cv::circle(page, {500, 750}, 30, kBlack, cv::FILLED);

        cv::Mat filled = with_holes_filled(page);
        EXPECT_TRUE(identical(filled, with_holes_filled(page)));
        EXPECT_TRUE(identical(filled(body), page(body)));
        filled(body).setTo(cv::Scalar::all(255));
        EXPECT_GT(darkest(filled), 205);
    }
}

TEST(HoleFilling, OtherMarksInTheMarginStay)
{
    cv::Mat page = noisy_paper(kPage);
    cv::rectangle(page, {400, 60, 200, 30}, kBlack, cv::FILLED);           // Too wide.
    cv::circle(page, {500, 1410}, 70, kBlack, cv::FILLED);                 // Too large.
    cv::circle(page, {60, 400}, 3, kBlack, cv::FILLED);                    // Too small.
    cv::circle(page, {60, 700}, 30, kBlack, 3);                            // A ring.
    cv::circle(page, {940, 700}, 30, cv::Scalar(30, 30, 220), cv::FILLED); // A red seal.
    EXPECT_TRUE(identical(with_holes_filled(page), page));
}

} // namespace
} // namespace skcv::test
