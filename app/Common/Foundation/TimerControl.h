#pragma once

#include <QTimer>

/// Pausing and resuming a repeating timer. Each acts only on a timer that is there and still valid: a repeating one, or
/// a single-shot one that has not fired. Main thread, or the timer's own.
namespace skrim {

/// Nothing fires until the timer is resumed.
void pauseTimer(QTimer* timer);
/// The next firing comes at once, and then one every interval.
void resumeTimer(QTimer* timer);
/// The next firing comes after the seconds, and then one every interval.
void resumeTimerAfterTimeInterval(QTimer* timer, double seconds);

} // namespace skrim
