#pragma once

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace skrim {

/// Runs a function later on the main thread, unless `context`, which lives there, is gone by then. Calls keep their
/// order. A worker should be handed the QPointer, not make it.
void postToMainThread(QPointer<QObject> context, std::function<void()> function);

/// Calls `ended` on the main thread, unless `context` is gone by then, once `isIdle` holds, which it asks there now and
/// then, the first time a moment from now: for work that cannot be waited for by a task behind it, since whoever posts
/// may drop it with the tasks that wait, or post more. Returns at once.
void whenIdle(QObject* context, std::function<bool()> isIdle, std::function<void()> ended);

/// Runs tasks in the order of posting on a fixed number of threads; with one thread it is a serial queue.
/// Any thread may post. The destructor drops the tasks that wait and waits for those that run, so declare a queue
/// after the members that its tasks use. A task that throws is logged.
class WorkQueue {
public:
    using Task = std::function<void()>;

    explicit WorkQueue(const char* name, int threadCount = 1);
    ~WorkQueue();

    void post(Task task);

    /// Drops the tasks that wait, and posts this one: the newest wins.
    void postLatest(Task task);

    /// Posts only while fewer than `maxWaiting` tasks wait.
    [[nodiscard]] bool tryPost(Task task, size_t maxWaiting);

    /// Runs `work` here, then hands its result to `done` on the main thread, unless `context` is gone by then.
    template <class Work, class Done>
    void run(QObject* context, Work work, Done done)
    {
        post([context = QPointer(context), work = std::move(work), done = std::move(done)]() mutable {
            postToMainThread(context, [done = std::move(done), result = work()]() mutable { done(std::move(result)); });
        });
    }

    void cancelWaiting();
    void waitUntilIdle();

    /// Tasks that wait or run.
    size_t pendingCount() const;

private:
    void workLoop(const char* name);

    mutable std::mutex mutex_;
    std::condition_variable taskWaiting_; ///< Workers wait on it, for a task or for the end. A task wakes one.
    std::condition_variable idle_;        ///< `waitUntilIdle` waits on it.
    std::deque<Task> waiting_;
    size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace skrim
