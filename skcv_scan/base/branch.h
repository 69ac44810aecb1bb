#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <type_traits>
#include <utility>

namespace skcv {

/// At most `threads` of a job's threads work at once from now on: the thread that answers a request, the branches it
/// starts with `beside` and the pool's workers that help with their loops. A thread waiting for a branch does not
/// count. Without a call, or with 0, any number do. Call once, before any job.
void limit_threads_at_work(int threads);

/// Counts this thread among those at work for its lifetime, once room is free; a thread already counted stays so.
class AtWork {
public:
    AtWork();
    ~AtWork();
    AtWork(const AtWork&) = delete;
    AtWork& operator=(const AtWork&) = delete;
};

/// Takes this thread out of the count while it waits for another one, and back in, once room is free, at its end.
class Waiting {
public:
    Waiting();
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    int depth_ = 0;
};

namespace at_work {
/// For a pool's worker, under the pool's own lock: takes room for this thread if there is any, without waiting.
[[nodiscard]] bool try_start();
/// Gives the room that `try_start` took back. `tell_pool` is false where the caller holds the pool's lock.
void end(bool tell_pool = true);
/// Called, outside the count's own lock, whenever room has been given back, so that the pool can wake a worker.
void on_room(std::function<void()> wake);
} // namespace at_work

/// A branch's result. Waiting for it, and its end when dropped unwaited, take the waiting thread out of the count.
template <class T>
class Branch {
public:
    explicit Branch(std::future<T> result) : result_(std::move(result)) {}
    Branch(Branch&&) noexcept = default;
    Branch& operator=(Branch&& other) noexcept
    {
        finish();
        result_ = std::move(other.result_);
        return *this;
    }
    Branch(const Branch&) = delete;
    Branch& operator=(const Branch&) = delete;
    ~Branch() { finish(); }

    /// The branch's result, or what it threw.
    T get()
    {
        wait();
        return result_.get();
    }

    void wait() const
    {
        if (result_.valid() && result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            const Waiting waiting;
            result_.wait();
        }
    }

    [[nodiscard]] bool valid() const { return result_.valid(); }

private:
    void finish()
    {
        if (result_.valid())
            wait();
    }

    std::future<T> result_;
};

/// Runs `task` on a thread of its own beside this one, counted among the job's threads at work.
template <class Task>
[[nodiscard]] auto beside(Task&& task) -> Branch<std::invoke_result_t<std::decay_t<Task>>>
{
    return Branch(std::async(std::launch::async, [task = std::forward<Task>(task)]() mutable {
        const AtWork at_work;
        return task();
    }));
}

} // namespace skcv
