#include "app/Scanner/Scan/SKRightTableCellView.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/Scan/Sheets/SKCombineSidesSettingViewController.h"
#include "app/Scanner/Scan/Sheets/SKFacingSettingViewController.h"
#include "app/Scanner/Scan/Sheets/SKFlatSingleSettingViewController.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using namespace theme;
using Color = SKImageColorMode;
using Method = SKImageProcessingMethod;
using Feature = DeviceFeature;

struct ColorRow {
    Color mode;
    const char* title;
    std::optional<Feature> needs = {};
};

struct MethodRow {
    Method method;
    const char* title;
    Icon icon;
    std::optional<Feature> needs = {};
    std::optional<Feature> settingsNeed = {};
    SKSheet* (*makeSheet)(QWidget*) = nullptr;
};

template <class Sheet>
SKSheet* make(QWidget* parent)
{
    return new Sheet(parent);
}

constexpr ColorRow kColorRows[] = {
    {Color::Color, "彩色"},
    {Color::Automatic, "底色净化", Feature::AutoMode},
    {Color::BlackAndWhite, "黑白", Feature::BlackAndWhiteMode},
    {Color::Gray, "灰度", Feature::GrayscaleMode},
    {Color::Stamp, "印章"},
    {Color::Pattern, "纹理", Feature::PatternsMode},
    {Color::AncientBook, "古籍", Feature::AncientBooksMode},
    {Color::Picture, "照片"},
    {Color::None, "无滤镜", Feature::NoFilterMode},
};

constexpr MethodRow kMethodRows[] = {
    {Method::FlatSinglePage,
     "平整纸张",
     Icon::FlatPage,
     {},
     Feature::FlatSingleSettings,
     make<SKFlatSingleSettingViewController>},
    {Method::FacingPages, "曲面书籍", Icon::FacingPages, Feature::FacingPages, Feature::FacingSettings,
     make<SKFacingSettingViewController>},
    {Method::CombineSides, "正反面合成", Icon::CombineSides, Feature::CombineSides, Feature::CombineSidesSettings,
     make<SKCombineSidesSettingViewController>},
    {Method::ManualSelection, "手动选区", Icon::ManualSelection},
    {Method::NoProcessing, "不处理", Icon::NoProcessing},
};

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

bool isOffered(std::optional<Feature> needs)
{
    return !needs || app().hasFeature(*needs);
}

} // namespace

SKRightTableCellView::SKRightTableCellView(QWidget* parent)
    : QWidget(parent), colorModes_(new SKRadioGroup("colorMode")), methods_(new SKRadioGroup("method"))
{
    for (const ColorRow& row : kColorRows)
        colorModes_->add(int(row.mode), localized(row.title));
    addMethods();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSpacing * 3 / 2, 2 * kSpacing, kSpacing * 3 / 2, 0);
    column->setSpacing(kSpacing);
    column->addWidget(makeLabel(localized("色彩模式"), TextStyle::Section));
    column->addWidget(colorModes_);
    column->addSpacing(kSpacing);
    column->addWidget(makeLabel(localized("处理方式"), TextStyle::Section));
    column->addWidget(methods_);
    column->addStretch();

    connect(colorModes_, &SKRadioGroup::chosen, this, [this](int mode) { colorMode(Color(mode)); });
    connect(methods_, &SKRadioGroup::chosen, this, [this](int method) { processingMode(Method(method)); });
    showFeatures();
}

void SKRightTableCellView::addMethods()
{
    for (const MethodRow& row : kMethodRows) {
        SKRadioButton* radio = methods_->add(int(row.method), localized(row.title), row.icon);
        radio->setMinimumHeight(kPrimaryHeight);
        if (!row.makeSheet)
            continue;
        auto* button = new SKButton(SKButton::Style::IconOnly, "methodSettings", localized("设置"), Icon::Settings);
        button->setChecked(true);
        auto* atTheRight = new QHBoxLayout(radio);
        atTheRight->setContentsMargins(QMargins() + kSpacing / 2);
        atTheRight->addWidget(button, 0, Qt::AlignRight);
        settingButtons_.insert(row.method, button);
        connect(button, &SKButton::clicked, this, [this, &row] {
            SKSheet* sheet = row.makeSheet(window());
            connect(sheet, &SKSheet::accepted, this, &SKRightTableCellView::setProcessingMode);
            sheet->open();
        });
    }
}

void SKRightTableCellView::showFeatures()
{
    for (const ColorRow& row : kColorRows)
        colorModes_->button(int(row.mode))->setVisible(isOffered(row.needs));
    colorModes_->button(int(Color::Picture))->setVisible(app().supportPictureMode());
    adjustable_.clear();
    for (const MethodRow& row : kMethodRows) {
        methods_->button(int(row.method))->setVisible(isOffered(row.needs));
        if (row.makeSheet && isOffered(row.settingsNeed))
            adjustable_ << row.method;
    }
    showChoices();
}

void SKRightTableCellView::showChoices()
{
    const Color color = app().imageColorMode();
    const Method method = app().imageProcessingMethod();
    colorModes_->setCurrent(int(color));
    methods_->setCurrent(int(method));
    for (const auto [owner, button] : settingButtons_.asKeyValueRange())
        button->setVisible(owner == method && adjustable_.contains(method));

    // The two sides of a sheet are made alike.
    colorModes_->setEnabled(!app().isFrontBack);
    settingButtons_[Method::CombineSides]->setEnabled(!app().isFrontBack);
    colorModes_->button(int(Color::Picture))->setIdEnabled(method != Method::FacingPages);
    methods_->button(int(Method::FacingPages))->setIdEnabled(color != Color::Picture);
}

void SKRightTableCellView::colorMode(Color mode)
{
    app().setImageColorMode(mode);
    showChoices();
    emit setColorMode();
}

void SKRightTableCellView::processingMode(Method method)
{
    if (method == app().imageProcessingMethod())
        return;
    app().isFrontBack = false;
    app().setImageProcessingMethod(method);
    showChoices();
    emit setProcessingMode();
}

} // namespace skrim
