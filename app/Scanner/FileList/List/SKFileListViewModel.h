#pragma once

#include "app/Managers/FileManager/DocumentList.h"
#include "platform/WorkQueue.h"

#include <QAbstractListModel>

namespace skrim {

/// A `DocumentList` as the rows of a view, with the rules of ticking and previewing. It keeps no copy of the list.
/// A row outside the list changes nothing.
class SKFileListViewModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SKFileListViewModel(DocumentList& list, QObject* parent = nullptr);

    DocumentList& list() const { return list_; }
    ImageModelPtr previewModel() const { return list_.at(list_.previewRow); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    /// Shift ticks the range from the previewed row, Ctrl toggles one tick, and a plain click previews the row.
    void fileListClick(qsizetype row, Qt::KeyboardModifiers modifiers = {});
    void selectIndexWithRow(qsizetype row);
    /// Unticks all when all are ticked.
    void selectAll();
    /// Ticks exactly the entries that match.
    void selectWhere(const std::function<bool(const SKImageModel&)>& matches);
    /// Previews the row, and opens or closes its details.
    void detailsIndexWithRow(qsizetype row);

    /// Drops the entries whose files are gone, and previews the first entry if none is previewed. Whether another
    /// entry is previewed now.
    bool reload();
    /// Moves the mark of the previewed row without `previewChosen`.
    void markPreviewed(const ImageModelPtr& entry);
    /// Brings `previewRow` back to the marked entry, after the entries were put in another order.
    void followPreviewedEntry();

signals:
    /// Another entry is to be shown.
    void previewChosen();

private:
    void selectRange(qsizetype from, qsizetype to);
    void dropVanishedFilesSoon();
    void ticksChanged();
    void rowsChanged();

    DocumentList& list_;
    WorkQueue fileChecker_{"list-files"};
};

} // namespace skrim
