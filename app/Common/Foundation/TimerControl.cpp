#include "app/Common/Foundation/TimerControl.h"

#include <QVariant>

#include <algorithm>

namespace skrim {
namespace {

/// The timer's own interval, kept aside while a first period of another length runs.
constexpr char kRepeatIntervalMs[] = "skrimRepeatIntervalMs";
/// A single-shot timer that was paused before it fired is still to fire.
constexpr char kPaused[] = "skrimPaused";

bool isValid(const QTimer* timer)
{
    return timer && (!timer->isSingleShot() || timer->isActive() || timer->property(kPaused).toBool());
}

int repeatIntervalMs(const QTimer* timer)
{
    const QVariant kept = timer->property(kRepeatIntervalMs);
    return kept.isValid() ? kept.toInt() : timer->interval();
}

/// Restarts the timer so that it fires after `firstMs`, and then every interval of its own.
void fireFirstAfter(QTimer* timer, int firstMs)
{
    const bool restorePending = timer->property(kRepeatIntervalMs).isValid();
    const int repeatMs = repeatIntervalMs(timer);
    timer->setProperty(kPaused, QVariant());
    timer->start(firstMs);
    if (firstMs == repeatMs) {
        timer->setProperty(kRepeatIntervalMs, QVariant());
        return;
    }
    timer->setProperty(kRepeatIntervalMs, repeatMs);
    if (restorePending)
        return;
    // After the receivers connected before: the first period is over once they have run.
    QObject::connect(
        timer, &QTimer::timeout, timer,
        [timer] {
            const QVariant kept = timer->property(kRepeatIntervalMs);
            timer->setProperty(kRepeatIntervalMs, QVariant());
            if (kept.isValid())
                timer->setInterval(kept.toInt());
        },
        Qt::SingleShotConnection);
}

} // namespace

void pauseTimer(QTimer* timer)
{
    if (!isValid(timer))
        return;
    timer->stop();
    timer->setProperty(kPaused, true);
}

void resumeTimer(QTimer* timer)
{
    if (isValid(timer))
        fireFirstAfter(timer, 0);
}

void resumeTimerAfterTimeInterval(QTimer* timer, double seconds)
{
    if (isValid(timer))
        fireFirstAfter(timer, std::max(0, qRound(seconds * 1000)));
}

} // namespace skrim
