#include "image_service/SleepingPool.h"

#include "skcv_scan/base/parallel.h"

#include <opencv2/core/parallel/parallel_backend.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace skrim {
namespace {

class SleepingPool final : public cv::parallel::ParallelForAPI {
public:
    explicit SleepingPool(int threads)
    {
        for (int index = 1; index < threads; ++index)
            workers_.emplace_back([this, index](const std::stop_token& stop) { serve(index, stop); });
    }

    ~SleepingPool() override
    {
        {
            const std::scoped_lock lock(mutex_);
            for (std::jthread& worker : workers_)
                worker.request_stop();
        }
        wake_.notify_all();
    }

    void parallel_for(int tasks, FN_parallel_for_body_cb_t body, void* data) override
    {
        if (tasks <= 0)
            return;
        Loop loop{tasks, body, data};
        loop.unfinished = tasks;
        // The caller takes its stripe first and wakes one worker if any is left; a worker wakes the next only if
        // stripes are left in an open loop once it has taken its own (`serve`), so that a loop wakes no more workers
        // than it can keep busy. Waking all at once woke every worker for every loop, to take the lock one after
        // another and, for a loop of a few stripes, mostly to find none left.
        const int first = loop.take();
        {
            const std::scoped_lock lock(mutex_);
            open_.push_back(&loop);
        }
        if (loop.hasStripesLeft())
            wake_.notify_one();
        work(loop, first);
        std::unique_lock lock(mutex_);
        // Workers take a loop's first stripe under the lock, so once it is out of the list no worker reaches it anew.
        std::erase(open_, &loop);
        finished_.wait(lock, [&] { return loop.unfinished == 0; });
        if (loop.failure)
            std::rethrow_exception(loop.failure);
    }

    int getThreadNum() const override { return threadIndex; }
    int getNumThreads() const override { return int(workers_.size()) + 1; }
    int setNumThreads(int) override { return getNumThreads(); }
    const char* getName() const override { return "sleeping"; }

private:
    /// Lives on its caller's stack until every stripe has run.
    struct Loop {
        int tasks = 0;
        FN_parallel_for_body_cb_t body = nullptr;
        void* data = nullptr;
        std::atomic<int> next = 0;
        std::atomic<int> unfinished = 0;
        std::exception_ptr failure;

        /// The next stripe, or -1 once none is left.
        int take()
        {
            const int task = next.fetch_add(1, std::memory_order_relaxed);
            return task < tasks ? task : -1;
        }

        /// Whether a stripe is still to be taken: then another worker can help.
        bool hasStripesLeft() const { return next.load(std::memory_order_relaxed) < tasks; }
    };

    /// Runs `task` and the stripes after it. Each next stripe is taken before the one run is counted as finished:
    /// after the last is counted, the caller may return and the loop is gone.
    void work(Loop& loop, int task)
    {
        while (task >= 0) {
            try {
                loop.body(task, task + 1, loop.data);
            } catch (...) {
                const std::scoped_lock lock(mutex_);
                if (!loop.failure)
                    loop.failure = std::current_exception();
            }
            const int next = loop.take();
            if (loop.unfinished.fetch_sub(1) == 1) {
                const std::scoped_lock lock(mutex_);
                finished_.notify_all();
            }
            task = next;
        }
    }

    /// Under the lock: whether any open loop has a stripe left.
    bool anyStripesLeft() const
    {
        return std::ranges::any_of(open_, [](const Loop* loop) { return loop->hasStripesLeft(); });
    }

    /// Under the lock: a stripe of the oldest loop that has one left, dropping the loops that have none.
    bool takeOpen(Loop*& loop, int& task)
    {
        while (!open_.empty()) {
            loop = open_.front();
            task = loop->take();
            if (task >= 0)
                return true;
            open_.erase(open_.begin());
        }
        return false;
    }

    void serve(int index, const std::stop_token& stop)
    {
        threadIndex = index;
        for (;;) {
            Loop* loop = nullptr;
            int task = -1;
            bool leftOver = false;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop.stop_requested() || takeOpen(loop, task); });
                if (stop.stop_requested() && task < 0)
                    return;
                // Any open loop, not only this one: a worker woken for one loop may take its stripe from an older
                // one, and the loop whose wake-up went that way would have its stripes wait for a worker that nobody
                // wakes while its caller waits in a stripe of its own.
                leftOver = anyStripesLeft();
            }
            if (leftOver)
                wake_.notify_one();
            work(*loop, task);
        }
    }

    static thread_local int threadIndex;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::vector<Loop*> open_;
    std::vector<std::jthread> workers_;
};

thread_local int SleepingPool::threadIndex = 0;

} // namespace

std::shared_ptr<cv::parallel::ParallelForAPI> makeSleepingPool(int threads)
{
    return std::make_shared<SleepingPool>(threads);
}

void runOpenCvOnSleepingPool(int threads)
{
    const std::shared_ptr<cv::parallel::ParallelForAPI> pool = makeSleepingPool(threads);
    cv::parallel::setParallelForBackend(pool, false);
    skcv::run_loops_on(pool);
}

} // namespace skrim
