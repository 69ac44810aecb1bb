#include "app/Scanner/Export/SKPDFViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/CustomizeView/SKTextField.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/Export/SKPDFPreviewController.h"
#include "app/Scanner/PageSheet/PagePicture.h"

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

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

/// The first control takes the spare width; so does the second, unless its width is fixed.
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

SKCheckButton* makeCheck(const QString& objectName, const QString& text)
{
    auto* check = new SKCheckButton(objectName, text);
    check->toggleOnClick();
    return check;
}

QSize sizeInMillimetres(const SKImageModel& entry)
{
    const auto side = [](int pixels, int dpi) {
        return int(std::ceil(pixels * kMillimetresPerInch / (dpi > 0 ? dpi : kPointsPerInch)));
    };
    return {side(entry.pixelWidth, entry.DPIWidth), side(entry.pixelHeight, entry.DPIHeight)};
}

} // namespace

SKPDFViewController::SKPDFViewController(SheetContext context) : ExportSheet("PDF", std::move(context))
{
    addPreview();
    addOutputOptions();
    addQualityOptions();
    addPaperOptions();
    restoreQuality();
}

void SKPDFViewController::addOutputOptions()
{
    connect(addOutputMethod(), &SKRadioGroup::chosen, this, [this](int id) { outputMethod(OutputMethod(id)); });

    showSort_ = makeCheck("showSort", localized("导出前调整页面顺序"));
    optionsLayout()->addWidget(showSort_);
    connect(showSort_, &SKCheckButton::toggled, this, [this](bool isOn) { isShowSort_ = isOn; });

    SKCheckButton* pdfA = makeCheck("pdfaCheckbox", localized("PDF/A（用于长期存档）"));
    optionsLayout()->addWidget(pdfA);
    connect(pdfA, &SKCheckButton::toggled, this, [this](bool isOn) { options_.document.pdfA = isOn; });
}

void SKPDFViewController::addQualityOptions()
{
    quality_ = new SKPopUpButton("PDFQuality", localized("图片质量"));
    quality_->addItem(localized("低（文件较小）"), 50);
    quality_->addItem(localized("中等"), kUsualLevel);
    quality_->addItem(localized("高（细节更多）"), 100);
    if (app().hasFeature(DeviceFeature::CustomPdfQuality))
        quality_->addItem(localized("自定义"));
    connect(quality_, &SKPopUpButton::activated, this, &SKPDFViewController::PDFLevel);

    customizePDFQuality_ = new SKTextField("customizePDFQuality", localized("图片质量"));
    customizePDFQuality_->setMaxLength(kTypedQualityDigits);
    customizePDFQuality_->setFixedWidth(kTypedQualityWidthPx);
    connect(customizePDFQuality_, &SKTextField::textEdited, this, &SKPDFViewController::typedQualityChanged);
    customizeStackView_ = makeRow(customizePDFQuality_, makeLabel("%"));
    customizeStackView_->setFixedWidth(customizeStackView_->sizeHint().width());

    addOption(localized("图片质量"), makeRow(quality_, customizeStackView_));
}

void SKPDFViewController::addPaperOptions()
{
    formatCheck_ = makeCheck("formatCheck", localized("统一纸张大小"));
    addOption(localized("纸张"), formatCheck_);
    connect(formatCheck_, &SKCheckButton::toggled, this, &SKPDFViewController::uniteSize);

    formatPop_ = new SKPopUpButton("formatPop", localized("纸张大小"));
    formatPop_->addItem(localized("大小…"), int(PaperSize::None));
    for (const auto& [name, paper] : kPapers)
        formatPop_->addItem(name, int(paper));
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

void SKPDFViewController::restoreQuality()
{
    const int stored = app().PDFQuality;
    const bool canBeShown = quality_->findData(stored) >= 0 || quality_->count() > kTypedQualityItem;
    setLevel(stored >= 1 && stored <= 100 && canBeShown ? stored : kUsualLevel);

    const int preset = quality_->findData(options_.compressionLevel);
    quality_->setCurrentIndex(preset >= 0 ? preset : kTypedQualityItem);
    customizePDFQuality_->setText(QString::number(options_.compressionLevel));
    customizeStackView_->setVisible(preset < 0);
}

void SKPDFViewController::PDFLevel(int item)
{
    customizeStackView_->setVisible(item == kTypedQualityItem);
    if (item != kTypedQualityItem)
        return setLevel(quality_->itemData(item).toInt());
    customizePDFQuality_->setText(QString::number(options_.compressionLevel));
    customizePDFQuality_->selectAll();
    customizePDFQuality_->setFocus();
}

void SKPDFViewController::typedQualityChanged(const QString& text)
{
    const auto firstOther = std::ranges::find_if(text, [](QChar c) { return c < u'0' || c > u'9'; });
    setLevel(text.first(firstOther - text.begin()).toInt());
    if (const QString number = QString::number(options_.compressionLevel); number != text)
        customizePDFQuality_->setText(number);
}

void SKPDFViewController::setLevel(int level)
{
    app().PDFQuality = options_.compressionLevel = level;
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

void SKPDFViewController::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && focusWidget() == customizePDFQuality_)
        setFocus(); // It ends the typing, and does not start the export.
    else
        ExportSheet::keyPressEvent(event);
}

} // namespace skrim
