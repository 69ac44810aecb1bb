#include "app/Managers/FileManager/Restore.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/FileChanges.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "app/Managers/FileManager/PageWriter.h"
#include "platform/Log.h"

#include <QDir>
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

constexpr QLatin1String kOriginalSuffix("_o.jpg"), kLaserSuffix("_l.jpg");

/// In the order in which they were taken, with the settings of now.
ImageModels capturesLeftBehind(const ImageModels& named, const std::optional<QDateTime>& journaledAt)
{
    QSet<QString> stills;
    for (const ImageModelPtr& entry : named)
        stills << QDir::cleanPath(entry->originalImagePath) << QDir::cleanPath(entry->laserImagePath);
    const SKApplication& settings = SKApplication::sharedApplication();
    const QDir home(appHomeDirectory());
    ImageModels captures;
    for (const QFileInfo& original :
         home.entryInfoList({u'*' + kOriginalSuffix}, QDir::Files, QDir::Time | QDir::Reversed)) {
        const QString path = QDir::cleanPath(original.filePath());
        if (stills.contains(path) || !isNewerThanJournal(path, journaledAt))
            continue;
        const QString prefix = original.fileName().chopped(kOriginalSuffix.size());
        const QString laser = home.filePath(prefix + kLaserSuffix);
        logWarning("the journal does not name the still pair %@; it is offered again", prefix);
        captures += withPartner(SKImageModel::initWithFiles(path, QFileInfo::exists(laser) ? laser : path, prefix,
                                                            settings.imageProcessingMethod(), settings.imageColorMode(),
                                                            settings.imageCutType()));
    }
    return captures;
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
    RestoredList list{{},
                      newest.flatCropParamEnable,
                      newest.facingCropParamEnable,
                      journal.foundDamaged() && !journal.newestWrittenAt()};
    std::ranges::transform(newest.files, std::back_inserter(list.entries), SKImageModel::fromStoreModel);

    // Those journals know no more stills than the one read: the still pairs that it does not name stay newer.
    if (!newest.plan.isEmpty())
        finishPlan(list.entries, newest.plan, [&](const FilePlan& plan) {
            return journal.recordNow(list.snapshot(plan, journal.newestWrittenAt().value_or(QDateTime())));
        });
    removeStaleTemporaryFilesAround(list.entries);
    list.entries += capturesLeftBehind(list.entries, journal.newestWrittenAt());

    list.entries.removeIf([](const ImageModelPtr& entry) { return !settleState(*entry); });
    linkPairs(list.entries);
    for (const ImageModelPtr& entry : std::as_const(list.entries)) {
        if (!entry->isImported && !entry->partner())
            entry->becomeLonePage();
    }
    return list;
}

SKBackupListModel RestoredList::snapshot(const FilePlan& plan, const QDateTime& takenAt) const
{
    SKBackupListModel journal{0, flatCropParamEnable, facingCropParamEnable, plan, {}, takenAt};
    journal.files.reserve(entries.size());
    for (const ImageModelPtr& entry : entries)
        journal.files.append(*entry);
    return journal;
}

bool isStill(const QString& path)
{
    return QFileInfo(path).path() == QDir::cleanPath(appHomeDirectory()) &&
           (path.endsWith(kOriginalSuffix) || path.endsWith(kLaserSuffix));
}

bool isNewerThanJournal(const QString& still, const std::optional<QDateTime>& journaledAt)
{
    // Not later alone: a coarse clock gives a journal and a still that comes right after it one time. A still that
    // the journal left out on purpose is older: its page was made, or re-scanned, before it left the list.
    return !journaledAt || QFileInfo(still).lastModified() >= *journaledAt;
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
