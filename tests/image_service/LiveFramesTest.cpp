#include "tests/image_service/ServiceFixture.h"

#include <cmath>
#include <opencv2/imgproc.hpp>

namespace skrim::test {
namespace {

using namespace rastra;

const cv::Size kPreview = sim::kLaserFrameSize;

QByteArray frameOf(const sim::Scene& scene, cv::ColorConversionCodes layout)
{
    cv::Mat frame;
    cv::cvtColor(sim::renderFrame(scene, kPreview), frame, layout);
    return {frame.ptr<char>(), qsizetype(frame.total() * frame.elemSize())};
}

TEST_F(ImageService, CornersOfLiveFramesRunClockwiseFromTheTopLeft)
{
    const std::tuple<const char*, CornerMethod, cv::ColorConversionCodes> cases[] = {
        {"sheet", kDetectSinglePagePoints, cv::COLOR_BGR2RGB},
        {"sheet", kDetectSinglePagePointsWithBGRAData, cv::COLOR_BGR2BGRA},
        {"cards", kDetectMultpleRectPoints, cv::COLOR_BGR2RGB},
        {"cards", kDetectMultpleRectPointsWithBGRAData, cv::COLOR_BGR2BGRA},
    };
    for (const auto& [name, method, layout] : cases) {
        const sim::Scene scene = *sim::sceneNamed(name);
        const PointList found = ask(method, frameOf(scene, layout), kPreview.width, kPreview.height).rectPoints;
        const auto truth = sim::sceneTruth(scene, kPreview).corners;
        ASSERT_EQ(found.size(), 4 * std::ssize(truth)) << method.name;
        for (int i = 0; i < found.size(); ++i)
            EXPECT_LT(cv::norm(cv::Point2d(found[i].x(), found[i].y()) - truth[i / 4][i % 4]), 10) << method.name << i;
    }
}

TEST_F(ImageService, APageTurnIsReportedOnceWhenTheBookHasComeToRest)
{
    // A first frame that is rejected must not count as the detector's start.
    EXPECT_EQ(ask(kPageTurningDetectorWork, QByteArray("short"), 1, kPreview.width, kPreview.height, 0),
              kPageTurnFailed);

    constexpr int kFramesBefore = 4, kFramesTurning = 14, kFramesAfter = 14;
    // The frames that report a turn, in either layout: red first, as the application sends them, or BGRA.
    const auto turnedAt = [&](qint64 appType, bool redFirst = false) {
        QList<int> frames;
        sim::Scene scene;
        for (int i = 0; i < kFramesBefore + kFramesTurning + kFramesAfter; ++i) {
            scene.noiseSeed = i;
            scene.turnProgress = std::clamp(double(i - kFramesBefore) / kFramesTurning, 0.0, 1.0);
            // The first frame of each book starts the detector afresh.
            const int answer = ask(redFirst ? kPageTurningDetectorWork : kPageTurningDetectorWorkWithBGRAData,
                                   frameOf(scene, redFirst ? cv::COLOR_BGR2RGB : cv::COLOR_BGR2BGRA), i == 0 ? 1 : 0,
                                   kPreview.width, kPreview.height, appType);
            if (answer != kNoPageTurn)
                frames.append(i * answer);
        }
        return frames;
    };
    // The scanners of app type 2 see a turn sooner; those of app type 5 are treated as most others.
    const QList<int> quick = turnedAt(2);
    EXPECT_EQ(turnedAt(2, true), quick);
    for (const qint64 appType : {0, 5}) {
        const QList<int> frames = turnedAt(appType);
        EXPECT_EQ(turnedAt(appType, true), frames) << appType;
        ASSERT_EQ(frames.size(), 1) << appType;
        EXPECT_GT(frames[0], kFramesBefore + kFramesTurning) << appType;
        ASSERT_EQ(quick.size(), 1);
        EXPECT_LT(quick[0], frames[0]) << appType;
    }
}

TEST_F(ImageService, ACurveRunsThroughItsControlPoints)
{
    const PointList curve = ask(kCumputeLineWithCtrlPoint, {{400, 80}, {100, 20}, {200, 40}, {300, 60}});
    ASSERT_GT(curve.size(), 8);
    for (const QPointF& point : curve)
        EXPECT_NEAR(point.y(), point.x() / 5, 1);
    EXPECT_TRUE(ask(kCumputeLineWithCtrlPoint, {{1, 2}}).isEmpty());
    // Taken as 0, such a point pulled the curve to the picture's edge.
    for (const double wrong : {std::nan(""), double(INFINITY), 1e39})
        EXPECT_TRUE(ask(kCumputeLineWithCtrlPoint, {{100, 20}, {200, wrong}, {300, 60}, {400, 80}}).isEmpty()) << wrong;
}

} // namespace
} // namespace skrim::test
