// The steps that are fused or sampled for speed, against the plain whole-image arithmetic that they stand for.

#include "skcv_scan/color_filter/AutoColorFilter.h"
#include "skcv_scan/color_filter/BWColorFilter.h"
#include "skcv_scan/color_filter/GrayColorFilter.h"
#include "skcv_scan/color_filter/SKCV_ColorFilterFactory.h"
#include "skcv_scan/color_filter/dehaze.h"
#include "skcv_scan/color_filter/document_tone.h"
#include "skcv_scan/color_filter/lab_background.h"
#include "skcv_scan/color_filter/memory_ladder.h"
#include "skcv_scan/color_filter/stretch.h"
#include "skcv_scan/color_filter/strips.h"
#include "skcv_scan/color_filter/tile_contrast.h"
#include "tests/skcv_scan/failures.h"

#include <gtest/gtest.h>

#include <limits>

namespace skcv {
namespace {

cv::Mat blotches(cv::Size size, int type)
{
    cv::Mat image(size / 20, type);
    cv::RNG(3).fill(image, cv::RNG::UNIFORM, 10, 250);
    cv::resize(image, image, size, 0, 0, cv::INTER_CUBIC);
    return image;
}

double largest_difference(const cv::Mat& a, const cv::Mat& b)
{
    return cv::norm(a, b, cv::NORM_INF);
}

TEST(FilterSteps, ARoundedByteSaturatesBeyondTheRangeOfAnInt)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), infinity = std::numeric_limits<float>::infinity();
    for (const auto& [value, byte] : {std::pair{-infinity, 0},
                                      {-3e9f, 0},
                                      {-0.7f, 0},
                                      {0.49f, 0},
                                      {0.5f, 1},
                                      {127.6f, 128},
                                      {254.49f, 254},
                                      {254.5f, 255},
                                      {300.0f, 255},
                                      {3e9f, 255},
                                      {1e30f, 255},
                                      {infinity, 255},
                                      {nan, 0}})
        EXPECT_EQ(round_to_byte(value), byte) << value;
}

TEST(FilterSteps, TheSampledMedianIsThatOfTheWholePage)
{
    const cv::Mat page = blotches({1013, 777}, CV_8U);
    cv::Mat expected;
    cv::medianBlur(page, expected, 15);
    cv::resize(expected, expected, {kBackgroundSidePx, kBackgroundSidePx});
    EXPECT_LE(largest_difference(reduced_median(page), expected), 1);
}

TEST(FilterSteps, AMapEnlargedInStripsIsTheEnlargedMap)
{
    const cv::Mat small = blotches({60, 40}, CV_32F);
    cv::Mat expected;
    cv::resize(small, expected, {613, 411});
    EXPECT_LT(largest_difference(EnlargedMap(small, expected.size()).strip({0, expected.rows}), expected), 1e-2);
}

TEST(FilterSteps, TheGreyStretchSpreadsTheCountedPercentilesAlongItsCurve)
{
    // 100 counted values, 31 to 130, whose 1st and 95th percentiles are 31 and 125; the ten values of 5 are too dark
    // to count.
    cv::Mat_<uchar> plane(1, 110, uchar(5));
    for (int i = 0; i < 100; ++i)
        plane(10 + i) = static_cast<uchar>(31 + i);
    stretch_v_by_hist(plane, plane, 99);
    const std::pair<int, int> expected[] = {{5, 0}, {31, 0}, {32, 16}, {78, 166}, {124, 250}, {125, 252}, {130, 252}};
    for (const auto& [value, stretched] : expected)
        EXPECT_EQ(plane(value < 31 ? 0 : 10 + value - 31), stretched) << value;

    // Nothing counted: both percentiles are 0, so every value but 0 is the brightest.
    cv::Mat_<uchar> dark = (cv::Mat_<uchar>(1, 3) << 0, 10, 30);
    stretch_v_by_hist(dark, dark, 99);
    EXPECT_EQ(std::vector<uchar>(dark.begin(), dark.end()), (std::vector<uchar>{0, 252, 252}));
}

TEST(FilterSteps, TheBrighteningCountsValuesAbove30AndDarkensAtMostUpTo51)
{
    // Grey pixels, so the value is the grey. A page all of 200 is all 242; one that never exceeds 30 counts nothing
    // and lifts every value but 0 to 242. Values of 25 do not count, so 60 is the 1st percentile of the rest, and
    // the dark point stops at 51: 60 keeps a little of its value, trunc(((60 - 51) / 149 x 255)^0.6 x 0.95 x 9.17521).
    std::vector<uchar> mixed(120, 200);
    std::fill_n(mixed.begin(), 20, 25);
    std::fill_n(mixed.begin() + 20, 10, 60);
    const struct {
        std::vector<uchar> values;
        std::vector<std::pair<int, int>> brightened; ///< Index and value.
    } cases[] = {
        {std::vector<uchar>(10, 200), {{0, 242}, {9, 242}}},
        {{0, 10, 30}, {{0, 0}, {1, 242}, {2, 242}}},
        {mixed, {{0, 0}, {20, 44}, {119, 242}}},
    };
    for (const auto& c : cases) {
        cv::Mat page;
        cv::cvtColor(cv::Mat(c.values).reshape(1, 1), page, cv::COLOR_GRAY2BGR);
        cv::Mat bright;
        SKCV_ColorFilterBase::brighten_by_hist_in_v_channel(page, bright, 0.95f);
        for (const auto& [index, value] : c.brightened)
            EXPECT_EQ(bright.at<cv::Vec3b>(index), cv::Vec3b::all(static_cast<uchar>(value))) << index;
    }
}

/// OpenCV's count of each value of an 8-bit plane.
Histogram counted(const cv::Mat& plane)
{
    cv::Mat counts;
    const int channel = 0;
    const int bins = 256;
    const float range[] = {0, 256};
    const float* ranges[] = {range};
    cv::calcHist(&plane, 1, &channel, cv::Mat(), counts, 1, &bins, ranges);
    Histogram histogram{};
    for (int value = 0; value < bins; ++value)
        histogram[value] = cvRound(counts.at<float>(value));
    return histogram;
}

TEST(FilterSteps, TheHistogramsCountEveryPixelOfEveryStrip)
{
    // Widths that four counts do not divide, and heights that end in a short strip.
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(7, 3), cv::Size(613, 411), cv::Size(1002, 33)}) {
        for (const int type : {CV_8UC3, CV_8UC4}) {
            // Noise, with a block of white as on a page, where one value is counted many times in a row.
            cv::Mat page(size, type);
            cv::randu(page, 0, 256);
            page(cv::Rect(0, 0, (size.width + 1) / 2, (size.height + 1) / 2)).setTo(cv::Scalar::all(255));
            std::vector<cv::Mat> planes;
            cv::split(page, planes);
            cv::Mat value = cv::max(cv::max(planes[0], planes[1]), planes[2]);
            EXPECT_EQ(histogram_of(value), counted(value)) << size;
            EXPECT_EQ(value_histogram(page), counted(value)) << size << ", " << page.channels() << " channels";
        }
    }
}

TEST(FilterSteps, TheGreyHistogramSpansZeroTo255WithoutTheWhite)
{
    // The bins divide [0, 255) evenly, so white falls outside them; of a finer histogram only the first 256 are kept.
    const cv::Mat_<uchar> grey({1, 5}, {0, 127, 128, 254, 255});
    std::vector<int> hist{7};
    SKCV_ColorFilterBase::calculate_gray_img_hist(grey, hist, 256);
    std::vector<int> expected(256);
    expected[0] = expected[127] = expected[128] = expected[254] = 1;
    EXPECT_EQ(hist, expected);

    SKCV_ColorFilterBase::calculate_gray_img_hist(grey, hist, 510);
    expected.assign(256, 0);
    expected[0] = expected[254] = 1;
    EXPECT_EQ(hist, expected);
}

TEST(FilterSteps, TheBrighteningIsItsTableOnTheWholePagesValue)
{
    // The page is taken as RGB, and its value goes through the table in HSV.
    for (const cv::Size size : {cv::Size(613, 411), cv::Size(97, 41)}) {
        const cv::Mat page = blotches(size, CV_8UC3);
        std::vector<cv::Mat> planes;
        cv::split(page, planes);
        const cv::Mat table = percentile_stretch_table(cv::max(cv::max(planes[0], planes[1]), planes[2]), 0.95f);
        cv::Mat hsv;
        cv::cvtColor(page, hsv, cv::COLOR_RGB2HSV);
        cv::split(hsv, planes);
        cv::LUT(planes[kValuePlane], table, planes[kValuePlane]);
        cv::merge(planes, hsv);
        cv::Mat expected;
        cv::cvtColor(hsv, expected, cv::COLOR_HSV2RGB);

        cv::Mat bright;
        SKCV_ColorFilterBase::brighten_by_hist_in_v_channel(page, bright, 0.95f);
        EXPECT_EQ(largest_difference(bright, expected), 0) << size;
    }
}

TEST(FilterSteps, TheLightUniformPaintsOverPicturesOnlyAndLiftsByFiveAStrength)
{
    // At 300 x 300 the paper is estimated at the page's own size. Dark squares whose outline, grown by the disc of 5,
    // encloses more than 1800 and less than 22500 pixels and ends inside the right and bottom edges are pictures: the
    // paper is painted over them and they stay dark. The others are taken for shading and come out as light as paper.
    struct Square {
        cv::Rect square;
        int outline_area;
        bool picture;
    };
    const std::vector<Square> pages[] = {
        {{{10, 10, 40, 40}, 1735, false},
         {{10, 70, 44, 44}, 2095, true},
         {{10, 140, 42, 42}, 1911, true},
         {{256, 10, 44, 44}, 2095, false},
         {{140, 140, 150, 150}, 23295, false}},
        {{{60, 60, 140, 140}, 20335, true}},
    };
    cv::Mat even;
    for (const std::vector<Square>& squares : pages) {
        cv::Mat page(300, 300, CV_8UC3, cv::Scalar::all(220));
        for (const Square& s : squares)
            page(s.square) = cv::Scalar::all(60);
        SKCV_ColorFilterBase::light_uniform_by_backgroud_sub_in_L_channel(page, even, 0);
        for (const Square& s : squares) {
            const cv::Point centre = (s.square.tl() + s.square.br()) / 2;
            const int grey = even.at<cv::Vec3b>(centre)[0];
            if (s.picture)
                EXPECT_LT(grey, 100) << s.outline_area;
            else
                EXPECT_GT(grey, 180) << s.outline_area;
        }
    }

    // Patches too small for the estimate: the paper is even, the page's lightness its own less the paper's plus
    // 255 + 5 x the strength, saturated, then stretched over the lightnesses present.
    cv::Mat patched(300, 300, CV_8UC3, cv::Scalar::all(230));
    const int greys[] = {0, 90, 160};
    for (int i = 0; i < 3; ++i)
        patched(cv::Rect(50 + 80 * i, 140, 10, 10)) = cv::Scalar::all(greys[i]);
    const auto lab_of = [](int grey) {
        cv::Mat lab;
        cv::cvtColor(cv::Mat(1, 1, CV_8UC3, cv::Scalar::all(grey)), lab, cv::COLOR_BGR2Lab);
        return lab.at<cv::Vec3b>(0);
    };
    const int paper = lab_of(230)[0];
    for (const int strength : {0, 1, 10}) {
        SCOPED_TRACE(strength);
        SKCV_ColorFilterBase::light_uniform_by_backgroud_sub_in_L_channel(patched, even, strength);
        const auto raw = [&](int lightness) {
            return cv::saturate_cast<uchar>(lightness - paper + 255 + 5 * strength);
        };
        const double darkest = raw(lab_of(greys[0])[0]);
        const double lightest = raw(paper);
        for (int i = 0; i < 3; ++i) {
            cv::Vec3b lab = lab_of(greys[i]);
            lab[0] = cv::saturate_cast<uchar>((raw(lab[0]) - darkest) * 255 / (lightest - darkest));
            cv::Mat expected;
            cv::cvtColor(cv::Mat(1, 1, CV_8UC3, cv::Scalar(lab)), expected, cv::COLOR_Lab2BGR);
            EXPECT_EQ(even.at<cv::Vec3b>(145, 55 + 80 * i), expected.at<cv::Vec3b>(0)) << greys[i];
        }
    }
}

TEST(FilterSteps, AHoleIsBridgedBetweenItsEndsSmoothedByAMedianOf11)
{
    // A region of columns 20 to 50 with a notch that makes row 20 start at column 30. Columns 25 and 31 to 35 are
    // dark and 26 to 30 light, six against five in the median of 11 about (20, 30), so the ramp starts dark; a
    // median of 9 would see five light columns and four dark ones. The last column of each row keeps its value, and
    // a row with a single masked pixel is left alone.
    cv::Mat img(40, 60, CV_8UC1, cv::Scalar(200));
    img.col(25).setTo(40);
    img.colRange(31, 36).setTo(40);
    cv::Mat mask = cv::Mat::zeros(img.size(), CV_8UC1);
    mask(cv::Rect(20, 5, 31, 31)).setTo(255);
    mask(cv::Rect(20, 15, 10, 11)).setTo(0);
    mask.row(35).setTo(0);
    mask.at<uchar>(35, 40) = 255;
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(mask.clone(), outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    ASSERT_EQ(outlines.size(), 1u);
    const cv::Mat before = img.clone();
    SKCV_ColorFilterBase::fill_hole(img, mask, outlines[0]);
    EXPECT_EQ(img.at<uchar>(20, 30), 40);
    EXPECT_EQ(img.at<uchar>(20, 50), before.at<uchar>(20, 50));
    EXPECT_EQ(cv::norm(img.row(35), before.row(35), cv::NORM_INF), 0);
}

TEST(FilterSteps, TheLightIsAGaussianConvolvedThroughTheTransform)
{
    const cv::Mat wide = gaussian_kernel(35);
    ASSERT_EQ(wide.size(), cv::Size(231, 231));
    EXPECT_NEAR(cv::sum(wide)[0], 1, 1e-5);
    EXPECT_NEAR(wide.at<float>(115, 116) / wide.at<float>(115, 115), std::exp(-1 / 2450.0), 1e-6);
    EXPECT_NEAR(wide.at<float>(0, 0) / wide.at<float>(115, 115), std::exp(-2 * 115 * 115 / 2450.0), 1e-9);
    EXPECT_EQ(gaussian_kernel(2).size(), cv::Size(11, 11));

    // A kernel that is not symmetric shows a transform that is shifted, not flipped or not reflected at the borders.
    cv::Mat src(23, 37, CV_32F);
    cv::RNG(5).fill(src, cv::RNG::UNIFORM, 0, 255);
    cv::Mat kernel(7, 7, CV_32F);
    cv::RNG(6).fill(kernel, cv::RNG::UNIFORM, 0, 1);
    kernel /= cv::sum(kernel)[0];
    cv::Mat flipped;
    cv::flip(kernel, flipped, -1);
    cv::Mat direct;
    cv::filter2D(src, direct, CV_32F, flipped, {-1, -1}, 0, cv::BORDER_REFLECT);
    cv::Mat by_transform;
    EXPECT_EQ(convolve_dft(src, kernel, by_transform), 0);
    EXPECT_LT(largest_difference(by_transform, direct), 1e-3);

    // An even light of 100 is lifted by the square root of 255 / 100 everywhere, the borders too.
    cv::Mat even(300, 400, CV_32F, cv::Scalar(100));
    illumination_normalize(even, {551});
    double low = 0;
    double high = 0;
    cv::minMaxLoc(even, &low, &high);
    EXPECT_NEAR(low, 159.687, 0.01);
    EXPECT_NEAR(high, 159.687, 0.01);
}

TEST(FilterSteps, AnEightBitValuePlaneIsLitAsItsValuesInFloat)
{
    // The light is taken from the values themselves, not from a copy shrunk to whole numbers first.
    cv::Mat value = blotches({613, 411}, CV_8U);
    cv::Mat noise(value.size(), CV_8U);
    cv::RNG(7).fill(noise, cv::RNG::UNIFORM, 0, 40);
    value -= noise;
    cv::Mat expected;
    value.convertTo(expected, CV_32F);
    illumination_normalize(expected, {551});
    expected.convertTo(expected, CV_8U);
    illumination_normalize(value, {551});
    EXPECT_EQ(largest_difference(value, expected), 0);
}

TEST(FilterSteps, TheWhiteBalanceTakesTheBrightestShareToItsWhite)
{
    // Sums of 690 and 590, then eight of 180. With the defaults only the brightest counts as white; a share of 0.1
    // (a limit of one pixel) takes the two brightest, whose mean is (220, 220, 200).
    const cv::Mat_<cv::Vec3b> page =
        (cv::Mat_<cv::Vec3b>(1, 10) << cv::Vec3b(240, 230, 220), cv::Vec3b(200, 210, 180), cv::Vec3b(50, 60, 70),
         cv::Vec3b(50, 60, 70), cv::Vec3b(50, 60, 70), cv::Vec3b(50, 60, 70), cv::Vec3b(50, 60, 70),
         cv::Vec3b(50, 60, 70), cv::Vec3b(50, 60, 70), cv::Vec3b(50, 60, 70));
    struct Case {
        const char* name;
        ParamMap options;
        std::array<cv::Vec3b, 3> balanced;
        float ratio;
    };
    const Case cases[] = {
        {"defaults", {}, {cv::Vec3b(250, 250, 250), {208, 228, 204}, {52, 65, 79}}, 0.05f},
        {"a tenth",
         {{"white_balance_ratio", Any(0.1f)}},
         {cv::Vec3b(255, 255, 255), {227, 238, 225}, {56, 68, 87}},
         0.1f},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        cv::Mat balanced = page.clone();
        white_balance(balanced, c.options);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(balanced.at<cv::Vec3b>(i), c.balanced[i]) << i;
        EXPECT_EQ(cfg::read_param(c.options, "white_balance_maxvalue", 0.0f), 250.0f);
        EXPECT_EQ(cfg::read_param(c.options, "white_balance_ratio", 0.0f), c.ratio);
    }
}

TEST(FilterSteps, TheWhitenedPageLosesTwentyOfItsSaturation)
{
    // Black and white keep the stretch from changing the page; the value plane is left as it is.
    const cv::Mat_<cv::Vec3b> page = (cv::Mat_<cv::Vec3b>(1, 5) << cv::Vec3b(0, 0, 0), cv::Vec3b(255, 255, 255),
                                      cv::Vec3b(200, 200, 176), cv::Vec3b(200, 200, 192), cv::Vec3b(40, 120, 200));
    cv::Mat src = page.clone();
    cv::Mat dst;
    whiten_balanced_page(src, dst, [](const cv::Mat& plane) { return plane.clone(); });
    cv::Mat before;
    cv::Mat after;
    cv::cvtColor(page, before, cv::COLOR_BGR2HSV);
    cv::cvtColor(dst, after, cv::COLOR_BGR2HSV);
    for (int i = 2; i < 5; ++i) {
        const int expected = std::max(before.at<cv::Vec3b>(i)[1] - 20, 0);
        EXPECT_NEAR(after.at<cv::Vec3b>(i)[1], expected, 2) << page(i);
    }
}

TEST(FilterSteps, WhiteningFollowsItsWeightMap)
{
    for (const float strength : {1.0f, 0.7f}) {
        cv::Mat page = blotches({200, 120}, CV_8UC3);
        cv::Mat colours, darkness, squares, weight;
        page.convertTo(colours, CV_32F);
        cv::cvtColor(colours, darkness, cv::COLOR_BGR2GRAY);
        darkness = 255 - darkness;
        cv::normalize(darkness.mul(darkness), squares, 0, 255, cv::NORM_MINMAX);
        const ValueRange range = value_range(darkness - squares);
        cv::normalize(cv::min(cv::Mat((darkness - range.min) * (255 * strength / (range.max - range.min))), 255.0),
                      weight, 0, 1, cv::NORM_MINMAX);
        cv::cvtColor(weight, weight, cv::COLOR_GRAY2BGR);
        cv::Mat expected = cv::Scalar::all(255) - (cv::Scalar::all(255) - colours).mul(weight);
        expected.convertTo(expected, CV_8U);

        whiten_background_by_luma(page, strength);
        EXPECT_LE(largest_difference(page, expected), 1);
    }
}

TEST(FilterSteps, SaturationStopsAtPureColoursAndLeavesGreys)
{
    cv::Mat pixels =
        cv::Mat_<cv::Vec3b>({1, 5}, {{0, 0, 0}, {255, 255, 255}, {90, 90, 90}, {0, 40, 200}, {80, 100, 120}});
    SKCV_ColorFilterBase::saturaten_in_rgb_channel(pixels, pixels, 0.2f);
    EXPECT_EQ(largest_difference(pixels,
                                 cv::Mat_<cv::Vec3b>(
                                     {1, 5}, {{0, 0, 0}, {255, 255, 255}, {90, 90, 90}, {0, 40, 200}, {75, 100, 125}})),
              0);
}

TEST(FilterSteps, SaturationIsWorkedInDoublePrecisionAboutTheRoundedLightness)
{
    // The lightness is rounded to single precision as a share of 255, so that values which would fall on a half fall
    // just beside it, and the new values are rounded from double precision, a half to the even value.
    struct Case {
        float increment;
        cv::Vec3b pixel;
        cv::Vec3b expected;
    };
    const Case cases[] = {{0.2f, {1, 1, 5}, {0, 0, 5}},          {0.3f, {1, 1, 5}, {0, 0, 6}},
                          {0.3f, {1, 3, 9}, {0, 2, 10}},         {-0.2f, {0, 0, 15}, {1, 1, 14}},
                          {-0.2f, {1, 3, 9}, {2, 3, 8}},         {-0.2f, {0, 40, 200}, {20, 52, 180}},
                          {0.2f, {80, 100, 120}, {75, 100, 125}}};
    for (const Case& c : cases) {
        cv::Mat pixels(1, 1, CV_8UC3, c.pixel);
        SKCV_ColorFilterBase::saturaten_in_rgb_channel(pixels, pixels, c.increment);
        EXPECT_EQ(pixels.at<cv::Vec3b>(0, 0), c.expected) << c.increment << " " << c.pixel;
    }
}

TEST(FilterSteps, OnlyTheCredentialBalanceLeavesBlueOutOfItsTarget)
{
    cv::Mat page(4, 4, CV_8UC3, cv::Scalar(200, 128, 100));
    cv::Mat credential = page.clone();
    balance_and_stretch(page, 0.3);
    credential_balance_and_stretch(credential, 0.3);
    EXPECT_EQ(cv::mean(page), cv::Scalar(176, 176, 176));
    EXPECT_EQ(cv::mean(credential), cv::Scalar(74, 74, 74));
}

// Each channel is shifted by the same amount everywhere, so a dark warm pixel takes the whole lift that whitens cream
// paper and comes out purple: what the portrait and seal modes do to a book's dark edge beside the page.
TEST(FilterSteps, TheBalanceShiftsDarkPixelsAsFarAsThePaper)
{
    cv::Mat_<cv::Vec3b> page(1, 10, cv::Vec3b(200, 234, 240));
    page(0, 9) = cv::Vec3b(91, 107, 152);
    balance_and_stretch(page, 0.3);
    EXPECT_EQ(page(0, 0), cv::Vec3b(236, 239, 234));
    EXPECT_EQ(page(0, 9), cv::Vec3b(81, 58, 108));
}

TEST(FilterSteps, TheBorderBandFadesWithTheCubeOfTheDistance)
{
    cv::Mat_<uchar> page(500, 1000, 160);
    brighten_border_band(page);
    EXPECT_EQ(cv::Vec4i(page(0, 0), page(250, 974), page(25, 40), page(50, 50)), cv::Vec4i(240, 170, 170, 160));

    // At the edge an odd value lifted by half falls on a half, which goes to the even neighbour, in every channel.
    for (const auto& [value, lifted] : {std::pair{161, 242}, {163, 244}, {165, 248}, {255, 255}}) {
        cv::Mat3b colour(100, 120, cv::Vec3b::all(static_cast<uchar>(value)));
        brighten_border_band(colour);
        EXPECT_EQ(colour(0, 60), cv::Vec3b::all(static_cast<uchar>(lifted))) << value;
        EXPECT_EQ(colour(99, 119), cv::Vec3b::all(static_cast<uchar>(lifted))) << value;
        EXPECT_EQ(colour(50, 60), cv::Vec3b::all(static_cast<uchar>(value))) << value;
    }
}

TEST(FilterSteps, TheTransmissionGivesContrastWithoutClipping)
{
    const auto transmission_of = [](const cv::Scalar& colour) {
        return estimate_transmission_at(cv::Mat(1, 1, CV_8UC3, colour), {0, 0, 1, 1}, 20, {255, 255, 255});
    };
    EXPECT_NEAR(transmission_of({150, 180, 220}), 0.70, 1e-4);
    EXPECT_NEAR(transmission_of({0, 0, 0}), 0.99, 1e-4);
    EXPECT_EQ(estimate_airlight(cv::Mat(1, 99, CV_8UC3, cv::Scalar(1, 2, 3))), cv::Vec3i(1, 2, 3));
}

TEST(FilterSteps, TheRefinedTransmissionAddsAThirdOfEachGuidedMap)
{
    const cv::Mat page = blotches({200, 150}, CV_8UC3);
    cv::Mat_<float> rough(18, 25);
    cv::RNG(5).fill(rough, cv::RNG::UNIFORM, 0.7, 0.99);

    std::array<cv::Mat, 3> channels;
    cv::Mat fifth;
    cv::resize(page, fifth, {40, 30}, 0, 0, cv::INTER_AREA);
    cv::split(fifth, channels.data());
    cv::Mat guided;
    cv::resize(rough, guided, fifth.size());
    std::array<cv::Mat_<float>, 3> maps;
    for (int i = 0; i < 3; ++i)
        maps[i] = guided_filter(channels[i], guided, 160, 0.001);
    cv::Mat_<float> refined(fifth.size());
    for (int row = 0; row < refined.rows; ++row) {
        for (int col = 0; col < refined.cols; ++col)
            refined(row, col) = maps[0](row, col) / 3 + maps[1](row, col) / 3 + maps[2](row, col) / 3;
    }
    cv::resize(refined, refined, page.size(), 0, 0, cv::INTER_CUBIC);
    EXPECT_EQ(largest_difference(refine_transmission(page, rough), refined), 0);
}

TEST(FilterSteps, DarkTilesAreLiftedToThePagesMean)
{
    cv::Mat_<uchar> page(100, 100, 200);
    page.colRange(0, 50) = 100;
    const cv::Mat_<uchar> lifted = apply_tile_luts(page, 2, build_tile_luts(page, 2));
    EXPECT_EQ(cv::Vec2i(lifted(0, 0), lifted(99, 99)), cv::Vec2i(150, 200));
}

TEST(FilterSteps, OnlyALackOfMemoryMovesDownTheLadder)
{
    const cv::Mat page(100, 200, CV_8UC3, cv::Scalar::all(7));
    std::vector<int> widths;
    const auto run = [&](int code, int widest) {
        widths.clear();
        return run_with_memory_ladder("Probe", page, [&](const cv::Mat& input) {
            widths.push_back(input.cols);
            if (input.cols > widest)
                CV_Error(code, "refused");
            return input;
        });
    };
    EXPECT_EQ(run(cv::Error::StsNoMem, 100).size(), page.size());
    EXPECT_EQ(widths, (std::vector{200, 140, 100}));
    EXPECT_THROW(run(cv::Error::StsNoMem, 0), cv::Exception);
    EXPECT_EQ(widths.back(), 40);
    EXPECT_THROW(run(cv::Error::StsBadArg, 150), cv::Exception);
}

TEST(FilterSteps, AMissingFilterOrAnUnknownVariantThrows)
{
    cv::Mat page(4, 4, CV_8UC3, cv::Scalar::all(7));
    ParamMap call_options;
    EXPECT_EQ(failure_of([&] { SKCV_ColorFilterFactory().process(page, page, call_options); }).code, -27);
    BWColorFilter filter;
    filter._options["bw_filter.mode"] = std::string("Normal");
    EXPECT_EQ(failure_of([&] { filter.run(page, page, call_options); }).code, -5);
}

} // namespace
} // namespace skcv
