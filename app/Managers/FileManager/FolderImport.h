#pragma once

#include "app/Managers/FileManager/SKImageModel.h"

#include <functional>

/// Entries for files that exist, with the halves of spreads linked again. These block; any thread.
namespace skrim {

/// After each file: how many there are, and which one this was, from 0.
using ImportProgress = std::function<void(qsizetype count, qsizetype index)>;

/// Why a file cannot become a page.
enum class ImportFault { None, NotJpeg, NotPicture, Empty, Damaged, TooLarge, UnreadableName, NotAllowed, Unsupported };

/// Whether the file is a JPEG file whose picture is there to be read: its header can be read, it is coded as the
/// decoder reads, its end has not been cut off, and it is not larger than a page can be.
ImportFault importFaultOf(const QString& path);
inline bool isReadableJpeg(const QString& path)
{
    return importFaultOf(path) == ImportFault::None;
}

/// What tells a file from all others, whatever links, mounts or ".." its path goes through; the path itself where there
/// is no file. Two names of one file, as a hard link gives it, are two.
QString fileIdentity(const QString& path);

/// For the user, after the file's name.
QString describeImportFault(ImportFault fault);

struct LeftOutFile {
    QString name;
    ImportFault fault = ImportFault::None;
};

/// What a folder gave, and which of its files were left out, in the order of their names.
struct FolderContents {
    ImageModels entries;
    QList<LeftOutFile> leftOut;
    /// A failure where the folder itself could not be read (gone, no folder, or not ours to read), for the user.
    Status listing;
};

/// The readable JPEG files directly in a folder (and its videos, where the product takes them), in no particular
/// order. Hidden files are neither taken nor counted: among them are pages that are still being written.
FolderContents readDirectoryAtPath(const QString& folder, const ImportProgress& progress = {});

/// The readable JPEG files and the videos among chosen files, in their order, each file once, by whichever path. Unlike
/// a folder's, a chosen video is always taken.
FolderContents readFilesAtPaths(const QStringList& paths, const ImportProgress& progress = {});

/// Appends the pictures and videos among `paths` that `result` does not have yet, and reads all its entries again.
void readDirectoryAtPaths(const QStringList& paths, ImageModels& result, const ImportProgress& progress = {});

} // namespace skrim
