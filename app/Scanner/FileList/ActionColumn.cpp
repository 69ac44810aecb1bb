#include "app/Scanner/FileList/ActionColumn.h"

#include "app/BaseClass/Sheets.h"
#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/SKPresentViewAnimator.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Scanner/Editor/SKBasePanelView.h"

#include <QEvent>
#include <QGridLayout>
#include <QStyle>

#include <QScrollArea>
#include <array>
#include <numeric>

namespace skrim {
namespace {

using namespace theme;

constexpr int kWidthPx = 256;
constexpr int kColumnCount = 3;
constexpr int kHeadingIndentPx = 4;

enum Group { Pages, Export };
constexpr const char* kHeadings[] = {"所选页面", "导出"};

struct Action {
    Group group;
    const char* objectName;
    const char* title;
    Icon icon;
    const char* sheet; ///< Null for printing.
    std::optional<DeviceFeature> feature;
    void (*prepare)(SKApplication&) = nullptr;
    const char* (*toolTip)(const SKApplication&) = nullptr;
};

template <OcrStorageFormat format>
void recogniseAs(SKApplication& application)
{
    application.ocr_StorageFormat = format;
}

template <OutputImageFormat format>
void exportAs(SKApplication& application)
{
    application.outputImageFormat = format;
}

const char* cropToolTip(const SKApplication& application)
{
    return application.hasFeature(DeviceFeature::FacingPages) ? "对单页、书籍批量进行裁剪。" : "对单页批量进行裁剪。";
}

using enum DeviceFeature;

// clang-format off
constexpr Action kActions[] = {
    {Pages, "batchColorButton", "色彩", Icon::Color, "SKColorModeViewController"},
    {Pages, "batchRotateButton", "旋转", Icon::RotateRight, "SKRotateViewController"},
    {Pages, "batchCropButton", "裁剪", Icon::Crop, "SKCropViewController", {}, nullptr, cropToolTip},
    {Pages, "edgeCuttingButton", "切边", Icon::CutEdges, "SKEdgeCuttingViewController", EdgeCutting},
    {Pages, "standardizeButton", "标准化", Icon::Standardize, "SKStandardizeViewController"},
    {Pages, "detectBlankPagesButton", "空白页", Icon::BlankPages, "SKBlankPageDetectionViewController", BlankPageDetection},
    {Pages, "batchQualityButton", "画质", Icon::Quality, "SKQualityViewController"},
    {Pages, "watermarkButton", "水印", Icon::Watermark, "SKWatermarkViewController", Watermark},
    {Pages, "renameButton", "重命名", Icon::Rename, "SKRenameViewController"},
    {Pages, "holeFillingButton", "补孔", Icon::FillHoles, "SKHoleFillingViewController", HoleFilling},
    {Pages, "sizeOutputButton", "大小", Icon::Size, "SKSizeViewController", SizeOutput},
    {Pages, "handwritingButton", "擦除笔迹", Icon::EraseInk, "SKHandwritingErasureViewController"},
    {Pages, "batchPrintButton", "打印", Icon::Print, nullptr},
    {Pages, "batchDeleteButton", "删除", Icon::Delete, "SKDeleteViewController"},

    {Export, "PDFButton", "PDF", Icon::Pdf, "SKPDFViewController"},
    {Export, "doubleLayerPDFButton", "可搜索PDF", Icon::SearchablePdf, "SKOCRViewController", SearchablePdfExport, recogniseAs<OcrStorageFormat::Pdf>},
    {Export, "TIFFButton", "TIFF", Icon::Tiff, "SKTIFFViewController", TiffExport},
    {Export, "wordButton", "Word", Icon::Word, "SKOCRViewController", {}, recogniseAs<OcrStorageFormat::Word>},
    {Export, "excelButton", "Excel", Icon::Excel, "SKOCRViewController", ExcelExport, recogniseAs<OcrStorageFormat::Excel>},
    {Export, "txtButton", "文本", Icon::Text, "SKOCRViewController", {}, recogniseAs<OcrStorageFormat::Text>},
    {Export, "pngButton", "PNG", Icon::Image, "SKImageViewController", {}, exportAs<OutputImageFormat::Png>},
    {Export, "bmpButton", "BMP", Icon::Image, "SKImageViewController", {}, exportAs<OutputImageFormat::Bmp>},
};
// clang-format on

bool isOffered(const Action& action)
{
    return (!action.sheet || sheetTable().contains(action.sheet)) &&
           (!action.feature || SKApplication::sharedApplication().hasFeature(*action.feature));
}

} // namespace

ActionColumn::ActionColumn()
    : scrollingButtons_(makeScrollColumn(makeButtons())), panelHost_(makePane(kPane)),
      animator_(new SKPresentViewAnimator(panelHost_, this))
{
    setObjectName("leftBackgroundView");
    setBackground(this, kPane);
    setFixedWidth(kWidthPx);
    panelHost_->setObjectName("editorPanel");
    for (QWidget* box : {static_cast<QWidget*>(this), panelHost_})
        (new QVBoxLayout(box))->setContentsMargins({});
    layout()->addWidget(scrollingButtons_);
    panelHost_->installEventFilter(this);

    connect(&SKApplication::sharedApplication(), &SKApplication::deviceChanged, this, &ActionColumn::arrangeButtons);
    arrangeButtons();
}

QWidget* ActionColumn::makeButtons()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kSpacing, 2 * kSpacing, kSpacing, kSpacing);
    column->setSpacing(kSpacing / 2);
    for (const char* title : kHeadings) {
        QLabel* heading = makeLabel(localized(title), TextStyle::Section);
        heading->setIndent(kHeadingIndentPx);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(0);
        for (int index = 0; index < kColumnCount; ++index)
            grid->setColumnStretch(index, 1);
        column->addWidget(heading);
        column->addLayout(grid);
        column->addSpacing(kSpacing * 3 / 2);
        sections_.append({heading, grid});
    }
    column->addStretch(1);

    for (const Action& action : kActions) {
        auto* button = new SKImageButton(action.objectName, localized(action.title), action.icon, content);
        connect(button, &SKButton::clicked, this, [this, &action, button] {
            if (action.prepare)
                action.prepare(SKApplication::sharedApplication());
            action.sheet ? emit sheetRequested(action.sheet, button) : emit printRequested(button);
        });
        buttons_ << button;
    }
    return content;
}

void ActionColumn::arrangeButtons()
{
    for (qsizetype row = 0; row < buttons_.size(); ++row)
        sections_[kActions[row].group].grid->removeWidget(buttons_[row]);
    for (qsizetype row = 0; row < buttons_.size(); ++row) {
        const Action& action = kActions[row];
        QGridLayout* grid = sections_[action.group].grid;
        if (isOffered(action))
            grid->addWidget(buttons_[row], grid->count() / kColumnCount, grid->count() % kColumnCount);
        buttons_[row]->setVisible(isOffered(action));
        if (action.toolTip)
            buttons_[row]->setToolTip(localized(action.toolTip(SKApplication::sharedApplication())));
    }
    for (const Section& section : std::as_const(sections_))
        section.heading->setVisible(section.grid->count() > 0);
    // A language with long words keeps every tool's caption whole: the column grows for them, never below its width.
    std::array<int, kColumnCount> columnWidths{};
    for (const Section& section : std::as_const(sections_)) {
        for (int index = 0; index < section.grid->count(); ++index) {
            int& widest = columnWidths[index % kColumnCount];
            widest = std::max(widest, section.grid->itemAt(index)->widget()->sizeHint().width());
        }
    }
    const int needed = std::accumulate(columnWidths.begin(), columnWidths.end(), 2 * kSpacing) +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setFixedWidth(std::max(kWidthPx, needed));
}

bool ActionColumn::takeKey(QKeyEvent* event)
{
    auto* panel = qobject_cast<SKBasePanelView*>(panel_);
    return panel && panel->isVisible() && panel->takeKey(event);
}

void ActionColumn::showEditorPanel(QWidget* panel)
{
    // The panel that leaves is still seen sliding out, but its tool is gone.
    if (panel_)
        panel_->setEnabled(false);
    if (!panel)
        return animator_->dismiss();
    if (QWidget* before = std::exchange(panel_, panel)) {
        before->hide();
        before->deleteLater();
    }
    panelHost_->layout()->addWidget(panel);
    panel->show();
    animator_->present();
}

/// While the panel covers the buttons, the keyboard must not reach them either.
bool ActionColumn::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Move)
        scrollingButtons_->setVisible(panelHost_->x() != 0 || !animator_->isPresented());
    return false;
}

} // namespace skrim
