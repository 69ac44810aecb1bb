#pragma once

#include <QTimer>

#include <functional>

namespace skrim {

/// One shared repeating or one-shot timer that can be paused. Main thread.
class SKTimer {
public:
    using Action = std::function<void(SKTimer&)>;

    static SKTimer& sharedTimer();

    /// With `start`, the first firing comes at once instead of after one interval.
    SKTimer& timerWithTimeInterval(double intervalSeconds, bool repeats, bool start, Action action);

    /// Begins a fresh period.
    void resume();
    void pause();

private:
    SKTimer();
    void fire();

    QTimer timer_;
    int intervalMs_ = 0;
    bool repeats_ = false;
    bool start_ = false;
    Action action_;
};

} // namespace skrim
