#include "image_service/SleepingPool.h"

#include <opencv2/core/parallel/parallel_backend.hpp>
#include <opencv2/core/utility.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace skrim {
namespace {

/// OpenCV runs one loop at a time in the whole process and does any loop that starts meanwhile on its caller's thread,
/// so this pool serves one loop at a time; should two come at once, they take turns.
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
        const std::scoped_lock turn(turn_);
        Loop loop;
        {
            const std::scoped_lock lock(mutex_);
            loop = {++loopNumber_, tasks, body, data};
            current_ = loop;
            unfinished_ = tasks;
            failure_ = nullptr;
            cursor_ = std::uint64_t(loop.number) << 32;
        }
        wake_.notify_all();
        work(loop);
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return unfinished_ == 0; });
        if (failure_)
            std::rethrow_exception(std::exchange(failure_, nullptr));
    }

    int getThreadNum() const override { return threadIndex; }
    int getNumThreads() const override { return int(workers_.size()) + 1; }
    int setNumThreads(int) override { return getNumThreads(); }
    const char* getName() const override { return "sleeping"; }

private:
    struct Loop {
        std::uint32_t number = 0;
        int tasks = 0;
        FN_parallel_for_body_cb_t body = nullptr;
        void* data = nullptr;
    };

    /// Takes the next stripe of `loop`, or -1 once it has none left or a later loop has begun. The cursor holds the
    /// loop's number beside its next stripe, so that a worker late from one loop takes no stripe of the next.
    int take(const Loop& loop)
    {
        std::uint64_t cursor = cursor_.load();
        for (;;) {
            const auto task = int(cursor & 0xffffffffU);
            if (cursor >> 32 != loop.number || task >= loop.tasks)
                return -1;
            if (cursor_.compare_exchange_weak(cursor, cursor + 1))
                return task;
        }
    }

    void work(const Loop& loop)
    {
        for (int task = take(loop); task >= 0; task = take(loop)) {
            try {
                loop.body(task, task + 1, loop.data);
            } catch (...) {
                const std::scoped_lock lock(mutex_);
                if (!failure_)
                    failure_ = std::current_exception();
            }
            if (--unfinished_ == 0) {
                const std::scoped_lock lock(mutex_);
                finished_.notify_all();
            }
        }
    }

    void serve(int index, const std::stop_token& stop)
    {
        threadIndex = index;
        std::uint32_t served = 0;
        for (;;) {
            Loop loop;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop.stop_requested() || current_.number != served; });
                if (stop.stop_requested())
                    return;
                loop = current_;
                served = loop.number;
            }
            work(loop);
        }
    }

    static thread_local int threadIndex;

    std::mutex turn_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    Loop current_;
    std::uint32_t loopNumber_ = 0;
    std::atomic<std::uint64_t> cursor_ = 0;
    std::atomic<int> unfinished_ = 0;
    std::exception_ptr failure_;
    std::vector<std::jthread> workers_;
};

thread_local int SleepingPool::threadIndex = 0;

} // namespace

void runOpenCvOnSleepingPool(int threads)
{
    cv::parallel::setParallelForBackend(std::make_shared<SleepingPool>(threads), false);
}

} // namespace skrim
