#include "app/Common/CustomizeView/SKButton.h"
#include "app/Managers/Application/Languages.h"
#include "app/Scanner/PageSheet/PagePicture.h"
#include "tests/app/Scanner/Editor/EditorFixture.h"

#include <QScreen>
#include <QScrollArea>

#include <iostream>

namespace skrim::test {
namespace {

class EditorScreens : public testing::TestWithParam<ApplicationOptions> {};

TEST_P(EditorScreens, EveryModeIsTranslatedAndFitsItsPanel)
{
    EditorApp app(GetParam());
    const auto shoot = [&](const QString& name) {
        app.waitUntilAtRest();
        app.screenshot("editor-" + name);
        if (const QWidget* panel = findShown("editorPanel")) {
            const auto* column = panel->findChildren<QScrollArea*>().last();
            EXPECT_LE(column->widget()->width(), column->viewport()->width()) << name.toStdString();
        }
    };
    const auto show = [&](const char* mode, const QString& name, const std::function<void()>& edit) {
        app.press(mode);
        edit();
        shoot(name);
        app.press("editorCancel");
    };

    app.scan({.kind = sim::SceneKind::Sheet, .page = 3, .tiltDeg = 4});
    show("selectorBtn", "select", [&] {
        app.dragOnPage({150, 200}, {900, 700});
        app.dragOnPage({500, 400}, {900, 1400});
    });
    show("clipBtn", "crop", [&] { app.dragOnPage({150, 200}, {1400, 1700}); });
    show("rotateBtn", "rotate", [&] { typeInto(waitForShown("angleInput"), "4"); });
    show("qualityBtn", "quality", [&] { app.press("thicknessFieldPlus"); });
    show("colorBtn", "colour", [&] { app.press("panelColorMode104"); });
    show("auxiliaryBtn", "corners", [] {});
    app.press("QRBtn");
    shoot("no-barcode");

    app.scan({});
    app.press("auxiliaryBtn");
    app.press("assistLine1");
    shoot("centre-line");
    app.press("assistLine2");
    app.press("laserLine1");
    shoot("laser-line");
    app.press("assistPreview");
    ASSERT_TRUE(waitUntil([] { return findShown<PagePicture>() && !findShown<PagePicture>()->image().isNull(); }));
    shoot("correction-preview");
    app.press("confirm");
    app.press("editorCancel");

    app.import({pageWithCodes({"https://example.org/book", "9781234567897"})});
    app.press("QRBtn");
    shoot("barcode");
}

/// Every language at the smallest window: the tools of the side column keep every caption whole, and those above the
/// page keep to one row, as in English. The German captions took a second row from the page: where the captions have
/// no room, the tools show their icons alone, each caption whole in its tool tip.
TEST(EditorTools, LongCaptionsStayWholeAtTheSmallestWindow)
{
    QStringList iconsAlone;
    for (const Language& language : offeredLanguages()) {
        EditorApp app({language.code, {1280, 720}});
        const std::string code = language.code.toStdString();
        app.scan({});
        app.waitUntilAtRest();
        app.screenshot("editor-tools");
        for (const auto* button : waitForShown("leftBackgroundView")->findChildren<SKButton*>()) {
            if (button->isVisible()) {
                EXPECT_TRUE(button->showsWholeText()) << code << ": " << button->text().toStdString();
            }
        }
        const QWidget* bar = waitForShown("editStackView");
        const auto tools = bar->findChildren<SKButton*>();
        QSet<int> rowTops;
        for (const SKButton* tool : tools) {
            if (tool->isVisible())
                rowTops << tool->y();
        }
        EXPECT_EQ(rowTops.size(), 1) << code;
        EXPECT_GE(std::ranges::count_if(tools, [](const SKButton* tool) { return tool->isVisible(); }), 12) << code;
        if (language.code == "en") {
            EXPECT_EQ(bar->height(), 64);
        }
        if (!expectCutTextsWholeInTips(bar).isEmpty()) {
            iconsAlone << language.code;
            // All alike, never a caption cut or some shown and some not.
            for (const SKButton* tool : tools) {
                EXPECT_TRUE(!tool->isVisible() || !tool->showsWholeText()) << code << tool->text().toStdString();
            }
        }
    }
    EXPECT_TRUE(iconsAlone.contains("de") && !iconsAlone.contains("en")) << iconsAlone.join(' ').toStdString();
}

/// On a screen of 1024 pixels the editor fits with each of its tools open, in every language: its minimum stays within
/// the screen, so that a maximised window stays so, and each text cut for want of room is whole in its tip.
TEST(EditorTools, FitTheSmallestScreenInEveryLanguage)
{
    for (const Language& language : offeredLanguages()) {
        EditorApp app({language.code, {1024, 640}});
        const std::string code = language.code.toStdString();
        app.scan({});
        QStringList cut;
        const auto measure = [&](const char* tool) {
            app.waitUntilAtRest();
            EXPECT_LE(app.window().minimumWidth(), 1024) << code << " " << tool;
            EXPECT_LE(app.window().minimumHeight(), 640) << code << " " << tool;
            app.resize({1024, 640});
            app.screenshot(QString("editor-small-") + tool);
            cut << expectCutTextsWholeInTips(&app.window());
        };
        measure("none");
        for (const char* tool : {"selectorBtn", "clipBtn", "rotateBtn", "qualityBtn", "colorBtn", "auxiliaryBtn"}) {
            app.press(tool);
            measure(tool);
            app.press("editorCancel");
        }
        app.press("QRBtn");
        measure("QRBtn");
        cut.removeDuplicates();
        if (!cut.isEmpty())
            std::cout << code << " cut: " << cut.join(" | ").toStdString() << '\n';
    }
}

/// A panel fades in over the tools of the side column. Once it has, the window shows it as it draws itself: its lines
/// were left at the strength of a frame of the fade, with the tools beneath showing through them.
TEST(EditorPanels, ShowAsTheyDrawOnceFadedIn)
{
    EditorApp app({"en", {1280, 720}});
    app.scan({});
    for (const char* tool : {"colorBtn", "qualityBtn"}) {
        app.press(tool);
        QWidget* panel = waitForShown("editorPanel");
        const auto onScreen = [&] {
            const QRect box(panel->mapTo(&app.window(), QPoint()), panel->size());
            return app.window().screen()->grabWindow(app.window().winId()).toImage().copy(box);
        };
        const auto drawn = [&] { return panel->grab().toImage().convertToFormat(onScreen().format()); };
        EXPECT_TRUE(waitUntil([&] { return onScreen() == drawn(); })) << tool;
        app.press("editorCancel");
    }
}

INSTANTIATE_TEST_SUITE_P(, EditorScreens,
                         testing::Values(ApplicationOptions{"en", {1280, 720}},
                                         ApplicationOptions{"zh-Hans", {1920, 1080}},
                                         ApplicationOptions{"ru", {1280, 720}}));

} // namespace
} // namespace skrim::test
