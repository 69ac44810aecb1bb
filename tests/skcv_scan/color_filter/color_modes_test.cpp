#include "simulator/scene/Pages.h"
#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/base/img_io.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/color_filter/SKCV_ColorFilterBase.h"
#include "skcv_scan/color_filter/SealEnhanceColorFilter.h"
#include "skcv_scan/color_filter/document_tone.h"
#include "skcv_scan/nimbo_rvx/embedded_weights.h"
#include "tests/skcv_scan/color_filter/lit_pages.h"
#include "tests/skcv_scan/failures.h"
#include "tests/skcv_scan/logged_lines.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <span>

namespace skcv {
namespace {

using enum ColorMode;

constexpr std::array kModes{Auto,    Default,  Gray,       GrayPlain,  BlackWhite, BlackWhiteOtsu, BlackWhiteDespeckled,
                            RedSeal, BlueSeal, Credential, AncientBook};

cv::Mat filtered(const cv::Mat& page, ColorMode mode, int level = 3)
{
    for (const char* key : {"_bw_mode_level_i_", "_seal_mode_level_i_", "_credential_model_level_i_"})
        cfg::set_param(key, level);
    cv::Mat result = page.clone();
    apply_color_mode(result, mode);
    return result;
}

cv::Mat grey_of(cv::Mat image)
{
    if (image.channels() == 3)
        cv::cvtColor(image, image, cv::COLOR_BGR2GRAY);
    return image;
}

double darkest_corner(const cv::Mat& grey)
{
    constexpr int kSide = 80;
    double darkest = 255;
    for (const int x : {0, grey.cols - kSide}) {
        for (const int y : {0, grey.rows - kSide})
            darkest = std::min(darkest, cv::mean(grey(cv::Rect(x, y, kSide, kSide)))[0]);
    }
    return darkest;
}

TEST(ColorModes, UnevenLightBecomesWhitePaperWithDarkText)
{
    const cv::Mat print = skrim::sim::renderPage(4).picture;
    const cv::Mat ink = grey_of(print) < 60;
    const cv::Mat page = in_uneven_light(print);
    const std::pair<ColorMode, double> cases[] = {{BlackWhite, 240}, {BlackWhiteDespeckled, 240},
                                                  {RedSeal, 240},    {BlueSeal, 240},
                                                  {Auto, 240},       {Credential, 220}};
    for (const auto& [mode, least_paper] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        const cv::Mat result = grey_of(filtered(page, mode));
        EXPECT_GE(darkest_corner(result), least_paper);
        EXPECT_LT(cv::mean(result, ink)[0], 60);
    }
}

TEST(ColorModes, ADimPageGetsBrighterAndKeepsItsText)
{
    const cv::Mat print = skrim::sim::renderPage(4).picture;
    const cv::Mat ink = grey_of(print) < 60;
    for (const ColorMode mode : {Default, Gray, AncientBook}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const cv::Mat result = filtered(with_noise(print * 0.6), mode);
        EXPECT_EQ(result.channels(), mode == Gray ? 1 : 3);
        EXPECT_GT(darkest_corner(grey_of(result)), 225);
        EXPECT_LT(cv::mean(grey_of(result), ink)[0], 60);
    }
}

TEST(ColorModes, ABlankPageStaysLight)
{
    const cv::Mat flat(600, 450, CV_8UC3, cv::Scalar(228, 233, 236));
    for (const ColorMode mode : kModes) {
        for (const cv::Mat& page : {flat, with_noise(flat), cv::Mat(flat.size(), CV_8UC3, cv::Scalar::all(255))})
            EXPECT_GE(cv::mean(grey_of(filtered(page, mode)))[0], 225) << static_cast<int>(mode);
    }
}

TEST(ColorModes, LevelsMatterAndThoseOfBlackAndWhiteWrap)
{
    const cv::Mat page = with_noise(skrim::sim::renderPage(3).picture);
    for (const ColorMode mode : {BlackWhite, RedSeal, Credential})
        EXPECT_GT(cv::norm(filtered(page, mode, 1), filtered(page, mode, 5), cv::NORM_INF), 10)
            << static_cast<int>(mode);
    for (const int level : {9, -1})
        EXPECT_EQ(cv::norm(filtered(page, BlackWhite, level), filtered(page, BlackWhite, 3)), 0) << level;
}

TEST(ColorModes, BlackAndWhiteLevelsFollowTheirTablePixelByPixel)
{
    // Each level's c - (a x mean - b x grey) over its k x k box: on even pages the mean is the grey, and at the centre
    // of a 21 x 21 square of 150 on paper of 200 a box of 53 sees a mean of 192 and one of 43 a mean of 188.
    struct Case {
        int level;
        int black;
        int grey_10;
        int square_centre;
    };
    const Case cases[] = {{0, 250, 253, 0},   {1, 250, 253, 37},  {2, 250, 253, 93},   {3, 255, 255, 125},
                          {4, 250, 252, 162}, {5, 250, 252, 200}, {-1, 255, 255, 125}, {9, 255, 255, 125}};
    cv::Mat square(101, 101, CV_8UC3, cv::Scalar::all(200));
    square(cv::Rect(40, 40, 21, 21)) = cv::Scalar::all(150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(filtered(cv::Mat(9, 9, CV_8UC3, cv::Scalar::all(0)), BlackWhite, c.level).at<uchar>(4, 4), c.black);
        EXPECT_EQ(filtered(cv::Mat(9, 9, CV_8UC3, cv::Scalar::all(10)), BlackWhite, c.level).at<uchar>(4, 4),
                  c.grey_10);
        EXPECT_EQ(filtered(square, BlackWhite, c.level).at<uchar>(50, 50), c.square_centre);
    }
}

TEST(ColorModes, BlackAndWhiteLevelsAreWorkedInDoublePrecision)
{
    // A dark pixel on even paper, where c + b x grey - a x mean, with the single-precision factors taken exactly, lies
    // just off a half: 250 + 2.1 x 0 - 1.9 x 5 is 240.5000001, 250 + 10.1 x 1 - 9.8 x 7 is 191.4999990.
    struct Case {
        int level;
        int paper;
        int dot;
        int expected;
    };
    const Case cases[] = {{5, 5, 0, 241}, {0, 7, 1, 191}, {1, 2, 1, 243}, {2, 2, 1, 245}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        cv::Mat page(101, 101, CV_8UC3, cv::Scalar::all(c.paper));
        page.at<cv::Vec3b>(50, 50) = cv::Vec3b::all(c.dot);
        EXPECT_EQ(filtered(page, BlackWhite, c.level).at<uchar>(50, 50), c.expected);
    }
}

TEST(ColorModes, ASealGetsStrongerWhileTextStaysNeutral)
{
    cv::Mat print;
    cv::cvtColor(grey_of(skrim::sim::renderPage(4).picture(cv::Rect(0, 0, 1200, 900))), print, cv::COLOR_GRAY2BGR);
    cv::Mat seal = cv::Mat::zeros(print.size(), CV_8U);
    cv::circle(seal, {600, 500}, 150, 255, 12);
    const cv::Mat text = (grey_of(print) < 100) & ~seal;

    for (const auto& [mode, colour, channel] :
         {std::tuple{RedSeal, cv::Scalar(130, 130, 200), 2}, {BlueSeal, cv::Scalar(200, 130, 130), 0}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const cv::Mat page = with_noise(print.clone().setTo(colour, seal));
        const auto tint = [channel = channel](const cv::Mat& image, const cv::Mat& where) {
            const cv::Scalar mean = cv::mean(image, where);
            return mean[channel] - mean[1];
        };
        const cv::Mat weak = filtered(page, mode, 1);
        const cv::Mat strong = filtered(page, mode, 5);
        EXPECT_GT(tint(weak, seal), tint(page, seal) + 20);
        EXPECT_GT(tint(strong, seal), tint(weak, seal) + 10);
        EXPECT_NEAR(tint(strong, text), 0, 10);
    }
}

TEST(ColorModes, AnOldBookLosesItsDarkSurroundingsButNotItsPictures)
{
    cv::Mat page(600, 450, CV_8UC3, cv::Scalar(130, 170, 190));
    const cv::Rect surroundings(0, 0, 60, 600);
    const cv::Rect picture(200, 200, 100, 100);
    page(surroundings) = page(picture) = cv::Scalar::all(20);
    // Too dark for Otsu's level but above 90 once stretched: part of the page though it reaches the border.
    const cv::Rect mid_grey(390, 450, 60, 30);
    page(mid_grey) = cv::Scalar::all(82);
    const cv::Mat result = filtered(with_noise(page), AncientBook);
    EXPECT_LT(cv::norm(cv::mean(result(surroundings)) - cv::mean(result.colRange(350, 450).rowRange(0, 400))), 6);
    EXPECT_LT(cv::mean(result(picture))[2], 30);
    EXPECT_LT(cv::mean(result(mid_grey))[2], cv::mean(result.colRange(350, 450).rowRange(0, 400))[2] - 50);
}

/// An old page of grey paper, a pixel of 235 next to each of 255, with a 40 columns wide strip of `stain` along its
/// left, black desk left of that, and two grey patches at its right border: one of 91 above, one of 90 below.
cv::Mat checkered_old_page(int stain)
{
    cv::Mat page(400, 1600, CV_8UC3, cv::Scalar::all(255));
    for (int y = 0; y < page.rows; ++y) {
        for (int x = y % 2; x < page.cols; x += 2)
            page.at<cv::Vec3b>(y, x) = cv::Vec3b::all(235);
    }
    page.colRange(0, 60) = cv::Scalar::all(0);
    page.colRange(60, 100) = cv::Scalar::all(stain);
    page(cv::Rect(1520, 40, 80, 80)) = cv::Scalar::all(91);
    page(cv::Rect(1520, 200, 80, 80)) = cv::Scalar::all(90);
    return page;
}

TEST(ColorModes, AncientBookPaperLiesWithinFourDeviationsAndThePageAbove90)
{
    // Brightened, the paper is 227 and 242 and the stains 200 or 188. Counted among the light pixels, a stain of 200
    // lies between three and four deviations below their mean: it is paper, and the desk outside the page is grown
    // from it. One of 188 lies between four and five below: it is no paper, and the desk takes the paper's colour,
    // 227 where the half-size copy samples it.
    const cv::Rect desk(6, 6, 48, 388);
    for (const auto& [stain, is_paper] : {std::pair{200, true}, {185, false}}) {
        SCOPED_TRACE(stain);
        const cv::Mat page = checkered_old_page(stain);
        const cv::Mat result = filtered(page, AncientBook);
        cv::Mat bright;
        SKCV_ColorFilterBase::brighten_by_hist_in_v_channel(page, bright, 0.95f);
        const double stain_bright = bright.at<cv::Vec3b>(200, 80)[0];
        EXPECT_NEAR(cv::mean(result(desk))[0], is_paper ? stain_bright : 227, 0.5);

        // Grey above 90 belongs to the page even where it reaches the border and keeps its brightened colour;
        // grey of 90 is replaced by the paper.
        const cv::Rect above(1530, 50, 60, 60);
        const cv::Rect at(1530, 210, 60, 60);
        EXPECT_EQ(cv::norm(result(above), bright(above), cv::NORM_INF), 0);
        double darkest = 0;
        cv::minMaxLoc(result(at), &darkest);
        EXPECT_GE(darkest, 225);
        EXPECT_LT(bright.at<cv::Vec3b>(230, 1560)[0], 100);
    }
}

TEST(ColorModes, AncientBookPaperWithinSixRowsOfTheBorderIsTheBackground)
{
    // The page region is closed by a disc of 11 padded with black, then eroded by one of 3: its outer six rows are
    // the paper background (227 where the half-size copy samples the checkered paper), and from the seventh row on
    // the page keeps its brightened pixels.
    const cv::Mat page = checkered_old_page(200);
    const cv::Mat result = filtered(page, AncientBook);
    cv::Mat bright;
    SKCV_ColorFilterBase::brighten_by_hist_in_v_channel(page, bright, 0.95f);
    const cv::Range columns(700, 800);
    for (int y = 0; y < 10; ++y) {
        const cv::Mat row = result.row(y).colRange(columns);
        if (y < 6)
            EXPECT_EQ(cv::norm(row, cv::Mat(row.size(), row.type(), cv::Scalar::all(227)), cv::NORM_INF), 0) << y;
        else
            EXPECT_EQ(cv::norm(row, bright.row(y).colRange(columns), cv::NORM_INF), 0) << y;
    }
}

TEST(ColorModes, AncientBookPaperLiesStrictlyWithinFourDeviations)
{
    // Desk, a band of 12 columns at the page's edge, then 160 columns of paper. The disc of 5 takes 2 columns of the
    // light area at the desk from the core, which holds band and paper 1 : 16, and a colour that a sixteenth of the
    // core has lies exactly 4 deviations from their mean: below it when the band is dimmer, above when brighter (the
    // brightest is 242). On the bound it is no paper, so the desk is grown from the paper behind the band; a thinner
    // erosion, or a bound that takes its own value, grows it from the band.
    for (const auto& [band_grey, paper_grey] : {std::pair{170, 220}, {250, 200}}) {
        SCOPED_TRACE(band_grey);
        cv::Mat page(200, 232, CV_8UC3, cv::Scalar::all(20));
        page.colRange(60, 72) = cv::Scalar::all(band_grey);
        page.colRange(72, 232) = cv::Scalar::all(paper_grey);
        const cv::Mat result = filtered(page, AncientBook);
        cv::Mat bright;
        SKCV_ColorFilterBase::brighten_by_hist_in_v_channel(page, bright, 0.95f);
        const double band = bright.at<cv::Vec3b>(100, 66)[0];
        const double paper = bright.at<cv::Vec3b>(100, 150)[0];
        ASSERT_GT(std::abs(band - paper), 30);
        EXPECT_NEAR(cv::mean(result(cv::Rect(6, 10, 44, 180)))[0], paper, 2);
        EXPECT_EQ(cv::norm(result.colRange(62, 232).rowRange(6, 194), bright.colRange(62, 232).rowRange(6, 194),
                           cv::NORM_INF),
                  0);
    }
}

TEST(ColorModes, AncientBookLightThatTheCoreDiscErasesLeavesThePageAsItCame)
{
    // Light stripes on a dark page: the disc of 5 erases stripes 4 wide, leaving no core and so no paper, and the page
    // comes back unchanged; of stripes 5 wide it keeps the middle, whose noise gives the paper a band.
    for (const int width : {4, 5}) {
        SCOPED_TRACE(width);
        cv::Mat page(120, 200, CV_8UC3, cv::Scalar::all(20));
        for (int x = 10; x + width < page.cols; x += 20)
            page.colRange(x, x + width) = cv::Scalar::all(200);
        page = with_noise(page);
        const bool unchanged = cv::norm(filtered(page, AncientBook), page, cv::NORM_INF) == 0;
        EXPECT_EQ(unchanged, width == 4);
    }
}

/// Paper of `paper` with 16 patches of 30 to 180, each too small to show in the estimate of the paper.
cv::Mat patched_grey_page(int paper = 200)
{
    cv::Mat page(400, 400, CV_8UC3, cv::Scalar::all(paper));
    for (int k = 0; k < 16; ++k)
        page(cv::Rect(40 + (k % 4) * 90, 40 + (k / 4) * 90, 10, 10)) = cv::Scalar::all(30 + 10 * k);
    return page;
}

TEST(ColorModes, TheCredentialFilterStretchesItsEvenedPageFromThreeTenths)
{
    // Grey keeps its saturation and needs no balance, so the evened page is stretched alone: 255 x 0.3 = 76.5 and
    // below become 0, 255 stays 255. Level 3 evens with the strength -2.
    const cv::Mat page = patched_grey_page();
    cv::Mat evened;
    SKCV_ColorFilterBase::light_uniform_by_backgroud_sub_in_L_channel(page, evened, -2);
    ASSERT_GT(cv::countNonZero((grey_of(evened) > 60) & (grey_of(evened) < 95)), 100);
    cv::Mat expected;
    evened.convertTo(expected, CV_8UC3, 255 / 178.5, -76.5 * 255 / 178.5);
    EXPECT_EQ(cv::norm(filtered(page, Credential, 3), expected, cv::NORM_INF), 0);
}

TEST(ColorModes, TheCredentialLevelSetsTheStrengthOfItsEvening)
{
    // On white paper with a black patch, each step of strength darkens the evened page by 5 before its stretch, which
    // then starts from the black patch. Levels up to 1 even with strength 0, and from there on one less per level,
    // down to -4 at level 5. Two coloured patches make the saturation and the balance matter.
    cv::Mat page = patched_grey_page(255);
    page(cv::Rect(10, 10, 10, 10)) = cv::Scalar::all(0);
    page(cv::Rect(10, 370, 10, 10)) = cv::Scalar(40, 120, 200);
    page(cv::Rect(370, 10, 10, 10)) = cv::Scalar(180, 90, 60);
    const auto passed = [&](int strength) {
        cv::Mat work;
        SKCV_ColorFilterBase::light_uniform_by_backgroud_sub_in_L_channel(page, work, strength);
        SKCV_ColorFilterBase::saturaten_in_rgb_channel(work, work, 0.2f);
        credential_balance_and_stretch(work, 0.3);
        return work;
    };
    cfg::param_map.erase("_credential_model_level_i_");
    cv::Mat unset = page.clone();
    apply_color_mode(unset, Credential);
    EXPECT_EQ(cfg::read_param("_credential_model_level_i_", 0), 1);
    EXPECT_EQ(cv::norm(unset, passed(0), cv::NORM_INF), 0);
    for (const auto& [level, strength] : {std::pair{-2, 0}, {1, 0}, {2, -1}, {3, -2}, {5, -4}, {9, -4}}) {
        EXPECT_EQ(cv::norm(filtered(page, Credential, level), passed(strength), cv::NORM_INF), 0) << level;
    }
    EXPECT_GT(cv::norm(passed(0), passed(-4), cv::NORM_INF), 10);
}

TEST(ColorModes, TheSealCoresChainTheirStepsWithTheirOwnFactors)
{
    // A red and a blue seal beside dark text on unevenly lit paper, through each core at level 4.
    cv::Mat page(500, 600, CV_8UC3, cv::Scalar(200, 215, 225));
    cv::circle(page, {180, 200}, 60, cv::Scalar(90, 80, 190), 8);
    cv::circle(page, {420, 300}, 60, cv::Scalar(190, 110, 80), 8);
    cv::putText(page, "Seal", {100, 450}, cv::FONT_HERSHEY_SIMPLEX, 2, cv::Scalar::all(40), 5);
    page = in_uneven_light(page);
    constexpr int kLevel = 4;
    cv::Mat evened;
    SKCV_ColorFilterBase::light_uniform_by_backgroud_sub_in_L_channel(page, evened, 0);

    cv::Mat red = evened.clone();
    SKCV_ColorFilterBase::saturaten_in_rgb_channel(red, red, 0.3f);
    balance_and_stretch(red, 0.3);
    enhance_red_seal(red, red, kLevel);
    whiten_background_by_luma(red, 1.0f);
    enhance_red_seal(red, red, kLevel);
    balance_and_stretch(red, 0.3);
    whiten_background_by_luma(red, 1.0f);
    brighten_border_band(red);

    cv::Mat blue = evened.clone();
    SKCV_ColorFilterBase::saturaten_in_rgb_channel(blue, blue, 0.2f);
    enhance_blue_seal(blue, blue, kLevel);
    whiten_background_by_luma(blue, 1.0f);
    enhance_blue_seal(blue, blue, kLevel);
    balance_and_stretch(blue, 0.3);
    whiten_background_by_luma(blue, 1.0f);
    whiten_background_by_luma(blue, 1.0f);
    brighten_border_band(blue);

    EXPECT_EQ(cv::norm(filtered(page, RedSeal, kLevel), red, cv::NORM_INF), 0);
    EXPECT_EQ(cv::norm(filtered(page, BlueSeal, kLevel), blue, cv::NORM_INF), 0);
    EXPECT_GT(cv::norm(red, blue, cv::NORM_INF), 20);
}

TEST(ColorModes, DespecklingTakesDotsAndLeavesStrokes)
{
    cv::Mat page(600, 600, CV_8UC3, cv::Scalar::all(220));
    const cv::Rect dot(200, 200, 8, 10);
    const cv::Rect stroke(400, 300, 3, 38);
    page(dot) = page(stroke) = cv::Scalar::all(30);
    const cv::Mat result = filtered(page, BlackWhiteDespeckled);
    EXPECT_EQ(cv::mean(result(dot))[0], 255);
    EXPECT_EQ(cv::mean(result(stroke))[0], 0);

    // A blot that the dilation of 3 grows to a box of 14 x 15, 210 pixels, is over the limit of 200 and stays.
    cv::Mat blotted(600, 600, CV_8UC3, cv::Scalar::all(220));
    const cv::Rect blot(300, 450, 12, 13);
    blotted(blot) = cv::Scalar::all(30);
    EXPECT_EQ(cv::mean(filtered(blotted, BlackWhiteDespeckled)(blot))[0], 0);

    // A speck's box, after that dilation, must be less than three times as high as wide and more than 0.3 times.
    struct Case {
        cv::Size box; ///< After the dilation.
        bool whitened;
    };
    for (const Case& c : {Case{{5, 14}, true}, {{5, 16}, false}, {{16, 5}, true}, {{17, 5}, false}}) {
        cv::Mat marked(600, 600, CV_8UC3, cv::Scalar::all(220));
        const cv::Rect mark(300, 300, c.box.width - 2, c.box.height - 2);
        marked(mark) = cv::Scalar::all(30);
        EXPECT_EQ(cv::mean(filtered(marked, BlackWhiteDespeckled)(mark))[0], c.whitened ? 255 : 0) << c.box;
    }
}

TEST(ColorModes, EveryModeCopesWithViewsBlackAndOddSizes)
{
    cv::Mat surrounded(260, 300, CV_8UC3, cv::Scalar(0, 0, 255));
    const cv::Rect area(21, 13, 201, 199);
    const cv::Mat page = with_noise(skrim::sim::renderPage(4).picture(area + cv::Point(300, 400)));
    for (const ColorMode mode : kModes) {
        SCOPED_TRACE(static_cast<int>(mode));
        cv::Mat view = surrounded(area);
        page.copyTo(view);
        apply_color_mode(view, mode);
        EXPECT_EQ(cv::norm(view, filtered(page, mode)), 0);

        EXPECT_EQ(filtered(cv::Mat::zeros(40, 3000, CV_8UC3), mode).size(), cv::Size(3000, 40));
        // The grey filter's light is worked out on a copy that such a page leaves empty: a wrong size, not an
        // assertion of the copy.
        for (const cv::Size size : {cv::Size(1, 1), {1, 10000}, {10000, 1}})
            EXPECT_EQ(failure_of([&] {
                          return filtered(with_noise({size, CV_8UC3, cv::Scalar::all(200)}), mode);
                      }).code,
                      mode == Gray ? cv::Error::StsBadSize : 0)
                << size;
        EXPECT_EQ(failure_of([&] { return filtered({}, mode); }).code, -12);
        EXPECT_NE(failure_of([&] { return filtered(grey_of(page), mode); }).code, 0);
    }
}

TEST(ColorFilter, PassesUnknownModesThroughAndRefusesUnavailableOnes)
{
    cv::Mat page(20, 20, CV_8UC3, cv::Scalar::all(9));
    cv::Mat out;
    for (const int mode : {0, 10, 12, 19, 20, 22, -1}) {
        _ColorFilterParams params{.mode = static_cast<ColorMode>(mode)};
        color_filter(page, out, params);
        EXPECT_EQ(out.data, page.data) << mode;
    }
    // A learnt filter whose network the library is built without is refused; one with its network runs.
    using rvx::EnhanceNet;
    for (const auto& [mode, kind] :
         {std::pair{NeuralAuto, EnhanceNet::Kind::Colour}, std::pair{NeuralBlackWhite, EnhanceNet::Kind::BlackWhite}}) {
        if (rvx::embedded_weights(kind).empty())
            EXPECT_EQ(failure_of([&] { return filtered(page, mode); }).code, -213) << static_cast<int>(mode);
        else
            EXPECT_FALSE(filtered(page, mode).empty()) << static_cast<int>(mode);
    }
}

TEST(ColorFilter, WorksOnBuffersAndFiles)
{
    std::array<unsigned char, 6> red_and_blue{255, 0, 0, 0, 0, 255};
    _ColorFilterParams params{.width = 2, .height = 1, .mode = GrayPlain};
    unsigned char* grey = nullptr;
    color_filter(red_and_blue.data(), grey, params);
    EXPECT_EQ(cv::Vec3i(grey[0], grey[1], params.out_channels), cv::Vec3i(76, 29, 1));
    release_img_data_buffer(grey);

    const skrim::test::TempDir folder;
    write_image_file(folder.file("in.png"), cv::Mat(4, 4, CV_8UC3, cv::Scalar(0, 0, 255)));
    color_filter(folder.file("in.png"), folder.file("out.png"), params);
    cv::Mat written;
    read_image_file(folder.file("out.png"), written);
    EXPECT_EQ(cv::mean(written), cv::Scalar(76, 76, 76));
    EXPECT_EQ(failure_of([&] { color_filter(folder.file("none.png"), folder.file("out.png"), params); }).code, -12);
    EXPECT_EQ(failure_of([&] { color_filter(folder.file("in.png"), folder.file("no/out.png"), params); }).code, -2);
}

TEST(ColorFilter, FileFormRefusesAPathThatIsNoFileAtOnce)
{
    // A FIFO holds whoever opens it until someone opens its other end, which may never happen.
    const skrim::test::TempDir folder;
    const std::string pipe = folder.file("pipe.png");
    const std::string page = folder.file("page.png");
    const std::string out = folder.file("out.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(folder.file("folder.png"));
    write_image_file(page, cv::Mat(4, 4, CV_8UC3, cv::Scalar::all(128)));
    const std::string device = folder.file("zero.png");
    std::filesystem::create_symlink("/dev/zero", device);
    // A link to a regular file is followed, on either side.
    const std::string kept = folder.file("kept.png");
    write_image_file(kept, cv::Mat(2, 2, CV_8UC3, cv::Scalar::all(9)));
    const std::string page_link = folder.file("page-link.png");
    const std::string kept_link = folder.file("kept-link.png");
    std::filesystem::create_symlink(page, page_link);
    std::filesystem::create_symlink(kept, kept_link);
    struct Case {
        std::string input;
        std::string output;
        int code;
    };
    const Case cases[] = {{pipe, out, -12},         {folder.file("folder.png"), out, -12}, {device, out, -12},
                          {page, pipe, -2},         {page, folder.file("folder.png"), -2}, {page, device, -2},
                          {page_link, kept_link, 0}};
    for (const auto& [input, output, expected] : cases) {
        _ColorFilterParams params;
        auto code = std::async(std::launch::async,
                               [&] { return failure_of([&] { color_filter(input, output, params); }).code; });
        if (code.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << input << " to " << output << " still waits";
            // The other end, opened, lets the call go on: a writer that leaves at once, or a reader to the end.
            if (input == pipe) {
                std::ofstream{pipe};
            } else {
                std::ifstream reader(pipe, std::ios::binary);
                reader.ignore(std::numeric_limits<std::streamsize>::max());
            }
        }
        EXPECT_EQ(code.get(), expected) << input << " to " << output;
    }
    cv::Mat written;
    read_image_file(kept, written);
    EXPECT_EQ(written.size(), cv::Size(4, 4));
    EXPECT_TRUE(std::filesystem::is_symlink(kept_link));
}

TEST(ColorModes, SealInkIsPushedByItsShareOfThePagesStrongestTint)
{
    // One pixel a row. Blueness (how far blue exceeds green and red) relative to the page's bluest: 1, 0.15, 0.05,
    // 0.005 and 0, shaped to 0.6, 0.3, 0.05, 0 and 0; redness 1, 0.5 and 0 as it is. Cb or Cr moves that share of
    // the way to 173, times the level / 10.
    struct Case {
        cv::Vec3b pixel;
        cv::Vec3b pushed;
    };
    const Case blue[] = {{{200, 100, 100}, {255, 75, 100}},
                         {{115, 100, 100}, {203, 83, 100}},
                         {{105, 100, 100}, {120, 97, 100}},
                         {{101, 101, 100}, {101, 101, 100}},
                         {{100, 100, 100}, {100, 100, 100}}};
    const Case red[] = {
        {{100, 100, 200}, {100, 91, 217}}, {{100, 100, 150}, {100, 95, 160}}, {{100, 100, 100}, {100, 100, 100}}};
    const auto page_of = [](std::span<const Case> cases) {
        cv::Mat_<cv::Vec3b> page(static_cast<int>(cases.size()), 1);
        for (std::size_t i = 0; i < cases.size(); ++i)
            page(static_cast<int>(i)) = cases[i].pixel;
        return page;
    };
    using Push = int (*)(const cv::Mat&, cv::Mat&, int);
    for (const auto& [name, cases, push, level] :
         {std::tuple{"blue", std::span<const Case>(blue), Push(enhance_blue_seal), 10},
          std::tuple{"red", std::span<const Case>(red), Push(enhance_red_seal), 1}}) {
        SCOPED_TRACE(name);
        const cv::Mat page = page_of(cases);
        cv::Mat pushed;
        EXPECT_EQ(push(page, pushed, level), 0);
        for (std::size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(pushed.at<cv::Vec3b>(static_cast<int>(i)), cases[i].pushed) << cases[i].pixel;
        EXPECT_EQ(page.at<cv::Vec3b>(0), cases[0].pixel);
    }
    const cv::Mat weight = blue_seal_weight_map(page_of(blue));
    const float shaped[] = {0.6f, 0.3f, 0.05f, 0, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(weight.at<float>(i), shaped[i], 1e-6) << i;
}

TEST(ColorFilter, TheSealTrialWritesEachNumberedPhotographThroughTheRedPush)
{
    // Grey paper with a thin stroke of pale seal ink and a dark mark, which the local contrast keeps dark only near
    // its edges.
    cv::Mat photo(240, 320, CV_8UC3, cv::Scalar::all(200));
    cv::line(photo, {40, 120}, {280, 120}, cv::Scalar(150, 150, 220), 3);
    photo(cv::Rect(20, 20, 30, 30)) = cv::Scalar::all(60);
    const skrim::test::TempDir folder;
    write_image_file(folder.file("1.jpg"), photo);
    write_image_file(folder.file("3.jpg"), photo);

    const LoggedLines info(google::GLOG_INFO);
    EXPECT_EQ(red_seal_trial(folder.path()), 2);
    EXPECT_EQ(std::ranges::count_if(info.lines,
                                    [](const std::string& line) {
                                        return line.starts_with("execution time: ") && line.ends_with(" ms");
                                    }),
              2);
    EXPECT_FALSE(std::filesystem::exists(folder.file("2_dst.jpg")));
    for (const char* name : {"1_dst.jpg", "3_dst.jpg"}) {
        SCOPED_TRACE(name);
        cv::Mat result;
        read_image_file(folder.file(name), result);
        ASSERT_EQ(result.size(), photo.size());
        const cv::Vec3b paper = result.at<cv::Vec3b>(180, 160);
        EXPECT_GE(*std::ranges::min_element(paper.val), 240) << paper;
        const cv::Vec3b ink = result.at<cv::Vec3b>(120, 160);
        EXPECT_GT(ink[2] - ink[1], 80) << ink;
        EXPECT_LT(result.at<cv::Vec3b>(23, 35)[0], 60);
        EXPECT_GE(result.at<cv::Vec3b>(35, 35)[0], 240);
    }
}

TEST(ColorFilter, TheExtensionChangesBrightnessByNamedParameters)
{
    cv::Mat page(4, 4, CV_8UC3, cv::Scalar(0, 50, 100));
    cfg::set_param("_contrast_value_f_", 1.5f);
    cfg::set_param("_lighten_value_i_", 50);
    const std::pair<const char*, cv::Scalar> cases[] = {{"nothing", {0, 50, 100}},
                                                        {"light_and_contrast_in_hsv", {0, 100, 200}},
                                                        {"light_and_contrast_in_rgb", {50, 125, 200}}};
    for (const auto& [method, expected] : cases) {
        cfg::set_param("_color_filter_extend_method_s_", method);
        cv::Mat out;
        color_filter_extend(page, out);
        EXPECT_EQ(cv::mean(out), expected) << method;
    }

    // The adjustment in RGB is OpenCV's weighted sum with a zero colour image, whose own errors reach the caller.
    cfg::set_param("_color_filter_extend_method_s_", std::string("light_and_contrast_in_rgb"));
    const std::pair<cv::Mat, int> unfit[] = {{cv::Mat(4, 4, CV_8UC1, 50), cv::Error::StsUnmatchedSizes},
                                             {cv::Mat(4, 4, CV_8UC4, 50), cv::Error::StsUnmatchedSizes},
                                             {cv::Mat(4, 4, CV_16UC3, 50), cv::Error::StsBadArg}};
    for (auto [input, code] : unfit) {
        cv::Mat out;
        EXPECT_EQ(failure_of([&] { color_filter_extend(input, out); }).code, code) << input.type();
    }
    cfg::set_param("_color_filter_extend_method_s_", std::string("Light_and_contrast_in_rgb"));
    cv::Mat untouched = page.clone();
    color_filter_extend(page, untouched);
    EXPECT_EQ(cv::mean(untouched), cv::Scalar(0, 50, 100));
}

TEST(ColorModes, ThoseThatSayTheyKeepTheirInputLeaveItsPixelsAlone)
{
    // The page road filters views of a spread without a copy and writes the spread's pages afterwards.
    const cv::Mat page = with_noise(skrim::sim::renderPage(3).picture);
    cv::Mat spread;
    cv::hconcat(page, page, spread);
    const cv::Mat before = spread.clone();
    for (const ColorMode mode : kModes) {
        if (!color_filter_keeps_its_input(mode))
            continue;
        cv::Mat left = spread.colRange(0, page.cols);
        _ColorFilterParams params{.channels = 3, .mode = mode};
        cv::Mat out;
        color_filter(left, out, params);
        EXPECT_EQ(cv::norm(before, spread, cv::NORM_INF), 0) << static_cast<int>(mode);
    }
    EXPECT_TRUE(color_filter_keeps_its_input(Default));
    EXPECT_FALSE(color_filter_keeps_its_input(Gray));
}

} // namespace
} // namespace skcv
