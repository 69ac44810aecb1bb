#include "app/Scanner/Scan/DeviceBar.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/LiveScreen/ExposureControl.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKCommand.h"
#include "app/Scanner/Scan/Capture/CaptureControl.h"

#include <QBoxLayout>

namespace skrim {

DeviceBar::DeviceBar(CaptureControl& control, QWidget* parent)
    : QWidget(parent), control_(control),
      focusButton_(new SKButton(SKButton::Style::Flat, "AutoFocusButton", localized("对焦"), Icon::Focus)),
      beepButton_(new SKButton(SKButton::Style::Flat, "beepButton", localized("提示音"), Icon::Beep)),
      exposure_(new ExposureControl)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(theme::kSpacing / 2);
    for (QWidget* item : QWidgetList{focusButton_, beepButton_, exposure_})
        row->addWidget(item);
    for (SKButton* button : {focusButton_, beepButton_})
        button->setTextMayGiveWay(true);

    connect(focusButton_, &SKButton::clicked, &control.focus(), &FocusRun::start);
    connect(beepButton_, &SKButton::clicked, this, [this] { control_.setBeep(!control_.beep()); });
    connect(&control, &CaptureControl::changed, this, &DeviceBar::showBeep);
    showFeatures();
}

void DeviceBar::showFeatures()
{
    const SKApplication& app = SKApplication::sharedApplication();
    focusButton_->setVisible(app.hasFeature(DeviceFeature::AutoFocus));
    // The buzzer and the exposure are packets of the camera terminal; the capture sound is the application's own.
    const bool reachesCameraTerminal = SKCommand::reachesCameraTerminal();
    beepButton_->setVisible((app.hasFeature(DeviceFeature::Buzzer) && reachesCameraTerminal) ||
                            app.hasFeature(DeviceFeature::CaptureSound));
    exposure_->setVisible(app.hasFeature(DeviceFeature::Exposure) && reachesCameraTerminal);
    exposure_->showAutomatic();
}

QList<GivingControl> DeviceBar::givingInTurn() const
{
    return {{beepButton_, true}, {focusButton_, true}, {exposure_}};
}

void DeviceBar::showBeep()
{
    beepButton_->setGlyph(control_.beep() ? Icon::Beep : Icon::BeepOff);
    beepButton_->setToolTip(control_.beep() ? localized("提示音已打开") : localized("提示音已关闭"));
    beepButton_->setAccessibleDescription(beepButton_->toolTip());
}

} // namespace skrim
