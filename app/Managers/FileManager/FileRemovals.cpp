#include "app/Managers/FileManager/FileRemovals.h"

#include "platform/Log.h"
#include "platform/SafeFile.h"
#include "platform/WorkQueue.h"

#include <mutex>

namespace skrim {

/// Made once, by whichever thread comes first: the worker in its turn, or the main thread before a renaming.
class FileRemovals::Removal {
public:
    Removal(QString path, bool isMoveTrash) : path_(std::move(path)), isMoveTrash_(isMoveTrash) {}

    /// With where the Trash keeps the file.
    std::pair<Status, QString> make()
    {
        const std::scoped_lock lock(mutex_);
        if (!std::exchange(isMade_, true))
            removed_ = removeNow(path_, isMoveTrash_, trashedAs_);
        return {removed_, trashedAs_};
    }

private:
    const QString path_;
    const bool isMoveTrash_;
    std::mutex mutex_;
    bool isMade_ = false;
    Status removed_;
    QString trashedAs_;
};

Status FileRemovals::removeNow(const QString& path, bool isMoveTrash, QString& trashedAs)
{
    Status removed = isMoveTrash ? moveToTrash(path, &trashedAs) : removeFile(path);
    if (!removed)
        logError("Unable to delete file: %@", removed.reason());
    return removed;
}

void FileRemovals::remove(const QString& path, bool isMoveTrash, WorkQueue& queue, Done done)
{
    auto removal = std::make_shared<Removal>(path, isMoveTrash);
    underWay_ << removal;
    queue.post([this, removal, context = QPointer(owner_), done = std::move(done)]() mutable {
        auto [removed, trashedAs] = removal->make();
        postToMainThread(context, [this, removal, removed, trashedAs, done = std::move(done)] {
            underWay_.removeOne(removal);
            done(removed, trashedAs);
            callThoseWaiting();
        });
    });
}

void FileRemovals::whenMade(QObject* context, std::function<void()> then)
{
    waiting_.emplace_back(context, std::move(then));
    callThoseWaiting();
}

void FileRemovals::callThoseWaiting()
{
    // One that is called may hand in another removal, which those behind it wait for in turn.
    while (underWay_.isEmpty() && !waiting_.empty()) {
        auto [context, then] = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        if (context)
            then();
    }
}

void FileRemovals::finishUnderWay()
{
    for (const std::shared_ptr<Removal>& removal : std::as_const(underWay_))
        std::ignore = removal->make();
}

} // namespace skrim
