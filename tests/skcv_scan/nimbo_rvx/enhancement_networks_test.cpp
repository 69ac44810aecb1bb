#include "skcv_scan/api_v2/skcv_color_filter.h"
#include "skcv_scan/color_filter/RvxFilters.h"
#include "skcv_scan/color_filter/memory_ladder.h"
#include "skcv_scan/nimbo_rvx/embedded_weights.h"
#include "skcv_scan/nimbo_rvx/rvx_module.h"
#include "tests/skcv_scan/failures.h"
#include "tests/skcv_scan/logged_lines.h"

#include <glog/logging.h>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <random>
#include <thread>

namespace skcv {
namespace {

using rvx::EnhanceNet;
using rvx::Planes;

/// Untrained weights, small enough that nothing saturates.
std::vector<float> random_weights(EnhanceNet::Kind kind, unsigned seed = 1)
{
    std::mt19937 random(seed);
    std::normal_distribution<float> draw(0, 0.05f);
    std::vector<float> weights(EnhanceNet::weight_count(kind));
    for (float& weight : weights)
        weight = draw(random);
    return weights;
}

cv::Mat drawn_page(cv::Size size)
{
    cv::Mat page(size, CV_8UC3, cv::Scalar(200, 215, 225));
    for (int y = 30; y + 20 < size.height; y += 40)
        cv::putText(page, "Lorem ipsum dolor sit amet", {10, y}, cv::FONT_HERSHEY_SIMPLEX, 0.6, {40, 30, 20}, 2);
    cv::rectangle(page, {size.width / 2, size.height / 2, 40, 40}, {20, 40, 200}, cv::FILLED);
    return page;
}

TEST(EnhancementNetworks, KnowTheirWeightsAndRefuseOthers)
{
    for (const auto kind : {EnhanceNet::Kind::Colour, EnhanceNet::Kind::BlackWhite}) {
        std::vector<float> weights = random_weights(kind);
        EXPECT_NO_THROW(EnhanceNet(kind, weights));
        weights.push_back(0);
        EXPECT_EQ(failure_of([&] { return EnhanceNet(kind, weights); }).code, -5);
        weights.resize(weights.size() - 2);
        EXPECT_EQ(failure_of([&] { return EnhanceNet(kind, weights); }).code, -5);
    }
    // About the sizes of the networks that they stand for.
    EXPECT_NEAR(EnhanceNet::weight_count(EnhanceNet::Kind::Colour) * 4.0, 592'468, 80'000);
}

TEST(EnhancementNetworks, GiveThePageSizeAndChannels)
{
    rvx_use_weights(EnhanceNet::Kind::Colour, random_weights(EnhanceNet::Kind::Colour));
    rvx_use_weights(EnhanceNet::Kind::BlackWhite, random_weights(EnhanceNet::Kind::BlackWhite));
    ParamMap options;
    const cv::Mat page = drawn_page({1001, 751});

    cv::Mat src = page.clone(), colour;
    RVX_AUTO_Filter().run(src, colour, options);
    EXPECT_EQ(colour.size(), cv::Size(1000, 748));
    EXPECT_EQ(colour.type(), CV_8UC3);
    EXPECT_EQ(cv::norm(src, page, cv::NORM_INF), 0) << "the colour filter keeps its source";

    cv::Mat black_white;
    RVX_BW_Filter().run(src, black_white, options);
    EXPECT_EQ(black_white.size(), cv::Size(1000, 748));
    EXPECT_EQ(black_white.type(), CV_8UC1);
    EXPECT_EQ(src.size(), cv::Size(1000, 748)) << "the black-and-white filter cuts its source";

    // Under 128 pixels on a side: the page as it is, or its Otsu threshold.
    cv::Mat narrow = page(cv::Rect(0, 0, 127, 300)).clone(), out;
    RVX_AUTO_Filter().run(narrow, out, options);
    EXPECT_EQ(cv::norm(out, narrow, cv::NORM_INF), 0);
    RVX_BW_Filter().run(narrow, out, options);
    EXPECT_EQ(cv::countNonZero(out == 0) + cv::countNonZero(out == 255), out.total());

    cv::Mat grey;
    cv::cvtColor(page, grey, cv::COLOR_BGR2GRAY);
    EXPECT_EQ(failure_of([&] { RVX_AUTO_Filter().run(grey, out, options); }).code, -17);
    cv::Mat empty;
    EXPECT_EQ(failure_of([&] { RVX_AUTO_Filter().run(empty, out, options); }).code, -12);

    // The black-and-white filter checks nothing itself, and the library's entry lets a grey page through when it is
    // told to expect one: the network must refuse it, not read three channels from one.
    _ColorFilterParams params{.channels = 1, .mode = ColorMode::NeuralBlackWhite};
    const SKCV_Exception refused = failure_of([&] { color_filter(grey, out, params); });
    EXPECT_EQ(refused.code, -215);
    EXPECT_EQ(refused.extern_function, "RVX_BW_Filter::run");
}

TEST(EnhancementNetworks, SetTheirInterpolationToEachPage)
{
    EnhanceNet net(EnhanceNet::Kind::Colour, random_weights(EnhanceNet::Kind::Colour));
    const auto run_on = [&](cv::Size size) {
        Planes rgb, maps;
        rvx_auto_make_inputs(drawn_page(size), rgb, maps);
        return net.run(rgb, maps);
    };
    for (const cv::Size size : {cv::Size(256, 200), cv::Size(640, 480)}) {
        rvx_resize_interp_layers(net, size.width, size.height, {"214", "225"});
        const Planes out = run_on(size);
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0].size(), size);
    }

    // A layer that is not there is reported, and the others keep the size they were given last.
    testing::internal::CaptureStdout();
    rvx_resize_interp_layers(net, 256, 200, {"214", "209"});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "_net.find_layer_ptr_by_name err for name: 209\n");
    EXPECT_EQ(net.interp_size("214"), cv::Size(256, 200));
    EXPECT_EQ(net.interp_size("225"), cv::Size(640, 480));
    EXPECT_THROW(static_cast<void>(run_on({256, 200})), cv::Exception);
}

TEST(EnhancementNetworks, PieceWiseRunsStraightBetweenItsNodes)
{
    // Two channels of four nodes: 0, 1/3, 2/3 and 1 on the input axis.
    const cv::Mat1f nodes = (cv::Mat1f(2, 4) << 0, 0.5f, 0.6f, 1, 1, 0, 1, 0);
    struct Case {
        float in;
        float first, second;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{1.f / 6, 0.25f, 0.5f}, Case{0.5f, 0.55f, 0.5f}, Case{1, 1, 0},
                          Case{-0.3f, 0, 1}, Case{1.7f, 1, 0}, Case{2.f / 3, 0.6f, 1}}) {
        const Planes x{cv::Mat1f(1, 1, c.in), cv::Mat1f(1, 1, c.in)};
        const Planes y = rvx::piecewise(nodes, x);
        EXPECT_NEAR(y[0](0, 0), c.first, 1e-6) << c.in;
        EXPECT_NEAR(y[1](0, 0), c.second, 1e-6) << c.in;
        EXPECT_EQ(x[0](0, 0), c.in);
    }
}

TEST(EnhancementNetworks, GuidedFilterAgreesWithADirectComputation)
{
    std::vector<float> weights = random_weights(EnhanceNet::Kind::Colour, 3);
    rvx::WeightReader reader(weights);
    const rvx::GuidedFilter filter = rvx::GuidedFilter::read(reader, 3);

    cv::RNG random(5);
    Planes guide(3), target(3);
    for (int c = 0; c < 3; ++c) {
        guide[c] = cv::Mat1f(9, 11);
        target[c] = cv::Mat1f(9, 11);
        random.fill(guide[c], cv::RNG::UNIFORM, 0, 1);
        random.fill(target[c], cv::RNG::UNIFORM, -1, 1);
    }
    cv::Mat1f a;
    Planes b;
    filter.coefficients(guide, target, a, b);

    const auto mean = [&](const cv::Mat1f& plane, int y, int x) {
        double sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (y + dy >= 0 && y + dy < plane.rows && x + dx >= 0 && x + dx < plane.cols)
                    sum += filter.mean_kernel[(dy + 1) * 3 + dx + 1] * plane(y + dy, x + dx);
        return sum;
    };
    const auto dense = [](const rvx::Conv& conv, const std::vector<double>& in, bool relu) {
        std::vector<double> out(conv.out);
        for (int o = 0; o < conv.out; ++o) {
            out[o] = conv.b[o];
            for (int i = 0; i < conv.in; ++i)
                out[o] += conv.w[o * conv.in + i] * in[i];
            if (relu)
                out[o] = std::max(out[o], 0.0);
        }
        return out;
    };
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) {
            std::vector<double> stats(6), mean_guide(3), mean_target(3);
            for (int c = 0; c < 3; ++c) {
                mean_guide[c] = mean(guide[c], y, x);
                mean_target[c] = mean(target[c], y, x);
                stats[c] = mean(guide[c].mul(target[c]), y, x) - mean_guide[c] * mean_target[c];
                stats[3 + c] = mean(guide[c].mul(guide[c]), y, x) - mean_guide[c] * mean_guide[c];
            }
            const double expected_a = dense(filter.c3, dense(filter.c2, dense(filter.c1, stats, true), true), false)[0];
            ASSERT_NEAR(a(y, x), expected_a, 1e-5) << y << "," << x;
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(b[c](y, x), mean_target[c] - expected_a * mean_guide[c], 1e-5);
        }
}

/// The guidance maps as OpenCV's whole-plane operations give them, from a grey page.
Planes whole_plane_guidance_maps(const cv::Mat& grey)
{
    cv::Mat1f page;
    grey.convertTo(page, CV_32F);
    cv::Mat1f small;
    cv::resize(page, small, {page.cols / 8, page.rows / 8}, 0, 0, cv::INTER_LINEAR);
    cv::Mat1f grid = small.clone();
    for (int y = 0; y < grid.rows; y += 3)
        for (int x = 0; x < grid.cols; x += 3)
            grid(y, x) = 0;
    const auto level = [&](int operation) {
        cv::Mat1f sum(grid.size(), 0.f);
        for (const int side : {15, 11, 7}) {
            cv::Mat1f one;
            cv::morphologyEx(grid, one, operation, cv::getStructuringElement(cv::MORPH_RECT, {side, side}));
            sum += one;
        }
        cv::Mat1f mean = sum * (1.0 / 3);
        cv::blur(mean, mean, {11, 11}, {-1, -1}, cv::BORDER_REFLECT_101);
        return mean;
    };
    const auto deviation = [&](const cv::Mat1f& mean) {
        cv::Mat1f squares = (small - mean).mul(small - mean), spread;
        cv::blur(squares, squares, {11, 11});
        cv::pow(cv::abs(squares), 0.5, spread);
        return cv::Mat1f(cv::max(spread, 60));
    };
    cv::Mat1f low = level(cv::MORPH_ERODE), high = level(cv::MORPH_DILATE);
    cv::Mat1f low_spread = deviation(low), high_spread = deviation(high);
    for (cv::Mat1f* plane : {&low_spread, &low, &high_spread, &high})
        cv::resize(*plane, *plane, page.size(), 0, 0, cv::INTER_LINEAR);
    cv::Mat1f above = (page - low) * 60 / (low_spread + 1e-7), below = (high - page) * 15 / (high_spread + 1e-7);
    cv::normalize(below, below, 0, 1, cv::NORM_MINMAX);
    cv::normalize(above, above, 0, 1, cv::NORM_MINMAX);
    return {below, above};
}

TEST(EnhancementNetworks, GuidanceMapsAreTheDocumentedConstruction)
{
    // Sides that are not multiples of 8, a shade across the page and print; and a page of one grey, whose maps are 0.
    cv::Mat shaded;
    cv::cvtColor(drawn_page({803, 611}), shaded, cv::COLOR_BGR2GRAY);
    for (int x = 0; x < shaded.cols; ++x)
        shaded.col(x) *= 1 - 0.4 * x / shaded.cols;
    for (const cv::Mat& grey : {shaded, cv::Mat(cv::Mat1b(300, 260, uchar(180)))}) {
        Planes maps;
        rvx_guidance_maps(grey, maps);
        const Planes expected = whole_plane_guidance_maps(grey);
        ASSERT_EQ(maps.size(), 2u);
        for (int m = 0; m < 2; ++m) {
            ASSERT_EQ(maps[m].size(), grey.size());
            EXPECT_LT(cv::norm(maps[m], expected[m], cv::NORM_INF), 1e-4) << "map " << m << " of " << grey.size();
        }
    }
}

TEST(EnhancementNetworks, ConvolutionsAgreeWithADirectComputation)
{
    // A depthwise stride-2 convolution and its transposed counterpart on one small plane.
    std::vector<float> weights(2 * (16 + 1));
    for (std::size_t i = 0; i < weights.size(); ++i)
        weights[i] = static_cast<float>(i % 7) - 3;
    rvx::WeightReader reader(weights);
    const rvx::Conv down = rvx::Conv::read(reader, 1, 1, 4, 2, 1, 1, true);
    const rvx::Conv up = rvx::Conv::read(reader, 1, 1, 4, 2, 1, 1, true, true);
    cv::Mat1f plane(6, 6);
    cv::RNG(2).fill(plane, cv::RNG::UNIFORM, -1, 1);

    const cv::Mat1f small = rvx::convolve({plane}, down)[0];
    ASSERT_EQ(small.size(), cv::Size(3, 3));
    const cv::Mat1f large = rvx::deconvolve({small}, up)[0];
    ASSERT_EQ(large.size(), cv::Size(6, 6));
    cv::Mat1f expected_large(6, 6, up.b[0]);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            double sum = down.b[0];
            for (int ky = 0; ky < 4; ++ky)
                for (int kx = 0; kx < 4; ++kx) {
                    const int sy = 2 * y + ky - 1, sx = 2 * x + kx - 1;
                    if (sy >= 0 && sy < 6 && sx >= 0 && sx < 6)
                        sum += down.w[ky * 4 + kx] * plane(sy, sx);
                    const int ty = 2 * y - 1 + ky, tx = 2 * x - 1 + kx;
                    if (ty >= 0 && ty < 6 && tx >= 0 && tx < 6)
                        expected_large(ty, tx) += up.w[ky * 4 + kx] * small(y, x);
                }
            EXPECT_NEAR(small(y, x), sum, 1e-4);
        }
    EXPECT_LT(cv::norm(large, expected_large, cv::NORM_INF), 1e-4);
}

TEST(EnhancementNetworks, MoveDownTheMemoryLadderOnlyWhenOutOfMemory)
{
    const cv::Mat page = drawn_page({400, 300});
    constexpr std::array kRatios{1.0, 0.5, 0.2};
    for (const int failing_width : {400, 200}) {
        std::vector<int> widths;
        const auto out_of_memory = [&](const cv::Mat& input) {
            widths.push_back(input.cols);
            if (input.cols >= failing_width)
                CV_Error(cv::Error::StsNoMem, "no room");
            return input.clone();
        };
        LoggedLines log(google::GLOG_INFO);
        const cv::Mat result = run_with_memory_ladder("RVX_AUTO_Filter", page, out_of_memory, kRatios);
        EXPECT_EQ(result.size(), page.size());
        const std::string half = "[INFO] resize and redo  RVX_AUTO_Filter with ratio 0.5";
        const std::string fifth = "[INFO] resize and redo  RVX_AUTO_Filter with ratio 0.2";
        if (failing_width == 400) {
            EXPECT_EQ(widths, (std::vector<int>{400, 200}));
            EXPECT_EQ(log.lines, std::vector{half});
        } else {
            EXPECT_EQ(widths, (std::vector<int>{400, 200, 80}));
            EXPECT_EQ(log.lines, (std::vector{half, fifth}));
        }
    }

    const auto bad_argument = [](const cv::Mat&) -> cv::Mat { CV_Error(cv::Error::StsBadArg, "wrong"); };
    try {
        static_cast<void>(run_with_memory_ladder("RVX_AUTO_Filter", page, bad_argument, kRatios));
        FAIL() << "an error other than out of memory must not be dropped";
    } catch (const cv::Exception& error) {
        EXPECT_EQ(error.code, cv::Error::StsBadArg);
    }
}

/// Builds the network from the library's own weights, in place of any that an earlier test gave it; false when the
/// library has none.
bool use_trained(EnhanceNet::Kind kind)
{
    const std::span<const unsigned char> bytes = rvx::embedded_weights(kind);
    if (bytes.empty())
        return false;
    std::vector<float> weights(bytes.size() / sizeof(float));
    std::memcpy(weights.data(), bytes.data(), weights.size() * sizeof(float));
    rvx_use_weights(kind, weights);
    return true;
}

TEST(EnhancementNetworks, AreBuiltFromTheLibrarysOwnWeightsOrRefused)
{
    // Each network is built on first use from the weights built into the library, as given explicitly; a library
    // built without them refuses the network, the page untouched.
    ParamMap options;
    for (const auto kind : {EnhanceNet::Kind::Colour, EnhanceNet::Kind::BlackWhite}) {
        const bool colour = kind == EnhanceNet::Kind::Colour;
        const auto filtered = [&](cv::Mat& page) {
            cv::Mat out;
            if (colour)
                RVX_AUTO_Filter().run(page, out, options);
            else
                RVX_BW_Filter().run(page, out, options);
            return out;
        };
        // Earlier tests may have built it from weights of their own.
        colour ? rvx_auto_release() : rvx_bw_release();
        cv::Mat page = drawn_page({256, 200});
        const cv::Mat before = page.clone();
        if (rvx::embedded_weights(kind).empty()) {
            const SKCV_Exception failure = failure_of([&] { static_cast<void>(filtered(page)); });
            EXPECT_EQ(failure.code, -213);
            EXPECT_EQ(failure.function, colour ? "RVX_AUTO_Filter::run" : "RVX_BW_Filter::run");
            EXPECT_EQ(cv::norm(page, before, cv::NORM_INF), 0);
            EXPECT_FALSE(rvx_available(kind));
            continue;
        }
        EXPECT_TRUE(rvx_available(kind));
        const cv::Mat own = filtered(page);
        ASSERT_FALSE(own.empty());
        ASSERT_TRUE(use_trained(kind));
        cv::Mat again = before.clone();
        EXPECT_EQ(cv::norm(filtered(again), own, cv::NORM_INF), 0) << (colour ? "colour" : "black and white");
    }
}

TEST(EnhancementNetworks, AreBuiltByTheFirstRunEvenOfAPageTooSmallForThem)
{
    rvx_auto_release();
    ParamMap options;
    cv::Mat small = drawn_page({100, 300}), out;
    if (!rvx_available(EnhanceNet::Kind::Colour)) {
        // A library built without the colour network's weights refuses such a page as it refuses any other.
        EXPECT_THROW(RVX_AUTO_Filter().run(small, out, options), SKCV_Exception);
        return;
    }
    testing::internal::CaptureStdout();
    RVX_AUTO_Filter().run(small, out, options);
    RVX_AUTO_Filter().run(small, out, options);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "init ....\n");
    EXPECT_EQ(cv::norm(out, small, cv::NORM_INF), 0);
}

/// Print in the plotter's faces, which the networks never learnt from: black on white, 255 where there is no ink.
cv::Mat1b printed_truth(cv::Size size, unsigned seed)
{
    static constexpr std::array kWords{"scanning", "the",     "of",     "Ledger",  "page",  "1974",
                                       "margin",   "and",     "volume", "Preface", "ink",   "paper",
                                       "index",    "chapter", "XII",    "(see",    "note)", "42%"};
    static constexpr std::array kFaces{cv::FONT_HERSHEY_SIMPLEX, cv::FONT_HERSHEY_COMPLEX, cv::FONT_HERSHEY_TRIPLEX,
                                       cv::FONT_HERSHEY_DUPLEX, cv::FONT_HERSHEY_COMPLEX_SMALL};
    std::mt19937 random(seed);
    cv::Mat1b truth(size, 255);
    int y = 40;
    while (y < size.height - 30) {
        const double scale = std::uniform_real_distribution(0.5, 1.1)(random);
        const int face = kFaces[random() % kFaces.size()];
        const int thickness = scale > 0.8 ? 2 : 1;
        for (int x = 30; x < size.width - 120;) {
            const char* word = kWords[random() % kWords.size()];
            cv::putText(truth, word, {x, y}, face, scale, 0, thickness, cv::LINE_AA);
            x += cv::getTextSize(word, face, scale, thickness, nullptr).width + 14;
        }
        y += static_cast<int>(34 * scale) + 8;
    }
    cv::threshold(truth, truth, 127, 255, cv::THRESH_BINARY);
    return truth;
}

/// Light that falls from `near` at the left to `far` at the right, on every channel.
cv::Mat3f falling_light(cv::Size size, float near, float far)
{
    cv::Mat1f row(1, size.width);
    for (int x = 0; x < size.width; ++x)
        row(0, x) = near + (far - near) * static_cast<float>(x) / static_cast<float>(size.width - 1);
    cv::Mat3f light;
    cv::merge(std::vector<cv::Mat>(3, cv::repeat(row, size.height, 1)), light);
    return light;
}

/// The blur, noise and JPEG of a camera.
cv::Mat photographed(const cv::Mat3f& scene, unsigned seed)
{
    cv::Mat3f blurred;
    cv::GaussianBlur(scene, blurred, {0, 0}, 0.9);
    cv::Mat3f noise(scene.size());
    cv::RNG(seed).fill(noise, cv::RNG::NORMAL, 0, 2.5);
    cv::Mat picture;
    cv::Mat(blurred + noise).convertTo(picture, CV_8UC3);
    std::vector<uchar> jpeg;
    cv::imencode(".jpg", picture, jpeg, {cv::IMWRITE_JPEG_QUALITY, 85});
    return cv::imdecode(jpeg, cv::IMREAD_COLOR);
}

double f_measure(const cv::Mat1b& result, const cv::Mat1b& truth)
{
    const cv::Mat found = result < 128, black = truth < 128;
    const double hits = cv::countNonZero(found & black);
    const double precision = hits / std::max(cv::countNonZero(found), 1);
    const double recall = hits / std::max(cv::countNonZero(black), 1);
    return 2 * precision * recall / std::max(precision + recall, 1e-9);
}

TEST(EnhancementNetworks, BlackAndWhiteBeatsTheLibrarysOwnOnADegradedPage)
{
    ASSERT_TRUE(use_trained(EnhanceNet::Kind::BlackWhite))
        << "the library is built without its black-and-white network";
    const cv::Size size(1200, 900);
    const cv::Mat1b truth = printed_truth(size, 3);
    // Faded grey print on yellowed paper, the reverse side showing through, a brown stain and light falling to 55 %.
    cv::Mat1f ink;
    cv::GaussianBlur(cv::Mat1f(255 - truth) / 255, ink, {0, 0}, 0.7);
    cv::Mat1f behind;
    cv::flip(cv::Mat1f(255 - printed_truth(size, 4)) / 255, behind, 1);
    cv::GaussianBlur(behind, behind, {0, 0}, 1.5);
    cv::Mat1f stain(size, 0.f);
    cv::ellipse(stain, {800, 300}, {220, 150}, 20, 0, 360, 1, cv::FILLED);
    cv::GaussianBlur(stain, stain, {0, 0}, 40);
    cv::Mat3f scene(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const float paper = (1 - 0.55f * ink(y, x)) * (1 - 0.18f * behind(y, x));
            scene(y, x) = cv::Vec3f(190 * (1 - 0.35f * stain(y, x)), 222 * (1 - 0.2f * stain(y, x)), 236) * paper;
        }
    scene = scene.mul(falling_light(size, 1.f, 0.55f));
    const cv::Mat picture = photographed(scene, 5);

    const auto filtered = [&](ColorMode mode) {
        cv::Mat src = picture.clone(), dst;
        _ColorFilterParams params{.mode = mode};
        color_filter(src, dst, params);
        return cv::Mat1b(dst);
    };
    const cv::Mat1b ours = filtered(ColorMode::NeuralBlackWhite);
    ASSERT_EQ(ours.size(), cv::Size(1200, 900));
    const double network = f_measure(ours, truth);
    const double library = f_measure(filtered(ColorMode::BlackWhite), truth);
    EXPECT_GE(network, library + 0.05) << "network " << network << ", the library's own " << library;
}

TEST(EnhancementNetworks, ColourEvensLightFallingToHalf)
{
    ASSERT_TRUE(use_trained(EnhanceNet::Kind::Colour)) << "the library is built without its colour network";
    const cv::Size size(1200, 900);
    const cv::Mat1b truth = printed_truth(size, 6);
    const cv::Rect photo(150, 420, 360, 300);
    cv::Mat3f page(size, cv::Vec3f(250, 250, 250));
    page.setTo(cv::Vec3f(30, 30, 30), truth < 128);
    // A colour picture: patches of six colours.
    const std::array kColours{cv::Vec3f(40, 60, 200),  cv::Vec3f(180, 90, 30),  cv::Vec3f(60, 170, 60),
                              cv::Vec3f(30, 190, 220), cv::Vec3f(150, 40, 150), cv::Vec3f(200, 200, 90)};
    for (int i = 0; i < 6; ++i)
        page(cv::Rect(photo.x + i % 3 * 120, photo.y + i / 3 * 150, 120, 150)).setTo(kColours[i]);

    const auto camera = [&](float far) { return photographed(page.mul(falling_light(size, 1.f, far)), 8); };
    const auto enhanced = [&](float far) {
        cv::Mat src = camera(far), dst;
        _ColorFilterParams params{.mode = ColorMode::NeuralAuto};
        color_filter(src, dst, params);
        return dst;
    };
    const cv::Mat even = enhanced(1.f), fallen = enhanced(0.5f);
    ASSERT_EQ(fallen.size(), size);
    ASSERT_EQ(fallen.type(), CV_8UC3);

    cv::Mat1b near_print;
    cv::erode(truth, near_print, cv::Mat(), {-1, -1}, 5);
    near_print(photo + cv::Size(12, 12) - cv::Point(6, 6)).setTo(0);
    const cv::Mat paper = near_print == 255;
    const auto grey_of = [](const cv::Mat& bgr) {
        cv::Mat1b grey;
        cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
        return grey;
    };
    const auto median = [](const cv::Mat1b& grey, const cv::Mat& mask) {
        std::vector<uchar> values;
        for (int y = 0; y < grey.rows; ++y)
            for (int x = 0; x < grey.cols; ++x)
                if (mask.at<uchar>(y, x) != 0)
                    values.push_back(grey(y, x));
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return static_cast<int>(values[values.size() / 2]);
    };
    const cv::Mat1b grey = grey_of(fallen);
    int lowest = 255, highest = 0;
    for (int band = 0; band < 8; ++band) {
        const cv::Rect across(band * size.width / 8, 0, size.width / 8, size.height);
        const int level = median(grey(across), paper(across));
        lowest = std::min(lowest, level);
        highest = std::max(highest, level);
    }
    EXPECT_GE(lowest, 230);
    EXPECT_LE(highest - lowest, 10);

    // The text where the light is weakest, beside the same text under even light.
    cv::Mat text = truth < 128;
    text(cv::Rect(0, 0, size.width / 2, size.height)).setTo(0);
    text(photo).setTo(0);
    EXPECT_LE(median(grey, text), median(grey_of(even), text) + 10);
    // And under even light no lighter than the camera saw it: print washed out alike under both lights is no better.
    EXPECT_LE(median(grey_of(even), text), median(grey_of(camera(1.f)), text) + 10);

    // Every patch keeps its colour, well inside the patch.
    cv::Mat lab, truth_lab;
    cv::cvtColor(fallen, lab, cv::COLOR_BGR2Lab);
    cv::Mat page8;
    page.convertTo(page8, CV_8UC3);
    cv::cvtColor(page8, truth_lab, cv::COLOR_BGR2Lab);
    for (int i = 0; i < 6; ++i) {
        const cv::Rect inner(photo.x + i % 3 * 120 + 25, photo.y + i / 3 * 150 + 25, 70, 100);
        const cv::Scalar got = cv::mean(lab(inner)), want = cv::mean(truth_lab(inner));
        EXPECT_LE(std::hypot(got[1] - want[1], got[2] - want[2]), 12) << "patch " << i;
    }
}

TEST(EnhancementNetworks, RunsOfOneNetworkDoNotOverlap)
{
    rvx_use_weights(EnhanceNet::Kind::Colour, random_weights(EnhanceNet::Kind::Colour));
    const std::array pages{drawn_page({256, 200}), drawn_page({320, 400})};
    std::array<cv::Mat, 2> alone;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        cv::Mat copy = pages[i].clone();
        rvx_auto_process(copy, alone[i]);
    }
    std::array<cv::Mat, 2> together;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < pages.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 3; ++round) {
                cv::Mat copy = pages[i].clone();
                rvx_auto_process(copy, together[i]);
            }
        });
    for (auto& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(cv::norm(alone[i], together[i], cv::NORM_INF), 0) << i;
}

} // namespace
} // namespace skcv
