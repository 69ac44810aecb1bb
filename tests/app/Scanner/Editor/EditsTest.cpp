#include "app/BaseClass/Window/SKMainViewController.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Common/Imaging/ReadBarcodes.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Managers/Network/Account.h"
#include "app/Scanner/Editor/Filters/SKQualityPanelView.h"
#include "app/Scanner/Editor/Rotate/Rotation.h"
#include "app/Scanner/FileList/List/FileListView.h"
#include "platform/Installation.h"
#include "platform/SafeFile.h"
#include "tests/app/Scanner/Editor/EditorFixture.h"
#include "tests/support/AddressChecks.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QClipboard>
#include <QColorSpace>
#include <QLabel>
#include <QLineEdit>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>
#include <QWheelEvent>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <random>

namespace skrim::test {
namespace {

/// A point of the window is nearly three pixels of the page.
constexpr int kMouseErrorPx = 4;

testing::AssertionResult isNear(QPoint point, QPoint expected, int tolerance = kMouseErrorPx)
{
    if (std::abs(point.x() - expected.x()) <= tolerance && std::abs(point.y() - expected.y()) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << point.x() << ", " << point.y();
}

class Editor : public testing::Test {
protected:
    Editor()
    {
        app.import({markedPage(1), markedPage(2)});
        original = app.bytes();
    }
    ~Editor() override { setFileFaultHook({}); }

    QImage shown() { return app.preview().image(); }
    QPoint shownMarker() { return markerIn(shown()).center(); }

    void saveTurn(const char* button)
    {
        app.press("rotateBtn");
        app.press(button);
        app.expectConfirmWrites(shown());
    }

    void showRow(int row)
    {
        app.clickRow(row);
        app.waitUntilAtRest();
    }

    EditorApp app;
    QByteArray original;
};

TEST_F(Editor, TurnsAndFlipsWriteWhatWasShown)
{
    // Each starts from the one before.
    const std::pair<const char*, QPoint> steps[] = {{"leftRotateButton", {320, 900}},
                                                    {"horizontalRotateButton", {1280, 900}},
                                                    {"verticalRotateButton", {1280, 300}},
                                                    {"rightRotateButton", {900, 1280}},
                                                    {"turnRoundRotateButton", {300, 320}}};
    for (const auto& [button, marker] : steps) {
        saveTurn(button);
        EXPECT_TRUE(isNear(markerIn(app.saved()).center(), marker, 2)) << button;
    }
}

TEST_F(Editor, FreeAnglesAreAnticlockwiseAndDoNotAddUp)
{
    for (const int row : {0, 1}) {
        showRow(row);
        app.press("rotateBtn");
        auto* field = waitForShown<QLineEdit>("angleInput");
        if (row == 0) {
            for (const auto& [typed, kept] : {std::pair{"12a", "12"}, {"1000", "100"}, {"3.5", "35"}, {"-", "-"}}) {
                typeInto(field, typed);
                EXPECT_EQ(field->text(), kept);
            }
            // A letter typed into the middle leaves what is turned by, as a number would be read in it. The page is
            // taken once the turns typed above have come, the last by nothing.
            app.waitUntilAtRest();
            const QImage page = shown();
            typeInto(field, "12");
            pressKey(field, Qt::Key_Home);
            pressKey(field, Qt::Key_Right);
            typeText(field, "e");
            EXPECT_TRUE(app.waitForShownSize(rotateImage(page, 1).size()));
            EXPECT_EQ(field->text(), "1");
            typeInto(field, "30");
            app.press("angleInputPlus");
        }
        typeInto(field, "30");
        // (-300, -480) from the middle, turned by 30 degrees, on a canvas of 1839 x 1985.
        EXPECT_TRUE(app.waitForShownSize({1839, 1985}));
        EXPECT_TRUE(isNear(shownMarker(), {420, 727}, 2));
        EXPECT_EQ(shown().pixelColor(5, 5), QColor(Qt::white));
        app.expectConfirmWrites(shown());
    }
}

TEST_F(Editor, ConfirmingAtOnceWaitsForTheLastTurn)
{
    app.press("rotateBtn");
    for (const char* button : {"leftRotateButton", "leftRotateButton", "editorConfirm"})
        findShown<QAbstractButton>(button)->click();
    app.waitUntilAtRest();
    EXPECT_TRUE(isNear(markerIn(app.saved()).center(), {900, 1280}, 2));
}

// Many quick turns add up to what they come to, to the pixel.
TEST_F(Editor, ManyTurnsComeToTheirSum)
{
    const QImage page = shown();
    app.press("rotateBtn");
    for (int turn = 0; turn < 41; ++turn)
        findShown<QAbstractButton>(turn % 3 == 0 ? "rightRotateButton" : "leftRotateButton")->click();
    app.waitUntilAtRest();
    // 27 turns to the left and 14 to the right: 13 to the left, which is one.
    const QImage turned = rotateImage(page, 90);
    EXPECT_EQ(shown(), turned);
    app.expectConfirmWrites(turned);
}

TEST_F(Editor, CropBlanksOrCutsWhatLiesOutsideTheBox)
{
    const QImage page = shown();
    app.press("clipBtn");
    app.dragOnPage({200, 200}, {800, 1000});
    app.press("editorConfirm");
    const QImage blanked = app.saved();
    const QRect inside(210, 210, 580, 780);
    EXPECT_LT(difference(blanked.copy(inside), page.copy(inside)), kJpegError);
    QImage outside = blanked;
    QPainter(&outside).fillRect(inside + (QMargins() + 20), Qt::white);
    QImage white = page;
    white.fill(Qt::white);
    EXPECT_LT(difference(outside, white), 0.01);

    showRow(1);
    app.press("clipBtn");
    app.press("cropType102");
    const QImage second = shown();
    app.dragOnPage({200, 200}, {800, 1000});
    app.press("editorConfirm");
    const QImage cut = app.saved();
    EXPECT_TRUE(isNear({cut.width(), cut.height()}, {600, 800}));
    const QPoint corner = markerIn(second).topLeft() - markerIn(cut).topLeft();
    EXPECT_TRUE(isNear(corner, {200, 200}));
    EXPECT_EQ(std::pair(app.entry()->DPIWidth, app.entry()->UUID), std::pair(240, QString("page-1")));
}

// The box keeps its pixels of the page through zooming, far in or far out, by the wheel or by a pinch.
TEST_F(Editor, ACropBoxDrawnOnAZoomedPageCutsThePixelsItCovers)
{
    const auto zoomBy = [this](int steps, bool pinch) {
        for (int step = 0; step < std::abs(steps); ++step) {
            const QPointF at = app.preview().rect().center();
            if (pinch) {
                QNativeGestureEvent gesture(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at,
                                            app.preview().mapToGlobal(at), steps > 0 ? 0.1 : -0.1, {}, {});
                QApplication::sendEvent(&app.preview(), &gesture);
            } else {
                QWheelEvent wheel(at, app.preview().mapToGlobal(at), {}, {0, steps > 0 ? 120 : -120}, {}, {},
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(&app.preview(), &wheel);
            }
        }
        app.waitUntilAtRest();
    };
    for (const auto& [steps, pinch] : {std::pair{6, false}, {-12, true}, {3, true}}) {
        SCOPED_TRACE(steps);
        showRow(steps < 0 ? 1 : 0);
        app.press("clipBtn");
        app.press("cropType102");
        const int fitted = app.preview().pictureRect().width();
        zoomBy(steps, pinch);
        const QRect frame = app.preview().pictureRect();
        EXPECT_EQ(frame.width() > fitted, steps > 0) << "zoomed";
        const QRectF seen = QRectF(frame & app.preview().rect()).translated(-frame.topLeft());
        const double pixelsPerPoint = double(shown().width()) / frame.width();
        const QRectF box(seen.topLeft() + QPointF(seen.width() * 0.3, seen.height() * 0.3), seen.size() * 0.3);
        app.dragOnPage(box.topLeft() * pixelsPerPoint, box.bottomRight() * pixelsPerPoint);
        const QSize expected = (box.size() * pixelsPerPoint).toSize();
        // Zooming after the box is drawn changes nothing of what it covers.
        zoomBy(-steps / 2, !pinch);
        app.press("editorConfirm");
        EXPECT_TRUE(isNear({app.saved().width(), app.saved().height()}, {expected.width(), expected.height()},
                           int(pixelsPerPoint) + kMouseErrorPx));
        app.press("resetBtn");
        app.press("confirm");
    }
}

TEST_F(Editor, ASaveInTheMiddleOfADragWritesTheBoxOnShow)
{
    app.press("clipBtn");
    app.press("cropType102");
    app.dragOnPage({100, 100}, {300, 300});
    QWidget* box = waitForShown("markingView");
    QTest::mousePress(box, Qt::LeftButton, {}, box->rect().center());
    QTest::mouseMove(box, box->rect().center() + QPoint(box->width() / 4, box->height() / 4));
    findShown<QAbstractButton>("editorConfirm")->click();
    QTest::mouseRelease(box, Qt::LeftButton);
    app.waitUntilAtRest();
    EXPECT_TRUE(isNear({app.saved().width(), app.saved().height()}, {300, 400}));
}

TEST_F(Editor, ASelectionIsCopiedMovedAndDeleted)
{
    app.press("selectorBtn");
    app.dragOnPage({200, 220}, {400, 420});
    pressKey(&app.preview(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_TRUE(isNear({copied.width(), copied.height()}, {200, 200}));
    EXPECT_TRUE(isNear(markerIn(copied).center(), {100, 100}));
    app.waitUntilAtRest();

    app.dragOnPage({300, 320}, {900, 1200});
    const QImage onScreen = app.preview().grab(app.preview().pictureRect()).toImage().scaled(shown().size());
    EXPECT_TRUE(isNear(markerIn(onScreen).center(), {900, 1200}, 2 * kMouseErrorPx));
    // A second box puts the first down.
    app.dragOnPage({200, 600}, {600, 800});
    pressKey(&app.preview(), Qt::Key_Delete);
    app.expectConfirmWrites(shown());
    const QImage page = app.saved();
    EXPECT_TRUE(isNear(markerIn(page).center(), {900, 1200}));
    EXPECT_TRUE(isNear(QPoint(markerIn(page).width(), markerIn(page).height()), {120, 120}, 2));
    EXPECT_GE(qGray(page.pixel(300, 320)), 254);
    EXPECT_GE(qGray(page.pixel(400, 700)), 254);
    EXPECT_EQ(app.list().size(), 2);

    app.press("selectorBtn");
    app.dragOnPage({800, 1100}, {1000, 1300});
    app.dragOnPage({900, 1200}, {600, 1400});
    app.press("editorConfirm");
    EXPECT_TRUE(isNear(markerIn(app.saved()).center(), {600, 1400}, 2 * kMouseErrorPx));
}

// Pages of another kind or size than a scan's go through every edit that keeps pixels.
TEST(EditorPages, GreyTinyAndThinPagesAreTurnedCutAndMovedWhole)
{
    const QImage grey = markedPage(1).convertToFormat(QImage::Format_Grayscale8);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::black);
    QImage thin(1, 40, QImage::Format_RGB32);
    thin.fill(Qt::black);
    for (const QImage& page : {grey, dot, thin}) {
        SCOPED_TRACE(testing::Message() << page.size().width() << "x" << page.size().height());
        EditorApp app;
        app.import({page});
        ASSERT_EQ(app.preview().image().size(), page.size());
        app.press("rotateBtn");
        typeInto(waitForShown<QLineEdit>("angleInput"), "30");
        EXPECT_TRUE(app.waitForShownSize(rotateImage(page, 30).size())) << "turned by 3 degrees only";
        const QImage turned = app.preview().image();
        app.expectConfirmWrites(turned, 4);
        EXPECT_EQ(app.list().size(), 1);

        app.press("rotateBtn");
        app.press("leftRotateButton");
        app.expectConfirmWrites(app.preview().image(), 4);

        const QImage before = app.preview().image();
        app.press("clipBtn");
        app.dragOnPage({0, 0}, {before.width() / 2.0, before.height() / 2.0});
        app.press("editorConfirm");
        EXPECT_EQ(app.saved().size(), before.size());
        EXPECT_EQ(app.list().size(), 1);
    }
}

TEST_F(Editor, QualityAlwaysStartsFromThePresentFile)
{
    app.press("qualityBtn");
    app.press("contrastFieldMinus");
    app.press("editorCancel");
    saveTurn("leftRotateButton");

    const int paper = qGray(shown().pixel(20, 20));
    app.press("qualityBtn");
    app.press("contrastFieldMinus");
    app.press("contrastFieldMinus");
    EXPECT_NEAR(qGray(shown().pixel(20, 20)), paper * 0.8, 2);
    EXPECT_TRUE(isNear(shownMarker(), {320, 900}, 2));
    app.expectConfirmWrites(shown());
}

// A quality stepped away from 0 and back writes nothing, so leaving it asks nothing; a step that stays is asked about.
TEST_F(Editor, AQualityStepTakenBackIsNoUnsavedEdit)
{
    app.press("qualityBtn");
    app.press("contrastFieldPlus");
    app.press("contrastFieldMinus");
    showRow(1);
    EXPECT_FALSE(findShown<SKWarningViewController>());
    EXPECT_EQ(app.list().previewRow, 1);
    showRow(0);
    EXPECT_TRUE(app.bytes() == original);

    const QString page = app.entry()->filePath;
    app.press("qualityBtn");
    app.press("sharpFieldPlus");
    app.clickRow(1);
    EXPECT_EQ(waitForShown<SKWarningViewController>()->message(), "Save the changes to this page?");
    app.press("cancel");
    EXPECT_TRUE(fileBytes(page) == original);
}

// What takes the page's place from outside while it is edited is neither read nor lost, and the list keeps its pages.
TEST(EditorOnSaving, ASaveOverWhatTookThePagesPlaceNeitherHangsNorLosesIt)
{
    enum class Outside { Fifo, Folder, Removed };
    for (const Outside outside : {Outside::Fifo, Outside::Folder, Outside::Removed}) {
        SCOPED_TRACE(int(outside));
        EditorApp app;
        app.import({markedPage(1), markedPage(2)});
        const QString path = app.entry()->filePath;
        app.press("rotateBtn");
        app.press("leftRotateButton");
        const QImage turned = app.preview().image();
        ASSERT_TRUE(QFile::remove(path));
        if (outside == Outside::Fifo) {
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else if (outside == Outside::Folder) {
            ASSERT_TRUE(QDir().mkdir(path));
        }
        findShown<QAbstractButton>("editorConfirm")->click();
        ASSERT_TRUE(waitUntil([&] { return !findShown("editorConfirm") || findShown<SKWarningViewController>(); }));
        const QFileInfo info(path);
        if (findShown<SKWarningViewController>()) {
            app.dismissWarning();
            EXPECT_FALSE(info.isFile()) << "what stood there stays";
            EXPECT_TRUE(findShown("editorConfirm")) << "the edit stays";
        } else {
            EXPECT_LT(difference(loadImage(path), turned), kJpegError);
        }
        app.waitUntilAtRest();
        EXPECT_EQ(app.list().size(), 2);
    }
}

QString savingMarker()
{
    return QDir::home().filePath("editor-saving");
}

/// The child of the test below: turns the first page and saves it, again and again, until it is killed.
void turnAndSaveUntilKilled()
{
    EditorApp app;
    app.import({markedPage(1), markedPage(2)});
    QFile(savingMarker()).open(QIODevice::WriteOnly);
    for (;;) {
        app.press("rotateBtn");
        app.press("leftRotateButton");
        app.press("editorConfirm");
        app.waitUntilAtRest();
    }
}

/// The application killed at any moment of a save leaves the page as it was or as the save made it, whole, the other
/// page untouched, and each listed once.
TEST(EditorOnSaving, AKillAtAnyMomentLeavesThePageWholeAndListedOnce)
{
    const QSize size = markedPage(1).size();
    const QRect marker = markerIn(markedPage(1));
    // The marker's centre in each of the four turns of the page, a quarter to the left at a time.
    const QPoint centre = marker.center();
    const QPoint turns[] = {centre,
                            {centre.y(), size.width() - 1 - centre.x()},
                            {size.width() - 1 - centre.x(), size.height() - 1 - centre.y()},
                            {size.height() - 1 - centre.y(), centre.x()}};
    if (isChildRun())
        return turnAndSaveUntilKilled();
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    QByteArray secondPage;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
        QFile::remove(savingMarker());
        ASSERT_TRUE(killChildRun([] { return QFile::exists(savingMarker()); },
                                 std::chrono::milliseconds(500 + random.bounded(2000))))
            << "it was to go on until it was killed";

        EditorApp app({.continuesLastRun = true});
        if (waitUntil([] { return findShown<SKWarningViewController>() != nullptr; }, std::chrono::seconds(5)))
            click("confirm");
        ASSERT_TRUE(waitUntil([] { return !findShown<SKSheet>(); }));
        ASSERT_EQ(app.names(), QStringList({"image1.jpg", "image2.jpg"}));
        const QString folder = QFileInfo(app.list().at(0)->filePath).path();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), app.names()) << "nothing half-written is left";

        const QByteArray first = fileBytes(app.list().at(0)->filePath);
        EXPECT_TRUE(first.endsWith("\xFF\xD9")) << "whole";
        const QImage page = loadImage(app.list().at(0)->filePath);
        const QPoint found = markerIn(page).center();
        const bool isTurned = std::ranges::any_of(turns, [&](QPoint turn) {
            return (page.size() == size || page.size() == size.transposed()) && isNear(found, turn, 6);
        });
        EXPECT_TRUE(isTurned) << page.width() << " x " << page.height() << ", marker at " << found.x() << ", "
                              << found.y();
        const QByteArray second = fileBytes(app.list().at(1)->filePath);
        if (round == 0)
            secondPage = second;
        EXPECT_TRUE(second == secondPage) << "the other page is untouched";
    }
    QFile::remove(savingMarker());
}

// A free angle makes the canvas larger than the page: one larger than any page that can be read is not written, and the
// edit stays for another angle.
TEST(EditorOnSaving, AFreeAngleThatWouldMakeAPageTooLargeToReadIsRefused)
{
    QImage page(15000, 7000, QImage::Format_Grayscale8);
    page.fill(200);
    EditorApp app;
    app.import({page});
    ASSERT_EQ(app.preview().image().size(), page.size());
    const QByteArray original = app.bytes();
    app.press("rotateBtn");
    typeInto(waitForShown<QLineEdit>("angleInput"), "45");
    app.waitUntilAtRest();
    app.press("editorConfirm");
    EXPECT_TRUE(app.dismissWarning().contains("larger than this program can read"));
    EXPECT_TRUE(app.bytes() == original);
    EXPECT_TRUE(findShown("angleInput"));
    EXPECT_EQ(app.list().size(), 1);
}

TEST(QualityPanel, StepsStopAtFiveEitherWayAndAPressAtALimitIsStillSent)
{
    SKQualityPanelView panel;
    QList<QualityChoice> sent;
    QObject::connect(&panel, &SKQualityPanelView::changed, [&](const QualityChoice& choice) { sent << choice; });
    panel.show();
    const struct {
        const char* button;
        const char* field;
        int QualityChoice::*value;
        QualityItem item;
        int limit;
    } rows[] = {{"sharpFieldPlus", "sharpField", &QualityChoice::sharpness, QualityItem::Sharpness, 5},
                {"thicknessFieldMinus", "thicknessField", &QualityChoice::thickness, QualityItem::Thickness, -5}};
    for (const auto& row : rows) {
        sent.clear();
        for (int press = 0; press < 7; ++press)
            panel.findChild<QAbstractButton*>(row.button)->click();
        ASSERT_EQ(sent.size(), 7) << row.button;
        EXPECT_EQ(panel.findChild<QLineEdit*>(row.field)->text(), QString::number(row.limit));
        EXPECT_EQ(sent.back().*row.value, row.limit);
        EXPECT_EQ(sent.back().adjustItem, row.item);
    }
    EXPECT_EQ(sent.back().sharpness, 5) << "the other values are sent as they stand";
}

TEST_F(Editor, TheFileFollowsTheNewColourModeAndAResetKeepsIt)
{
    const QImage page = shown();
    app.press("colorBtn");
    app.press("panelColorMode102");
    waitForShown("blackAndWhiteGradient")->setFocus();
    pressKey(&app.window(), Qt::Key_Right);
    app.waitUntilAtRest();
    app.expectConfirmWrites(shown());
    EXPECT_EQ(app.entry()->colorSpace, "Gray");
    EXPECT_EQ(app.entry()->blackWhiteBias, 4);

    const QByteArray blackAndWhite = app.bytes();
    saveTurn("leftRotateButton");
    app.press("resetBtn");
    app.press("confirm");
    EXPECT_TRUE(app.bytes() == blackAndWhite);

    app.press("colorBtn");
    EXPECT_TRUE(findShown<QAbstractButton>("panelColorMode102")->isChecked());
    app.press("panelColorMode101");
    app.expectConfirmWrites(page);
    EXPECT_TRUE(isNear(markerIn(app.saved()).center(), {300, 320}, 2));
}

// An imported page's first colour change starts from its file as it is, so it keeps a turn made before it, and its
// panel does not say that earlier edits are undone; the next one starts from that first picture, and says so.
TEST_F(Editor, TheColourPanelSaysThatEarlierEditsAreUndoneOnlyWhereTheyAre)
{
    const auto saysEditsAreUndone = [this] {
        return std::ranges::any_of(app.screen().findChildren<QLabel*>(), [](const QLabel* label) {
            return label->isVisible() && label->text() == "Changing the colour mode undoes earlier edits of this page.";
        });
    };
    // Black and white after a turn, then colour after turning back, which starts from the picture of the first change.
    const std::tuple<const char*, bool, const char*> steps[] = {{"leftRotateButton", false, "panelColorMode102"},
                                                                {"rightRotateButton", true, "panelColorMode101"}};
    for (const auto& [turn, undoes, mode] : steps) {
        saveTurn(turn);
        app.press("colorBtn");
        EXPECT_EQ(saysEditsAreUndone(), undoes) << turn;
        app.press(mode);
        app.expectConfirmWrites(shown());
        EXPECT_EQ(app.saved().size(), QSize(1600, 1200)) << turn;
    }
    EXPECT_TRUE(isNear(markerIn(app.saved()).center(), {320, 900}, 2));
}

// The colour panel saves the pixels that it showed, filtered from the page before its colour mode, with the profile of
// the page's file as it stood: a page that had gone grey had lost it, so that its colours shifted on the way back.
TEST(EditorColours, APageBackInColourHasItsProfileAgain)
{
    QImage wide(8, 8, QImage::Format_RGB32);
    wide.setColorSpace(QColorSpace::ProPhotoRgb);
    QBuffer encoded;
    ASSERT_TRUE(wide.save(&encoded, "JPEG"));
    const QByteArray profile = parseJpegHeader(encoded.data())->metadata.profileSegments;
    ASSERT_FALSE(profile.isEmpty());
    EditorApp app;
    app.import({markedPage()}, profile);
    const auto profileOfPage = [&] { return readJpegHeader(app.entry()->filePath)->metadata.profileSegments; };
    ASSERT_EQ(profileOfPage(), profile);

    for (const auto& [mode, isKept] : {std::pair{"panelColorMode103", false}, {"panelColorMode101", true}}) {
        app.press("colorBtn");
        app.press(mode);
        app.expectConfirmWrites(app.preview().image());
        EXPECT_EQ(profileOfPage() == profile, isKept) << mode;
    }
}

TEST_F(Editor, CancelWritesNothing)
{
    const QImage page = shown();
    const std::pair<const char*, const char*> edits[] = {{"rotateBtn", "leftRotateButton"},
                                                         {"qualityBtn", "sharpFieldPlus"},
                                                         {"colorBtn", "panelColorMode103"},
                                                         {"clipBtn", nullptr},
                                                         {"selectorBtn", nullptr}};
    for (const auto& [mode, control] : edits) {
        app.press(mode);
        if (control) {
            app.press(control);
        } else {
            app.dragOnPage({200, 220}, {400, 420});
            app.dragOnPage({300, 320}, {900, 1200});
        }
        app.press("editorCancel");
        EXPECT_TRUE(app.bytes() == original && shown() == page) << mode;
    }
    EXPECT_EQ(app.entry()->imageColorMode, SKImageColorMode::Color);
}

// As in a sheet, Escape leaves a panel without saving and Return saves, wherever the keyboard is: on the page after a
// drag, or on the panel. Return in the angle field only turns the page.
TEST_F(Editor, EscapeCancelsAndReturnConfirmsAPanelAsInASheet)
{
    const auto press = [this](Qt::Key key) {
        pressKey(app.screen().window()->focusWidget(), key);
        app.waitUntilAtRest();
    };
    app.press("clipBtn");
    app.dragOnPage({200, 200}, {800, 1000});
    press(Qt::Key_Escape);
    EXPECT_FALSE(findShown("editorCancel"));
    EXPECT_EQ(app.bytes(), original);

    app.press("clipBtn");
    app.dragOnPage({200, 200}, {800, 1000});
    press(Qt::Key_Return);
    EXPECT_FALSE(findShown("editorConfirm"));
    EXPECT_NE(app.bytes(), original);

    app.press("rotateBtn");
    QWidget* field = waitForShown("angleInput");
    field->setFocus();
    typeInto(field, "90");
    press(Qt::Key_Return);
    ASSERT_TRUE(findShown("editorConfirm"));
    const QImage turned = shown();
    findShown("editorConfirm")->setFocus();
    press(Qt::Key_Enter);
    EXPECT_FALSE(findShown("editorConfirm"));
    EXPECT_LT(difference(app.saved(), turned), kJpegError);
}

// Escape leaves a panel opened with the mouse, which leaves the keyboard in the list, before it clears the ticks: the
// list took it first, so that the pages ticked for a batch were lost to a key that meant to leave the panel.
TEST_F(Editor, EscapeLeavesAPanelBeforeItClearsTheTicks)
{
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    auto* rows = findShown<FileListView>();
    app.clickCheckBox(0);
    app.clickCheckBox(1);
    rows->setFocus();
    app.press("rotateBtn");
    ASSERT_TRUE(rows->hasFocus());
    pressKey(rows, Qt::Key_Escape);
    app.waitUntilAtRest();
    EXPECT_FALSE(findShown("editorCancel"));
    EXPECT_EQ(app.tickedRows(), (QList<int>{0, 1}));
    pressKey(rows, Qt::Key_Escape);
    EXPECT_EQ(app.tickedRows(), QList<int>{}) << "without a panel, Escape clears the ticks";
}

// A sheet over an open panel takes Escape for itself: the panel under it and the ticks stay.
TEST_F(Editor, EscapeOnASheetOverAPanelLeavesOnlyTheSheet)
{
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    auto* rows = findShown<FileListView>();
    app.clickCheckBox(0);
    rows->setFocus();
    app.press("rotateBtn");
    app.waitUntilAtRest();
    ASSERT_TRUE(findShown("editorCancel"));
    auto* sheet = SKWarningViewController::present(&app.window(), {.message = "over the panel"});
    ASSERT_TRUE(waitUntil([sheet] { return sheet->isActiveWindow(); }));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !findShown<SKWarningViewController>(); }));
    app.waitUntilAtRest();
    EXPECT_TRUE(findShown("editorCancel"));
    EXPECT_EQ(app.tickedRows(), QList<int>{0});
}

/// A tool chosen from the keyboard gives it to its panel, whose controls Tab reached only past the list and the top
/// bar, and gets it back as the panel closes: it was left with nothing.
TEST_F(Editor, APanelOpenedFromTheKeyboardTakesItAndGivesItBackToItsTool)
{
    const auto focused = [] { return QApplication::focusWidget(); };
    for (const char* tool : {"rotateBtn", "qualityBtn", "colorBtn"}) {
        QWidget* button = waitForShown(tool);
        button->setFocus(Qt::TabFocusReason);
        pressKey(button, Qt::Key_Space);
        app.waitUntilAtRest();
        EXPECT_TRUE(waitForShown("editorPanel")->isAncestorOf(focused())) << tool;
        pressKey(focused(), Qt::Key_Escape);
        app.waitUntilAtRest();
        EXPECT_FALSE(findShown("editorCancel"));
        EXPECT_EQ(focused(), button) << tool;
    }
    // The first control of the turns is a turn, which Space presses.
    QWidget* button = waitForShown("rotateBtn");
    button->setFocus(Qt::TabFocusReason);
    pressKey(button, Qt::Key_Space);
    app.waitUntilAtRest();
    const QSize upright = shown().size();
    pressKey(focused(), Qt::Key_Space);
    app.waitUntilAtRest();
    EXPECT_EQ(shown().size(), upright.transposed());
    app.press("editorCancel");
}

TEST_F(Editor, ConfirmingNoChangeKeepsTheEditsSavedBefore)
{
    saveTurn("leftRotateButton");
    const QByteArray turned = app.bytes();
    for (const char* mode : {"selectorBtn", "clipBtn", "rotateBtn", "qualityBtn", "colorBtn"}) {
        app.press(mode);
        app.press("editorConfirm");
        EXPECT_TRUE(app.bytes() == turned) << mode;
    }
}

TEST_F(Editor, LeavingAsksAndAFailedSaveKeepsModeAndPage)
{
    app.press("rotateBtn");
    app.press("leftRotateButton");
    setFileFaultHook([pages = userDirectory()](FileOperation operation, const QString& path) {
        return operation == FileOperation::Write && path.startsWith(pages) ? ENOSPC : 0;
    });
    app.press("editorConfirm");
    EXPECT_TRUE(app.dismissWarning().contains("could not be saved"));
    EXPECT_TRUE(app.bytes() == original && findShown("leftRotateButton"));

    setFileFaultHook({});
    app.press("clipBtn");
    app.press("confirm");
    EXPECT_TRUE(findShown("cropType"));
    EXPECT_EQ(app.saved().size(), QSize(1600, 1200));
    EXPECT_EQ(shown(), app.saved());
}

/// Imports a page and turns it round in the editor, without saving. Answers the page's path, its file's bytes before
/// the turn and the turned picture.
std::tuple<QString, QByteArray, QImage> turnRoundWithoutSaving(EditorApp& app)
{
    app.import({markedPage(1)});
    const QString page = app.entry()->filePath;
    const QByteArray original = fileBytes(page);
    app.press("rotateBtn");
    app.press("turnRoundRotateButton");
    return {page, original, app.preview().image()};
}

// The keys that move the page on show from the list ask about an unsaved edit as a click on another row does, once,
// and so does a double-click on another row, the habit of file browsers. Qt::Key_unknown stands for the double-click.
TEST(EditorOnLeaving, AnUnsavedEditIsAskedAboutOnceWhenAKeyOfTheListMovesThePage)
{
    const std::tuple<Qt::Key, const char*, qsizetype> moves[] = {
        {Qt::Key_End, "", 2}, {Qt::Key_I, "i", 1}, {Qt::Key_unknown, "double-click", 2}};
    for (const auto& [key, text, row] : moves) {
        for (const bool save : {true, false}) {
            SCOPED_TRACE(testing::Message() << text << row << save);
            EditorApp app;
            app.import({markedPage(1), markedPage(2), markedPage(3)});
            const QString page = app.entry()->filePath;
            const QByteArray original = fileBytes(page);
            app.press("rotateBtn");
            app.press("turnRoundRotateButton");
            const QImage turned = app.preview().image();
            auto* rows = findShown<FileListView>();
            rows->setFocus();
            if (key == Qt::Key_unknown) {
                const QRect target = rows->visualRect(rows->model()->index(int(row), 0));
                QTest::mouseDClick(rows->window()->windowHandle(), Qt::LeftButton, {},
                                   rows->viewport()->mapTo(rows->window(), target.center()));
            } else {
                QTest::keyClick(rows, key, Qt::NoModifier);
            }
            EXPECT_EQ(waitForShown<SKWarningViewController>()->message(), "Save the changes to this page?");
            app.press(save ? "confirm" : "cancel");
            EXPECT_FALSE(findShown<SKWarningViewController>()) << "asked once";
            EXPECT_EQ(app.list().previewRow, row);
            if (save)
                EXPECT_LT(difference(loadImage(page), turned), kJpegError);
            else
                EXPECT_TRUE(fileBytes(page) == original);
        }
    }
}

// Quitting by the window asks the editor's own question first, and then the quit's; the end of the session, where
// nobody can answer, saves the edit as "Save" would.
TEST(EditorAtQuit, AnUnsavedEditIsAskedAboutOrAtTheEndOfTheSessionSaved)
{
    enum class Quit { SaveThenStayThenQuit, DontSave, SessionEnd };
    for (const Quit quit : {Quit::SaveThenStayThenQuit, Quit::DontSave, Quit::SessionEnd}) {
        SCOPED_TRACE(int(quit));
        EditorApp app;
        const auto [page, original, turned] = turnRoundWithoutSaving(app);

        if (quit == Quit::SessionEnd) {
            raise(SIGTERM);
        } else {
            app.window().close();
            auto* question = waitForShown<SKWarningViewController>();
            EXPECT_EQ(question->message(), "Save the changes to this page?");
            app.press(quit == Quit::DontSave ? "cancel" : "confirm");
            EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().startsWith("Quit now?"));
            if (quit == Quit::SaveThenStayThenQuit) {
                app.press("cancel");
                EXPECT_EQ(app.ending(), RunningApplication::Ending::None);
                EXPECT_LT(difference(loadImage(page), turned), kJpegError);
                EXPECT_FALSE(findShown("editorPanel"));
                // Saved, so the question does not come again.
                app.window().close();
                EXPECT_TRUE(waitForShown<SKWarningViewController>()->message().startsWith("Quit now?"));
            }
            click("confirm");
        }
        ASSERT_TRUE(waitUntil([&app] { return app.ending() == RunningApplication::Ending::Quit; }));
        if (quit == Quit::DontSave)
            EXPECT_TRUE(fileBytes(page) == original);
        else
            EXPECT_LT(difference(loadImage(page), turned), kJpegError);
    }
}

// Where a quit asks nothing, from the settings or to start again, the edit is saved as "Save" would save it, and not
// dropped without a word. A failed save keeps the application running for the user to see to, unless the session ends,
// when nobody could; the page stays as it was.
TEST(EditorAtQuit, WithoutAQuestionTheEditIsSavedAndAFailedSaveKeepsTheApplicationUnlessTheSessionEnds)
{
    using Ending = RunningApplication::Ending;
    enum class Quit { FromTheSettings, AskedAndSaved, SessionEnd, Relaunch };
    const struct {
        Quit quit;
        bool saveFails;
        Ending ending;
    } cases[] = {{Quit::FromTheSettings, false, Ending::Quit},
                 {Quit::FromTheSettings, true, Ending::None},
                 {Quit::AskedAndSaved, true, Ending::None},
                 {Quit::SessionEnd, true, Ending::Quit},
                 {Quit::Relaunch, false, Ending::Relaunch}};
    for (const auto& [quit, saveFails, ending] : cases) {
        SCOPED_TRACE(testing::Message() << int(quit) << (saveFails ? ", the save fails" : ""));
        EditorApp app;
        const auto [page, original, turned] = turnRoundWithoutSaving(app);
        if (saveFails) {
            setFileFaultHook([pages = userDirectory()](FileOperation operation, const QString& path) {
                return operation == FileOperation::Write && path.startsWith(pages) ? ENOSPC : 0;
            });
        }

        switch (quit) {
        case Quit::FromTheSettings:
            click("settingButton");
            pressKey(waitForShown("privacyPage"), Qt::Key_Q, Qt::ControlModifier);
            break;
        case Quit::AskedAndSaved:
            app.window().close();
            EXPECT_EQ(waitForShown<SKWarningViewController>()->message(), "Save the changes to this page?");
            app.press("confirm");
            break;
        case Quit::SessionEnd:
            raise(SIGTERM);
            break;
        case Quit::Relaunch:
            SKApplication::sharedApplication().tagAppRelaunch = true;
            app.window().close();
            break;
        }
        if (ending == Ending::None) {
            EXPECT_TRUE(app.dismissWarning().contains("could not be saved"));
            EXPECT_EQ(app.ending(), Ending::None);
            EXPECT_FALSE(findShown<SKWarningViewController>());
        } else {
            ASSERT_TRUE(waitUntil([&app, ending] { return app.ending() == ending; }));
        }
        setFileFaultHook({});
        if (saveFails) {
            EXPECT_TRUE(fileBytes(page) == original);
        } else {
            EXPECT_LT(difference(loadImage(page), turned), kJpegError);
        }
    }
}

// Scanning, or signing out from the account sheet or by a new account address in the settings, leaves the edit
// behind: it is asked about first, as on leaving its mode, and a failed save stays with the edit on show.
TEST(EditorOnLeaving, AnUnsavedEditIsAskedAboutFirstAndAFailedSaveStaysWithIt)
{
    enum class Road { Scan, SignOut };
    enum class Answer { Save, DontSave, SaveFails };
    const std::pair<Road, Answer> cases[] = {{Road::Scan, Answer::Save},
                                             {Road::Scan, Answer::DontSave},
                                             {Road::Scan, Answer::SaveFails},
                                             {Road::SignOut, Answer::Save},
                                             {Road::SignOut, Answer::DontSave}};
    for (const auto& [road, answer] : cases) {
        SCOPED_TRACE(testing::Message() << int(road) << ", " << int(answer));
        EditorApp app;
        const auto [page, original, turned] = turnRoundWithoutSaving(app);
        if (answer == Answer::SaveFails) {
            setFileFaultHook([pages = userDirectory()](FileOperation operation, const QString& path) {
                return operation == FileOperation::Write && path.startsWith(pages) ? ENOSPC : 0;
            });
        }

        // Pages taken straight into the image folder would start no folder of their own: the scan unsets it, but only
        // once it goes ahead.
        TargetFolder& target = SKFileManager::sharedFileManager().targetFolder();
        target.setUserSelectedDirectory(userDirectory());
        if (road == Road::Scan) {
            click("scanButton");
        } else {
            SKApplication::sharedApplication().isLogin = true;
            account::signOut();
        }
        EXPECT_EQ(waitForShown<SKWarningViewController>()->message(), "Save the changes to this page?");
        EXPECT_EQ(app.window().mainViewController()->currentScreen(), Screen::FileList);
        EXPECT_TRUE(findShown("turnRoundRotateButton"));
        app.press(answer == Answer::DontSave ? "cancel" : "confirm");
        if (answer == Answer::SaveFails) {
            EXPECT_TRUE(app.dismissWarning().contains("could not be saved"));
            setFileFaultHook({});
            EXPECT_EQ(app.window().mainViewController()->currentScreen(), Screen::FileList);
            EXPECT_TRUE(findShown("turnRoundRotateButton"));
            EXPECT_TRUE(fileBytes(page) == original);
            EXPECT_EQ(target.current(), QDir::cleanPath(userDirectory()));
            continue;
        }
        if (road == Road::Scan) {
            app.waitForScreen(Screen::Scanner);
            EXPECT_NE(target.current(), QDir::cleanPath(userDirectory()));
        } else {
            EXPECT_TRUE(waitUntil([] { return !findShown("turnRoundRotateButton"); }));
        }
        if (answer == Answer::DontSave)
            EXPECT_TRUE(fileBytes(page) == original);
        else
            EXPECT_LT(difference(loadImage(page), turned), kJpegError);
    }
}

TEST_F(Editor, ResetRestoresThisPagesOwnBackupOrNothing)
{
    saveTurn("leftRotateButton");
    app.press("resetBtn");
    app.press("confirm");
    EXPECT_TRUE(app.bytes() == original);
    EXPECT_EQ(QSize(app.entry()->pixelWidth, app.entry()->pixelHeight), QSize(1200, 1600));
    EXPECT_EQ(shown(), app.saved());

    const auto expectRefusal = [this] {
        saveTurn("leftRotateButton");
        const QByteArray turned = app.bytes();
        app.press("resetBtn");
        app.press("confirm");
        EXPECT_TRUE(app.dismissWarning().contains("could not be reset"));
        EXPECT_TRUE(app.bytes() == turned);
    };
    // The first page's backup stays on the disk.
    setFileFaultHook([folder = appResetDirectory()](FileOperation, const QString& path) {
        return path.startsWith(folder) ? EIO : 0;
    });
    showRow(1);
    expectRefusal();

    setFileFaultHook({});
    showRow(0);
    ASSERT_TRUE(waitUntil([this] { return QFile::remove(app.preview().backupPath()); }));
    expectRefusal();
}

// The first page is the front of a sheet whose back, listed behind it, failed and waits to be tried again. The editors
// that would rewrite the front say so as they open, naming the back to retry or delete first, and stay closed. A back
// that comes to wait while an editor is open still stops its save, and the page keeps its bytes; with the back gone,
// the turn is saved.
TEST_F(Editor, AnEditOfASheetsFrontWhoseBackWaitsIsRefusedAsTheEditorOpensAndOnSave)
{
    const ImageModelPtr front = app.entry();
    front->imageProcessingMethod = SKImageProcessingMethod::CombineSides;
    front->isFrontBack = true;
    const ImageModelPtr back = app.list().at(1);
    back->imageProcessingMethod = SKImageProcessingMethod::CombineSides;
    const PageState made = std::exchange(back->state, PageState::Failed);
    for (const char* button : {"selectorBtn", "rotateBtn", "clipBtn", "qualityBtn", "colorBtn", "resetBtn"}) {
        app.press(button);
        const QString warning = app.dismissWarning();
        EXPECT_TRUE(warning.contains("has not been joined") && warning.contains(back->fileName)) << button;
        EXPECT_EQ(SKApplication::sharedApplication().editorMode, SKImageEditorMode::Preview) << button;
        EXPECT_FALSE(findShown("editorConfirm")) << button;
    }

    back->state = made;
    app.press("rotateBtn");
    app.press("leftRotateButton");
    back->state = PageState::Failed;
    app.press("editorConfirm");
    const QString warning = app.dismissWarning();
    EXPECT_TRUE(warning.contains("has not been joined") && warning.contains(back->fileName)) << warning.toStdString();
    EXPECT_TRUE(app.bytes() == original);

    EXPECT_TRUE(SKFileManager::sharedFileManager().deleteImageModel(back, false));
    app.waitUntilAtRest();
    const QImage turned = shown();
    app.press("editorConfirm");
    EXPECT_LT(difference(app.saved(), turned), kJpegError);
}

TEST_F(Editor, AFailedFilterNeverShowsOrSavesAnotherPagesResult)
{
    const std::pair<const char*, const char*> filters[] = {{"qualityBtn", "contrastFieldMinus"},
                                                           {"colorBtn", "panelColorMode103"}};
    for (const auto& [mode, control] : filters) {
        showRow(0);
        app.press(mode);
        app.press(control);
        app.press("editorCancel");

        showRow(1);
        app.press(mode);
        const QImage page = shown();
        const QByteArray bytes = app.bytes();
        makeFile(app.entry()->filePath, "unreadable");
        app.press(control);
        EXPECT_TRUE(app.dismissWarning().contains("could not be applied"));
        EXPECT_EQ(shown(), page);
        makeFile(app.entry()->filePath, bytes);
        app.press("editorConfirm");
        EXPECT_TRUE(app.bytes() == bytes) << mode;
    }
    EXPECT_EQ(app.entry()->imageColorMode, SKImageColorMode::Color);
}

// The service's file for a filter on a disk that is full, as a small tmpfs is: the change is told as not applied with
// the system's reason for that file, not as a failure of the image's processing, and nothing is left of it for the
// next.
TEST_F(Editor, AFilterWhoseFileFindsTheDiskFullSaysSo)
{
    showRow(0);
    const QString scratch = appResetDirectory();
    ASSERT_TRUE(QDir().mkpath(scratch));
    if (::mount("tmpfs", qPrintable(scratch), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting is not allowed here";
    const auto unmount = qScopeGuard([&] { ::umount2(qPrintable(scratch), MNT_DETACH); });
    QFile filler(scratch + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
    }
    filler.close();

    const QImage page = shown();
    app.press("qualityBtn");
    app.press("contrastFieldMinus");
    const QString warning = app.dismissWarning();
    EXPECT_TRUE(warning.contains("could not be applied")) << warning.toStdString();
    EXPECT_TRUE(warning.contains(qt_error_string(ENOSPC))) << warning.toStdString();
    EXPECT_FALSE(warning.contains("could not be processed")) << warning.toStdString();
    EXPECT_EQ(shown(), page);
    app.press("editorCancel");
    EXPECT_TRUE(app.bytes() == original);
}

TEST_F(Editor, APanelOpenedWhileAnotherSlidesOutStays)
{
    app.press("rotateBtn");
    click("editorCancel");
    app.press("qualityBtn");
    EXPECT_TRUE(findShown("contrastField"));
}

TEST(Barcodes, APageListsItsCodesUntilTheButtonIsPressedAgain)
{
    EditorApp app;
    app.import({pageWithCodes({"https://example.org/book", "9781234567897"})});
    app.press("QRBtn");
    const QStringList texts = shownTexts(waitForShown("barView"));
    EXPECT_TRUE(texts.contains("https://example.org/book") && texts.contains("9781234567897"));
    app.press("QRBtn");
    EXPECT_FALSE(findShown("barView"));
    EXPECT_EQ(SKApplication::sharedApplication().editorMode, SKImageEditorMode::None);

    EXPECT_EQ(readBarcodes(pageWithCodes({"11", "22", "33", "44", "55", "66"})).texts,
              QStringList({"22", "33", "44", "55"}));
    const QImage twice = pageWithCodes({"same", "123456", "same", "123456"});
    for (const int angle : {0, 90, 180})
        EXPECT_EQ(readBarcodes(twice.transformed(QTransform().rotate(angle))).texts, QStringList({"same", "123456"}));
}

/// Noise strewn with the corner marks of QR codes. ZXing 1.4 does not survive this one.
QImage hostilePicture()
{
    constexpr int kSidePx = 120, kNoisePx = 4, kMarkCount = 12, kMarkModules = 9;
    std::minstd_rand random(3791);
    QImage noise(kSidePx, kSidePx, QImage::Format_Grayscale8);
    std::generate_n(noise.bits(), kSidePx * kSidePx, [&] { return uchar(random() % 2 ? 0 : 255); });
    QImage picture = noise.copy(0, 0, kSidePx / kNoisePx, kSidePx / kNoisePx).scaled(noise.size());
    QPainter painter(&picture);
    for (int mark = 0; mark < kMarkCount; ++mark) {
        const int modulePx = 1 + int(random() % 3), markPx = kMarkModules * modulePx;
        const int left = int(random() % uint(kSidePx - markPx)), top = int(random() % uint(kSidePx - markPx));
        for (int ring = 0; ring < 4; ++ring)
            painter.fillRect(QRect(left, top, markPx, markPx) - (QMargins() + ring * modulePx),
                             ring % 2 ? Qt::black : Qt::white);
    }
    painter.end();
    return picture;
}

TEST(Barcodes, APictureThatCrashesTheReaderStillGetsAnAnswer)
{
    EditorApp app;
    app.import({hostilePicture()});
    app.press("QRBtn");
    EXPECT_TRUE(findShown("barView"));
    EXPECT_FALSE(findShown("allCheck") || findShown("selectedButton")) << "there is nothing to copy";
    EXPECT_FALSE(readBarcodes(hostilePicture()).isComplete);
    EXPECT_TRUE(readBarcodes(markedPage()).isComplete);
}

/// The reader, stopped with the search that it runs apart, ends with the application when it dies, as by a kill or a
/// fault, and so does the search.
TEST(Barcodes, ACrashLeavesNoStoppedReaderBehind)
{
    QImage noise(4000, 3000, QImage::Format_Grayscale8);
    std::minstd_rand random(5);
    std::generate_n(noise.bits(), noise.sizeInBytes(), [&] { return uchar(random()); });
    // A search limits its processor time first thing after asking to end with the reader.
    const auto isSearching = [](pid_t search) {
        return fileBytes(QStringLiteral("/proc/%1/limits").arg(search)).simplified().contains("Max cpu time 20 ");
    };
    EXPECT_TRUE(aCrashEndsTheHelper([&noise] { (void)readBarcodes(noise); }, true, isSearching));
}

TEST(Barcodes, TheReaderRefusesASizeThatNoPageHasBeforeItHoldsAByte)
{
    for (const QStringList& sizes :
         {QStringList{"100000", "100000"}, {"99999999999", "2"}, {"12x", "5"}, {"-3", "4"}}) {
        QProcess reader;
        // Where the address checks run, they look at each allocation of the reader themselves.
        if (!kUnderAddressChecks) {
            reader.setChildProcessModifier([] {
                constexpr rlimit kMemory{1 << 30, 1 << 30};
                setrlimit(RLIMIT_AS, &kMemory);
            });
        }
        reader.start(programPath("SkrimBarcodeReader"), sizes);
        reader.closeWriteChannel();
        ASSERT_TRUE(reader.waitForFinished()) << sizes.join(' ').toStdString();
        EXPECT_EQ(reader.exitStatus(), QProcess::NormalExit) << sizes.join(' ').toStdString();
        EXPECT_EQ(reader.exitCode(), EXIT_FAILURE) << sizes.join(' ').toStdString();
        EXPECT_TRUE(reader.readAllStandardError().startsWith("usage")) << sizes.join(' ').toStdString();
    }
}

/// A strip too thin for the rows that must agree on a linear code, or for a matrix code, is not searched for them:
/// ZXing still goes over each of its pixels, 4.4 s of processor time for the linear codes of 20 million pixels of noise
/// in one row, and a strip of 200 million outlasted the limit of a search, so that the reader gave up on it.
TEST(Barcodes, AStripTooThinForAnyCodeIsReadWithoutASearchThatCannotFindOne)
{
    const QByteArray noise = [] {
        QByteArray bytes(20'000'000, Qt::Uninitialized);
        std::minstd_rand random(8);
        std::generate(bytes.begin(), bytes.end(), [&] { return char(random()); });
        return bytes;
    }();
    for (const QStringList& sizes : {QStringList{"20000000", "1"}, {"1", "20000000"}, {"10000000", "2"}}) {
        QProcess reader;
        // Well over what the searches left take, and under what the linear ones took.
        reader.setChildProcessModifier([] {
            constexpr rlimit kProcessorSeconds{2, 2};
            setrlimit(RLIMIT_CPU, &kProcessorSeconds);
        });
        reader.start(programPath("SkrimBarcodeReader"), sizes);
        ASSERT_TRUE(reader.waitForStarted());
        reader.write(noise);
        reader.closeWriteChannel();
        ASSERT_TRUE(reader.waitForFinished(60'000)) << sizes.join(' ').toStdString();
        EXPECT_EQ(reader.exitStatus(), QProcess::NormalExit) << sizes.join(' ').toStdString();
        EXPECT_EQ(reader.exitCode(), EXIT_SUCCESS) << sizes.join(' ').toStdString();
        EXPECT_EQ(reader.readAllStandardOutput(), "") << sizes.join(' ').toStdString();
    }
}

} // namespace
} // namespace skrim::test
