#pragma once

#include <QString>

#include <optional>

/// The names of the runs of still pairs in the application's home folder. A run's stills are "<run>_<count>_o.jpg",
/// with the laser still and the capture record beside each. Any thread.
namespace skrim {

/// Where a run stands among the runs whose stills are in the home folder together: after the runs of earlier seconds,
/// and among those of its second, by its place. A plain run, "skrim_<second>", has none (0); a run that began with the
/// clock not past the latest run, "skrim_<latest>_r<place>_<word>", carries that run's second and one past the highest
/// place in the home folder, since the clock may have been put back between them.
struct StillRunOrder {
    QString second;
    qint64 place = 0;
};

/// "skrim_<second>" without a place, else "skrim_<second>_r<place>_<word>".
QString stillRunName(const StillRunOrder& order, const QString& word = {});

/// None for a name that is no run's. Runs of earlier versions that took a word, "skrim_<second>_<word>", stand as a
/// plain run of their second.
std::optional<StillRunOrder> orderOfStillRun(const QString& run);

/// The run of a file of the home folder that is a still or a capture record; empty for any other file.
QString stillRunOfFile(const QString& fileName);

/// The latest second and the highest place of the runs whose files are in the home folder now; an empty second and 0
/// when there is none.
StillRunOrder latestStillRunInHome();

} // namespace skrim
