#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Scanner/Editor/Correction/CornerAssistView.h"
#include "app/Scanner/Editor/Correction/LaserAssistView.h"
#include "app/Scanner/Editor/Correction/SKAssistPreviewController.h"
#include "app/Scanner/PageSheet/PagePicture.h"
#include "platform/SafeFile.h"
#include "simulator/scene/Pages.h"
#include "tests/app/Scanner/Editor/EditorFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace skrim::test {
namespace {

const LineConfModel& editedLines()
{
    return waitForShown<SKAssistView>()->saveLineModelConfig();
}

int printedNumber(const ImageModelPtr& entry)
{
    QImage page = loadImage(entry->filePath).convertToFormat(QImage::Format_BGR888);
    return sim::readPageNumber(cv::Mat(page.height(), page.width(), CV_8UC3, page.bits(), size_t(page.bytesPerLine())))
        .value_or(-1);
}

QImage previewedCorrection(EditorApp& app)
{
    app.press("assistPreview");
    auto* picture = waitForShown<SKAssistPreviewController>()->findChild<PagePicture*>();
    EXPECT_TRUE(waitUntil([picture] { return !picture->image().isNull(); }));
    QImage image = picture->image();
    app.press("confirm");
    return image;
}

TEST(Correction, CornersDraggedOntoAQuadrilateralGiveThatRegionRectified)
{
    EditorApp app;
    const ImageModelPtr entry = app.scan({.kind = sim::SceneKind::Sheet, .page = 1});
    const QByteArray original = app.bytes();

    // A page in perspective, painted into the still beside the sheet's middle.
    const QPolygonF corners({{1500, 700}, {2700, 900}, {2800, 2600}, {1400, 2400}});
    const QImage page = markedPage();
    QImage still = loadImage(entry->originalImagePath);
    QTransform perspective;
    ASSERT_TRUE(QTransform::quadToQuad(QPolygonF({{0, 0}, {1200, 0}, {1200, 1600}, {0, 1600}}), corners, perspective));
    QPainter painter(&still);
    painter.setTransform(perspective);
    painter.drawImage(0, 0, page);
    painter.end();
    makeFile(entry->originalImagePath, encodeJpeg(still));

    app.press("auxiliaryBtn");
    app.press("editorConfirm");
    EXPECT_TRUE(app.bytes() == original) << "nothing was moved";

    app.press("auxiliaryBtn");
    const PointList found = editedLines().rectPoints;
    app.dragOnPage(found[0], found[0] + QPointF(100, 100));
    app.dragOnPage({2300, 1700}, {2000, 1500});
    EXPECT_EQ(editedLines().rectPoints.mid(1), found.mid(1)) << "only the handle under the press moves";
    app.dragOnPage((found[1] + found[2]) / 2, (found[1] + found[2]) / 2 + QPointF(-300, 200));
    EXPECT_NEAR(editedLines().rectPoints[2].x(), found[2].x() - 300, 10);
    EXPECT_EQ(editedLines().rectPoints[2].y(), found[2].y());
    for (int corner = 0; corner < 4; ++corner)
        app.dragOnPage(editedLines().rectPoints[corner], corners[corner]);

    const auto expectRectified = [&](const QImage& result) {
        const QRect marker = markerIn(result.scaled(page.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        EXPECT_LT((marker.topLeft() - markerIn(page).topLeft()).manhattanLength(), 12);
        EXPECT_LT((marker.bottomRight() - markerIn(page).bottomRight()).manhattanLength(), 12);
    };
    expectRectified(previewedCorrection(app));
    EXPECT_TRUE(app.bytes() == original && entry->paramModel.pageRectPoints == found);

    app.press("editorConfirm");
    expectRectified(app.saved());
    const QByteArray corrected = app.bytes();
    ASSERT_TRUE(waitUntil([&] { return !app.preview().backupPath().isEmpty(); }));
    app.press("resetBtn");
    app.press("confirm");
    EXPECT_TRUE(app.bytes() == corrected);
    EXPECT_EQ(QDir(appResetDirectory()).entryList(QDir::Files), QStringList{"editor_reset.jpg"});

    makeFile(entry->originalImagePath, "unreadable");
    app.press("auxiliaryBtn");
    EXPECT_TRUE(app.dismissWarning().contains("cannot be corrected"));
    EXPECT_EQ(app.preview().image(), app.saved());
}

TEST(Correction, UselessCornersAreResetOnceAndOnlyWhenThereIsRoom)
{
    CornerAssistView view(PageParamModel(), {2000, 1000});
    view.resize(4, 2);
    view.grab();
    EXPECT_FALSE(view.isAP());
    view.resize(200, 100);
    view.grab();
    EXPECT_EQ(view.saveLineModelConfig().rectPoints, PointList({{50, 50}, {1900, 50}, {1900, 950}, {50, 950}}));
}

TEST(Correction, ASideDraggedOutOfTheViewAndBackStaysUnderTheMouse)
{
    PageParamModel page;
    page.pageRectPoints = {{500, 200}, {1500, 200}, {1500, 800}, {500, 800}};
    CornerAssistView view(page, {2000, 1000});
    view.resize(200, 100);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto send = [&](QTest::MouseAction action, Qt::MouseButton button, QPoint point) {
        QTest::mouseEvent(action, view.windowHandle(), button, {}, point);
    };
    // The left side's handle, carried left, past the view's edge and back into it.
    send(QTest::MousePress, Qt::LeftButton, {50, 50});
    for (const QPoint point : {QPoint(30, 50), QPoint(-10, 50), QPoint(-40, 50), QPoint(20, 50)})
        send(QTest::MouseMove, Qt::NoButton, point);
    send(QTest::MouseRelease, Qt::LeftButton, {20, 50});
    const PointList& corners = view.saveLineModelConfig().rectPoints;
    EXPECT_EQ(corners, PointList({{200, 200}, {1500, 200}, {1500, 800}, {200, 800}}));
}

TEST(Correction, LaserPointsAndTheCentreLineStopShortOfTheEdges)
{
    // Three points ask the image service for no curve. The view shows a tenth of the still.
    PageParamModel page;
    page.processMode = SKImageProcessingMethod::FacingPages;
    page.leftTop = {{200, 500}, {600, 480}, {1000, 470}};
    page.centLineTop = {1000, 0};
    page.centLineBottom = {1000, 1000};
    LaserAssistView view(page, {2000, 1000});
    view.resize(200, 100);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const LineConfModel& lines = view.saveLineModelConfig();

    // Each drag passes its middle first: a step that is refused leaves the point where the step before it put it.
    view.setEditing({.target = LaserEditing::Target::LaserLines, .line = 1});
    drag(&view, {20, 50}, {4, 50});
    EXPECT_EQ(lines.leftTop[0], QPointF(120, 500)) << "5 points from the left edge at the least";
    drag(&view, {12, 50}, {5, 50});
    EXPECT_EQ(lines.leftTop[0], QPointF(50, 500));
    EXPECT_EQ(lines.leftTop.mid(1), page.leftTop.mid(1));
    drag(&view, {100, 48}, {190, 48});
    EXPECT_EQ(lines.leftTop[2], QPointF(1900, 480));
    drag(&view, {190, 48}, {195, 48});
    EXPECT_LT(lines.leftTop[2].x(), 1950) << "5 points from the right edge is already outside";
    drag(&view, {lines.leftTop[2].toPoint() / 10}, {194, 48});
    EXPECT_EQ(lines.leftTop[2], QPointF(1940, 480));

    view.setEditing({.target = LaserEditing::Target::CentreLine});
    drag(&view, {100, 5}, {18, 5});
    EXPECT_EQ(lines.centLineTop, QPointF(590, 0)) << "20 points from the left edge at the least";
    drag(&view, {59, 5}, {20, 5});
    EXPECT_EQ(lines.centLineTop, QPointF(200, 0));
    drag(&view, {100, 95}, {186, 95});
    EXPECT_EQ(lines.centLineBottom, QPointF(1430, 1000)) << "15 points from the right edge at the least";
    drag(&view, {143, 95}, {185, 95});
    EXPECT_EQ(lines.centLineBottom, QPointF(1850, 1000));
}

TEST(Correction, ARedrawnLaserLineTakesTenPointsAtMost)
{
    PageParamModel page;
    page.processMode = SKImageProcessingMethod::FacingPages;
    page.leftTop = {{200, 500}, {600, 480}, {1000, 470}};
    LaserAssistView view(page, {2000, 1000});
    view.resize(200, 100);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setEditing(
        {.target = LaserEditing::Target::LaserLines, .line = 1, .pointMode = LaserEditing::PointMode::Redraw});
    EXPECT_TRUE(view.saveLineModelConfig().leftTop.isEmpty()) << "redrawing starts from nothing";
    for (int click = 0; click < 12; ++click)
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10 + 15 * click, 50));
    const PointList& drawn = view.saveLineModelConfig().leftTop;
    ASSERT_EQ(drawn.size(), 10);
    EXPECT_EQ(drawn.back(), QPointF(1450, 500));
}

TEST(Correction, ALaserLineShowsItsCurveFromFourControlPointsOn)
{
    // The page's top line has three points, its middle line four, along the same rows of the still.
    PageParamModel page;
    page.processMode = SKImageProcessingMethod::FacingPages;
    page.leftTop = {{100, 200}, {500, 180}, {900, 200}};
    page.leftMiddle = {{100, 600}, {400, 580}, {700, 580}, {900, 600}};
    LaserAssistView view(page, {1000, 800});
    view.resize(500, 400);
    const auto redPixelsInRows = [&view](int top, int bottom) {
        const QImage shown = view.grab().toImage();
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += QColor(shown.pixel(x, y)) == QColor(Qt::red);
        return count;
    };
    EXPECT_TRUE(waitUntil([&] { return redPixelsInRows(280, 310) > 100; })) << "the middle line's curve";
    EXPECT_EQ(redPixelsInRows(80, 110), 0) << "no curve through three points";
}

TEST(Correction, ThePreviewShowsTheHalvesSideBySideInProportionOrTheOneThatIsThere)
{
    const QTemporaryDir folder;
    const QString left = folder.filePath("left.jpg"), right = folder.filePath("right.jpg");
    const QString gone = folder.filePath("gone.jpg");
    const auto page = [](QSize size, Qt::GlobalColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return encodeJpeg(image);
    };
    makeFile(left, page({300, 400}, Qt::red));
    makeFile(right, page({200, 400}, Qt::blue));
    QWidget window;
    window.resize(1000, 800);
    window.show();

    // Across the middle row: the runs of red ('r') and blue ('b') and of the rest ('-'), and the widths of each colour
    // by the picture's height. Both halves are as high as the picture, the left one first, 10 pixels apart.
    const struct {
        QStringList paths;
        QString runs;
        qreal redWidth, blueWidth;
        int gapPx;
    } cases[] = {
        {{left, right}, "r-b", 0.75, 0.5, 10},
        {{left, gone}, "r", 0.75, 0, 0},
        {{gone, right}, "b", 0, 0.5, 0},
    };
    for (const auto& [paths, runs, redWidth, blueWidth, gapPx] : cases) {
        SCOPED_TRACE(runs.toStdString());
        auto* sheet = new SKAssistPreviewController(&window, paths);
        sheet->open();
        const auto* picture = sheet->findChild<PagePicture*>();
        ASSERT_TRUE(waitUntil([picture] { return !picture->image().isNull(); }));
        const QImage shown = picture->image();
        QString seen;
        int red = 0, blue = 0;
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, shown.height() / 2);
            const QChar colour = pixel.red() > 180 && pixel.blue() < 80   ? u'r'
                                 : pixel.blue() > 180 && pixel.red() < 80 ? u'b'
                                                                          : u'-';
            red += colour == u'r';
            blue += colour == u'b';
            if (seen.isEmpty() || seen.back() != colour)
                seen += colour;
        }
        EXPECT_EQ(seen, runs);
        EXPECT_NEAR(qreal(red) / shown.height(), redWidth, 0.01);
        EXPECT_NEAR(qreal(blue) / shown.height(), blueWidth, 0.01);
        EXPECT_NEAR(shown.width() - red - blue, gapPx, 2);
        sheet->reject();
    }
}

TEST(Correction, TheCentreLineAndARedrawnLaserLineRewriteBothHalves)
{
    EditorApp app;
    const ImageModelPtr left = app.scan({});
    const ImageModelPtr right = left->right();
    ASSERT_TRUE(right);
    app.clickRow(1);
    app.waitUntilAtRest();
    app.press("colorBtn");
    app.press("panelColorMode103");
    app.press("editorConfirm");
    app.clickRow(0);
    app.waitUntilAtRest();
    const auto files = [&] { return QList{fileBytes(left->filePath), fileBytes(right->filePath)}; };
    const QList<QByteArray> before = files();
    const int gapBefore = left->pixelWidth - right->pixelWidth;

    // Lines that are missing are found again.
    left->paramModel.leftTop.clear();
    app.press("auxiliaryBtn");
    // A copy, since the drags below change the lines.
    const LineConfModel found = editedLines(); // NOLINT(performance-unnecessary-copy-initialization)
    ASSERT_GE(found.leftTop.size(), 4);
    EXPECT_FALSE(waitForShown<SKAssistView>()->isAP());

    app.press("assistLine1");
    const QPointF shift(16, 0), inwards(0, 10);
    app.dragOnPage(found.centLineTop + inwards, found.centLineTop + inwards + shift);
    app.dragOnPage(found.centLineBottom - inwards, found.centLineBottom - inwards + shift);
    EXPECT_NEAR(editedLines().centLineBottom.x(), found.centLineBottom.x() + shift.x(), 3);
    EXPECT_EQ(editedLines().centLineTop.y(), found.centLineTop.y());

    app.press("assistLine2");
    app.press("laserLine1");
    app.press("redrawPointButton");
    app.press("editorConfirm");
    EXPECT_EQ(app.dismissWarning(), "The left page needs all three laser lines.");
    for (const QPointF& point : found.leftTop)
        app.clickOnPage(point);
    EXPECT_EQ(editedLines().leftTop.size(), std::min<qsizetype>(found.leftTop.size(), 10));
    EXPECT_EQ(editedLines().rightTop, found.rightTop);

    const QImage pair = previewedCorrection(app);
    EXPECT_GT(pair.width(), pair.height());
    EXPECT_TRUE(files() == before);

    // A copy, since confirming ends the tool that holds the lines.
    const LineConfModel edited = editedLines(); // NOLINT(performance-unnecessary-copy-initialization)
    app.press("editorConfirm");
    EXPECT_TRUE(files()[0] != before[0] && files()[1] != before[1]);
    EXPECT_GT(left->pixelWidth - right->pixelWidth, gapBefore + 40) << "the split has moved to the right";
    EXPECT_EQ(std::pair(printedNumber(left), printedNumber(right)), std::pair(2, 3));
    EXPECT_EQ(std::pair(right->imageColorMode, right->colorSpace), std::pair(SKImageColorMode::None, QString("RGB")));
    EXPECT_EQ(right->paramModel.leftTop, edited.leftTop);
}

/// What the child has saved of the spread, a line for each correction.
QString savedHalvesFile()
{
    return QDir::home().filePath("saved-halves");
}

QByteArray halvesOf(const ImageModelPtr& left)
{
    const auto hash = [](const QString& path) {
        return QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1).toHex();
    };
    return hash(left->filePath) + ' ' + hash(left->right()->filePath);
}

/// The child of the test below: moves the centre line of a spread to and fro and saves, until it is killed.
void correctASpreadUntilKilled()
{
    EditorApp app;
    const ImageModelPtr left = app.scan({});
    QFile saved(savedHalvesFile());
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (double shift = 16;; shift = -shift) {
        saved.write(halvesOf(left) + "\n");
        saved.flush();
        app.press("auxiliaryBtn");
        const QPointF top = editedLines().centLineTop + QPointF(0, 10);
        app.press("assistLine1");
        app.dragOnPage(top, top + QPointF(shift, 0));
        app.press("editorConfirm");
        app.waitUntilAtRest();
    }
}

/// Both halves of a spread are made again by a correction: the application killed at any moment leaves both as they
/// were or both as the correction made them, whole, and still a pair.
TEST(Correction, AKillAtAnyMomentLeavesBothHalvesFromOneCorrection)
{
    if (isChildRun())
        return correctASpreadUntilKilled();
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
        QFile::remove(savedHalvesFile());
        ASSERT_TRUE(killChildRun([] { return QFileInfo(savedHalvesFile()).size() > 0; },
                                 std::chrono::milliseconds(500 + random.bounded(4000))))
            << "it was to go on until it was killed";

        EditorApp app({.continuesLastRun = true});
        if (waitUntil([] { return findShown<SKWarningViewController>() != nullptr; }, std::chrono::seconds(5)))
            app.press("confirm");
        ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
        ASSERT_EQ(app.list().size(), 2);
        const ImageModelPtr left = app.list().at(0);
        ASSERT_EQ(left->right(), app.list().at(1)) << "still a pair";
        for (const ImageModelPtr& half : app.list().entries())
            EXPECT_TRUE(fileBytes(half->filePath).endsWith("\xFF\xD9")) << "whole: " << half->fileName.toStdString();
        EXPECT_EQ(std::pair(printedNumber(left), printedNumber(left->right())), std::pair(2, 3));
        // Both halves are those of the last correction that was through, or both are new.
        const QList<QByteArray> saved = fileBytes(savedHalvesFile()).trimmed().split('\n');
        const QList<QByteArray> last = saved.last().split(' '), now = halvesOf(left).split(' ');
        EXPECT_EQ(last[0] == now[0], last[1] == now[1]) << "after " << saved.size() - 1 << " corrections";
        const QString folder = QFileInfo(left->filePath).path();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), app.names()) << "nothing half-written is left";
    }
    QFile::remove(savedHalvesFile());
}

TEST(Correction, AFailedSaveOfAPairSaysWhetherAHalfIsNew)
{
    EditorApp app;
    const ImageModelPtr left = app.scan({});
    const QString first = left->filePath;
    const QString second = left->right()->filePath;
    app.press("auxiliaryBtn");
    const QPointF top = editedLines().centLineTop + QPointF(0, 10);
    app.press("assistLine1");
    app.dragOnPage(top, top + QPointF(16, 0));

    // The second half cannot be replaced; then, the second time, the first cannot be put back either.
    int renamesOfFirst = 0;
    setFileFaultHook([&](FileOperation operation, const QString& path) {
        if (operation != FileOperation::Rename)
            return 0;
        return path == second || (path == first && ++renamesOfFirst == 4) ? ENOSPC : 0;
    });
    const auto guard = qScopeGuard([] { setFileFaultHook({}); });
    const QByteArray before = fileBytes(first);
    app.press("editorConfirm");
    EXPECT_TRUE(app.dismissWarning().startsWith("The change could not be saved. The page is as it was."));
    EXPECT_TRUE(fileBytes(first) == before);

    app.press("editorConfirm");
    const QString warning = app.dismissWarning();
    EXPECT_TRUE(warning.startsWith("Not all of the change could be saved.")) << warning.toStdString();
    EXPECT_TRUE(warning.contains(first + " has been changed")) << warning.toStdString();
    EXPECT_TRUE(fileBytes(first) != before);
}

TEST(Correction, LinesThatCannotFlattenThePageChangeNothing)
{
    EditorApp app;
    const ImageModelPtr left = app.scan({});
    const auto state = [&] {
        return std::tuple(fileBytes(left->filePath), fileBytes(left->right()->filePath), fileBytes(left->workPath),
                          fileBytes(left->cutTempPath), left->paramModel);
    };
    app.press("auxiliaryBtn");
    const auto before = state();
    app.press("assistLine2");
    app.press("laserLine2");
    app.press("redrawPointButton");
    for (int point = 0; point < 4; ++point)
        app.clickOnPage({400, 500});

    for (const char* button : {"assistPreview", "editorConfirm"}) {
        app.press(button);
        EXPECT_TRUE(app.dismissWarning().contains("could not be")) << button;
        EXPECT_TRUE(state() == before && findShown("assistView"));
    }
}

TEST(Correction, ADraggedLineFollowsWhileThePageServiceIsStuck)
{
    EditorApp app;
    app.scan({});
    app.press("auxiliaryBtn");
    app.press("assistLine2");
    app.press("laserLine5");

    const pid_t pageService = RastraClient::serviceClient().manager().pid();
    ASSERT_GT(pageService, 0);
    // Held: the client ends a service that stands still and reaps it, and its id may be another program's by the end.
    const HeldProcess held(pageService);
    ASSERT_TRUE(stopChild(pageService));
    const auto resume = qScopeGuard([&held] { held.signal(SIGCONT); });

    auto* view = waitForShown<SKAssistView>();
    const QPointF from = editedLines().rightMiddle.last();
    app.dragOnPage(from, from + QPointF(0, 150));
    EXPECT_NEAR(editedLines().rightMiddle.last().y(), from.y() + 150, 3);
    EXPECT_TRUE(editedLines().curveChanged);

    // Half-way to the moved handle there is nothing to be seen but the new curve.
    app.waitUntilAtRest();
    const QImage shown = view->grab().toImage();
    const int row = int((from.y() + 100) * view->scale());
    bool crossesRow = false;
    for (int x = 0; x < shown.width(); ++x)
        crossesRow |= shown.pixelColor(x, row) == QColor(0xFF, 0x97, 0x3A);
    EXPECT_TRUE(crossesRow);
}

TEST(Correction, TheArrowKeysMoveTheChoiceOverTheLaserLinesOfBothPages)
{
    EditorApp app;
    app.scan({});
    app.press("auxiliaryBtn");
    app.press("assistLine2");
    app.press("laserLine3");
    QWidget* window = findShown("laserLine3")->window();
    findShown("laserLine3")->setFocus();
    const struct {
        Qt::Key key;
        const char* chosen;
    } steps[] = {{Qt::Key_Down, "laserLine4"}, {Qt::Key_Right, "laserLine5"}, {Qt::Key_Up, "laserLine4"},
                 {Qt::Key_Left, "laserLine3"}, {Qt::Key_Up, "laserLine2"},    {Qt::Key_Up, "laserLine1"},
                 {Qt::Key_Up, "laserLine6"},   {Qt::Key_Down, "laserLine1"}};
    for (const auto& [key, chosen] : steps) {
        pressKey(window, key);
        auto* radio = findShown<QAbstractButton>(chosen);
        EXPECT_TRUE(radio->isChecked()) << chosen;
        EXPECT_EQ(window->focusWidget(), radio) << chosen;
        EXPECT_TRUE(findShown("pointMoveButton")->isEnabled()) << chosen;
    }
    const int checked = int(std::ranges::count_if(
        findShown("laserLine1")->parentWidget()->findChildren<QAbstractButton*>(), [](const QAbstractButton* button) {
            return button->objectName().startsWith("laserLine") && button->isChecked();
        }));
    EXPECT_EQ(checked, 1);
}

/// In a right-to-left language the window mirrors, but the line picker maps the spread in the picture, which does
/// not: the left page's lines stay on the left.
TEST(Correction, TheLinePickerKeepsTheSpreadsSidesInArabic)
{
    EditorApp app({"ar"});
    app.scan({});
    app.press("auxiliaryBtn");
    app.press("assistLine2");
    const auto left = [](const char* name) {
        const QWidget* radio = waitForShown(name);
        return radio->mapTo(radio->window(), QPoint()).x();
    };
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_LT(left("laserLine1"), left("laserLine4"));
    EXPECT_LT(left("laserLine3"), left("laserLine6"));
}

} // namespace
} // namespace skrim::test
