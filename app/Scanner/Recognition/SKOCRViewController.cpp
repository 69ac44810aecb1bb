#include "app/Scanner/Recognition/SKOCRViewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKCheckButton.h"
#include "app/Common/CustomizeView/SKPopUpButton.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Managers/Recognition/RecognitionQueue.h"
#include "app/Scanner/Export/Destination.h"
#include "app/Scanner/Export/PdfOptionControls.h"
#include "app/Scanner/Export/SKPDFPreviewController.h"
#include "app/Scanner/Recognition/LanguageList.h"

#include <QBoxLayout>
#include <QFileInfo>

namespace skrim {
namespace {

using enum OcrStorageFormat;

struct Format {
    OcrStorageFormat bit;
    const char* title;
    Icon icon;
    const char* extension;
    std::optional<DeviceFeature> feature;
};

constexpr Format kFormats[] = {
    {Word, "Word 文档（RTF）", Icon::Word, "rtf"},
    {Excel, "Excel 工作簿", Icon::Excel, "xlsx", DeviceFeature::ExcelExport},
    {Pdf, "可搜索PDF", Icon::SearchablePdf, "pdf", DeviceFeature::SearchablePdfExport},
    {PdfA, "可搜索PDF/A", Icon::Pdf, "pdf", DeviceFeature::SearchablePdfExport},
    {Text, "纯文本", Icon::Text, "txt"},
};

/// The next save dialog starts in the task's folder once the task has written there; the sheet has long gone by then.
void rememberOnceWritten(const TaskPtr& task)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&TaskList::shared(), &TaskList::OCRProcessing, &TaskList::shared(),
                                   [connection, watched = std::weak_ptr(task)](const TaskPtr& changed) {
                                       if (changed != watched.lock())
                                           return;
                                       if (changed->hasOutput())
                                           rememberDestination(changed->savePath);
                                       if (changed->hasEnded())
                                           QObject::disconnect(*connection);
                                   });
}

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

const Format& chosenFormat()
{
    return *std::ranges::find(kFormats, writtenFormat(app().ocr_StorageFormat), &Format::bit);
}

bool isForCurrentImage()
{
    return app().ocr_StorageFormat.testFlag(CurrentImageOnly);
}

SheetContext withPagesToRecognise(SheetContext context)
{
    if (isForCurrentImage()) {
        const DocumentList& list = SKFileManager::sharedFileManager().imageList();
        context.selectArray = {list.entries().value(list.previewRow)};
        context.selectArray.removeAll(nullptr);
    }
    return context;
}

} // namespace

SKOCRViewController::SKOCRViewController(SheetContext context)
    : PageSheet(isForCurrentImage() ? localized("识别当前页面的文字") : localized("文字识别（OCR）"),
                withPagesToRecognise(std::move(context))),
      languages_(new LanguageList)
{
    confirmButton()->setTitle(localized("开始识别…"));
    hideProgress();
    addPreview();
    addFormatOptions();
    addPdfOptions();
    beginOptionsColumn();
    addOption(localized("文档语言"), languages_);
    if (app().hasFeature(DeviceFeature::RecognitionOptions))
        addProcessingOptions();

    connect(languages_, &LanguageList::changed, this, &SKOCRViewController::refresh);
    refresh();
}

void SKOCRViewController::addFormatOptions()
{
    auto* formats = new SKRadioGroup("storageFormat");
    for (const Format& format : kFormats) {
        if (!format.feature || app().hasFeature(*format.feature))
            formats->add(int(format.bit), localized(format.title), format.icon);
    }
    formats->setCurrent(int(chosenFormat().bit));
    connect(formats, &SKRadioGroup::chosen, this, [this](int bit) {
        app().ocr_StorageFormat = (app().ocr_StorageFormat & CurrentImageOnly) | OcrStorageFormat(bit);
        refresh();
    });
    addOption(localized("输出格式"), formats);

    showSort_ = makeToggle("showSort", localized("导出前调整页面顺序"));
    optionsLayout()->addWidget(showSort_);
    showSort_->setHidden(selectArray.size() < 2);
}

void SKOCRViewController::addPdfOptions()
{
    if (!app().hasFeature(DeviceFeature::SearchablePdfExport))
        return;
    addOption(localized("PDF 图片质量"), quality_ = new PdfQualityBox);
    paper_ = new SKPopUpButton("paperSize", localized("纸张大小"));
    paper_->addItem(localized("与扫描页面相同"), int(PaperSize::None));
    addPaperItems(*paper_);
    addOption(localized("PDF 纸张大小"), paper_);
}

void SKOCRViewController::addProcessingOptions()
{
    turnUpright_ = makeToggle("turnUpright", localized("自动转正页面方向"));
    straighten_ = makeToggle("straighten", localized("校正倾斜的文字"));
    auto* stack = new QWidget;
    stack->setObjectName("processingStackView");
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins({});
    column->addWidget(turnUpright_);
    column->addWidget(straighten_);
    addOption(localized("识别前处理"), stack);
}

void SKOCRViewController::refresh()
{
    if (quality_) {
        const bool isPdf = chosenFormat().bit == Pdf || chosenFormat().bit == PdfA;
        quality_->setEnabled(isPdf);
        paper_->setEnabled(isPdf);
    }
    confirmButton()->setEnabled(!languages_->chosen().isEmpty() && !selectArray.isEmpty());
}

void SKOCRViewController::confirmAction()
{
    if (showSort_->isChecked()) {
        const auto goOn = [this](const ImageModels& ordered) {
            showSort_->setChecked(false);
            selectArray = ordered;
            showImage();
            confirmAction();
        };
        SKPDFPreviewController::present(this, selectArray, goOn, app().ocr_StorageFormat);
        return;
    }
    const QString name =
        selectArray.size() == 1 ? QFileInfo(selectArray.first()->filePath).completeBaseName() : localized("扫描文档");
    chooseSaveFile(this, name, chosenFormat().extension, [this](const QString& savePath) {
        if (!savePath.isEmpty())
            queueTask(savePath);
    });
}

void SKOCRViewController::queueTask(const QString& savePath)
{
    RecognitionRequest request{savePath, languages_->chosen(), app().ocr_StorageFormat};
    if (turnUpright_) {
        request.processingMethod =
            (turnUpright_->isChecked() ? lexio::TurnUpright : 0) | (straighten_->isChecked() ? lexio::Straighten : 0);
    }
    if (quality_) {
        request.PDFLevel = quality_->level();
        request.paperSize = PaperSize(paper_->currentData().toInt());
    }
    languages_->remember();
    rememberOnceWritten(RecognitionQueue::shared().appendingOCRQueueWithModels(selectArray, request));
    addBackgroundAnimation();
}

} // namespace skrim
