#include "app/Scanner/Scan/PageStrip.h"

#include "app/Common/CustomizeView/SKWarningViewController.h"
#include "app/Common/CustomizeView/Views.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Theme/Theme.h"
#include "app/Scanner/Scan/Capture/ScanVisit.h"
#include "app/Scanner/Scan/SKPreviewImageTableCellView.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>

namespace skrim {
namespace {

constexpr int kWidthPx = 144;
/// A few screens of rows. The strip follows the newest page, and each capture brings a picture of its still and one
/// of each page: kept for the whole visit they grew with every page of the book.
constexpr qsizetype kThumbnailBudgetKb = 8 * 1024;
constexpr int kSpinnerFrameMs = 66;

} // namespace

PageStrip::PageStrip(const ScanVisit& visit, QWidget* parent)
    : QListView(parent), visit_(visit), thumbnails_(kThumbnailBudgetKb)
{
    setObjectName("previewTableView");
    setAccessibleName(localized("本次扫描的页面"));
    setFixedWidth(kWidthPx);
    setFrameShape(NoFrame);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::TabFocus);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setModel(&rows_);
    setItemDelegate(new SKPreviewImageTableCellView(visit.previewImages(), thumbnails_, this));

    spinner_.callOnTimeout(viewport(), qOverload<>(&QWidget::update));
    connect(&thumbnails_, &ThumbnailCache::ready, viewport(), qOverload<>(&QWidget::update));
    connect(&visit, &ScanVisit::changed, this, &PageStrip::showRows);
    connect(&visit, &ScanVisit::reachedRow, this, [this](qsizetype row) {
        showRows();
        scrollTo(rows_.index(int(row), 0));
    });
    connect(this, &QListView::doubleClicked, this, &PageStrip::fileListDoubleClick);
}

void PageStrip::showRows()
{
    const ImageModels& pages = visit_.previewImages();
    rows_.setRowCount(int(pages.size()));
    for (int row = 0; row < pages.size(); ++row) {
        if (const QModelIndex index = rows_.index(row, 0); index.data() != pages[row]->fileName) {
            rows_.setData(index, pages[row]->fileName, Qt::DisplayRole);
            rows_.setData(index, pages[row]->fileName, Qt::ToolTipRole);
        }
    }
    if (std::ranges::any_of(pages, &SKImageModel::isProcessing))
        spinner_.start(kSpinnerFrameMs);
    else
        spinner_.stop();
    viewport()->update();
}

void PageStrip::fileListDoubleClick(const QModelIndex& index)
{
    const ImageModelPtr entry = visit_.previewImages().value(index.row());
    if (entry && entry->state == PageState::Failed)
        emit retryWanted();
    else if (entry && QFileInfo::exists(entry->filePath) &&
             !QDesktopServices::openUrl(QUrl::fromLocalFile(entry->filePath)))
        SKWarningViewController::present(
            this, {.message = localized("无法打开图片查看程序。页面位于：%@", leftToRight(entry->filePath))});
}

void PageStrip::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        fileListDoubleClick(currentIndex());
    else
        QListView::keyPressEvent(event);
}

void PageStrip::paintEvent(QPaintEvent* event)
{
    if (rows_.rowCount() > 0)
        return QListView::paintEvent(event);
    QPainter painter(viewport());
    painter.setFont(theme::font(theme::TextStyle::Caption));
    painter.setPen(theme::withAlpha(theme::kWhite, 0.5));
    const QRect box = viewport()->rect() - (QMargins() + 2 * theme::kSpacing);
    painter.drawText(box, int(Qt::AlignCenter) | Qt::TextWordWrap,
                     keepingPhrasesWhole(localized("扫描的页面将显示在这里"), painter.fontMetrics(), box.width()));
    // With no page to frame as the current one, the strip itself shows that Tab has given it the keys.
    theme::paintFocusRing(painter, this, viewport()->rect());
}

} // namespace skrim
