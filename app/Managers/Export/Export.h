#pragma once

#include "app/Common/Imaging/JpegHeader.h"
#include "platform/Status.h"

#include <QImage>
#include <QStringList>

#include <functional>

/// What the PDF, TIFF and picture writers share. They block, so call them on a worker; they keep no state.
/// Each file that they write is whole or absent, and takes the place of one of the same name.
/// Before writing into a folder, they remove the hidden temporary files that an export cut short there left behind.
/// A target where the file cannot be made, as a folder in its place or a folder of a file per page that is none, fails
/// before any page is read.
namespace skrim {

enum class OutputMethod { OneFile = 0, FilePerPage = 1 };

/// Told the number of pages dealt with, written or not, on the writer's thread.
using ExportProgress = std::function<void(qsizetype done)>;

struct [[nodiscard]] ExportResult {
    qsizetype writtenPages = 0;
    QStringList unreadablePages; ///< Their paths. They were left out.
    QStringList failures;        ///< One reason for each file that could not be written.

    bool isComplete() const { return writtenPages > 0 && unreadablePages.isEmpty() && failures.isEmpty(); }
    /// Counts the pages of a file, or its failure.
    void addFile(const Status& written, qsizetype pageCount);
};

/// A page's file, decoded. The image is null when the file is missing or damaged.
struct SourcePage {
    QImage image;
    JpegMetadata metadata;

    static SourcePage read(const QString& path);
    static SourcePage fromData(const QByteArray& bytes);
    /// The file's ICC profile, if it is whole and one for pixels of this kind.
    QByteArray iccProfile(bool forGrey) const;
};

/// How a writer's thread takes a page: decoded whole, or, where the page is a JPEG that `JpegReencoder` takes, from
/// the decoder to the encoder a band of rows at a time.
enum class PageDecoding { Whole, InBands };

/// As many threads as there are cores, but no more than pages, nor than fit into the memory set aside for an export
/// with what each thread holds for the largest of these pages.
int exportThreadCount(const QStringList& pages, PageDecoding decoding = PageDecoding::Whole);

/// For each page, a path in `folder` with the page's name and this extension. Where pages share a name, the later
/// ones get "name (2)" and so on.
QStringList outputPathsInFolder(const QStringList& pages, const QString& folder, const QString& extension);

/// Runs `writeOne` for each page and its output path, on several threads. A page whose name holds what is no file
/// nor link, as a FIFO or a folder, fails alone, and what is there stays.
ExportResult exportFilePerPage(const QStringList& pages, const QString& folder, const QString& extension,
                               const std::function<ExportResult(const QString& page, const QString& output)>& writeOne,
                               const ExportProgress& progress, PageDecoding decoding = PageDecoding::Whole);

} // namespace skrim
