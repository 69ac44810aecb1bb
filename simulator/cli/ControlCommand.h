#pragma once

#include <QStringList>

namespace skrim::sim {

/// Where a simulator keeps its sockets: `SKRIM_SIM_DIR`, or else a folder of this user's.
QString simulatorFolder();

std::string controlUsage();

/// Sends a command to the running simulator, prints its output and gives the exit status.
[[nodiscard]] int runControlCommand(const QStringList& words);

} // namespace skrim::sim
