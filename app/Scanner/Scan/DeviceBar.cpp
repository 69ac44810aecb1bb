#include "app/Scanner/Scan/DeviceBar.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKCommand.h"
#include "app/Scanner/Scan/Capture/CaptureControl.h"

#include <QBoxLayout>

namespace skrim {
namespace {

constexpr int kMaxExposure = 4000;
constexpr int kMiddleExposure = kMaxExposure / 2;
constexpr int kExposureKeyStep = 100;
constexpr int kSliderWidthPx = 120;
constexpr int kAutomaticItem = 0;

} // namespace

DeviceBar::DeviceBar(CaptureControl& control, QWidget* parent)
    : QWidget(parent), control_(control),
      focusButton_(new SKButton(SKButton::Style::Flat, "AutoFocusButton", localized("对焦"), Icon::Focus)),
      beepButton_(new SKButton(SKButton::Style::Flat, "beepButton", localized("提示音"), Icon::Beep)),
      exposurePopUp_(new SKPopUpButton("expsurePopupButton", localized("曝光"))),
      exposureSlider_(new SKSlider("exposureSlider", localized("曝光"), 0, kMaxExposure))
{
    exposurePopUp_->setGlyph(Icon::Exposure);
    exposurePopUp_->addItems({localized("曝光：自动"), localized("曝光：手动")});
    exposureSlider_->setFixedWidth(kSliderWidthPx);
    exposureSlider_->setSingleStep(kExposureKeyStep);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(theme::kSpacing / 2);
    for (QWidget* item : QWidgetList{focusButton_, beepButton_, exposurePopUp_, exposureSlider_})
        row->addWidget(item);

    connect(focusButton_, &SKButton::clicked, &control.focus(), &FocusRun::start);
    connect(beepButton_, &SKButton::clicked, this, [this] { control_.setBeep(!control_.beep()); });
    connect(&control, &CaptureControl::changed, this, &DeviceBar::showBeep);
    connect(exposurePopUp_, &SKPopUpButton::activated, this,
            [this](int item) { chooseExposure(item != kAutomaticItem); });
    // The device counts the other way round.
    connect(exposureSlider_, &SKSlider::moved, this,
            [](int value) { SKCommand::sharedSKCommand().skrim_setManualExposureValue(kMaxExposure - value); });
    showFeatures();
}

void DeviceBar::showFeatures()
{
    const SKApplication& app = SKApplication::sharedApplication();
    focusButton_->setVisible(app.hasFeature(DeviceFeature::AutoFocus));
    beepButton_->setVisible(app.hasFeature(DeviceFeature::Buzzer) || app.hasFeature(DeviceFeature::CaptureSound));
    exposurePopUp_->setVisible(app.hasFeature(DeviceFeature::Exposure));
    exposurePopUp_->setCurrentIndex(kAutomaticItem);
    exposureSlider_->hide();
}

void DeviceBar::showBeep()
{
    beepButton_->setGlyph(control_.beep() ? Icon::Beep : Icon::BeepOff);
    beepButton_->setToolTip(control_.beep() ? localized("提示音已打开") : localized("提示音已关闭"));
    beepButton_->setAccessibleDescription(beepButton_->toolTip());
}

void DeviceBar::chooseExposure(bool manual)
{
    SKCommand& command = SKCommand::sharedSKCommand();
    command.skrim_Exposure(true, kMiddleExposure, 0);
    command.skrim_setManualExposureValue(kMiddleExposure);
    exposureSlider_->setValue(kMiddleExposure);
    exposureSlider_->setVisible(manual);
}

} // namespace skrim
