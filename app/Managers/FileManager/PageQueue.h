#pragma once

#include "app/Managers/FileManager/DocumentList.h"
#include "app/Managers/FileManager/PageRequest.h"
#include "app/Managers/FileManager/PageWriter.h"
#include "app/Managers/FileManager/TaskJournal.h"

namespace skrim {

/// Turns captures into page files, one after another. It lives on the main thread; its worker gets copies, has the
/// service process the stills and stages the pages, which are then published under the names they have by then.
class PageQueue : public QObject {
    Q_OBJECT

public:
    /// `isLeaving` tells the entries that are being deleted: they are listed still, but the journal has them as
    /// deleted, and they get no file.
    /// `journalNow` journals the list as it is, waiting for the disk. `journaledIn` gives the sequence of a snapshot
    /// that names the pages as they are, handed in then where none does yet: a page is staged in its folder once that
    /// one is on the disk, not behind the journals of the pages before it, which the next write takes together.
    PageQueue(DocumentList& list, TaskJournal& journal, PageProcessor processor,
              std::function<bool(const ImageModelPtr&)> isLeaving, std::function<Status()> journalNow,
              std::function<qint64(const ImageModels&)> journaledIn);

    void append(const ImageModelPtr& capture);

    /// Other work that takes its turn among the pages. It runs on the worker.
    void appendTask(std::function<void()> task);

    /// The one that runs is finished.
    void cancelWaiting();

    bool isIdle() const { return !running_ && waiting_.empty(); }

    /// A back whose front is not made: it is not made a page before its front, which it joins.
    bool waitsForItsFront(const SKImageModel& back) const { return unmadeFrontOf(back) != nullptr; }

    /// The listed back side, failed or on its way, that is to join this front once it is made. The sheet is then drawn
    /// again from the front's work file, which holds none of the edits of the front's page.
    ImageModelPtr waitingBackOf(const ImageModelPtr& front) const;

signals:
    void started(const skrim::ImageModelPtr& capture);
    /// A back whose front has left the list since, scanned again, or deleted while the back was on its way to a
    /// re-scan: made, it would be a page of its own, a second back beside the new scan's. It is to go as its front has;
    /// it is then finished without a file.
    void frontHasLeft(const skrim::ImageModelPtr& back);
    /// The list and the entries are up to date; the journal is not yet.
    void finished(const skrim::ImageModelPtr& capture, const skrim::Status& status);

private:
    struct Job;
    struct Outcome;
    struct Waiting {
        ImageModelPtr capture; ///< None for a task.
        std::function<void()> start;
    };

    void enqueue(Waiting waiting);
    void startNext();
    void startCapture(const ImageModelPtr& capture);
    ImageModelPtr frontFor(const ImageModelPtr& back) const;
    ImageModelPtr frontNamedBy(const SKImageModel& back) const;
    ImageModelPtr unmadeFrontOf(const SKImageModel& back) const;
    bool isWaiting(const ImageModelPtr& capture) const;
    Outcome work(Job job);
    void finishCapture(const ImageModelPtr& capture, const ImageModels& targets, Outcome outcome);
    Status publish(const ImageModelPtr& page, const StagedPage& staged);

    DocumentList& list_;
    TaskJournal& journal_;
    const PageProcessor processor_;
    const std::function<bool(const ImageModelPtr&)> isLeaving_;
    const std::function<Status()> journalNow_;
    const std::function<qint64(const ImageModels&)> journaledIn_;

    std::deque<Waiting> waiting_;
    bool running_ = false;
    /// Pages that took another name while no journal could be written: the journal on the disk names them as they were.
    std::vector<std::weak_ptr<SKImageModel>> unjournaledNames_;

    /// The last front side, and its canvas while the back is awaited.
    std::weak_ptr<SKImageModel> combineSidesModel_;
    QImage combineSidesContext_;
    /// The fronts of re-scans that have been queued and may still be made: they are not listed before they are put in
    /// place.
    std::vector<std::weak_ptr<SKImageModel>> rescanFronts_;

    WorkQueue rastraQueue_{"rastraQueue"};
};

} // namespace skrim
