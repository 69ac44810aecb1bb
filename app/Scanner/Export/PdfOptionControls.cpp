#include "app/Scanner/Export/PdfOptionControls.h"

#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/PaperSize.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace skrim {
namespace {

constexpr int kUsualLevel = 75;
constexpr int kTypedQualityItem = 3;
constexpr int kTypedQualityWidthPx = 64;
constexpr int kTypedQualityDigits = 9; // As many as an int always holds.

constexpr std::pair<const char*, PaperSize> kPapers[] = {
    {"A3", PaperSize::A3}, {"A4", PaperSize::A4}, {"A5", PaperSize::A5},         {"B3", PaperSize::B3},
    {"B4", PaperSize::B4}, {"B5", PaperSize::B5}, {"Letter", PaperSize::Letter}, {"Legal", PaperSize::Legal},
};

QHBoxLayout* makeRowIn(QWidget* widget)
{
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins({});
    row->setSpacing(theme::kSpacing);
    return row;
}

} // namespace

PdfQualityBox::PdfQualityBox()
    : quality_(new SKPopUpButton("PDFQuality", localized("图片质量"))),
      customizePDFQuality_(new SKTextField("customizePDFQuality", localized("图片质量"))),
      customizeStackView_(new QWidget)
{
    quality_->addItem(localized("低（文件较小）"), 50);
    quality_->addItem(localized("中等"), kUsualLevel);
    quality_->addItem(localized("高（细节更多）"), 100);
    if (SKApplication::sharedApplication().hasFeature(DeviceFeature::CustomPdfQuality))
        quality_->addItem(localized("自定义"));
    connect(quality_, &SKPopUpButton::activated, this, &PdfQualityBox::PDFLevel);

    customizePDFQuality_->setMaxLength(kTypedQualityDigits);
    customizePDFQuality_->setValidator(new LatinDigitsValidator(customizePDFQuality_));
    customizePDFQuality_->setFixedWidth(kTypedQualityWidthPx);
    connect(customizePDFQuality_, &SKTextField::textEdited, this, &PdfQualityBox::typedQualityChanged);
    QHBoxLayout* typed = makeRowIn(customizeStackView_);
    // The number and its sign read as "75%" does in a line of text, left to right in Arabic as well.
    customizeStackView_->setLayoutDirection(Qt::LeftToRight);
    typed->addWidget(customizePDFQuality_);
    typed->addWidget(makeLabel("%"));

    QHBoxLayout* row = makeRowIn(this);
    row->addWidget(quality_, 1);
    row->addWidget(customizeStackView_);
    restoreQuality();
}

void PdfQualityBox::restoreQuality()
{
    const int stored = SKApplication::sharedApplication().PDFQuality;
    const bool canBeShown = quality_->findData(stored) >= 0 || quality_->count() > kTypedQualityItem;
    setLevel(stored >= 1 && stored <= 100 && canBeShown ? stored : kUsualLevel);

    const int preset = quality_->findData(level_);
    quality_->setCurrentIndex(preset >= 0 ? preset : kTypedQualityItem);
    customizePDFQuality_->setText(QString::number(level_));
    customizeStackView_->setVisible(preset < 0);
}

void PdfQualityBox::PDFLevel(int item)
{
    customizeStackView_->setVisible(item == kTypedQualityItem);
    if (item != kTypedQualityItem)
        return setLevel(quality_->itemData(item).toInt());
    customizePDFQuality_->setText(QString::number(level_));
    customizePDFQuality_->selectAll();
    customizePDFQuality_->setFocus();
}

void PdfQualityBox::typedQualityChanged(const QString& text)
{
    const auto firstOther = std::ranges::find_if(text, [](QChar c) { return c < u'0' || c > u'9'; });
    setLevel(text.first(firstOther - text.begin()).toInt());
    if (const QString number = QString::number(level_); number != text)
        customizePDFQuality_->setText(number);
}

void PdfQualityBox::setLevel(int level)
{
    SKApplication::sharedApplication().PDFQuality = level_ = level;
}

void PdfQualityBox::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && focusWidget() == customizePDFQuality_)
        window()->setFocus(); // It ends the typing, and does not confirm the sheet.
    else
        QWidget::keyPressEvent(event);
}

void addPaperItems(SKPopUpButton& choice)
{
    for (const auto& [name, paper] : kPapers)
        choice.addItem(name, int(paper));
}

SKCheckButton* makeToggle(const QString& objectName, const QString& text)
{
    auto* check = new SKCheckButton(objectName, text);
    check->toggleOnClick();
    return check;
}

} // namespace skrim
