#include "app/Common/CustomizeView/CloseBlocker.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKHelpSelect.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKPresentViewAnimator.h"
#include "app/Common/CustomizeView/SKSheet.h"
#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Colors.h"
#include "app/Common/Theme/Icons.h"
#include "app/Common/Theme/TextSize.h"
#include "app/Common/Theme/Theme.h"
#include "platform/FormatText.h"
#include "tests/support/GuiSupport.h"

#include <QAbstractAnimation>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <functional>
#include <optional>

namespace skrim {
namespace {

using namespace test;

class ControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        theme::apply("en");
        new QVBoxLayout(&window);
        window.resize(400, 300);
        window.show();
    }

    template <class Widget>
    Widget* add(Widget* widget)
    {
        window.layout()->addWidget(widget);
        widget->show();
        return widget;
    }

    QWidget window;
};

/// The colour on screen `inset` pixels into the widget from the middle of its left edge.
QColor edgeColour(QWidget* widget, int inset)
{
    return widget->window()->grab().toImage().pixelColor(
        widget->mapTo(widget->window(), QPoint(inset, widget->height() / 2)));
}

/// The first and the last column in which the widget paints anything but the colour of its top left pixel.
std::pair<int, int> inkColumns(QWidget* widget)
{
    const QImage picture = widget->grab().toImage();
    const QColor ground = picture.pixelColor(0, 0);
    std::pair<int, int> columns{picture.width(), -1};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != ground)
                columns = {std::min(columns.first, x), std::max(columns.second, x)};
        }
    }
    return columns;
}

TEST_F(ControlsTest, ALabelStartsWhereTheInterfaceStartsWhateverTheDirectionOfItsText)
{
    constexpr int kWidthPx = 300;
    for (const QString language : {"en", "ar"}) {
        theme::apply(language);
        for (const QString& text : {QStringLiteral("DPI"), QStringLiteral("الدقة"), QStringLiteral("image00001.jpg")}) {
            for (QLabel* label : {makeLabel(text, theme::TextStyle::Title), makeParagraph(text)}) {
                add(label)->setFixedWidth(kWidthPx);
                const auto [left, right] = inkColumns(label);
                if (language == "ar")
                    EXPECT_GT(left, kWidthPx / 2) << text.toStdString();
                else
                    EXPECT_LT(right, kWidthPx / 2) << text.toStdString();
                delete label;
            }
        }
    }
    theme::apply("en");
}

TEST_F(ControlsTest, ASoftDisabledButtonIsDimmedAndDoesNothing)
{
    auto* button = add(new SKButton(SKButton::Style::Text, "next", "Next"));
    button->setState(SKButton::State::On);
    const QSignalSpy clicks(button, &SKButton::clicked);
    const QColor bright = edgeColour(button, 4);
    button->setIdEnabled(false);
    EXPECT_TRUE(button->isEnabled()) << "it keeps its tool tip and its place in the tab order";
    click(button);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 0);
    // At 0.3 of its strength over the window's own ground.
    const QColor ground = window.grab().toImage().pixelColor(1, 1);
    const QColor dimmed = edgeColour(button, 4);
    for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
        EXPECT_NEAR((dimmed.*channel)(), 0.3 * (bright.*channel)() + 0.7 * (ground.*channel)(), 4);

    button->setIdEnabled(true);
    click(button);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(edgeColour(button, 4), bright);

    auto* group = add(new SKRadioGroup("group"));
    SKRadioButton* radio = group->add(1, "One");
    const QSignalSpy chosen(group, &SKRadioGroup::chosen);
    ASSERT_TRUE(waitUntil([&] { return radio->isVisible() && radio->width() > 0; }));
    const QImage lit = radio->grab().toImage();
    radio->setIdEnabled(false);
    EXPECT_NE(radio->grab().toImage(), lit) << "dimmed";
    click(radio);
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Space);
    EXPECT_EQ(chosen.size(), 0);
    EXPECT_FALSE(radio->isChecked());
    radio->setIdEnabled(true);
    click(radio);
    EXPECT_EQ(chosen.size(), 1);
}

TEST_F(ControlsTest, TheArrowKeysMoveTheChoiceOverTheButtonsThatCanBeChosen)
{
    auto* group = add(new SKRadioGroup("group"));
    for (int id = 1; id <= 4; ++id)
        group->add(id, QString::number(id));
    group->button(2)->hide();
    group->button(3)->setIdEnabled(false);
    group->setCurrent(1);
    QList<int> chosen;
    QObject::connect(group, &SKRadioGroup::chosen, [&chosen](int id) { chosen << id; });
    group->button(1)->setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left})
        pressKey(&window, key);
    window.setLayoutDirection(Qt::RightToLeft);
    pressKey(&window, Qt::Key_Left);
    EXPECT_EQ(chosen, (QList{4, 1, 4, 1, 4}));
    EXPECT_EQ(group->current(), 4);
    EXPECT_EQ(QApplication::focusWidget(), group->button(4));
}

TEST_F(ControlsTest, TheTextStylesDrawEachStateInItsColours)
{
    auto* text = add(new SKButton(SKButton::Style::Text, "text", "Text"));
    auto* crash = add(new SKButton(SKButton::Style::CrashReport, "crash", "Report"));
    const QColor behind = window.grab().toImage().pixelColor(1, 1);
    const struct {
        SKButton::State state;
        QColor fill;
        QColor border;
    } looks[] = {{SKButton::State::On, "#282E41", "#282E41"},
                 {SKButton::State::Off, behind, "#282E41"},
                 {SKButton::State::Mixed, behind, "#FF973A"}};
    const SKButton::StateColors green{.text = Qt::white, .border = Qt::darkGreen, .background = Qt::green};
    text->setStateColors(SKButton::State::Mixed, green);
    crash->setStateColors(SKButton::State::Mixed, green);
    for (const auto& look : looks) {
        for (SKButton* button : {text, crash}) {
            button->setState(look.state);
            const bool changed = button == text && look.state == SKButton::State::Mixed;
            EXPECT_EQ(edgeColour(button, 4), changed ? QColor(Qt::green) : look.fill) << int(look.state);
            EXPECT_EQ(edgeColour(button, 0), changed ? QColor(Qt::darkGreen) : look.border) << int(look.state);
        }
    }
    click(text);
    EXPECT_EQ(text->state(), SKButton::State::Mixed) << "a click leaves the state to the owner";
}

TEST_F(ControlsTest, EachNamedButtonHasTheLookOfItsKind)
{
    const QColor behind = window.grab().toImage().pixelColor(1, 1);
    const SKButton::StateColors green{.text = Qt::white, .border = Qt::darkGreen, .background = Qt::green};
    const auto centreColour = [](QWidget* button) {
        return button->window()->grab().toImage().pixelColor(button->mapTo(button->window(), button->rect().center()));
    };
    const struct {
        const char* kind;
        std::function<SKButton*()> make;
        std::function<void(SKButton*)> expect;
    } cases[] = {
        {"text", [] { return new SKTextButton("text", "Text"); },
         [&](SKButton* button) {
             button->setState(SKButton::State::On);
             EXPECT_EQ(edgeColour(button, 4), QColor("#282E41"));
             button->setStateColors(SKButton::State::Mixed, green);
             button->setState(SKButton::State::Mixed);
             EXPECT_EQ(edgeColour(button, 4), QColor(Qt::green));
         }},
        {"image text", [] { return new SKImageTextButton("imageText", "Log in", Icon::Account); },
         [&](SKButton* button) {
             EXPECT_EQ(button->glyph(), Icon::Account);
             EXPECT_EQ(edgeColour(button, 0), QColor("#282E41")) << "off: dark outline";
             EXPECT_EQ(edgeColour(button, 4), behind) << "off: no fill";
         }},
        {"crash report", [] { return new SKCrashReportButton("crash", "Send"); },
         [&](SKButton* button) {
             button->setStateColors(SKButton::State::Mixed, green);
             button->setState(SKButton::State::Mixed);
             EXPECT_EQ(edgeColour(button, 0), QColor("#FF973A")) << "its colours are fixed";
         }},
        {"image", [] { return new SKImageButton("crop", "Crop", Icon::Crop); },
         [&](SKButton* button) {
             EXPECT_EQ(edgeColour(button, 2), behind);
             button->setChecked(true);
             EXPECT_EQ(edgeColour(button, 2), theme::kChosenFill) << "the chosen tool is lit";
             EXPECT_GT(button->sizeHint().height(), button->sizeHint().width() / 2) << "icon above caption";
         }},
        {"colour well", [] { return new SKColorWellButton("well", "Blue", QColor(0x12, 0x34, 0xAB)); },
         [&](SKButton* button) {
             EXPECT_EQ(centreColour(button), QColor(0x12, 0x34, 0xAB));
             EXPECT_EQ(button->toolTip(), "Blue");
             // A swatch near the light band's grey keeps a thin grey outline, so that it shows on white.
             const QColor outline(0xB9, 0xBA, 0xBE);
             for (const auto& [well, outlined] : {std::pair{QColor(0xFF, 0xFF, 0xFF), true},
                                                  {QColor(0xD8, 0xD8, 0xD8), true},
                                                  {QColor(0xC0, 0xC0, 0xC0), false},
                                                  {QColor(0xC8, 0x00, 0x00), false}}) {
                 static_cast<SKColorWellButton*>(button)->setWellColor(well);
                 EXPECT_EQ(edgeColour(button, 5), outlined ? outline : well) << well.name().toStdString();
             }
         }},
        {"scale", [] { return new SKScaleButton("scale", {}, Icon::ZoomOut); },
         [&](SKButton* button) {
             static_cast<SKScaleButton*>(button)->setScale(0.75);
             EXPECT_EQ(button->text(), "-25%");
             static_cast<SKScaleButton*>(button)->setScale(2.25);
             EXPECT_EQ(button->accessibleName(), "+125%");
         }},
        {"select view", [] { return new SKSelectView("card", "Scanner", Icon::Scan); },
         [&](SKButton* button) {
             button->setDetail("Scan pages");
             EXPECT_EQ(button->accessibleDescription(), "Scan pages");
             EXPECT_EQ(centreColour(button), theme::kWhite) << "a white card";
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        SKButton* button = add(test.make());
        ASSERT_TRUE(waitUntil([&] { return button->isVisible() && button->width() > 0; }));
        test.expect(button);
        delete button;
    }

    // A select-all box has two looks: some ticked shows as all ticked. A plain one shows the mixed state.
    for (SKCheckButton* box : {static_cast<SKCheckButton*>(add(new SKAllCheckButton("all", "All"))),
                               add(new SKCheckButton("plain", "All"))}) {
        box->setCheckState(Qt::Checked);
        const QImage on = box->grab().toImage();
        box->setCheckState(Qt::PartiallyChecked);
        EXPECT_EQ(box->grab().toImage() == on, qobject_cast<SKAllCheckButton*>(box) != nullptr)
            << box->objectName().toStdString();
    }
}

TEST_F(ControlsTest, EachHudShowsBlocksAndGoesAsItsKindDoes)
{
    const struct {
        const char* kind;
        std::function<SkrimScannerHUD*()> show;
        bool blocksClosing;
        bool goesByItself;
    } cases[] = {
        {"busy", [&] { return SkrimScannerHUD::showOnView(&window, SkrimScannerHUD::Style::Busy, "Saving"); }, true,
         false},
        {"small",
         [&] {
             SkrimSmallScannerHUD* hud = SkrimSmallScannerHUD::showOnView(&window);
             hud->setIndicatorColor(Qt::red);
             return hud;
         },
         false, false},
        {"image", [&] { return SKImageHUD::showOnView(&window); }, false, true},
        {"text", [&] { return SkrimSannerTextHUD::showOnView(&window, "Copied"); }, false, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        const QPointer<SkrimScannerHUD> hud = test.show();
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->geometry(), window.rect()) << "covers its host";
        EXPECT_EQ(CloseBlocker::blocks(&window), test.blocksClosing);
        if (test.goesByItself) {
            EXPECT_TRUE(waitUntil([&] { return hud.isNull(); }));
            continue;
        }
        if (qobject_cast<SkrimSmallScannerHUD*>(hud)) {
            const QImage shown = window.grab().toImage();
            bool red = false;
            for (int y = 0; y < shown.height() && !red; ++y)
                for (int x = 0; x < shown.width() && !red; ++x)
                    red = shown.pixelColor(x, y) == QColor(Qt::red);
            EXPECT_TRUE(red) << "its dots take the indicator colour";
        }
        EXPECT_FALSE(waitUntil([&] { return hud.isNull(); }, std::chrono::milliseconds(1500)))
            << "stays until dismissed";
        hud->dismiss();
        EXPECT_FALSE(CloseBlocker::blocks(&window));
    }
}

TEST_F(ControlsTest, AHudWithoutAHostGoesOverTheLastWindow)
{
    QWidget later;
    later.resize(320, 240);
    later.show();
    later.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));

    const QPointer<SkrimScannerHUD> busy = SkrimScannerHUD::showOnView(nullptr);
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->parentWidget(), &later);
    EXPECT_EQ(busy->geometry(), later.rect());
    EXPECT_TRUE(CloseBlocker::blocks(&later));
    EXPECT_FALSE(CloseBlocker::blocks(&window));
    busy->dismiss();

    const QPointer<SkrimSmallScannerHUD> small = SkrimSmallScannerHUD::showOnView(nullptr);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->parentWidget(), &later);
    EXPECT_EQ(small->indicatorColor(), QColor(Qt::black)) << "its dots are black until told otherwise";
    small->dismiss();

    const QPointer<SkrimScannerHUD> message = SkrimSannerTextHUD::showOnView(nullptr, "Copied");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->parentWidget(), &later);
    EXPECT_TRUE(waitUntil([&] { return message.isNull(); }));
}

TEST_F(ControlsTest, TheLoadingHintComesThreeSecondsAfterEachShowingAndAdviceAtOnce)
{
    auto* loading = add(new SKScannerLoadingView);
    loading->setHint("Check the cable");
    auto* hint = loading->findChild<QLabel*>("loadingTip");
    const auto secondsUntilShown = [&] {
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(hint->isHidden());
        EXPECT_TRUE(waitUntil([&] { return hint->isVisible(); }, std::chrono::seconds(10)));
        return clock.elapsed() / 1000.0;
    };
    // The timer is a coarse one, which may fire up to 5 % early.
    loading->hide();
    loading->show();
    EXPECT_GE(secondsUntilShown(), 2.8);
    loading->hide();
    loading->show();
    EXPECT_GE(secondsUntilShown(), 2.8) << "each showing waits anew";
    EXPECT_TRUE(loading->findChild<QWidget*>("loadingRing")->isVisible());

    loading->hide();
    loading->setAdvice("Plug the scanner in");
    loading->show();
    EXPECT_TRUE(hint->isVisible()) << "advice is shown at once";
    EXPECT_FALSE(loading->findChild<QWidget*>("loadingRing")->isVisible());
}

TEST(TaskLoadingIcon, StepsEveryQuarterSecondFromZeroThroughOneTwoThreeAndAgainFromOne)
{
    QList<int> steps;
    for (qint64 ms = 0; ms < 2250; ms += 250)
        steps << taskLoadingStep(ms);
    EXPECT_EQ(steps, (QList<int>{0, 1, 2, 3, 1, 2, 3, 1, 2}));
    EXPECT_EQ(taskLoadingStep(249), 0);
    EXPECT_EQ(taskLoadingStep(999), 3);
}

TEST(Spinner, EachDotStartsATenthOfASecondAfterTheOneBeforeAndIsASpeckUntilThen)
{
    const struct {
        int dot;
        qint64 elapsedMs;
        qreal scale;
    } cases[] = {
        {0, 0, 1.0},   {0, 500, 0.65}, {0, 1000, 1.0}, {0, 1750, 0.475}, {3, 299, 0.01},
        {3, 300, 1.0}, {3, 800, 0.65}, {9, 899, 0.01}, {9, 1400, 0.65},
    };
    for (const auto& test : cases)
        EXPECT_NEAR(spinnerDotScale(test.dot, test.elapsedMs), test.scale, 1e-9)
            << "dot " << test.dot << " at " << test.elapsedMs << " ms";
}

/// How many pixels of the row are of the colour, give or take a little for the panel's smoothed edge.
int widthOf(const QImage& shown, int y, const QColor& colour)
{
    int count = 0;
    for (int x = 0; x < shown.width(); ++x) {
        const QColor pixel = shown.pixelColor(x, y);
        count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                     std::abs(pixel.blue() - colour.blue()) <
                 24;
    }
    return count;
}

TEST_F(ControlsTest, HudPanelsHaveTheSizeOfTheirKindAndNoticesStayAsLongAsTheirKind)
{
    auto* host = add(new QWidget);
    host->setFixedSize(400, 300);
    host->setAutoFillBackground(true);
    const auto onGround = [&](const QColor& ground) {
        QPalette colours = host->palette();
        colours.setColor(QPalette::Window, ground);
        host->setPalette(colours);
    };
    // Twelve rows into the panel its rounded corners are behind it; the dots are drawn in the panel's own colour.
    const auto panelWidth = [&](SkrimScannerHUD* hud, int side, const QColor& colour) {
        const QImage shown = host->grab().toImage();
        hud->dismiss();
        return widthOf(shown, (300 - side) / 2 + 12, colour);
    };
    onGround(Qt::black);
    const QColor lightOnBlack(204, 204, 204);
    SkrimSmallScannerHUD* small = SkrimSmallScannerHUD::showOnView(host);
    small->setIndicatorColor(lightOnBlack);
    EXPECT_NEAR(panelWidth(small, 100, lightOnBlack), 100, 2);
    onGround(Qt::white);
    EXPECT_NEAR(panelWidth(SkrimScannerHUD::showOnView(host), 200, QColor(64, 64, 64)), 200, 2);

    // A caption has the bottom 40 of the panel to itself: the dots turn above it, the text stands within it.
    SkrimScannerHUD* captioned = SkrimScannerHUD::showOnView(host, SkrimScannerHUD::Style::Busy, "Saving");
    const QImage shown = host->grab().toImage().copy(110, 0, 180, 300); // inside the panel's sides
    captioned->dismiss();
    const auto whiteRows = [&](int fromTop, int toTop) {
        int rows = 0;
        for (int y = 50 + fromTop; y < 50 + toTop; ++y)
            rows += widthOf(shown, y, Qt::white) > 0;
        return rows;
    };
    EXPECT_EQ(whiteRows(143, 160), 0);
    QList<int> textRows;
    for (int y = 50 + 160; y < 50 + 200; ++y) {
        if (widthOf(shown, y, Qt::white) > 0)
            textRows << y - 50;
    }
    ASSERT_GT(textRows.size(), 6);
    EXPECT_NEAR((textRows.first() + textRows.last()) / 2.0, 180, 3) << "the text is centred in the strip";

    // The tick stays a second, a message half a second; each then takes as long to fade.
    const QPointer<SkrimScannerHUD> tick = SKImageHUD::showOnView(host);
    const QPointer<SkrimScannerHUD> message = SkrimSannerTextHUD::showOnView(host, "Copied");
    ASSERT_TRUE(waitUntil([&] { return message.isNull(); }));
    EXPECT_FALSE(tick.isNull()) << "the tick outstays the message";
    ASSERT_TRUE(waitUntil([&] { return tick.isNull(); }));

    const QPointer<SKImageHUD> kept = SKImageHUD::showOnView(host);
    kept->setIsAutoDismiss(false);
    ASSERT_FALSE(waitUntil([&] { return kept.isNull(); }, std::chrono::milliseconds(1800))) << "stays until dismissed";
    kept->dismiss();
    EXPECT_TRUE(waitUntil([&] { return kept.isNull(); }));
}

/// The host of a panel, plain white, so that the panel and its white ink stand out.
QWidget* paintedWhite(QWidget* host, QSize size)
{
    host->setFixedSize(size);
    host->setAutoFillBackground(true);
    QPalette colours = host->palette();
    colours.setColor(QPalette::Window, Qt::white);
    host->setPalette(colours);
    return host;
}

// A caption of two lines, as the German of the quit's "Deleting files…", stood on the panel's bottom edge, and one of
// three lines ran past it. The panel grows below the wheel by what the caption needs, with room above and below it.
TEST_F(ControlsTest, AHudCaptionOfSeveralLinesHasRoomInItsPanel)
{
    QWidget* host = paintedWhite(add(new QWidget), {400, 400});
    constexpr int kPanelLeft = 100;
    constexpr int kWheelPx = 160;
    std::optional<std::pair<int, int>> oneLine;
    for (const QString caption :
         {"Saving", "Dateien werden gelöscht …", "Texterkennung wird beendet, und die Dateien werden gelöscht …"}) {
        SCOPED_TRACE(caption.toStdString());
        SkrimScannerHUD* hud = SkrimScannerHUD::showOnView(host, SkrimScannerHUD::Style::Busy, caption);
        const QImage shown = host->grab().toImage();
        hud->dismiss();
        // Six into the panel neither the dots nor the text come, and its rounded corners take a row at most.
        QList<int> panelRows, textRows;
        for (int y = 0; y < shown.height(); ++y) {
            const QColor side = shown.pixelColor(kPanelLeft + 6, y);
            if (side.red() < 100 && side.green() < 100)
                panelRows << y;
            if (widthOf(shown.copy(kPanelLeft + 8, y, 184, 1), 0, Qt::white) > 0)
                textRows << y;
        }
        ASSERT_FALSE(panelRows.isEmpty());
        const int wheelBottom = panelRows.first() + kWheelPx;
        textRows.removeIf([&](int y) { return y < wheelBottom || y > panelRows.last(); });
        ASSERT_GT(textRows.size(), 6);
        const int roomAbove = textRows.first() - wheelBottom;
        const int roomBelow = panelRows.last() - textRows.last();
        EXPECT_GE(roomBelow, 6);
        // As much as one line has in the strip below the wheel, the letters' own room above them counted.
        if (!oneLine)
            oneLine = {roomAbove, roomBelow};
        EXPECT_NEAR(roomAbove, oneLine->first, 2);
        EXPECT_NEAR(roomBelow, oneLine->second, 2);
    }
}

/// The widths of the runs of white ink on a busy panel of 200 at the middle of an 800 wide host, below its wheel, from
/// the leftmost to the rightmost ink of each; dismisses the panel. A mark above a letter may stand as a run of its own.
QList<int> captionLinesPx(QWidget* host, SkrimScannerHUD* hud)
{
    const QImage shown = host->grab().toImage().copy(308, 0, 184, host->height());
    hud->dismiss();
    QList<int> panelRows;
    for (int y = 0; y < shown.height(); ++y) {
        if (shown.pixelColor(0, y).red() < 100)
            panelRows << y;
    }
    QList<std::pair<int, int>> lines;
    bool wasInk = false;
    for (int y = panelRows.value(0) + 160; y <= panelRows.value(panelRows.size() - 1); ++y) {
        int left = shown.width();
        int right = -1;
        for (int x = 0; x < shown.width(); ++x) {
            if (qGray(shown.pixel(x, y)) > 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const bool isInk = right >= 0;
        if (isInk && !wasInk)
            lines.append({left, right});
        else if (isInk)
            lines.back() = {std::min(lines.back().first, left), std::max(lines.back().second, right)};
        wasInk = isInk;
    }
    QList<int> widths;
    for (const auto& [left, right] : lines)
        widths << right - left;
    return widths;
}

// A caption that takes two lines breaks them evenly: the Japanese one of the recognition's stop left "す…" alone on its
// second line, as a caption of Chinese or Japanese breaks after any character.
TEST_F(ControlsTest, AHudCaptionOfTwoLinesBreaksThemEvenly)
{
    QWidget* host = paintedWhite(add(new QWidget), {800, 400});
    for (const QString caption :
         {"文字認識を停止しています…", "正在停止文字识别并删除文件…", "Texterkennung wird beendet …"}) {
        SCOPED_TRACE(caption.toStdString());
        SkrimScannerHUD* hud = SkrimScannerHUD::showOnView(host, SkrimScannerHUD::Style::Busy, caption);
        const QList<int> lines = captionLinesPx(host, hud);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_GT(lines[1], lines[0] / 2);
    }
}

// A Japanese caption broke after any character, as the toolkit breaks Japanese: that of a quit held by a slow disk
// split "遅れています" and "もう" across its lines. It breaks between phrases, as the rest of the interface does.
TEST_F(ControlsTest, AJapaneseHudCaptionBreaksBetweenPhrases)
{
    QWidget* host = paintedWhite(add(new QWidget), {800, 400});
    const QString caption =
        "ディスクの応答が遅れています。もう一度ウィンドウを閉じるとすぐに終了し、次回の起動時にこの一覧を"
        "もう一度表示します。";
    SkrimScannerHUD* hud = SkrimScannerHUD::showOnView(host, SkrimScannerHUD::Style::Busy, caption);
    const QStringList lines = paintedLines(hud);
    hud->dismiss();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.join("").remove(QChar(0x2060)), caption);
    // Each time the phrase stands in the caption, it stands whole on a line.
    for (const auto& [phrase, times] : {std::pair{"遅れています。", 1}, {"閉じると", 1}, {"表示します。", 1}}) {
        qsizetype whole = 0;
        for (const QString& line : lines)
            whole += line.count(phrase);
        EXPECT_EQ(whole, times) << phrase << " in " << lines.join(" / ").toStdString();
    }
}

// The even break drew a caption whose longest word took a line of its own in a box narrower than that word, which cut
// it: "reconnaissance" lost its ends, and the Russian caption of the recognition's stop, three words on three lines,
// was drawn 1 pixel wide, as a few dots. Each caption shows its longest word whole.
TEST_F(ControlsTest, AHudCaptionThatBreaksEvenlyShowsItsLongestWordWhole)
{
    QWidget* host = paintedWhite(add(new QWidget), {800, 400});
    const auto widestPx = [host](const QString& caption) {
        const QList<int> lines =
            captionLinesPx(host, SkrimScannerHUD::showOnView(host, SkrimScannerHUD::Style::Busy, caption));
        return lines.isEmpty() ? 0 : *std::ranges::max_element(lines);
    };
    for (const QString caption : {"Arrêt de la reconnaissance de texte…", "Остановка распознавания текста…",
                                  "Arresto del riconoscimento del testo…", "Texterkennung wird beendet …"}) {
        SCOPED_TRACE(caption.toStdString());
        QStringList words = caption.split(u' ');
        std::ranges::sort(words, {}, &QString::size);
        EXPECT_GE(widestPx(caption), widestPx(words.back()) - 1);
    }
}

// The slow disk's caption at the quit ran to 8 lines in Japanese and 10 in German in the busy panel's square of 200, a
// narrow column to read. A long caption widens the panel to take no more than 4 lines, within a margin of its host,
// and every line stands whole inside it; a short one keeps the square.
TEST_F(ControlsTest, ALongHudCaptionWidensItsPanelAndEachLineStandsWholeInIt)
{
    const QString slowDisk[]{
        "Deleting files…\nThe disk is slow to answer. Close the window again to quit now: the next start offers this "
        "list again.",
        "Dateien werden gelöscht …\nDie Festplatte antwortet langsam. Schließen Sie das Fenster erneut, um sofort zu "
        "beenden; beim nächsten Start wird diese Liste wieder angeboten.",
        "ファイルを削除中…\nディスクの応答が遅れています。もう一度ウィンドウを閉じるとすぐに終了し、次回の起動時にこの"
        "一覧を"
        "もう一度表示します。",
        "جارٍ حذف الملفات…\nالقرص بطيء في الاستجابة. أغلق النافذة مرة أخرى للخروج الآن، وسيعرض البدء التالي هذه "
        "القائمة من جديد.",
        "Удаление файлов…\nДиск отвечает медленно. Закройте окно ещё раз, чтобы выйти сейчас; при следующем запуске "
        "этот список будет предложен снова.",
    };
    QWidget* host = paintedWhite(add(new QWidget), {800, 400});
    for (const QSize hostSize : {QSize(800, 400), QSize(1920, 1080)}) {
        host->setFixedSize(hostSize);
        for (const QString& caption : slowDisk) {
            SCOPED_TRACE(formatText("%@ at %d × %d", caption, hostSize.width(), hostSize.height()).toStdString());
            const SpinnerLayout layout = spinnerLayout(host->font(), caption, hostSize, false);
            const QFontMetrics metrics(layout.font);
            const QRect text = metrics.boundingRect(layout.caption.toRect(), SpinnerLayout::kFlags, layout.title);
            const int linePx = metrics
                                   .boundingRect(QRect(0, 0, 1 << 20, 1 << 16), SpinnerLayout::kFlags,
                                                 QString(caption).replace(u'\n', u' '))
                                   .height();
            EXPECT_GT(layout.panel.width(), 200);
            EXPECT_LE(text.height(), 4 * linePx + 2) << "at most 4 lines";
            EXPECT_TRUE(layout.caption.toRect().contains(text)) << "no line is cut";
            EXPECT_GE(text.left() - layout.panel.left(), 10);
            EXPECT_GE(layout.panel.right() - text.right(), 10);
            EXPECT_GE(layout.panel.bottom() - text.bottom(), 6);
            EXPECT_GE(layout.panel.left(), 24);
            EXPECT_GE(layout.panel.top(), 0);
            EXPECT_LE(layout.panel.bottom(), hostSize.height());

            SkrimScannerHUD* hud = SkrimScannerHUD::showOnView(host, SkrimScannerHUD::Style::Busy, caption);
            const QStringList lines = paintedLines(hud);
            hud->dismiss();
            // Whatever their order, as the runs of a right-to-left text are recorded from the left.
            const auto letters = [](QString text) {
                text.remove(QChar(0x2060)).remove(u'\n').remove(u' ');
                std::ranges::sort(text);
                return text;
            };
            EXPECT_EQ(letters(lines.join("")), letters(caption)) << "every letter is drawn";
        }
    }
    // A caption of one line keeps the square whole, also in a script whose line stands higher than a Latin one's:
    // an Arabic word made the panel 200 × 210.
    EXPECT_EQ(spinnerLayout(host->font(), "Dateien werden gelöscht …", {800, 400}, false).panel.width(), 200);
    for (const QString caption : {"Saving", "ファイルを削除中…", "جارٍ الحفظ", "حفظ"}) {
        const SpinnerLayout layout = spinnerLayout(host->font(), caption, {800, 400}, false);
        EXPECT_EQ(layout.panel.size(), QSize(200, 200)) << caption.toStdString();
        const QRect text =
            QFontMetrics(layout.font).boundingRect(layout.caption.toRect(), SpinnerLayout::kFlags, layout.title);
        EXPECT_TRUE(layout.caption.toRect().contains(text)) << caption.toStdString();
        EXPECT_GE(text.top(), layout.panel.bottom() + 1 - 40) << "in the caption's strip: " << caption.toStdString();
    }
}

TEST(PresentViewAnimator, SlidesAPanelInFromTheLeftOverItsHostAndOutAgain)
{
    QWidget host;
    host.resize(800, 600);
    host.show();
    auto* panel = new QWidget;
    auto* animator = new SKPresentViewAnimator(panel, &host);
    EXPECT_TRUE(panel->isHidden());
    // Each way takes three tenths of a second.
    auto* slide = animator->findChild<QAbstractAnimation*>("slide");
    ASSERT_TRUE(slide);
    animator->present();
    EXPECT_EQ(panel->geometry(), QRect(-800, 0, 800, 600)) << "it starts one width to the left";
    slide->setCurrentTime(300);
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    ASSERT_TRUE(waitUntil([&] { return slide->state() == QAbstractAnimation::Stopped; }));
    EXPECT_TRUE(panel->isVisible());

    host.resize(900, 500);
    EXPECT_EQ(panel->size(), QSize(900, 500)) << "while in, it follows its host";
    animator->dismiss();
    slide->setCurrentTime(300);
    EXPECT_EQ(panel->pos(), QPoint(-900, 0));
    ASSERT_TRUE(waitUntil([&] { return panel->isHidden(); }));
}

TEST_F(ControlsTest, HelpPanelGrowsWithWhatItHoldsOnlyWhileThePointerIsOver)
{
    auto* content = new QWidget;
    theme::setBackground(content, Qt::red);
    auto* panel = add(new SKHelpSelect(content));
    panel->setFixedSize(300, 100);
    ASSERT_TRUE(waitUntil([&] { return window.isVisible() && panel->width() == 300; }));
    // On each side: just outside the panel, just inside it beside its content, and the content's edge.
    const int middle = panel->height() / 2;
    const auto colours = [&] {
        const QImage shown = window.grab().toImage();
        QList<QColor> seen;
        for (const int x : {-2, panel->width() + 1, content->x() - 2, content->geometry().right() + 2})
            seen.append(shown.pixelColor(panel->mapTo(&window, QPoint(x, middle))));
        return seen;
    };
    const QColor outside = window.palette().color(QPalette::Window);
    const QColor panelColour = SKHelpSelect::kBackground;
    const QList<QColor> atRest{outside, outside, panelColour, panelColour};
    EXPECT_EQ(colours(), atRest);

    // Entering and leaving come from the window system, which a test's synthetic moves do not reach.
    const QPointF centre = panel->rect().center();
    QEnterEvent enter(centre, centre, panel->mapToGlobal(centre));
    QApplication::sendEvent(panel, &enter);
    ASSERT_TRUE(waitUntil([&] { return panel->scale() == SKHelpSelect::kGrownScale; }));
    EXPECT_EQ(colours(), (QList<QColor>{panelColour, panelColour, Qt::red, Qt::red}));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(panel, &leave);
    ASSERT_TRUE(waitUntil([&] { return panel->scale() == 1; }));
    EXPECT_EQ(colours(), atRest);
}

TEST(ScreenScale, IsOneWhileNoWindowIsActive)
{
    ASSERT_FALSE(QApplication::activeWindow());
    EXPECT_EQ(theme::getCurrentScreenDeviceScaleFactor(), 1.0);
}

QImage drawnGlyph(Icon icon, int sidePx)
{
    QImage drawn(sidePx, sidePx, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    paintIcon(painter, icon, drawn.rect(), theme::kSecondaryText);
    return drawn;
}

/// Of two pictures of one size, the largest difference in any channel of any pixel.
int largestDifference(const QImage& shown, const QImage& expected)
{
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// An icon for the toolkit's own widgets is the glyph drawn afresh for each size and density that a screen asks for,
// as the interface's own icons are, rather than a picture of another size scaled down and softened.
TEST(IconForTheToolkit, IsDrawnAtTheSizeAndPixelRatioAsked)
{
    const QIcon icon = makeIcon(Icon::Search, theme::kSecondaryText);
    for (const auto& [side, ratio] : {std::pair{16, 2.0}, {16, 1.75}, {16, 1.25}, {20, 1.5}, {24, 3.0}}) {
        const QPixmap shown = icon.pixmap(QSize(side, side), ratio);
        const int sidePx = qRound(side * ratio);
        ASSERT_EQ(shown.size(), QSize(sidePx, sidePx)) << side << " at " << ratio;
        EXPECT_EQ(shown.devicePixelRatio(), ratio) << side << " at " << ratio;
        EXPECT_LE(largestDifference(shown.toImage(), drawnGlyph(Icon::Search, sidePx)), 2) << side << " at " << ratio;
    }
}

// Disabled, or selected as in a list or a menu, the icon is shaded as the toolkit shades the icons of its own widgets:
// the glyph of that size paled, or tinted with the highlight. Drawn straight onto a widget, it looks the same.
TEST(IconForTheToolkit, IsShadedInEachStateAsTheToolkitShadesItsOwn)
{
    const QIcon icon = makeIcon(Icon::Search, theme::kSecondaryText);
    QStyleOption option;
    option.palette = QApplication::palette();
    for (const QIcon::Mode mode : {QIcon::Disabled, QIcon::Selected}) {
        for (const qreal ratio : {1.0, 2.0}) {
            const int sidePx = qRound(16 * ratio);
            const QImage glyph = drawnGlyph(Icon::Search, sidePx);
            const QImage shaded =
                QApplication::style()->generatedIconPixmap(mode, QPixmap::fromImage(glyph), &option).toImage();
            ASSERT_GT(largestDifference(shaded, glyph), 16) << mode << " at " << ratio;
            EXPECT_LE(largestDifference(icon.pixmap(QSize(16, 16), ratio, mode).toImage(), shaded), 2)
                << mode << " at " << ratio;

            QImage painted(sidePx, sidePx, QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(ratio);
            painted.fill(Qt::transparent);
            QPainter painter(&painted);
            icon.paint(&painter, QRect(0, 0, 16, 16), Qt::AlignCenter, mode);
            painter.end();
            EXPECT_LE(largestDifference(painted, shaded), 2) << mode << " at " << ratio << ", painted";
        }
    }
}

TEST(TextSize, MeasuresAsThePainterLaysOutAndCountsOnlyTheLinesThatFit)
{
    const QFont font = theme::font(theme::TextStyle::Body);
    const QFontMetrics metrics(font);
    const QString text = "Several words that wrap";
    for (const int width : {10000, metrics.horizontalAdvance("Several words") + 2, 5}) {
        const QRect drawn = metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, text);
        EXPECT_EQ(jn_heightWithFont(text, font, width), drawn.height()) << width;
        EXPECT_EQ(jn_sizeWithFontConstrainedToWidth(text, font, width).width(), drawn.width()) << width;
    }
    EXPECT_EQ(jn_sizeWithFontConstrainedToWidth({}, font, 100), QSize(0, 0));

    const QString lines = "short\nmuch longer than the first";
    const int oneLine = jn_heightWithFont("short", font, 10000);
    EXPECT_EQ(jn_widthWithFont(lines, font, oneLine * 1.5), jn_widthWithFont("short", font, 10000))
        << "the second line falls outside";
    EXPECT_EQ(jn_sizeWithFontConstrainedToHeight(lines, font, 1).height(), oneLine) << "the first line always counts";
    EXPECT_EQ(jn_widthWithFont(lines, font, 10000), jn_widthWithFont("much longer than the first", font, 10000));
}

TEST_F(ControlsTest, ClicksLeaveTheStateToTheOwner)
{
    auto* check = add(new SKCheckButton("check", "Check"));
    auto* radio = add(new SKRadioButton("radio", "Radio"));
    const QSignalSpy checkClicks(check, &SKCheckButton::clicked);
    const QSignalSpy radioClicks(radio, &SKRadioButton::clicked);
    click(check);
    click(radio);
    EXPECT_FALSE(check->isChecked() || radio->isChecked());
    EXPECT_EQ(checkClicks.size(), 1);
    EXPECT_EQ(radioClicks.size(), 1);

    radio->setChecked(true);
    click(radio);
    radio->setFocus();
    pressKey(radio, Qt::Key_Space);
    EXPECT_TRUE(radio->isChecked());
    EXPECT_EQ(radioClicks.size(), 1);

    // An owner that selects all after "some" must not be left with the mixed look.
    check->setCheckState(Qt::PartiallyChecked);
    check->setChecked(false);
    check->setChecked(true);
    EXPECT_EQ(check->checkState(), Qt::Checked);
}

TEST_F(ControlsTest, AButtonAtItsOwnWidthKeepsItsTextOnOneLineInEveryScript)
{
    // Shaped scripts lay out wider than their advance: at the width it asks for, a button must not wrap its text into
    // a second line that its row's height would cut off.
    window.setLayoutDirection(Qt::RightToLeft);
    for (const QString& text : {QStringLiteral("مع أغطية الأصابع"), QStringLiteral("أصابع عارية"),
                                QStringLiteral("戴指套去手指"), QStringLiteral("Mit Fingerlingen")}) {
        auto* radio = add(new SKRadioButton("radio", text));
        auto* check = add(new SKCheckButton("check", text));
        for (const QAbstractButton* button : std::initializer_list<const QAbstractButton*>{radio, check})
            EXPECT_EQ(button->heightForWidth(button->sizeHint().width()), button->heightForWidth(4000))
                << text.toStdString();
        delete radio;
        delete check;
    }
}

TEST_F(ControlsTest, AFieldTellsWhenEditingBeginsWhileItStillHoldsItsOldText)
{
    auto* before = add(new SKTextField("before", "Before"));
    auto* field = add(new SKTextField("field", "Field"));
    field->setText("12");
    QStringList told;
    QObject::connect(field, &SKTextField::beginEditTextField, field, [&] { told << field->text(); });
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    click(field);
    EXPECT_EQ(told, QStringList{"12"}) << "a click begins editing";
    QTest::keyClicks(field, "3");
    before->setFocus(Qt::TabFocusReason);
    pressKey(before, Qt::Key_Tab);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(told, (QStringList{"12", "123"})) << "so does tabbing in";
}

TEST_F(ControlsTest, NumberFieldTakesOnlyPositiveNumbersUpToItsLimit)
{
    auto* field = add(new SKNumberTextField("field", "Field", 1000));
    // The Arabic-Indic and the Persian digits of an Arabic or a Persian keyboard count as the numbers they are.
    const std::pair<QString, QString> cases[] = {{"070", "70"},  {"-1.5 a", "15"}, {"1001", "100"}, {"1000", "1000"},
                                                 {"٣٠٠", "300"}, {"۱۰۰۱", "100"},  {"٢a٥", "25"}};
    for (const auto& [typed, kept] : cases) {
        typeInto(field, typed);
        EXPECT_EQ(field->text(), kept);
    }
    // A text that does not grow passes as it is, even a 0 in place of the number; and the field can be emptied.
    typeInto(field, "5");
    pressKey(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_0);
    EXPECT_EQ(field->text(), "0");
    pressKey(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "");
}

TEST_F(ControlsTest, AFieldForANumberShowsTheDigitsOfAnyScriptAsTheDigitsOfItsValue)
{
    auto* angle = add(new SKTextField("angle", "Angle"));
    angle->setValidator(new LatinDigitsValidator(angle));
    typeInto(angle, "-٤٥ ۹°");
    EXPECT_EQ(angle->text(), "-45 9°");

    auto* page = add(new SKTextField("page", "Page"));
    page->setValidator(
        new LatinDigitsValidator(page, new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"))));
    typeInto(page, "١x٢٣٤");
    EXPECT_EQ(page->text(), "123");
}

TEST_F(ControlsTest, SliderJumpsToTheClickAndClampsADrag)
{
    auto* slider = add(new SKSlider("slider", "Slider", 10, 110));
    const QSignalSpy commits(slider, &SKSlider::committed);
    click(slider);
    EXPECT_NEAR(slider->value(), 60, 1);
    QTest::mousePress(slider, Qt::LeftButton, {}, {20, 10});
    QTest::mouseMove(slider, {900, 10});
    QTest::mouseRelease(slider, Qt::LeftButton, {}, {900, 10});
    ASSERT_EQ(commits.size(), 2);
    EXPECT_EQ(commits.last().first(), 110);
}

// A click gives each kind of slider the keys, and its ring shows so, as after Tab: the keys stayed where they were, and
// Right did nothing to the value just clicked. A field being edited keeps what was typed into it.
TEST_F(ControlsTest, ASliderClickedTakesTheKeysFromAFieldThatKeepsItsText)
{
    auto* field = add(new SKTextField("field", "Field"));
    auto* slider = add(new SKSlider("slider", "Slider", 0, 100));
    auto* video = add(new SKVideoSlider("video", "Video", 0, 100));
    auto* levels = add(new SKGradientView("levels", "Levels"));
    levels->setMouseSwitch(true);
    levels->setCurrentGradient(0);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::pair<QWidget*, std::function<int()>> controls[] = {
        {slider, [=] { return slider->value(); }},
        {video, [=] { return video->value(); }},
        {levels, [=] { return levels->currentGradient(); }},
    };
    for (const auto& [control, value] : controls) {
        const std::string name = control->objectName().toStdString();
        typeInto(field, "typed");
        const QSignalSpy finished(field, &SKTextField::editingFinished);
        click(control);
        ASSERT_TRUE(control->hasFocus()) << name;
        EXPECT_EQ(field->text(), "typed") << name;
        EXPECT_EQ(finished.size(), 1) << name << ": the field's editing ends as it does on Tab";
        EXPECT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange)) << name << ": no key has moved the focus";
        const int clicked = value();
        control->clearFocus();
        const QImage ringless = control->grab().toImage();
        click(control);
        EXPECT_TRUE(control->grab().toImage() != ringless) << name << ": its ring shows";
        pressKey(control, Qt::Key_Right);
        EXPECT_EQ(value(), clicked + 1) << name;
    }
}

TEST(VideoSlider, MapsThePointerOntoTheMaximumAndReportsAsItMoves)
{
    struct Step {
        enum { Press, Drag, Release } kind;
        int x;
        int value;
        std::optional<double> reported;
    };
    struct Case {
        int minimum;
        int maximum;
        int width;
        QList<Step> steps;
    };
    const QList<Case> cases = {
        // Beyond the end the value stays at the maximum and only the release tells of it.
        {0,
         100,
         200,
         {{Step::Press, 50, 25, 25},
          {Step::Drag, 250, 100, 100},
          {Step::Drag, 300, 100, {}},
          {Step::Release, 300, 100, 100}}},
        // The minimum takes no part in the mapping: it only bounds the value.
        {10, 100, 100, {{Step::Press, 5, 10, 10}, {Step::Release, 5, 10, 10}}},
        // A drag that starts at an end is told from its second step on; a step that changes nothing is quiet.
        {0,
         100,
         200,
         {{Step::Press, 0, 0, 0},
          {Step::Drag, 100, 50, {}},
          {Step::Drag, 100, 50, {}},
          {Step::Drag, 120, 60, 60},
          {Step::Release, 120, 60, 60}}},
    };
    for (const Case& c : cases) {
        SKVideoSlider slider("slider", "Slider", c.minimum, c.maximum);
        slider.setFixedWidth(c.width);
        slider.show();
        QSignalSpy reports(&slider, &SKVideoSlider::mouseClick);
        const QSignalSpy commits(&slider, &SKSlider::committed);
        for (const Step& step : c.steps) {
            const QPoint at(step.x, slider.height() / 2);
            const auto before = reports.size();
            if (step.kind == Step::Press)
                QTest::mousePress(&slider, Qt::LeftButton, {}, at);
            else if (step.kind == Step::Drag)
                QTest::mouseMove(&slider, at);
            else
                QTest::mouseRelease(&slider, Qt::LeftButton, {}, at);
            const std::string where = "range " + std::to_string(c.minimum) + " to " + std::to_string(c.maximum) +
                                      ", x " + std::to_string(step.x);
            EXPECT_EQ(slider.value(), step.value) << where;
            if (step.reported) {
                ASSERT_EQ(reports.size(), before + 1) << where;
                EXPECT_DOUBLE_EQ(reports.last().first().toDouble(), *step.reported) << where;
            } else {
                EXPECT_EQ(reports.size(), before) << where;
            }
        }
        EXPECT_EQ(commits.size(), 1) << "only the release commits";
    }
}

TEST_F(ControlsTest, LevelSelectorReportsOnlyAChangeAndOnlyWhileSwitchedOn)
{
    auto* levels = add(new SKGradientView("levels", "Levels"));
    const QSignalSpy picks(levels, &SKGradientView::gradientAction);
    click(levels);
    EXPECT_EQ(levels->currentGradient(), SKGradientView::kNoStep);
    levels->setMouseSwitch(true);
    click(levels);
    click(levels);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.first().first(), 2);
}

TEST_F(ControlsTest, LevelSelectorDrawsTheChosenHoveredAndOtherDotsInTheirSizesAndColours)
{
    auto* levels = add(new SKGradientView("levels", "Levels"));
    levels->setFixedSize(120, 20);
    ASSERT_TRUE(waitUntil([&] { return levels->isVisible() && levels->width() == 120; }));
    const QColor ground = window.grab().toImage().pixelColor(1, 1);
    // The line and the plain dots take the text colour of their ground, which is "#282E41" on white; the ring is that.
    const QColor dark("#282E41"), orange("#FF973A"), idle("#D8D8D8"), ink = theme::textColor(levels);
    // Dots stand at 10, 35, 60, 85 and 110. A chosen one is 20 across, a hovered one 18 with a dark ring, any other 16.
    const auto at = [&](int x, int y) { return levels->grab().toImage().pixelColor(x, y); };
    const auto moveTo = [&](int x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), levels->mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(levels, &move);
    };
    const auto groundOf = [&](int x, int y) {
        return levels->grab().toImage().pixelColor(x, y) == ground ? ground : QColor();
    };
    EXPECT_EQ(at(60, 10), idle) << "nothing chosen or hovered: all light grey";
    EXPECT_EQ(at(10, 10), idle);

    levels->setMouseSwitch(true);
    moveTo(85);
    EXPECT_EQ(at(85, 10), QColor(Qt::white)) << "hovered";
    const QColor ring = at(85, 1);
    EXPECT_LT(std::abs(ring.red() - dark.red()) + std::abs(ring.green() - dark.green()) +
                  std::abs(ring.blue() - dark.blue()),
              64)
        << "its ring, 18 across";
    EXPECT_EQ(groundOf(85, 0), ground);
    EXPECT_EQ(at(60, 10), ink) << "the others darken with it";

    const QSignalSpy picks(levels, &SKGradientView::gradientAction);
    levels->setCurrentGradient(2);
    EXPECT_EQ(picks.size(), 0) << "the holder's own setting is not reported";
    moveTo(0);
    EXPECT_EQ(at(60, 10), orange);
    EXPECT_EQ(at(60, 1), orange) << "the chosen dot is 20 across";
    EXPECT_EQ(at(35, 10), ink);
    EXPECT_EQ(groundOf(35, 1), ground) << "another is 16 across";
    EXPECT_EQ(at(110, 10), ink) << "the last dot sits at the line's right end";

    // The hit area of a dot is as wide as the selector is high; the chosen dot and the gaps do nothing.
    for (const int x : {60, 47, 23}) {
        QTest::mouseClick(levels, Qt::LeftButton, {}, QPoint(x, 10));
        EXPECT_EQ(picks.size(), 0) << x;
    }
    QTest::mouseClick(levels, Qt::LeftButton, {}, QPoint(119, 10));
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.first().first(), 4);
    EXPECT_EQ(levels->currentGradient(), 4);
    QTest::mouseClick(levels, Qt::LeftButton, {}, QPoint(1, 19));
    ASSERT_EQ(picks.size(), 2);
    EXPECT_EQ(picks.last().first(), 0);
}

// The smallest main window, with a drop-down list in each corner, one of them squeezed to its icon: none of them may
// open past the window's edge, nor narrower than its titles.
TEST(PopUpList, OpensBelowWhereThereIsRoomElseAboveAndAlwaysInsideTheWindow)
{
    QWidget window;
    window.resize(800, 400);
    struct Corner {
        QPoint at;
        bool below;
        int width = 0; ///< 0: as wide as it asks.
    };
    std::vector<std::unique_ptr<SKPopUpButton>> buttons;
    const auto add = [&](QPoint at, int width) {
        auto& button = buttons.emplace_back(std::make_unique<SKPopUpButton>("popUp", "popUp", &window));
        button->addItems({"Exposure: automatic", "Exposure: manual"});
        button->resize(width ? width : button->sizeHint().width(), button->sizeHint().height());
        button->move(at.x() < 0 ? window.width() - button->width() : at.x(),
                     at.y() < 0 ? window.height() - button->height() : at.y());
        return button.get();
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect room(window.mapToGlobal(QPoint()), window.size());
    for (const Corner corner : {Corner{{0, 0}, true}, Corner{{-1, 0}, true}, Corner{{0, -1}, false},
                                Corner{{-1, -1}, false}, Corner{{600, 340}, false}, Corner{{300, -1}, false, 44}}) {
        SKPopUpButton* button = add(corner.at, corner.width);
        button->showPopup();
        QWidget* list = button->view()->window();
        ASSERT_TRUE(waitUntil([&] { return list->isVisible(); }));
        const QRect box = list->geometry();
        const int buttonTop = button->mapToGlobal(QPoint()).y();
        EXPECT_TRUE(room.contains(box)) << box.x() << ',' << box.y() << ' ' << box.width() << 'x' << box.height();
        EXPECT_EQ(box.top() >= buttonTop, corner.below) << corner.at.x() << ',' << corner.at.y();
        EXPECT_GE(box.width(), button->fontMetrics().horizontalAdvance("Exposure: automatic"));
        button->hidePopup();
    }
}

TEST(PopUpList, TicksTheCurrentChoiceOnly)
{
    QWidget window;
    window.resize(400, 300);
    SKPopUpButton button("popUp", "popUp", &window);
    button.addItems({"Small", "Medium", "Large"});
    button.resize(button.sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const int current : {1, 2}) {
        button.setCurrentIndex(current);
        button.showPopup();
        QAbstractItemView* list = button.view();
        ASSERT_TRUE(waitUntil([&] { return list->window()->isVisible(); }));
        const QImage shown = list->viewport()->grab().toImage();
        // The tick stands at the row's right end, beyond where its title may reach.
        QList<int> ticked;
        for (int row = 0; row < button.count(); ++row) {
            const QRect rect = list->visualRect(button.model()->index(row, 0));
            const QColor fill = shown.pixelColor(rect.left() + 1, rect.center().y());
            bool marked = false;
            for (int x = rect.right() - 20; x <= rect.right() - 8 && !marked; ++x)
                for (int y = rect.top(); y <= rect.bottom() && !marked; ++y)
                    marked = shown.pixelColor(x, y) != fill;
            if (marked)
                ticked << row;
        }
        EXPECT_EQ(ticked, QList<int>{current});
        button.hidePopup();
    }
}

// Text wraps after a slash, so a path after a blank could leave its first slash alone at the end of a line.
TEST(Paragraph, StartsEachPathOnALineOfItsOwn)
{
    const std::pair<QString, QString> cases[] = {
        {"The location is /home/anna/Scans for the archive/image00001.jpg",
         "The location is\n/home/anna/Scans for the archive/image00001.jpg"},
        {"位置：/home/anna/SkrimImages", "位置：\n/home/anna/SkrimImages"},
        {"位置：" + leftToRight("/home/anna/SkrimImages"), "位置：\n" + leftToRight("/home/anna/SkrimImages")},
        // A translation that isolates the place of the path itself.
        {"في " + leftToRight(leftToRight("/home/anna")) + ".", "في\n" + leftToRight(leftToRight("/home/anna")) + "."},
        {"The folder " + leftToRight("/media/anna") + " is gone",
         "The folder\n" + leftToRight("/media/anna") + " is gone"},
        {"Could not write /a/b.pdf: disk full. Also /c", "Could not write\n/a/b.pdf: disk full. Also\n/c"},
        {"Reason:\n/home/anna", "Reason:\n/home/anna"},
        {"/var/log at the start", "/var/log at the start"},
        {"( 00:01 / 1.20 MB ), and/or https://example.org/a", "( 00:01 / 1.20 MB ), and/or https://example.org/a"},
    };
    for (const auto& [text, lined] : cases)
        EXPECT_EQ(withPathsOnNewLines(text), lined);

    QWidget window;
    window.show();
    SKWarningViewController::present(&window, {.message = "No file manager could be opened. The location is "
                                                          "/media/anna/EXTERNAL_DRIVE/SkrimImages/image00001.jpg"});
    const auto* message = waitForShown<QLabel>("messageTextField");
    EXPECT_TRUE(message->text().endsWith("is\n/media/anna/EXTERNAL_DRIVE/SkrimImages/image00001.jpg"));
}

TEST_F(ControlsTest, ProgressCountsFromItsMinimumAndIsClamped)
{
    auto* bar = add(new SKProgressIndicator("bar"));
    bar->setFixedWidth(300);
    ASSERT_TRUE(waitUntil([&] { return bar->isVisible() && bar->width() == 300; }));
    EXPECT_EQ(bar->backgroundColor(), theme::kTrack);
    EXPECT_EQ(bar->tintColor(), theme::textColor(bar));
    bar->setBackgroundColor(Qt::blue);
    bar->setTintColor(Qt::red);
    const auto widthOfColour = [&](const QColor& colour) {
        return widthOf(bar->grab().toImage(), bar->height() / 2, colour);
    };
    bar->setMaxValue(0);
    EXPECT_EQ(bar->maxValue(), 100) << "no maximum counts as 100";
    bar->setDoubleValue(50);
    EXPECT_NEAR(widthOfColour(Qt::red), 150, 2);
    EXPECT_NEAR(widthOfColour(Qt::blue), 150, 2);

    bar->setMinValue(10);
    bar->setMaxValue(110);
    for (const auto& [value, fraction] : {std::pair(50.0, 0.4), {500.0, 1.0}, {0.0, 0.0}}) {
        bar->setDoubleValue(value);
        EXPECT_DOUBLE_EQ(bar->fraction(), fraction);
        EXPECT_NEAR(widthOfColour(Qt::red), 300 * fraction, 2) << value;
    }
}

TEST_F(ControlsTest, ProgressFillsFromWhereTheInterfaceStarts)
{
    for (const QString language : {"en", "ar"}) {
        theme::apply(language);
        auto* bar = add(new SKProgressIndicator("bar"));
        bar->setFixedWidth(300);
        ASSERT_TRUE(waitUntil([&] { return bar->isVisible() && bar->width() == 300; }));
        bar->setBackgroundColor(Qt::blue);
        bar->setTintColor(Qt::red);
        bar->setDoubleValue(25);
        const QImage shown = bar->grab().toImage();
        const int middle = bar->height() / 2;
        const auto [start, end] = language == "ar" ? std::pair(290, 10) : std::pair(10, 290);
        EXPECT_EQ(shown.pixelColor(start, middle), QColor(Qt::red)) << language.toStdString();
        EXPECT_EQ(shown.pixelColor(end, middle), QColor(Qt::blue)) << language.toStdString();
        delete bar;
    }
    theme::apply("en");
}

TEST(ControlTexts, ScalesAreCutTowardZeroAndHexColorsKeepTheirOddForms)
{
    const QList<std::pair<double, QString>> scales = {{0.75, "-25%"},  {1, "+0%"},    {0.95, "-5%"}, {2.25, "+125%"},
                                                      {0.333, "-66%"}, {0.99, "-0%"}, {0, "-100%"}};
    for (const auto& [factor, text] : scales)
        EXPECT_EQ(scaleText(factor), text) << factor;
    EXPECT_EQ(jn_hexString(jn_colorWithHexString(" 0x282E41 ")), "282e41");
    EXPECT_EQ(jn_hexStringWithAlpha(jn_colorWithHexString("#ffffffcc")), "ffffffcc");
    EXPECT_EQ(jn_hexStringWithAlpha(jn_colorWithHexString("0xF000")), "0f000000");
    EXPECT_FALSE(jn_colorWithHexString("0x12345").isValid());
}

TEST_F(ControlsTest, BusyHudsBlockInputAndClosingUntilTheLastHasGone)
{
    auto* button = add(new SKButton(SKButton::Style::Primary, "button", "Go"));
    const QSignalSpy clicks(button, &SKButton::clicked);
    button->setFocus();
    auto* first = SkrimScannerHUD::showOnView(&window);
    auto* second = SkrimScannerHUD::showOnView(&window, SkrimScannerHUD::Style::Shield);
    click(button);
    pressKey(button, Qt::Key_Tab);
    pressKey(button, Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 0);

    first->dismiss();
    EXPECT_TRUE(CloseBlocker::blocks(&window));
    second->dismiss();
    EXPECT_FALSE(CloseBlocker::blocks(&window));

    EXPECT_EQ(SkrimSannerTextHUD::showOnView(&window, " \n"), nullptr);
    click(button);
    EXPECT_EQ(clicks.size(), 1);

    SkrimSannerTextHUD::showOnView(&window, "Copied");
    EXPECT_TRUE(waitUntil([] { return !findShown<SkrimScannerHUD>(); }));
}

// A sheet's title stood 24 from the band's left edge, but 8 from its right edge in a right-to-left language: the band's
// margins, wider at the title's side than at the cross's, were not mirrored with its row.
TEST_F(ControlsTest, ASheetsTitleHasTheSameMarginInEitherDirection)
{
    for (const QString language : {"en", "ar"}) {
        theme::apply(language);
        auto* sheet = new SKSheet(language == "ar" ? "إعادة تسمية" : "Rename", &window);
        sheet->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        auto* title = sheet->findChild<QLabel*>("titleTextField");
        QWidget* band = title->parentWidget();
        const auto [left, right] = inkColumns(title);
        const int fromStartPx = language == "ar" ? band->width() - 1 - title->mapTo(band, QPoint(right, 0)).x()
                                                 : title->mapTo(band, QPoint(left, 0)).x();
        EXPECT_NEAR(fromStartPx, 24, 2) << language.toStdString();
        sheet->reject();
        delete sheet;
    }
    theme::apply("en");
}

TEST_F(ControlsTest, AWarningRunsExactlyOneAnswerAfterItHasClosed)
{
    using enum WarningType;
    using Closing = std::function<void(SKSheet*)>;
    const Closing ok = [](SKSheet* sheet) { click(sheet->confirmButton()); };
    const Closing enter = [](SKSheet* sheet) { pressKey(sheet, Qt::Key_Return); };
    const Closing escape = [](SKSheet* sheet) { pressKey(sheet, Qt::Key_Escape); };
    const Closing cross = [](SKSheet* sheet) { click(sheet->closeButton()); };
    const Closing desktop = [](SKSheet* sheet) { sheet->close(); };
    const struct {
        WarningType type;
        bool hasConfirm, hasCancel;
        Closing close;
        QString answers;
    } cases[] = {
        {Question, true, true, ok, "confirm"},     {Question, true, true, enter, "confirm"},
        {Question, true, true, escape, "cancel"},  {Question, true, true, desktop, "cancel"},
        {Question, true, false, cross, ""},        {Question, false, true, ok, ""},
        {Warning, true, false, escape, "confirm"}, {Done, false, true, ok, "cancel"},
        {Warning, true, true, desktop, "cancel"},
    };
    for (const auto& test : cases) {
        QString answers;
        const auto record = [&](const char* answer) { answers += findShown<SKSheet>() ? "too early" : answer; };
        skrim::Warning warning{.message = "Sure?", .warningType = test.type};
        if (test.hasConfirm)
            warning.confirm = [&](bool) { record("confirm"); };
        if (test.hasCancel)
            warning.cancel = [&] { record("cancel"); };
        const QPointer sheet = SKWarningViewController::present(&window, warning);
        EXPECT_EQ(sheet->closeButton()->isVisibleTo(sheet), test.type == Question) << "case " << &test - cases;
        test.close(sheet);
        ASSERT_TRUE(waitUntil([&] { return sheet.isNull(); }));
        EXPECT_EQ(answers, test.answers) << "case " << &test - cases;
    }
}

TEST_F(ControlsTest, AQuestionPassesItsCheckBoxAsItIsAtTheClickOnOk)
{
    for (const int clicks : {0, 1, 2}) {
        std::optional<bool> checked;
        SKWarningViewController::present(&window, {.message = "Sure?",
                                                   .warningType = WarningType::Question,
                                                   .confirm = [&](bool state) { checked = state; },
                                                   .checkTitle = "Never again"});
        for (int click = 0; click < clicks; ++click)
            test::click("checkButton");
        test::click("confirm");
        ASSERT_TRUE(waitUntil([&] { return checked.has_value(); }));
        EXPECT_EQ(*checked, clicks == 1) << clicks << " clicks";
    }

    // Every kind is titled "Warning" unless given a title of its own.
    for (const WarningType type : {WarningType::Warning, WarningType::Question, WarningType::Done}) {
        const QPointer sheet = SKWarningViewController::present(&window, {.message = "Sure?", .warningType = type});
        EXPECT_EQ(sheet->findChild<QLabel*>("titleTextField")->text(), localized("警告")) << int(type);
        EXPECT_TRUE(sheet->findChild<SKCheckButton*>("checkButton")->isHidden()) << "no check title, no check box";
        sheet->reject();
        ASSERT_TRUE(waitUntil([&] { return sheet.isNull(); }));
    }
    const QPointer titled = SKWarningViewController::present(&window, {.message = "Sure?", .warningTitle = "Account"});
    EXPECT_EQ(titled->findChild<QLabel*>("titleTextField")->text(), "Account");
    titled->reject();
}

TEST_F(ControlsTest, AQuestionWhoseTextIsToldAgainTakesTheHeightOfItsNewText)
{
    const QString longer = "Restart now?\n\nUnfinished work is given up:\nText recognition: 1 task\nPages: 3";
    const QPointer sheet =
        SKWarningViewController::present(&window, {.message = longer, .warningType = WarningType::Question});
    ASSERT_TRUE(waitUntil([&] { return sheet->isVisible(); }));
    const auto* text = sheet->findChild<QLabel*>("messageTextField");
    const int heightWithLongerText = sheet->height();
    sheet->setMessage("Restart now?");
    EXPECT_TRUE(waitUntil([&] { return sheet->height() < heightWithLongerText; }))
        << sheet->height() << " of " << heightWithLongerText;
    sheet->setMessage(longer);
    EXPECT_TRUE(waitUntil([&] { return sheet->height() == heightWithLongerText; }))
        << sheet->height() << " of " << heightWithLongerText;
    EXPECT_EQ(text->text(), longer);
    sheet->reject();
}

TEST_F(ControlsTest, TabReachesASheetsContentBeforeItsButtons)
{
    auto* sheet = new SKSheet("Rename", &window);
    sheet->contentLayout()->addWidget(new SKTextField("prefix", "Prefix"));
    sheet->contentLayout()->addWidget(new SKProgressIndicator("bar"));
    sheet->open();
    for (const QString name : {"prefix", "cancel", "confirm"}) {
        pressKey(sheet, Qt::Key_Tab);
        EXPECT_EQ(sheet->focusWidget()->objectName(), name);
    }
}

/// A sheet takes the height that its wrapped lines ask for as long as the screen has it, beyond two thirds of the
/// screen too: a screen 720 pixels high has no more than that.
TEST_F(ControlsTest, ASheetTakesTheHeightItsLinesAskForWhileTheScreenHasIt)
{
    auto* sheet = new SKSheet("Options", &window);
    const int screenPx = window.screen()->availableGeometry().height();
    const QString note = QString("Each page keeps its margins unless a box of its own was drawn on it. ").repeated(3);
    QList<QLabel*> notes;
    const auto askedPx = [sheet] { return sheet->layout()->totalHeightForWidth(sheet->sizeHint().width()); };
    while (askedPx() < screenPx * 5 / 6) {
        notes << makeParagraph(note);
        sheet->contentLayout()->addWidget(notes.last());
        sheet->contentLayout()->addWidget(new SKTextField(QString("field%1").arg(notes.size()), "Field"));
        sheet->layout()->invalidate();
    }
    sheet->open();
    EXPECT_LE(sheet->height(), screenPx);
    for (const QLabel* shown : notes)
        EXPECT_GE(shown->height(), shown->heightForWidth(shown->width()));
    sheet->reject();
}

TEST_F(ControlsTest, TheKeysGoBackToASheetWhenTheWindowBehindItIsClicked)
{
    const QPointer lower = new SKSheet("Export", &window);
    lower->open();
    const QPointer upper = new SKSheet("Done", lower);
    upper->open();
    QList<QWindow*> focused;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &window, [&](QWindow* now) { focused << now; });
    const auto hasKeys = [](const QWidget* sheet) {
        return sheet && QGuiApplication::focusWindow() == sheet->windowHandle();
    };
    // As the desktop does for a click on a window: that window has the keys, for a moment at least.
    const auto click = [&](QWidget* behind) {
        focused.clear();
        behind->activateWindow();
        return waitUntil([&] { return focused.contains(behind->windowHandle()); });
    };
    ASSERT_TRUE(waitUntil([&] { return hasKeys(upper); }));
    for (QWidget* behind : {static_cast<QWidget*>(&window), static_cast<QWidget*>(lower)}) {
        ASSERT_TRUE(click(behind));
        EXPECT_TRUE(waitUntil([&] { return hasKeys(upper); })) << behind->windowTitle().toStdString();
    }
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return upper.isNull(); }));
    ASSERT_TRUE(click(&window));
    EXPECT_TRUE(waitUntil([&] { return hasKeys(lower); }));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return lower.isNull(); }));
}

TEST_F(ControlsTest, TheKeysGoOnToADialogOverASheetWhenTheSheetIsClicked)
{
    const QPointer sheet = new SKSheet("Export", &window);
    sheet->open();
    // As the save location is asked over an export sheet.
    const QPointer dialog = new QDialog(sheet);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    const auto hasKeys = [](const QWidget* widget) {
        return widget && QGuiApplication::focusWindow() == widget->windowHandle();
    };
    ASSERT_TRUE(waitUntil([&] { return hasKeys(dialog); }));
    QList<QWindow*> focused;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, dialog, [&](QWindow* now) { focused << now; });
    sheet->activateWindow();
    ASSERT_TRUE(waitUntil([&] { return focused.contains(sheet->windowHandle()); }));
    EXPECT_TRUE(waitUntil([&] { return hasKeys(dialog); }));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); }));
    EXPECT_TRUE(sheet && sheet->isVisible());
}

TEST_F(ControlsTest, TheKeysStayWithASheetWhenASheetOverAnotherWindowHasComeSince)
{
    const QPointer question = new SKSheet("Quit", &window);
    question->open();
    QWidget other;
    other.resize(300, 200);
    other.show();
    const QPointer elsewhere = new SKSheet("Elsewhere", &other);
    elsewhere->open();
    const auto hasKeys = [](const QWidget* widget) {
        return widget && QGuiApplication::focusWindow() == widget->windowHandle();
    };
    ASSERT_TRUE(waitUntil([&] { return hasKeys(elsewhere); }));
    // A click on the window behind the first sheet, and one on the sheet itself: the later sheet blocks neither.
    for (QWidget* clicked : {static_cast<QWidget*>(&window), static_cast<QWidget*>(question)}) {
        clicked->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return hasKeys(question); })) << clicked->windowTitle().toStdString();
        QTest::qWait(50);
        EXPECT_TRUE(hasKeys(question)) << clicked->windowTitle().toStdString();
    }
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return question.isNull(); }));
    EXPECT_TRUE(elsewhere && elsewhere->isVisible());
    elsewhere->close();
}

TEST_F(ControlsTest, ABusySheetNeitherClosesNorConfirms)
{
    const QPointer sheet = new SKSheet("Work", &window);
    sheet->open();
    auto* shield = SkrimScannerHUD::showOnView(sheet, SkrimScannerHUD::Style::Shield);
    pressKey(sheet, Qt::Key_Escape);
    pressKey(sheet, Qt::Key_Return);
    sheet->close();
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_TRUE(CloseBlocker::blocks(&window));

    shield->dismiss();
    pressKey(sheet, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return sheet.isNull(); }));
}

// A sheet that sets its own size and grows while open, as the firmware sheet does when its texts wrap, keeps what it
// grew to once the room on its screen, short for a while, comes back: it went back to the size that it had as it
// opened, and its last lines were cut. Shrunk again, as a panel of its own is hidden, it keeps that smaller size: it
// went back to the largest that it had been, in a short room too, where it fitted as it was.
TEST_F(ControlsTest, ASheetKeepsTheSizeItSetItselfWhenTheRoomOfItsScreenChanges)
{
    const QRect roomy(0, 0, 1920, 1150), shortRoom(0, 300, 1093, 400);
    test::WindowManager manager(test::reservedAround(roomy));
    window.setGeometry(QRect(QPoint(0, 300), QSize(1000, 400)));
    auto* sheet = new SKSheet("Firmware", &window);
    sheet->resize(480, 300);
    sheet->open();
    const auto settled = [sheet](QSize size) {
        return waitUntil([&] { return test::WindowManager::catchUp() && sheet->size() == size; });
    };
    const QSize grown(480, 520);
    sheet->resize(grown);
    ASSERT_TRUE(settled(grown));
    manager.reserve(test::reservedAround(shortRoom));
    EXPECT_TRUE(settled({480, shortRoom.height()}));
    manager.reserve(test::reservedAround(roomy));
    EXPECT_TRUE(settled(grown)) << sheet->width() << 'x' << sheet->height();
    const QSize shrunk(480, 300);
    sheet->resize(shrunk);
    for (const QRect room : {shortRoom, roomy}) {
        manager.reserve(test::reservedAround(room));
        EXPECT_TRUE(settled(shrunk)) << room.height() << ": " << sheet->width() << 'x' << sheet->height();
    }
    sheet->reject();
}

} // namespace
} // namespace skrim
