#pragma once

#include <chrono>
#include <mutex>

namespace skrim::helper {

/// Lets the lines of one refusal into the log each second at most, so that a peer that keeps being refused, however
/// fast, cannot fill the disk; the refusals left out are counted in a line once their second has ended, or before
/// the next one let in, whichever comes first. Any thread.
class RefusalLog {
public:
    /// Writes the count of a burst whose second was not over yet.
    ~RefusalLog();

    /// Whether this refusal is to be logged. If so, the count of those left out since the last one is logged first.
    [[nodiscard]] bool admit();
    /// Logs the count of those left out once the second they were left out in has ended. Called about once a
    /// second, so that the last count of a burst is written even when no refusal follows it.
    void settle();

private:
    void logLeftOut();

    std::mutex mutex_;
    std::chrono::steady_clock::time_point lastAdmitted_;
    int leftOut_ = 0;
};

} // namespace skrim::helper
