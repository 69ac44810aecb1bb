#include "app/Scanner/Scan/Sheets/SKFacingSettingViewController.h"

#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/Scanner/Scan/Sheets/CropMarginGroup.h"
#include "app/Scanner/Scan/Sheets/OptionBoxes.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace skrim {
namespace {

using enum ImageCutType;
using enum FingerRemovalType;

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

} // namespace

SKFacingSettingViewController::SKFacingSettingViewController(QWidget* parent)
    : SKSheet(localized("曲面书籍设置"), parent),
      fingerKind_(app().fingerRemovalType() == BareFingers ? BareFingers : FingerCots),
      cutType_(app().imageCutType() == Unsplit ? LeftPageFirst : app().imageCutType()),
      isLeftToRight_(cutType_ != RightPageFirst)
{
    contentLayout()->setSpacing(theme::kSpacing / 2);
    addFingerGroup();
    addPagingGroup();
    repairButton_ = addRepairOption(contentLayout());
    cropMargins_ = new CropMarginGroup(app().facingCropParamEnable, app().facingCropParamValue());
    contentLayout()->addWidget(cropMargins_);
    cropMargins_->setVisible(app().hasFeature(DeviceFeature::FacingCropParameters));

    for (SKCheckButton* check : {fingerRemovalCheck_, smartPagingCheck_})
        connect(check, &SKCheckButton::toggled, this, &SKFacingSettingViewController::showChoices);
    showChoices();
}

void SKFacingSettingViewController::addFingerGroup()
{
    const bool offered = app().hasFeature(DeviceFeature::FingerCotChoice);
    fingerRemovalCheck_ = addOption(contentLayout(), "fingerRemovalCheck", localized("去除按书的手指"),
                                    app().fingerRemovalType() != Off, offered);
    fingerKinds_ = new SKRadioGroup("fingerKind", Qt::Horizontal);
    fingerKinds_->add(int(FingerCots), localized("戴指套去手指"));
    fingerKinds_->add(int(BareFingers), localized("不戴指套去手指"));
    connect(fingerKinds_, &SKRadioGroup::chosen, this, [this](int kind) { fingerCotsAction(FingerRemovalType(kind)); });
    auto* choices = new QVBoxLayout;
    choices->addWidget(fingerKinds_);
    addDependentArea(contentLayout(), fingerRemovalCheck_, choices)->setVisible(offered);
}

void SKFacingSettingViewController::addPagingGroup()
{
    const bool keepsBoth = app().hasFeature(DeviceFeature::KeepBothPages);
    const bool keepsOne = app().hasFeature(DeviceFeature::KeepOnePage);
    const bool switchable = app().hasFeature(DeviceFeature::SmartPaging);
    smartPagingCheck_ = addOption(contentLayout(), "smartPagingCheck", localized("智能分页"),
                                  app().imageCutType() != Unsplit, switchable || keepsBoth);
    smartPagingCheck_->setEnabled(switchable);

    keepLeftAndRightRadio_ = addKeepChoice("keepLeftAndRightRadio", localized("保留左右两页"), LeftPageFirst);
    saveLeftRadio_ = addKeepChoice("saveLeftRadio", localized("只保留左页"), LeftPageOnly);
    saveRightRadio_ = addKeepChoice("saveRightRadio", localized("只保留右页"), RightPageOnly);
    auto* arrowKeys = new RadioArrowKeys(this);
    for (SKRadioButton* radio : {keepLeftAndRightRadio_, saveLeftRadio_, saveRightRadio_})
        arrowKeys->add(radio);
    orderPopUp_ = new SKPopUpButton("orderPopUp", localized("页面顺序"));
    orderPopUp_->addItems({localized("左页在前"), localized("右页在前")});
    connect(orderPopUp_, &SKPopUpButton::activated, this, [this](int item) {
        isLeftToRight_ = item == 0;
        cutType_ = isLeftToRight_ ? LeftPageFirst : RightPageFirst;
    });

    auto* grid = new QGridLayout;
    addDependentArea(contentLayout(), smartPagingCheck_, grid)->setVisible(keepsBoth || keepsOne);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(2, 1);
    grid->addWidget(keepLeftAndRightRadio_, 0, 0);
    grid->addWidget(orderPopUp_, 0, 1);
    grid->addWidget(saveLeftRadio_, 1, 0, 1, 2);
    grid->addWidget(saveRightRadio_, 2, 0, 1, 2);
    keepLeftAndRightRadio_->setVisible(keepsBoth);
    orderPopUp_->setVisible(keepsBoth);
    saveLeftRadio_->setVisible(keepsOne);
    saveRightRadio_->setVisible(keepsOne);
}

SKRadioButton* SKFacingSettingViewController::addKeepChoice(const QString& objectName, const QString& text,
                                                            ImageCutType cutType)
{
    auto* radio = new SKRadioButton(objectName, text);
    connect(radio, &SKRadioButton::clicked, this, [this, cutType] {
        cutType_ = cutType == LeftPageFirst && !isLeftToRight_ ? RightPageFirst : cutType;
        showChoices();
    });
    return radio;
}

void SKFacingSettingViewController::fingerCotsAction(FingerRemovalType kind)
{
    const auto choose = [this, kind](bool neverWarnAgain) {
        if (neverWarnAgain)
            setObject(true, keys::RemoalFingerWarning);
        fingerKind_ = kind;
        showChoices();
    };
    if (kind == FingerCots || objectForBehaviorKey(keys::RemoalFingerWarning).toBool())
        return choose(false);
    showChoices();
    const QString message =
        localized("1. 手指与纸张颜色接近时；\n2. 指甲过长或指甲油图案；\n均可能导致去手指处理出错。出现以上情况 "
                  "时，请选用“戴指套去手指”");
    SKWarningViewController::present(this, {.message = message,
                                            .warningType = WarningType::Question,
                                            .confirm = choose,
                                            .checkTitle = localized("下次不再提示")});
}

void SKFacingSettingViewController::showChoices()
{
    fingerKinds_->setCurrent(int(fingerRemovalCheck_->isChecked() ? fingerKind_ : Off));
    const ImageCutType shown = smartPagingCheck_->isChecked() ? cutType_ : Unsplit;
    const bool keepsBoth = shown == LeftPageFirst || shown == RightPageFirst;
    keepLeftAndRightRadio_->setChecked(keepsBoth);
    saveLeftRadio_->setChecked(shown == LeftPageOnly);
    saveRightRadio_->setChecked(shown == RightPageOnly);
    orderPopUp_->setEnabled(keepsBoth);
    orderPopUp_->setCurrentIndex(isLeftToRight_ ? 0 : 1);
}

void SKFacingSettingViewController::confirmAction()
{
    app().setFingerRemovalType(fingerRemovalCheck_->isChecked() ? fingerKind_ : Off);
    app().setImageCutType(smartPagingCheck_->isChecked() ? cutType_ : Unsplit);
    app().isRepair = repairButton_->isChecked();
    app().facingCropParamEnable = cropMargins_->isOn();
    if (cropMargins_->isOn())
        app().setFacingCropParamValue(cropMargins_->marginsPx());
    accept();
}

} // namespace skrim
