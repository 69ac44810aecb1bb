#include "skcv_scan/color_filter/RvxFilters.h"
#include "skcv_scan/color_filter/memory_ladder.h"
#include "skcv_scan/nimbo_rvx/rvx_module.h"
#include "tests/skcv_scan/failures.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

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
}

TEST(EnhancementNetworks, SetTheirInterpolationToEachPage)
{
    EnhanceNet net(EnhanceNet::Kind::Colour, random_weights(EnhanceNet::Kind::Colour));
    for (const cv::Size size : {cv::Size(256, 200), cv::Size(640, 480)}) {
        cv::Mat grey;
        cv::cvtColor(drawn_page(size), grey, cv::COLOR_BGR2GRAY);
        Planes rgb, maps;
        rvx_image_to_rgb_blob(drawn_page(size), rgb);
        rvx_guidance_maps(grey, maps);
        net.set_page_size(size);
        const Planes out = net.run(rgb, maps);
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0].size(), size);
        EXPECT_EQ(net.interp_size(), size);
    }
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
    std::vector<int> widths;
    const auto out_of_memory_at_full_size = [&](const cv::Mat& input) {
        widths.push_back(input.cols);
        if (input.cols == page.cols)
            CV_Error(cv::Error::StsNoMem, "no room");
        return input.clone();
    };
    const cv::Mat result = run_with_memory_ladder("RVX_AUTO_Filter", page, out_of_memory_at_full_size, kRatios);
    EXPECT_EQ(result.size(), page.size());
    EXPECT_EQ(widths, (std::vector<int>{400, 200}));

    const auto bad_argument = [](const cv::Mat&) -> cv::Mat { CV_Error(cv::Error::StsBadArg, "wrong"); };
    try {
        static_cast<void>(run_with_memory_ladder("RVX_AUTO_Filter", page, bad_argument, kRatios));
        FAIL() << "an error other than out of memory must not be dropped";
    } catch (const cv::Exception& error) {
        EXPECT_EQ(error.code, cv::Error::StsBadArg);
    }
}

TEST(EnhancementNetworks, AreRefusedWhileTheLibraryHasNoWeights)
{
    // The library is built without trained weights for now: both modes fail, the page untouched.
    if (rvx_available(EnhanceNet::Kind::Colour) || rvx_available(EnhanceNet::Kind::BlackWhite))
        GTEST_SKIP() << "this library has trained weights";
    ParamMap options;
    cv::Mat page = drawn_page({20, 20}), out;
    const cv::Mat before = page.clone();
    for (const bool colour : {true, false}) {
        const SKCV_Exception failure = failure_of([&] {
            if (colour)
                RVX_AUTO_Filter().run(page, out, options);
            else
                RVX_BW_Filter().run(page, out, options);
        });
        EXPECT_EQ(failure.code, -213);
        EXPECT_EQ(failure.function, colour ? "RVX_AUTO_Filter::run" : "RVX_BW_Filter::run");
        EXPECT_EQ(cv::norm(page, before, cv::NORM_INF), 0);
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
