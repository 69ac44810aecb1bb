#include "app/Scanner/Export/SKPDFViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/Export/PdfOptionControls.h"
#include "app/Scanner/Export/SKPDFPreviewController.h"
#include "app/Scanner/PageSheet/PagePicture.h"

#include <QBoxLayout>

namespace skrim {
namespace {

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

QWidget* makeRow(QWidget* first, QWidget* second)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(theme::kSpacing);
    layout->addWidget(first, 1);
    layout->addWidget(second, 1);
    return row;
}

/// The size of the page that the document will have, by the writer's DPI: the file's own named 166 × 224 mm for a
/// scan that the document gave 232 × 312.
QSize sizeInMillimetres(const SKImageModel& entry)
{
    const QSizeF dpi = SKPDFManager::pageResolutionOfFile(entry.filePath, app().isA3Device())
                           .value_or(QSizeF(entry.DPIWidth, entry.DPIHeight));
    const auto side = [](int pixels, double dpi) {
        return int(std::ceil(pixels * kMillimetresPerInch / (dpi > 0 ? dpi : kPointsPerInch)));
    };
    return {side(entry.pixelWidth, dpi.width()), side(entry.pixelHeight, dpi.height())};
}

} // namespace

SKPDFViewController::SKPDFViewController(SheetContext context) : ExportSheet("PDF", std::move(context))
{
    addPreview();
    addOutputOptions();
    addOption(localized("图片质量"), quality_ = new PdfQualityBox);
    addPaperOptions();
}

void SKPDFViewController::addOutputOptions()
{
    connect(addOutputMethod(), &SKRadioGroup::chosen, this, [this](int id) { outputMethod(OutputMethod(id)); });

    showSort_ = makeToggle("showSort", localized("导出前调整页面顺序"));
    optionsLayout()->addWidget(showSort_);
    connect(showSort_, &SKCheckButton::toggled, this, [this](bool isOn) { isShowSort_ = isOn; });

    SKCheckButton* pdfA = makeToggle("pdfaCheckbox", localized("PDF/A（用于长期存档）"));
    optionsLayout()->addWidget(pdfA);
    connect(pdfA, &SKCheckButton::toggled, this, [this](bool isOn) { options_.document.pdfA = isOn; });
}

void SKPDFViewController::addPaperOptions()
{
    formatCheck_ = makeToggle("formatCheck", localized("统一纸张大小"));
    addOption(localized("纸张"), formatCheck_);
    connect(formatCheck_, &SKCheckButton::toggled, this, &SKPDFViewController::uniteSize);

    formatPop_ = new SKPopUpButton("formatPop", localized("纸张大小"));
    formatPop_->addItem(localized("大小…"), int(PaperSize::None));
    addPaperItems(*formatPop_);
    orientationPop_ = new SKPopUpButton("orientationPop", localized("纸张方向"));
    orientationPop_->addItem(localized("方向…"), int(PaperOrientation::Portrait));
    orientationPop_->addItem(localized("纵向"), int(PaperOrientation::Portrait));
    orientationPop_->addItem(localized("横向"), int(PaperOrientation::Landscape));
    for (SKPopUpButton* choice : {formatPop_, orientationPop_})
        connect(choice, &SKPopUpButton::activated, this, &SKPDFViewController::paperChanged);

    sizeStackView_ = makeRow(formatPop_, orientationPop_);
    QSizePolicy keepsItsRoom = sizeStackView_->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    sizeStackView_->setSizePolicy(keepsItsRoom);
    optionsLayout()->addWidget(sizeStackView_);
    sizeStackView_->hide();
}

void SKPDFViewController::outputMethod(OutputMethod method)
{
    options_.outputMethod = method;
    showSort_->setEnabled(method == OutputMethod::OneFile);
    if (!showSort_->isEnabled())
        showSort_->setChecked(false);
}

void SKPDFViewController::uniteSize(bool isOn)
{
    formatPop_->setCurrentIndex(0);
    orientationPop_->setCurrentIndex(0);
    sizeStackView_->setVisible(isOn);
    paperChanged();
}

void SKPDFViewController::paperChanged()
{
    options_.paperSize = isPaperSettled() ? PaperSize(formatPop_->currentData().toInt()) : PaperSize::None;
    options_.orientation = PaperOrientation(orientationPop_->currentData().toInt());
    confirmButton()->setEnabled(isPaperSettled());
    showImage();
}

bool SKPDFViewController::isPaperSettled() const
{
    return !formatCheck_->isChecked() || (formatPop_->currentIndex() > 0 && orientationPop_->currentIndex() > 0);
}

void SKPDFViewController::showImage()
{
    const ImageModelPtr entry = currentEntry();
    if (!entry)
        return picture()->clear();
    picture()->render([path = entry->filePath, orientation = options_.orientation, paper = options_.paperSize](QSize) {
        return SKPDFManager::getPreviewWithImageData(readFile(path).value_or(QByteArray()), orientation, paper);
    });
    const QSize paperMm = getPhysicalSize(options_.paperSize, options_.orientation);
    const QSize shownMm = paperMm.isEmpty() ? sizeInMillimetres(*entry) : paperMm;
    setPictureCaption(QString("%1×%2mm").arg(shownMm.width()).arg(shownMm.height()));
}

void SKPDFViewController::confirmAction()
{
    if (isShowSort_) {
        SKPDFPreviewController::present(this, selectArray, [this](const ImageModels& ordered) {
            isShowSort_ = false;
            selectArray = ordered;
            showImage();
            confirmAction();
        });
        return;
    }
    options_.compressionLevel = quality_->level();
    options_.isA3Device = app().isA3Device();
    startExport(options_.outputMethod, "pdf",
                [options = options_](const auto& pages, const auto& savePath, const auto& progress) {
                    return SKPDFManager::createPDFWithImages(pages, savePath, options, progress);
                });
}

void SKPDFViewController::exportAbandoned()
{
    isShowSort_ = showSort_->isChecked();
}

} // namespace skrim
