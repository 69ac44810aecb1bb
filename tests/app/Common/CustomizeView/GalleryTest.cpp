#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKDownBorderView.h"
#include "app/Common/CustomizeView/SKHelpSelect.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/SkrimScannerHUD.h"
#include "app/Common/CustomizeView/Views.h"
#include "tests/support/GuiSupport.h"

#include <QBoxLayout>
#include <QScrollArea>

// Every control in one picture, screenshots/controls.png, for whoever changes the look.
namespace skrim {
namespace {

using Style = SKButton::Style;

QLayout* rowOf(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

template <class Button>
Button* on(Button* button)
{
    button->setChecked(true);
    return button;
}

QWidget* disabled(QWidget* widget)
{
    widget->setEnabled(false);
    return widget;
}

SKButton* button(Style style, const QString& text, Icon icon = Icon::None)
{
    return new SKButton(style, "button", text, icon);
}

SKButton* inState(Style style, const QString& text, SKButton::State state)
{
    SKButton* shown = button(style, text);
    shown->setState(state);
    return shown;
}

SKButton* swatch(const QColor& color)
{
    SKButton* well = button(Style::Swatch, "Colour");
    well->setWellColor(color);
    return well;
}

void addButtons(QVBoxLayout* column)
{
    SKButton* news = button(Style::IconOnly, "Settings", Icon::Settings);
    news->setBadge(true);
    column->addLayout(rowOf({button(Style::Primary, "Scan", Icon::Scan), disabled(button(Style::Primary, "Off")),
                             button(Style::Secondary, "Cancel"), on(button(Style::Secondary, "A4"))}));
    column->addLayout(rowOf({on(button(Style::Flat, "Pages", Icon::Pages)), button(Style::Flat, "Videos", Icon::Videos),
                             news, on(swatch(Qt::darkRed)), swatch(Qt::white)}));
    column->addLayout(
        rowOf({on(button(Style::Tool, "Fit", Icon::Fit)), button(Style::Tool, "Standardise", Icon::Standardize),
               button(Style::Tool, "Searchable PDF", Icon::SearchablePdf), button(Style::Tool, "裁剪", Icon::Crop),
               disabled(button(Style::Tool, "Print", Icon::Print))}));
    SKButton* soft = inState(Style::Text, "Next", SKButton::State::Off);
    soft->setIdEnabled(false);
    column->addLayout(
        rowOf({inState(Style::Text, "On", SKButton::State::On), inState(Style::Text, "Off", SKButton::State::Off),
               inState(Style::Text, "Mixed", SKButton::State::Mixed), soft}));
    column->addLayout(rowOf({inState(Style::CrashReport, "Send", SKButton::State::On),
                             inState(Style::CrashReport, "Later", SKButton::State::Off),
                             new SKDownBorderView(button(Style::Flat, "Video", Icon::OpenInBrowser)),
                             new SKHelpSelect(makeLabel("Help", theme::TextStyle::Body))}));
}

void addChoices(QVBoxLayout* column)
{
    auto* mixed = new SKCheckButton("mixed", "Some");
    mixed->setCheckState(Qt::PartiallyChecked);
    column->addLayout(rowOf({on(new SKCheckButton("on", "On")), mixed, new SKCheckButton("off", "Off"),
                             new SKCheckButton("gray", "Aside", SKCheckButton::Style::Gray)}));
    auto* group = new SKRadioGroup("method");
    group->add(1, "Flat page", Icon::FlatPage);
    group->add(2, "Facing pages", Icon::FacingPages);
    group->add(3, "A choice whose wording is so long that it does not fit on one line of this column");
    group->setCurrent(2);
    column->addWidget(group);
}

void addInputs(QVBoxLayout* column)
{
    auto* list = new SKPopUpButton("list", "Exposure");
    list->addItems({"Automatic", "Bright"});
    auto* number = new SKNumberTextField("number", "Number", 1000);
    number->setValue(300);
    auto* name = new SKTextField("name", "Name");
    name->setPlaceholderText("File name");
    auto* search = new SKSearchField("search", "Search");
    auto* slider = new SKVideoSlider("slider", "Slider", 0, 100);
    slider->setValue(40);
    auto* levels = new SKGradientView("levels", "Levels");
    levels->setCurrentGradient(3);
    auto* bar = new SKProgressIndicator("bar");
    bar->setDoubleValue(60);
    column->addLayout(rowOf({list, new SKAdjustmentBox(number)}));
    column->addLayout(rowOf({name, search}));
    column->addLayout(rowOf({slider, levels, new SKTaskLoadingIcon(theme::kAccent)}));
    column->addWidget(bar);
}

QWidget* makeColumn(const QColor& background)
{
    QWidget* pane = makePane(background);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(QMargins() + 12);
    column->addWidget(makeLabel("Controls", theme::TextStyle::Section));
    addButtons(column);
    addChoices(column);
    addInputs(column);
    column->addWidget(makeEmptyState(Icon::Pages, "No pages yet", "Press Scan to begin."));
    return makeScrollColumn(pane);
}

template <class Show>
QWidget* makeHudHost(Show show)
{
    QWidget* host = makePane(theme::kDivider);
    host->setMinimumSize(220, 220);
    show(host);
    return host;
}

TEST(Gallery, StaysLightUnderADarkDesktopPalette)
{
    QApplication::setPalette(QPalette(Qt::black));
    theme::apply("en");
    QWidget window;
    auto* columns = new QHBoxLayout;
    for (const QColor& background : {theme::kWhite, theme::kPane, QColor(Qt::black)})
        columns->addWidget(makeColumn(background));
    auto* rows = new QVBoxLayout(&window);
    rows->addLayout(columns, 1);
    auto* loading = new SKScannerLoadingView;
    loading->setMinimumWidth(220);
    rows->addLayout(rowOf(
        {makeHudHost([](QWidget* host) { SkrimScannerHUD::showOnView(host, SkrimScannerHUD::Style::Busy, "Saving…"); }),
         makeHudHost([](QWidget* host) { SkrimSmallScannerHUD::showOnView(host); }), loading}));
    window.resize(1400, 860);
    window.show();
    EXPECT_EQ(test::saveScreenshot(&window, "controls", "en").pixelColor(1, 1), theme::kWhite);

    SKWarningViewController::present(&window,
                                     {.message = "Bare fingers are harder to tell from the page than finger cots, "
                                                 "so some of the page may be removed with them.",
                                      .warningType = WarningType::Question,
                                      .checkTitle = "Don't ask again"});
    test::saveScreenshot(&window, "warning", "en");
}

} // namespace
} // namespace skrim
