#pragma once

#include "app/Scanner/PageSheet/ThumbnailCache.h"

#include <QAbstractItemDelegate>
#include <QElapsedTimer>

namespace skrim {

/// Paints a row of the page strip: a thumbnail and a name, dimmed under a spinner while the page is being made.
class SKPreviewImageTableCellView : public QAbstractItemDelegate {
public:
    /// Both outlive the cell.
    SKPreviewImageTableCellView(const ImageModels& rows, ThumbnailCache& thumbnails, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap thumbnailOf(const SKImageModel& entry, QSize fitting) const;
    void paintSpinner(QPainter& painter, QPointF centre) const;

    const ImageModels& rows_;
    ThumbnailCache& thumbnails_;
    QElapsedTimer clock_;
};

} // namespace skrim
