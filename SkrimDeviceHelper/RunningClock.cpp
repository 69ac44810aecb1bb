#include "SkrimDeviceHelper/RunningClock.h"

namespace skrim::helper {

RunningClock::RunningClock() : lastRead_(std::chrono::steady_clock::now()), ticker_(&RunningClock::tick, this) {}

RunningClock::~RunningClock()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    ends_.notify_all();
    ticker_.join();
}

RunningClock::time_point RunningClock::now()
{
    // Read under the lock, so that no reading from before a stand-still is shifted by it.
    const std::lock_guard lock(mutex_);
    const time_point steady = std::chrono::steady_clock::now();
    if (const auto step = steady - lastRead_; step > kLongestStep)
        leftOut_ += step - kStep;
    lastRead_ = steady;
    return steady - leftOut_;
}

void RunningClock::tick()
{
    std::unique_lock lock(mutex_);
    while (!ends_.wait_for(lock, kStep, [this] { return ending_; })) {
        lock.unlock();
        std::ignore = now();
        lock.lock();
    }
}

} // namespace skrim::helper
