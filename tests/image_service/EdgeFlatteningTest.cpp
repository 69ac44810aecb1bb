#include "platform/Installation.h"
#include "simulator/scene/Pages.h"
#include "tests/image_service/ServiceFixture.h"

#include <QDir>
#include <QFile>
#include <opencv2/imgproc.hpp>

#include <filesystem>

namespace skrim::test {
namespace {

using namespace rastra;
using enum SKImageProcessingMethod;

/// The rule under a page's running head: by how many rows it bends away from a straight line, at whatever slope (the
/// pages are straightened by their text afterwards, which is good to half a degree), and its columns.
struct Rule {
    double bendPx = INFINITY;
    cv::Range columns;
};

Rule ruleOf(const cv::Mat& page)
{
    const cv::Mat ink = greyOf(page).rowRange(page.rows / 40, page.rows / 5) < 150;
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centres;
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centres);
    for (int label = 1; label < count; ++label) {
        if (stats.at<int>(label, cv::CC_STAT_WIDTH) <= page.cols / 2)
            continue;
        std::vector<cv::Point2f> middles;
        for (int x = 0; x < labels.cols; ++x) {
            const cv::Mat column = labels.col(x) == label;
            if (const cv::Moments moments = cv::moments(column, true); moments.m00 > 0)
                middles.emplace_back(float(x), float(moments.m01 / moments.m00));
        }
        cv::Vec4f line;
        cv::fitLine(middles, line, cv::DIST_L2, 0, 0.01, 0.01);
        double low = INFINITY;
        double high = -INFINITY;
        for (const cv::Point2f& middle : middles) {
            const double off = (middle.y - line[3]) * line[0] - (middle.x - line[2]) * line[1];
            low = std::min(low, off);
            high = std::max(high, off);
        }
        const int left = stats.at<int>(label, cv::CC_STAT_LEFT);
        return {high - low, {left, left + stats.at<int>(label, cv::CC_STAT_WIDTH)}};
    }
    return {};
}

/// Spreads of scanners without lasers, which the service flattens by their page edges.
class EdgeSpreads : public ImageService {
protected:
    PageParamModel spreadJob(const sim::Scene& scene = {}, int appType = 2)
    {
        PageParamModel job = jobFor(scene, FacingPages, sim::kStillSize);
        job.appType = appType;
        job.cutPage = true;
        return job;
    }

    /// Both pages in reading order, neither mirrored, with their ruled heads straight.
    static void expectFlatPages(const PageParamModel& job, double tolerancePx = 3)
    {
        const cv::Mat left = load(job.colorModeOut1);
        const cv::Mat right = load(job.colorModeOut2);
        EXPECT_EQ(sim::readPageNumber(left), 2);
        EXPECT_EQ(sim::readPageNumber(right), 3);
        EXPECT_NEAR(left.cols, right.cols, left.cols / 25.0);
        for (const QString& file : {job.pageProcessOut1, job.pageProcessOut2}) {
            const cv::Mat page = load(file);
            const Rule rule = ruleOf(page);
            EXPECT_LE(rule.bendPx, tolerancePx) << file.toStdString();
            // The print stands clear of both sides: nothing of it is cut off.
            EXPECT_GT(rule.columns.start, page.cols / 20) << file.toStdString();
            EXPECT_LT(rule.columns.end, page.cols - page.cols / 20) << file.toStdString();
        }
    }

    void expectUnflattenedHalves(const PageParamModel& job)
    {
        const cv::Mat still = load(job.originalImage);
        EXPECT_EQ(load(job.pageProcessOut1).cols, still.cols / 2);
        EXPECT_LT(difference(load(job.pageProcessOut1), still.colRange(0, still.cols / 2)), 1);
        EXPECT_EQ(load(job.colorModeOut2).cols, still.cols - still.cols / 2);
    }
};

TEST_F(EdgeSpreads, ScannersWithoutLasersGetTwoFlatPagesLeftFirst)
{
    for (const int appType : {2, 5}) {
        PageParamModel job = spreadJob({}, appType);
        ask(kPageProcessDispatch, job);
        expectFlatPages(job);
        EXPECT_FALSE(QFile::exists(job.colorModeOut)) << appType;
    }
}

TEST_F(EdgeSpreads, FingersAreLeftOnlyWhenTheirRemovalIsOff)
{
    for (const auto& [curedMethod, fingersStay] : {std::pair(0, true), std::pair(1, false)}) {
        PageParamModel job = spreadJob(*sim::sceneNamed("cots"));
        job.curedMethod = curedMethod;
        ask(kPageProcessDispatch, job);
        int yellowPx = 0;
        for (const QString& page : {job.pageProcessOut1, job.pageProcessOut2}) {
            cv::Mat yellow;
            cv::inRange(load(page), cv::Scalar(0, 150, 180), cv::Scalar(110, 255, 255), yellow);
            yellowPx += cv::countNonZero(yellow);
        }
        // A cot covers some 40,000 pixels of a page.
        EXPECT_EQ(yellowPx > 10'000, fingersStay) << curedMethod << ": " << yellowPx;
    }
}

TEST_F(EdgeSpreads, FetchedEdgesFlattenAgainAndAMovedPointChangesOnlyItsPage)
{
    PageParamModel job = spreadJob();
    const PageParamModel guides = ask(kGetImageEdgeInfo, job.originalImage);
    ASSERT_EQ(guides.curves.size(), 4);
    ASSERT_EQ(guides.curves_points.size(), 4);
    EXPECT_EQ(guides.leftSide.size(), 2);
    EXPECT_EQ(guides.centerSide.size(), 2);
    EXPECT_EQ(guides.rightSide.size(), 2);
    // Dense curves, and a few control points; the right page's edges come first.
    EXPECT_GT(guides.curves[0].size(), 10 * guides.curves_points[0].size());
    EXPECT_GT(guides.curves[0].front().x(), guides.curves[2].back().x() - 50);
    EXPECT_NEAR(guides.centerSide[0].x(), sim::kStillSize.width / 2.0, sim::kStillSize.width / 10.0);

    static_cast<GuideLines&>(job) = guides;
    job.isAssist = true;
    ask(kPageProcessDispatch, job);
    expectFlatPages(job);
    const cv::Mat left = load(job.pageProcessOut1);
    const cv::Mat right = load(job.pageProcessOut2);

    PointList& rightTop = job.curves_points[0];
    rightTop[rightTop.size() / 2].ry() += 60;
    ask(kPageProcessDispatch, job);
    EXPECT_EQ(difference(load(job.pageProcessOut1), left), 0);
    EXPECT_GT(difference(load(job.pageProcessOut2), right), 1);
}

TEST_F(EdgeSpreads, EditedLinesThatCannotBeAPageGiveTheUnflattenedHalves)
{
    PageParamModel job = spreadJob();
    static_cast<GuideLines&>(job) = ask(kGetImageEdgeInfo, job.originalImage);
    job.isAssist = true;
    const double width = sim::kStillSize.width;
    const std::vector<std::function<void()>> faults{
        // The centre line dragged past the right side.
        [&] {
            job.centerSide = {QPointF(width - 20, 100), QPointF(width - 20, 3000)};
        },
        // A side on the picture's last column and beyond.
        [&] {
            job.rightSide = {QPointF(width, 100), QPointF(width + 300, 3000)};
        },
        // Two control points in one column, and an edge of one point.
        [&] {
            job.curves_points[2] = {QPointF(500, 600), QPointF(500, 640), QPointF(500, 700)};
        },
        [&] { job.curves_points[3] = {QPointF(500, 3000)}; },
    };
    const PageParamModel edited = job;
    for (const auto& fault : faults) {
        job = edited;
        fault();
        ask(kPageProcessDispatch, job);
        EXPECT_TRUE(QFile::exists(job.colorModeOut1));
        EXPECT_TRUE(QFile::exists(job.colorModeOut2));
    }
    job = edited;
    job.centerSide = {QPointF(width - 20, 100), QPointF(width - 20, 3000)};
    ask(kPageProcessDispatch, job);
    expectUnflattenedHalves(job);
}

TEST_F(EdgeSpreads, AFrameWithoutABookIsCutAsOnePageInTheMiddle)
{
    for (const char* name : {"empty", "sheet"}) {
        PageParamModel job = spreadJob(*sim::sceneNamed(name));
        ask(kPageProcessDispatch, job);
        EXPECT_FALSE(load(job.colorModeOut1).empty()) << name;
        EXPECT_FALSE(load(job.colorModeOut2).empty()) << name;
        const PageParamModel guides = ask(kGetImageEdgeInfo, job.originalImage);
        EXPECT_EQ(guides.curves.size(), 4) << name;
    }
}

TEST_F(EdgeSpreads, PagesTooSmallToFlattenComeBackAsTheHalvesAndTheServiceGoesOn)
{
    // Each page of this spread is well under 400 pixels wide, which the flattening refuses.
    const cv::Size small(640, 480);
    const pid_t pid = servicePid();
    for (const int appType : {2, 5}) {
        PageParamModel job = jobFor({}, FacingPages, small);
        job.appType = appType;
        job.cutPage = true;
        ask(kPageProcessDispatch, job);
        for (const QString& file : {job.pageProcessOut1, job.pageProcessOut2, job.colorModeOut1, job.colorModeOut2})
            EXPECT_EQ(load(file).rows, small.height) << appType << " " << file.toStdString();
        EXPECT_EQ(load(job.pageProcessOut1).cols + load(job.pageProcessOut2).cols, small.width) << appType;
    }
    // Still the same service, and it still flattens.
    EXPECT_EQ(servicePid(), pid);
    PageParamModel job = spreadJob();
    ask(kPageProcessDispatch, job);
    expectFlatPages(job);
}

TEST_F(EdgeSpreads, AMissingOrDamagedNetworkGivesTheUnflattenedHalves)
{
    const std::filesystem::path models = path("models").toStdString();
    std::filesystem::copy(resourcePath("models/").toStdString(), models);
    const std::filesystem::path network = models / "skcv0004_01.bin";
    for (const auto& damage : std::vector<std::function<void()>>{
             [&] { std::filesystem::resize_file(network, std::filesystem::file_size(network) / 2); },
             [&] { std::filesystem::remove(network); }}) {
        damage();
        service().send(kInitModelPath, QString::fromStdString(models.string() + "/"), path("log_"));
        PageParamModel job = spreadJob();
        ask(kPageProcessDispatch, job);
        expectUnflattenedHalves(job);
        EXPECT_EQ(ask(kGetImageEdgeInfo, job.originalImage), PageParamModel());
    }
}

} // namespace
} // namespace skrim::test
