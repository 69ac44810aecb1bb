#include "platform/Installation.h"
#include "simulator/scene/Pages.h"
#include "tests/image_service/ServiceFixture.h"
#include "tests/support/AddressChecks.h"

#include <QFile>
#include <cmath>
#include <functional>
#include <numeric>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>

namespace skrim::test {
namespace {

using namespace rastra;
using enum SKImageProcessingMethod;

const cv::Size kSmallStill{2304, 1728};

/// By how many rows the rule under a page's running head strays from level.
double ruleDeviationPx(const cv::Mat& page)
{
    const cv::Mat ink = greyOf(page).rowRange(page.rows / 40, page.rows / 5) < 150;
    std::vector<std::vector<cv::Point>> marks;
    cv::findContours(ink, marks, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    for (const auto& mark : marks) {
        if (const cv::Rect box = cv::boundingRect(mark); box.width > page.cols / 2)
            return box.height - 3;
    }
    return INFINITY;
}

double shareOfWhite(const cv::Mat& page)
{
    return cv::mean(greyOf(page) > 248)[0] / 255;
}

double shareOfMat(const cv::Mat& page)
{
    cv::Mat dark = greyOf(page) < 40;
    cv::erode(dark, dark, cv::Mat::ones(15, 15, CV_8U));
    return cv::mean(dark)[0] / 255;
}

PointList pointsOf(const std::array<cv::Point2d, 4>& corners)
{
    PointList points;
    for (const cv::Point2d& corner : corners)
        points.emplace_back(corner.x, corner.y);
    return points;
}

TEST_F(ImageService, ATiltedSheetComesOutCutStraightAndColoured)
{
    const sim::Scene scene = *sim::sceneNamed("sheet");
    PageParamModel job = jobFor(scene, FlatSinglePage, sim::kStillSize);
    job.colorModel = SKImageColorMode::BlackAndWhite;
    job.isRemoveBlackEdges = true;
    job.cutPage = true; // Means nothing on this road.
    PageParamModel reply = ask(kPageProcessDispatch, job);

    const PointList corners = pointsOf(sim::sceneTruth(scene).corners[0]);
    ASSERT_EQ(reply.pageRectPoints.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_LT((reply.pageRectPoints[i] - corners[i]).manhattanLength(), 25) << i;
    reply.pageRectPoints.clear();
    EXPECT_TRUE(reply == job);

    const cv::Mat page = load(job.pageProcessOut);
    EXPECT_NEAR(page.cols, 1658, 50);
    EXPECT_NEAR(page.rows, 2294, 50);
    EXPECT_LE(ruleDeviationPx(page), 4);
    EXPECT_EQ(shareOfMat(page), 0);
    const cv::Mat coloured = load(job.colorModeOut);
    EXPECT_EQ(sim::readPageNumber(coloured), scene.page);
    EXPECT_LT(shareOfWhite(page), 0.01);
    EXPECT_GT(shareOfWhite(coloured), 0.85);
}

TEST_F(ImageService, GivenCornersAreTakenInAnyOrderAndAtAnyAngle)
{
    for (const double tilt : {7.0, 40.0}) {
        sim::Scene scene = *sim::sceneNamed("sheet");
        scene.tiltDeg = tilt;
        PageParamModel job = jobFor(scene, FlatSinglePage, kSmallStill);
        job.isAssist = true;
        job.horizontalExtendPixel = 80;
        const PointList corners = pointsOf(sim::sceneTruth(scene, kSmallStill).corners[0]);
        job.pageRectPoints = {corners[2], corners[0], corners[3], corners[1]};
        EXPECT_EQ(ask(kPageProcessDispatch, job).pageRectPoints, job.pageRectPoints);

        const cv::Mat page = load(job.pageProcessOut);
        EXPECT_NEAR(std::min(page.cols, page.rows), 829, 6) << tilt;
        EXPECT_NEAR(std::max(page.cols, page.rows), 1147, 6) << tilt;
        EXPECT_EQ(shareOfMat(page), 0) << tilt;
        EXPECT_EQ(sim::readPageNumber(load(job.colorModeOut)), scene.page) << tilt << ": upright, not mirrored";
    }
}

// A corner that is no number was taken as 0, and the page cut by a corner at the picture's edge.
TEST_F(ImageService, GivenCornersWithOneThatIsNoNumberLeaveTheStillUncut)
{
    const sim::Scene scene = *sim::sceneNamed("sheet");
    PageParamModel job = jobFor(scene, FlatSinglePage, kSmallStill);
    job.isAssist = true;
    job.pageRectPoints = pointsOf(sim::sceneTruth(scene, kSmallStill).corners[0]);
    job.pageRectPoints[1].setX(std::nan(""));
    std::ignore = ask(kPageProcessDispatch, job);
    EXPECT_LT(difference(load(job.pageProcessOut), load(job.originalImage)), 1);
}

TEST_F(ImageService, TooFewGivenCornersMeanDetection)
{
    PageParamModel job = jobFor(*sim::sceneNamed("sheet"), CombineSides, kSmallStill);
    job.isMultpleRect = true;
    job.pageRectPoints = {{1, 1}, {50, 1}};
    EXPECT_EQ(ask(kPageProcessDispatch, job).pageRectPoints.size(), 4);
    EXPECT_EQ(sim::readPageNumber(load(job.colorModeOut)), 2);
}

TEST_F(ImageService, ASplitLevelsPagesThatLeanByAFewDegrees)
{
    for (const auto& [leanDeg, levelled] : {std::pair(3.0, true), std::pair(8.0, false)}) {
        const cv::Mat page = sim::renderPage(2).picture;
        const cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(page.size()) / 2, leanDeg, 1);
        cv::Mat leaning;
        cv::warpAffine(page, leaning, turn, page.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(235));
        cv::Mat spread;
        cv::hconcat(leaning, leaning, spread);
        ASSERT_GT(ruleDeviationPx(leaning), 40);
        const QString left = path("left.png");
        const QString right = path("right.png");
        ASSERT_EQ(ask(kSplitImg2Two, save("spread.png", spread), 0, left, right), kDone);
        for (const QString& side : {left, right}) {
            // Beyond five degrees the lean is taken for the page's own.
            EXPECT_EQ(ruleDeviationPx(load(side)) <= 4, levelled) << leanDeg;
        }
    }
}

TEST_F(ImageService, ASheetThatLiesUpsideDownIsTurnedUpright)
{
    sim::Scene scene = *sim::sceneNamed("sheet");
    scene.tiltDeg = 176;
    scene.page = 12;
    PageParamModel job = jobFor(scene, FlatSinglePage, sim::kStillSize);
    job.pageWordOrientation = true;
    ask(kPageProcessDispatch, job);
    EXPECT_EQ(sim::readPageNumber(load(job.colorModeOut)), 12);
}

TEST_F(ImageService, ManualSelectionClipsAndNoProcessingCopies)
{
    PageParamModel job = jobFor({}, ManualSelection, {800, 600});
    job.pageProcessOut = path("page.png");
    const cv::Mat still = load(job.originalImage);
    // An area that reaches outside the still, or holds no pixel, makes no page, rather than another crop.
    const std::pair<QRectF, std::optional<cv::Rect>> clips[] = {
        {{10.9, 200.2, 300.7, 50.5}, cv::Rect(10, 200, 300, 50)},
        {{0.4, 0.4, 800.9, 600.9}, cv::Rect(0, 0, 800, 600)},
        {{-20, 400, 420, 100}, std::nullopt},
        {{100, 400, 400, 201}, std::nullopt},
        {{900, 0, 50, 50}, std::nullopt},
        {{10, 10, 0.5, 20}, std::nullopt},
        {{}, std::nullopt}};
    for (const auto& [asked, kept] : clips) {
        QFile::remove(job.pageProcessOut);
        QFile::remove(job.colorModeOut);
        job.selectRect = asked;
        ask(kPageProcessDispatch, job);
        if (!kept) {
            EXPECT_FALSE(QFile::exists(job.pageProcessOut) || QFile::exists(job.colorModeOut))
                << asked.x() << " " << asked.y() << " " << asked.width() << " " << asked.height();
            continue;
        }
        EXPECT_EQ(difference(load(job.pageProcessOut), still(*kept)), 0) << *kept;
        EXPECT_EQ(load(job.colorModeOut).size(), kept->size());
    }

    job.processMode = NoProcessing;
    job.colorModel = SKImageColorMode::None;
    job.pageProcessOut = save("page.jpg", still.rowRange(0, 10));
    ask(kPageProcessDispatch, job);
    EXPECT_EQ(fileBytes(job.pageProcessOut), fileBytes(job.originalImage));
    EXPECT_LT(difference(load(job.colorModeOut), still), 1);
}

// The codes travel as 64-bit numbers, of which every one outside the tables means the first road and colour mode.
TEST_F(ImageService, CodesOutsideTheirTablesMeanTheSinglePageCutInColour)
{
    PageParamModel job = jobFor({}, FlatSinglePage, {800, 600});
    job.colorModel = SKImageColorMode::Color;
    ask(kPageProcessDispatch, job);
    const QByteArray page = fileBytes(job.pageProcessOut), coloured = fileBytes(job.colorModeOut);
    ASSERT_FALSE(page.isEmpty());

    constexpr qint64 kBeyond32Bits = qint64(1) << 32;
    for (const qint64 code : {qint64(0), qint64(-1), kBeyond32Bits + 202, kBeyond32Bits + 102,
                              std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
        QFile::remove(job.pageProcessOut);
        QFile::remove(job.colorModeOut);
        job.processMode = SKImageProcessingMethod(code);
        job.colorModel = SKImageColorMode(code);
        ASSERT_TRUE(service().call(kPageProcessDispatch, job)) << code;
        EXPECT_EQ(fileBytes(job.pageProcessOut), page) << code;
        EXPECT_EQ(fileBytes(job.colorModeOut), coloured) << code;
    }
}

TEST_F(ImageService, EachColourModeOfAJobIsTheEditorsModeOfThatName)
{
    PageParamModel job = jobFor({}, NoProcessing, {800, 600});
    const QString in = job.originalImage;
    const QString out = path("edited.png");
    job.colorModeOut = path("colour.png");
    job.blackWhiteLevel = job.stampRatio = 5; // The page road always filters at level 3.

    using enum SKImageColorMode;
    const std::tuple<SKImageColorMode, int, std::function<int()>> modes[] = {
        {Color, 0, [&] { return ask(kProcessByColorMode, in, out); }},
        {BlackAndWhite, 0, [&] { return ask(kProcessByBlackWhite, in, 3, out); }},
        {Gray, 0, [&] { return ask(kProcessByGray, in, out); }},
        {Stamp, 1, [&] { return ask(kProcessByStampMode, in, 1, 3, out); }},
        {Stamp, 2, [&] { return ask(kProcessByStampMode, in, 2, 3, out); }},
        {Pattern, 0, [&] { return ask(kProcessByPartternsMode, in, 3, out); }},
        {AncientBook, 0, [&] { return ask(kProcessByAncientBooks, in, out); }},
        {Automatic, 0, [&] { return ask(kProcessByBackgroundWithen, in, out); }},
        {Stamp, 3, [&] { return ask(kImage, in, out, 0, 100, 0, AdjustItem::Contrast); }},
        {None, 0, [&] { return ask(kImage, in, out, 0, 100, 0, AdjustItem::Contrast); }},
        {Picture, 0, [&] { return ask(kImage, in, out, 0, 100, 0, AdjustItem::Contrast); }},
    };
    constexpr int kModesThatKeepThePage = 3;
    QSet<QByteArray> results;
    for (const auto& [mode, stampType, edit] : modes) {
        job.colorModel = mode;
        job.stampType = stampType;
        ask(kPageProcessDispatch, job);
        EXPECT_EQ(edit(), kDone);
        EXPECT_EQ(difference(load(job.colorModeOut), load(out)), 0) << int(mode);
        results.insert(fileBytes(out));
    }
    EXPECT_EQ(results.size(), std::ssize(modes) - kModesThatKeepThePage + 1);
}

class Spreads : public ImageService {
protected:
    PageParamModel spreadJob(const sim::Scene& scene, cv::Size size)
    {
        PageParamModel job = jobFor(scene, FacingPages, size);
        job.cutPage = true;
        job.curedMethod = 1;
        service().send(kLoadLaserConfigForSize, path("laser.data"), size.width, size.height, true);
        return job;
    }

    static void expectFlatPages(const PageParamModel& job, double tolerancePx)
    {
        const cv::Mat left = load(job.colorModeOut1);
        const cv::Mat right = load(job.colorModeOut2);
        EXPECT_EQ(sim::readPageNumber(left), 2);
        EXPECT_EQ(sim::readPageNumber(right), 3);
        EXPECT_NEAR(left.cols, right.cols, left.cols / 25.0);
        // Before straightening, which goes by the text and is good to half a degree.
        const cv::Mat spread = load(job.pageProcessOut);
        EXPECT_LE(ruleDeviationPx(spread.colRange(0, left.cols)), tolerancePx);
        EXPECT_LE(ruleDeviationPx(spread.colRange(left.cols, spread.cols)), tolerancePx);
    }

    static void expectUnflattenedHalves(const PageParamModel& job)
    {
        const cv::Mat still = load(job.originalImage);
        EXPECT_LT(difference(load(job.pageProcessOut), still), 1);
        EXPECT_EQ(load(job.colorModeOut1).cols, still.cols / 2);
        EXPECT_EQ(load(job.colorModeOut2).cols, still.cols - still.cols / 2);
    }
};

TEST_F(Spreads, AHeldBookComesOutAsTwoFlatPagesWithoutFingers)
{
    sim::Scene scene = *sim::sceneNamed("cots");
    scene.shiftMm = {15, 0};
    PageParamModel job = spreadJob(scene, sim::kStillSize);
    job.middleLine = 77;
    EXPECT_TRUE(ask(kPageProcessDispatch, job) == job);

    // In the still, the rule bends by 16 rows.
    expectFlatPages(job, 6);
    EXPECT_FALSE(QFile::exists(job.colorModeOut));
    const cv::Mat left = load(job.pageProcessOut1);
    EXPECT_EQ(left.cols + load(job.pageProcessOut2).cols, load(job.pageProcessOut).cols);
    EXPECT_GT(cv::mean(load(job.colorModeOut1))[1], cv::mean(left)[1] + 3) << "the colour mode brightens";
    cv::Mat yellow;
    cv::inRange(left, cv::Scalar(0, 150, 180), cv::Scalar(110, 255, 255), yellow);
    EXPECT_LT(cv::countNonZero(yellow), 1000) << "a cot covers 40,000 pixels of the page";
}

TEST_F(Spreads, BareThumbsGoOnlyWithTheRemovalOfBareFingers)
{
    const auto skinPx = [this](const char* sceneName, int curedMethod) {
        PageParamModel job = spreadJob(*sim::sceneNamed(sceneName), kSmallStill);
        job.curedMethod = curedMethod;
        ask(kPageProcessDispatch, job);
        cv::Mat skin;
        cv::inRange(load(job.pageProcessOut), cv::Scalar(95, 125, 180), cv::Scalar(150, 185, 240), skin);
        return cv::countNonZero(skin);
    };
    // Some of the print has the colour of skin too; the two thumbs add some 4,000 pixels of it.
    const int withoutHandsPx = skinPx("book", 1);
    EXPECT_NEAR(skinPx("thumbs", 3), withoutHandsPx, 200);
    for (const int cotsOrNone : {1, 0})
        EXPECT_GT(skinPx("thumbs", cotsOrNone), withoutHandsPx + 2000) << cotsOrNone;
}

/// A quarter of the page's size, in grey, as the references keep it.
cv::Mat1b reduced(const cv::Mat& page)
{
    cv::Mat small;
    cv::resize(page, small, {}, 0.25, 0.25, cv::INTER_AREA);
    return greyOf(small);
}

/// The largest mean difference over a patch of 36 by 36 pixels of the page: JPEG's noise spreads thin, a fault does
/// not.
double largestLocalDifference(const cv::Mat1b& a, const cv::Mat1b& b)
{
    cv::Mat difference, local;
    cv::absdiff(a, b, difference);
    cv::blur(difference, local, {9, 9});
    double largest = 0;
    cv::minMaxLoc(local, nullptr, &largest);
    return largest;
}

TEST_F(Spreads, AHeldBookComesOutAsItDidBeforeItsStepsRanSideBySide)
{
    // The references are the pages of this job as the service gave them while it took each step after the other. The
    // right one was taken again when the right page stopped showing the paper beside the gutter twice.
    const PageParamModel job = spreadJob(*sim::sceneNamed("cots"), sim::kStillSize);
    ask(kPageProcessDispatch, job);
    EXPECT_EQ(load(job.pageProcessOut).size(), cv::Size(3378, 2267));
    const struct {
        QString page;
        QString flat;
        cv::Size size;
        const char* reference;
    } pages[] = {
        {job.colorModeOut1, job.pageProcessOut1, {1683, 2267}, "held_book_left.jpg"},
        {job.colorModeOut2, job.pageProcessOut2, {1695, 2267}, "held_book_right.jpg"},
    };
    for (const auto& [page, flat, size, reference] : pages) {
        const cv::Mat coloured = load(page);
        ASSERT_EQ(coloured.size(), size) << reference;
        EXPECT_EQ(load(flat).size(), size) << reference;
        const cv::Mat1b before = cv::imread(SKRIM_SOURCE_DIR "/tests/image_service/reference/" + std::string(reference),
                                            cv::IMREAD_GRAYSCALE);
        const cv::Mat1b after = reduced(coloured);
        ASSERT_EQ(after.size(), before.size()) << reference;
        // Without finger removal the difference would be 1.2 on the whole and 185 on a hand.
        EXPECT_LT(difference(after, before), 1) << reference;
        EXPECT_LT(largestLocalDifference(after, before), 5) << reference;
    }
}

TEST_F(Spreads, AFileNamedForAPageAndForTheLeftPagesColourHoldsTheColouredPage)
{
    const PageParamModel job = spreadJob({}, kSmallStill);
    ask(kPageProcessDispatch, job);
    const QByteArray colouredLeft = fileBytes(job.colorModeOut1);
    ASSERT_NE(colouredLeft, fileBytes(job.pageProcessOut1));
    for (QString PageParamModel::*page : {&PageParamModel::pageProcessOut1, &PageParamModel::pageProcessOut2}) {
        PageParamModel shared = job;
        shared.colorModeOut1 = shared.*page = path("shared.jpg");
        ask(kPageProcessDispatch, shared);
        EXPECT_EQ(fileBytes(shared.colorModeOut1), colouredLeft);
    }
}

TEST_F(Spreads, GuideLinesThatWereFetchedAndMovedFlattenAgain)
{
    PageParamModel job = spreadJob({}, kSmallStill);
    const PageParamModel guides = ask(kGetCurveImageLaserInfo, job.originalImage, job.laserImage);
    EXPECT_NEAR(guides.centLineTop.x(), 768, 4);
    EXPECT_NEAR(guides.centLineBottom.x(), 768, 4);
    EXPECT_GT(guides.centLineBottom.y() - guides.centLineTop.y(), kSmallStill.height / 2) << "the gutter, top first";
    EXPECT_GT(guides.rightBottomLinePoints.size(), guides.rightBottom.size());
    // Each page's sampled curves lie on its side of the gutter, top above middle above bottom.
    const auto mean = [](const PointList& curve) {
        return std::accumulate(curve.begin(), curve.end(), QPointF()) / std::max<qsizetype>(curve.size(), 1);
    };
    const double gutterX = guides.centLineTop.x();
    for (const auto& [top, middle, bottom, leftOfGutter] :
         {std::tuple(guides.leftTopLinePoints, guides.leftMiddleLinePoints, guides.leftBottomLinePoints, true),
          std::tuple(guides.rightTopLinePoints, guides.rightMiddleLinePoints, guides.rightBottomLinePoints, false)}) {
        for (const PointList& curve : {top, middle, bottom})
            EXPECT_EQ(mean(curve).x() < gutterX, leftOfGutter);
        EXPECT_LT(mean(top).y(), mean(middle).y());
        EXPECT_LT(mean(middle).y(), mean(bottom).y());
    }
    static_cast<GuideLines&>(job) = guides;
    job.isAssist = true;
    ASSERT_EQ(job.checkLaserLine(), LaserLineCheck::Usable);

    const int middleLine = ask(kPageProcessDispatch, job).middleLine;
    expectFlatPages(job, 3);
    EXPECT_EQ(middleLine, load(job.pageProcessOut1).cols);

    // Lines that the user has pulled straight say that the book is flat, so its bend stays.
    for (PointList* line :
         {&job.leftTop, &job.leftMiddle, &job.leftBottom, &job.rightTop, &job.rightMiddle, &job.rightBottom}) {
        const double row = line->at(line->size() / 2).y();
        for (QPointF& point : *line)
            point.setY(row);
    }
    EXPECT_GT(ask(kPageProcessDispatch, job).middleLine, 0);
    const cv::Mat bent = load(job.pageProcessOut);
    EXPECT_GT(ruleDeviationPx(bent.colRange(0, bent.cols / 2)), 3);

    job.leftTop.clear();
    job.middleLine = 500;
    EXPECT_EQ(ask(kPageProcessDispatch, job).middleLine, 0);
    expectUnflattenedHalves(job);
}

// Guide lines come back from the editor, and through the journal. A point that is no number was taken as 0: a laser
// line through it failed the flattening, but a centre line so moved was flattened by, and the page came out cut and
// turned askew, and kept. Any such point fails the flattening as lines that it cannot go by do, which the editor tells.
TEST_F(Spreads, GuideLinesWithAPointThatIsNoNumberLeaveTheSpreadUnflattened)
{
    PageParamModel fetched = spreadJob({}, kSmallStill);
    static_cast<GuideLines&>(fetched) = ask(kGetCurveImageLaserInfo, fetched.originalImage, fetched.laserImage);
    fetched.isAssist = true;
    ASSERT_EQ(fetched.checkLaserLine(), LaserLineCheck::Usable);
    ASSERT_GT(ask(kPageProcessDispatch, fetched).middleLine, 0);
    const std::vector<std::pair<const char*, std::function<void(PageParamModel&)>>> wrongs{
        {"centre line", [](PageParamModel& job) { job.centLineTop.setX(std::nan("")); }},
        {"laser line", [](PageParamModel& job) { job.rightBottom.last().setY(INFINITY); }},
        {"beyond a float", [](PageParamModel& job) { job.leftMiddle.first().setX(1e39); }},
    };
    for (const auto& [wrong, make] : wrongs) {
        PageParamModel job = fetched;
        make(job);
        EXPECT_EQ(ask(kPageProcessDispatch, job).middleLine, 0) << wrong;
        expectUnflattenedHalves(job);
    }
}

TEST_F(Spreads, TheSplitStaysOnTheSpineWhenRepairCropsTheSpread)
{
    PageParamModel job = spreadJob({}, kSmallStill);
    const auto spineAndSplit = [&] {
        ask(kPageProcessDispatch, job);
        const cv::Mat1b spread = greyOf(load(job.pageProcessOut));
        const int split = load(job.pageProcessOut1).cols;
        // The gutter's shadow is symmetric, so its centre of gravity is the spine.
        const cv::Mat shadow = 215 - spread(cv::Rect(split - 70, spread.rows / 3, 140, spread.rows / 3));
        const cv::Moments moments = cv::moments(shadow);
        return std::pair(moments.m10 / moments.m00 - 70, split);
    };
    const auto [offset, split] = spineAndSplit();
    job.isRepair = true;
    const auto [repairedOffset, repairedSplit] = spineAndSplit();
    EXPECT_LT(repairedSplit, split);
    EXPECT_NEAR(repairedOffset, offset, 1);
}

TEST_F(Spreads, MarginsWidenTheFlattenedSpread)
{
    PageParamModel job = spreadJob({}, kSmallStill);
    job.cutPage = false;
    ask(kPageProcessDispatch, job);
    const cv::Mat narrow = load(job.pageProcessOut);
    job.horizontalExtendPixel = 60;
    job.verticalExtendPixel = 40;
    ask(kPageProcessDispatch, job);
    const cv::Mat wide = load(job.pageProcessOut);
    EXPECT_GT(wide.cols, narrow.cols + 60);
    EXPECT_GT(wide.rows, narrow.rows + 40);
}

TEST_F(Spreads, WithoutLaserLinesThePagesStayUnflattenedAndTheInputsAreKept)
{
    // An odd width: the left page is the narrower one.
    const PageParamModel job = spreadJob({}, kSmallStill - cv::Size(1, 0));
    save("laser.jpg", cv::Mat(sim::kLaserFrameSize, CV_8UC3, cv::Scalar::all(20)));
    ask(kPageProcessDispatch, job);
    expectUnflattenedHalves(job);
    EXPECT_EQ(fileBytes(path("original_error.jpg")), fileBytes(job.originalImage));
    EXPECT_EQ(fileBytes(path("laser_error.jpg")), fileBytes(job.laserImage));
    EXPECT_TRUE(log().contains("展平模式处理异常"));
}

TEST_F(ImageService, ACalibrationIsLoadedUntilThatSucceedsAndAgainWhenItChanges)
{
    const QString file = path("laser.data");
    const auto loadsAfter = [&](bool force) {
        service().send(kLoadLaserConfigForSize, file, 640, 480, force);
        ask(kDecodeBarWithPath, {});
        return log().count("File Path:");
    };
    // A file that is not there is refused by name each time, before the library is asked.
    EXPECT_EQ(loadsAfter(false), 0);
    EXPECT_EQ(loadsAfter(false), 0);
    EXPECT_EQ(log().count("cannot load the laser calibration " + file), 2);
    jobFor({}, FacingPages, {64, 48});
    EXPECT_EQ(loadsAfter(false), 1);
    EXPECT_EQ(loadsAfter(false), 1);
    EXPECT_EQ(loadsAfter(true), 2);
    makeFile(file, fileBytes(file).replace(20, 1, "x"));
    EXPECT_EQ(loadsAfter(false), 3);
    makeFile(file, fileBytes(file).first(100)); // Cut short: the library refuses it, and tries again next time.
    EXPECT_EQ(loadsAfter(false), 4);
    EXPECT_EQ(loadsAfter(false), 5);
}

/// The heap's settings reach the service as it starts, since it reads them only then. A caller's own come after them,
/// and so win, as glibc takes them in order.
TEST(ServiceStart, TheServiceKeepsSmallBlocksAndAsksForHugePagesUnlessTheCallerSaysOtherwise)
{
    const QByteArray own = qgetenv("GLIBC_TUNABLES");
    qunsetenv("GLIBC_TUNABLES");
    {
        const ServiceProcess service(programPath(kProgramName), {}, serviceEnvironment());
        // The starter goes on as soon as the program is replaced, a moment before the kernel has set out the new
        // program's environment, which reads as empty until then.
        QByteArray environment;
        EXPECT_TRUE(waitUntil([&] {
            environment = fileBytes(QStringLiteral("/proc/%1/environ").arg(service.pid()));
            return !environment.isEmpty();
        }));
        // As glibc reads its settings it cuts them apart in place, at each colon, where /proc shows them.
        EXPECT_TRUE((':' + environment.replace('\0', ':'))
                        .contains(":GLIBC_TUNABLES=glibc.malloc.tcache_count=256:glibc.malloc.hugetlb=1:"))
            << environment.toStdString();
    }
    qputenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=7");
    EXPECT_TRUE(serviceEnvironment().contains(
        "GLIBC_TUNABLES=glibc.malloc.tcache_count=256:glibc.malloc.hugetlb=1:glibc.malloc.tcache_count=7"));
    own.isNull() ? qunsetenv("GLIBC_TUNABLES") : qputenv("GLIBC_TUNABLES", own);
}

/// glibc passes over a setting that it does not take without a word, so what the heap's setting of huge pages does is
/// looked for in the service's memory: once a page job has grown its heap, part of it lies in huge pages, where the
/// kernel gives them on request or always.
TEST_F(ImageService, TheHeapGrowsInHugePagesWhereTheKernelGivesThem)
{
    if (kUnderAddressChecks)
        GTEST_SKIP() << kOwnHeapUnderAddressChecks;
    const QByteArray modes = fileBytes(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (modes.isEmpty() || modes.contains("[never]"))
        GTEST_SKIP() << "this kernel gives no huge pages";
    ask(kPageProcessDispatch, jobFor(*sim::sceneNamed("sheet"), FlatSinglePage, kSmallStill));
    const QByteArray memory = fileBytes(QStringLiteral("/proc/%1/smaps_rollup").arg(servicePid()));
    const qsizetype at = memory.indexOf("AnonHugePages:");
    ASSERT_GE(at, 0) << memory.toStdString();
    const QByteArray line = memory.mid(at, memory.indexOf('\n', at) - at).simplified(); // "AnonHugePages: 2048 kB"
    EXPECT_GT(line.split(' ').value(1).toLongLong(), 0) << line.toStdString();
}

} // namespace
} // namespace skrim::test
