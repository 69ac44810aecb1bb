#include "app/Scanner/FileList/Delete/DeletePages.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Scanner/PageSheet/PageSheet.h"
#include "platform/WorkQueue.h"

namespace skrim {
namespace {

/// The journal takes the deletion of this many entries at a time, rather than of each, whose files then go in turn.
constexpr qsizetype kEntriesPerTurn = 25;

struct Deletion {
    ImageModels entries;
    bool isMoveTrash;
    QPointer<QObject> listener;
    std::function<void(qsizetype)> progress;
    std::function<void(const QString&)> done;
    QStringList failures;
    /// Those whose deletion no journal could take, as with the home folder full: their files stay.
    QStringList unjournaled;
};

/// Each kept whole in a right-to-left text.
QStringList isolated(QStringList names)
{
    for (QString& name : names)
        name = leftToRight(name);
    return names;
}

QString warningAbout(const Deletion& run)
{
    if (run.failures.isEmpty())
        return {};
    return localized(run.isMoveTrash ? "以下文件无法移到回收站，仍保留在列表中。请检查文件夹权限："
                                     : "以下文件无法删除，仍保留在列表中。请检查文件夹权限：") +
           u'\n' + listedForWarning(isolated(run.failures));
}

void finish(const Deletion& run)
{
    // The journal's own failure is on show by now, or is about to be: what it kept from being deleted is told with it,
    // on the same notice, also where the sheet that asked has gone.
    if (!run.unjournaled.isEmpty()) {
        emit Notifications::shared().failureConsequence(SKFileManager::deletionNotJournaled() + u'\n' +
                                                        listedForWarning(isolated(run.unjournaled)));
    }
    const bool isTakenOver =
        !run.failures.isEmpty() && SKFileManager::sharedFileManager().handOverFilesKept(isolated(run.failures));
    if (run.listener)
        run.done(isTakenOver ? QString() : warningAbout(run));
}

void deleteFrom(qsizetype first, const std::shared_ptr<Deletion>& run);

/// The entries of a turn one after another, each file on the worker and each entry on the main thread, in between.
void deleteEach(qsizetype i, qsizetype end, const Status& journaled, const std::shared_ptr<Deletion>& run)
{
    SKFileManager& store = SKFileManager::sharedFileManager();
    if (i == end)
        return end < run->entries.size() ? deleteFrom(end, run) : finish(*run);
    const ImageModelPtr entry = run->entries[i];
    // An unfinished page has no file, and whatever lies at its path is not its own. Without a journal that has the
    // deletion, a crash would make the page again of its still once its file is gone: it stays, file and all.
    // A recording or a screenshot of the booth is in no journal.
    const Status wasJournaled = store.imageList().indexOf(entry) >= 0 ? journaled : Status();
    const auto settle = [=, &store](const Status& deleted) {
        if (deleted) {
            store.unlistDeletedImageModel(entry);
        } else {
            store.keepUndeletedImageModel(entry);
            (wasJournaled ? run->failures : run->unjournaled) << entry->fileName;
        }
        if (run->listener && run->progress)
            run->progress(i + 1);
        postToMainThread(&store, [=] { deleteEach(i + 1, end, journaled, run); });
    };
    if (!wasJournaled || entry->isUnfinished())
        return settle(wasJournaled);
    // The file goes from where the entry has it by now: a renumbering since the turn began has moved it, and put
    // another page's file at the name that it had.
    store.deleteFileInTurn(entry, run->isMoveTrash, deletionQueue(), settle);
}

void deleteFrom(qsizetype first, const std::shared_ptr<Deletion>& run)
{
    SKFileManager& store = SKFileManager::sharedFileManager();
    const qsizetype end = std::min(first + kEntriesPerTurn, run->entries.size());
    const qint64 sequence = store.journalAsDeleted(run->entries.mid(first, end - first), run->isMoveTrash);
    deletionQueue().run(
        &store, [&store, sequence] { return store.waitUntilDeletionJournaled(sequence); },
        [=](const Status& journaled) { deleteEach(first, end, journaled, run); });
}

} // namespace

WorkQueue& deletionQueue()
{
    static WorkQueue worker("delete");
    return worker;
}

void deletePages(const ImageModels& entries, bool isMoveTrash, QObject* context,
                 std::function<void(qsizetype)> progress, std::function<void(const QString&)> done)
{
    // All of them at once: a back that is to go with a front of an earlier turn whose file stays would be its own
    // again, and journaled as listed until its turn.
    SKFileManager::sharedFileManager().journalAsDeleted(entries, isMoveTrash);
    deleteFrom(0, std::make_shared<Deletion>(
                      Deletion{entries, isMoveTrash, context, std::move(progress), std::move(done), {}}));
}

} // namespace skrim
