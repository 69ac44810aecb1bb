// The older form of the automatic filter, where it parts from the automatic filter and the shared light-uniform step.

#include "simulator/scene/Pages.h"
#include "skcv_scan/color_filter/AutoColorFilter.h"
#include "skcv_scan/color_filter/lab_background.h"
#include "skcv_scan/color_filter/twain_auto.h"
#include "tests/skcv_scan/color_filter/lit_pages.h"

#include <gtest/gtest.h>

namespace skcv {
namespace {

cv::Mat grey_of(const cv::Mat& image)
{
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

/// The older light-uniform step as its recipe reads, in whole-image operations of OpenCV.
cv::Mat light_uniform_by_its_recipe(const cv::Mat& page)
{
    constexpr int kBorderPx = 55;
    cv::Mat lab;
    cv::cvtColor(page, lab, cv::COLOR_BGR2Lab);
    std::vector<cv::Mat> planes;
    cv::split(lab, planes);
    cv::Mat background = reduced_median(planes[0]);
    cv::Mat dark;
    cv::threshold(background, dark, 30, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    cv::dilate(dark, dark, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    std::vector<std::vector<cv::Point>> regions;
    cv::findContours(dark.clone(), regions, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    for (const auto& region : regions)
        SKCV_ColorFilterBase::fill_hole(background, dark, region);
    cv::copyMakeBorder(background, background, kBorderPx, kBorderPx, kBorderPx, kBorderPx, cv::BORDER_REFLECT);
    cv::blur(background, background, {kBorderPx, kBorderPx});
    cv::resize(background(cv::Rect(kBorderPx, kBorderPx, kBackgroundSidePx, kBackgroundSidePx)), background,
               page.size());

    cv::Mat above;
    cv::subtract(planes[0], background, above);
    cv::Scalar mean, deviation;
    cv::meanStdDev(above, mean, deviation);
    cv::Mat lightness, paper;
    planes[0].convertTo(lightness, CV_32F);
    background.convertTo(paper, CV_32F);
    cv::Mat(lightness - paper + (255 - 2 * deviation[0])).convertTo(planes[0], CV_8U);
    cv::normalize(planes[0], planes[0], 0, 255, cv::NORM_MINMAX);
    cv::merge(planes, lab);
    cv::cvtColor(lab, lab, cv::COLOR_Lab2BGR);
    return lab;
}

/// What `call` printed to standard output, and what it returned.
template <class Call>
std::pair<std::string, int> printed_by(Call call)
{
    testing::internal::CaptureStdout();
    const int result = call();
    return {testing::internal::GetCapturedStdout(), result};
}

TEST(TwainAuto, TheWhiteBalanceTakesTheBrightestTwentiethTo250AndRefusesOtherChannelCounts)
{
    // 11 of 200 pixels are the brightest: the first count above a twentieth, 10.
    cv::Mat page(10, 20, CV_8UC3, cv::Scalar(100, 50, 25));
    page.row(0).colRange(0, 11) = cv::Scalar(200, 100, 50);
    ASSERT_EQ(twain::white_balance(page), 0);
    EXPECT_EQ(page.at<cv::Vec3b>(0, 0), cv::Vec3b::all(250));
    EXPECT_EQ(page.at<cv::Vec3b>(9, 19), cv::Vec3b::all(125));

    for (const int type : {CV_8UC1, CV_8UC4}) {
        cv::Mat other(10, 20, type, cv::Scalar::all(100));
        other.at<uchar>(0, 0) = 200;
        const cv::Mat before = other.clone();
        EXPECT_EQ(twain::white_balance(other), -1);
        EXPECT_EQ(cv::norm(other, before, cv::NORM_INF), 0);
    }
}

// On a plane of one value v the single reduced pixel is both envelopes' level 0 (the grid's zero) and their deviation
// the floor of 60, so v becomes v + 3 x (45 + 15) x v / 60 = 4v. At full size the bright envelope is v itself.
// Reduced in 8 bits, each envelope sample would lose the fraction of its blend: of the live filter's value plane, 1 in
// 6 to 1 in 20 pixels of real pages then came out one level off.
TEST(TwainAuto, BothWhitensReduceTheirPlaneInFloat)
{
    cv::Mat plane(60, 80, CV_8U);
    cv::RNG(7).fill(plane, cv::RNG::UNIFORM, 90, 200);
    cv::Mat small;
    plane.convertTo(small, CV_32F);
    cv::resize(small, small, plane.size() / 20);
    EXPECT_EQ(cv::norm(ov_gray_whiten(plane), whiten_by_envelopes(plane, small, 45, 15), cv::NORM_INF), 0);
    EXPECT_EQ(cv::norm(twain::ov_gray_whiten(plane), whiten_by_envelopes(plane, small, 45, 15), cv::NORM_INF), 0);
}

TEST(TwainAuto, TheWhitenAlwaysFindsItsEnvelopesOnAPlaneReducedTwentyTimes)
{
    for (const auto& [side, older, live] : {std::tuple{20, 160, 130}, {21, 160, 160}}) {
        const cv::Mat plane(side, side, CV_8U, cv::Scalar(40));
        EXPECT_EQ(cv::mean(twain::ov_gray_whiten(plane))[0], older) << side;
        EXPECT_EQ(cv::mean(ov_gray_whiten(plane))[0], live) << side;
    }
    const auto failure = [](const cv::Mat& plane) {
        try {
            static_cast<void>(twain::ov_gray_whiten(plane));
        } catch (const cv::Exception& error) {
            return error;
        }
        return cv::Exception();
    };
    const cv::Exception too_small = failure(cv::Mat(19, 40, CV_8U, cv::Scalar(40)));
    EXPECT_EQ(too_small.code, cv::Error::StsAssert);
    EXPECT_EQ(too_small.func, "resize");
    const cv::Exception colour = failure(cv::Mat(40, 40, CV_8UC3));
    EXPECT_EQ(colour.code, cv::Error::StsAssert);
    EXPECT_EQ(colour.err, "src.channels() == 1 && src.rows > 0 && src.cols > 0");
}

// A picture against the page's right edge is a dark region that the shared step leaves in the paper's estimate, and
// so whitens; the older step paints over it, and its one wide box filter leaves a soft band around it.
TEST(TwainAuto, TheLightUniformPaintsOverEveryDarkRegionAndSmoothsByOneWideBox)
{
    cv::Mat page(360, 480, CV_8UC3, cv::Scalar(200, 220, 230));
    const cv::Rect picture(300, 60, 180, 200);
    cv::rectangle(page, picture, cv::Scalar(40, 60, 90), cv::FILLED);
    for (int line = 0; line < 8; ++line)
        cv::putText(page, "Lorem ipsum", {20, 40 + 40 * line}, cv::FONT_HERSHEY_SIMPLEX, 0.8, cv::Scalar::all(30), 2);
    page = in_uneven_light(page);

    cv::Mat older;
    twain::light_uniform_by_backgroud_sub_in_L_channel(page, older);
    cv::Mat live;
    SKCV_ColorFilterBase::light_uniform_by_backgroud_sub_in_L_channel(page, live, 0);
    const cv::Mat expected = light_uniform_by_its_recipe(page);
    EXPECT_LE(cv::norm(older, expected, cv::NORM_INF), 1);
    EXPECT_GT(cv::norm(live, expected, cv::NORM_L1) / static_cast<double>(page.total()), 20);

    const cv::Rect pictures_left(picture.x + 10, picture.y + 10, 40, picture.height - 20);
    EXPECT_LT(cv::mean(grey_of(older(pictures_left)))[0], cv::mean(grey_of(live(pictures_left)))[0] - 50);
}

TEST(TwainAuto, TheDriverWhitensAPageOrPrintsWhatFailedAndAnswersMinusOne)
{
    const cv::Mat print = skrim::sim::renderPage(4).picture;
    cv::Mat page = in_uneven_light(print);
    cv::Mat whitened;
    const auto [nothing, done] = printed_by([&] { return twain::whiten_page(page, whitened); });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(nothing, "");
    ASSERT_EQ(whitened.type(), CV_8UC3);
    const cv::Mat grey = grey_of(whitened);
    EXPECT_LT(cv::mean(grey, grey_of(print) < 60)[0], 60);
    for (const cv::Point corner : {cv::Point(0, 0), {grey.cols - 80, grey.rows - 80}})
        EXPECT_GE(cv::mean(grey(cv::Rect(corner, cv::Size(80, 80))))[0], 240) << corner;

    // A grey page fails in the light-uniform step's conversion, a small one in the whitening's reduction.
    for (const auto& [bad, what] :
         {std::pair{cv::Mat(60, 60, CV_8UC1, cv::Scalar(90)), "Invalid number of channels in input image"},
          {cv::Mat(60, 15, CV_8UC3, cv::Scalar::all(90)), "inv_scale_x > 0 in function 'resize'"}}) {
        cv::Mat input = with_noise(bad);
        cv::Mat untouched(4, 4, CV_8UC3, cv::Scalar::all(7));
        cv::Mat out = untouched;
        const auto [text, failed] = printed_by([&] { return twain::whiten_page(input, out); });
        EXPECT_EQ(failed, -1) << what;
        EXPECT_EQ(text.rfind("OpenCV(", 0), 0) << text;
        EXPECT_NE(text.find(what), std::string::npos) << text;
        // OpenCV's message ends its own line, and the driver adds one.
        EXPECT_TRUE(text.ends_with("\n\n")) << text;
        EXPECT_EQ(out.data, untouched.data) << what;
    }
}

} // namespace
} // namespace skcv
