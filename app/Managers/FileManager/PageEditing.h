#pragma once

#include "app/Managers/FileManager/DocumentList.h"
#include "app/Managers/FileManager/FileChanges.h"
#include "app/Managers/FileManager/PageRequest.h"
#include "app/Managers/FileManager/PageWriter.h"
#include "platform/WorkQueue.h"

namespace skrim {

/// Rewrites pages that have their file. The pixels are made and encoded in a small pool, from a copy of the entry; the
/// file is replaced only when all has gone well. Main thread; every call answers exactly once, there, and not before it
/// has returned. Nothing is answered when `context` is gone, but the work is finished all the same.
class PageEditing : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const Status&)>;

    /// Runs in the pool: says where the new pixels are, and may change what the copy is written with.
    using PageMaker = std::function<Status(SKImageModel& copy, PageSource& source)>;

    /// What the store has made ready for a page's file to be replaced, and how to take it back should the file stay.
    struct RewriteReadiness {
        Status status;
        std::function<void()> undoIfNotReplaced;
    };
    /// Runs on the main thread just before a listed page's file is replaced: answers why it may not be now, or makes
    /// ready for it and succeeds.
    using BeforeRewrite = std::function<RewriteReadiness(const ImageModelPtr& entry)>;

    /// `record` journals, and waits for the disk, the plan by which a crash while the halves of a pair are replaced is
    /// undone at the next start, and also its end.
    PageEditing(DocumentList& list, PageProcessor processor, PlanRecorder record, BeforeRewrite beforeRewrite = {});

    void saveModel(const ImageModelPtr& entry, const PageSource& source, QObject* context, Done done);
    void saveModel(const ImageModelPtr& entry, PageMaker make, QObject* context, Done done);

    /// Puts back the bytes that the page's file once had.
    void restoreFile(const ImageModelPtr& entry, const QByteArray& bytes, QObject* context, Done done);

    /// Processes a capture again with lines or corners that were edited by hand.
    ///
    /// A preview writes only the outputs that `request` names: build it from copies with scratch paths. Otherwise the
    /// service works in scratch files, and only on success are the page and its partner, their work files and
    /// their `paramModel` replaced. The partner takes the entry's colour mode.
    void assistWithModel(const ImageModelPtr& entry, PageParamModel request, bool isPreview, QObject* context,
                         Done done);

    bool isIdle() const { return pendingCount_ == 0; }

signals:
    /// A listed page has a new file.
    void pageRewritten(const skrim::ImageModelPtr& entry);

private:
    Status publish(const ImageModelPtr& entry, const StagedPage& staged);
    /// Replaces the files of all the entries, or of none.
    Status publishAll(const ImageModels& entries, std::span<const StagedPage> pages);
    Done counted(QObject* context, Done done);

    DocumentList& list_;
    const PageProcessor processor_;
    const PlanRecorder record_;
    const BeforeRewrite beforeRewrite_;
    int pendingCount_ = 0;
    WorkQueue pool_;
};

/// The refusal to rewrite the front of a sheet whose back is still to join it, and the test for one.
Status awaitingItsBack(QString reason);
bool isAwaitingItsBack(const Status& status);

} // namespace skrim
