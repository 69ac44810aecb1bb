#include "app/Scanner/Scan/Capture/ScanVisit.h"

#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "platform/Log.h"

namespace skrim {
namespace {

SKApplication& app()
{
    return SKApplication::sharedApplication();
}

bool hasFailed(const ImageModelPtr& page)
{
    return page->state == PageState::Failed;
}

bool isInQueue(const ImageModels& pages)
{
    return std::ranges::any_of(pages, &SKImageModel::isProcessing);
}

} // namespace

ScanVisit::ScanVisit(SKFileManager& store) : store_(store)
{
    connect(&store, &SKFileManager::processing, this, &ScanVisit::reach);
    connect(&store, &SKFileManager::processingCompleted, this, &ScanVisit::processingCompleted);
}

void ScanVisit::begin()
{
    isActive_ = true;
    inserted_.clear();
    restart();
}

void ScanVisit::end()
{
    isActive_ = false;
    // Only quitting ends a visit before its pages are made. The store tells the user of a failure.
    // One still being made is the store's to commit once it is made, or, after the quit, the next start's.
    const ImageModelPtr back = backOnItsWay();
    rescanBack_.reset();
    const ImageModelPtr rescan = std::exchange(rescanImageModel_, {});
    if (rescan && (isInQueue(pagesOfCapture(rescan)) || back || store_.isUnmadeRescan(rescan)))
        (void)store_.keepUnmadeRescan(rescan, back); // Told in the log where it fails: nobody is asked here.
    else if (rescan && store_.imageList().indexOf(rescan) >= 0)
        logInfo("the re-scan of %@ was put in place once it was made", rescan->fileName);
    else if (rescan && !store_.commitRescan(rescan))
        logWarning("the re-scan of %@ was not committed", rescan->fileName);
    app().scanMode = ScanMode::Add;
}

void ScanVisit::restart()
{
    previewImages_.removeIf([](const ImageModelPtr& page) { return !page->isProcessing; });
    scannedCount_ -= std::exchange(processedCount_, 0);
    app().isFrontBack = false;
    emit changed();
    emit sideChanged();
}

bool ScanVisit::isSettled() const
{
    return queued_.isEmpty() && undecided_.isEmpty() && behindRemovals_.isEmpty() && !isInQueue(previewImages_);
}

qsizetype ScanVisit::rescanPagesInQueue() const
{
    const ImageModels pages = rescanImageModel_ ? pagesOfCapture(rescanImageModel_) : ImageModels();
    return isInQueue(pages) ? pages.size() : 0;
}

Status ScanVisit::keepRescanForTheNextStart()
{
    const ImageModelPtr back = backOnItsWay();
    if (!rescanImageModel_ || !(isInQueue(pagesOfCapture(rescanImageModel_)) || back || hasRescanFailed()))
        return {};
    Status kept = store_.keepUnmadeRescan(rescanImageModel_, back);
    if (!kept)
        store_.letGoOfUnmadeRescan(rescanImageModel_);
    return kept;
}

void ScanVisit::giveUpFailedRescan()
{
    if (!hasRescanFailed())
        return;
    logInfo("the re-scan of %@ failed and is given up with the quit; the old page stands", rescanImageModel_->fileName);
    // A back still on its way to it goes with it, as it would if the front were given up later.
    store_.giveUpRescan(std::exchange(rescanImageModel_, {}));
    rescanBack_.reset();
}

/// Not in the list: leaving the screen would refuse it, and the old page would stand.
bool ScanVisit::hasRescanFailed() const
{
    return rescanImageModel_ && store_.imageList().indexOf(rescanImageModel_) < 0 &&
           std::ranges::any_of(pagesOfCapture(rescanImageModel_), hasFailed);
}

ImageModels ScanVisit::unplacedRescanPages() const
{
    if (!hasRescanFailed() && rescanPagesInQueue() == 0)
        return {};
    // Listed, but it goes with the re-scan: a quit that gives the re-scan up gives up the back too.
    ImageModels pages = pagesOfCapture(rescanImageModel_);
    if (const ImageModelPtr back = backToJoin())
        pages << back;
    return pages;
}

bool ScanVisit::isRescanInQueue() const
{
    return rescanPagesInQueue() > 0 || backOnItsWay();
}

/// On its way, or failed as it waits for the front: either goes with a re-scan that is given up.
ImageModelPtr ScanVisit::backToJoin() const
{
    const bool isToJoin =
        rescanBack_ && rescanImageModel_ && rescanBack_->isUnfinished() && store_.imageList().indexOf(rescanBack_) >= 0;
    return isToJoin ? rescanBack_ : nullptr;
}

ImageModelPtr ScanVisit::backOnItsWay() const
{
    const bool isOnItsWay =
        rescanBack_ && rescanImageModel_ && rescanBack_->isProcessing && store_.imageList().indexOf(rescanBack_) >= 0;
    return isOnItsWay ? rescanBack_ : nullptr;
}

void ScanVisit::take(const ImageModelPtr& capture)
{
    if (capture->imageProcessingMethod == SKImageProcessingMethod::CombineSides) {
        capture->isFrontBack = app().isFrontBack = !app().isFrontBack;
        emit sideChanged();
    }
    settle(capture);
}

void ScanVisit::settle(const ImageModelPtr& capture)
{
    if (!isActive_) {
        store_.addNewImageModel(capture);
        store_.appendingXPCQueueWithModel(capture);
    } else if (!undecided_.isEmpty()) {
        undecided_ << capture;
    } else if (isInserting() && (!behindRemovals_.isEmpty() || store_.hasRemovalsUnderWay())) {
        placeBehindRemovals(capture);
    } else if (place(capture, app().scanMode)) {
        appendPendingProcessingImageModel(capture);
    } else {
        undecided_ << capture;
        previewImages_.clear();
        emit changed();
        emit keptPageWanted();
    }
}

void ScanVisit::showRecording(const ImageModelPtr& movie)
{
    previewImages_ << movie;
    emit changed();
    reach(movie);
}

bool ScanVisit::place(const ImageModelPtr& capture, ScanMode mode)
{
    const qsizetype previewRow = store_.imageList().previewRow;
    if (mode == ScanMode::Rescan && !capture->isBackSide() && store_.imageList().at(previewRow)) {
        if (!store_.replaceNewImageModel(capture, previewRow))
            return false;
        // An earlier re-scan no longer counts, so it cannot be tried again.
        previewImages_.removeIf(
            [this](const ImageModelPtr& page) { return hasFailed(page) && store_.imageList().indexOf(page) < 0; });
        if (rescanImageModel_)
            store_.giveUpRescan(rescanImageModel_);
        rescanImageModel_ = capture;
        rescanBack_.reset();
    } else if (mode == ScanMode::InsertBefore || mode == ScanMode::InsertAfter) {
        store_.insertNewImageModel(capture, fileLocate(), mode == ScanMode::InsertAfter);
        if (mode == ScanMode::InsertAfter)
            inserted_ += pagesOfCapture(capture);
    } else if (mode == ScanMode::Rescan && capture->isBackSide() && rescanImageModel_ &&
               rescanImageModel_->isFrontSide()) {
        // It joins the front that is being scanned again, once that is made.
        store_.addBackOfRescan(capture, rescanImageModel_);
        rescanBack_ = capture;
    } else {
        store_.addNewImageModel(capture);
    }
    return true;
}

bool ScanVisit::isInserting()
{
    return app().scanMode == ScanMode::InsertBefore || app().scanMode == ScanMode::InsertAfter;
}

/// An insert renumbers the pages behind it, which waits for the removals of deleted pages' files under way: here and
/// now, it held the window for as long as the disk held a removal. It waits for them with the window live, and those
/// that come meanwhile wait behind it, each then placed by the one before it, as they came.
void ScanVisit::placeBehindRemovals(const ImageModelPtr& capture)
{
    // Where the visit has ended meanwhile, the mode is to add again: these came as inserts.
    behindRemovals_.append({capture, app().scanMode});
    if (behindRemovals_.size() > 1)
        return;
    emit changed();
    store_.whenRemovalsMade(this, [this] {
        for (const auto& [waiting, mode] : std::exchange(behindRemovals_, {})) {
            if (place(waiting, mode))
                appendPendingProcessingImageModel(waiting);
        }
        emit changed();
    });
}

ImageModels ScanVisit::pagesBehindRemovals() const
{
    ImageModels pages;
    // Not named yet, so not `pagesOfCapture`.
    for (const auto& [waiting, mode] : behindRemovals_)
        pages += keptPagesOf(waiting);
    return pages;
}

std::optional<InsertPlace> ScanVisit::insertPlace() const
{
    const ScanMode mode = app().scanMode;
    const ImageModelPtr page = store_.imageList().at(fileLocate());
    if ((mode != ScanMode::InsertBefore && mode != ScanMode::InsertAfter) || !page)
        return std::nullopt;
    return InsertPlace{page->UUID, page->filePath, mode == ScanMode::InsertAfter};
}

/// The row that the next insert goes before or behind. It is not counted, since a back side leaves the list again at
/// some time after it came, or never.
qsizetype ScanVisit::fileLocate() const
{
    for (auto page = inserted_.crbegin(); page != inserted_.crend(); ++page) {
        if (const qsizetype row = store_.imageList().indexOf(*page); row >= 0)
            return row;
    }
    return store_.imageList().previewRow;
}

void ScanVisit::rescanOptionSheet(KeptPage kept)
{
    if (undecided_.isEmpty())
        return;
    ImageModels waiting = std::exchange(undecided_, {});
    const ImageModelPtr capture = waiting.takeFirst();
    if (store_.replaceNewImageModel(capture, store_.imageList().previewRow, kept)) {
        rescanImageModel_ = capture;
        rescanBack_.reset();
    } else
        store_.addNewImageModel(capture);
    appendPendingProcessingImageModel(capture);
    for (const ImageModelPtr& next : std::as_const(waiting))
        settle(next);
}

void ScanVisit::resumeUncompletedSheet()
{
    if (app().imageProcessingMethod() != SKImageProcessingMethod::CombineSides)
        return;
    if (const ImageModelPtr front = store_.takeFrontThatTakesNoBack())
        emit frontTakesNoBack(front);
    if (store_.uncompletedImages.isEmpty())
        return;
    const ImageModelPtr front = std::exchange(store_.uncompletedImages, {}).front();
    if (store_.imageList().indexOf(front) < 0)
        return;
    app().isFrontBack = front->isFrontBack;
    previewImages_ << front;
    emit changed();
    emit sideChanged();
}

void ScanVisit::retryFailedPages()
{
    store_.retryFailedPages();
    // A re-scan is not listed before it is committed, so the store does not find it.
    if (rescanImageModel_ && std::ranges::any_of(pagesOfCapture(rescanImageModel_), hasFailed))
        store_.appendingXPCQueueWithModel(rescanImageModel_);
    emit changed();
}

void ScanVisit::appendPendingProcessingImageModel(const ImageModelPtr& capture)
{
    queued_ << capture;
    previewImages_ += pagesOfCapture(capture);
    store_.appendingXPCQueueWithModel(capture);
    emit changed();
    store_.whenJournaled(this, [this] {
        ++scannedCount_;
        emit changed();
    });
}

void ScanVisit::processingCompleted(const ImageModelPtr& capture)
{
    logDebug("Image Completed fileName: %@, documentType: %@", capture->fileName, int(capture->documentType));
    if (queued_.removeOne(capture))
        ++processedCount_;
    const bool hasJoinedItsFront = capture->isBackSide() && store_.imageList().indexOf(capture) < 0;
    if (hasJoinedItsFront)
        previewImages_.removeOne(capture);
    emit changed();
    reach(capture);
}

void ScanVisit::reach(const ImageModelPtr& capture)
{
    const ImageModels pages = pagesOfCapture(capture);
    if (const qsizetype row = pages.isEmpty() ? -1 : previewImages_.lastIndexOf(pages.back()); row >= 0)
        emit reachedRow(row);
}

} // namespace skrim
