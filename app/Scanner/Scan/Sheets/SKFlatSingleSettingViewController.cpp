#include "app/Scanner/Scan/Sheets/SKFlatSingleSettingViewController.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/Scan/Sheets/CropMarginGroup.h"
#include "app/Scanner/Scan/Sheets/OptionBoxes.h"

#include <QBoxLayout>

namespace skrim {

SKFlatSingleSettingViewController::SKFlatSingleSettingViewController(QWidget* parent)
    : SKSheet(localized("平整纸张设置"), parent)
{
    const SKApplication& app = SKApplication::sharedApplication();
    QVBoxLayout* column = contentLayout();
    column->setSpacing(theme::kSpacing / 2);

    const bool scansPictures = app.imageColorMode() == SKImageColorMode::Picture;
    removeBlackEdgesButton_ =
        addOption(column, "removeBlackEdgesButton", localized("去除黑边"), app.isRemoveBlackEdges() && !scansPictures);
    removeBlackEdgesButton_->setEnabled(!scansPictures);
    roundedCornersButton_ = addRoundedCornersOption(column, app.hasFeature(DeviceFeature::RoundedCorners));
    multipleGoalsButton_ = addOption(column, "multipleGoalsButton", localized("一次扫描多个目标"), app.isMultiplePage(),
                                     app.hasFeature(DeviceFeature::MultiplePage));
    turnPositiveButton_ = addTurnPositiveOption(column);
    repairButton_ = addRepairOption(column);
    cropMargins_ = new CropMarginGroup(app.flatCropParamEnable, app.flatCropParamValue());
    column->addWidget(cropMargins_);
    cropMargins_->setVisible(app.hasFeature(DeviceFeature::FlatCropParameters));
}

void SKFlatSingleSettingViewController::confirmAction()
{
    SKApplication& app = SKApplication::sharedApplication();
    app.setIsRemoveBlackEdges(removeBlackEdgesButton_->isChecked());
    app.setIsRoundedCorners(roundedCornersButton_->isChecked());
    app.setIsMultiplePage(multipleGoalsButton_->isChecked());
    app.setIsTurnPositive(turnPositiveButton_->isChecked());
    app.isRepair = repairButton_->isChecked();
    app.flatCropParamEnable = cropMargins_->isOn();
    if (cropMargins_->isOn())
        app.setFlatCropParamValue(cropMargins_->marginsPx());
    accept();
}

} // namespace skrim
