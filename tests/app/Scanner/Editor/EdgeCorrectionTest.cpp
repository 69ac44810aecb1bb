#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Scanner/Editor/Correction/SKA3AssistView.h"
#include "app/Scanner/Editor/Correction/SKAssistIconView.h"
#include "app/Scanner/Editor/Correction/SKAssistantPanelView.h"
#include "platform/SafeFile.h"
#include "simulator/scene/Pages.h"
#include "tests/app/Scanner/Editor/EditorFixture.h"
#include "tests/support/AddressChecks.h"

#include <QScopeGuard>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

#include <opencv2/imgproc.hpp>

namespace skrim::test {
namespace {

const LineConfModel& editedEdges()
{
    return waitForShown<SKA3AssistView>()->saveLineModelConfig();
}

int printedNumber(const ImageModelPtr& entry)
{
    QImage page = loadImage(entry->filePath).convertToFormat(QImage::Format_BGR888);
    return sim::readPageNumber(cv::Mat(page.height(), page.width(), CV_8UC3, page.bits(), size_t(page.bytesPerLine())))
        .value_or(-1);
}

cv::Mat greyPage(const ImageModelPtr& entry)
{
    QImage page = loadImage(entry->filePath).convertToFormat(QImage::Format_Grayscale8);
    return cv::Mat(page.height(), page.width(), CV_8UC1, page.bits(), size_t(page.bytesPerLine())).clone();
}

/// The row, among `rows`, where a strip of the page around `column` is darkest on average.
int darkestRow(const cv::Mat& page, int column, cv::Range rows)
{
    cv::Mat profile;
    cv::reduce(page(cv::Rect(column - 6, rows.start, 13, rows.size())), profile, 1, cv::REDUCE_AVG, CV_32F);
    cv::Point darkest;
    cv::minMaxLoc(profile, nullptr, nullptr, &darkest);
    return rows.start + darkest.y;
}

/// The y of a curve at `x`, between its two nearest points.
double yAt(const PointList& curve, double x)
{
    for (qsizetype i = 1; i < curve.size(); ++i) {
        if (curve[i].x() >= x) {
            const double t = (x - curve[i - 1].x()) / (curve[i].x() - curve[i - 1].x());
            return curve[i - 1].y() + t * (curve[i].y() - curve[i - 1].y());
        }
    }
    return curve.back().y();
}

/// The point at the length `s` along a curve from its first point.
QPointF pointAlong(const PointList& curve, double s)
{
    double walked = 0;
    for (qsizetype i = 1; i < curve.size(); ++i) {
        const double length = QLineF(curve[i - 1], curve[i]).length();
        if (walked + length > s)
            return curve[i - 1] + (curve[i] - curve[i - 1]) * ((s - walked) / length);
        walked += length;
    }
    return curve.back();
}

/// The length of a curve.
double lengthOf(const PointList& curve)
{
    double length = 0;
    for (qsizetype i = 1; i < curve.size(); ++i)
        length += QLineF(curve[i - 1], curve[i]).length();
    return length;
}

/// How a right page is unfolded from its edges. Its columns, from the spine, are straight runs from a point of the
/// top edge to one of the bottom edge: found edges place the run of the unfolded column c at the length c along
/// both, edited ones at the same share of each edge's length. The page's rows share each run evenly; the page loses
/// 5 columns at the spine, 10 rows at the top and its last row, and takes the common height of the two pages.
struct RightPageUnfolding {
    PointList top, bottom;
    cv::Size page;
    bool edited;

    [[nodiscard]] int unfoldedRows() const { return int(QLineF(top.front(), bottom.front()).length()); }
    [[nodiscard]] std::pair<QPointF, QPointF> run(int column) const
    {
        if (!edited)
            return {pointAlong(top, column + 5), pointAlong(bottom, column + 5)};
        const double share = double(column + 5) / (page.width + 5);
        return {pointAlong(top, share * lengthOf(top)), pointAlong(bottom, share * lengthOf(bottom))};
    }
    [[nodiscard]] QPointF stillPoint(int column, int row) const
    {
        const auto [from, to] = run(column);
        const double share = (10 + row * double(unfoldedRows() - 11) / page.height) / unfoldedRows();
        return from + (to - from) * share;
    }
    /// The page row at `column` of a line of the still, given by its y at each x.
    [[nodiscard]] double rowOf(const PointList& line, int column) const
    {
        const auto [from, to] = run(column);
        double share = 0;
        for (int step = 0; step < 4; ++step)
            share = (yAt(line, from.x() + (to.x() - from.x()) * share) - from.y()) / (to.y() - from.y());
        return (share * unfoldedRows() - 10) * page.height / (unfoldedRows() - 11);
    }
};

/// A profile of a member that flattens spreads by their page edges.
class EdgeCorrection : public testing::Test {
protected:
    EdgeCorrection() { SKAppTypeFeatures::forceOn({AppFeature::EdgeFlattening}); }
    ~EdgeCorrection() override { SKAppTypeFeatures::forceOn({}); }
};

TEST_F(EdgeCorrection, ADraggedEdgeFlattensItsPageAgainAlongIt)
{
    EditorApp app;
    const ImageModelPtr left = app.scan({});
    const ImageModelPtr right = left->right();
    ASSERT_TRUE(right);
    EXPECT_EQ(std::pair(printedNumber(left), printedNumber(right)), std::pair(2, 3));
    const QByteArray rightBefore = fileBytes(right->filePath);

    app.press("auxiliaryBtn");
    const LineConfModel found = editedEdges(); // NOLINT(performance-unnecessary-copy-initialization)
    ASSERT_EQ(found.curves_points.size(), 4);
    ASSERT_GE(found.curves_points[0].size(), 3);
    EXPECT_EQ(found.leftSide.size(), 2);

    // The right page's top edge, pulled down at its last inner point, where the points lie furthest apart and the
    // curve through them bends smoothly.
    app.chooseEdge(SKA3AssistView::RightTop);
    const qsizetype dragged = found.curves_points[0].size() - 2;
    const QPointF point = found.curves_points[0][dragged];
    app.dragOnPage(point, point + QPointF(0, 60));
    EXPECT_TRUE(waitUntil([&] { return editedEdges().curves[0] != found.curves[0]; })) << "the service's curve";
    // To within a point of the view, which is several pixels of the still.
    EXPECT_NEAR(editedEdges().curves_points[0][dragged].y(), point.y() + 60, 6);
    EXPECT_EQ(editedEdges().curves_points[2], found.curves_points[2]);

    // Dragged beyond the still, a point stays on its edge.
    app.chooseEdge(SKA3AssistView::LeftSide);
    const QPointF side = found.leftSide[0];
    app.dragOnPage(side, QPointF(-400, side.y()));
    EXPECT_EQ(editedEdges().leftSide[0].x(), 0);

    const LineConfModel edited = editedEdges(); // NOLINT(performance-unnecessary-copy-initialization)
    const cv::Mat pageBefore = greyPage(right);
    app.press("editorConfirm");
    EXPECT_TRUE(fileBytes(right->filePath) != rightBefore);
    EXPECT_EQ(std::pair(printedNumber(left), printedNumber(right)), std::pair(2, 3));
    EXPECT_EQ(right->paramModel.curves_points, edited.curves_points);

    // The rule under the running head, a straight row of the page before, is a line of the still: unfolded again
    // between the new top edge and the old bottom one, it lies on the rows that the new edge gives it.
    const cv::Mat pageAfter = greyPage(right);
    const RightPageUnfolding before{found.curves[0], found.curves[1], pageBefore.size(), false};
    const RightPageUnfolding after{edited.curves[0], edited.curves[1], pageAfter.size(), true};
    const int ruleRow = darkestRow(pageBefore, pageBefore.cols / 2, {0, pageBefore.rows / 8});
    PointList rule;
    for (int column = pageBefore.cols / 6; column < pageBefore.cols * 5 / 6; column += 20)
        rule.append(before.stillPoint(column, darkestRow(pageBefore, column, {ruleRow - 10, ruleRow + 10})));
    // The rule is followed from the spine side outward, and its bend compared from the first column on: an edited
    // page takes its height from the polynomial that the flattening fits to its edges, not from the stored points.
    // How closely it follows depends on the edges that the contour network finds: 1.49 px at most with an earlier
    // network, 3.03 px at one column with the present one, so half a pixel is left over that.
    const int first = pageAfter.cols / 5;
    const double firstExpected = after.rowOf(rule, first);
    const int firstFound = darkestRow(pageAfter, first, {int(firstExpected) - 20, int(firstExpected) + 21});
    int row = firstFound;
    double moved = 0;
    for (int column = first + 25; column < pageAfter.cols * 4 / 5; column += 25) {
        row = darkestRow(pageAfter, column, {row - 15, row + 16});
        const double bend = after.rowOf(rule, column) - firstExpected;
        moved = std::max(moved, std::abs(bend));
        EXPECT_NEAR(row - firstFound, bend, 3.5) << "column " << column;
    }
    EXPECT_GT(moved, 20) << "the new edge should bend the rule";
}

/// An edge curve left with too few points is made from the page's own, and the overlay shows that one from then on.
TEST_F(EdgeCorrection, AnEdgeLeftUnfinishedShowsWhatWasUsedInItsPlace)
{
    EditorApp app;
    app.scan({});
    app.press("auxiliaryBtn");
    const LineConfModel found = editedEdges(); // NOLINT(performance-unnecessary-copy-initialization)
    app.chooseEdge(SKA3AssistView::RightTop);
    app.press("redrawPointButton");
    app.clickOnPage(found.curves_points[0].front() + QPointF(0, 40));
    auto* overlay = waitForShown<SKA3AssistView>();
    ASSERT_EQ(overlay->curves_points(SKA3AssistView::RightTop).size(), 1);

    app.press("assistPreview");
    app.press("confirm");
    EXPECT_EQ(overlay->curves_points(SKA3AssistView::RightTop), found.curves_points[0]);
    EXPECT_EQ(editedEdges().curves[0], found.curves[0]);
}

TEST_F(EdgeCorrection, WithoutEdgesToCorrectItSaysThatPointsAreMissing)
{
    EditorApp app;
    const ImageModelPtr left = app.scan({});
    left->paramModel.curves.clear();
    left->paramModel.curves_points.clear();
    // The still can no longer be read, so its edges cannot be found again.
    makeFile(left->originalImagePath, "not a picture");
    app.press("auxiliaryBtn");
    EXPECT_EQ(app.dismissWarning(), "Points of the page edges are missing, so this cannot be done.");
    EXPECT_EQ(findShown<QWidget>("assistView"), nullptr);
}

// A search for the edges that ran short of memory, or whose service stopped, found none, and the user was told that
// the page lacked its points, which no try mends: each is told as what it is, and the next search finds the edges.
TEST_F(EdgeCorrection, ASearchThatCouldNotRunSaysWhyAndTheNextFindsTheEdges)
{
    EditorApp app;
    const ImageModelPtr left = app.scan({});
    left->paramModel.curves.clear();
    left->paramModel.curves_points.clear();
    RastraClient& client = RastraClient::serviceClient();
    // A new service, whose heap holds no still yet, so that the search has to ask for more memory.
    const pid_t first = client.manager().pid();
    ASSERT_TRUE(HeldProcess(first).signal(SIGKILL));
    ASSERT_TRUE(waitUntil([&] {
        std::ignore = client.dectBlankPage(left->originalImagePath);
        return client.manager().pid() != first;
    }));
    const pid_t service = client.manager().pid();
    // Held: the client ends the one that it finds stopped and reaps it, and its id is soon another program's.
    const HeldProcess heldService(service);
    if (!kUnderAddressChecks) {
        rlimit unlimited{};
        ASSERT_EQ(prlimit(service, RLIMIT_DATA, nullptr, &unlimited), 0);
        const rlimit held{rlim_t(dataBytesOf(service)), unlimited.rlim_max};
        ASSERT_EQ(prlimit(service, RLIMIT_DATA, &held, nullptr), 0);
        app.press("auxiliaryBtn");
        const QString refused = app.dismissWarning();
        ASSERT_EQ(prlimit(service, RLIMIT_DATA, &unlimited, nullptr), 0);
        EXPECT_EQ(refused, "There was not enough memory to find the points of the page. Close other programs to free "
                           "some memory, then try again.");
        EXPECT_EQ(findShown<QWidget>("assistView"), nullptr);
    }

    const std::chrono::milliseconds limit = client.stoppedLimit.exchange(std::chrono::milliseconds(500));
    const auto restore = qScopeGuard([&] { client.stoppedLimit = limit; });
    ASSERT_TRUE(heldService.signal(SIGSTOP));
    app.press("auxiliaryBtn");
    EXPECT_EQ(app.dismissWarning(), "The image service stopped unexpectedly, so the points of the page were not found. "
                                    "The service starts again by itself: try again.");
    EXPECT_EQ(findShown<QWidget>("assistView"), nullptr);

    app.press("auxiliaryBtn");
    EXPECT_NE(waitForShown<QWidget>("assistView"), nullptr);
    EXPECT_NE(client.manager().pid(), service);
}

/// The overlay alone over a still of 2000 × 1500 pixels, shown at half size, so that a point of the view is two
/// pixels of the still.
class EdgeOverlay : public testing::Test {
protected:
    EdgeOverlay()
    {
        PageParamModel page;
        const PointList rightTop{{1000, 100}, {1010, 100}, {1020, 100}, {1400, 100}, {1960, 100}};
        const PointList rightBottom{{1000, 1400}, {1500, 1400}, {1960, 1400}};
        const PointList leftTop{{40, 100}, {500, 100}, {990, 100}};
        const PointList leftBottom{{40, 1400}, {50, 1400}, {500, 1400}, {990, 1400}};
        page.curves = {rightTop, rightBottom, leftTop, leftBottom};
        page.curves_points = page.curves;
        page.leftSide = {{50, 100}, {150, 900}};
        page.rightSide = {{1800, 100}, {1800, 1400}};
        page.centerSide = {{1000, 100}, {1000, 124}};
        overlay.emplace(page, QSize(2000, 1500));
        overlay->resize(1000, 750);
        overlay->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*overlay));
    }

    void choose(SKA3AssistView::Edge edge) { overlay->setEditing({LaserEditing::Target::EdgeCurves, edge + 1}); }
    const PointList& pointsOf(SKA3AssistView::Edge edge) const { return overlay->curves_points(edge); }

    std::optional<SKA3AssistView> overlay;
};

TEST_F(EdgeOverlay, APressTakesThePointWhoseSquareHoldsIt)
{
    using Edge = SKA3AssistView::Edge;
    struct Case {
        const char* what;
        Edge edge;
        QPoint press; ///< In the view.
        QPointF pressedPx;
        int taken; ///< The point that goes to the mouse, or -1 for none.
    };
    const Case cases[] = {
        // Three points 6 view points apart, pressed halfway between the first two: the last under it is taken.
        {"a short line's last point", Edge::CentreLine, {500, 53}, {1000, 112}, 1},
        // Five points, and four: the first under the press, though the second lies nearer.
        {"a curve's first point", Edge::RightTop, {507, 50}, {1000, 100}, 0},
        {"the first point of four", Edge::LeftBottom, {24, 700}, {40, 1400}, 0},
        {"beside the square", Edge::RightSide, {908, 375}, {1800, 750}, -1},
        {"the corner of a square", Edge::RightSide, {907, 382}, {1800, 750}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.edge);
        const PointList before = pointsOf(c.edge);
        const QPoint to = c.press + QPoint(0, 10);
        drag(&*overlay, c.press, to);
        PointList expected = before;
        if (c.taken >= 0)
            expected[c.taken] = QPointF(to) * 2;
        // A side line's middle point carries the whole line.
        if (c.taken == 1 && c.edge != Edge::RightTop) {
            expected[0] += expected[1] - before[1];
            expected[2] += expected[1] - before[1];
        }
        EXPECT_EQ(pointsOf(c.edge), expected);
        EXPECT_EQ(before[c.taken < 0 ? 1 : c.taken], c.pressedPx);
    }
}

TEST_F(EdgeOverlay, ARedrawnEdgeBecomesTheServicesCurveAtItsThirdPointAndTakesFifteenAtMost)
{
    overlay->setEditing({.target = LaserEditing::Target::EdgeCurves,
                         .line = SKA3AssistView::RightTop + 1,
                         .pointMode = LaserEditing::PointMode::Redraw});
    const auto drawnLine = [this] { return overlay->saveLineModelConfig().curves[0]; };
    const PointList pageOwn = drawnLine();
    for (int click = 0; click < 16; ++click) {
        QTest::mouseClick(&*overlay, Qt::LeftButton, {}, QPoint(520 + 25 * click, 200 + 2 * click));
        if (click == 2) {
            // The third point asks the service for a curve through all of them.
            EXPECT_TRUE(waitUntil([&] { return drawnLine().size() > 3 && drawnLine() != pageOwn; }))
                << drawnLine().size();
            EXPECT_EQ(drawnLine().front(), QPointF(1040, 400));
        }
    }
    ASSERT_EQ(pointsOf(SKA3AssistView::RightTop).size(), 15);
    EXPECT_EQ(pointsOf(SKA3AssistView::RightTop).back(), QPointF(2 * (520 + 25 * 14), 2 * (200 + 2 * 14)));
}

TEST_F(EdgeOverlay, ASideLineFollowsItsMiddlePointAndItsMiddleFollowsAnEnd)
{
    choose(SKA3AssistView::LeftSide);
    ASSERT_EQ(pointsOf(SKA3AssistView::LeftSide), PointList({{50, 100}, {100, 500}, {150, 900}}));
    // Carried left by 80 pixels, the line stops at the still's edge; the middle point stays under the mouse.
    drag(&*overlay, {50, 250}, {10, 250});
    EXPECT_EQ(pointsOf(SKA3AssistView::LeftSide), PointList({{0, 100}, {20, 500}, {70, 900}}));
    // An end dragged alone puts the middle point back in the middle.
    drag(&*overlay, {35, 450}, {35, 749});
    EXPECT_EQ(pointsOf(SKA3AssistView::LeftSide), PointList({{0, 100}, {35, 799}, {70, 1498}}));
    EXPECT_EQ(overlay->saveLineModelConfig().leftSide, PointList({{0, 100}, {70, 1498}}));
}

TEST_F(EdgeOverlay, PointsAreMarkedByOutlines)
{
    const auto marked = [this](QPoint at) {
        const QColor colour = overlay->grab().toImage().pixelColor(at);
        return colour.red() > 200 && colour.blue() < 150;
    };
    struct Case {
        SKA3AssistView::Edge edge;
        QPoint at;
        bool marked;
    };
    // The right side's middle point is at (900, 375) in the view, the right top edge's last point at (980, 50).
    const Case cases[] = {
        {SKA3AssistView::RightSide, {907, 367}, true},  // a square's corner
        {SKA3AssistView::RightSide, {904, 371}, false}, // inside it, beside the line
        {SKA3AssistView::RightTop, {980, 42}, true},    // a circle's top
        {SKA3AssistView::RightTop, {980, 46}, false},   // inside it, above the line
        {SKA3AssistView::RightTop, {987, 43}, false},   // the corner of its square
    };
    for (const Case& c : cases) {
        choose(c.edge);
        EXPECT_EQ(marked(c.at), c.marked) << c.at.x() << ", " << c.at.y();
    }
}

/// The panel of a spread corrected by its edges, whose picture of the spread is numbered like the overlay's edges.
TEST(EdgePicker, AClickOnAnEdgesNumberChoosesItAndOffersTheWaysToEditIt)
{
    // The picture maps the spread, which does not mirror in a right-to-left language.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    SKAssistantPanelView panel(true);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto* picker = panel.findChild<SKAssistIconView*>("A3laser");
    ASSERT_TRUE(picker);
    QList<LaserEditing> chosen;
    QObject::connect(&panel, &SKAssistantPanelView::editingChosen,
                     [&](const LaserEditing& editing) { chosen << editing; });
    const auto offered = [&](const char* name) { return panel.findChild<QWidget*>(name)->isVisible(); };
    const auto isOrange = [picker](QPoint at) {
        const QColor colour = picker->grab().toImage().pixelColor(at);
        return colour.red() > colour.blue() + 60;
    };
    // The centre line, below its number.
    const QPoint onCentreLine(58, 70);

    const auto darkColumns = [picker](QRect area) {
        const QImage shown = picker->grab().toImage();
        QList<int> columns;
        for (int x = area.left(); x <= area.right(); ++x) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                if (shown.pixelColor(x, y).red() < 80) {
                    columns << x;
                    break;
                }
            }
        }
        return columns;
    };
    // The "1" stands in the gap of its edge, left of the spine, and not at the far end of its area.
    const QList<int> one = darkColumns({4, 0, 55, 18});
    ASSERT_FALSE(one.isEmpty());
    EXPECT_GE(one.front(), 26);
    EXPECT_LE(one.back(), 38);

    EXPECT_EQ(picker->index(), SKAssistIconView::kNoEdge);
    EXPECT_FALSE(offered("pointMoveButton"));
    EXPECT_FALSE(offered("redrawPointButton"));
    EXPECT_FALSE(isOrange(onCentreLine));
    // Between the numbers, in the middle of the left page.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(30, 48));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(picker->index(), SKAssistIconView::kNoEdge);

    struct Case {
        QPoint at; ///< In the number's area, with y downwards from the top of the picture, 99 points high.
        int edge;
        bool mayRedraw;
    };
    const Case cases[] = {
        {{30, 9}, SKA3AssistView::LeftTop, true},      {{90, 9}, SKA3AssistView::RightTop, true},
        {{9, 48}, SKA3AssistView::LeftSide, false},    {{109, 48}, SKA3AssistView::RightSide, false},
        {{30, 88}, SKA3AssistView::LeftBottom, true},  {{90, 88}, SKA3AssistView::RightBottom, true},
        {{59, 48}, SKA3AssistView::CentreLine, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        QTest::mouseClick(picker, Qt::LeftButton, {}, c.at);
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_EQ(chosen.back().target, LaserEditing::Target::EdgeCurves);
        EXPECT_EQ(chosen.back().line, c.edge + 1);
        EXPECT_EQ(chosen.back().pointMode, LaserEditing::PointMode::Move);
        EXPECT_EQ(picker->index(), c.edge);
        EXPECT_TRUE(offered("pointMoveButton"));
        EXPECT_EQ(offered("redrawPointButton"), c.mayRedraw);
    }
    EXPECT_TRUE(isOrange(onCentreLine));

    // The keys choose too: a number, then the edge before it.
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_2);
    EXPECT_EQ(chosen.back().line, SKA3AssistView::RightTop + 1);
    QTest::keyClick(picker, Qt::Key_Left);
    EXPECT_EQ(chosen.back().line, SKA3AssistView::LeftTop + 1);
    EXPECT_FALSE(isOrange(onCentreLine));
}

} // namespace
} // namespace skrim::test
