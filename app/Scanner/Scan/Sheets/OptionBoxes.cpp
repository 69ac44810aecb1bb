#include "app/Scanner/Scan/Sheets/OptionBoxes.h"

#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"

#include <QBoxLayout>

namespace skrim {

SKCheckButton* addOption(QBoxLayout* column, const QString& objectName, const QString& text, bool on, bool offered)
{
    auto* option = new SKCheckButton(objectName, text);
    option->toggleOnClick();
    option->setChecked(on);
    column->addWidget(option);
    if (!offered)
        option->hide();
    return option;
}

SKCheckButton* addRoundedCornersOption(QBoxLayout* column, bool offered)
{
    return addOption(column, "roundedCornersButton", localized("圆角补白"),
                     SKApplication::sharedApplication().isRoundedCorners(), offered);
}

SKCheckButton* addTurnPositiveOption(QBoxLayout* column)
{
    const SKApplication& app = SKApplication::sharedApplication();
    return addOption(column, "turnPositiveButton", localized("按文字方向自动转正"), app.isTurnPositive(),
                     app.hasFeature(DeviceFeature::TurnPositive));
}

SKCheckButton* addRepairOption(QBoxLayout* column)
{
    const SKApplication& app = SKApplication::sharedApplication();
    return addOption(column, "repairButton", localized("修补残缺的页边"), app.isRepair,
                     app.hasFeature(DeviceFeature::Repair));
}

QWidget* addDependentArea(QBoxLayout* column, SKCheckButton* option, QLayout* choices)
{
    auto* area = new QWidget;
    area->setLayout(choices);
    choices->setContentsMargins(fromLineStart(theme::kIconSize + theme::kSpacing, 0, 0, theme::kSpacing));
    area->setEnabled(option->isChecked());
    QObject::connect(option, &SKCheckButton::toggled, area, &QWidget::setEnabled);
    column->addWidget(area);
    return area;
}

} // namespace skrim
