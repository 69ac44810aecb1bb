#include "app/Scanner/Editor/Rotate/SKRotatePanelView.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using namespace theme;

constexpr int kLargestTypedAngleDeg = 999;
constexpr int kFieldPx = 60;

struct FixedStep {
    RotateType type;
    const char* objectName;
    const char* title;
    Icon icon;
};

constexpr FixedStep kFixedSteps[] = {
    {RotateType::Left, "leftRotateButton", "向左旋转", Icon::RotateLeft},
    {RotateType::Right, "rightRotateButton", "向右旋转", Icon::RotateRight},
    {RotateType::HalfTurn, "turnRoundRotateButton", "旋转 180°", Icon::HalfTurn},
    {RotateType::FlipHorizontal, "horizontalRotateButton", "水平翻转", Icon::FlipHorizontal},
    {RotateType::FlipVertical, "verticalRotateButton", "垂直翻转", Icon::FlipVertical},
};

/// Whole degrees only: a number with an exponent would be turned by other degrees than the field shows.
bool isAngle(const QString& text)
{
    bool isWhole = false;
    const int angleDeg = text.toInt(&isWhole);
    return isWhole && std::abs(angleDeg) <= kLargestTypedAngleDeg;
}

/// The longest beginning of the text that is an angle, or the start of a negative one.
QString angleText(QString text)
{
    text.remove(u'.');
    if (text == "-")
        return text;
    while (!text.isEmpty() && !isAngle(text))
        text.chop(1);
    return text;
}

} // namespace

SKRotatePanelView::SKRotatePanelView(QWidget* parent)
    : QWidget(parent), angleInput_(new SKTextField("angleInput", localized("角度（°）")))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(kSpacing / 2);
    for (const FixedStep& step : kFixedSteps) {
        auto* button = new SKButton(SKButton::Style::Row, step.objectName, localized(step.title), step.icon);
        connect(button, &SKButton::clicked, this, [this, &step] { emit stepChosen({step.type}); });
        column->addWidget(button);
    }
    column->addSpacing(kSpacing);
    column->addWidget(makeDivider());
    column->addSpacing(kSpacing);
    column->addWidget(makeAngleRow());
}

QWidget* SKRotatePanelView::makeAngleRow()
{
    angleInput_->setFixedWidth(kFieldPx);
    angleInput_->setValidator(new LatinDigitsValidator(angleInput_));
    angleInput_->setText(beforeValue_);
    auto* box = new SKAdjustmentBox(angleInput_);
    connect(box, &SKAdjustmentBox::stepped, this, &SKRotatePanelView::freeRotateAction);
    connect(angleInput_, &SKTextField::textEdited, this, &SKRotatePanelView::angleTyped);
    // A field left empty counts as sent blank, so that typing the last angle again sends it again.
    connect(angleInput_, &SKTextField::editingFinished, this,
            [this] { beforeValue_ = angleInput_->placeholderOrStringValue(); });

    auto* whole = new QWidget;
    auto* row = new QHBoxLayout(whole);
    row->setContentsMargins(fromLineStart(kSpacing, 0, 0, 0));
    row->addWidget(makeParagraph(angleInput_->accessibleName()), 1);
    row->addWidget(box);
    return whole;
}

void SKRotatePanelView::freeRotateAction(int stepDeg)
{
    if (angleInput_->text().isEmpty())
        return;
    angleInput_->setText(QString::number(angleInput_->text().toInt() + stepDeg));
    sendAngle(angleInput_->text());
}

void SKRotatePanelView::angleTyped()
{
    const QString text = angleText(angleInput_->text());
    if (text != angleInput_->text())
        angleInput_->setText(text);
    if (!text.isEmpty() && text != beforeValue_)
        sendAngle(text);
}

void SKRotatePanelView::sendAngle(const QString& text)
{
    beforeValue_ = text;
    emit stepChosen({RotateType::FreeAngle, text.toInt()});
}

} // namespace skrim
