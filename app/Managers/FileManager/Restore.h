#pragma once

#include "app/Managers/FileManager/TaskJournal.h"

namespace skrim {

/// The list of a run that did not end normally, as far as the disk bears it out.
struct RestoredList {
    ImageModels entries;
    bool flatCropParamEnable = false;
    bool facingCropParamEnable = false;

    /// Reads the newest journal, finishes its plan, removes temporary files, and finds which pages are unfinished.
    static RestoredList recover(TaskJournal& journal);

    SKBackupListModel snapshot(const FilePlan& plan) const;
};

/// One entry for each capture that has an unfinished page, in order.
ImageModels unfinishedCaptures(const ImageModels& entries);

} // namespace skrim
