#include "app/Scanner/FileList/List/RowLayout.h"

#include "app/Managers/FileManager/SKImageModel.h"

#include <QStyle>

namespace skrim {
namespace {

constexpr int kLineRowPx = 30;
constexpr int kPreviewedLineRowPx = 50;
constexpr int kDetailedLineRowPx = 135;
constexpr int kThumbnailRowPx = 170;
constexpr int kDetailedThumbnailRowPx = 250;

constexpr int kContentLeftPx = 48;
constexpr int kCheckLeftPx = 4;
constexpr int kRightMarginPx = 8;
constexpr QSize kThumbnailSize(104, 146);
constexpr int kThumbnailGapPx = 12;
constexpr int kTextLinePx = 20;
constexpr int kButtonsPx = 28;
constexpr int kLineButtonsPx = 24;
constexpr int kDetailsPx = 72;
/// Lines the first button's glyph up with the text above it.
constexpr int kButtonInsetPx = 4;

RowLayout lineLayout(const SKImageModel& entry, int width)
{
    const int contentPx = width - kContentLeftPx - kRightMarginPx;
    RowLayout layout;
    layout.checkBox = {kCheckLeftPx, 0, kContentLeftPx - kCheckLeftPx, kLineRowPx};
    layout.name = {kContentLeftPx, 0, contentPx, kLineRowPx};
    if (entry.isUnfinished()) {
        layout.name.setWidth(contentPx * 3 / 5);
        layout.summary = {layout.name.topRight(), QSize(contentPx - layout.name.width(), kLineRowPx)};
    }
    if (entry.isPreview)
        layout.buttons = {kContentLeftPx - kButtonInsetPx, kPreviewedLineRowPx - kLineButtonsPx - 1, contentPx,
                          kLineButtonsPx};
    if (entry.isPreview && entry.isDetails)
        layout.details = {kContentLeftPx, kPreviewedLineRowPx + kButtonInsetPx, contentPx, kDetailsPx};
    return layout;
}

RowLayout thumbnailLayout(const SKImageModel& entry, int width)
{
    const int textLeft = kContentLeftPx + kThumbnailSize.width() + kThumbnailGapPx;
    const int textPx = width - textLeft - kRightMarginPx;
    RowLayout layout;
    layout.checkBox = {kCheckLeftPx, 0, kContentLeftPx - kCheckLeftPx, kThumbnailRowPx};
    layout.thumbnail = {QPoint(kContentLeftPx, (kThumbnailRowPx - kThumbnailSize.height()) / 2), kThumbnailSize};
    layout.name = {textLeft, kThumbnailRowPx / 2 - kTextLinePx - kButtonsPx / 3, textPx, kTextLinePx};
    layout.summary = layout.name.translated(0, kTextLinePx);
    layout.buttons = {textLeft - kButtonInsetPx, layout.summary.bottom() + kButtonInsetPx, textPx + kButtonInsetPx,
                      kButtonsPx};
    if (entry.isPreview && entry.isDetails)
        layout.details = {kContentLeftPx, kThumbnailRowPx, width - kContentLeftPx - kRightMarginPx, kDetailsPx};
    return layout;
}

} // namespace

int RowLayout::height(FileListType type, const SKImageModel& entry)
{
    const bool showsDetails = entry.isPreview && entry.isDetails;
    if (type == FileListType::Thumbnails)
        return showsDetails ? kDetailedThumbnailRowPx : kThumbnailRowPx;
    return showsDetails ? kDetailedLineRowPx : entry.isPreview ? kPreviewedLineRowPx : kLineRowPx;
}

RowLayout RowLayout::of(FileListType type, const SKImageModel& entry, const QRect& row, Qt::LayoutDirection direction)
{
    RowLayout layout = (type == FileListType::Thumbnails ? thumbnailLayout : lineLayout)(entry, row.width());
    for (QRect* part :
         {&layout.checkBox, &layout.thumbnail, &layout.name, &layout.summary, &layout.buttons, &layout.details}) {
        part->translate(row.topLeft());
        if (!part->isEmpty())
            *part = QStyle::visualRect(direction, row, *part);
    }
    return layout;
}

} // namespace skrim
