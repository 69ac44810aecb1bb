#pragma once

#include "app/Managers/FileManager/FileRemovals.h"
#include "app/Managers/FileManager/FolderImport.h"
#include "app/Managers/FileManager/PageEditing.h"
#include "app/Managers/FileManager/PageQueue.h"
#include "app/Managers/FileManager/Rescan.h"
#include "app/Managers/FileManager/Restore.h"
#include "app/Managers/FileManager/TargetFolder.h"

#include <QPointer>

#include <atomic>
#include <memory>

namespace skrim {

/// The document store: the front of the page list, its naming, its journal, its queue and its writer.
/// It belongs to the main thread, where all signals and callbacks arrive. docs/store.md says how pages are kept safe.
class SKFileManager : public QObject {
    Q_OBJECT

public:
    static SKFileManager& sharedFileManager();
    /// For tests: ends the shared store, so that the next one reads the journals again, as a new start would.
    static void reloadSharedFileManager();

    /// Reads the journals, and finishes what an earlier run was cut short in.
    explicit SKFileManager(const PageProcessor& processor = processInImageService);

    /// Every change of the page list is journaled.
    DocumentList& imageList() { return imageList_; }
    DocumentList& videoAndImageList() { return videoAndImageList_; }
    TargetFolder& targetFolder() { return targetFolder_; }
    PageEditing& editing() { return editing_; }

    // New captures: list one with one of the first four, then queue it.
    void addNewImageModel(const ImageModelPtr& capture);
    /// The names that the next pages added by `addNewImageModel` would take under the rule, in order. Nothing changes.
    QStringList namesOfNewPages(qsizetype count, const SKNameRule& rule) const;
    /// If the pages behind cannot be renumbered, that is reported and the capture takes a free name.
    void insertNewImageModel(const ImageModelPtr& capture, qsizetype index, bool append);
    /// The capture stays outside the list until `commitRescan`. False when a pair is to replace a single page.
    [[nodiscard]] bool replaceNewImageModel(const ImageModelPtr& capture, qsizetype index);
    [[nodiscard]] bool replaceNewImageModel(const ImageModelPtr& capture, qsizetype index, KeptPage kept);
    /// Adds a back side taken for a front that is being scanned again, which it joins once both are made: before the
    /// front takes the sheet's place, or, when the back is made again after a failure, where the front stands by then.
    void addBackOfRescan(const ImageModelPtr& back, const ImageModelPtr& front);
    /// `backup` says that the journal has the capture already.
    void appendingXPCQueueWithModel(const ImageModelPtr& capture, bool backup = false);
    /// A re-scan that cannot be put in place is given up, and a back that was taken for it and is not made goes with
    /// it.
    Status commitRescan(const ImageModelPtr& capture);
    /// The scanning screen's visit has a newer re-scan of the page: the back taken for this one, if not made, goes.
    void giveUpRescan(const ImageModelPtr& capture) { giveUpBackOf(capture); }
    /// A re-scan that is still in the queue as the scanning screen's visit ends, as at a quit: it is journaled as
    /// unmade and committed once it is made, and a quit that gives nothing up keeps it for the next start, which makes
    /// it again and puts it in place. A front side with its `back` still on its way takes its place once the back has
    /// joined it, or has failed; the journal carries the two together. Waits for the disk: a failure, as with the home
    /// folder full, means that the journal does not carry it, and a crash or the end of the run would lose it.
    Status keepUnmadeRescan(const ImageModelPtr& capture, const ImageModelPtr& back = {});
    /// The scanning screen's visit takes a kept re-scan back, to commit it itself as it ends.
    void letGoOfUnmadeRescan(const ImageModelPtr& capture);
    bool isUnmadeRescan(const ImageModelPtr& capture) const { return unmadeRescans_.contains(capture); }
    /// A still pair that no page is made of: the user was told to scan the page again. Its stills stay until the quit,
    /// but no restore offers them, where the page would come twice; where no journal can say so, they go at once.
    /// Waits for the journal, and says whether it was written: a failure is on its way to the user by then.
    [[nodiscard]] bool giveUpStillPair(const QString& original);

    /// Calls back once the journal holds the list as it is now: from then on a crash cannot lose a listed capture.
    void whenJournaled(QObject* context, std::function<void()> callback);

    /// Queues the failed pages again. Those whose folder cannot be written move to the target folder.
    void retryFailedPages();
    /// Runs a task on the queue's thread, after the pages that wait now.
    void appendToRastraQueue(std::function<void()> task);
    /// Drops the waiting pages, empties the list and forgets the target folder.
    void cancelProcessingImageTasks();
    /// No page is waiting, being processed or being rewritten.
    bool isIdle() const;
    /// The pages that would be given up with the home folder: waiting, failed, or offered for a restore, and re-scans
    /// that are not in place yet.
    ImageModels unfinishedPages() const;
    /// Why the page may not be edited now: it is the front of a sheet whose back is listed and has yet to join it. An
    /// editor tells this as it opens; the store refuses the edit all the same, as a back may come to wait meanwhile.
    Status editRefusal(const ImageModelPtr& entry) const;
    /// The same for several pages, as a batch would rewrite them: a paragraph for each page that may not be.
    Status editRefusal(const ImageModels& entries) const;
    qsizetype unfinishedPageCount() const { return unfinishedPages().size(); }

    // Restoring
    /// An earlier run left a list behind, and the user has not yet said what becomes of it.
    bool hasPendingTasks() const { return !restorable_.entries.isEmpty(); }
    void loadBeforeTask();
    void declineBeforeTask();
    /// The same, with the stills moved on a worker, so that a slow disk does not hold the window: returns at once, and
    /// `done` comes on the main thread once the journal has them as used, unless `context` is gone by then.
    void declineBeforeTask(QObject* context, std::function<void()> done);
    /// The captures that `loadBeforeTask` queued again.
    qsizetype backupUnfinishedCount() const { return backupUnfinishedCount_; }
    /// Once: for the user, when the earlier run's journals were damaged and its list was lost, where they were kept.
    /// Empty otherwise.
    QString takeLostListNotice();
    /// Once: for the user, which captures of the earlier run could not be restored because they cannot be read, and
    /// why. Empty when there were none.
    QString takeUnreadableStillsNotice();
    /// Once: for the user, which pages of the earlier run are gone with nothing left to make them again. Empty when
    /// there were none.
    QString takeLostPagesNotice();
    /// The notices above have been told while nothing was left to restore: the journal is written anew without what
    /// they named, so that a start after a run that ends without a quit does not tell them again.
    void restoreNoticesTold();
    /// A restored front side that still waits for its back. The scanning screen takes it from here.
    ImageModels uncompletedImages;
    /// Once: the front side that the earlier run left last without its back, where it takes none, since its page has
    /// been edited, before or after the restore. It is no longer offered for its back, which the user may have come to
    /// scan. Null where there is none, or the front is no longer the last page.
    ImageModelPtr takeFrontThatTakesNoBack();

    // Files from the disk. These return at once; the progress comes after each file.
    using Progress = std::function<void(qsizetype total, qsizetype done)>;
    /// Makes the folder the target and its pictures the list. Unfinished pages, and those captured meanwhile, stay.
    void importFolder(const QString& folder, QObject* context, Progress progress, std::function<void()> done);
    /// Adds the pictures and videos among `files` that are not listed yet to the end of the list, in place and under
    /// their own names. Those that cannot be read are left out and reported.
    void importFiles(const QStringList& files, QObject* context, Progress progress, std::function<void()> done);
    /// Copies files into the list, before or behind an entry. Those that cannot be copied are left out and reported.
    void insertLocalImages(const QStringList& files, qsizetype index, bool append, QObject* context, Progress progress,
                           std::function<void()> done);

    // Renaming and deleting
    /// All or none, and never onto another file. `PageNaming` finds the names. Call it from `whenRemovalsMade`, which
    /// plans and renames: else it waits here for the removals under way, holding the window for as long.
    Status renameImageModels(const QList<Renaming>& renamings);
    Status renameImageModle(const ImageModelPtr& entry, const QString& newName);
    /// Deletes the file of an entry of either list, loosens its pair and unlists it. After a failure it stays as it is.
    Status deleteImageModel(const ImageModelPtr& entry, bool isMoveTrash);
    /// The same, for an entry whose file the caller has deleted already: its path is not touched again, since another
    /// page may have been renamed onto it meanwhile.
    void unlistDeletedImageModel(const ImageModelPtr& entry);
    /// Before the files of listed entries are deleted: the journal has them as deleted from now on, while they stay
    /// listed, so that a crash once their files are gone does not make them again of their stills. After a crash
    /// before that, a file stays in its folder, unlisted. `unlistDeletedImageModel` ends it for an entry whose file
    /// went, `keepUndeletedImageModel` for one whose file stays. No file is to be deleted before
    /// `waitUntilDeletionJournaled` with the answer says that the journal took it: the sequence of the first snapshot
    /// that has all of them as deleted, which may be that of an earlier call.
    /// The journal names the files of the entries too, and whether they go to the Trash: a start after a crash on the
    /// way finishes the deletion, and lists again an entry whose file it cannot remove.
    qint64 journalAsDeleted(const ImageModels& entries, bool isMoveTrash);
    /// Waits for the journal that `journalAsDeleted` handed in. A failure, as with the home folder full, says that the
    /// journal on the disk still lists the entries: their files are to stay, and so are they. One written before, that
    /// has them as deleted already, is enough. Any thread but the journal's.
    Status waitUntilDeletionJournaled(qint64 sequence);
    /// Why entries stay whose deletion could not be journaled, for the user, before the list of their names.
    static QString deletionNotJournaled();
    void keepUndeletedImageModel(const ImageModelPtr& entry);
    /// Calls back once no deletion is under way: every entry that `journalAsDeleted` took has been unlisted or kept,
    /// recordings and screenshots of the booth too. At once where none is. The journal names the files of the pages
    /// under way, which a quit removes with it.
    void whenDeletionsEnd(QObject* context, std::function<void()> callback);
    /// While `receiver` lives, the names of the files that a deletion could not delete, which stay listed, go to `take`
    /// as that deletion ends, in place of the warning of the screen that asked for it: for a quit, which asks about
    /// them itself, since that screen goes with it.
    void tellFilesKeptTo(QObject* receiver, std::function<void(const QStringList& names)> take);
    /// For a deletion that ends: false where nobody takes them, and the screen that asked tells of them.
    bool handOverFilesKept(const QStringList& names);
    /// Some entry that `journalAsDeleted` took is still listed, its file on its way out.
    bool hasDeletionsUnderWay() const { return !deleting_.isEmpty() || !deletingRecordings_.isEmpty(); }
    /// Calls `then` on the main thread, unless `context` is gone by then, once no deleted entry's file is being
    /// removed: at once where none is, else right after the last has gone and left the list. A renaming is planned and
    /// made there, so that no file moves under its removal, and the window goes on meanwhile.
    void whenRemovalsMade(QObject* context, std::function<void()> then)
    {
        fileRemovals_.whenMade(context, std::move(then));
    }
    bool hasRemovalsUnderWay() const { return fileRemovals_.isUnderWay(); }
    /// Waits until the journal has taken what it was handed. Any thread but the journal's.
    void waitUntilJournaled();
    /// Deletes the file of an entry that `journalAsDeleted` took, on the way to `unlistDeletedImageModel`: where it
    /// goes to the Trash, the journal names where the Trash keeps it. A missing file counts as deleted.
    Status deleteFileOf(const ImageModelPtr& entry, bool isMoveTrash);
    /// A missing file counts as deleted.
    static Status deleteFileWithPath(const QString& path, bool isMoveTrash);
    /// `deleteFileOf` on `queue`, from where the entry has it now: a slow disk does not hold the window meanwhile. A
    /// renaming waits for it. `done` comes on the main thread.
    void deleteFileInTurn(const ImageModelPtr& entry, bool isMoveTrash, WorkQueue& queue,
                          std::function<void(const Status&)> done);
    /// Empties the home folder: stills, capture records, work files and journals. Nothing is journaled afterwards. Only
    /// the stills and records of captures that no entry of this run or the earlier ones has held, and whose original
    /// still is there, stay: the next start offers them as unfinished pages. The journals go last, and only once all
    /// the rest has gone: a crash on the way leaves them to name the stills that are used up.
    void deleteAllCache();
    /// For a relaunch: the stills that are used up go, and then the journals, but the rest of the home folder stays.
    void deleteJournalsAndUsedStills();
    /// Either of them, for a relaunch the second, with the files removed on a worker, so that a slow disk does not hold
    /// the window: returns at once, and `done` comes on the main thread once the journals have gone, or have stayed as
    /// the folder could not be emptied, unless `context` is gone by then.
    void emptyHomeFolder(bool isRelaunch, QObject* context, std::function<void()> done);
    /// The emptying under way leaves the rest of the home folder as it stands, the journals with it, and calls no one
    /// back: the application ends without waiting for a disk that does not answer, and the next start finds the
    /// folder as a crash at that moment would leave it. Main thread.
    void leaveHomeFolder();

    /// The original stills that the journal names, of this run and the earlier ones whose journals it carries on,
    /// those whose files are gone too. Main thread.
    const QSet<QString>& knownStills() const { return knownStills_; }
    /// The name that this run's stills take before their counts, as the writer of still pairs gives it. The journal
    /// carries it, so that a restore knows this run's stills though the journal names none of them.
    void setStillRun(const QString& name) { stillRun_ = name; }

signals:
    void processing(const skrim::ImageModelPtr& capture);
    /// Once for each queued capture, whether or not it became a page.
    void processingCompleted(const skrim::ImageModelPtr& capture, const skrim::Status& status);
    /// For the user: what went wrong, with which page, and what to check.
    void failed(const QString& message);
    /// Pages of a capture could not be saved, and are kept to be tried again. Right after `failed` tells of them.
    void captureNotSaved();

private:
    PageNaming naming();
    void knowStillsOf(const ImageModels& entries);
    /// A still of a capture that an entry holds or has held, in this run or an earlier one.
    bool isUsedStill(const QString& path) const;
    /// What the emptying of the home folder keeps, for any thread, once the journal is closed; see `deleteAllCache`.
    std::function<bool(const QString& path)> beginEmptyingHome(bool isRelaunch);
    /// Any thread, after `beginEmptyingHome`; leaves the journals once `isLeft` holds.
    void endEmptyingHome(const Status& emptied, bool isRelaunch, const std::function<bool()>& isLeft = {});
    QStringList stillsGivenUp() const;
    /// Any thread.
    static void trashStills(const QStringList& stills);
    void forgetRestorable();
    void place(const ImageModels& pages, const Placement& placement);
    void nameFrontOf(const ImageModelPtr& back);
    Placement makeRoom(qsizetype count, qsizetype index, bool append);
    /// The row of an insert by `anchor`, one of the pages `listed` when it was asked for, and whether it goes behind:
    /// where a deletion has taken the anchor meanwhile, by the nearest of those pages still listed, in its place.
    std::pair<qsizetype, bool> placeBy(const ImageModelPtr& anchor, const ImageModels& listed, bool append) const;
    /// Names the copies of an insert, before or behind the row, and lists them.
    void insertCopies(const QList<std::pair<QString, StagedPage>>& copies, qsizetype index, bool append);
    /// Free names for the new pages when the pages behind could not be renumbered, which the user is told.
    std::optional<QList<PageName>> renumberBehind(const Placement& placement, qsizetype count);
    void finishCapture(const ImageModelPtr& capture, const Status& status);
    void commitUnmadeRescan(const ImageModelPtr& capture);
    Status putRescanInPlace(const ImageModelPtr& capture);
    /// A kept re-scan that has yet to take its place gives way to a new re-scan of one of its pages: the user's last
    /// scan of a page stands, as at the next start.
    void giveUpKeptRescansOfPagesOf(const ImageModelPtr& rescan);
    void giveUpBackOf(const ImageModelPtr& rescan);
    void letBacksStandAloneOf(const ImageModelPtr& front);
    void takeBacksAlongWith(const ImageModelPtr& front);
    void takeBacksAwayFrom(const ImageModelPtr& front);
    void unlistBack(const ImageModelPtr& back);
    void keepNamingTrashedPage(const ImageModelPtr& entry);
    void noteTrashed(const ImageModelPtr& entry, const Status& deleted, const QString& trashedAs);
    void tellIfDeletionsEnded();
    /// Each page that the kept re-scan is to replace is listed still: the user may have deleted it, or another re-scan
    /// may have taken its place.
    bool hasPagesToReplace(const ImageModelPtr& rescan) const;
    /// The kept re-scan's back side is listed and has yet to be made.
    bool awaitsItsBack(const ImageModelPtr& rescan) const;
    /// A back that joins a front draws the sheet again from the front's work file, so an edit of the front's page
    /// would be lost without a word. A front whose back waits is therefore not edited before that back has joined it
    /// or has been deleted; one that no back waits for takes none once it is edited, and that is journaled first. An
    /// edit whose file is not replaced leaves the front as it was, awaiting its back.
    [[nodiscard]] PageEditing::RewriteReadiness prepareRewrite(const ImageModelPtr& entry);
    void journalNow(const ImageModelPtr& entry);
    ImportProgress onMainThread(QObject* context, Progress progress);
    void tellWhatWasLeftOut(const FolderContents& contents);

    SKBackupListModel snapshot(const FilePlan& plan = {}) const;
    void knowStill(const QString& original);
    void record(TaskJournal::File file);
    /// Which entries the snapshot just handed in names, and under which paths.
    void noteJournaled();
    /// The sequence of a snapshot that names the pages as they are; one is handed in now where none does yet.
    qint64 journaledIn(const ImageModels& pages);
    /// Waits for the disk.
    Status recordNow(const FilePlan& plan = {});
    void forgetTrashedPagesOnceWritten();
    void recordSoon();
    PlanRecorder planRecorder();

    DocumentList imageList_;
    DocumentList videoAndImageList_;
    FileRemovals fileRemovals_{this};
    TargetFolder targetFolder_;
    TaskJournal journal_;
    bool journalIsStale_ = false;
    /// Listed, and journaled as deleted.
    ImageModels deleting_;
    /// Listed among the recordings and screenshots, and on their way out. No journal names them.
    ImageModels deletingRecordings_;
    /// Of `deleting_`, those whose files go to the Trash.
    QSet<const SKImageModel*> deletingToTrash_;
    /// Of those, where the Trash keeps the files that have gone there.
    QHash<const SKImageModel*, QString> trashedAs_;
    /// Pages whose files have gone to the Trash and that have left the list: the journals name their deletions until
    /// one that does, the first to carry them, is on the disk.
    struct TrashedPage {
        quint64 number = 0;
        PageDeletion deletion;
        ImageModelPtr page;
        /// The entry that stood before it as it left the list; none for the first.
        ImageModelPtr before;
        bool isCarried = false;
    };
    QList<TrashedPage> trashedPages_;
    quint64 trashedPagesCounted_ = 0;
    QPointer<QObject> filesKeptReceiver_;
    std::function<void(const QStringList&)> takeFilesKept_;
    /// Called back once `deleting_` is empty.
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> deletionsEnd_;
    /// Of each entry of `deleting_`, the sequence of the first snapshot that left it out.
    QHash<const SKImageModel*, qint64> deletedFromSequence_;
    /// Backs that stand alone since their front was to be deleted, with that front, until its file has gone or stays.
    std::vector<std::pair<std::weak_ptr<SKImageModel>, std::weak_ptr<SKImageModel>>> backsLeftAlone_;
    /// Backs that are being deleted with their front, with that front, until its file has gone or stays.
    std::vector<std::pair<std::weak_ptr<SKImageModel>, std::weak_ptr<SKImageModel>>> backsGoingWith_;
    RestoredList restorable_;
    /// The last page of the restore, a front without its back.
    std::weak_ptr<SKImageModel> restoredFront_;
    /// Re-scans to be committed once the queue has made them; they stay journaled as unmade until then.
    ImageModels unmadeRescans_;
    /// Kept re-scans that were given up while the queue held them: what becomes of them is told of nobody.
    ImageModels givenUpRescans_;
    /// The original stills of every entry that this run has listed, offered or re-scanned, and those that the earlier
    /// runs used up. Journaled, so that a restore never offers them again.
    QSet<QString> knownStills_;
    /// The same, sorted, as the journal names them.
    QStringList knownStillsInOrder_;
    QString stillRun_;
    bool isLostListToBeTold_ = false;
    QList<LeftOutFile> unreadableStills_;
    QStringList lostPages_;
    QStringList pagesWithoutTheirOther_;
    qsizetype backupUnfinishedCount_ = 0;
    PageQueue queue_;
    PageEditing editing_;
    WorkQueue importQueue_{"import"};
    /// Empties the home folder at the end, and moves the stills of a declined restore to the Trash.
    /// Set once the emptying of the home folder under way is to stop where it is.
    std::shared_ptr<std::atomic<bool>> homeLeft_ = std::make_shared<std::atomic<bool>>(false);
    WorkQueue homeQueue_{"home"};
    /// Folder imports asked for; only the last one lists its folder.
    int folderImports_ = 0;
};

} // namespace skrim
