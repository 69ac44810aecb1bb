#include "app/Scanner/FileList/List/SKFileListViewModel.h"

#include <QFileInfo>
#include <QSet>

namespace skrim {
namespace {

bool hasVanished(const SKImageModel& entry)
{
    return !entry.isUnfinished() && !QFileInfo::exists(entry.filePath);
}

} // namespace

SKFileListViewModel::SKFileListViewModel(DocumentList& list, QObject* parent) : QAbstractListModel(parent), list_(list)
{
    connect(&list, &DocumentList::changed, this, &SKFileListViewModel::rowsChanged);
    connect(&list, &DocumentList::entryChanged, this, [this](const ImageModelPtr& entry) {
        if (const QModelIndex row = index(int(list_.indexOf(entry))); row.isValid())
            emit dataChanged(row, row);
    });
}

int SKFileListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(list_.size());
}

QVariant SKFileListViewModel::data(const QModelIndex& index, int role) const
{
    const ImageModelPtr entry = list_.at(index.row());
    if (entry && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return role == Qt::DisplayRole ? entry->fileName : "<nobr>" + entry->fileName.toHtmlEscaped() + "</nobr>";
    if (entry && role == Qt::CheckStateRole)
        return entry->isSelect ? Qt::Checked : Qt::Unchecked;
    return {};
}

void SKFileListViewModel::fileListClick(qsizetype row, Qt::KeyboardModifiers modifiers)
{
    const ImageModelPtr entry = list_.at(row);
    if (!entry)
        return;
    if (modifiers & Qt::ShiftModifier) {
        if (previewModel() && row != list_.previewRow)
            return selectRange(row, list_.previewRow);
    } else if (modifiers & Qt::ControlModifier) {
        return selectIndexWithRow(row);
    }
    if (row == list_.previewRow)
        return;
    markPreviewed(entry);
    if (hasVanished(*entry))
        reload();
    else
        dropVanishedFilesSoon();
    emit previewChosen();
}

/// Looking for every file of a long book takes too long to be done between a click and its answer.
void SKFileListViewModel::dropVanishedFilesSoon()
{
    QStringList paths;
    for (const ImageModelPtr& entry : list_.entries())
        paths << entry->filePath;
    const auto findMissing = [paths] {
        QSet<QString> missing;
        for (const QString& path : paths) {
            if (!QFileInfo::exists(path))
                missing << path;
        }
        return missing;
    };
    fileChecker_.cancelWaiting();
    fileChecker_.run(this, findMissing, [this](const QSet<QString>& missing) {
        // Each is looked for again: pages may have been written or renumbered meanwhile.
        for (const ImageModelPtr& entry : ImageModels(list_.entries())) {
            if (missing.contains(entry->filePath) && !entry->isPreview && hasVanished(*entry))
                list_.remove(entry);
        }
    });
}

void SKFileListViewModel::selectRange(qsizetype from, qsizetype to)
{
    for (qsizetype row = 0; row < list_.size(); ++row)
        list_.at(row)->isSelect = std::min(from, to) <= row && row <= std::max(from, to);
    ticksChanged();
}

void SKFileListViewModel::selectIndexWithRow(qsizetype row)
{
    if (const ImageModelPtr entry = list_.at(row)) {
        entry->isSelect = !entry->isSelect;
        ticksChanged();
    }
}

void SKFileListViewModel::selectAll()
{
    selectWhere([tick = list_.selectedCount() < list_.size()](const SKImageModel&) { return tick; });
}

void SKFileListViewModel::selectWhere(const std::function<bool(const SKImageModel&)>& matches)
{
    for (const ImageModelPtr& entry : list_.entries())
        entry->isSelect = matches(*entry);
    ticksChanged();
}

void SKFileListViewModel::detailsIndexWithRow(qsizetype row)
{
    const ImageModelPtr entry = list_.at(row);
    fileListClick(row);
    if (!entry || entry != previewModel())
        return;
    entry->isDetails = !entry->isDetails;
    if (entry->isDetails && !entry->isUnfinished())
        entry->updateImageInfo();
    rowsChanged();
}

bool SKFileListViewModel::reload()
{
    const ImageModelPtr before = previewModel();
    list_.keepAvailableFiles();
    const ImageModelPtr after = previewModel() ? previewModel() : list_.at(0);
    markPreviewed(after);
    return after != before;
}

void SKFileListViewModel::markPreviewed(const ImageModelPtr& entry)
{
    list_.previewRow = list_.indexOf(entry);
    for (const ImageModelPtr& listed : list_.entries()) {
        listed->isPreview = listed == entry;
        listed->isDetails = listed->isDetails && listed->isPreview;
    }
    rowsChanged();
}

void SKFileListViewModel::followPreviewedEntry()
{
    const auto marked = std::ranges::find(list_.entries(), true, &SKImageModel::isPreview);
    if (marked != list_.entries().end() && *marked != previewModel())
        markPreviewed(*marked);
}

void SKFileListViewModel::ticksChanged()
{
    if (!list_.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

void SKFileListViewModel::rowsChanged()
{
    beginResetModel();
    endResetModel();
}

} // namespace skrim
