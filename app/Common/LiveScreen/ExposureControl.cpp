#include "app/Common/LiveScreen/ExposureControl.h"

#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/LiveScreen/SKExposurePopUpButton.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Device/SKCommand.h"

#include <QBoxLayout>

namespace skrim {
namespace {

constexpr int kMaxExposure = 4000;
constexpr int kMiddleExposure = kMaxExposure / 2;
constexpr int kExposureKeyStep = 100;
constexpr int kSliderWidthPx = 120;

} // namespace

ExposureControl::ExposureControl(QWidget* parent)
    : QWidget(parent), popUp_(new SKExposurePopUpButton),
      slider_(new SKSlider("exposureSlider", localized("曝光"), 0, kMaxExposure))
{
    // A slider asks for all the room it can get, which its fixed width does not undo: the bar would hand its spare
    // room to this control, and so to the pop-up beside the slider.
    slider_->setFixedWidth(kSliderWidthPx);
    slider_->setSizePolicy(QSizePolicy::Fixed, slider_->sizePolicy().verticalPolicy());
    slider_->setSingleStep(kExposureKeyStep);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(theme::kSpacing / 2);
    row->addWidget(popUp_);
    row->addWidget(slider_);

    connect(popUp_, &SKPopUpButton::activated, this,
            [this](int item) { chooseExposure(item != SKExposurePopUpButton::kAutomaticItem); });
    // The device counts the other way round.
    connect(slider_, &SKSlider::moved, this,
            [](int value) { SKCommand::sharedSKCommand().skrim_setManualExposureValue(kMaxExposure - value); });
    showAutomatic();
}

void ExposureControl::showAutomatic()
{
    popUp_->setCurrentIndex(SKExposurePopUpButton::kAutomaticItem);
    slider_->hide();
}

void ExposureControl::chooseExposure(bool manual)
{
    SKCommand& command = SKCommand::sharedSKCommand();
    command.skrim_Exposure(true, kMiddleExposure, 0);
    command.skrim_setManualExposureValue(kMiddleExposure);
    slider_->setValue(kMiddleExposure);
    slider_->setVisible(manual);
}

} // namespace skrim
