#include "app/VideoBooth/PenBar.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Theme/Colors.h"
#include "app/Managers/Application/SettingKeys.h"
#include "app/VideoBooth/PenView.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using namespace theme;

QStringList labelColors()
{
    QStringList usual{"C80000", "FFC148", "FFFC01", "69D866", "0DBEFF"};
    QStringList stored = objectForBehaviorKey(keys::LabelColor).toStringList();
    if (stored.size() == usual.size())
        return stored;
    setObject(usual, keys::LabelColor);
    return usual;
}

} // namespace

PenBar::PenBar(PenView& pen, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(kSpacing / 2);
    row->addWidget(new IconView(Icon::Pen, kIconSize, kWhite));
    row->addSpacing(kSpacing / 2);

    QList<SKButton*> wells;
    for (const QString& color : labelColors()) {
        const qsizetype number = wells.size() + 1;
        wells << new SKColorWellButton(QString("penColor%1").arg(number), localized("画笔颜色 %d", number),
                                       jn_colorWithHexString(color));
        row->addWidget(wells.last());
    }
    const auto choose = [&pen, wells](const SKButton* chosen) {
        pen.setColor(chosen->wellColor());
        for (SKButton* well : wells)
            well->setChecked(well == chosen);
    };
    for (SKButton* well : wells)
        connect(well, &SKButton::clicked, this, [choose, well] { choose(well); });
    choose(wells.first());

    clearButton_ = new SKButton(SKButton::Style::Flat, "clearButton", localized("清除笔迹"), Icon::Eraser);
    clearButton_->setTextMayGiveWay(true);
    clearButton_->setEnabled(false);
    connect(clearButton_, &SKButton::clicked, &pen, &PenView::clear);
    connect(&pen, &PenView::changed, this, [this, &pen] { clearButton_->setEnabled(!pen.isEmpty()); });
    row->addWidget(clearButton_);
}

QList<GivingControl> PenBar::givingInTurn() const
{
    return {{clearButton_, true}};
}

} // namespace skrim
