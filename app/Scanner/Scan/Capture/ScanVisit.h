#pragma once

#include "app/Managers/Application/Modes.h"
#include "app/Managers/FileManager/Rescan.h"
#include "app/Managers/FileManager/Restore.h"

namespace skrim {

class SKFileManager;

/// One stay on the scanning screen: it puts captures where the scan mode wants them, and follows them through the
/// queue. Main thread.
class ScanVisit : public QObject {
    Q_OBJECT

public:
    explicit ScanVisit(SKFileManager& store);

    void begin();
    /// Commits the last re-scan, and sets the scan mode back to adding.
    void end();
    /// Forgets the pages that are done, and a front side that awaits its back: the list is about to be another.
    void restart();

    /// Lists and queues a capture. One that comes after the visit has ended is added to the list all the same.
    void take(const ImageModelPtr& capture);
    /// Shows a movie that is listed already among the pages of this visit.
    void showRecording(const ImageModelPtr& movie);
    /// The answer to `keptPageWanted`. The captures that came while it was asked are then taken in their order.
    void rescanOptionSheet(KeptPage kept);
    /// Goes on with a front side that was restored after a crash.
    void resumeUncompletedSheet();
    /// Where a capture that comes now is to go while the visit inserts pages, for its capture record; nothing while it
    /// adds them or scans one again.
    std::optional<InsertPlace> insertPlace() const;
    /// Queues the failed pages again, a failed re-scan among them. They are not counted a second time.
    void retryFailedPages();

    /// The pages of this visit, in the order in which they were queued.
    const ImageModels& previewImages() const { return previewImages_; }
    /// Captures that a crash can no longer lose, and those of them that have left the queue.
    int scannedCount() const { return scannedCount_; }
    int processedCount() const { return processedCount_; }
    /// No page of this visit is in the queue, or waits for the user's choice.
    bool isSettled() const;
    /// An inserted capture waits for the removals under way, neither listed nor shown yet: the capture controls rest
    /// meanwhile, as while a pair is on its way, or a user who saw nothing come of a press would take the sheet again.
    bool waitsForRemovals() const { return !behindRemovals_.isEmpty(); }
    /// The pages of those captures: a quit now names them among the pages that it gives up, and one that asks nothing
    /// waits for the removals with them, and keeps them for the next start where they are not made by its end.
    ImageModels pagesBehindRemovals() const;
    /// The pages of the re-scan that the end of the visit is to commit, while it is still being made: ended now, the
    /// visit would leave the old page in its place. 0 for none.
    qsizetype rescanPagesInQueue() const;
    /// The same, or a back side that is listed and on its way to join the re-scanned front.
    bool isRescanInQueue() const;
    /// The pages of the re-scan that a quit now would give up: one still being made, or one that has failed, which the
    /// end of the visit refuses as a failed page of the list is given up; and the back that is to join it, on its way
    /// or waiting for it, which goes with it.
    ImageModels unplacedRescanPages() const;
    /// Hands a re-scan that is still being made to the store, which journals it for the next start and puts it in
    /// place once it is made, as the end of the visit would; and one that has failed, which the end of the visit would
    /// refuse, for the next start to make again.
    /// Where the journal cannot carry it, the visit keeps it, and the failure is returned: the quit has to ask before
    /// it gives the re-scan up.
    Status keepRescanForTheNextStart();
    /// Lets go of a re-scan that has failed, and of the back on its way to it, before a quit that the user agreed to
    /// ends the visit, which would refuse it and tell the user to scan the page again. The old page stands.
    void giveUpFailedRescan();

signals:
    /// Rows, their states or the counters.
    void changed();
    /// Work on this row has begun or ended.
    void reachedRow(qsizetype row);
    /// A spread is to replace a single page.
    void keptPageWanted();
    /// `SKApplication::isFrontBack` has changed.
    void sideChanged();
    /// The sheet's front that the last run left without its back takes none, since its page has been edited: the
    /// visit asks for a front, where the user may have come to scan that sheet's back.
    void frontTakesNoBack(const skrim::ImageModelPtr& front);

private:
    void settle(const ImageModelPtr& capture);
    static bool isInserting();
    void placeBehindRemovals(const ImageModelPtr& capture);
    [[nodiscard]] bool place(const ImageModelPtr& capture, ScanMode mode);
    qsizetype fileLocate() const;
    void appendPendingProcessingImageModel(const ImageModelPtr& capture);
    void processingCompleted(const ImageModelPtr& capture);
    void reach(const ImageModelPtr& capture);
    ImageModelPtr backOnItsWay() const;
    /// The back side taken for the re-scanned front that is listed and has yet to join it.
    ImageModelPtr backToJoin() const;
    bool hasRescanFailed() const;

    SKFileManager& store_;
    bool isActive_ = false;
    ImageModels inserted_;
    ImageModelPtr rescanImageModel_;
    /// The back side taken for the re-scanned front, which joins it before it is committed.
    ImageModelPtr rescanBack_;
    /// The first waits for the user's choice of page; automatic capture and the device's button go on meanwhile, and
    /// what they bring waits behind it.
    ImageModels undecided_;
    /// Inserts that wait for the removals of deleted pages' files under way, in the order in which they came, each
    /// with its mode.
    QList<std::pair<ImageModelPtr, ScanMode>> behindRemovals_;
    ImageModels previewImages_;
    ImageModels queued_;
    int scannedCount_ = 0;
    int processedCount_ = 0;
};

} // namespace skrim
