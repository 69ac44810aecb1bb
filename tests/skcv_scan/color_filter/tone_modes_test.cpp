// Halftone, cover and light removal: the modes that change a page's tones, not its paper.

#include "simulator/scene/Pages.h"
#include "simulator/scene/Scene.h"
#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/base/model_paths.h"
#include "skcv_scan/base/params.h"
#include "skcv_scan/color_filter/CoverFilters.h"
#include "skcv_scan/img_repair_v2/halftone.h"
#include "tests/skcv_scan/failures.h"
#include "tests/support/Sandbox.h"

#include <fstream>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

cv::Mat filtered(const cv::Mat& page, ColorMode mode)
{
    cv::Mat result = page.clone();
    apply_color_mode(result, mode);
    return result;
}

/// Grey from 0 at the left to 255 at the right.
cv::Mat1b grey_ramp(cv::Size size)
{
    cv::Mat1b ramp(size);
    for (int x = 0; x < size.width; ++x)
        ramp.col(x).setTo(255 * x / (size.width - 1));
    return ramp;
}

bool only_black_and_white(const cv::Mat& image)
{
    return cv::countNonZero((image != 0) & (image != 255)) == 0;
}

TEST(Halftone, DiffusionGivesOnlyBlackAndWhiteAndKeepsTheTone)
{
    cv::Mat1b ramp = grey_ramp({1024, 200});
    const cv::Mat1b original = ramp.clone();
    cv::Mat dots;
    gray_img_halftone(ramp, dots, 1, 0);
    ASSERT_EQ(dots.size(), ramp.size());
    EXPECT_TRUE(only_black_and_white(dots));
    EXPECT_EQ(cv::norm(ramp, original, cv::NORM_INF), 0);

    cv::Mat seen;
    cv::GaussianBlur(dots, seen, {0, 0}, 3);
    const cv::Rect inside(16, 16, ramp.cols - 32, ramp.rows - 32);
    cv::Mat difference;
    cv::absdiff(seen(inside), ramp(inside), difference);
    cv::Mat column_tone;
    cv::reduce(difference, column_tone, 0, cv::REDUCE_AVG, CV_32F);
    double worst = 0;
    cv::minMaxLoc(column_tone, nullptr, &worst);
    EXPECT_LE(worst, 12);

    for (const int level : {1, 2}) {
        cv::Mat lighter;
        gray_img_halftone(ramp, lighter, 1, level);
        EXPECT_GT(cv::mean(lighter)[0], cv::mean(dots)[0] + 15 * level) << level;
    }
}

TEST(Halftone, DiffusionOfASmallRampPixelByPixel)
{
    // Otsu's level of the ramp 66, 69, ... is 111, so the threshold is (111 / 255 + mean) / 2: 0.4382, or 0.5382
    // with the lightening of level 2, which a pixel of level 2 misses by less than 0.003. In the dark ramp 1, 2, ...
    // the row of coefficients is the grey level rounded, not truncated: a grey just under a whole level in floats
    // takes that level's row. '#' is white.
    const struct {
        int first;
        int step;
        int level;
        std::array<std::string, 4> rows;
    } cases[] = {
        {66, 3, 0, {"..#..#..", "#..#..#.", ".#.#.#.#", "#.#.##.#"}},
        {66, 3, 2, {".#.#.#.#", ".##.#.##", "#.####.#", "##.##.##"}},
        {1, 1, 0, {"........", ".#..#.#.", "..#....#", "#..#.#.."}},
    };
    for (const auto& c : cases) {
        cv::Mat1b ramp(4, 8);
        for (int k = 0; k < 32; ++k)
            ramp(k / 8, k % 8) = static_cast<uchar>(c.first + c.step * k);
        cv::Mat dots;
        gray_img_halftone(ramp, dots, 1, c.level);
        ASSERT_EQ(dots.size(), ramp.size());
        for (int row = 0; row < 4; ++row) {
            std::string seen;
            for (int column = 0; column < 8; ++column)
                seen += dots.at<uchar>(row, column) == 255 ? '#' : dots.at<uchar>(row, column) == 0 ? '.' : '?';
            EXPECT_EQ(seen, c.rows[row]) << "from " << c.first << ", level " << c.level << ", row " << row;
        }
    }
}

TEST(Halftone, TheThresholdTakesOtsusLevelOverTwoHundredAndFiftyFive)
{
    // Levels 200 and 201: Otsu's level is 200 and the threshold (200 / 255 + 200.5 / 255) / 2 = 0.78529, which the
    // first pixel, 0.78431, stays under by a thousandth: it is black, and its error makes the second one white.
    cv::Mat1b pair(1, 2);
    pair << 200, 201;
    cv::Mat dots;
    gray_img_halftone(pair, dots, 1, 0);
    EXPECT_EQ(dots.at<uchar>(0, 0), 0);
    EXPECT_EQ(dots.at<uchar>(0, 1), 255);
}

TEST(Halftone, TheLighteningLevelsAddATenthAndTwoTenths)
{
    // For a pair (a, b) Otsu's level is a, and the first pixel a / 255 + offset is over the threshold
    // (a / 255 + (a + b) / 510 + offset) / 2 just while b − a is under 510 × offset: 51 for level 1, 102 for level 2.
    const struct {
        int level;
        uchar second;
        uchar first_dot;
    } cases[] = {{1, 150, 255}, {1, 152, 0}, {2, 201, 255}, {2, 203, 0}, {0, 101, 0}, {3, 101, 0}};
    for (const auto& c : cases) {
        cv::Mat1b pair(1, 2);
        pair << 100, c.second;
        cv::Mat dots;
        gray_img_halftone(pair, dots, 1, c.level);
        EXPECT_EQ(dots.at<uchar>(0, 0), c.first_dot) << "level " << c.level << ", second pixel " << int(c.second);
    }
}

TEST(Halftone, TheCoefficientsAreThePublishedOnes)
{
    // The variable coefficients as their author published them (Ostromoukhov, SIGGRAPH 2001).
    std::ifstream published(SKRIM_SOURCE_DIR "/tests/skcv_scan/color_filter/halftone-coefficients.tsv");
    ASSERT_TRUE(published);
    std::string header;
    std::getline(published, header);
    ASSERT_EQ(header, "level\tright\tbelow_left\tbelow");
    int rows = 0;
    int level = 0;
    double right = 0;
    double below_left = 0;
    double below = 0;
    while (published >> level >> right >> below_left >> below) {
        ASSERT_EQ(level, rows);
        const ErrorShares& shares = error_diffusion_shares().at(static_cast<std::size_t>(level));
        EXPECT_EQ(shares.right, right) << level;
        EXPECT_EQ(shares.below_left, below_left) << level;
        EXPECT_EQ(shares.below, below) << level;
        ++rows;
    }
    EXPECT_EQ(rows, 128);
}

TEST(Halftone, FlatPagesAndLevelsOutsideTheRange)
{
    cv::Mat out;
    for (const int value : {0, 255}) {
        cv::Mat1b flat(30, 31, static_cast<uchar>(value));
        gray_img_halftone(flat, out, 1, 0);
        EXPECT_EQ(cv::countNonZero(out != value), 0) << value;
    }
    cv::Mat1b ramp = grey_ramp({300, 40});
    cv::Mat plain, odd;
    gray_img_halftone(ramp, plain, 1, 0);
    for (const int level : {3, -1}) {
        gray_img_halftone(ramp, odd, 1, level);
        EXPECT_EQ(cv::norm(plain, odd, cv::NORM_INF), 0) << level;
    }
}

TEST(Halftone, PatternsFollowTheirTable)
{
    cv::Mat1b src(10, 11, uchar(128));
    cv::Mat out;
    gray_img_halftone(src, out, 0, 0);
    EXPECT_EQ(src.size(), cv::Size(3, 3));
    EXPECT_EQ(out.size(), cv::Size(9, 9));

    // Each value's cell count, and each pattern holding the one below it.
    const std::pair<int, int> white_cells[] = {{0, 0},   {28, 0},  {29, 1},  {57, 2},  {85, 3}, {114, 4},
                                               {142, 5}, {170, 6}, {199, 7}, {254, 8}, {255, 9}};
    cv::Mat previous = cv::Mat::zeros(3, 3, CV_8U);
    for (const auto& [value, count] : white_cells) {
        cv::Mat block(3, 3, CV_8U, cv::Scalar(value));
        halftone_by_patterns(block, out);
        ASSERT_EQ(out.size(), cv::Size(3, 3));
        EXPECT_EQ(cv::countNonZero(out), count) << value;
        EXPECT_TRUE(only_black_and_white(out));
        EXPECT_EQ(cv::countNonZero(previous & ~out), 0) << value;
        previous = out;
    }
    cv::Mat1b tiny(2, 9, uchar(0));
    EXPECT_EQ(failure_of([&] { gray_img_halftone(tiny, out, 0, 0); }).code, -215);
}

TEST(Halftone, RefusesAllButGreyPages)
{
    cv::Mat out(1, 1, CV_8U, cv::Scalar(7));
    cv::Mat colour(10, 10, CV_8UC3, cv::Scalar::all(100));
    cv::Mat empty;
    EXPECT_EQ(failure_of([&] { gray_img_halftone(colour, out, 1, 0); }).code, -17);
    EXPECT_EQ(failure_of([&] { gray_img_halftone(empty, out, 1, 0); }).code, -12);
    EXPECT_EQ(out.at<uchar>(0, 0), 7);
}

TEST(Halftone, ModeSevenTakesItsBrightnessClamped)
{
    cv::Mat page;
    cv::cvtColor(grey_ramp({400, 60}), page, cv::COLOR_GRAY2BGR);
    const auto mode_seven_at = [&](int level) {
        cfg::set_param("_halftone_bright_level_i_", level);
        return filtered(page, ColorMode::Halftone);
    };
    const cv::Mat brightest = mode_seven_at(2);
    ASSERT_EQ(brightest.type(), CV_8UC1);
    EXPECT_TRUE(only_black_and_white(brightest));
    EXPECT_EQ(cv::norm(mode_seven_at(7), brightest, cv::NORM_INF), 0);
    EXPECT_EQ(cv::norm(mode_seven_at(-3), mode_seven_at(0), cv::NORM_INF), 0);
    cfg::set_param("_halftone_bright_level_i_", Any(0));
}

TEST(CoverFilter, StretchesTheValuesAndLiftsTheMiddle)
{
    cv::Mat black(20, 20, CV_8UC3, cv::Scalar::all(0));
    black.at<cv::Vec3b>(3, 3) = {10, 20, 30};
    const cv::Mat out = filtered(black, ColorMode::Cover);
    EXPECT_EQ(out.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));
    EXPECT_EQ(out.at<cv::Vec3b>(3, 3)[2], 255);

    // A dim page, from 30 to 150: its dim end goes black, its light end white, its middle above the straight line.
    cv::Mat page;
    cv::Mat1b ramp = grey_ramp({256, 10});
    ramp.convertTo(ramp, CV_8U, 120.0 / 255, 30);
    cv::cvtColor(ramp, page, cv::COLOR_GRAY2BGR);
    cv::Mat result = filtered(page, ColorMode::Cover);
    ASSERT_EQ(result.type(), CV_8UC3);
    EXPECT_EQ(result.at<cv::Vec3b>(5, 0)[0], 0);
    EXPECT_EQ(result.at<cv::Vec3b>(5, 255)[0], 255);
    EXPECT_GT(result.at<cv::Vec3b>(5, 128)[0], 150);

    // The black point is where the first 1 % of the values above 30 is reached, but at most 38.
    struct BlackPoint {
        int first, last; // the page's values, one column each
        int crowded;     // a value that takes as much of the page again, if not 0
        int blackest_kept;
    };
    for (const BlackPoint& c : {BlackPoint{31, 200, 31, 32}, BlackPoint{40, 200, 0, 40}}) {
        cv::Mat1b values(10, c.last - c.first + 1);
        for (int x = 0; x < values.cols; ++x)
            values.col(x).setTo(c.first + x);
        if (c.crowded != 0)
            cv::hconcat(values, cv::Mat1b(values.size(), static_cast<uchar>(c.crowded)), values);
        cv::cvtColor(values, page, cv::COLOR_GRAY2BGR);
        cv::extractChannel(filtered(page, ColorMode::Cover), result, 0);
        const cv::Mat1b black = result == 0;
        EXPECT_EQ(cv::countNonZero(black & (values < c.blackest_kept)), cv::countNonZero(values < c.blackest_kept))
            << c.first;
        EXPECT_EQ(cv::countNonZero(black & (values >= c.blackest_kept)), 0) << c.first;
    }

    // The white point is where 95 % of the values above 30 is reached: on a page of the values 31 to 230, one column
    // each, at 220 (the black point at 32); a value as common as all the others together moves it to itself, unless
    // it is 30 or less and so not counted. In between, the stretched value x becomes x^0.6 scaled to keep 255.
    struct WhitePoint {
        int last;    // the page's values, one column each, from 31
        int crowded; // a value that takes as much of the page again, if not 0
        int whitest_kept;
        std::pair<int, int> between; // a value and what it becomes
    };
    for (const WhitePoint& c : {WhitePoint{230, 0, 219, {126, 168}}, WhitePoint{130, 200, 199, {130, 184}},
                                WhitePoint{230, 25, 219, {126, 168}}}) {
        cv::Mat1b values(10, c.last - 30);
        for (int x = 0; x < values.cols; ++x)
            values.col(x).setTo(31 + x);
        if (c.crowded != 0)
            cv::hconcat(values, cv::Mat1b(values.size(), static_cast<uchar>(c.crowded)), values);
        cv::cvtColor(values, page, cv::COLOR_GRAY2BGR);
        cv::extractChannel(filtered(page, ColorMode::Cover), result, 0);
        const cv::Mat1b white = result == 255;
        EXPECT_EQ(cv::countNonZero(white & (values > c.whitest_kept)), cv::countNonZero(values > c.whitest_kept))
            << c.last;
        EXPECT_EQ(cv::countNonZero(white & (values <= c.whitest_kept)), 0) << c.last;
        const int at = c.between.first - 31;
        EXPECT_EQ(result.at<uchar>(0, at), c.between.second) << c.last;
    }

    // Each filter names its own line for a refused page.
    const cv::Mat grey(10, 10, CV_8U, cv::Scalar(100));
    for (const auto& [mode, line] : {std::pair{ColorMode::Cover, 16}, {ColorMode::RemoveLight, 18}}) {
        const SKCV_Exception refusal = failure_of([&] { return filtered(grey, mode); });
        EXPECT_EQ(refusal.code, -17);
        EXPECT_EQ(refusal.function, "run");
        EXPECT_EQ(refusal.line, line);
    }
}

class RemoveLight : public testing::Test {
protected:
    RemoveLight() { model_path(ModelSlot::LightTemplate) = (folder.path() / "avg_light.m").string(); }
    ~RemoveLight() override
    {
        set_model_directory((skrim::test::buildDirectory() / "share/skrim-scanner/models").string());
    }

    /// The template is an image file of any format, whatever its name says.
    static void write_template(const cv::Mat& light)
    {
        const std::string& path = model_path(ModelSlot::LightTemplate);
        cv::imwrite(path + ".png", light);
        std::filesystem::rename(path + ".png", path);
    }

    skrim::test::TempDir folder;
};

TEST_F(RemoveLight, AnEvenTemplateChangesOnlyTheDarkest)
{
    write_template(cv::Mat(30, 40, CV_8U, cv::Scalar(200)));
    cv::Mat page(60, 80, CV_8UC3, cv::Scalar(180, 170, 160));
    page(cv::Rect(0, 0, 10, 10)).setTo(cv::Scalar::all(8));
    // Lightness just under 20 and just over it, in OpenCV's 8-bit Lab.
    const cv::Rect under(0, 20, 10, 10);
    const cv::Rect over(0, 40, 10, 10);
    page(under).setTo(cv::Scalar::all(23));
    page(over).setTo(cv::Scalar::all(24));
    cv::Mat lab;
    cv::cvtColor(page, lab, cv::COLOR_BGR2Lab);
    ASSERT_EQ(lab.at<cv::Vec3b>(under.tl())[0], 19);
    ASSERT_EQ(lab.at<cv::Vec3b>(over.tl())[0], 21);

    const cv::Mat out = filtered(page, ColorMode::RemoveLight);
    ASSERT_EQ(out.type(), CV_8UC3);
    EXPECT_LE(cv::norm(out(cv::Rect(20, 20, 60, 40)), page(cv::Rect(20, 20, 60, 40)), cv::NORM_INF), 2);
    EXPECT_EQ(cv::countNonZero(out(cv::Rect(0, 0, 10, 10)).reshape(1)), 0);
    EXPECT_EQ(cv::countNonZero(out(under).reshape(1)), 0);
    EXPECT_LE(cv::norm(out(over), page(over), cv::NORM_INF), 2);
}

TEST_F(RemoveLight, SevenTenthsOfTheTemplatesLightIsTakenAway)
{
    // A template that is 100 on its left half and 200 on its right, 150 on average: a grey page gains 35 of lightness
    // on the left and loses 35 on the right.
    cv::Mat light(30, 40, CV_8U, cv::Scalar(100));
    light.colRange(20, 40).setTo(200);
    write_template(light);
    const cv::Mat page(60, 80, CV_8UC3, cv::Scalar::all(128));
    const auto lightness = [](const cv::Mat& image, cv::Point at) {
        cv::Mat lab;
        cv::cvtColor(image, lab, cv::COLOR_BGR2Lab);
        return int(lab.at<cv::Vec3b>(at)[0]);
    };
    const cv::Mat out = filtered(page, ColorMode::RemoveLight);
    const int before = lightness(page, {10, 30});
    EXPECT_NEAR(lightness(out, {10, 30}), before + 35, 1);
    EXPECT_NEAR(lightness(out, {70, 30}), before - 35, 1);
}

TEST_F(RemoveLight, AMissingTemplateIsNamedAndTheNextRunWorksOnceItIsBack)
{
    const cv::Mat page(60, 80, CV_8UC3, cv::Scalar(180, 170, 160));
    cv::Mat out = page.clone();
    const SKCV_Exception missing = failure_of([&] { apply_color_mode(out, ColorMode::RemoveLight); });
    EXPECT_EQ(missing.code, -215);
    const std::string& path = model_path(ModelSlot::LightTemplate);
    EXPECT_NE(missing.error_text.find(path), std::string::npos);
    // The message is what a caller shows and logs: it names the file, as for every other model file.
    EXPECT_NE(std::string(missing.what()).find(path), std::string::npos) << missing.what();
    EXPECT_EQ(missing.extern_function, " KRT_ORG_CoverFilter::run");
    EXPECT_EQ(cv::norm(out, page, cv::NORM_INF), 0);

    std::ofstream(path) << "not an image";
    const SKCV_Exception unreadable = failure_of([&] { apply_color_mode(out, ColorMode::RemoveLight); });
    EXPECT_EQ(unreadable.code, -215);
    EXPECT_NE(std::string(unreadable.what()).find(path), std::string::npos) << unreadable.what();
    EXPECT_EQ(cv::norm(out, page, cv::NORM_INF), 0);
    write_template(cv::Mat(30, 40, CV_8U, cv::Scalar(200)));
    EXPECT_EQ(failure_of([&] { apply_color_mode(out, ColorMode::RemoveLight); }).code, 0);
}

TEST(RemoveLightTemplate, TheShippedTemplateEvensTheSimulatorsLamp)
{
    set_model_directory((skrim::test::buildDirectory() / "share/skrim-scanner/models").string());
    skrim::sim::Scene scene = *skrim::sim::sceneNamed("sheet");
    scene.tiltDeg = 0;
    scene.sheetMm = {3000, 3000};
    scene.pictures = {cv::Mat(400, 300, CV_8UC3, cv::Scalar(225, 228, 230))};
    const cv::Mat frame = skrim::sim::renderFrame(scene, {1152, 864});
    const auto spread = [](const cv::Mat& page) {
        cv::Mat lab;
        cv::cvtColor(page, lab, cv::COLOR_BGR2Lab);
        cv::Mat lightness;
        cv::extractChannel(lab, lightness, 0);
        cv::blur(lightness, lightness, {15, 15});
        double darkest = 0;
        double lightest = 0;
        cv::minMaxLoc(lightness(cv::Rect(8, 8, page.cols - 16, page.rows - 16)), &darkest, &lightest);
        return lightest - darkest;
    };
    const cv::Mat out = filtered(frame, ColorMode::RemoveLight);
    EXPECT_GT(spread(frame), 15);
    EXPECT_LT(spread(out), spread(frame) * 0.4);
    EXPECT_NEAR(cv::mean(out)[1], cv::mean(frame)[1], 3);
}

} // namespace
} // namespace skcv
