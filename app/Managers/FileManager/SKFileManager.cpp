#include "app/Managers/FileManager/SKFileManager.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/RastraClient/RastraClient.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace skrim {
namespace {

using JournalFile = TaskJournal::File;

ImageModels pagesOfCaptures(const ImageModels& captures)
{
    ImageModels pages;
    for (const ImageModelPtr& capture : captures)
        pages += pagesOfCapture(capture);
    return pages;
}

/// The captures that a restore made of stills that no journal named were made at the start. Those without a capture
/// record took the settings of then, when the scanner may not have been there to tell the DPI of its stills: they are
/// made again now, as the scanning screen would have, or with the DPI of the run's pages while it is still away.
void makeUnjournaledCapturesAgain(ImageModels& entries, const CaptureDpi& dpiOfRun)
{
    ImageModels renewed;
    // A capture of which a page is on the disk already was made with its settings; the rest of it is made as it stands.
    QSet<QString> made, stills;
    for (const ImageModelPtr& entry : std::as_const(entries)) {
        if (!entry->filePath.isEmpty() && !entry->isImported)
            made << entry->originalImagePath;
    }
    for (const ImageModelPtr& entry : std::as_const(entries)) {
        if (!entry->filePath.isEmpty() || entry->isImported || made.contains(entry->originalImagePath)) {
            renewed << entry;
        } else if (!stills.contains(entry->originalImagePath)) {
            stills << entry->originalImagePath;
            renewed += capturesOfStills({entry->originalImagePath}, dpiOfRun);
        }
    }
    entries = std::move(renewed);
}

/// The page that was on the disk kept its name, and the one made beside it has taken one: as they stand in the folder,
/// they stand in the list.
void putInOrderOfNames(ImageModels& entries, const ImageModels& firstPages)
{
    QCollator names;
    names.setNumericMode(true);
    for (const ImageModelPtr& first : firstPages) {
        const qsizetype row = entries.indexOf(first);
        const ImageModelPtr second = entries.value(row + 1);
        if (row >= 0 && second && first->partner() == second && names.compare(second->fileName, first->fileName) < 0)
            entries.swapItemsAt(row, row + 1);
    }
}

QString withReason(const QString& message, const Status& status)
{
    return message + u'\n' + isolatedReason(status.reason());
}

} // namespace

// Not destroyed at the end of the program: its workers may be waiting for a service.
static SKFileManager* sharedStore = nullptr;

SKFileManager& SKFileManager::sharedFileManager()
{
    if (!sharedStore)
        sharedStore = new SKFileManager;
    return *sharedStore;
}

void SKFileManager::reloadSharedFileManager()
{
    delete std::exchange(sharedStore, nullptr);
}

SKFileManager::SKFileManager(const PageProcessor& processor)
    : journal_(appHomeDirectory(), appStateDirectory() + "/damaged-journals"),
      restorable_(RestoredList::recover(journal_)),
      knownStills_(restorable_.usedStills.cbegin(), restorable_.usedStills.cend()),
      knownStillsInOrder_(knownStills_.values()), isLostListToBeTold_(restorable_.wasLost),
      queue_(
          imageList_, journal_, processor, [this](const ImageModelPtr& entry) { return deleting_.contains(entry); },
          [this] {
              journalIsStale_ = false;
              return recordNow();
          },
          [this](const ImageModels& pages) { return journaledIn(pages); }),
      editing_(
          imageList_, processor, [this](const FilePlan& plan) { return recordNow(plan); },
          [this](const ImageModelPtr& entry) { return prepareRewrite(entry); })
{
    logDebug("has unfinished task: %d.", hasPendingTasks());
    knownStillsInOrder_.sort();
    knowStillsOf(restorable_.entries);
    knowStillsOf(pagesOfCaptures(restorable_.rescans));
    unreadableStills_ = std::exchange(restorable_.unreadableStills, {});
    lostPages_ = std::exchange(restorable_.lostPages, {});
    pagesWithoutTheirOther_ = std::exchange(restorable_.pagesWithoutTheirOther, {});
    for (const QString& folder : {appHomeDirectory(), appTempDirectory(), appWorkDirectory()})
        removeStaleTemporaryFiles(folder);

    connect(&imageList_, &DocumentList::changed, this, &SKFileManager::recordSoon);
    connect(&queue_, &PageQueue::started, this, &SKFileManager::processing);
    connect(&queue_, &PageQueue::finished, this, &SKFileManager::finishCapture);
    connect(&queue_, &PageQueue::frontHasLeft, this, [this](const ImageModelPtr& back) {
        logInfo("the back %@ was taken for a front that has left the list; it goes with it", back->fileName);
        unlistBack(back);
    });
    connect(&editing_, &PageEditing::pageRewritten, this, [this](const ImageModelPtr& entry) {
        journal_.flushFolderFirst(folderOfPage(*entry));
        recordSoon();
    });
    connect(&journal_, &TaskJournal::writeFailed, this, [this](const QString& reason) {
        emit failed(localized("无法保存恢复记录，程序意外退出时可能丢失未处理的页面。请检查磁盘空间。") + u'\n' +
                    isolatedReason(reason));
    });
    // The journal names them from now on, so that the next start does not find them again.
    if (!unreadableStills_.isEmpty())
        record(JournalFile::BeforeProcessing);
}

SKBackupListModel SKFileManager::snapshot(const FilePlan& plan) const
{
    const SKApplication& settings = SKApplication::sharedApplication();
    ImageModels entries = imageList_.entries();
    // A plan names entries by their rows in the list, so there the pages being deleted stay in theirs.
    const bool leavesOutDeleting = plan.isEmpty();
    QList<PageDeletion> deletions;
    // A page in the Trash goes where it stood among the pages listed now: behind the entry that stood before it as it
    // left the list, or behind the page in the Trash that did, which may have left since too. Its row as it left
    // counted pages that may have left since, and put it behind a later one where the user put it back (1 4 3 5 for
    // 1 3 4 5, where 2 went after 3). Not beside a plan, whose rows a page listed again would put off.
    QSet<quint64> placed;
    const auto placeTrashedBehind = [&](const auto& self, const SKImageModel* before, qsizetype listed) -> void {
        for (const TrashedPage& trashed : leavesOutDeleting ? trashedPages_ : QList<TrashedPage>()) {
            if (trashed.before.get() != before || placed.contains(trashed.number))
                continue;
            placed << trashed.number;
            deletions.append(trashed.deletion);
            deletions.back().row = listed;
            self(self, trashed.page.get(), listed);
        }
    };
    placeTrashedBehind(placeTrashedBehind, nullptr, 0);
    for (qsizetype row = 0, listed = 0; row < entries.size(); ++row) {
        const ImageModelPtr& entry = entries[row];
        if (!deleting_.contains(entry)) {
            ++listed;
        } else if (!entry->isUnfinished()) {
            deletions.append({leavesOutDeleting ? listed : row, *entry, deletingToTrash_.contains(entry.get()),
                              !leavesOutDeleting, trashedAs_.value(entry.get())});
        }
        placeTrashedBehind(placeTrashedBehind, entry.get(), listed);
    }
    // One whose neighbours have left the list by other ways keeps the row that it had.
    for (const TrashedPage& trashed : leavesOutDeleting ? trashedPages_ : QList<TrashedPage>()) {
        if (!placed.contains(trashed.number))
            deletions.append(trashed.deletion);
    }
    if (leavesOutDeleting)
        entries.removeIf([this](const ImageModelPtr& entry) { return deleting_.contains(entry); });
    // Until the user has answered, the earlier run's pages stay in the journal, behind this run's.
    if (!restorable_.entries.isEmpty())
        entries += restorable_.entries;
    RestoredList list{std::move(entries), settings.flatCropParamEnable || restorable_.flatCropParamEnable,
                      settings.facingCropParamEnable || restorable_.facingCropParamEnable, false, knownStillsInOrder_};
    list.pageFolder = targetFolder_.current().isEmpty() ? restorable_.pageFolder : targetFolder_.current();
    list.stillRun = stillRun_;
    list.rescans = unmadeRescans_ + restorable_.rescans;
    SKBackupListModel journal = list.snapshot(plan);
    journal.deletions = std::move(deletions);
    return journal;
}

void SKFileManager::record(JournalFile file)
{
    journalIsStale_ = false;
    journal_.record(snapshot(), file);
    noteJournaled();
    forgetTrashedPagesOnceWritten();
}

Status SKFileManager::recordNow(const FilePlan& plan)
{
    Status recorded = journal_.recordNow(snapshot(plan));
    noteJournaled();
    if (plan.isEmpty())
        forgetTrashedPagesOnceWritten();
    return recorded;
}

/// Right after a snapshot of the list is handed in. The pages being deleted are in its deletions, not its list.
void SKFileManager::noteJournaled()
{
    const qint64 sequence = journal_.lastSequence();
    for (const ImageModelPtr& entry : imageList_.entries()) {
        if ((entry->journaledIn == 0 || entry->journaledPath != entry->filePath) && !deleting_.contains(entry)) {
            entry->journaledIn = sequence;
            entry->journaledPath = entry->filePath;
        }
    }
}

qint64 SKFileManager::journaledIn(const ImageModels& pages)
{
    qint64 sequence = 0;
    for (const ImageModelPtr& page : pages) {
        // Outside the list, as a re-scan is until it takes its place, a page is in no snapshot's list: it waits for
        // all that is handed in by now.
        if (imageList_.indexOf(page) < 0) {
            sequence = std::max(sequence, journal_.lastSequence());
            continue;
        }
        if (page->journaledIn == 0 || page->journaledPath != page->filePath)
            record(JournalFile::BeforeProcessing);
        sequence = std::max(sequence, page->journaledIn);
    }
    return sequence;
}

/// After a snapshot without a plan is handed in: the pages in the Trash that it is the first to carry leave the next
/// one once it is on the disk.
void SKFileManager::forgetTrashedPagesOnceWritten()
{
    QSet<quint64> carried;
    for (TrashedPage& trashed : trashedPages_) {
        if (!std::exchange(trashed.isCarried, true))
            carried << trashed.number;
    }
    if (carried.isEmpty())
        return;
    journal_.whenWritten(this, [this, carried] {
        if (trashedPages_.removeIf([&](const TrashedPage& trashed) { return carried.contains(trashed.number); }) > 0)
            recordSoon();
    });
}

/// Once for all the changes of this turn of the event loop.
void SKFileManager::recordSoon()
{
    journalIsStale_ = true;
    postToMainThread(this, [this] {
        if (journalIsStale_)
            record(JournalFile::BeforeProcessing);
    });
}

PlanRecorder SKFileManager::planRecorder()
{
    return [this](const FilePlan& plan) {
        // A plan is on the disk before its first step, but its end is not waited for: a plan that the next start
        // still finds is finished from wherever its files stand. For a long series, that write is most of the time.
        // Nor is its end's snapshot taken before the caller is done: an insert whose renumbering failed is still listed
        // under the name of a page behind it until it is given a free one, and a journal of that moment, which holds
        // that file twice, would list one of the two and name the capture's still as used.
        if (plan.isEmpty()) {
            recordSoon();
            return Status();
        }
        return recordNow(plan);
    };
}

void SKFileManager::whenJournaled(QObject* context, std::function<void()> callback)
{
    if (journalIsStale_)
        record(JournalFile::BeforeProcessing);
    journal_.whenWritten(context, std::move(callback));
}

PageNaming SKFileManager::naming()
{
    ImageModels entries = imageList_.entries();
    if (!restorable_.entries.isEmpty())
        entries += restorable_.entries;
    return {std::move(entries), targetFolder_.userSelectedDirectory()};
}

void SKFileManager::knowStillsOf(const ImageModels& entries)
{
    for (const ImageModelPtr& entry : entries) {
        for (const QString& still : {entry->originalImagePath, entry->backImagePath}) {
            if (!still.isEmpty())
                knowStill(originalStillOf(still));
        }
    }
}

void SKFileManager::knowStill(const QString& original)
{
    if (knownStills_.contains(original))
        return;
    knownStills_.insert(original);
    knownStillsInOrder_.insert(std::ranges::lower_bound(knownStillsInOrder_, original), original);
}

bool SKFileManager::giveUpStillPair(const QString& original)
{
    knowStill(originalStillOf(original));
    record(JournalFile::BeforeProcessing);
    // Where no journal can name it, as with the home folder full, a crash would offer it as a page of its own, which
    // the user has scanned again: it goes now.
    if (journal_.waitUntilWritten())
        return true;
    if (const Status removed = removeStillPair(original); !removed)
        logError("cannot remove the still pair %@ that was given up: %@", original, removed.reason());
    return false;
}

void SKFileManager::place(const ImageModels& pages, const Placement& placement)
{
    knowStillsOf(pages);
    for (qsizetype i = 0; i < pages.size(); ++i)
        placement.names[i].giveTo(*pages[i]);
    // The names go on from the pages still offered for restoring, which are not listed: the row may lie among them.
    imageList_.insert(std::min(placement.row, imageList_.size()), pages);
}

void SKFileManager::addNewImageModel(const ImageModelPtr& capture)
{
    const ImageModels pages = keptPagesOf(capture);
    place(pages, SKAppTypeFeatures::getAppFeature(AppFeature::TimeStampedPageNames)
                     ? naming().addedByTime(pages)
                     : naming().added(pages.size(), SKApplication::sharedApplication().nameRule.get()));
    nameFrontOf(capture);
}

/// A back side is taken for the front that it is scanned after, which stands before it as it is listed. It names that
/// front, so that a retry or the next start joins it to its own sheet, whatever has come to stand before it since.
void SKFileManager::nameFrontOf(const ImageModelPtr& back)
{
    if (!back->isBackSide() || !back->frontUUID.isEmpty())
        return;
    const ImageModelPtr front = imageList_.at(imageList_.indexOf(back) - 1);
    if (front && front->isFrontSide() && !front->hasBack && !deleting_.contains(front)) {
        back->frontUUID = front->UUID;
        back->frontWasListed = true;
    }
}

void SKFileManager::addBackOfRescan(const ImageModelPtr& back, const ImageModelPtr& front)
{
    back->isBackOfRescan = true;
    back->frontUUID = front->UUID;
    back->frontWasRescanned = true;
    front->joiningBack = back;
    addNewImageModel(back);
}

QStringList SKFileManager::namesOfNewPages(qsizetype count, const SKNameRule& rule) const
{
    // The folder as it stands: asking must not make one.
    const PageNaming naming(imageList_.entries() + restorable_.entries, targetFolder_.current());
    QStringList names;
    for (const PageName& name : naming.added(count, &rule).names)
        names << QFileInfo(name.path).fileName();
    return names;
}

Placement SKFileManager::makeRoom(qsizetype count, qsizetype index, bool append)
{
    Placement placement = naming().inserted(count, index, append);
    if (std::optional<QList<PageName>> names = renumberBehind(placement, count))
        placement.names = std::move(*names);
    return placement;
}

std::optional<QList<PageName>> SKFileManager::renumberBehind(const Placement& placement, qsizetype count)
{
    const Status renamed = renameImageModels(placement.renamings);
    if (renamed)
        return std::nullopt;
    QList<PageName> names = naming().freeNames(*placement.names.front().rule, count);
    emit failed(withReason(localized("无法为后面的页面重新编号，插入的页面已另取名为 %@。",
                                     leftToRight(QFileInfo(names.front().path).fileName())),
                           renamed));
    return names;
}

void SKFileManager::insertNewImageModel(const ImageModelPtr& capture, qsizetype index, bool append)
{
    const ImageModels pages = keptPagesOf(capture);
    const Placement placement = naming().inserted(pages.size(), index, append);
    // Listed first, so that the journal that carries the renumbering plan holds the capture too: a crash while the
    // pages behind are renamed cannot lose it.
    place(pages, placement);
    nameFrontOf(capture);
    if (const std::optional<QList<PageName>> names = renumberBehind(placement, pages.size())) {
        for (qsizetype i = 0; i < pages.size(); ++i)
            (*names)[i].giveTo(*pages[i]);
        emit imageList_.changed();
    }
}

bool SKFileManager::replaceNewImageModel(const ImageModelPtr& capture, qsizetype index)
{
    knowStillsOf(keptPagesOf(capture));
    const bool prepared = prepareRescan(imageList_, capture, index);
    if (prepared)
        giveUpKeptRescansOfPagesOf(capture);
    return prepared;
}

bool SKFileManager::replaceNewImageModel(const ImageModelPtr& capture, qsizetype index, KeptPage kept)
{
    knowStillsOf(keptPagesOf(capture));
    const bool prepared = prepareRescan(imageList_, capture, index, kept);
    if (prepared)
        giveUpKeptRescansOfPagesOf(capture);
    return prepared;
}

void SKFileManager::giveUpKeptRescansOfPagesOf(const ImageModelPtr& rescan)
{
    QSet<const SKImageModel*> replaced;
    for (const ImageModelPtr& page : pagesOfCapture(rescan))
        replaced << page->replaces.lock().get();
    replaced.remove(nullptr);
    const qsizetype kept = unmadeRescans_.removeIf([&](const ImageModelPtr& earlier) {
        const ImageModels pages = pagesOfCapture(earlier);
        if (earlier == rescan || std::ranges::none_of(pages, [&](const ImageModelPtr& page) {
                return replaced.contains(page->replaces.lock().get());
            }))
            return false;
        logInfo("the kept re-scan of %@ is scanned again; the new scan takes its place", earlier->fileName);
        if (std::ranges::any_of(pages, &SKImageModel::isProcessing))
            givenUpRescans_ << earlier;
        giveUpBackOf(earlier);
        return true;
    });
    if (kept > 0)
        recordSoon();
}

Status SKFileManager::commitRescan(const ImageModelPtr& capture)
{
    Status committed = putRescanInPlace(capture);
    if (!committed)
        giveUpBackOf(capture);
    return committed;
}

Status SKFileManager::putRescanInPlace(const ImageModelPtr& capture)
{
    ImageModels replaced;
    for (const ImageModelPtr& page : pagesOfCapture(capture)) {
        if (const ImageModelPtr old = page->replaces.lock())
            replaced << old;
    }
    Status committed = skrim::commitRescan(imageList_, capture, planRecorder());
    for (const ImageModelPtr& old : std::as_const(replaced)) {
        if (imageList_.indexOf(old) < 0)
            takeBacksAwayFrom(old);
    }
    if (!committed)
        emit failed(withReason(localized("重扫未能保存，原页面保持不变。请重新扫描该页。"), committed));
    return committed;
}

Status SKFileManager::keepUnmadeRescan(const ImageModelPtr& capture, const ImageModelPtr& back)
{
    if (back)
        capture->joiningBack = back;
    if (unmadeRescans_.contains(capture))
        return {};
    logInfo("the re-scan of %@ is still being made; it is put in place once it is made", capture->fileName);
    unmadeRescans_ << capture;
    journalIsStale_ = false;
    Status kept = recordNow();
    // It stays kept all the same: a later journal may carry it yet, and this run puts it in place once it is made.
    if (!kept)
        logError("the re-scan of %@ could not be journaled, and is lost if the run ends before it is made: %@",
                 capture->fileName, kept.reason());
    return kept;
}

/// The back side on its way to a kept re-scan that is given up goes with it: made a page of its own, it would be half
/// of a sheet that the user deleted, or a second back beside that of the new scan. Its still stays named as used.
void SKFileManager::giveUpBackOf(const ImageModelPtr& rescan)
{
    const ImageModelPtr back = std::exchange(rescan->joiningBack, {}).lock();
    const bool isItsBack = back && (back->isBackOfRescan || back->frontUUID == rescan->UUID);
    if (!isItsBack || !back->isUnfinished() || imageList_.indexOf(back) < 0 || deleting_.contains(back))
        return;
    logInfo("the back %@ was taken for a re-scan that is given up; it goes with it", back->fileName);
    unlistBack(back);
}

/// The failed backs of a front that a re-scan has taken the place of go at once, as a retry or the next start would
/// take them away: made, each would be a second back beside the new scan's. Until then they would be listed as not
/// saved, and counted by a quit. One on its way goes once it has its turn.
void SKFileManager::takeBacksAwayFrom(const ImageModelPtr& front)
{
    if (!front->isFrontSide() || front->UUID.isEmpty())
        return;
    const ImageModels entries = imageList_.entries(); // Which the unlisting changes.
    for (const ImageModelPtr& back : entries) {
        if (back->isBackSide() && back->isUnfinished() && !back->isProcessing && !back->standsAlone() &&
            back->frontUUID == front->UUID && !deleting_.contains(back)) {
            logInfo("the back %@ was taken for the front %@, which a re-scan has replaced; it goes with it",
                    back->fileName, front->fileName);
            unlistBack(back);
        }
    }
}

void SKFileManager::unlistBack(const ImageModelPtr& back)
{
    back->isBackOfRescan = false;
    imageList_.remove(back);
    back->filePath.clear(); // So that work which is under way writes nothing.
    recordSoon();
}

void SKFileManager::letGoOfUnmadeRescan(const ImageModelPtr& capture)
{
    if (unmadeRescans_.removeAll(capture) == 0)
        return;
    capture->joiningBack.reset();
    recordSoon();
}

/// Out of the journal's unmade re-scans before the commit's plan is journaled, which takes it over. One that cannot be
/// put in place, as on a full disk, stays there while its pages are listed, for a retry or the next start.
void SKFileManager::commitUnmadeRescan(const ImageModelPtr& capture)
{
    unmadeRescans_.removeOne(capture);
    if (!hasPagesToReplace(capture)) {
        logInfo("the page that the re-scan of %@ was to replace has left the list; the re-scan is given up",
                capture->fileName);
        giveUpBackOf(capture);
        recordSoon();
        return;
    }
    if (putRescanInPlace(capture))
        return;
    if (hasPagesToReplace(capture)) {
        unmadeRescans_ << capture;
        recordSoon();
    } else {
        logError("the re-scan of %@ is given up", capture->fileName);
        giveUpBackOf(capture);
    }
}

void SKFileManager::appendingXPCQueueWithModel(const ImageModelPtr& capture, bool backup)
{
    if (!backup)
        record(JournalFile::BeforeProcessing);
    queue_.append(capture);
}

void SKFileManager::finishCapture(const ImageModelPtr& capture, const Status& status)
{
    // A kept re-scan that was given up on its way, or whose page has left the list, is nobody's page any more.
    bool isGivenUp = givenUpRescans_.removeAll(capture) > 0;
    if (unmadeRescans_.contains(capture)) {
        if (status && !awaitsItsBack(capture)) {
            commitUnmadeRescan(capture);
        } else if (!status && !hasPagesToReplace(capture)) {
            logInfo("the page that the failed re-scan of %@ was to replace has left the list; the re-scan is given up",
                    capture->fileName);
            unmadeRescans_.removeOne(capture);
            giveUpBackOf(capture);
            isGivenUp = true;
            recordSoon();
        } else {
            recordSoon(); // It stays journaled as failed, for the next start to make again, or waits for its back.
        }
    }
    // Joined or not, the back has had its turn: put in place before it, the front would have left it a page of its own.
    // One that failed stays listed as any page does. One that waits for its front has not had its turn: it goes with
    // the front if that is given up, and a crash before its front is made leaves the old sheet.
    const bool waitsForItsFront = !status && queue_.waitsForItsFront(*capture);
    if (!waitsForItsFront)
        capture->isBackOfRescan = false;
    const auto joined = std::ranges::find_if(
        unmadeRescans_, [&](const ImageModelPtr& rescan) { return rescan->joiningBack.lock() == capture; });
    if (joined != unmadeRescans_.end() && !waitsForItsFront) {
        const ImageModelPtr front = *joined;
        front->joiningBack.reset();
        if (std::ranges::none_of(pagesOfCapture(front), &SKImageModel::isUnfinished))
            commitUnmadeRescan(front);
        else
            recordSoon();
    }
    if (journalIsStale_)
        record(JournalFile::BeforeProcessing);
    record(JournalFile::AfterProcessing);
    emit processingCompleted(capture, status);
    // The front's failure is told.
    if (status || isGivenUp || waitsForItsFront)
        return;

    // A page that is being deleted is not marked failed, and cannot be tried again.
    QStringList names;
    for (const ImageModelPtr& page : pagesOfCapture(capture)) {
        if (page->isUnfinished() && !deleting_.contains(page))
            names << page->fileName;
    }
    if (names.isEmpty())
        return;
    logError("%@ failed: %@", names.join(", "), status.reason());
    // Where the image service ran short of memory, or stopped, the disk may be fine, and advice to check it would
    // mislead. A service that stopped is started again by the next page, so this one may simply be tried again.
    QStringList shown;
    for (const QString& name : std::as_const(names))
        shown << leftToRight(name);
    const QString listed = shown.join(", ");
    const bool isDiskFull = status.errorNumber() == ENOSPC || status.errorNumber() == EDQUOT;
    const QString notice =
        status.errorNumber() == ENOMEM
            ? localized("%@ 未能保存，拍摄的原图已保留。请关闭其他程序以释放内存，然后重试。", listed)
        : isDiskFull ? localized("%@ 未能保存：磁盘已满。拍摄的原图已保留。请在磁盘上腾出空间，然后重试。", listed)
        : isServiceStopped(status)
            ? localized("%@ 未能保存，拍摄的原图已保留。请重试。", listed)
            : localized("%@ 未能保存，拍摄的原图已保留。请检查磁盘空间和文件夹权限，然后重试。", listed);
    emit failed(withReason(notice, status));
    emit captureNotSaved();
}

void SKFileManager::retryFailedPages()
{
    ImageModels failedPages = imageList_.entries();
    failedPages.removeIf([](const ImageModelPtr& page) { return page->state != PageState::Failed; });
    for (const ImageModelPtr& page : std::as_const(failedPages)) {
        if (!QFileInfo(folderOfPage(*page)).isWritable())
            naming().freeNames(page->nameRule.value_or(SKNameRule()), 1).front().giveTo(*page);
    }
    for (const ImageModelPtr& capture : unfinishedCaptures(failedPages))
        appendingXPCQueueWithModel(capture);
    // A failed re-scan is made again, and one that is made but not in place is put there again.
    for (const ImageModelPtr& rescan : ImageModels(unmadeRescans_)) {
        const ImageModels pages = pagesOfCapture(rescan);
        if (!hasPagesToReplace(rescan) ||
            (std::ranges::none_of(pages, &SKImageModel::isUnfinished) && !awaitsItsBack(rescan)))
            commitUnmadeRescan(rescan);
        else if (std::ranges::any_of(pages, [](const ImageModelPtr& page) { return page->state == PageState::Failed; }))
            appendingXPCQueueWithModel(rescan);
    }
    emit imageList_.changed();
}

void SKFileManager::appendToRastraQueue(std::function<void()> task)
{
    queue_.appendTask(std::move(task));
}

void SKFileManager::cancelProcessingImageTasks()
{
    queue_.cancelWaiting();
    unmadeRescans_.clear();
    uncompletedImages.clear();
    restoredFront_.reset();
    imageList_.setEntries({});
    targetFolder_.setUserSelectedDirectory({});
}

bool SKFileManager::isIdle() const
{
    return queue_.isIdle() && editing_.isIdle();
}

ImageModels SKFileManager::unfinishedPages() const
{
    ImageModels pages = imageList_.entries() + restorable_.entries;
    // Those that are being deleted are journaled as deleted already.
    pages.removeIf([this](const ImageModelPtr& page) { return !page->isUnfinished() || deleting_.contains(page); });
    ImageModels rescans = unmadeRescans_;
    rescans.removeIf([this](const ImageModelPtr& rescan) { return !hasPagesToReplace(rescan); });
    return pages + pagesOfCaptures(rescans + restorable_.rescans);
}

bool SKFileManager::hasPagesToReplace(const ImageModelPtr& rescan) const
{
    return std::ranges::all_of(pagesOfCapture(rescan), [this](const ImageModelPtr& page) {
        const ImageModelPtr old = page->replaces.lock();
        return imageList_.indexOf(old) >= 0 && !deleting_.contains(old);
    });
}

Status SKFileManager::editRefusal(const ImageModelPtr& entry) const
{
    if (!entry || !entry->isFrontSide() || entry->hasBack)
        return {};
    const ImageModelPtr back = queue_.waitingBackOf(entry);
    if (!back)
        return {};
    if (back->state == PageState::Failed)
        return awaitingItsBack(localized("这张纸的反面 %@ 尚未合成到这一页。请先重试反面或将其删除，再编辑这张纸。",
                                         leftToRight(back->fileName)));
    return awaitingItsBack(
        localized("这张纸的反面 %@ 正在合成到这一页。请在它完成后再编辑这张纸。", leftToRight(back->fileName)));
}

Status SKFileManager::editRefusal(const ImageModels& entries) const
{
    // A few are told, and the others counted, so that the notice and its button stay on the screen.
    constexpr qsizetype kMostTold = 3;
    QStringList reasons;
    qsizetype untold = 0;
    for (const ImageModelPtr& entry : entries) {
        if (const Status refused = editRefusal(entry); refused)
            continue;
        else if (reasons.size() < kMostTold)
            reasons << refused.reason();
        else
            ++untold;
    }
    if (untold > 0)
        reasons << localizedCount("以及另外 %n 个", untold);
    return reasons.isEmpty() ? Status() : awaitingItsBack(reasons.join("\n\n"));
}

PageEditing::RewriteReadiness SKFileManager::prepareRewrite(const ImageModelPtr& entry)
{
    if (!entry->isFrontSide() || entry->hasBack)
        return {};
    if (Status refused = editRefusal(entry); !refused)
        return {std::move(refused)};
    const bool wasOffered = uncompletedImages.contains(entry);
    entry->hasBack = true;
    uncompletedImages.removeAll(entry);
    journalNow(entry);
    return {.undoIfNotReplaced = [this, entry, wasOffered] {
        entry->hasBack = false;
        if (wasOffered && uncompletedImages.isEmpty())
            uncompletedImages = {entry};
        journalNow(entry);
    }};
}

void SKFileManager::journalNow(const ImageModelPtr& entry)
{
    journalIsStale_ = false;
    if (Status recorded = recordNow(); !recorded)
        logError("whether the front %@ awaits its back may be lost in a crash: %@", entry->fileName, recorded.reason());
}

ImageModelPtr SKFileManager::takeFrontThatTakesNoBack()
{
    const ImageModelPtr front = std::exchange(restoredFront_, {}).lock();
    if (!front || !front->isFrontSide() || !front->hasBack || !front->backImagePath.isEmpty() || imageList_.isEmpty() ||
        imageList_.at(imageList_.size() - 1) != front || deleting_.contains(front))
        return nullptr;
    // A journal of an earlier version names no back's still of a sheet whose back has joined it; its page's file does
    // not say that it takes no back, which only an edit's does of a front without its back.
    const std::optional<PageIdentity> identity = PageIdentity::ofFile(front->filePath);
    return identity && identity->takesNoBack ? front : nullptr;
}

bool SKFileManager::awaitsItsBack(const ImageModelPtr& rescan) const
{
    const ImageModelPtr back = rescan->joiningBack.lock();
    return back && back->isUnfinished() && imageList_.indexOf(back) >= 0 && !deleting_.contains(back);
}

void SKFileManager::loadBeforeTask()
{
    RestoredList restored = std::exchange(restorable_, {});
    makeUnjournaledCapturesAgain(restored.entries, restored.dpiOfRun);
    putInsertsInTheirPlaces(restored.entries);
    ImageModels captures = unfinishedCaptures(restored.entries);
    backupUnfinishedCount_ = captures.size() + restored.rescans.size();
    // A back side that was on its way to a re-scanned front follows it, so as to join it before it takes its place.
    for (const ImageModelPtr& rescan : std::as_const(restored.rescans)) {
        if (const ImageModelPtr back = rescan->joiningBack.lock(); !back || captures.removeAll(back) == 0)
            rescan->joiningBack.reset();
    }
    if (restored.entries.isEmpty())
        return;

    SKApplication& settings = SKApplication::sharedApplication();
    settings.flatCropParamEnable = restored.flatCropParamEnable;
    settings.facingCropParamEnable = restored.facingCropParamEnable;
    const ImageModelPtr last = restored.entries.back();
    if (!restored.folder.isEmpty())
        targetFolder_.setUserSelectedDirectory(restored.folder);
    ImageModels unnamed;
    for (const ImageModelPtr& entry : restored.entries) {
        if (!entry->filePath.isEmpty())
            targetFolder_.setUserSelectedDirectory(folderOfPage(*entry));
        else
            unnamed << entry;
    }
    // A page made for a spread whose other page is on the disk goes beside that page; one of a still pair whose capture
    // record names the folder that pages went to when it came goes there, as it would have without the crash; the
    // others into the folder.
    QStringList folders;
    QHash<QString, ImageModels> unnamedIn;
    for (const ImageModelPtr& entry : std::as_const(unnamed)) {
        const ImageModelPtr partner = entry->partner();
        QString folder = partner && !partner->filePath.isEmpty() ? folderOfPage(*partner)
                                                                 : pageFolderOfCapture(entry->originalImagePath);
        if (folder.isEmpty())
            folder = targetFolder_.userSelectedDirectory();
        if (!unnamedIn.contains(folder))
            folders << folder;
        unnamedIn[folder] << entry;
    }
    for (const QString& folder : std::as_const(folders)) {
        ImageModels& pages = unnamedIn[folder];
        // Where pages are named by their time, a capture whose code was read to name it takes that name, as it would
        // have without the crash; its capture record keeps the code on its first page.
        if (SKAppTypeFeatures::getAppFeature(AppFeature::TimeStampedPageNames)) {
            for (const ImageModelPtr& page : ImageModels(pages)) {
                if (page->barName.isEmpty() || !page->filePath.isEmpty())
                    continue;
                ImageModels capture{page};
                if (const ImageModelPtr partner = page->partner(); partner && pages.contains(partner))
                    capture << partner;
                const Placement placement =
                    PageNaming(imageList_.entries() + restored.entries, folder).addedByTime(capture);
                for (qsizetype i = 0; i < capture.size(); ++i)
                    placement.names[i].giveTo(*capture[i]);
            }
            pages.removeIf([](const ImageModelPtr& page) { return !page->filePath.isEmpty(); });
        }
        const PageNaming named(imageList_.entries() + restored.entries, folder);
        const Placement placement = named.added(pages.size(), settings.nameRule.get());
        for (qsizetype i = 0; i < pages.size(); ++i)
            placement.names[i].giveTo(*pages[i]);
    }
    putInOrderOfNames(restored.entries, restored.inOrderOfNames);
    // The next scans go on where the last page is.
    targetFolder_.setUserSelectedDirectory(folderOfPage(*last));
    if (last->isFrontSide() && !last->hasBack)
        uncompletedImages = {last};
    if (last->isFrontSide() && last->backImagePath.isEmpty())
        restoredFront_ = last;
    imageList_.insert(imageList_.size(), restored.entries);
    for (const ImageModelPtr& capture : captures)
        appendingXPCQueueWithModel(capture, true);
    // Behind the pages, as they were when the quit came; each is journaled until it is committed.
    for (const ImageModelPtr& rescan : std::as_const(restored.rescans)) {
        unmadeRescans_ << rescan;
        appendingXPCQueueWithModel(rescan, true);
        if (const ImageModelPtr back = rescan->joiningBack.lock())
            appendingXPCQueueWithModel(back, true);
    }
    if (!restored.rescans.isEmpty())
        record(JournalFile::BeforeProcessing);
}

QString SKFileManager::takeLostListNotice()
{
    if (!std::exchange(isLostListToBeTold_, false))
        return {};
    QStringList notice{localized("上次的工作未能恢复：程序意外退出，而它的恢复记录已损坏。")};
    if (!journal_.damagedCopies().isEmpty())
        notice << localized("损坏的记录已另存于 %@。", leftToRight(journal_.damagedCopies()));
    if (hasPendingTasks())
        notice << localized("该次工作的拍摄仍在 %@ 中，可以重新处理为页面。", leftToRight(appHomeDirectory()));
    return notice.join(u'\n');
}

QString SKFileManager::takeUnreadableStillsNotice()
{
    const QList<LeftOutFile> stills = std::exchange(unreadableStills_, {});
    if (stills.isEmpty())
        return {};
    QStringList files;
    for (const LeftOutFile& still : stills)
        files << localized("%@：%@", leftToRight(still.name), describeImportFault(still.fault));
    return localized("上次工作的以下拍摄无法读取，不能恢复为页面：") + u'\n' + listedForWarning(files);
}

QString SKFileManager::takeLostPagesNotice()
{
    QStringList pages;
    for (const QString& page : std::exchange(lostPages_, {}))
        pages << leftToRight(page);
    for (const QString& page : std::exchange(pagesWithoutTheirOther_, {}))
        pages << formatText(localized("与 %@ 同一对开页的另一页"), leftToRight(page));
    if (pages.isEmpty())
        return {};
    return localized("上次工作的以下页面已不在磁盘上，也无法重新生成：") + u'\n' + listedForWarning(pages);
}

void SKFileManager::restoreNoticesTold()
{
    if (!hasPendingTasks())
        record(JournalFile::BeforeProcessing);
}

void SKFileManager::declineBeforeTask()
{
    trashStills(stillsGivenUp());
    forgetRestorable();
}

void SKFileManager::declineBeforeTask(QObject* context, std::function<void()> done)
{
    homeQueue_.run(
        this,
        [stills = stillsGivenUp()] {
            trashStills(stills);
            return true;
        },
        [this, context = QPointer(context), done = std::move(done)](bool) {
            forgetRestorable();
            if (context && done)
                done();
        });
}

/// They go where deleted pages go, and the journal names them as used, so that they are offered no more.
QStringList SKFileManager::stillsGivenUp() const
{
    QStringList givenUp;
    for (const ImageModelPtr& capture : unfinishedCaptures(restorable_.entries) + restorable_.rescans)
        givenUp << capture->originalImagePath << capture->laserImagePath << captureRecordOf(capture->originalImagePath);
    givenUp.removeDuplicates();
    givenUp.removeIf([](const QString& path) { return !isStill(path); });
    return givenUp;
}

void SKFileManager::trashStills(const QStringList& stills)
{
    for (const QString& still : stills) {
        if (const Status moved = deleteFileWithPath(still, true); !moved)
            logError("the given-up still %@ stays in the home folder: %@", still, moved.reason());
    }
}

void SKFileManager::forgetRestorable()
{
    restorable_ = {};
    record(JournalFile::BeforeProcessing);
}

ImportProgress SKFileManager::onMainThread(QObject* context, Progress progress)
{
    return [context = QPointer(context), progress = std::move(progress)](qsizetype count, qsizetype index) {
        if (progress)
            postToMainThread(context, [=] { progress(count, index + 1); });
    };
}

void SKFileManager::importFolder(const QString& folder, QObject* context, Progress progress, std::function<void()> done)
{
    ImageModels unfinished = imageList_.entries();
    unfinished.removeIf([](const ImageModelPtr& entry) { return !entry->isUnfinished(); });
    for (const ImageModelPtr& entry : std::as_const(unfinished)) {
        if (const ImageModelPtr partner = entry->partner(); partner && !partner->isUnfinished())
            entry->loosenPair();
    }
    imageList_.setEntries(unfinished);
    targetFolder_.setUserSelectedDirectory(folder);
    const int import = ++folderImports_;

    // With the one path of each file.
    using ReadFolder = std::pair<FolderContents, QStringList>;
    const auto read = [folder, report = onMainThread(context, std::move(progress))] {
        removeStaleTemporaryFiles(folder);
        FolderContents contents = readDirectoryAtPath(folder, report);
        QStringList identities;
        for (const ImageModelPtr& entry : std::as_const(contents.entries))
            identities << fileIdentity(entry->filePath);
        return ReadFolder(std::move(contents), std::move(identities));
    };
    importQueue_.run(this, read, [this, import, context = QPointer(context), done = std::move(done)](ReadFolder given) {
        // A folder chosen since has taken this one's place: its pictures would join that list as if written meanwhile.
        if (import != folderImports_) {
            if (context && done)
                done();
            return;
        }
        auto& [contents, identities] = given;
        tellWhatWasLeftOut(contents);
        // A page that was written meanwhile is listed already, also where the folder was chosen by another path, as
        // through a link to it.
        QSet<QString> listed;
        for (const ImageModelPtr& entry : imageList_.entries())
            listed << fileIdentity(entry->filePath);
        ImageModels entries;
        for (qsizetype index = 0; index < contents.entries.size(); ++index) {
            if (!listed.contains(identities[index]))
                entries << contents.entries[index];
        }
        entries += imageList_.entries();
        reorderFileList(entries);
        imageList_.previewRow = -1;
        imageList_.setEntries(std::move(entries));
        if (context && done)
            done();
    });
}

void SKFileManager::importFiles(const QStringList& files, QObject* context, Progress progress,
                                std::function<void()> done)
{
    QStringList listedPaths;
    for (const ImageModelPtr& entry : imageList_.entries())
        listedPaths << entry->filePath;
    const auto read = [files, listedPaths, report = onMainThread(context, std::move(progress))] {
        // Also by another path, through a link to its folder.
        QSet<QString> listed;
        for (const QString& path : listedPaths)
            listed << fileIdentity(path);
        QStringList unlisted = files;
        unlisted.removeIf([&](const QString& path) { return listed.contains(fileIdentity(path)); });
        return readFilesAtPaths(unlisted, report);
    };
    importQueue_.run(this, read, [this, context = QPointer(context), done = std::move(done)](FolderContents contents) {
        tellWhatWasLeftOut(contents);
        QSet<QString> listed;
        for (const ImageModelPtr& entry : imageList_.entries())
            listed << entry->filePath;
        // Listed meanwhile, by a scan or an earlier import.
        contents.entries.removeIf([&](const ImageModelPtr& entry) { return listed.contains(entry->filePath); });
        imageList_.insert(imageList_.size(), contents.entries);
        linkPairs(imageList_.entries());
        if (context && done)
            done();
    });
}

void SKFileManager::tellWhatWasLeftOut(const FolderContents& contents)
{
    if (!contents.listing)
        emit failed(contents.listing.reason());
    if (contents.leftOut.isEmpty())
        return;
    QStringList files;
    for (const LeftOutFile& file : contents.leftOut)
        files << localized("%@：%@", leftToRight(file.name), describeImportFault(file.fault));
    QStringList lines{
        localized("已导入 %d 个文件，%d 个文件未导入。", contents.entries.size(), contents.leftOut.size()),
        listedForWarning(files)};
    if (std::ranges::count(contents.leftOut, ImportFault::NotJpeg, &LeftOutFile::fault) > 0)
        lines << localized("只能导入 JPEG 文件。");
    emit failed(lines.join(u'\n'));
}

void SKFileManager::insertLocalImages(const QStringList& files, qsizetype index, bool append, QObject* context,
                                      Progress progress, std::function<void()> done)
{
    // Copied first and named afterwards: a file may itself be among those that are renumbered.
    const auto copy = [files, folder = targetFolder_.userSelectedDirectory(),
                       report = onMainThread(context, std::move(progress))] {
        // What an insert that a run's end cut short had staged here: nothing else would take it away.
        removeStaleTemporaryFiles(folder);
        QList<std::pair<QString, StagedPage>> copies;
        for (const QString& file : files) {
            const ImportFault fault = importFaultOf(file);
            copies.append({file, fault == ImportFault::None ? stageCopy(file, folder)
                                                            : StagedPage{Status::failure(describeImportFault(fault))}});
            report(files.size(), copies.size() - 1);
        }
        return copies;
    };
    const auto insert = [this, index, append, anchor = imageList_.at(index), listed = imageList_.entries(),
                         context = QPointer(context),
                         done = std::move(done)](const QList<std::pair<QString, StagedPage>>& copies) {
        // The pages behind are renumbered once no deleted page's file is on its way out.
        whenRemovalsMade(this, [=, this] {
            const auto [row, isAfter] = anchor ? placeBy(anchor, listed, append) : std::pair{index, append};
            insertCopies(copies, row, isAfter);
            if (context && done)
                done();
        });
    };
    importQueue_.run(this, copy, insert);
}

std::pair<qsizetype, bool> SKFileManager::placeBy(const ImageModelPtr& anchor, const ImageModels& listed,
                                                  bool append) const
{
    if (const qsizetype row = imageList_.indexOf(anchor); row >= 0)
        return {row, append};
    const qsizetype was = listed.indexOf(anchor);
    for (qsizetype next = was + 1; next > 0 && next < listed.size(); ++next) {
        if (const qsizetype row = imageList_.indexOf(listed[next]); row >= 0)
            return {row, false};
    }
    for (qsizetype previous = was - 1; previous >= 0; --previous) {
        if (const qsizetype row = imageList_.indexOf(listed[previous]); row >= 0)
            return {row, true};
    }
    return {0, false};
}

void SKFileManager::insertCopies(const QList<std::pair<QString, StagedPage>>& copies, qsizetype index, bool append)
{
    const qsizetype count = std::ranges::count_if(copies, [](const auto& copy) { return bool(copy.second.status); });
    const Placement placement = count ? makeRoom(count, index, append) : Placement();
    ImageModels entries;
    QStringList problems;
    qsizetype next = 0;
    for (const auto& [file, staged] : copies) {
        const PageName name = staged.status ? placement.names[next++] : PageName();
        const Status named =
            staged.status ? staged.file->commitAs(name.path, IfExists::Fail, FolderFlush::Later) : staged.status;
        if (!named) {
            problems << localized("%@：%@", leftToRight(QFileInfo(file).fileName()), named.reason());
            continue;
        }
        entries << SKImageModel::initWithPath(name.path);
        entries.back()->nameRule = name.rule;
        journal_.flushFolderFirst(folderOfPage(*entries.back()));
    }
    imageList_.insert(placement.row, entries);
    if (!problems.isEmpty())
        emit failed(localized("以下文件无法复制，未被插入：") + u'\n' + listedForWarning(problems));
}

Status SKFileManager::renameImageModels(const QList<Renaming>& renamings)
{
    // A file moved under its removal would stay in its folder, and another page's file that took its name would go.
    fileRemovals_.finishUnderWay();
    Status renamed = renameFiles(imageList_.entries(), renamings, planRecorder());
    if (!renamings.isEmpty())
        emit imageList_.changed();
    return renamed;
}

Status SKFileManager::renameImageModle(const ImageModelPtr& entry, const QString& newName)
{
    const QString path = targetFolder_.userSelectedDirectory() + u'/' + newName;
    const bool isHeld =
        path != entry->filePath && std::ranges::count(imageList_.entries(), path, &SKImageModel::filePath) > 0;
    if (!isPlainFileName(newName) || isHeld)
        return Status::failure(localized("不能使用文件名 %@。", leftToRight(newName)));
    return renameImageModels({{entry, {path, SKNameRule::getNameRuleFromName(newName)}}});
}

Status SKFileManager::deleteImageModel(const ImageModelPtr& entry, bool isMoveTrash)
{
    // The reference may point into the list, which the deletion changes.
    const ImageModelPtr held = entry; // NOLINT(performance-unnecessary-copy-initialization)
    // What lies at the path of an entry that has left the list, or that has no file yet, is not its own.
    const bool isPage = imageList_.indexOf(held) >= 0;
    const bool isListed = isPage || videoAndImageList_.indexOf(held) >= 0;
    const qint64 sequence = isListed ? journalAsDeleted({held}, isMoveTrash) : 0;
    // Without a journal that has it as deleted, a crash would make the page again of its still, once its file is gone,
    // or while it is unlisted still unmade.
    if (const Status journaled = isPage ? waitUntilDeletionJournaled(sequence) : Status(); !journaled) {
        keepUndeletedImageModel(held);
        return Status::failure(deletionNotJournaled() + u'\n' + leftToRight(held->fileName));
    }
    if (isListed && !held->isUnfinished()) {
        if (Status deleted = deleteFileOf(held, isMoveTrash); !deleted) {
            keepUndeletedImageModel(held);
            return deleted;
        }
    }
    unlistDeletedImageModel(held);
    return {};
}

void SKFileManager::unlistDeletedImageModel(const ImageModelPtr& entry)
{
    const ImageModelPtr held = entry; // NOLINT(performance-unnecessary-copy-initialization)
    keepNamingTrashedPage(held);
    deleting_.removeAll(held);
    deletingRecordings_.removeAll(held);
    letBacksStandAloneOf(held);
    takeBacksAlongWith(held);
    std::erase_if(backsLeftAlone_, [&](const auto& left) { return left.second.lock() == held; });
    std::erase_if(backsGoingWith_, [&](const auto& going) {
        if (going.second.lock() != held)
            return false;
        if (const ImageModelPtr back = going.first.lock()) {
            deleting_.removeAll(back);
            if (imageList_.indexOf(back) >= 0) {
                logInfo("the back %@ goes with its front %@, which is deleted", back->fileName, held->fileName);
                unlistBack(back);
            }
        }
        return true;
    });
    // The journal stops naming the file once its removal is on the disk: after a power cut the file would be back,
    // unlisted.
    if (imageList_.indexOf(held) >= 0 && !held->filePath.isEmpty())
        journal_.flushFolderFirst(folderOfPage(*held));
    imageList_.remove(held);
    videoAndImageList_.remove(held);
    held->filePath.clear(); // So that work which is under way writes nothing.
    for (const ImageModelPtr& rescan : std::as_const(unmadeRescans_)) {
        if (!hasPagesToReplace(rescan))
            giveUpBackOf(rescan);
    }
    tellIfDeletionsEnded();
}

qint64 SKFileManager::journalAsDeleted(const ImageModels& entries, bool isMoveTrash)
{
    QSet<const SKImageModel*> wereDeleting;
    for (const ImageModelPtr& entry : std::as_const(deleting_))
        wereDeleting << entry.get();
    for (const ImageModelPtr& entry : entries) {
        if (imageList_.indexOf(entry) < 0) {
            // A quit waits for them as for pages, or those still to go stay in their folder.
            if (videoAndImageList_.indexOf(entry) >= 0 && !deletingRecordings_.contains(entry))
                deletingRecordings_ << entry;
            continue;
        }
        if (!deleting_.contains(entry)) {
            deleting_ << entry;
            if (isMoveTrash)
                deletingToTrash_.insert(entry.get());
            else
                deletingToTrash_.remove(entry.get());
            letBacksStandAloneOf(entry);
            takeBacksAlongWith(entry);
        } else {
            // A back that was going with its front is deleted in its own right: a front whose file stays does not take
            // it back, or the journal would list it again until its own turn.
            std::erase_if(backsGoingWith_, [&](const auto& going) { return going.first.lock() == entry; });
        }
    }
    record(JournalFile::BeforeProcessing);
    const qint64 recorded = journal_.lastSequence();
    QHash<const SKImageModel*, qint64> sequences;
    for (const ImageModelPtr& entry : std::as_const(deleting_))
        sequences[entry.get()] =
            wereDeleting.contains(entry.get()) ? deletedFromSequence_.value(entry.get(), recorded) : recorded;
    deletedFromSequence_ = std::move(sequences);
    qint64 sequence = 0;
    for (const ImageModelPtr& entry : entries)
        sequence = std::max(sequence, deletedFromSequence_.value(entry.get(), 0));
    return sequence;
}

/// The user deletes a front alone: its back, an entry of its own that is not yet joined, is a page that the user did
/// not delete, and stays one where it is listed, also where the user has moved it away from its front. It names itself
/// from then on, as no front does, so that neither a retry nor the next start joins it to another sheet, nor takes it
/// for half of a sheet that is gone. The back of a re-scan, listed at the end of the book, goes with its front, also
/// where the user has moved it next to that front; so does one of a journal of the version before, which says only of
/// a listed front's back which it is, where it is not listed directly behind it. A journal of an earlier version, which
/// says neither, is read as of listed fronts.
void SKFileManager::letBacksStandAloneOf(const ImageModelPtr& front)
{
    const qsizetype row = imageList_.indexOf(front);
    if (!front->isFrontSide() || row < 0)
        return;
    const ImageModels& entries = imageList_.entries();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        const ImageModelPtr& back = entries[index];
        if (back->isBackSide() && back->isUnfinished() && !back->isBackOfRescan && back->frontUUID == front->UUID &&
            (back->frontWasListed || (!back->frontWasRescanned && index == row + 1))) {
            back->frontUUID = back->UUID;
            backsLeftAlone_.emplace_back(back, front);
        }
    }
}

/// The backs that are to join the front that the user deletes alone and that do not stay pages of their own, as that of
/// a re-scan, go with it: a retry or the next start would take them away, and until then they would be listed as not
/// saved, and counted by a quit. They are journaled as deleted with the front, and leave the list with it.
void SKFileManager::takeBacksAlongWith(const ImageModelPtr& front)
{
    if (!front->isFrontSide() || front->UUID.isEmpty() || imageList_.indexOf(front) < 0)
        return;
    for (const ImageModelPtr& back : imageList_.entries()) {
        if (back->isBackSide() && back->isUnfinished() && !back->standsAlone() && back->frontUUID == front->UUID &&
            !deleting_.contains(back)) {
            deleting_ << back;
            backsGoingWith_.emplace_back(back, front);
        }
    }
}

void SKFileManager::keepUndeletedImageModel(const ImageModelPtr& entry)
{
    // Listed again, it is in no journal's list until the next: one from before its deletion would let a page of it be
    // put in place while the journal on the disk still names it as being deleted, which the next start finishes.
    const bool wasDeleting = deleting_.removeAll(entry) > 0;
    entry->journaledIn = 0;
    // The backs that were to go with it are its own again. One that had its turn in the queue meanwhile, and was passed
    // over as one that is being deleted, has it again.
    std::erase_if(backsGoingWith_, [&](const auto& going) {
        const ImageModelPtr back = going.first.lock();
        if (going.second.lock() != entry)
            return false;
        if (!back || deleting_.removeAll(back) == 0)
            return true;
        back->journaledIn = 0;
        if (imageList_.indexOf(back) >= 0 && !back->isProcessing && back->state == PageState::Waiting)
            appendingXPCQueueWithModel(back, true);
        return true;
    });
    // Its file stays, and so does the sheet: the backs that were let go of it join it again.
    std::erase_if(backsLeftAlone_, [&](const auto& left) {
        const ImageModelPtr back = left.first.lock();
        if (left.second.lock() != entry)
            return false;
        if (back && back->frontUUID == back->UUID)
            back->frontUUID = entry->UUID;
        return true;
    });
    trashedAs_.remove(entry.get());
    if (wasDeleting)
        recordSoon();
    deletingRecordings_.removeAll(entry);
    tellIfDeletionsEnded();
}

void SKFileManager::whenDeletionsEnd(QObject* context, std::function<void()> callback)
{
    deletionsEnd_.emplace_back(context, std::move(callback));
    tellIfDeletionsEnded();
}

void SKFileManager::tellFilesKeptTo(QObject* receiver, std::function<void(const QStringList& names)> take)
{
    filesKeptReceiver_ = receiver;
    takeFilesKept_ = std::move(take);
}

bool SKFileManager::handOverFilesKept(const QStringList& names)
{
    if (!filesKeptReceiver_)
        return false;
    takeFilesKept_(names);
    return true;
}

void SKFileManager::tellIfDeletionsEnded()
{
    if (hasDeletionsUnderWay())
        return;
    for (auto& [context, callback] : std::exchange(deletionsEnd_, {}))
        postToMainThread(context, std::move(callback));
}

void SKFileManager::waitUntilJournaled()
{
    std::ignore = journal_.waitUntilWritten();
}

Status SKFileManager::waitUntilDeletionJournaled(qint64 sequence)
{
    const Status written = journal_.waitUntilWrittenUpTo(sequence);
    if (!written)
        logError("the deletion is not journaled, and the files stay: %@", written.reason());
    return written;
}

QString SKFileManager::deletionNotJournaled()
{
    return localized("无法保存恢复记录，以下文件未删除，仍保留在列表中。请检查磁盘空间：");
}

Status SKFileManager::deleteFileOf(const ImageModelPtr& entry, bool isMoveTrash)
{
    QString trashedAs;
    Status deleted = FileRemovals::removeNow(entry->filePath, isMoveTrash, trashedAs);
    noteTrashed(entry, deleted, trashedAs);
    return deleted;
}

void SKFileManager::deleteFileInTurn(const ImageModelPtr& entry, bool isMoveTrash, WorkQueue& queue,
                                     std::function<void(const Status&)> done)
{
    fileRemovals_.remove(entry->filePath, isMoveTrash, queue,
                         [this, entry, done = std::move(done)](const Status& deleted, const QString& trashedAs) {
                             noteTrashed(entry, deleted, trashedAs);
                             done(deleted);
                         });
}

void SKFileManager::noteTrashed(const ImageModelPtr& entry, const Status& deleted, const QString& trashedAs)
{
    if (deleted && !trashedAs.isEmpty() && deleting_.contains(entry))
        trashedAs_.insert(entry.get(), trashedAs);
}

/// A page whose file has gone to the Trash leaves the list, but the journal names its deletion, with where the Trash
/// keeps the file, until one that does so is on the disk: a start after a crash before then tells from the Trash
/// whether the user has put the file back. Without that journal, it finishes the deletion as it was asked for.
void SKFileManager::keepNamingTrashedPage(const ImageModelPtr& entry)
{
    const QString trashedAs = trashedAs_.take(entry.get());
    const qsizetype row = imageList_.indexOf(entry);
    if (trashedAs.isEmpty() || row < 0 || entry->isUnfinished())
        return;
    const ImageModels before = imageList_.entries().first(row);
    const qsizetype listed =
        std::ranges::count_if(before, [this](const ImageModelPtr& other) { return !deleting_.contains(other); });
    trashedPages_.append({++trashedPagesCounted_,
                          {listed, *entry, true, false, trashedAs},
                          entry,
                          before.isEmpty() ? nullptr : before.back()});
}

Status SKFileManager::deleteFileWithPath(const QString& path, bool isMoveTrash)
{
    Status deleted = isMoveTrash ? moveToTrash(path) : removeFile(path);
    if (!deleted)
        logError("Unable to delete file: %@", deleted.reason());
    return deleted;
}

bool SKFileManager::isUsedStill(const QString& path) const
{
    return isStill(path) && knownStills_.contains(originalStillOf(path));
}

void SKFileManager::deleteJournalsAndUsedStills()
{
    endEmptyingHome(emptyFolder(appHomeDirectory(), beginEmptyingHome(true)), true);
}

void SKFileManager::deleteAllCache()
{
    endEmptyingHome(emptyFolder(appHomeDirectory(), beginEmptyingHome(false)), false);
}

void SKFileManager::emptyHomeFolder(bool isRelaunch, QObject* context, std::function<void()> done)
{
    homeLeft_ = std::make_shared<std::atomic<bool>>(false);
    const auto keep = [isLeft = homeLeft_, keeps = beginEmptyingHome(isRelaunch)](const QString& path) {
        return *isLeft || keeps(path);
    };
    // The journals go here too, last: on the main thread, a disk that held one held the window, and the second quit
    // that leaves the folder with it. Once left, they stay to name the stills that are used up, which the folder may
    // still hold.
    homeQueue_.run(
        this,
        [this, keep, isRelaunch, isLeft = homeLeft_] {
            endEmptyingHome(emptyFolder(appHomeDirectory(), keep), isRelaunch, [isLeft] { return bool(*isLeft); });
            return true;
        },
        [isLeft = homeLeft_, context = QPointer(context), done = std::move(done)](bool) {
            if (!*isLeft && context && done)
                done();
        });
}

void SKFileManager::leaveHomeFolder()
{
    *homeLeft_ = true;
}

std::function<bool(const QString& path)> SKFileManager::beginEmptyingHome(bool isRelaunch)
{
    unmadeRescans_.clear();
    if (!isRelaunch)
        queue_.cancelWaiting();
    journal_.close();
    const auto isUsed = [known = knownStills_](const QString& path) {
        return isStill(path) && known.contains(originalStillOf(path));
    };
    if (isRelaunch)
        return [isUsed](const QString& path) { return !isUsed(path); };
    // What is left of a pair without its original, a capture record above all, could only mislead a later pair that
    // takes its name.
    return [isUsed, journals = journal_.paths()](const QString& path) {
        const bool isOfNoPage = isStill(path) && !isUsed(path) && QFileInfo::exists(originalStillOf(path));
        return isOfNoPage || journals.contains(QDir::cleanPath(path));
    };
}

void SKFileManager::endEmptyingHome(const Status& emptied, bool isRelaunch, const std::function<bool()>& isLeft)
{
    if (isLeft && isLeft())
        return;
    if (!emptied) {
        if (isRelaunch)
            logWarning("cannot remove the used stills, and the journals stay: %@", emptied.reason());
        else
            logWarning("cannot empty the home folder, and the journals stay: %@", emptied.reason());
        return;
    }
    journal_.remove(isLeft);
}

} // namespace skrim
