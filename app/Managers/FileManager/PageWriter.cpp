#include "app/Managers/FileManager/PageWriter.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/FileManager/PageIdentity.h"
#include "platform/FormatText.h"
#include "platform/Log.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <cmath>

namespace skrim {
namespace {

constexpr int kFullQuality = 100;
constexpr double kQualityFactor = 0.75;

bool isGrey(const SKImageModel& entry)
{
    return entry.imageColorMode == SKImageColorMode::BlackAndWhite || entry.imageColorMode == SKImageColorMode::Gray;
}

/// From the still's size to the resolution that the user chose. A combined sheet already has its paper's size.
double scaleToResolution(const SKImageModel& entry)
{
    if (entry.resolution == 0 || entry.deviceOutputSize.width() <= 0 || entry.isFrontSide())
        return 1;
    const int chosenWidth = SKApplication::computeWidthAndHeight(entry.resolution).width();
    return chosenWidth > 0 ? double(chosenWidth) / entry.deviceOutputSize.width() : 1;
}

bool keepsFirstReadValues(const SKImageModel& entry)
{
    return entry.isImported && entry.isFirstImport;
}

double experienceDpiOf(const SKImageModel& entry)
{
    if (entry.isFrontSide())
        return entry.DPIWidth;
    if (keepsFirstReadValues(entry))
        return entry.cExperienceDPI;
    // Once the page has had a file, even one that was lost since, the entry has read the scaled value back.
    return float(entry.experienceDPI * (entry.fileSize == 0 ? scaleToResolution(entry) : 1));
}

double qualityOf(const SKImageModel& entry, const PageSource& source, int compressionQuality)
{
    // A level that is no number, as a journal's null reads back, is none.
    if (entry.level > 0)
        return entry.level;
    if (source.fromPath)
        return kQualityFactor;
    const bool usesSetting = source.image.isNull() && compressionQuality != kFullQuality;
    return usesSetting ? compressionQuality * kQualityFactor / kFullQuality : kDefaultJpegQuality;
}

QImage scaled(const QImage& image, double scale)
{
    if (scale == 1)
        return image;
    // The small allowance keeps a whole product whole.
    const auto length = [&](int pixels) { return int(std::ceil(pixels * scale - 1e-9)); };
    return image.scaled(length(image.width()), length(image.height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A file's metadata, and the number of components of its pixels.
struct FileMetadata {
    JpegMetadata metadata;
    int componentCount = 0;
};

FileMetadata metadataOf(const QString& path)
{
    const std::optional<JpegHeader> header = readJpegHeader(path);
    return header ? FileMetadata{header->metadata, header->componentCount} : FileMetadata();
}

QString pixelFileOf(const SKImageModel& entry, const PageSource& source)
{
    return !source.file.isEmpty() ? source.file : source.fromPath ? entry.filePath : entry.workPath;
}

/// The file of the pixels, read once: its bytes, and its header where it is a JPEG.
struct PixelFile {
    QString path;
    std::optional<QByteArray> bytes;
    std::optional<JpegHeader> header;
};

PixelFile readPixelFile(const SKImageModel& entry, const PageSource& source)
{
    PixelFile file{pixelFileOf(entry, source), {}, {}};
    file.bytes = readFile(file.path);
    if (file.bytes)
        file.header = parseJpegHeader(*file.bytes);
    return file;
}

/// What the page keeps of the files beside the pixels of `pixels`.
FileMetadata sourceMetadata(const SKImageModel& entry, const PageSource& source, const PixelFile& pixels)
{
    // An edit that went through another file keeps what the page's own had. The pixels' own header is read from their
    // bytes: one that is no JPEG has none, as its file read again would have.
    const QString file = source.fromPath ? entry.filePath : pixels.path;
    FileMetadata metadata;
    if (file != pixels.path)
        metadata = metadataOf(file);
    else if (pixels.header)
        metadata = {pixels.header->metadata, pixels.header->componentCount};
    if (!source.profileFile.isEmpty()) {
        const FileMetadata profiled = metadataOf(source.profileFile);
        metadata.metadata.profileSegments = profiled.metadata.profileSegments;
        metadata.componentCount = profiled.componentCount;
    }
    return metadata;
}

/// A profile stays only where it describes the pixels as they are written: of their kind, from a file of that kind.
JpegMetadata keptMetadata(FileMetadata kept, bool isGreyPixels)
{
    if (kept.componentCount != (isGreyPixels ? 1 : 3) || iccProfileFor(kept.metadata, isGreyPixels).isEmpty())
        kept.metadata.profileSegments.clear();
    return kept.metadata;
}

/// The pixels of a source file, and what of its metadata stays with them.
QImage redraw(const SKImageModel& entry, const PageSource& source, const PixelFile& pixels, FileMetadata& metadata)
{
    const QImage image = pixels.bytes ? decodeImage(*pixels.bytes) : QImage();
    if (image.isNull())
        return {};
    metadata = sourceMetadata(entry, source, pixels);
    return scaled(image, source.fromPath ? 1 : scaleToResolution(entry));
}

/// `pixels` is the source file, read unless the pixels are given.
QImage finalPixels(const SKImageModel& entry, const PageSource& source, const PixelFile& pixels, JpegMetadata& metadata)
{
    FileMetadata kept;
    QImage image = source.image.isNull() ? redraw(entry, source, pixels, kept) : source.image;
    // Given pixels are those of the page's file, edited: they take its colours' profile, and nothing else of it.
    if (!source.image.isNull()) {
        kept = metadataOf(source.profileFile.isEmpty() ? entry.filePath : source.profileFile);
        kept.metadata = {.profileSegments = kept.metadata.profileSegments};
    }
    if (isGrey(entry) || source.image.isNull())
        image.convertTo(isGrey(entry) ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    metadata = keptMetadata(std::move(kept), image.format() == QImage::Format_Grayscale8);
    return image;
}

/// A source JPEG whose pixels the page takes as they are decoded: read from its file at its own size, already of the
/// page's kind, grey or colour, and one that the encoder takes a band at a time.
struct PassingFile {
    QByteArray bytes;
    JpegMetadata metadata;
};

std::optional<PassingFile> passingFileOf(const SKImageModel& entry, const PageSource& source, const PixelFile& pixels)
{
    if (!source.image.isNull() || (!source.fromPath && scaleToResolution(entry) != 1))
        return std::nullopt;
    const std::optional<JpegHeader>& header = pixels.header;
    if (!header || !reencodesInBands(*header) || (header->componentCount == 1) != isGrey(entry))
        return std::nullopt;
    return PassingFile{*pixels.bytes, keptMetadata(sourceMetadata(entry, source, pixels), isGrey(entry))};
}

PixelFile pixelFileUnlessGiven(const SKImageModel& entry, const PageSource& source)
{
    return source.image.isNull() ? readPixelFile(entry, source) : PixelFile();
}

StagedPage unreadable()
{
    return {Status::failure(localized("无法读取图像。"))};
}

/// Has the entry take what its file holds now.
void readNewFile(SKImageModel& entry)
{
    entry.keepCreationDate();
    entry.level = 0;
    entry.state = PageState::Written;
    entry.isReload = true;
    entry.updateImageInfo();
}

} // namespace

StagedPage stageBytes(const QString& path, const QByteArray& bytes)
{
    if (Status made = makeFolder(QFileInfo(path).path()); !made)
        return {made};
    auto file = std::make_shared<AtomicFile>(path, IfExists::Fail);
    const Status status = file->write(bytes) ? file->flush() : file->status();
    return {status, status ? file : nullptr};
}

QImage pixelsOfPage(const SKImageModel& entry, const PageSource& source)
{
    JpegMetadata unused;
    return finalPixels(entry, source, pixelFileUnlessGiven(entry, source), unused);
}

StagedPage stagePage(const SKImageModel& entry, const PageSource& source, int compressionQuality)
{
    if (entry.filePath.isEmpty())
        return unreadable();
    const double quality = qualityOf(entry, source, compressionQuality);
    const auto withIdentity = [&](JpegMetadata metadata) {
        metadata.userComment = PageIdentity{entry.UUID, entry.scannerImageType, experienceDpiOf(entry),
                                            StillName::ofPage(entry), entry.isFrontSide() && entry.hasBack}
                                   .toUserComment();
        metadata.dpi = keepsFirstReadValues(entry) ? QSize(entry.cDPIWidth, entry.cDPIHeight)
                                                   : QSize(entry.DPIWidth, entry.DPIHeight);
        return metadata;
    };
    // The same bytes as the whole picture would give, without a decoded page in memory: the service's file of a page
    // goes from the decoder to the encoder a band of rows at a time. Either way the file is read once.
    const PixelFile pixels = pixelFileUnlessGiven(entry, source);
    if (const std::optional<PassingFile> file = passingFileOf(entry, source, pixels)) {
        const QByteArray jpeg = JpegReencoder().reencode(file->bytes, quality, withIdentity(file->metadata));
        return jpeg.isEmpty() ? unreadable() : stageBytes(entry.filePath, jpeg);
    }

    JpegMetadata metadata;
    const QImage image = finalPixels(entry, source, pixels, metadata);
    if (image.isNull())
        return unreadable();
    // A free angle makes the canvas larger than the page. A file that no reader of ours would decode is a lost page.
    if (qint64(image.width()) * image.height() > kMaxPixels)
        return {Status::failure(localized("页面会大于本程序能读取的大小。"))};
    const QByteArray jpeg = encodeJpeg(image, quality, withIdentity(metadata));
    return jpeg.isEmpty() ? unreadable() : stageBytes(entry.filePath, jpeg);
}

StagedPage stageCopy(const QString& file, const QString& folder)
{
    const std::optional<QByteArray> bytes = readFile(file);
    return bytes ? stageBytes(folder + u'/' + QFileInfo(file).fileName(), *bytes) : unreadable();
}

Status publishPage(SKImageModel& entry, const StagedPage& page, IfExists ifExists, FolderFlush folderFlush)
{
    if (!page.status)
        return page.status;
    if (Status named = page.file->commitAs(entry.filePath, ifExists, folderFlush); !named)
        return named;
    readNewFile(entry);
    return {};
}

PublishedPages publishPages(std::span<SKImageModel* const> entries, std::span<const StagedPage> pages,
                            FolderFlush folderFlush, const ReplacementJournal* journal)
{
    for (const StagedPage& page : pages) {
        if (!page.status)
            return {page.status};
    }
    // The old bytes of each page that is replaced before the last, until the last is in place; those of the last one
    // too for a journal.
    std::vector<std::unique_ptr<KeptFile>> kept;
    QStringList asidePaths;
    QSet<QString> folders;
    for (size_t i = 0; i + (journal ? 0 : 1) < entries.size(); ++i) {
        kept.push_back(std::make_unique<KeptFile>(entries[i]->filePath));
        if (!kept.back()->status())
            return {kept.back()->status()};
        asidePaths << kept.back()->asidePath();
        folders << folderOfPage(*entries[i]);
    }
    const auto flushFolders = [&] {
        Status flushed;
        for (const QString& folder : std::as_const(folders)) {
            if (flushed)
                flushed = flushFolder(folder);
        }
        return flushed;
    };
    if (journal) {
        Status ready = flushFolders();
        if (ready)
            ready = journal->begin(asidePaths);
        if (!ready)
            return {ready};
    }
    // Before the old files go with `kept`.
    const auto ended = qScopeGuard([&] {
        if (!journal)
            return;
        if (const Status flushed = flushFolders(); !flushed)
            logError("after replacing pages: %@", flushed.reason());
        journal->end();
    });

    for (size_t i = 0; i < entries.size(); ++i) {
        const Status step = pages[i].file->commitAs(entries[i]->filePath, IfExists::Replace, folderFlush);
        if (step)
            continue;
        for (size_t replaced = i; replaced > 0; --replaced) {
            if (Status back = kept[replaced - 1]->putBack(folderFlush); !back) {
                logError("cannot put back a page: %@", back.reason());
                QStringList changed;
                for (size_t j = 0; j < replaced; ++j) {
                    readNewFile(*entries[j]);
                    changed << entries[j]->filePath;
                }
                const QString reason = formatText(localized("%@ 已更改，其余页面保持原样。"), changed.join(u", "));
                return {Status::failure(reason + u'\n' + step.reason(), step.errorNumber()), replaced};
            }
        }
        return {step};
    }
    for (SKImageModel* entry : entries)
        readNewFile(*entry);
    return {{}, entries.size()};
}

QString folderOfPage(const SKImageModel& entry)
{
    return QFileInfo(entry.filePath).path();
}

} // namespace skrim
