#include "app/Common/LiveScreen/ExposureControl.h"

#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKSlider.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Device/SKCommand.h"

#include <QBoxLayout>

namespace skrim {
namespace {

constexpr int kMaxExposure = 4000;
constexpr int kMiddleExposure = kMaxExposure / 2;
constexpr int kExposureKeyStep = 100;
constexpr int kSliderWidthPx = 120;
constexpr int kAutomaticItem = 0;

} // namespace

ExposureControl::ExposureControl(QWidget* parent)
    : QWidget(parent), popUp_(new SKPopUpButton("expsurePopupButton", localized("曝光"))),
      slider_(new SKSlider("exposureSlider", localized("曝光"), 0, kMaxExposure))
{
    popUp_->setGlyph(Icon::Exposure);
    popUp_->addItems({localized("曝光：自动"), localized("曝光：手动")});
    slider_->setFixedWidth(kSliderWidthPx);
    slider_->setSingleStep(kExposureKeyStep);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(theme::kSpacing / 2);
    row->addWidget(popUp_);
    row->addWidget(slider_);

    connect(popUp_, &SKPopUpButton::activated, this, [this](int item) { chooseExposure(item != kAutomaticItem); });
    // The device counts the other way round.
    connect(slider_, &SKSlider::moved, this,
            [](int value) { SKCommand::sharedSKCommand().skrim_setManualExposureValue(kMaxExposure - value); });
    showAutomatic();
}

void ExposureControl::showAutomatic()
{
    popUp_->setCurrentIndex(kAutomaticItem);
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
