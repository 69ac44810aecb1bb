#pragma once

#include <QString>

namespace skrim {

/// Ends the process after a fatal signal or an uncaught exception: it writes the log entry and the crash report, starts
/// the crash reporter if one is installed, and exits with status 1. The home folder stays as it is, for the restore.
///
/// The process may be in any state by then, so all that is written is prepared beforehand, and nothing talks to the
/// device: the helper releases it when our socket closes.
class SKUncaughtExceptionHandler {
public:
    /// Main thread, once the log file has been started.
    static void install();

    /// Prepares the report anew, from `SKApplication` and this version. Call it on the main thread after each change of
    /// device.
    static void refresh(const QString& firmwareVersion);

    /// "JsonData.data" in the state folder.
    static QString reportPath();
};

} // namespace skrim
