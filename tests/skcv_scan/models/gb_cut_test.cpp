#include "skcv_scan/raw_skin/gb_cut.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace skcv {
namespace {

struct GbCut : testing::Test {
    GbCut()
    {
        cv::circle(disc, {40, 30}, 14, 255, cv::FILLED);
        cv::RNG(1).fill(image, cv::RNG::NORMAL, cv::Scalar(200, 200, 200), cv::Scalar::all(6));
        cv::subtract(image, cv::Scalar(90, 50, 0), image, disc);
        labels(cv::Rect(20, 10, 40, 40)) = cv::GC_PR_FGD;
    }

    void run(int iterations, int mode)
    {
        gb_cut(image, labels, {5, 5, 20, 20}, background, foreground, iterations, mode);
    }

    std::string error_of(int mode)
    {
        try {
            run(1, mode);
        } catch (const cv::Exception& error) {
            return error.func;
        }
        return "none";
    }

    cv::Mat3b image = cv::Mat3b(60, 80);
    cv::Mat1b disc = cv::Mat1b::zeros(60, 80);
    cv::Mat1b labels = cv::Mat1b::zeros(60, 80);
    cv::Mat background, foreground;
};

TEST_F(GbCut, ShrinksTheSeedsToTheObjectAndKeepsDefiniteLabels)
{
    labels(30, 40) = cv::GC_BGD;
    disc(30, 40) = 0;
    run(3, 1);
    EXPECT_EQ(cv::countNonZero((labels == int(cv::GC_PR_FGD)) != disc), 0);
    EXPECT_EQ(labels(30, 40), cv::GC_BGD);
    EXPECT_EQ(labels(11, 21), cv::GC_PR_BGD);
}

TEST_F(GbCut, ModelsFromAnEarlierCallAreCarriedOn)
{
    const cv::Mat seeds = labels.clone();
    run(0, 1);
    EXPECT_EQ(cv::countNonZero(labels != seeds), 0);
    ASSERT_EQ(foreground.size(), cv::Size(65, 1));
    EXPECT_NEAR(cv::sum(foreground.colRange(0, 5))[0], 1, 1e-12);

    run(3, 2);
    EXPECT_EQ(cv::countNonZero((labels == int(cv::GC_PR_FGD)) != disc), 0);
}

TEST_F(GbCut, RefusesWhatItCannotWorkWith)
{
    image.setTo(cv::Scalar::all(90));
    EXPECT_EQ(error_of(1), "none") << "a single colour has no variance, and gets a little";
    labels(0, 0) = 4;
    EXPECT_EQ(error_of(2), "checkMask");
    EXPECT_EQ(error_of(3), "none");
    labels = 0;
    EXPECT_EQ(error_of(0), "initGMMs_sk") << "the rectangle seeds nothing";
    labels = cv::Mat1b::zeros(5, 5);
    EXPECT_EQ(error_of(3), "checkMask");
    background = cv::Mat1f(1, 65);
    EXPECT_EQ(error_of(1), "GMM");
}

} // namespace
} // namespace skcv
