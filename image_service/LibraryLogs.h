#pragma once

#include <QString>

namespace skrim {

/// The image library's log files that one prefix keeps: each service that starts the library leaves one, and nothing
/// else removes them, so a service that is started again and again would fill the disk that also holds the pages.
inline constexpr int kKeptLibraryLogs = 10;

/// Removes the oldest of the library's log files named from `prefix` until no more than `kept` are left. The library
/// names each file `prefix` + "YYYYMMDD-HHMMSS.PID" + "skcv_log_"; the file of a process that still runs stays, and
/// so does anything in such a place that is no regular file, a link or a FIFO, which is neither followed nor opened.
/// Any thread, outside the library's own calls.
void removeOldLibraryLogs(const QString& prefix, int kept = kKeptLibraryLogs);

} // namespace skrim
