#pragma once

#include "app/Managers/FileManager/SKImageModel.h"

#include <QObject>

namespace skrim {

/// The entries in the order they are shown in, and which of them is previewed. Main thread.
///
/// This changes the list alone. What also concerns files, names or the journal goes through `SKFileManager`.
class DocumentList : public QObject {
    Q_OBJECT

public:
    const ImageModels& entries() const { return entries_; }
    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    /// Null outside the list.
    ImageModelPtr at(qsizetype row) const { return entries_.value(row); }
    qsizetype indexOf(const ImageModelPtr& entry) const { return entries_.indexOf(entry); }

    /// The ticked entries.
    qsizetype selectedCount() const;

    /// -1 for none.
    qsizetype previewRow = -1;
    /// Takes the first entry that is marked as previewed, or else marks the first.
    void previewRowRecompute();

    void setEntries(ImageModels entries);
    void insert(qsizetype row, const ImageModels& entries);
    void replace(qsizetype row, const ImageModelPtr& entry);
    /// Loosens the entry's pair, and keeps `previewRow` on its entry.
    void remove(const ImageModelPtr& entry);

    /// Drops the entries whose file is gone and brings `previewRow` up to date. An unfinished page has no file yet,
    /// and stays. When none was dropped, the previewed entry (by default the first) is marked to be shown anew.
    void keepAvailableFiles();

signals:
    /// Entries came, went, moved or were renamed.
    void changed();
    /// An entry's file or state changed.
    void entryChanged(const skrim::ImageModelPtr& entry);

private:
    ImageModels entries_;
};

/// Whether the name is the rule's prefix and a counter.
bool checkFileNameRuleWithModel(const SKImageModel& entry);

/// Into the order of display: names that follow no rule, then each prefix with its counters rising.
void reorderFileList(ImageModels& entries);

} // namespace skrim
