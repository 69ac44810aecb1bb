#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_optional.h"
#include "skcv_scan/img_repair_v2/BlackHoleFiller.h"
#include "tests/skcv_scan/img_repair_v2/repair_fixtures.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>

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

TEST(HoleFilling, AHoleIsDarkWhenItsEllipseIsAtLeast45PercentDarkInEveryChannel)
{
    // A box of 30 x 30 whose top rows are dark: 145 or less counts as dark in colour, over the ellipse inscribed in
    // the box, and the channel with the fewest dark pixels decides; a grey page counts 75 or less over the whole box.
    const cv::Rect box(10, 10, 30, 30);
    cv::Mat ellipse = cv::Mat::zeros(box.size(), CV_8UC1);
    cv::ellipse(ellipse, cv::Point(15, 15), cv::Size(15, 15), 360, 0, 360, 1, cv::FILLED);
    const auto share_above = [&](int rows) {
        return static_cast<double>(cv::countNonZero(ellipse.rowRange(0, rows))) / cv::countNonZero(ellipse);
    };
    // The rows whose dark share of the ellipse first reaches 45 %.
    int rows = 0;
    while (share_above(rows) < 0.45)
        ++rows;
    ASSERT_GT(share_above(rows) - share_above(rows - 1), 0.02);
    const struct {
        const char* what;
        int dark_rows;
        cv::Scalar dark;
        cv::Scalar light;
        bool dark_hole;
    } cases[] = {
        {"45 % at 145", rows, cv::Scalar::all(145), cv::Scalar::all(146), true},
        {"a row less", rows - 1, cv::Scalar::all(145), cv::Scalar::all(146), false},
        {"one channel at 146", rows, cv::Scalar(145, 146, 145), cv::Scalar::all(146), false},
        {"one channel darker all over", rows, cv::Scalar::all(145), cv::Scalar(146, 100, 146), true},
    };
    for (const auto& c : cases) {
        cv::Mat page(60, 60, CV_8UC3, c.light);
        page(box).rowRange(0, c.dark_rows).setTo(c.dark);
        EXPECT_EQ(BlackHoleFiller::is_dark_hole(box, page), c.dark_hole) << c.what;
    }

    // Grey: 45 % of the whole box, 405 of 900 pixels, at 75.
    for (const auto& [dark, level, dark_hole] : {std::tuple{405, 75, true}, {404, 75, false}, {405, 76, false}}) {
        cv::Mat page(60, 60, CV_8UC1, cv::Scalar(200));
        cv::Mat inside = page(box).clone().reshape(1, 1);
        inside.colRange(0, dark).setTo(level);
        inside.reshape(1, box.height).copyTo(page(box));
        EXPECT_EQ(BlackHoleFiller::is_dark_hole(box, page), dark_hole) << dark << " at " << level;
    }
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

// The paper's window grows with the largest size asked for, up to what the strips hold and the median can take.
TEST(HoleFilling, AnyLargestSizeFindsTheHolesOfAStill)
{
    cv::Mat page;
    cv::hconcat(skrim::sim::renderPage(4).picture, skrim::sim::renderPage(5).picture, page);
    cv::resize(page, page, {4608, 3456});
    for (const int y : {1200, 2200})
        cv::circle(page, {130, y}, 40, kBlack, cv::FILLED);
    // Askew, with dark wedges at its sides: such strips once overflowed the median's counts.
    cv::warpAffine(page.clone(), page, cv::getRotationMatrix2D(cv::Point(page.size() / 2), 1.5, 1), page.size(),
                   cv::INTER_LINEAR, cv::BORDER_CONSTANT, kBlack);
    for (const int largest : {120, 1500, 10'000'000}) {
        SCOPED_TRACE(largest);
        cv::Mat filled = page.clone();
        EXPECT_NO_THROW(page_filling_black_hole(filled, filled, 20, largest, 12));
        EXPECT_GT(darkest(filled(cv::Rect(100, 1000, 150, 1400))), 205);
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
    cv::rectangle(page, {35, 1000, 50, 50}, kBlack, cv::FILLED);           // A block.
    cv::circle(page, {40, 1200}, 12, kBlack, cv::FILLED);                  // A bullet before its word.
    cv::putText(page, "Item", {75, 1217}, cv::FONT_HERSHEY_SIMPLEX, 1.4, kBlack, 4);
    EXPECT_TRUE(identical(with_holes_filled(page), page));
}

// A margin of 12 % of 30 pixels is 3 pixels wide, too thin to hold a hole.
TEST(HoleFilling, PagesWithMarginsTooThinForAHoleComeBackAsTheyWere)
{
    for (const cv::Size size : {cv::Size(3, 20000), cv::Size(20000, 3), cv::Size(30, 30), cv::Size(20, 400)}) {
        SCOPED_TRACE(size);
        const cv::Mat page = noisy_paper(size);
        cv::Mat filled;
        ASSERT_NO_THROW(filled = with_holes_filled(page));
        EXPECT_TRUE(identical(filled, page));
    }
}

/// A hole that shows a dark mat, or a light desk with the shadow of the hole's wall along one side.
void punch(cv::Mat& page, cv::Point centre, int radius, bool over_dark_mat)
{
    if (over_dark_mat) {
        cv::circle(page, centre, radius, kBlack, cv::FILLED, cv::LINE_AA);
        return;
    }
    cv::Mat disc = cv::Mat::zeros(page.size(), CV_8UC1);
    cv::circle(disc, centre, radius, 255, cv::FILLED);
    cv::Mat lit = cv::Mat::zeros(page.size(), CV_8UC1);
    cv::circle(lit, centre + cv::Point(2, 2), radius, 255, cv::FILLED);
    page.setTo(cv::Scalar::all(180), disc);
    page.setTo(cv::Scalar::all(250), disc & lit);
}

double step_over_hole(const cv::Mat& page, const cv::Mat& unholed, cv::Point centre, int radius)
{
    cv::Mat disc = cv::Mat::zeros(page.size(), CV_8UC1);
    cv::circle(disc, centre, radius + 2, 255, cv::FILLED);
    cv::Mat step;
    cv::absdiff(page, unholed, step);
    const cv::Scalar mean = cv::mean(step, disc);
    return std::max({mean[0], mean[1], mean[2]});
}

/// How a filled hole looks against the paper around it: the step of its mean, the ratio of its grain to the paper's,
/// and the largest step of a small patch's mean within it, for the channel where each is worst.
struct Fill {
    double mean_step = 0;
    double grain_ratio = 1;
    double patch_step = 0;
};

Fill fill_at(const cv::Mat& filled, cv::Point centre, int radius)
{
    const cv::Rect around(centre - cv::Point(3 * radius, 3 * radius), cv::Size(6 * radius, 6 * radius));
    const cv::Mat patch = filled(around);
    const cv::Point middle = centre - around.tl();
    cv::Mat hole = cv::Mat::zeros(patch.size(), CV_8UC1);
    cv::circle(hole, middle, radius, 255, cv::FILLED);
    cv::Mat ring = cv::Mat::zeros(patch.size(), CV_8UC1);
    cv::circle(ring, middle, 2 * radius + 10, 255, cv::FILLED);
    cv::circle(ring, middle, radius + 20, 0, cv::FILLED);
    cv::Mat grey;
    cv::cvtColor(patch, grey, cv::COLOR_BGR2GRAY);
    ring &= grey > 160; // The paper, without print.

    cv::Scalar hole_mean, hole_grain, paper_mean, paper_grain;
    cv::meanStdDev(patch, hole_mean, hole_grain, hole);
    cv::meanStdDev(patch, paper_mean, paper_grain, ring);
    cv::Mat smoothed;
    cv::blur(patch, smoothed, {7, 7});
    cv::Mat step;
    cv::absdiff(smoothed, paper_mean, step);
    cv::Mat inner = cv::Mat::zeros(patch.size(), CV_8UC1);
    cv::circle(inner, middle, radius - 3, 255, cv::FILLED);
    Fill fill;
    for (int c = 0; c < 3; ++c) {
        cv::Mat channel;
        cv::extractChannel(step, channel, c);
        double most = 0;
        cv::minMaxLoc(channel, nullptr, &most, nullptr, nullptr, inner);
        fill.patch_step = std::max(fill.patch_step, most);
        fill.mean_step = std::max(fill.mean_step, std::abs(hole_mean[c] - paper_mean[c]));
        const double ratio = hole_grain[c] / paper_grain[c];
        if (std::abs(std::log(ratio)) > std::abs(std::log(fill.grain_ratio)))
            fill.grain_ratio = ratio;
    }
    return fill;
}

// Bold headings, page numbers and the dots of letters are dark blobs in the margins too. A hole is filled with the
// paper's own tone and grain: no lighter or darker disc, no smooth spot, no blotches.
TEST(HoleFilling, HolesOfAPageOfTheBookGoInThePapersToneAndItsPrintStays)
{
    for (const int number : {10, 13, 14}) {
        SCOPED_TRACE(number);
        // Twice as large as in a still of the book, cut tightly enough that the heading lies in the top margin.
        cv::Mat unholed = skrim::sim::renderPage(number).picture;
        cv::resize(unholed, unholed, {}, 2, 2, cv::INTER_CUBIC);
        unholed = unholed.rowRange(300, unholed.rows).clone();
        cv::Mat noise(unholed.size(), CV_16SC3);
        cv::RNG(number).fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(3));
        cv::add(unholed, noise, unholed, cv::noArray(), CV_8UC3);

        struct Hole {
            cv::Point centre;
            int radius;
            bool over_dark_mat;
        };
        const std::vector<Hole> holes{{{200, 900}, 50, true},
                                      {{200, 2100}, 34, true},
                                      {{unholed.cols - 200, 900}, 45, false},
                                      {{unholed.cols - 200, 2100}, 30, false}};
        cv::Mat page = unholed.clone();
        cv::Mat elsewhere(page.size(), CV_8UC1, cv::Scalar(255));
        for (const Hole& hole : holes) {
            punch(page, hole.centre, hole.radius, hole.over_dark_mat);
            const int reach = hole.radius + 12;
            elsewhere(cv::Rect(hole.centre - cv::Point(reach, reach), cv::Size(2 * reach, 2 * reach))).setTo(0);
        }

        const cv::Mat filled = with_holes_filled(page);
        cv::Mat changed;
        cv::absdiff(filled, page, changed);
        cv::transform(changed, changed, cv::Matx13f(1, 1, 1));
        EXPECT_EQ(cv::countNonZero(changed & elsewhere), 0);
        for (const Hole& hole : holes) {
            EXPECT_LT(step_over_hole(filled, unholed, hole.centre, hole.radius), 8) << hole.centre;
            const Fill fill = fill_at(filled, hole.centre, hole.radius);
            EXPECT_LE(fill.mean_step, 2) << hole.centre;
            EXPECT_NEAR(fill.grain_ratio, 1, 0.25) << hole.centre;
            EXPECT_LE(fill.patch_step, 4) << hole.centre;
        }
    }
}

} // namespace
} // namespace skcv::test
