#pragma once

#include <atomic>
#include <thread>

namespace skrim {

/// Makes the process reuse the memory of its large images, and gives it back once no request has come for a while.
///
/// By default every image is mapped afresh and unmapped when freed; the page faults then cost as much as the work on
/// it. Make one before the process has other threads.
class WorkingMemory {
public:
    WorkingMemory();

    /// Any thread.
    void noteUse() { used_ = true; }

private:
    void releaseWhenIdle(const std::stop_token& stop);

    std::atomic<bool> used_ = false;
    std::jthread watcher_;
};

} // namespace skrim
