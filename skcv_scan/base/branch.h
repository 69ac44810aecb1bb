#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace skcv {

namespace detail {

/// One branch's work: `compute` runs it on the branch's thread, `publish` then hands its result to the waiting side.
class BranchWork {
public:
    virtual ~BranchWork() = default;
    virtual void compute() = 0;
    virtual void publish() = 0;
};

/// Starts `work` at once on a thread that lives on: an idle one, or a new one when all are busy, so a branch never
/// waits for another to end, however they nest. Throws `std::system_error` when no thread can be started.
void start_branch(std::unique_ptr<BranchWork> work);

template <class Result>
using Stored = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;

/// What a branch and its waiting side share; guarded by `mutex`.
template <class Result>
struct BranchState {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::optional<Stored<Result>> value;
    std::exception_ptr failure;
};

template <class Result, class Task>
class TaskWork final : public BranchWork {
public:
    TaskWork(Task&& task, std::shared_ptr<BranchState<Result>> state)
        : task_(std::forward<Task>(task)), state_(std::move(state))
    {
    }

    void compute() override
    {
        try {
            if constexpr (std::is_void_v<Result>) {
                std::invoke(*task_);
                value_.emplace();
            } else {
                value_.emplace(std::invoke(*task_));
            }
        } catch (...) {
            failure_ = std::current_exception();
        }
        // What the task holds is let go before the waiting side goes on, as when its thread ended.
        task_.reset();
    }

    void publish() override
    {
        {
            const std::scoped_lock lock(state_->mutex);
            state_->value = std::move(value_);
            state_->failure = std::exchange(failure_, nullptr);
            state_->done = true;
        }
        state_->finished.notify_all();
    }

private:
    std::optional<std::decay_t<Task>> task_;
    std::shared_ptr<BranchState<Result>> state_;
    std::optional<Stored<Result>> value_;
    std::exception_ptr failure_;
};

} // namespace detail

/// The result of a branch that `beside` started: `get` waits for it and gives its value, or throws what the branch
/// threw. A branch that was never waited for is waited for when this is dropped, so what it reads of its caller's
/// stack is still there. Move-only; one thread waits on it.
template <class Result>
class Branch {
public:
    Branch() = default;
    explicit Branch(std::shared_ptr<detail::BranchState<Result>> state) : state_(std::move(state)) {}
    Branch(Branch&&) noexcept = default;
    Branch& operator=(Branch&& other) noexcept
    {
        wait();
        state_ = std::move(other.state_);
        return *this;
    }
    Branch(const Branch&) = delete;
    Branch& operator=(const Branch&) = delete;
    ~Branch() { wait(); }

    [[nodiscard]] bool valid() const { return state_ != nullptr; }

    void wait() const
    {
        if (!state_)
            return;
        std::unique_lock lock(state_->mutex);
        state_->finished.wait(lock, [&] { return state_->done; });
    }

    /// Once; the branch's value, or what it threw. The thrown object is handed over whole to this thread.
    Result get()
    {
        const std::shared_ptr<detail::BranchState<Result>> state = std::move(state_);
        std::exception_ptr failure;
        {
            std::unique_lock lock(state->mutex);
            state->finished.wait(lock, [&] { return state->done; });
            failure = std::exchange(state->failure, nullptr);
        }
        if (failure)
            std::rethrow_exception(failure);
        if constexpr (!std::is_void_v<Result>)
            return std::move(*state->value);
    }

private:
    std::shared_ptr<detail::BranchState<Result>> state_;
};

/// Runs `task()` beside the caller, on one of the library's threads that live on, and gives its result. A page job
/// starts some ten branches; threads that ended with each left behind what OpenCV keeps for every thread that ran one
/// of its loops, and cost their start. Each branch starts with the random state of a new thread. Any thread may call
/// it, a branch too.
template <class Task>
[[nodiscard]] Branch<std::invoke_result_t<std::decay_t<Task>&>> beside(Task&& task)
{
    using Result = std::invoke_result_t<std::decay_t<Task>&>;
    auto state = std::make_shared<detail::BranchState<Result>>();
    detail::start_branch(std::make_unique<detail::TaskWork<Result, Task>>(std::forward<Task>(task), state));
    return Branch<Result>(std::move(state));
}

} // namespace skcv
