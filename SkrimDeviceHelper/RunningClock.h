#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace skrim::helper {

/// The steady clock without the times in which this process did not run: stopped (SIGSTOP), or left without a
/// processor for longer than `kLongestStep`. A wait measured by it is one in which the process could have read what
/// came meanwhile, so that a frame waiting to be read when it runs again is not taken for one that came late.
///
/// A thread of its own reads it every `kStep`, so that a stand-still shows as a step longer than that, whichever thread
/// reads it first afterwards. Any thread may call.
class RunningClock {
public:
    using time_point = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::milliseconds kStep{50};
    /// A step longer than this was a stand-still, all but one step of which is left out.
    static constexpr std::chrono::milliseconds kLongestStep{250};

    RunningClock();
    ~RunningClock();
    RunningClock(const RunningClock&) = delete;
    RunningClock& operator=(const RunningClock&) = delete;

    [[nodiscard]] time_point now();

private:
    void tick();

    std::mutex mutex_;
    time_point lastRead_;
    std::chrono::steady_clock::duration leftOut_{};
    bool ending_ = false;
    std::condition_variable ends_;
    std::thread ticker_;
};

} // namespace skrim::helper
