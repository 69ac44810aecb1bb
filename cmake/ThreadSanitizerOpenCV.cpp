// Linked into every program of the tsan preset that uses OpenCV.

#include <opencv2/core/mat.hpp>
#include <opencv2/core/parallel/parallel_backend.hpp>
#include <opencv2/core/utility.hpp>

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// OpenCV's own pool hands the stripes of a parallel loop to its workers through atomics that the sanitizer does not
/// see: every access in a loop would be a report, taken under the sanitizer's global lock, and a test that renders or
/// cleans many pages would crawl. This pool hands them over under a mutex, which the sanitizer follows, so the
/// stripes still run side by side and what a loop body of ours shares between them is checked like any other code.
class CheckedPool final : public cv::parallel::ParallelForAPI {
public:
    explicit CheckedPool(int threadCount)
    {
        for (int index = 1; index < threadCount; ++index)
            threads_.emplace_back(&CheckedPool::serve, this, index);
    }

    ~CheckedPool() override
    {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    void parallel_for(int tasks, FN_parallel_for_body_cb_t body, void* data) override
    {
        // OpenCV runs a loop that another one starts on one thread; loops of several threads take turns here.
        const std::scoped_lock turn(turn_);
        std::unique_lock lock(mutex_);
        body_ = body;
        data_ = data;
        taskCount_ = tasks;
        nextTask_ = 0;
        unfinished_ = tasks;
        wake_.notify_all();
        work(lock);
        finished_.wait(lock, [this] { return unfinished_ == 0; });
    }

    int getThreadNum() const override { return threadIndex; }
    int getNumThreads() const override { return int(threads_.size()) + 1; }
    int setNumThreads(int) override { return getNumThreads(); }
    const char* getName() const override { return "checked"; }

private:
    /// Runs stripes until none is left to take. Holds `lock` between them.
    void work(std::unique_lock<std::mutex>& lock)
    {
        while (nextTask_ < taskCount_) {
            const int task = nextTask_++;
            lock.unlock();
            body_(task, task + 1, data_);
            lock.lock();
            if (--unfinished_ == 0)
                finished_.notify_all();
        }
    }

    void serve(int index)
    {
        threadIndex = index;
        pthread_setname_np(pthread_self(), "opencv");
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || nextTask_ < taskCount_; });
            if (stopping_)
                return;
            work(lock);
        }
    }

    static thread_local int threadIndex;

    std::mutex turn_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    FN_parallel_for_body_cb_t body_ = nullptr;
    void* data_ = nullptr;
    int taskCount_ = 0;
    int nextTask_ = 0;
    int unfinished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

thread_local int CheckedPool::threadIndex = 0;

/// A few threads: the tests run side by side on a shared machine. Set before `main`, so that no loop has started yet;
/// release builds keep OpenCV's own pool.
const bool kCheckedPool = [] {
    constexpr unsigned kMostThreads = 4;
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
    cv::parallel::setParallelForBackend(std::make_shared<CheckedPool>(threads), false);
    cv::setNumThreads(threads);
    return true;
}();

/// `cv::Mat::zeros`, `ones` and `eye` share an object that OpenCV builds on first use; later callers find it by the
/// fast path of a guard, a load inside the library that the sanitizer does not see. The first two threads to fill a
/// matrix that way, such as the two hands of a spread's finger repair, would be taken for a race on it. Built here,
/// before `main` starts a thread, it comes before all of them.
const bool kMatrixInitializerBuilt = !cv::Mat(cv::Mat::zeros(1, 1, CV_8UC1)).empty();

} // namespace
