#include "skcv_scan/base/branch.h"

#include <opencv2/core.hpp>

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace skcv::detail {
namespace {

/// The threads of every branch, kept for the life of the process. None of them ends before the process does: an idle
/// one sleeps until it is handed the next branch.
class BranchThreads {
public:
    static BranchThreads& instance()
    {
        static BranchThreads threads;
        return threads;
    }

    BranchThreads(const BranchThreads&) = delete;
    BranchThreads& operator=(const BranchThreads&) = delete;

    ~BranchThreads()
    {
        std::vector<std::jthread> threads;
        {
            const std::scoped_lock lock(mutex_);
            for (const std::unique_ptr<Slot>& slot : slots_) {
                slot->thread.request_stop();
                slot->wake.notify_one();
                threads.push_back(std::move(slot->thread));
            }
        }
        // Joined here, outside the lock that the threads take to end.
    }

    void start(std::unique_ptr<BranchWork> work)
    {
        const std::scoped_lock lock(mutex_);
        if (!idle_.empty()) {
            Slot& slot = *idle_.back();
            idle_.pop_back();
            slot.work = std::move(work);
            slot.wake.notify_one();
            return;
        }
        auto slot = std::make_unique<Slot>();
        slot->work = std::move(work);
        Slot& started = *slot;
        slots_.push_back(std::move(slot));
        try {
            started.thread = std::jthread([this, &started](const std::stop_token& stop) { serve(started, stop); });
        } catch (...) {
            slots_.pop_back();
            throw;
        }
    }

private:
    BranchThreads() = default;

    /// A thread and the branch it has been handed, if any; guarded by the mutex.
    struct Slot {
        std::jthread thread;
        std::condition_variable wake;
        std::unique_ptr<BranchWork> work;
    };

    void serve(Slot& slot, const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            slot.wake.wait(lock, [&] { return slot.work != nullptr || stop.stop_requested(); });
            if (!slot.work)
                return;
            std::unique_ptr<BranchWork> work = std::move(slot.work);
            lock.unlock();
            // As a thread of its own would have it; some of OpenCV's calls draw from it.
            cv::theRNG() = cv::RNG();
            work->compute();
            lock.lock();
            // Idle before the result is out, so that a caller that waits for it and starts the next branch finds this
            // thread free and no new one is started.
            idle_.push_back(&slot);
            lock.unlock();
            work->publish();
            work.reset();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> idle_;
};

} // namespace

void start_branch(std::unique_ptr<BranchWork> work)
{
    BranchThreads::instance().start(std::move(work));
}

} // namespace skcv::detail
