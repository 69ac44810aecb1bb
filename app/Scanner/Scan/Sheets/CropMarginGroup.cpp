#include "app/Scanner/Scan/Sheets/CropMarginGroup.h"

#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/Scan/Sheets/OptionBoxes.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace skrim {
namespace {

constexpr int kLargestMarginPx = 100;

bool isMarginOrItsStart(const QString& text)
{
    bool isNumber = false;
    const qint64 value = text.toInt(&isNumber);
    return text.isEmpty() || text == "-" || (isNumber && std::abs(value) <= kLargestMarginPx);
}

QString longestValidStart(QString text)
{
    text.remove(u'.');
    while (!isMarginOrItsStart(text))
        text.chop(1);
    return text;
}

} // namespace

CropMarginGroup::CropMarginGroup(bool on, QSizeF storedPx)
    : widthPx_(qRound(-storedPx.width())), heightPx_(qRound(-storedPx.height()))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(theme::kSpacing / 2);
    cropConfigButton_ = addOption(column, "cropConfigButton", localized("调整裁切边距"), on);
    cropConfigButton_->setToolTip(localized("正值多裁掉一些页边，负值多保留一些。"));

    auto* grid = new QGridLayout;
    addDependentArea(column, cropConfigButton_, grid);
    grid->setSpacing(theme::kSpacing);
    grid->setColumnStretch(2, 1);
    addRow(grid, "widthInputField", localized("左右边距"), widthPx_);
    addRow(grid, "heightInputField", localized("上下边距"), heightPx_);
}

bool CropMarginGroup::isOn() const
{
    return cropConfigButton_->isChecked();
}

void CropMarginGroup::addRow(QGridLayout* grid, const QString& objectName, const QString& label, int& valuePx)
{
    auto* field = new SKTextField(objectName, label);
    field->setPlaceholderText("0");
    field->setValidator(new LatinDigitsValidator(field));
    field->setText(QString::number(valuePx));
    auto* box = new SKAdjustmentBox(field);
    const int row = grid->rowCount();
    grid->addWidget(makeLabel(label), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(makeLabel(localized("-100 至 100 像素")), row, 2);

    connect(field, &SKTextField::textEdited, this, [field, &valuePx](const QString& typed) {
        if (const QString valid = longestValidStart(typed); valid != typed)
            field->setText(valid);
        if (!field->text().isEmpty())
            valuePx = field->text().toInt();
    });
    connect(field, &SKTextField::editingFinished, this, [field, &valuePx] { valuePx = field->text().toInt(); });
    connect(box, &SKAdjustmentBox::stepped, this, [field, &valuePx](int step) {
        valuePx = std::clamp(valuePx + step, -kLargestMarginPx, kLargestMarginPx);
        field->setText(QString::number(valuePx));
    });
}

} // namespace skrim
