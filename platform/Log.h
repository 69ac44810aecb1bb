#pragma once

#include "platform/FormatText.h"

class QDateTime;

/// The leveled log of a program. Any thread. Lines go to the console, and to a file once `startLogFile` was called.
/// Patterns are those of `formatText`: `logInfo("opened %@ in %d ms", path, ms)`.
namespace skrim {

enum class LogFlag { Error = 1, Warning = 2, Info = 4, Debug = 8, Verbose = 16 };

/// The shape of a line, which support relies on.
struct SKCustomerLogFormat {
    static QString formatLogMessage(LogFlag flag, const QDateTime& time, const QString& message);
};

/// Appends all levels to this file from now on. The file starts afresh when its first line is seven days old, and
/// replaces whatever is in its place that is no regular file, such as a FIFO.
void startLogFile(const QString& path);

/// The file given to `startLogFile`, or empty.
QString logFilePath();

/// The console shows errors and warnings; with SKRIM_VERBOSE in the environment, everything.
void writeLog(LogFlag flag, const QString& message);

template <class... Args>
void logError(const QString& pattern, const Args&... arguments)
{
    writeLog(LogFlag::Error, formatText(pattern, arguments...));
}

template <class... Args>
void logWarning(const QString& pattern, const Args&... arguments)
{
    writeLog(LogFlag::Warning, formatText(pattern, arguments...));
}

template <class... Args>
void logInfo(const QString& pattern, const Args&... arguments)
{
    writeLog(LogFlag::Info, formatText(pattern, arguments...));
}

template <class... Args>
void logDebug(const QString& pattern, const Args&... arguments)
{
    writeLog(LogFlag::Debug, formatText(pattern, arguments...));
}

} // namespace skrim
