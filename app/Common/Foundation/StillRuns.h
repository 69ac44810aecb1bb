#pragma once

#include <QString>

#include <optional>

/// The names of the runs of still pairs in the application's home folder. A run's stills are "<run>_<count>_o.jpg",
/// with the laser still and the capture record beside each. Any thread.
namespace skrim {

/// "skrim_<second>_r<place>", and where the second is not past every earlier run's, "skrim_<second>_r<place>_<word>".
/// The place is one past the highest of the runs whose stills were in the home folder as the run began, so that runs
/// whose stills are there together follow one another by it, whatever the clock did between them.
QString stillRunName(const QString& second, qint64 place, const QString& word = {});

/// The place that the name carries; none for a run of an earlier version, which the times of its stills order, and for
/// any other name.
std::optional<qint64> placeOfStillRun(const QString& run);

/// The run of a file of the home folder that is a still or a capture record; empty for any other file.
QString stillRunOfFile(const QString& fileName);

/// One past the highest place of the runs whose files are in the home folder now; 1 when there is none.
qint64 nextStillRunPlace();

} // namespace skrim
