#include "app/Scanner/Scan/Sheets/SKCombineSidesSettingViewController.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/Scan/Sheets/OptionBoxes.h"

#include <QBoxLayout>

namespace skrim {

SKCombineSidesSettingViewController::SKCombineSidesSettingViewController(QWidget* parent)
    : SKSheet(localized("正反面合成设置"), parent), pageSize_(new SKRadioGroup("pageSize", Qt::Horizontal)),
      orientation_(new SKRadioGroup("orientation", Qt::Horizontal))
{
    const SKApplication& app = SKApplication::sharedApplication();
    const bool choosesFormat = app.hasFeature(DeviceFeature::CombineSidesPageFormat);
    pageSize_->add(int(CompositeFormat::A4), "A4");
    pageSize_->add(int(CompositeFormat::A3), "A3");
    pageSize_->setCurrent(int(choosesFormat ? app.compositeFormat() : CompositeFormat::A4));
    orientation_->add(int(CompositeOrientation::OneAboveTheOther), localized("上下排列"), Icon::Stacked);
    orientation_->add(int(CompositeOrientation::SideBySide), localized("左右排列"), Icon::SideBySide);
    orientation_->setCurrent(int(choosesFormat ? app.compositeOrientation() : CompositeOrientation::OneAboveTheOther));

    QVBoxLayout* column = contentLayout();
    column->setSpacing(theme::kSpacing / 2);
    for (QWidget* part :
         QWidgetList{makeLabel(localized("合成页的纸张"), theme::TextStyle::Section), pageSize_,
                     makeLabel(localized("排列方式"), theme::TextStyle::Section), orientation_, makeDivider()}) {
        column->addWidget(part);
        part->setVisible(choosesFormat);
    }
    for (SKRadioGroup* group : {pageSize_, orientation_})
        group->setContentsMargins(0, 0, 0, theme::kSpacing);
    roundedCornersButton_ = addRoundedCornersOption(column, true);
    turnPositiveButton_ = addTurnPositiveOption(column);
}

void SKCombineSidesSettingViewController::confirmAction()
{
    SKApplication& app = SKApplication::sharedApplication();
    app.setIsRoundedCorners(roundedCornersButton_->isChecked());
    app.setCompositeFormat(CompositeFormat(*pageSize_->current()));
    app.setCompositeOrientation(CompositeOrientation(*orientation_->current()));
    app.setIsTurnPositive(turnPositiveButton_->isChecked());
    accept();
}

} // namespace skrim
