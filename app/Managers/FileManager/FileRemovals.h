#pragma once

#include "platform/Status.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace skrim {

class WorkQueue;

/// The removals of deleted entries' files, each on a worker, so that a slow disk does not hold the window for as long
/// as a file takes to go. A renaming of the list comes after those under way (`whenMade`): a file that moved under its
/// removal would stay in its folder, and another page's file that took its name would be removed in its place. Owned
/// by the store. Main thread.
class FileRemovals {
public:
    /// `owner` holds this, and `done` comes only while it lives.
    explicit FileRemovals(QObject* owner) : owner_(owner) {}
    FileRemovals(const FileRemovals&) = delete;
    FileRemovals& operator=(const FileRemovals&) = delete;

    /// Where a file has gone to the Trash, where the Trash keeps it; else empty.
    using Done = std::function<void(const Status& removed, const QString& trashedAs)>;

    /// Removes the file at `path`, to the Trash or for good, on `queue`; `done` gets the outcome on the main thread.
    /// A missing file counts as removed.
    void remove(const QString& path, bool isMoveTrash, WorkQueue& queue, Done done);
    /// The same, here and now. Any thread.
    static Status removeNow(const QString& path, bool isMoveTrash, QString& trashedAs);

    /// Calls `then` once no removal is under way, at once where none is, else right after the `done` of the last, so
    /// that nothing comes between: unless `context` is gone by then. Those that wait are called in their order.
    void whenMade(QObject* context, std::function<void()> then);
    bool isUnderWay() const { return !underWay_.isEmpty(); }

    /// Returns once every removal handed in has been made: one that a worker makes is waited for, one that still waits
    /// for its turn is made here and now. Their `done` still comes as it would have.
    void finishUnderWay();

private:
    class Removal;

    void callThoseWaiting();

    QObject* owner_;
    QList<std::shared_ptr<Removal>> underWay_;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting_;
};

} // namespace skrim
