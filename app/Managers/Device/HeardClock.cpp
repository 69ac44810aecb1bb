#include "app/Managers/Device/HeardClock.h"

namespace skrim {

void HeardClock::heard()
{
    const std::lock_guard lock(mutex_);
    const time_point steady = std::chrono::steady_clock::now();
    leftOut_ = leftOutAt(steady);
    lastHeard_ = steady;
}

HeardClock::time_point HeardClock::now() const
{
    const std::lock_guard lock(mutex_);
    const time_point steady = std::chrono::steady_clock::now();
    return steady - leftOutAt(steady);
}

std::chrono::steady_clock::duration HeardClock::silence() const
{
    const std::lock_guard lock(mutex_);
    return std::chrono::steady_clock::now() - lastHeard_;
}

std::chrono::steady_clock::duration HeardClock::leftOutAt(time_point steady) const
{
    const std::chrono::steady_clock::duration silence = steady - lastHeard_;
    return leftOut_ + std::max(silence - kLongestSilence, std::chrono::steady_clock::duration::zero());
}

} // namespace skrim
