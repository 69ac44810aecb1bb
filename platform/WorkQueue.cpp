#include "platform/WorkQueue.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QTimer>

namespace skrim {

void postToMainThread(QPointer<QObject> context, std::function<void()> function)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // Qt's own lock orders the hand-over as well, but the thread sanitizer cannot see it.
    static std::mutex handOver;
    const std::scoped_lock posting(handOver);
    QMetaObject::invokeMethod(
        application,
        [context = std::move(context), function = std::move(function)] {
            std::unique_lock<std::mutex>{handOver}.unlock();
            if (context)
                function();
        },
        Qt::QueuedConnection);
}

void whenIdle(QObject* context, std::function<bool()> isIdle, std::function<void()> ended)
{
    constexpr std::chrono::milliseconds kLookMs{20};
    auto* look = new QTimer(context);
    QObject::connect(look, &QTimer::timeout, look, [look, isIdle = std::move(isIdle), ended = std::move(ended)] {
        if (!isIdle())
            return;
        look->stop();
        look->deleteLater();
        ended();
    });
    look->start(kLookMs);
}

WorkQueue::WorkQueue(const char* name, int threadCount)
{
    for (int i = 0; i < std::max(threadCount, 1); ++i)
        threads_.emplace_back(&WorkQueue::workLoop, this, name);
}

WorkQueue::~WorkQueue()
{
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        taskWaiting_.notify_all();
    }
    for (std::thread& thread : threads_)
        thread.join();
}

void WorkQueue::post(Task task)
{
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(task));
    taskWaiting_.notify_one();
}

void WorkQueue::postLatest(Task task)
{
    std::deque<Task> dropped; // Destroyed after the lock is released.
    const std::scoped_lock lock(mutex_);
    dropped.swap(waiting_);
    waiting_.push_back(std::move(task));
    taskWaiting_.notify_one();
}

bool WorkQueue::tryPost(Task task, size_t maxWaiting)
{
    const std::scoped_lock lock(mutex_);
    if (waiting_.size() >= maxWaiting)
        return false;
    waiting_.push_back(std::move(task));
    taskWaiting_.notify_one();
    return true;
}

void WorkQueue::cancelWaiting()
{
    std::deque<Task> dropped;
    const std::scoped_lock lock(mutex_);
    dropped.swap(waiting_);
    if (running_ == 0)
        idle_.notify_all();
}

void WorkQueue::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && running_ == 0; });
}

size_t WorkQueue::pendingCount() const
{
    const std::scoped_lock lock(mutex_);
    return waiting_.size() + running_;
}

void WorkQueue::workLoop(const char* name)
{
    constexpr int kMaxThreadNameBytes = 15;
    pthread_setname_np(pthread_self(), QByteArray(name).left(kMaxThreadNameBytes).constData());

    std::unique_lock lock(mutex_);
    for (;;) {
        taskWaiting_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            return;
        Task task = std::move(waiting_.front());
        waiting_.pop_front();
        ++running_;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& error) {
            logError("a task of %@ failed: %@", name, error.what());
        }
        task = nullptr;
        lock.lock();
        if (--running_ == 0 && waiting_.empty())
            idle_.notify_all();
    }
}

} // namespace skrim
