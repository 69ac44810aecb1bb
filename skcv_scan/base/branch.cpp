#include "skcv_scan/base/branch.h"

#include <opencv2/core.hpp>

#include <mutex>
#include <semaphore>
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
                slot->handed.release(); // with no work, once the thread is done with what it has
                threads.push_back(std::move(slot->thread));
            }
        }
        // Joined here, outside the lock that the threads take to end.
    }

    void start(std::unique_ptr<BranchWork> work)
    {
        std::unique_lock lock(mutex_);
        if (!idle_.empty()) {
            Slot& slot = *idle_.back();
            idle_.pop_back();
            lock.unlock();
            // Handed over outside the lock, which the woken thread would otherwise wait for at once.
            slot.work = std::move(work);
            slot.handed.release();
            return;
        }
        auto slot = std::make_unique<Slot>();
        slot->work = std::move(work);
        Slot& started = *slot;
        slots_.push_back(std::move(slot));
        try {
            started.thread = std::jthread([this, &started] { serve(started); });
        } catch (...) {
            slots_.pop_back();
            throw;
        }
        started.handed.release();
    }

private:
    BranchThreads() = default;

    /// A thread and the branch it has been handed, if any. `work` is set only while the slot is out of `idle_`, and
    /// passes to the thread with `handed`.
    struct Slot {
        std::jthread thread;
        std::counting_semaphore<> handed{0};
        std::unique_ptr<BranchWork> work;
    };

    void serve(Slot& slot)
    {
        for (;;) {
            slot.handed.acquire();
            if (!slot.work)
                return;
            std::unique_ptr<BranchWork> work = std::move(slot.work);
            // As a thread of its own would have it; some of OpenCV's calls draw from it.
            cv::theRNG() = cv::RNG();
            work->compute();
            {
                // Idle before the result is out, so that a caller that waits for it and starts the next branch finds
                // this thread free and no new one is started.
                const std::scoped_lock lock(mutex_);
                idle_.push_back(&slot);
            }
            work->publish();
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
