#include "app/Managers/FileManager/Restore.h"

#include "app/Managers/FileManager/FileChanges.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "app/Managers/FileManager/PageWriter.h"
#include "platform/Log.h"

#include <QFileInfo>

namespace skrim {
namespace {

/// The journal may be a step behind the disk, or the disk may have lost what the journal says was written.
bool hasItsFile(const SKImageModel& entry)
{
    // Not a size of 0 alone: Qt gives -1 for a name that no file can have, such as one with a NUL in it.
    if (const QFileInfo file(entry.filePath); !file.isFile() || file.size() == 0)
        return false;
    return !entry.isUnfinished() || ownerOfFile(entry.filePath, entry) == FileOwner::ThisPage;
}

/// False when there is neither a file nor anything to make it from.
bool settleState(SKImageModel& entry)
{
    if (hasItsFile(entry)) {
        entry.state = PageState::Written;
        entry.updateImageInfo();
        return true;
    }
    if (entry.isImported || !QFileInfo::exists(entry.originalImagePath))
        return false;
    if (const QFileInfo file(entry.filePath); file.isFile() && file.size() == 0) {
        if (const Status removed = removeFile(entry.filePath); !removed)
            logWarning("cannot remove an empty page: %@", removed.reason());
    }
    entry.state = PageState::Waiting;
    return true;
}

void removeStaleTemporaryFilesAround(const ImageModels& entries)
{
    QSet<QString> folders;
    for (const ImageModelPtr& entry : entries)
        folders << folderOfPage(*entry);
    std::ranges::for_each(std::as_const(folders), removeStaleTemporaryFiles);
}

} // namespace

RestoredList RestoredList::recover(TaskJournal& journal)
{
    const SKBackupListModel newest = journal.readNewest();
    RestoredList list{{}, newest.flatCropParamEnable, newest.facingCropParamEnable};
    std::ranges::transform(newest.files, std::back_inserter(list.entries), SKImageModel::fromStoreModel);

    if (!newest.plan.isEmpty())
        finishPlan(list.entries, newest.plan,
                   [&](const FilePlan& plan) { return journal.recordNow(list.snapshot(plan)); });
    removeStaleTemporaryFilesAround(list.entries);

    list.entries.removeIf([](const ImageModelPtr& entry) { return !settleState(*entry); });
    linkPairs(list.entries);
    for (const ImageModelPtr& entry : std::as_const(list.entries)) {
        if (!entry->isImported && !entry->partner())
            entry->becomeLonePage();
    }
    return list;
}

SKBackupListModel RestoredList::snapshot(const FilePlan& plan) const
{
    SKBackupListModel journal{0, flatCropParamEnable, facingCropParamEnable, plan};
    journal.files.reserve(entries.size());
    for (const ImageModelPtr& entry : entries)
        journal.files.append(*entry);
    return journal;
}

ImageModels unfinishedCaptures(const ImageModels& entries)
{
    ImageModels captures;
    QSet<QString> taken;
    for (const ImageModelPtr& entry : entries) {
        if (entry->isUnfinished() && !taken.contains(entry->UUID)) {
            taken << entry->UUID;
            captures << entry;
        }
    }
    return captures;
}

} // namespace skrim
