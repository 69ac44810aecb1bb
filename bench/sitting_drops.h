#pragma once

#include <QString>

namespace skrim::sitting {

/// Into `imageFolder` and each of its folders that has none yet, as a user or another program might leave them there,
/// under pictures' names: a pipe, a link to /dev/zero and a huge sparse file (4 GB) that begins as a JPEG. Throws
/// where they cannot be dropped.
void dropStrangeFiles(const QString& imageFolder);

} // namespace skrim::sitting
