#include "app/Scanner/Editor/Filters/SKColorPanelView.h"

#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using namespace theme;
using Mode = SKImageColorMode;

constexpr int kWeakestBias = 1;
/// In line with the captions of the radio buttons.
constexpr int kStrengthIndentPx = 36;

struct ModeRow {
    Mode mode;
    const char* title;
    std::optional<DeviceFeature> feature = {};
    int ColorChoice::*bias = nullptr;
    const char* selectorName = nullptr;
};

constexpr ModeRow kModeRows[] = {
    {Mode::Color, "彩色"},
    {Mode::Automatic, "底色净化", DeviceFeature::AutoMode},
    {Mode::BlackAndWhite, "黑白", DeviceFeature::BlackAndWhiteMode, &ColorChoice::blackWhiteBias,
     "blackAndWhiteGradient"},
    {Mode::Gray, "灰度", DeviceFeature::GrayscaleMode},
    {Mode::Stamp, "印章", {}, &ColorChoice::stampBias, "sealGradient"},
    {Mode::Pattern, "纹理", DeviceFeature::PatternsMode, &ColorChoice::partternBias, "patternsGradient"},
    {Mode::AncientBook, "古籍", DeviceFeature::AncientBooksMode},
    {Mode::Picture, "照片"},
    {Mode::None, "无滤镜", DeviceFeature::NoFilterMode},
};

} // namespace

SKColorPanelView::SKColorPanelView(QWidget* parent) : QWidget(parent), modes_(new SKRadioGroup("panelColorMode"))
{
    setObjectName("colorPanelView");
    const SKApplication& app = SKApplication::sharedApplication();
    for (const ModeRow& row : kModeRows) {
        if (row.feature && !app.hasFeature(*row.feature))
            continue;
        modes_->add(int(row.mode), localized(row.title));
        if (row.bias && app.hasFeature(DeviceFeature::ColorIntensity))
            modes_->layout()->addWidget(makeStrengthRow(row.mode, row.bias, row.selectorName));
    }
    (new QVBoxLayout(this))->setContentsMargins({});
    layout()->addWidget(modes_);

    connect(modes_, &SKRadioGroup::chosen, this, [this](int mode) {
        choice_.mode = Mode(mode);
        showStrengths();
        emit changed(choice_);
    });
    loadImageColorMode({}, false);
}

QWidget* SKColorPanelView::makeStrengthRow(Mode mode, int ColorChoice::*bias, const char* objectName)
{
    auto* selector = new SKGradientView(objectName, localized("强度"));
    selector->setToolTip(selector->accessibleName());
    strengths_.append({mode, bias, selector});
    connect(selector, &SKGradientView::gradientAction, this, [this, bias](int step) {
        choice_.*bias = kWeakestBias + step;
        emit changed(choice_);
    });

    auto* whole = new QWidget;
    auto* row = new QHBoxLayout(whole);
    row->setContentsMargins(fromLineStart(kStrengthIndentPx, kSpacing / 2, kSpacing, kSpacing / 2));
    row->addWidget(makeLabel(localized("弱"), TextStyle::Caption));
    row->addWidget(selector, 1);
    row->addWidget(makeLabel(localized("强"), TextStyle::Caption));
    return whole;
}

void SKColorPanelView::loadImageColorMode(const ColorChoice& choice, bool hasPictureMode)
{
    choice_ = choice;
    modes_->setCurrent(int(choice.mode));
    modes_->button(int(Mode::Picture))->setVisible(hasPictureMode);
    showStrengths();
}

void SKColorPanelView::showStrengths()
{
    for (const auto& [mode, bias, selector] : std::as_const(strengths_)) {
        const bool isActive = mode == choice_.mode;
        selector->setMouseSwitch(isActive);
        selector->setCurrentGradient(isActive ? choice_.*bias - kWeakestBias : SKGradientView::kNoStep);
    }
}

} // namespace skrim
