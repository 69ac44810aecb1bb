#pragma once

#include "app/Managers/FileManager/SKImageModel.h"

#include <functional>

/// Entries for files that exist, with the halves of spreads linked again. These block; any thread.
namespace skrim {

/// After each file: how many there are, and which one this was, from 0.
using ImportProgress = std::function<void(qsizetype count, qsizetype index)>;

/// The pictures directly in a folder, in no particular order.
ImageModels readDirectoryAtPath(const QString& folder, const ImportProgress& progress = {});

/// Appends the pictures and videos among `paths` that `result` does not have yet, and reads all its entries again.
void readDirectoryAtPaths(const QStringList& paths, ImageModels& result, const ImportProgress& progress = {});

} // namespace skrim
