#include "simulator/scene/Scene.h"

#include "simulator/scene/Calibration.h"
#include "simulator/scene/Pages.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>

namespace skrim::sim {
namespace {

cv::Mat1b greyOf(const cv::Mat& picture)
{
    cv::Mat grey;
    cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

std::vector<float> calibrationValues(CalibrationVersion version)
{
    const auto bytes = laserCalibration(version);
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), bytes.size());
    return values;
}

/// The centre of the red line that passes `column` within 60 rows above `deskRow`.
double measuredLaserRow(const cv::Mat3b& frame, int column, int deskRow)
{
    double sum = 0, moment = 0;
    for (int row = deskRow - 60; row < deskRow + 8; ++row) {
        const double redness = std::max(0, frame(row, column)[2] - frame(row, column)[1] - 10);
        sum += redness;
        moment += redness * row;
    }
    return moment / sum;
}

TEST(Scene, TruthCornersAreWherePaperMeetsMatAtEverySize)
{
    for (const auto name : {"sheet", "cards", "book"}) {
        for (const cv::Size size : {kLaserFrameSize, cv::Size(3072, 2304)}) {
            Scene scene = *sceneNamed(name);
            scene.tiltDeg = -4;
            scene.shiftMm = {20, -6};
            const cv::Mat1b grey = greyOf(renderFrame(scene, size));
            for (const auto& corners : sceneTruth(scene, size).corners) {
                for (int i = 0; i < 4; ++i) {
                    const cv::Point2d diagonal = corners[(i + 2) % 4] - corners[i];
                    const cv::Point2d inwards = diagonal * (3 / cv::norm(diagonal));
                    EXPECT_GT(grey(cv::Point(corners[i] + inwards)), 190) << name << size << i;
                    EXPECT_LE(grey(cv::Point(corners[i] - inwards)), 25) << name << size << i;
                }
            }
        }
    }
}

TEST(Scene, TheReferenceBookBowsTowardsItsGutter)
{
    const SceneTruth truth = sceneTruth(Scene{});
    EXPECT_NEAR(truth.corners[0][0].x, 3 * (768 - 703 * 270 / 351.5) + 1, 0.01);
    EXPECT_NEAR((*truth.gutter)[0].y, 3 * (576 - 703 * 190 / 373.5) + 1, 0.01);

    const cv::Mat1b grey = greyOf(renderFrame(Scene{}));
    const cv::Point top = (*truth.gutter)[0];
    EXPECT_LT(grey(top - cv::Point(0, 3)), 30);
    double darkest = 0;
    cv::minMaxLoc(grey(cv::Rect(top.x - 5, top.y + 3, 11, 2000)), &darkest);
    EXPECT_GT(darkest, 150) << "the mat shines through the gutter";
}

TEST(Scene, BothCalibrationsTurnTheRenderedLinesBackIntoTheBooksHeight)
{
    const cv::Mat frame = renderLaserFrame(Scene{});
    const auto v1 = calibrationValues(CalibrationVersion::V1);
    const auto v2 = calibrationValues(CalibrationVersion::V2);
    ASSERT_EQ(v1.size() * 4, 41508u);
    ASSERT_EQ(v2.size(), 38u);

    const std::array deskRows{376, 636, 896};
    for (const double xMm : {-255.0, -20.0, 5.0, 250.0}) {
        const double z = 30 - 22 * std::exp(-std::abs(xMm) / 25);
        const int column = cvRound(768 + 703 * xMm / (381.5 - z));
        for (int line = 0; line < 3; ++line) {
            const double row = measuredLaserRow(frame, column, deskRows[line]);
            const double v = (row - 576) / 576;
            const float* r = &v2[8 + 10 * line];
            EXPECT_NEAR(r[5] * (r[3] + r[1] * v) + r[9] * v * v + r[8] * v * v * v, z, 0.4) << xMm << ' ' << line;
            const double t = 0.75 * row;
            const float* entry = &v1[line * 3458 + 2 + 3 * (column * 3 / 4)];
            EXPECT_NEAR(entry[0] * t * t + entry[1] * t + entry[2], z, 0.4) << xMm << ' ' << line;
        }
    }
}

TEST(Scene, ATurnEndsOnTheNextSpread)
{
    Scene turning, next;
    next.page = turning.page + 2;
    const cv::Size size(768, 576);
    cv::Mat before = renderFrame(turning, size);
    for (const double progress : {0.25, 0.5, 0.75, 1.0}) {
        turning.turnProgress = progress;
        const cv::Mat frame = renderFrame(turning, size);
        EXPECT_GT(cv::norm(frame, before, cv::NORM_L1) / double(frame.total() * 3), 3) << progress;
        before = frame;
    }
    EXPECT_EQ(cv::norm(before, renderFrame(next, size), cv::NORM_INF), 0);
}

TEST(Scene, TheHandMaskCoversAllThatTheHandsChange)
{
    const Scene held = *sceneNamed("cots");
    cv::Mat mask = renderHandMask(held, kLaserFrameSize);
    cv::Mat change;
    cv::absdiff(renderFrame(held, kLaserFrameSize), renderFrame(Scene{}, kLaserFrameSize), change);
    EXPECT_GT(cv::mean(greyOf(change), mask)[0], 60);
    cv::dilate(mask, mask, cv::Mat::ones(5, 5, CV_8U));
    EXPECT_LE(cv::norm(change, cv::NORM_INF, ~mask), 3);
}

TEST(Pages, NumbersCanBeReadBackFromAScan)
{
    for (const int number : {1, 2, 3, 40, 111, 567, 898}) {
        Scene scene;
        scene.page = number;
        const cv::Size size = kStillSize / 2;
        const cv::Mat frame = cv::imdecode(encodeJpeg(renderFrame(scene, size), 70), cv::IMREAD_COLOR);
        const auto part = [&](double left, double right) {
            return frame(cv::Rect(cv::Point(projectPaperPoint(scene, {left, 0}, size)),
                                  cv::Point(projectPaperPoint(scene, {right, 1}, size))));
        };
        EXPECT_EQ(readPageNumber(part(0, 0.5)), number);
        EXPECT_EQ(readPageNumber(part(0.5, 1)), number + 1);
        EXPECT_EQ(readPageNumber(renderCard(number)), number);
    }
    EXPECT_EQ(readPageNumber(renderBlankPage()), std::nullopt);
}

} // namespace
} // namespace skrim::sim
