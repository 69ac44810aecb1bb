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
    /// The original stills that the earlier runs used up, as their journal and the pages on the disk name them.
    QStringList usedStills;
    /// Where pages were found to be made of stills that the journal did not name: the others go there too.
    QString folder;

    /// Reads the newest journal, finishes its plan, removes temporary files, and finds which pages are unfinished.
    /// Still pairs of the home folder that the journal does not name follow as unfinished pages without a name: a
    /// crash took them before they were journaled. When it names no used stills, or there is none, those that a page
    /// on the disk names as its own are used up instead.
    static RestoredList recover(TaskJournal& journal);

    SKBackupListModel snapshot(const FilePlan& plan) const;
};

/// A still of a capture in the home folder, which an ordinary quit empties.
bool isStill(const QString& path);

/// The original still of the pair that a still belongs to, by which lists and journals name the pair.
QString originalStillOf(const QString& still);

/// One capture for each of these original stills, in order, with the settings of now.
ImageModels capturesOfStills(const QStringList& originals);

/// One entry for each capture that has an unfinished page, in order.
ImageModels unfinishedCaptures(const ImageModels& entries);

} // namespace skrim
