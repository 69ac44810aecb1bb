#pragma once

#include "app/Scanner/PageSheet/ThumbnailCache.h"

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace skrim {

/// Paints the rows of the page-order list: a thumbnail and the file's name, the current row on white.
class SKPDFPreviewCellView : public QStyledItemDelegate {
public:
    static constexpr int kRowHeightPx = 195;
    /// Where, within the current row, its move buttons go.
    static constexpr QPoint kButtonsOffset{168, 104};

    /// A row shows the entry of its number. `entries` outlives the list.
    SKPDFPreviewCellView(const ImageModels& entries, QAbstractItemView* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, kRowHeightPx}; }

private:
    void paintThumbnail(QPainter& painter, const SKImageModel& entry, const QRect& box) const;

    const ImageModels& entries_;
    QAbstractItemView* list_;
    mutable ThumbnailCache thumbnails_;
};

} // namespace skrim
