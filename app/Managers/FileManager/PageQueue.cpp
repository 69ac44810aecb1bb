#include "app/Managers/FileManager/PageQueue.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/CombineSides.h"
#include "app/Managers/FileManager/PageNaming.h"
#include "platform/Log.h"

#include <QFileInfo>

#include <future>

namespace skrim {

struct PageQueue::Job {
    enum class Kind {
        Pages,
        FrontSide,
        BackSide,      ///< To be merged; the one page to write is its front.
        CombinedSheet, ///< Both sides are in the work file already; only the page's file was lost.
    };

    Kind kind = Kind::Pages;
    PageParamModel request;
    std::optional<QSize> calibrationSize;
    std::vector<SKImageModel> pages;
    int compressionQuality = 0;
    QImage canvas;
    /// A snapshot that names the pages of the capture and those to be written.
    qint64 journaledIn = 0;
};

struct PageQueue::Outcome {
    Status status;
    std::optional<PageParamModel> reply;
    std::vector<StagedPage> pages;
    QImage canvas;
};

namespace {

bool awaitsItsBack(const ImageModelPtr& entry)
{
    return entry && entry->isFrontSide() && !entry->hasBack && !entry->isUnfinished() && !entry->filePath.isEmpty();
}

std::vector<StagedPage> stageSideBySide(const std::vector<SKImageModel>& pages, int compressionQuality)
{
    std::vector<std::future<StagedPage>> staging;
    staging.reserve(pages.size());
    for (const SKImageModel& page : pages)
        staging.push_back(std::async(std::launch::async, [&] { return stagePage(page, {}, compressionQuality); }));
    std::vector<StagedPage> staged;
    staged.reserve(staging.size());
    for (std::future<StagedPage>& page : staging)
        staged.push_back(page.get());
    return staged;
}

} // namespace

PageQueue::PageQueue(DocumentList& list, TaskJournal& journal, PageProcessor processor,
                     std::function<bool(const ImageModelPtr&)> isLeaving, std::function<Status()> journalNow,
                     std::function<qint64(const ImageModels&)> journaledIn)
    : list_(list), journal_(journal), processor_(std::move(processor)), isLeaving_(std::move(isLeaving)),
      journalNow_(std::move(journalNow)), journaledIn_(std::move(journaledIn))
{
}

void PageQueue::append(const ImageModelPtr& capture)
{
    for (const ImageModelPtr& page : pagesOfCapture(capture)) {
        if (page->isUnfinished()) {
            page->state = PageState::Waiting;
            page->isProcessing = true;
        }
    }
    std::erase_if(rescanFronts_, [](const std::weak_ptr<SKImageModel>& front) { return front.expired(); });
    if (capture->isFrontSide() && !capture->replaces.expired())
        rescanFronts_.push_back(capture);
    // The partner is held too: the user may delete the half that owns it.
    enqueue({capture, [this, halves = withPartner(capture)] {
                 const bool wasDeleted = halves.front()->filePath.isEmpty() && !halves.front()->partner();
                 startCapture(wasDeleted ? halves.back() : halves.front());
             }});
}

void PageQueue::appendTask(std::function<void()> task)
{
    enqueue({nullptr, [this, task = std::move(task)] {
                 rastraQueue_.post(task);
                 rastraQueue_.post(
                     [this, self = QPointer<QObject>(this)] { postToMainThread(self, [this] { startNext(); }); });
             }});
}

void PageQueue::cancelWaiting()
{
    waiting_.clear();
}

void PageQueue::enqueue(Waiting waiting)
{
    waiting_.push_back(std::move(waiting));
    if (!std::exchange(running_, true))
        postToMainThread(this, [this] { startNext(); });
}

void PageQueue::startNext()
{
    running_ = !waiting_.empty();
    if (!running_)
        return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    // A back goes behind its front, which a retry may have queued after it.
    if (next.capture && next.capture->isBackSide() && isWaiting(unmadeFrontOf(*next.capture))) {
        waiting_.push_back(std::move(next));
        return postToMainThread(this, [this] { startNext(); });
    }
    next.start();
}

bool PageQueue::isWaiting(const ImageModelPtr& capture) const
{
    return capture && std::ranges::any_of(waiting_, [&](const Waiting& waiting) { return waiting.capture == capture; });
}

/// The front that the back names, or, for one that names none, as in a journal of an earlier version, the entry before
/// it, whatever was processed in between: a back may be tried again much later. Only a front that is being scanned
/// again is not in the list. A front that is being deleted takes no back.
ImageModelPtr PageQueue::frontFor(const ImageModelPtr& back) const
{
    if (back->standsAlone())
        return nullptr;
    ImageModelPtr front = back->frontUUID.isEmpty() ? combineSidesModel_.lock() : frontNamedBy(*back);
    if (back->frontUUID.isEmpty() && (!front || front->replaces.expired()))
        front = list_.at(list_.indexOf(back) - 1);
    return awaitsItsBack(front) && !isLeaving_(front) ? front : nullptr;
}

/// The front that the back was taken for: listed, or a re-scan still to take its sheet's place or in it by now, as
/// after a failure of the back. None once it has left the list, or has been scanned again itself.
ImageModelPtr PageQueue::frontNamedBy(const SKImageModel& back) const
{
    for (const std::weak_ptr<SKImageModel>& queued : rescanFronts_) {
        const ImageModelPtr front = queued.lock();
        if (front && front->UUID == back.frontUUID && !front->replaces.expired())
            return front;
    }
    const ImageModels& entries = list_.entries();
    const auto listed = std::ranges::find_if(
        entries, [&](const ImageModelPtr& entry) { return entry->isFrontSide() && entry->UUID == back.frontUUID; });
    return listed != entries.end() ? *listed : nullptr;
}

ImageModelPtr PageQueue::waitingBackOf(const ImageModelPtr& front) const
{
    const ImageModels& entries = list_.entries();
    const auto back = std::ranges::find_if(entries, [&](const ImageModelPtr& entry) {
        return entry->isBackSide() && entry->isUnfinished() && !isLeaving_(entry) && frontFor(entry) == front;
    });
    return back != entries.end() ? *back : nullptr;
}

ImageModelPtr PageQueue::unmadeFrontOf(const SKImageModel& back) const
{
    if (back.frontUUID.isEmpty())
        return nullptr;
    const ImageModelPtr front = frontNamedBy(back);
    return front && front->isUnfinished() && !front->filePath.isEmpty() && !isLeaving_(front) ? front : nullptr;
}

void PageQueue::startCapture(const ImageModelPtr& capture)
{
    emit started(capture);
    // Made alone, it would be a page of its own beside a sheet with a white half. It is tried again with its front.
    if (capture->isBackSide() && unmadeFrontOf(*capture))
        return finishCapture(capture, {}, {Status::failure(localized("重扫的页面未能处理。"))});
    if (capture->isBackSide() && !capture->frontUUID.isEmpty() && !capture->standsAlone() && !frontNamedBy(*capture)) {
        emit frontHasLeft(capture);
        return finishCapture(capture, {}, {});
    }
    Job job{.request = capture->loadParamFromImageModel(),
            .compressionQuality = SKApplication::sharedApplication().compressionQuality()};
    logDebug("Page Mode: %ld, Color Mode: %ld", job.request.processMode, job.request.colorModel);
    logDebug("Curved Method: %d", job.request.curedMethod);
    if (capture->imageProcessingMethod == SKImageProcessingMethod::FacingPages)
        job.calibrationSize = calibrationSizeOf(*capture);

    // A half that is on the disk already may have been edited since.
    ImageModels targets = pagesOfCapture(capture);
    targets.removeIf([this](const ImageModelPtr& page) { return !page->isUnfinished() || isLeaving_(page); });
    if (targets.isEmpty())
        return finishCapture(capture, {}, {});

    if (capture->isFrontSide()) {
        logDebug("正反面合成 -- 正面");
        capture->hasBack = capture->hasBack && QFileInfo::exists(capture->workPath);
        job.kind = capture->hasBack ? Job::Kind::CombinedSheet : Job::Kind::FrontSide;
        combineSidesModel_ = capture;
        combineSidesContext_ = {};
    } else if (const ImageModelPtr front = capture->isBackSide() ? frontFor(capture) : nullptr) {
        logDebug("正反面合成 -- 反面");
        job.kind = Job::Kind::BackSide;
        // Taken for this front, it keeps to it: tried again after a failure, it joins it wherever it stands by then.
        if (capture->frontUUID.isEmpty()) {
            capture->frontUUID = front->UUID;
            capture->frontWasListed = front->replaces.expired();
            capture->frontWasRescanned = !capture->frontWasListed;
        }
        if (front == combineSidesModel_.lock())
            job.canvas = std::exchange(combineSidesContext_, {});
        targets = {front};
    }
    for (const ImageModelPtr& page : std::as_const(targets))
        job.pages.push_back(*page);
    if (job.kind == Job::Kind::BackSide) {
        // The front's now describe the whole sheet.
        job.pages.front().experienceDPI = capture->experienceDPI;
        job.pages.front().backImagePath = capture->originalImagePath;
    }
    job.journaledIn = journaledIn_(withPartner(capture) + targets);

    rastraQueue_.run(
        this, [this, job = std::move(job)]() mutable { return work(std::move(job)); },
        [this, capture, targets](Outcome outcome) { finishCapture(capture, targets, std::move(outcome)); });
}

PageQueue::Outcome PageQueue::work(Job job)
try {
    Outcome outcome;
    if (job.kind != Job::Kind::CombinedSheet) {
        outcome.status = processPage(processor_, job.request, job.calibrationSize);
        if (outcome.status)
            outcome.reply = job.request;
    }
    if (outcome.status && (job.kind == Job::Kind::FrontSide || job.kind == Job::Kind::BackSide)) {
        const bool isFront = job.kind == Job::Kind::FrontSide;
        outcome.status = drawCombineSidesWithModel(job.pages.front(), job.request.colorModeOut, isFront, job.canvas);
        if (isFront)
            outcome.canvas = job.canvas;
    }
    // A file must not appear before the journal on the disk knows whose it is, or a crash would leave it in a folder
    // that the next start does not know of. The journals of the pages before it need not be there yet.
    std::ignore = journal_.waitUntilWrittenUpTo(job.journaledIn);
    if (outcome.status)
        outcome.pages = stageSideBySide(job.pages, job.compressionQuality);
    return outcome;
} catch (const std::exception& error) {
    return {Status::failure(error.what())};
}

void PageQueue::finishCapture(const ImageModelPtr& capture, const ImageModels& targets, Outcome outcome)
{
    const bool joinsItsFront = capture->isBackSide() && !targets.isEmpty() && targets.front() != capture;
    const auto isGoing = [this](const ImageModelPtr& side) { return side->filePath.isEmpty() || isLeaving_(side); };
    // A front that a re-scan has replaced meanwhile has left the list, and its path is the re-scan's file by now.
    const auto hasBeenReplaced = [this](const ImageModelPtr& front) {
        return list_.indexOf(front) < 0 && front->replaces.expired();
    };
    // One side is deleted meanwhile, and the other stays a page of its own; or the front has been replaced, and the
    // back goes with it.
    if (joinsItsFront && (isGoing(targets.front()) || isGoing(capture) || hasBeenReplaced(targets.front())))
        return startCapture(capture);

    Status status = outcome.status;
    for (size_t i = 0; i < outcome.pages.size(); ++i) {
        if (Status published = publish(targets[qsizetype(i)], outcome.pages[i]); !published)
            status = std::move(published);
    }
    if (status && !outcome.canvas.isNull())
        combineSidesContext_ = std::move(outcome.canvas);

    const bool merged = status && joinsItsFront;
    if (merged) {
        targets.front()->hasBack = true;
        targets.front()->backImagePath = capture->originalImagePath;
        capture->state = PageState::Written;
        list_.remove(capture);
    }
    for (const ImageModelPtr& page : withPartner(capture)) {
        if (outcome.reply)
            page->paramModel = *outcome.reply;
        if (page->isUnfinished() && !page->filePath.isEmpty() && !isLeaving_(page))
            page->state = PageState::Failed;
        page->isProcessing = false;
    }
    for (const ImageModelPtr& page : merged ? targets : pagesOfCapture(capture))
        emit list_.entryChanged(page);
    emit finished(capture, status);
    postToMainThread(this, [this] { startNext(); });
}

Status PageQueue::publish(const ImageModelPtr& page, const StagedPage& staged)
{
    // Deleted meanwhile, or being deleted: the file would stay behind, unlisted.
    if (page->filePath.isEmpty() || isLeaving_(page))
        return {};
    // Tried again, a page that took another name is written under it only once the journal has it.
    std::erase_if(unjournaledNames_, [](const std::weak_ptr<SKImageModel>& renamed) { return renamed.expired(); });
    const auto renamed = std::ranges::find_if(
        unjournaledNames_, [&](const std::weak_ptr<SKImageModel>& entry) { return entry.lock() == page; });
    if (renamed != unjournaledNames_.end()) {
        if (Status journaled = journalNow_(); !journaled)
            return journaled;
        unjournaledNames_.erase(renamed);
    }
    const bool replacesItself = !page->isUnfinished() || !page->replaces.expired();
    Status status = publishPage(*page, staged, replacesItself ? IfExists::Replace : IfExists::Fail, FolderFlush::Later);
    if (status.errorNumber() == EEXIST) {
        // Someone else's file has taken the name. The page takes the next, once the journal knows of it: under a name
        // that no journal has, a crash would leave the file beside the page made again of its still. Where the journal
        // cannot be written, as with the home folder full, the page is kept to be tried again.
        const PageNaming naming(list_.entries(), folderOfPage(*page));
        naming.freeNames(page->nameRule.value_or(SKNameRule()), 1).front().giveTo(*page);
        status = journalNow_();
        if (status)
            status = publishPage(*page, staged, IfExists::Fail, FolderFlush::Later);
        else
            unjournaledNames_.push_back(page);
    }
    if (status)
        journal_.flushFolderFirst(folderOfPage(*page));
    return status;
}

} // namespace skrim
