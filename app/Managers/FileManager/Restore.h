#pragma once

#include "app/Managers/FileManager/TaskJournal.h"

namespace skrim {

/// The list of a run that did not end normally, as far as the disk bears it out.
struct RestoredList {
    ImageModels entries;
    bool flatCropParamEnable = false;
    bool facingCropParamEnable = false;
    /// No journal could be read, though one was there.
    bool wasLost = false;

    /// Reads the newest journal, finishes its plan, removes temporary files, and finds which pages are unfinished.
    /// Still pairs of the home folder that the journal could not name yet follow as unfinished pages without a name:
    /// a crash took them before they were journaled, or the journal was lost.
    static RestoredList recover(TaskJournal& journal);

    /// `takenAt` is read before the list that it copies: see `snapshotTime`.
    SKBackupListModel snapshot(const FilePlan& plan, const QDateTime& takenAt) const;
};

/// A still of a capture in the home folder, which an ordinary quit empties.
bool isStill(const QString& path);

/// Whether a still is one that the journal written at `journaledAt` cannot have known of. Without a journal, none was.
bool isNewerThanJournal(const QString& still, const std::optional<QDateTime>& journaledAt);

/// One entry for each capture that has an unfinished page, in order.
ImageModels unfinishedCaptures(const ImageModels& entries);

} // namespace skrim
