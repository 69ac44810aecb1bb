#include "app/Common/Foundation/SKTimer.h"

namespace skrim {

SKTimer::SKTimer()
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { fire(); });
}

SKTimer& SKTimer::sharedTimer()
{
    static SKTimer timer;
    return timer;
}

SKTimer& SKTimer::timerWithTimeInterval(double intervalSeconds, bool repeats, bool start, Action action)
{
    intervalMs_ = qRound(intervalSeconds * 1000);
    repeats_ = repeats;
    start_ = start;
    action_ = std::move(action);
    resume();
    return *this;
}

void SKTimer::resume()
{
    timer_.start(start_ ? 0 : intervalMs_);
}

void SKTimer::pause()
{
    timer_.stop();
}

void SKTimer::fire()
{
    if (!repeats_)
        pause();
    else if (timer_.interval() != intervalMs_)
        timer_.setInterval(intervalMs_);
    // A copy, since the action may set another.
    if (const Action action = action_)
        action(*this);
}

} // namespace skrim
