#include "app/Scanner/Export/SKPDFPreviewController.h"

#include "app/Common/CustomizeView/SKButton.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Scanner/Export/SKPDFPreviewCellView.h"
#include "app/Scanner/PageSheet/PagePicture.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

namespace skrim {
namespace {

constexpr QColor kListBackground(0xF2, 0xF2, 0xF2);
constexpr QSize kListSize(344, 468);
constexpr int kScrollStepPx = 32;
/// A row and a quarter: enough to show that the list goes on.
constexpr int kLeastListHeightPx = SKPDFPreviewCellView::kRowHeightPx * 5 / 4;

QString titleFor(OcrStorageFormats format)
{
    using enum OcrStorageFormat;
    constexpr std::pair<OcrStorageFormat, const char*> kNames[] = {
        {Word, "Word"}, {Excel, "Excel"}, {Pdf, "PDF"}, {PdfA, "PDF/A"}, {Text, "TXT"}};
    for (const auto& [bit, name] : kNames) {
        if (format.testFlag(bit))
            return name + QString(" · ") + localized("页面顺序");
    }
    return localized("页面顺序");
}

} // namespace

SKPDFPreviewController* SKPDFPreviewController::present(QWidget* parent, ImageModels PDFImages, Confirm confirm,
                                                        OcrStorageFormats format)
{
    auto* sheet = new SKPDFPreviewController(parent, titleFor(format), std::move(PDFImages), std::move(confirm));
    sheet->open();
    return sheet;
}

SKPDFPreviewController::SKPDFPreviewController(QWidget* parent, const QString& title, ImageModels PDFImages,
                                               Confirm confirm)
    : SKSheet(title, parent), PDFImages_(std::move(PDFImages)), confirm_(std::move(confirm)),
      tableView_(new QListWidget), imageView_(new PagePicture), pageText_(makeLabel({}, theme::TextStyle::Secondary)),
      sortStackView_(new QWidget(tableView_->viewport()))
{
    makeList();
    makeMoveButtons();
    pageText_->setObjectName("pageText");
    confirmButton()->setTitle(localized("下一步"));

    auto* preview = new QVBoxLayout;
    preview->setSpacing(theme::kSpacing);
    preview->addWidget(imageView_, 1);
    preview->addWidget(pageText_, 0, Qt::AlignHCenter);
    auto* body = new QHBoxLayout;
    body->setSpacing(theme::kMargin);
    body->addLayout(preview, 1);
    body->addWidget(tableView_);
    contentLayout()->addLayout(body);

    connect(tableView_, &QListWidget::currentRowChanged, this, &SKPDFPreviewController::updatePDFImage);
    connect(tableView_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &SKPDFPreviewController::placeMoveButtons);
    tableView_->setCurrentRow(0);
    tableView_->setFocus();
}

void SKPDFPreviewController::fitScreen(int beyondPx)
{
    // The list scrolls, so on a short screen it is lower and the sheet lies whole on the screen, down to a row and a
    // quarter.
    tableView_->setFixedHeight(std::max(kListSize.height() - beyondPx, kLeastListHeightPx));
    // The picture beside it is no higher than the list: it had kept its own least height, and the buttons lay below
    // the edge of a screen that left less than 454 points.
    const int besidePx = tableView_->height() - theme::kSpacing - pageText_->sizeHint().height();
    imageView_->setMinimumHeight(
        std::clamp(besidePx, PagePicture::kLeastHeightOnShortScreenPx, PagePicture::kLeastHeightPx));
}

void SKPDFPreviewController::unfitScreen()
{
    tableView_->setFixedHeight(kListSize.height());
    imageView_->setMinimumHeight(PagePicture::kLeastHeightPx);
}

void SKPDFPreviewController::makeList()
{
    tableView_->setObjectName("tableView");
    tableView_->setAccessibleName(localized("页面顺序"));
    tableView_->setFixedSize(kListSize);
    tableView_->setFrameShape(QFrame::NoFrame);
    tableView_->setSelectionMode(QAbstractItemView::NoSelection);
    tableView_->setUniformItemSizes(true);
    tableView_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView_->verticalScrollBar()->setSingleStep(kScrollStepPx);
    tableView_->setItemDelegate(new SKPDFPreviewCellView(PDFImages_, tableView_));
    QPalette palette = tableView_->palette();
    palette.setColor(QPalette::Base, kListBackground);
    tableView_->setPalette(palette);
    for (const ImageModelPtr& entry : std::as_const(PDFImages_))
        tableView_->addItem(entry->fileName);
}

void SKPDFPreviewController::makeMoveButtons()
{
    const std::pair<QString, Icon> looks[] = {{localized("上移至顶部"), Icon::InsertBefore},
                                              {localized("上移"), Icon::Collapse},
                                              {localized("下移"), Icon::Expand},
                                              {localized("下移至底部"), Icon::InsertAfter}};
    auto* row = new QHBoxLayout(sortStackView_);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (size_t move = 0; move < moveButtons_.size(); ++move) {
        const auto& [text, icon] = looks[move];
        moveButtons_[move] = new SKButton(SKButton::Style::IconOnly, QString("sort%1Button").arg(move + 1), text, icon);
        row->addWidget(moveButtons_[move]);
        connect(moveButtons_[move], &SKButton::clicked, this, [this, move] { moveImage(Move(move)); });
    }
    sortStackView_->adjustSize();
    sortStackView_->setVisible(!PDFImages_.isEmpty());
}

int SKPDFPreviewController::rowAfter(Move move) const
{
    const int last = tableView_->count() - 1;
    const int row = tableView_->currentRow();
    const int rows[] = {0, std::max(row - 1, 0), std::min(row + 1, last), last};
    return rows[int(move)];
}

void SKPDFPreviewController::moveImage(Move move)
{
    const int to = rowAfter(move);
    PDFImages_.move(tableView_->currentRow(), to);
    for (int row = 0; row < tableView_->count(); ++row)
        tableView_->item(row)->setText(PDFImages_[row]->fileName);
    tableView_->setCurrentRow(to);
}

void SKPDFPreviewController::updatePDFImage()
{
    const int row = tableView_->currentRow();
    if (row < 0)
        return;
    imageView_->load(PDFImages_[row]->filePath);
    pageText_->setText(QString("%1/%2").arg(row + 1).arg(PDFImages_.size()));
    for (size_t move = 0; move < moveButtons_.size(); ++move) {
        const bool leadsSomewhere = rowAfter(Move(move)) != row;
        if (!leadsSomewhere && moveButtons_[move]->hasFocus())
            tableView_->setFocus();
        moveButtons_[move]->setEnabled(leadsSomewhere);
    }
    tableView_->scrollToItem(tableView_->currentItem());
    placeMoveButtons();
}

void SKPDFPreviewController::placeMoveButtons()
{
    const QRect row = tableView_->visualItemRect(tableView_->currentItem());
    const QRect buttons(row.topLeft() + SKPDFPreviewCellView::kButtonsOffset, sortStackView_->size());
    sortStackView_->move(QStyle::visualRect(tableView_->layoutDirection(), row, buttons).topLeft());
}

void SKPDFPreviewController::confirmAction()
{
    accept();
    if (confirm_)
        confirm_(PDFImages_);
}

} // namespace skrim
