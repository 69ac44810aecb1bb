#include "app/Scanner/BatchProcess/SKStandardizeViewController.h"

#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/BatchProcess/Operations/PageOperations.h"

#include <QBoxLayout>

namespace skrim {
namespace {

using enum PaperSize;

constexpr int kDpis[] = {100, 150, 200, 300, 400, 600};
constexpr int kUsualDpi = 300;
constexpr int kPreviewDpi = 150;

// clang-format off
constexpr std::pair<PaperSize, const char*> kPapers[] = {
    {A3, "A3"}, {A4, "A4"}, {A5, "A5"}, {A6, "A6"}, {B3, "B3"}, {B4, "B4"}, {B5, "B5"}, {B6, "B6"},
    {JisB5, "JIS B5"}, {Size16K, "16K"}, {Letter, "Letter"}, {Legal, "Legal"}, {Tabloid, "Tabloid"},
    {Inches12x18, "12 × 18″"}, {Inches13x19, "13 × 19″"}, {Inches3_5x5, "3.5 × 5″"}, {Inches4x6, "4 × 6″"},
    {Inches5x7, "5 × 7″"}, {Inches6x8, "6 × 8″"},
    {Envelope10, "10 号信封"}, {EnvelopeChou3, "长形 3 号信封"}, {EnvelopeDL, "DL 信封"},
};
// clang-format on

} // namespace

SKStandardizeViewController::SKStandardizeViewController(SheetContext context)
    : OperationSheet(localized("标准化"), localized("批量标准化已完成"), std::move(context)),
      paper_(new SKPopUpButton("paper", localized("纸张大小"))),
      orientation_(new SKRadioGroup("orientation", Qt::Horizontal)), dpi_(new SKPopUpButton("dpi", "DPI"))
{
    for (const auto& [size, name] : kPapers) {
        const QString millimetres = sizeText(getPhysicalSize(size, PaperOrientation::Portrait));
        paper_->addItem(QString("%1  (%2 mm)").arg(localized(name), millimetres), int(size));
    }
    paper_->setCurrentIndex(paper_->findData(int(A4)));
    orientation_->add(int(PaperOrientation::Portrait), localized("纵向"));
    orientation_->add(int(PaperOrientation::Landscape), localized("横向"));
    orientation_->setCurrent(int(PaperOrientation::Portrait));
    for (const int choice : kDpis)
        dpi_->addItem(QString::number(choice), choice);
    dpi_->setCurrentIndex(dpi_->findData(kUsualDpi));

    addPreview();
    addOption(localized("纸张大小"), paper_);
    addOption(localized("纸张方向"), orientation_);
    addOption("DPI", dpi_);
    addNote(localized("每一页按比例缩放，居中放在这种大小的白纸上。"));

    for (SKPopUpButton* choice : {paper_, dpi_})
        connect(choice, &SKPopUpButton::activated, this, [this] { showImage(); });
    connect(orientation_, &SKRadioGroup::chosen, this, [this] { showImage(); });
}

PaperSize SKStandardizeViewController::paper() const
{
    return PaperSize(paper_->currentData().toInt());
}

PaperOrientation SKStandardizeViewController::orientation() const
{
    return PaperOrientation(*orientation_->current());
}

int SKStandardizeViewController::dpi() const
{
    return dpi_->currentData().toInt();
}

PageOperation SKStandardizeViewController::operation() const
{
    return standardize(paper(), orientation(), dpi());
}

PageOperation SKStandardizeViewController::previewedOperation() const
{
    return standardize(paper(), orientation(), std::min(dpi(), kPreviewDpi));
}

QString SKStandardizeViewController::describeResult(const SKImageModel&) const
{
    return sizeText(paperSizeInPixels(paper(), orientation(), dpi()));
}

} // namespace skrim
