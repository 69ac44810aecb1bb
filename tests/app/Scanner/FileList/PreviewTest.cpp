#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Scanner/FileList/List/FileListView.h"
#include "app/Scanner/FileList/Preview/SKImageDisplayOption.h"
#include "tests/app/Scanner/FileList/FileListFixture.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <sys/stat.h>

#include <string_view>

namespace skrim::test {
namespace {

PictureGeometry fitted(QSize image, QSize view = {830, 630})
{
    PictureGeometry geometry;
    geometry.setImageSize(image);
    geometry.setViewSize(view);
    return geometry;
}

Qt::CursorShape cursorWhenHovering(QWidget& widget, QPoint position)
{
    QMouseEvent move(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton, {}, {});
    QApplication::sendEvent(&widget, &move);
    return widget.cursor().shape();
}

void turnWheel(QWidget& widget, int delta)
{
    QWheelEvent wheel({10, 10}, {}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

TEST(PictureGeometry, FitsAndLimitsZoom)
{
    const struct {
        QSize image;
        PreviewMode mode;
        QSizeF shown, smallest;
    } cases[] = {
        {{3000, 2000}, PreviewMode::FitWidth, {800, 1600 / 3.0}, {187.5, 125}},
        {{1200, 2400}, PreviewMode::FitHeight, {300, 600}, {120, 240}},
        {{800, 100}, PreviewMode::FitWidth, {800, 100}, {800, 100}},
        // Shown smaller than the limit already: zooming out must not enlarge it.
        {{1600, 200}, PreviewMode::FitWidth, {800, 100}, {800, 100}},
        {{799, 599}, PreviewMode::OneToOne, {799, 599}, {199.75, 149.75}},
        {{60, 19}, PreviewMode::OneToOne, {60, 19}, {60, 19}},
    };
    for (const auto& [image, mode, shown, smallest] : cases) {
        SCOPED_TRACE(image.width());
        PictureGeometry geometry = fitted(image);
        EXPECT_EQ(geometry.mode(), mode);
        EXPECT_EQ(geometry.frame().size(), shown);
        for (const bool in : {false, true}) {
            for (int step = 0; step < 60; ++step)
                geometry.zoom(in);
            EXPECT_EQ(geometry.frame().size(), in ? QSizeF(image * 4) : smallest);
        }
        EXPECT_EQ(geometry.frame().center(), QPointF(415, 315));
    }
}

TEST(PictureGeometry, ZoomBringsBackAPictureThatWasPannedAway)
{
    PictureGeometry geometry = fitted({3000, 2000});
    geometry.panBy({5000, 0});
    EXPECT_EQ(geometry.frame().center(), QPointF(5415, 315));
    geometry.zoom(true);
    EXPECT_EQ(geometry.frame().center(), QPointF(415, 315));
}

TEST(Preview, ZoomsPansAndFitsAgainThroughThePopOver)
{
    FileListApp app;
    app.importPages(2, {1200, 1600});
    SKPreviewView& preview = app.preview();
    const QRect fit = preview.pictureRect();
    EXPECT_EQ(fit.height(), preview.height() - 30);
    // The hand says what can be dragged.
    EXPECT_EQ(cursorWhenHovering(preview, fit.center()), Qt::OpenHandCursor);
    EXPECT_EQ(cursorWhenHovering(preview, fit.topLeft() - QPoint(5, 5)), Qt::ArrowCursor);
    auto* overlay = new QWidget;
    preview.setOverlay(overlay);

    turnWheel(preview, -120);
    turnWheel(preview, -3);
    EXPECT_NEAR(preview.pictureRect().height(), fit.height() / 1.21, 1);
    EXPECT_EQ(findShown<SKButton>("previewBtn")->text(), scaleText(1 / 1.21));
    const QRect zoomed = preview.pictureRect();
    drag(&preview, {300, 300}, {380, 270});
    EXPECT_EQ(preview.pictureRect(), zoomed.translated(80, -30));
    EXPECT_EQ(overlay->geometry(), preview.pictureRect());
    EXPECT_EQ(numberOfPage(preview.grab(preview.pictureRect()).toImage()), 1);

    const auto choose = [](const char* option) {
        click("previewBtn");
        const QWidget* button = waitForShown(option);
        EXPECT_TRUE(waitUntil([button] { return button->visibleRegion().boundingRect() == button->rect(); }));
        click(option);
    };
    choose("oneToOneOption");
    EXPECT_EQ(preview.pictureRect().size(), QSize(1200, 1600));
    // Opened again while it is still folding away.
    choose("fitOption");
    EXPECT_EQ(preview.pictureRect(), fit);
    EXPECT_TRUE(waitUntil([] { return !findShown<SKImageDisplayOption>(); }));

    // A resize takes it away at once, without folding it up, and leaves the display mode as it was.
    click("previewBtn");
    waitForShown<SKImageDisplayOption>();
    const PreviewMode inForce = preview.pictureGeometry().mode();
    app.resize({1320, 720});
    EXPECT_FALSE(findShown<SKImageDisplayOption>());
    EXPECT_EQ(preview.pictureGeometry().mode(), inForce);
    app.resize({1280, 720});

    turnWheel(preview, 120);
    app.clickRow(1);
    EXPECT_EQ(app.previewedNumber(), 2);
    EXPECT_EQ(preview.pictureRect(), fit);
}

// Where the tools above the page show their icons alone, the zoom stays in sight as its figure: it is no caption that
// a tip could stand for, and it had shown only in the tip.
TEST(Preview, TheZoomFigureStaysInSightAmongToolsOfIconsAlone)
{
    FileListApp app({.language = "ru", .windowSize = {1100, 720}});
    app.importPages(2, {1200, 1600});
    auto* zoom = findShown<SKButton>("previewBtn");
    const auto* rotate = findShown<SKButton>("rotateBtn");
    ASSERT_FALSE(rotate->showsWholeText()) << "the tools show their icons alone";
    EXPECT_EQ(paintedLeftToRight(zoom), "");
    turnWheel(app.preview(), -120);
    EXPECT_EQ(paintedLeftToRight(zoom), scaleText(1 / 1.1));
    EXPECT_TRUE(zoom->showsWholeText());
    EXPECT_EQ(paintedLeftToRight(const_cast<SKButton*>(rotate)), "");
    app.screenshot("preview-zoom-icons-alone");
    click("previewBtn");
    const QWidget* fit = waitForShown("fitOption");
    EXPECT_TRUE(waitUntil([fit] { return fit->visibleRegion().boundingRect() == fit->rect(); }));
    click("fitOption");
    EXPECT_TRUE(waitUntil([zoom] { return paintedLeftToRight(zoom).isEmpty(); }));
}

TEST(Preview, APaneThatCannotMoveFitsThePageAgainWhenItIsResized)
{
    FileListApp app;
    app.importPages(1, {1000, 1000});
    SKPreviewView& preview = app.preview();
    for (const bool canMove : {true, false}) {
        SCOPED_TRACE(canMove);
        app.resize({1280, 720});
        preview.setCanMove(canMove);
        preview.updatePreviewMode(PreviewMode::Automatic);
        ASSERT_EQ(preview.pictureGeometry().mode(), PreviewMode::FitHeight);
        // Narrower than tall: a page that is only fitted by its height no longer fits.
        app.resize({1000, 1000});
        if (canMove) {
            EXPECT_EQ(preview.pictureGeometry().mode(), PreviewMode::FitHeight);
        } else {
            EXPECT_EQ(preview.pictureGeometry().mode(), PreviewMode::FitWidth);
            EXPECT_EQ(preview.pictureRect().width(), preview.width() - 30);
            EXPECT_TRUE(preview.rect().contains(preview.pictureRect()));
        }
    }
    preview.setCanMove(true);
}

TEST(DisplayOptions, OfferTheModesThatAreNotInForce)
{
    QWidget screen;
    screen.resize(800, 600);
    auto* button = new QWidget(&screen);
    button->setGeometry(20, 20, 40, 30);
    auto* options = new SKImageDisplayOption(&screen);
    screen.show();
    const struct {
        PreviewMode inForce;
        bool fit, oneToOne;
    } cases[] = {
        {PreviewMode::OneToOne, true, false},  {PreviewMode::FitWidth, false, true},
        {PreviewMode::FitHeight, false, true}, {PreviewMode::FreeZoom, true, true},
        {PreviewMode::Automatic, true, true},  {PreviewMode::Fit, true, true},
    };
    for (const auto& [inForce, fit, oneToOne] : cases) {
        options->present(button, inForce);
        EXPECT_EQ(!options->findChild<QWidget*>("fitOption")->isHidden(), fit) << int(inForce);
        EXPECT_EQ(!options->findChild<QWidget*>("oneToOneOption")->isHidden(), oneToOne) << int(inForce);
        options->dismissOptions(false);
    }
}

// The display options give the keyboard back to where it was as they fold away, by Escape, by a choice or by a click
// outside them: it went on to the next control of the screen, a batch button that a Space then opened.
TEST(DisplayOptions, GiveTheKeyboardBackAsTheyClose)
{
    FileListApp app;
    app.importPages(2);
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    QWidget* before = QApplication::focusWidget();
    ASSERT_EQ(before, findShown<FileListView>());
    for (const char* closing : {"Escape", "a click outside", "a choice"}) {
        click("previewBtn");
        auto* options = waitForShown<SKImageDisplayOption>();
        const QWidget* choice = waitForShown("oneToOneOption");
        ASSERT_TRUE(waitUntil([choice] { return choice->visibleRegion().boundingRect() == choice->rect(); }));
        if (closing == std::string_view("Escape"))
            pressKey(QApplication::focusWidget(), Qt::Key_Escape);
        else if (closing == std::string_view("a choice"))
            click("oneToOneOption");
        else
            QTest::mouseClick(options, Qt::LeftButton, {}, options->rect().bottomRight() - QPoint(20, 20));
        EXPECT_TRUE(waitUntil([options] { return options->isHidden(); })) << closing;
        EXPECT_EQ(QApplication::focusWidget(), before) << closing;
    }
}

// Tab and Shift+Tab go round the offered modes while the options are open: they went on to the screen's buttons
// behind them, which the options hide from the mouse, and a Space there opened a batch sheet under the open options.
TEST(DisplayOptions, KeepTheKeyboardAmongThemWhileOpen)
{
    FileListApp app;
    app.importPages(2);
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    for (const bool zoomed : {false, true}) {
        if (zoomed)
            turnWheel(app.preview(), 120);
        click("previewBtn");
        auto* options = waitForShown<SKImageDisplayOption>();
        const QWidget* choice = waitForShown("oneToOneOption");
        ASSERT_TRUE(waitUntil([choice] { return choice->visibleRegion().boundingRect() == choice->rect(); }));
        QStringList reached;
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                      Qt::ShiftModifier, Qt::ShiftModifier}) {
            pressKey(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            reached << QApplication::focusWidget()->objectName();
        }
        const QString expected = zoomed ? "fitOption oneToOneOption fitOption oneToOneOption fitOption oneToOneOption"
                                        : "oneToOneOption oneToOneOption oneToOneOption oneToOneOption oneToOneOption "
                                          "oneToOneOption";
        EXPECT_EQ(reached.join(u' '), expected) << zoomed;
        app.screenshot(zoomed ? "display-options-tab-zoomed" : "display-options-tab-fitted");
        pressKey(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(waitUntil([options] { return options->isHidden(); }));
        EXPECT_FALSE(findShown<SKSheet>());
        EXPECT_EQ(app.preview().pictureGeometry().mode(), PreviewMode::OneToOne) << zoomed;
        app.preview().updatePreviewMode(PreviewMode::Fit);
    }
}

TEST(Preview, AnUndecodablePageShowsNothingAndHasNoBackupAndNoEdit)
{
    FileListApp app;
    app.importPages(3);
    ASSERT_TRUE(waitUntil([&] { return !app.preview().backupPath().isEmpty(); }));
    EXPECT_EQ(fileBytes(app.preview().backupPath()), fileBytes(app.list().at(0)->filePath));
    const QRect shown = app.preview().pictureRect();

    // Nor does a FIFO or an endless device in the page's place hold up the pages after it.
    const QString page = app.list().at(1)->filePath;
    const std::function<void()> damages[] = {
        [&] { makeFile(page, "not a picture"); },
        [&] { ASSERT_TRUE(QFile::remove(page) && mkfifo(qPrintable(page), 0600) == 0); },
        [&] { ASSERT_TRUE(QFile::remove(page) && QFile::link("/dev/zero", page)); },
    };
    for (const auto& damage : damages) {
        damage();
        app.clickRow(2);
        EXPECT_EQ(app.previewedNumber(), 3);
        app.clickRow(1);
        EXPECT_EQ(app.previewedNumber(), 0);
        EXPECT_EQ(app.preview().grab(shown).toImage().pixelColor(8, 8), QColor("#F0F0F0"));
        EXPECT_TRUE(findShown("previewNotice"));
        EXPECT_FALSE(findShown("printerBtn")->isEnabled());
        EXPECT_EQ(app.preview().backupPath(), "");
    }
    app.clickRow(2);
    EXPECT_EQ(app.previewedNumber(), 3);
}

/// Puts page 25 in the place of the picture.
class SwapTool : public EditorTool {
public:
    using EditorTool::EditorTool;

    static inline bool canSave = true;

    void start() override { context().preview.setImage(drawPage(25, {600, 800})); }
    QWidget* makePanel() override { return new SKButton(SKButton::Style::Primary, "swapPanel", "Swap"); }
    bool hasEditorChange() const override { return true; }
    void saveChanges(std::function<void(bool)> done) override
    {
        if (canSave)
            makeFile(context().entry->filePath, encodeJpeg(context().preview.image()));
        done(canSave);
    }
};

TEST(EditorMode, AnEditBelongsToItsPageAndThePreviewWaitsForTheAnswer)
{
    FileListApp app;
    app.importPages(3);
    EditorModeSwitch& modes = app.screen().editorModes();
    modes.addTool(SKImageEditorMode::Rotate, makeEditorTool<SwapTool>);
    const auto edit = [&] {
        modes.configImagePreview(SKImageEditorMode::Rotate, true);
        EXPECT_EQ(app.previewedNumber(), 25);
    };
    const auto numberInFile = [&](int row) { return numberOfPage(loadImage(app.list().at(row)->filePath)); };

    edit();
    EXPECT_TRUE(waitUntil([] { return findShown("swapPanel") && !findShown("batchDeleteButton"); }));
    EXPECT_FALSE(findShown("deleteButton")->isEnabled());
    emit app.list().changed();
    EXPECT_EQ(app.previewedNumber(), 25);
    EXPECT_FALSE(findShown<SKWarningViewController>()) << "news of the list must not end an edit";
    app.clickRow(1);
    EXPECT_EQ(app.previewedNumber(), 25);
    click("confirm");
    EXPECT_EQ(app.previewedNumber(), 2);
    EXPECT_EQ(numberInFile(0), 25);
    EXPECT_EQ(numberInFile(1), 2);
    EXPECT_FALSE(modes.isEditing());
    EXPECT_TRUE(waitUntil([] { return !findShown("swapPanel") && findShown("batchDeleteButton"); }));

    edit();
    SwapTool::canSave = false;
    app.clickRow(2);
    click("confirm");
    SwapTool::canSave = true;
    EXPECT_EQ(app.previewedNumber(), 25);
    EXPECT_EQ(app.list().previewRow, 1);

    click("previewBtn");
    click("cancel");
    EXPECT_EQ(app.previewedNumber(), 2);
    EXPECT_EQ(numberInFile(1), 2);
}

} // namespace
} // namespace skrim::test
