#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/LiveScreen/SKExposurePopUpButton.h"
#include "app/Managers/Application/Languages.h"
#include "app/Scanner/Scan/Barcode/SKBarView.h"
#include "app/Scanner/Scan/SKRightTableCellView.h"
#include "app/Scanner/Scan/SKScannerViewController.h"
#include "app/Scanner/Scan/Sheets/CropMarginGroup.h"
#include "tests/app/Scanner/Scan/ScanningApp.h"
#include <QScrollArea>
#include <QScrollBar>

#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <iostream>

namespace skrim::test {
namespace {

using Method = SKImageProcessingMethod;

TEST(ScanningPanels, CropMarginsStayWithinAHundredPixelsEitherWay)
{
    // The settings hold the margins negated.
    CropMarginGroup group(true, {-10, 5});
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    auto* width = findShown<QLineEdit>("widthInputField");
    EXPECT_EQ(width->text(), "10");
    EXPECT_EQ(findShown<QLineEdit>("heightInputField")->text(), "-5");

    const struct {
        const char* typed;
        const char* shown;
        int marginPx;
    } cases[] = {
        {"150", "15", 15}, {"abc", "", 15}, {"1.5", "15", 15}, {"-", "-", 0}, {"-100", "-100", -100}, {"99", "99", 99},
    };
    for (const auto& each : cases) {
        typeInto(width, each.typed);
        EXPECT_EQ(width->text(), each.shown) << each.typed;
        EXPECT_EQ(group.marginsPx().width(), each.marginPx) << each.typed;
    }
    click("widthInputFieldPlus");
    click("widthInputFieldPlus");
    EXPECT_EQ(group.marginsPx().width(), 100) << "no step beyond 100";
    typeInto(width, "-100");
    click("widthInputFieldMinus");
    EXPECT_EQ(group.marginsPx().width(), -100) << "nor below -100";
    EXPECT_EQ(width->text(), "-100");
}

TEST(ScanningPanels, FitTheWindowInBothLanguages)
{
    for (const char* language : {"en", "zh-Hans"}) {
        ScanningApp app({.scanner = {.scene = "book"}, .method = Method::FacingPages, .application = {language}});
        app.running.screenshot("scanning-empty");
        app.scan();
        app.turn();
        app.scan();
        app.waitForFrames(10);
        app.running.screenshot("scanning");
        click("methodSettings");
        app.running.screenshot("scanning-facing-settings");
        click("cancel");
        app.running.resize({1920, 1080});
        app.running.screenshot("scanning");
    }
}

// Below the sizes that the screen is laid out for, a control's text may be cut where the window has no room for it; its
// tool tip then shows it whole, in every language: the exposure button read "Belich…" in German, with a tip of
// "Belichtung" alone. The bar under the picture gives way in turn, each button whole or down to its icon alone: the
// naming rule and the import first, then the beep, and the exposure, whose text alone tells whose it is, last. With
// manual exposure at 1024 pixels the import and the naming read "I…" and "Na…" in English, and the exposure
// "Esposizio…" in Italian, its mode cut off.
TEST(ScanningPanels, BelowTheSmallestWindowTheBarUnderThePictureGivesWayInTurnAndCutTextsAreWholeInTheirTips)
{
    const QStringList inTurn = {"renameButton", "inputFileButton", "beepButton", "expsurePopupButton"};
    const auto givenWayInTurn = [&](const std::string& where) {
        std::string faults;
        bool before = true; // Every control ahead of this one has given all it can.
        for (const QString& name : inTurn) {
            const auto* control = findShown(name);
            if (!control) {
                faults += " " + name.toStdString() + " is hidden;";
                continue;
            }
            const auto* button = qobject_cast<const SKButton*>(control);
            const bool whole = button ? button->showsWholeText() : findShown<SKPopUpButton>(name)->showsWholeText();
            const bool least = control->width() <= control->minimumSizeHint().width();
            if (button && !whole && !least)
                faults += " " + name.toStdString() + " shows a cut word;";
            if (!whole && !before)
                faults += " " + name.toStdString() + " gives way before those ahead of it;";
            before = before && least;
        }
        return faults.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << where << ":" << faults;
    };
    for (const Language& language : offeredLanguages()) {
        const std::string code = language.code.toStdString();
        ScanningApp app({.application = {.language = language.code, .windowSize = {1024, 640}}});
        app.running.screenshot("scanning-small");
        auto* exposure = findShown<SKExposurePopUpButton>("expsurePopupButton");
        exposure->setFocus();
        pressKey(exposure, Qt::Key_Down);
        ASSERT_TRUE(waitForShown("exposureSlider"));
        app.running.resize({1024, 640});
        std::ignore = waitUntil([&] { return bool(givenWayInTurn({})); }, std::chrono::seconds(2));
        EXPECT_TRUE(givenWayInTurn(code + " at 1024"));
        EXPECT_TRUE(exposure->showsWholeText()) << code << ": " << exposure->currentText().toStdString();
        app.running.screenshot("scanning-small-manual-exposure");
        const QStringList cut = expectCutTextsWholeInTips(&app.running.window());
        if (!cut.isEmpty())
            std::cout << code << " cut: " << cut.join(" | ").toStdString() << '\n';

        app.running.resize({app.running.window().minimumWidth(), 640});
        std::ignore = waitUntil([&] { return bool(givenWayInTurn({})); }, std::chrono::seconds(2));
        EXPECT_TRUE(givenWayInTurn(code + " at its narrowest"));
    }
}

// The scanning screen is wider than a screen of 1024 pixels in some languages; once left, it no longer holds the window
// at its width: the file list, which fits, was cut at the right, its settings button half out of sight.
TEST(ScanningPanels, BackOnTheFileListTheWindowFitsTheSmallestScreenAgain)
{
    for (const char* language : {"ru", "cs", "pl"}) {
        ScanningApp app({.application = {.language = language}});
        app.back();
        app.running.resize({1024, 640});
        EXPECT_LE(app.running.window().minimumWidth(), 1024) << language;
    }
}

// On a screen of 1024 pixels the scanning screen fits, as the file list does, also in the languages of the longest
// captions, whose texts give way at the bottom instead: it was up to 23 pixels wider in Russian, Czech and Polish, cut
// at the right, and on each visit it took a maximised window out of that state, leaving the file list as wide and cut.
TEST(ScanningPanels, FitsTheSmallestScreenInTheLanguagesOfLongestCaptions)
{
    for (const char* language : {"ru", "cs", "pl"}) {
        ScanningApp app({.application = {.language = language, .windowSize = {1024, 640}}});
        EXPECT_LE(app.running.window().minimumWidth(), 1024) << language;
        app.running.resize({1024, 640});
        std::ignore = expectCutTextsWholeInTips(&app.running.window());
    }
}

// On the smallest screens the screen is laid out for, the mode panel holds every choice that a scanner can offer
// without scrolling, in every language. In Arabic, whose letters stand taller, each row of one line grew from 32 to 38
// pixels, and with the photo mode on offer the last method stood half below the panel's edge at 1280 × 720.
TEST(ScanningPanels, TheModePanelHoldsEveryChoiceOnTheSmallestScreensInEveryLanguage)
{
    for (const Language& language : offeredLanguages()) {
        ScanningApp app({.application = {.language = language.code}});
        SKApplication::sharedApplication().setSupportPictureMode(true);
        auto* panel = findShown<SKRightTableCellView>();
        panel->showFeatures();
        for (const QSize size : {QSize(1280, 720), QSize(1366, 768)}) {
            app.running.resize(size);
            const std::string where = language.code.toStdString() + " at " + std::to_string(size.height());
            auto* area = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
            ASSERT_TRUE(area) << where;
            ASSERT_TRUE(waitUntil([&] { return panel->height() >= area->viewport()->height(); })) << where;
            int lastBottom = 0;
            for (const SKRadioButton* radio : panel->findChildren<SKRadioButton*>()) {
                if (radio->isVisibleTo(panel))
                    lastBottom = std::max(lastBottom, radio->mapTo(area->viewport(), radio->rect().bottomLeft()).y());
            }
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << where;
            EXPECT_LT(lastBottom, area->viewport()->height()) << where;
            if (language.code == "ar")
                app.running.screenshot("scanning-mode-panel");
        }
    }
}

// Tab reaches the strip of this visit's pages before the first is scanned: the strip shows that it has the keys, as the
// current page's frame does once there are pages.
TEST(ScanningPanels, TheEmptyStripShowsItsRingWhenTabGivesItTheKeys)
{
    ScanningApp app;
    app.running.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.running.window()));
    auto* strip = findShown<QListView>("previewTableView");
    const auto edgeLightness = [&] {
        const QImage painted = strip->grab().toImage();
        return painted.pixelColor(1, painted.height() / 2).lightness();
    };
    EXPECT_LT(edgeLightness(), 128);
    for (int tab = 0; tab < 3 && !strip->hasFocus(); ++tab)
        QTest::keyClick(app.running.window().windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(strip->hasFocus());
    EXPECT_TRUE(waitUntil([&] { return edgeLightness() > 200; }));
}

TEST(ScanningPanels, FollowTheModelAndReachTheDevice)
{
    ScanningApp app;
    const auto sends = [&](const QString& bytes) {
        return waitUntil([&] { return app.scanner.log().join(u'\n').contains(bytes); });
    };
    auto* exposure = findShown<SKExposurePopUpButton>("expsurePopupButton");
    ASSERT_TRUE(exposure);
    exposure->setFocus();
    pressKey(exposure, Qt::Key_Down);
    QWidget* slider = waitForShown("exposureSlider");
    slider->setFocus();
    pressKey(slider, Qt::Key_Home);
    EXPECT_TRUE(sends("7A 30 B9 A0 0F A7")) << "the slider's lowest place is an exposure of 4000";

    const QString beepBefore = findShown("beepButton")->toolTip();
    click("beepButton");
    app.back();
    click("scanButton");
    app.waitUntilReady();
    EXPECT_NE(findShown("beepButton")->toolTip(), beepBefore) << "as read back from the device";

    EXPECT_TRUE(findShown("colorMode106"));
    app.scanner.run("type 15");
    EXPECT_TRUE(waitUntil([] { return !findShown("colorMode106"); }));
}

// A click gives the exposure slider the keys, as Tab does: they stayed with the screen behind it, and Right left the
// value where the click had put it. In Arabic the slider is mirrored, its least value at the right, where Right goes.
TEST(ScanningPanels, TheExposureSliderTakesTheKeysWhereItIsClicked)
{
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        ScanningApp app({.application = {.language = language}});
        auto* exposure = findShown<SKExposurePopUpButton>("expsurePopupButton");
        exposure->setFocus();
        pressKey(exposure, Qt::Key_Down);
        auto* slider = waitForShown<QSlider>("exposureSlider");
        click(slider);
        ASSERT_TRUE(slider->hasFocus());
        app.running.screenshot("scanning-exposure-clicked");
        const int clicked = slider->value();
        const int step = QString(language) == "ar" ? -slider->singleStep() : slider->singleStep();
        for (const auto& [key, expected] : {std::pair{Qt::Key_Right, clicked + step},
                                            {Qt::Key_Left, clicked},
                                            {Qt::Key_PageUp, clicked + slider->pageStep()},
                                            {Qt::Key_End, slider->maximum()},
                                            {Qt::Key_Home, slider->minimum()}}) {
            pressKey(slider, key);
            EXPECT_EQ(slider->value(), expected) << key;
        }
        EXPECT_TRUE(waitUntil([&] { return app.scanner.log().join(u'\n').contains("7A 30 B9 A0 0F A7"); }))
            << "the key's value reaches the device";
    }
}

TEST(ScanningPanels, ManualExposureAddsItsSliderBesideAPopUpThatKeepsItsWidth)
{
    // A large window, where the bar has room to spare.
    ScanningApp app({.application = {.windowSize = {1920, 1080}}});
    auto* exposure = findShown<SKExposurePopUpButton>("expsurePopupButton");
    ASSERT_TRUE(exposure);
    const int automaticWidth = exposure->width();
    exposure->setFocus();
    pressKey(exposure, Qt::Key_Down);
    QWidget* slider = waitForShown("exposureSlider");
    ASSERT_TRUE(waitUntil([&] { return slider->geometry().left() > exposure->geometry().right(); }));
    app.running.screenshot("scanning-manual-exposure");
    // The slider is as wide as it ever gets, and the room that the bar has to spare is not the button's either.
    EXPECT_EQ(exposure->width(), automaticWidth);
}

// Picture mode and facing pages shut each other out; a front side that waits for its back holds the colour and the
// combine-sides settings until another method gives it up.
TEST(ScanningPanels, PictureModeAndFacingPagesExcludeEachOtherAndAWaitingFrontHoldsItsSettings)
{
    using Color = SKImageColorMode;
    ScanningApp app;
    app.settings.setSupportPictureMode(true);
    app.back();
    click("scanButton");
    app.waitUntilReady();

    click("colorMode109");
    ASSERT_EQ(app.settings.imageColorMode(), Color::Picture);
    app.choose(Method::FacingPages);
    EXPECT_EQ(app.settings.imageProcessingMethod(), Method::FlatSinglePage) << "no facing pages in picture mode";
    click("colorMode101");
    app.choose(Method::FacingPages);
    ASSERT_EQ(app.settings.imageProcessingMethod(), Method::FacingPages);
    click("colorMode109");
    EXPECT_EQ(app.settings.imageColorMode(), Color::Color) << "no picture mode for facing pages";

    app.choose(Method::CombineSides);
    app.scan();
    ASSERT_TRUE(app.settings.isFrontBack);
    EXPECT_FALSE(findShown("colorMode")->isEnabled());
    EXPECT_FALSE(findShown("methodSettings")->isEnabled());
    app.choose(Method::FlatSinglePage);
    EXPECT_FALSE(app.settings.isFrontBack) << "the front no longer waits";
    EXPECT_TRUE(findShown("colorMode")->isEnabled());
    app.choose(Method::CombineSides);
    EXPECT_TRUE(findShown("methodSettings")->isEnabled());
}

// As the file list's bar: the frame before is kept, and a click below the bar changes nothing.
TEST(ScanningPanels, ADoubleClickOnTheTopBarFillsTheScreenAndGoesBack)
{
    ScanningApp app;
    QWidget& window = app.running.window();
    auto* screen = findShown<SKScannerViewController>();
    const QRect before = window.geometry();
    const auto doubleClick = [&](int y) { QTest::mouseDClick(screen, Qt::LeftButton, {}, {screen->width() / 2, y}); };
    doubleClick(screen->height() / 2);
    EXPECT_FALSE(window.isMaximized());
    doubleClick(4);
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(app.settings.oldVisibleFrame, before);
    doubleClick(4);
    EXPECT_FALSE(window.isMaximized());
    EXPECT_TRUE(waitUntil([&] { return window.geometry() == before; }));
}

TEST(BarView, CopiesTheMarkedCodesOncePerToast)
{
    SKBarView panel;
    panel.setResults({{"A"}, {""}, {"C"}, {"D"}, {"E", true}});
    panel.show();
    EXPECT_FALSE(findShown("singleCopy2"));
    EXPECT_FALSE(findShown("selectedButton")->isEnabled());
    click("singleCopy1Check");
    click("singleCopy4Check");
    click("selectedButton");
    click("singleCopy3");
    saveScreenshot(&panel, "barcodes");
    EXPECT_EQ(QApplication::clipboard()->text(), "A,D,E");

    ASSERT_TRUE(waitUntil([] { return !findShown("toast"); }));
    click("singleCopy3");
    EXPECT_EQ(QApplication::clipboard()->text(), "C");
}

} // namespace
} // namespace skrim::test
