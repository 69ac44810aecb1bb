#pragma once

#include "app/Managers/FileManager/SKImageModel.h"

#include <functional>

/// Entries for files that exist, with the halves of spreads linked again. These block; any thread.
namespace skrim {

/// After each file: how many there are, and which one this was, from 0.
using ImportProgress = std::function<void(qsizetype count, qsizetype index)>;

/// A JPEG file whose picture is there to be read: its header can be read, and its end has not been cut off.
bool isReadableJpeg(const QString& path);

/// What a folder gave, and how many of its files were left out for which reason.
struct FolderContents {
    ImageModels entries;
    qsizetype notJpegCount = 0;
    qsizetype unreadableCount = 0;

    qsizetype leftOutCount() const { return notJpegCount + unreadableCount; }
};

/// The readable JPEG files directly in a folder (and its videos, where the product takes them), in no particular
/// order. Hidden files are neither taken nor counted: among them are pages that are still being written.
FolderContents readDirectoryAtPath(const QString& folder, const ImportProgress& progress = {});

/// Appends the pictures and videos among `paths` that `result` does not have yet, and reads all its entries again.
void readDirectoryAtPaths(const QStringList& paths, ImageModels& result, const ImportProgress& progress = {});

} // namespace skrim
