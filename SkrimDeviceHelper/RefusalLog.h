#pragma once

#include <chrono>
#include <mutex>

namespace skrim::helper {

/// Lets the lines of one refusal into the log each second at most, so that a peer that keeps being refused, however
/// fast, cannot fill the disk; the refusals left out are counted in a line before the next one let in. Any thread.
class RefusalLog {
public:
    /// Whether this refusal is to be logged. If so, the count of those left out since the last one is logged first.
    [[nodiscard]] bool admit();

private:
    std::mutex mutex_;
    std::chrono::steady_clock::time_point lastAdmitted_;
    int leftOut_ = 0;
};

} // namespace skrim::helper
