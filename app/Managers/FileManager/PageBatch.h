#pragma once

#include "app/Managers/FileManager/PageEditing.h"

#include <atomic>
#include <memory>

/// Work on many pages of the store. A batch returns at once; its listener is called later, on the main thread.
namespace skrim {

/// The change of one page.
struct PageOperation {
    /// Without it the page is left alone.
    PageEditing::PageMaker make;
    /// Runs on the main thread, and only once the page has been replaced, or found to need no change.
    std::function<void(SKImageModel& entry)> keep;
};

struct PageChange {
    ImageModelPtr entry;
    PageOperation operation;
};

/// Stops a batch: the pages that are being changed are finished, and the others are left as they are. A copy stops
/// the same batch. Any thread.
class BatchStop {
public:
    void stop() const { *isStopped_ = true; }
    bool isStopped() const { return *isStopped_; }

private:
    std::shared_ptr<std::atomic_bool> isStopped_ = std::make_shared<std::atomic_bool>(false);
};

/// A page that a batch left as it was, and why.
struct FailedPage {
    ImageModelPtr page;
    Status status;
};
using FailedPages = QList<FailedPage>;

/// Nothing is heard once `context` is gone.
struct BatchListener {
    QObject* context = nullptr;
    /// After each page that was changed or failed, with the number of those. A page that a stop left alone is not
    /// counted.
    std::function<void(qsizetype done)> rate;
    /// Once, also for an empty batch, with the pages that failed, in list order. Their files are as they were. After a
    /// stop it comes once the pages that were being changed are through.
    std::function<void(const FailedPages& failed)> done;
    /// What the user calls the batch. While it runs it is on record, so that the start after a crash can say which of
    /// its pages it left as they were (`BatchRecord.h`).
    QString title;
    BatchStop stop;
};

/// The pages go through the store's small pool, so only a few are decoded at a time, however many there are.
void changeImageModels(const QList<PageChange>& changes, const BatchListener& listener);

/// Tests the pages after those that wait to be processed. `result` comes just before the listener's `done`, with the
/// blank ones in list order. It cannot be stopped: when the context goes, every page is still tested, and nothing is
/// heard of them.
void blankPageDetectionWithImageModels(const ImageModels& entries, const BatchListener& listener,
                                       std::function<void(const ImageModels& blank)> result);

/// The failure of an operation whose page cannot be decoded.
Status unreadablePage();

} // namespace skrim
