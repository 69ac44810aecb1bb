#pragma once

#include "app/Scanner/PageSheet/ThumbnailCache.h"

#include <QAbstractItemDelegate>

#include <array>

namespace skrim {

class DocumentList;

/// The line under a stored page's name: its size in pixels and in bytes, the latter as its details give it.
QString rowSummaryText(const SKImageModel& entry);
/// The titles and values of a row's details.
std::array<std::pair<QString, QString>, 4> rowDetailLines(const SKImageModel& entry);

/// Paints the rows of a document list, as lines or with thumbnails. The buttons are `RowButtons`.
class RowDelegate : public QAbstractItemDelegate {
public:
    /// `type` is read at each use, and outlives this.
    RowDelegate(const DocumentList& list, const FileListType& type, QWidget* viewport);

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintThumbnail(QPainter& painter, const SKImageModel& entry, const QRect& box) const;

    const DocumentList& list_;
    const FileListType& type_;
    mutable ThumbnailCache thumbnails_;
};

} // namespace skrim
