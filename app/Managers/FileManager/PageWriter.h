#pragma once

#include "app/Managers/FileManager/SKImageModel.h"
#include "platform/SafeFile.h"

#include <QImage>

#include <span>

/// Makes a page's file: its pixels with DPI and identity record. Writing has two steps, since a page can be renamed
/// while it is encoded: a worker stages it, and the entry's owner then publishes it under the name it has by then.
namespace skrim {

/// Where a page's pixels come from.
struct PageSource {
    /// As they are, when given.
    QImage image;
    /// Otherwise they are read from this file; by default the entry's own with `fromPath`, else its work file.
    QString file;
    /// The file whose colour profile the page keeps, where its pixels were filtered from that file into one that holds
    /// the pixels alone; by default the file whose other metadata it keeps: the entry's own with `fromPath` or given
    /// pixels, else the file of the pixels.
    QString profileFile;
    /// The pixels have been a page before: they keep their size and get the fixed quality of edits.
    bool fromPath = false;
    /// The edit found nothing to change: the page's file is not written again, so it loses nothing to encoding.
    bool isUnchanged = false;
};

/// A whole file on the disk, not yet under its name. Unless it is published, it goes with the last copy of this.
struct StagedPage {
    Status status;
    std::shared_ptr<AtomicFile> file;
};

/// What `stagePage` would encode, for a preview. Null when the source cannot be read.
QImage pixelsOfPage(const SKImageModel& entry, const PageSource& source);

/// `compressionQuality` is the setting. Any thread, with an entry of its own.
StagedPage stagePage(const SKImageModel& entry, const PageSource& source, int compressionQuality);

/// The bytes of a file, staged beside `path`.
StagedPage stageBytes(const QString& path, const QByteArray& bytes);

/// A file as it is, staged for a folder.
StagedPage stageCopy(const QString& file, const QString& folder);

/// Puts the file at the entry's path, and has the entry read it.
Status publishPage(SKImageModel& entry, const StagedPage& page, IfExists ifExists, FolderFlush folderFlush);

/// How far `publishPages` came: the first `count` entries hold their new file, the others their old one.
struct PublishedPages {
    Status status;
    size_t count = 0;
};

/// How a journal follows the replacement of pages that belong together, so that a crash in its midst can be undone.
struct ReplacementJournal {
    /// Told where the old files lie aside, in the pages' order (an empty path for a page that had no file), once they
    /// are on the disk and before the first page is replaced. A failure leaves every page as it was.
    std::function<Status(const QStringList& asidePaths)> begin;
    /// Once the replacement is over, whatever came of it, with the new files on the disk and the old ones still aside.
    std::function<void()> end;
};

/// `publishPage` for pages that belong together, such as the halves of a pair, replacing their files: either all are
/// replaced, or, as long as the file system lets an old file be put back, none.
PublishedPages publishPages(std::span<SKImageModel* const> entries, std::span<const StagedPage> pages,
                            FolderFlush folderFlush, const ReplacementJournal* journal = nullptr);

QString folderOfPage(const SKImageModel& entry);

} // namespace skrim
