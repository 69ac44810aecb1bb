#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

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

template <class Result, class Task>
class TaskWork final : public BranchWork {
public:
    TaskWork(Task&& task, std::promise<Result> promise)
        : task_(std::forward<Task>(task)), promise_(std::move(promise))
    {
    }

    void compute() override
    {
        try {
            if constexpr (std::is_void_v<Result>)
                std::invoke(*task_);
            else
                result_.emplace(std::invoke(*task_));
        } catch (...) {
            failure_ = std::current_exception();
        }
        // What the task holds is let go before the waiting side goes on, as when its thread ended.
        task_.reset();
    }

    void publish() override
    {
        if (failure_)
            promise_.set_exception(failure_);
        else if constexpr (std::is_void_v<Result>)
            promise_.set_value();
        else
            promise_.set_value(std::move(*result_));
    }

private:
    std::optional<std::decay_t<Task>> task_;
    std::promise<Result> promise_;
    std::optional<std::conditional_t<std::is_void_v<Result>, char, Result>> result_;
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
    explicit Branch(std::future<Result> result) : result_(std::move(result)) {}
    Branch(Branch&&) noexcept = default;
    Branch& operator=(Branch&& other) noexcept
    {
        wait();
        result_ = std::move(other.result_);
        return *this;
    }
    Branch(const Branch&) = delete;
    Branch& operator=(const Branch&) = delete;
    ~Branch() { wait(); }

    [[nodiscard]] bool valid() const { return result_.valid(); }

    void wait() const
    {
        if (result_.valid())
            result_.wait();
    }

    Result get() { return result_.get(); }

private:
    std::future<Result> result_;
};

/// Runs `task()` beside the caller, on one of the library's threads that live on, and gives its result. A page job
/// starts some ten branches; threads that ended with each left behind what OpenCV keeps for every thread that ran one
/// of its loops, and cost their start. Each branch starts with the random state of a new thread. Any thread may call
/// it, a branch too.
template <class Task>
[[nodiscard]] Branch<std::invoke_result_t<std::decay_t<Task>&>> beside(Task&& task)
{
    using Result = std::invoke_result_t<std::decay_t<Task>&>;
    std::promise<Result> promise;
    Branch<Result> branch(promise.get_future());
    detail::start_branch(std::make_unique<detail::TaskWork<Result, Task>>(std::forward<Task>(task), std::move(promise)));
    return branch;
}

} // namespace skcv
