#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// Stills on their way into the list: each is told of before its file is written into the home folder, and let go
/// once an entry of the list holds it or it is given up. A journal written meanwhile cannot name them, so it counts as
/// no later than the oldest of them, and a restore after a crash offers them again. Any thread.
namespace skrim::arrivingStills {

/// The clock that stamps files, read coarsely as they are: a file written from now on has no earlier time.
QDateTime fileClockNow();

void arrive(const QString& still);
void settle(const QString& still);

/// When the oldest of those on their way was told of.
std::optional<QDateTime> oldest();

} // namespace skrim::arrivingStills
