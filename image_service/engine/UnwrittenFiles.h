#pragma once

#include "platform/Status.h"

#include <QString>

#include <stdexcept>
#include <vector>

/// The files that the request in hand could not write, each with the system's reason, as on a full disk: the caller
/// that finds an output missing tells the user why, not that a picture could not be read. The service answers one
/// request at a time; any of the request's threads may note a file.
namespace skrim::engine {

/// Thrown where a file could not be written; its text is the failure's reason.
class FileNotWritten : public std::runtime_error {
public:
    FileNotWritten(QString path, const Status& status);

    const QString path;
    const int errorNumber;
};

struct UnwrittenFile {
    QString path;
    int errorNumber = 0;
};

/// Notes the file if the failure is a `FileNotWritten`.
void noteUnwritten(const std::exception& error);
/// The files noted since the last call, oldest first; the notes are cleared.
[[nodiscard]] std::vector<UnwrittenFile> takeUnwrittenFiles();

} // namespace skrim::engine
