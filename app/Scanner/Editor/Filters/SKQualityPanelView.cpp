#include "app/Scanner/Editor/Filters/SKQualityPanelView.h"

#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"

#include <QBoxLayout>

namespace skrim {
namespace {

constexpr int kFieldPx = 44;

struct ValueRow {
    QualityItem item;
    int QualityChoice::*value;
    const char* title;
    const char* fieldName;
};

constexpr ValueRow kValueRows[] = {
    {QualityItem::Contrast, &QualityChoice::contrast, "对比度", "contrastField"},
    {QualityItem::Sharpness, &QualityChoice::sharpness, "锐度", "sharpField"},
    {QualityItem::Thickness, &QualityChoice::thickness, "笔画粗细", "thicknessField"},
};

} // namespace

SKQualityPanelView::SKQualityPanelView(QWidget* parent) : QWidget(parent)
{
    setObjectName("qualityPanelView");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(fromLineStart(theme::kSpacing, 0, 0, 0));
    column->setSpacing(theme::kSpacing * 3 / 2);
    for (const ValueRow& row : kValueRows) {
        auto* field = new SKTextField(row.fieldName, localized(row.title));
        field->setFixedWidth(kFieldPx);
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        fields_ << field;
        auto* box = new SKAdjustmentBox(field);
        connect(box, &SKAdjustmentBox::stepped, this, [this, &row](int step) {
            QualityChoice next = choice_;
            next.*row.value = std::clamp(next.*row.value + step, QualityChoice::kMinValue, QualityChoice::kMaxValue);
            next.adjustItem = row.item;
            setChoice(next);
            emit changed(next);
        });
        auto* line = new QHBoxLayout;
        line->addWidget(makeParagraph(localized(row.title)), 1);
        line->addWidget(box);
        column->addLayout(line);
    }
    setChoice({});
}

void SKQualityPanelView::setChoice(const QualityChoice& choice)
{
    choice_ = choice;
    for (qsizetype row = 0; row < fields_.size(); ++row)
        fields_[row]->setText(QString::number(choice.*kValueRows[row].value));
}

} // namespace skrim
