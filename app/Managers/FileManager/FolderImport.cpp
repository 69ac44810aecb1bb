#include "app/Managers/FileManager/FolderImport.h"

#include "app/Common/Foundation/Localization.h"
#include "app/Common/Imaging/JpegCodec.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"
#include "app/Managers/FileManager/DocumentList.h"
#include "platform/JpegScans.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <fcntl.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include <sys/stat.h>

namespace skrim {
namespace {

/// Where the end-of-image marker is looked for. Some cameras put a trailer of their own behind it.
constexpr qint64 kEndSearchBytes = 64 * 1024;

bool isPicture(const QString& path)
{
    return QStringList{"jpg", "jpeg", "JPG", "JPEG"}.contains(extensionOf(path));
}

bool isVideo(const QString& path)
{
    return extensionOf(path) == "mp4";
}

/// Whether the end-of-image marker follows the start of the picture's scans; only there is it the picture's own, and
/// not that of a preview picture in the header. The marker is looked for near the file's end first, where it is but
/// for a camera's small trailer; behind a phone's photograph a moving picture of megabytes may follow, so otherwise
/// the scans are read through.
bool hasEndOfPicture(const QString& path, qint64 scanOffsetBytes)
{
    constexpr QByteArrayView kEndOfImage("\xFF\xD9", 2);
    constexpr qint64 kChunkBytes = 1 << 20;
    QFile bytes(path);
    if (scanOffsetBytes <= 0 || !bytes.open(QIODevice::ReadOnly))
        return false;
    if (bytes.seek(std::max(scanOffsetBytes, bytes.size() - kEndSearchBytes)) &&
        bytes.read(kEndSearchBytes).contains(kEndOfImage))
        return true;
    if (!bytes.seek(scanOffsetBytes))
        return false;
    for (char previous = 0; bytes.pos() < kMaxReadBytes;) {
        const QByteArray chunk = bytes.read(kChunkBytes);
        if (chunk.isEmpty())
            return false;
        if ((previous == kEndOfImage[0] && chunk.front() == kEndOfImage[1]) || chunk.contains(kEndOfImage))
            return true;
        previous = chunk.back();
    }
    return false;
}

/// Photographs that Qt may have no reader for, as those of phones and of JPEG 2000, told by their first bytes: they are
/// pictures, though not JPEG ones, even under a JPEG file's name.
bool isPictureWithoutReader(const QByteArray& head)
{
    constexpr QByteArrayView kJpeg2000("\0\0\0\x0CjP  \r\n\x87\n", 12);
    constexpr QByteArrayView kJpeg2000CodeStream("\xFF\x4F\xFF\x51", 4);
    static const QList<QByteArray> kHeifBrands{"heic", "heix", "hevc", "heim", "heis", "mif1", "msf1", "avif"};
    return head.startsWith(kJpeg2000) || head.startsWith(kJpeg2000CodeStream) ||
           (head.mid(4, 4) == "ftyp" && kHeifBrands.contains(head.mid(8, 4)));
}

/// Whether the decoder reads pictures coded so: 8 bits a sample, baseline, extended or progressive, of Huffman or
/// arithmetic coding. It refuses 12-bit samples and lossless or hierarchical coding, which only read as far as the
/// header, so that the page would be listed and then fail wherever it is shown, processed or exported.
bool isDecodable(const JpegHeader& header)
{
    constexpr std::array kDecodedFrames{0xC0, 0xC1, 0xC2, 0xC9, 0xCA};
    return header.bitsPerSample == 8 && !header.isHierarchical &&
           std::ranges::find(kDecodedFrames, header.frameMarker) != kDecodedFrames.end();
}

/// Whether the picture's data could not hold its size, so that every reader refuses it, having made up the rest.
bool holdsTooLittleForItsFrame(const QString& path, const JpegHeader& header)
{
    QFile bytes(path);
    return bytes.open(QIODevice::ReadOnly) && isTooShortForItsFrame(bytes.read(header.scanOffsetBytes), bytes.size());
}

/// The files of a folder whose names are not UTF-8, such as those of older systems and archives: what reaches us of
/// such a name is not the name, so the listing of a folder passes over the file and no path could open it.
QList<LeftOutFile> namesOutOfReach(const QString& folder)
{
    QList<LeftOutFile> outOfReach;
    using std::filesystem::directory_iterator;
    std::error_code unreadable;
    for (directory_iterator entry(QFile::encodeName(folder).toStdString(), unreadable);
         !unreadable && entry != directory_iterator(); entry.increment(unreadable)) {
        const std::string name = entry->path().filename().native();
        const QString shown = QFile::decodeName(QByteArray::fromStdString(name));
        std::error_code gone;
        if (QFile::encodeName(shown).toStdString() != name && !shown.startsWith(u'.') && !entry->is_directory(gone))
            outOfReach << LeftOutFile{shown, ImportFault::UnreadableName};
    }
    return outOfReach;
}

} // namespace

ImportFault importFaultOf(const QString& path)
{
    const QFileInfo file(path);
    // A device or a pipe under a picture's name could not be read to its end, or would block the reader.
    if (!file.isFile())
        return ImportFault::NotPicture;
    if (file.size() == 0)
        return ImportFault::Empty;
    if (file.size() > kMaxReadBytes)
        return ImportFault::TooLarge;
    const UniqueFd readable(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!readable && (errno == EACCES || errno == EPERM))
        return ImportFault::NotAllowed;
    if (const std::optional<JpegHeader> header = readJpegHeader(path)) {
        if (qint64(header->size.width()) * header->size.height() > kMaxPixels)
            return ImportFault::TooLarge;
        if (!isDecodable(*header))
            return ImportFault::Unsupported;
        return hasEndOfPicture(path, header->scanOffsetBytes) && !holdsTooLittleForItsFrame(path, *header)
                   ? ImportFault::None
                   : ImportFault::Damaged;
    }
    QFile bytes(path);
    constexpr qint64 kHeadBytes = 12;
    const QByteArray head = bytes.open(QIODevice::ReadOnly) ? bytes.peek(kHeadBytes) : QByteArray();
    if (head.startsWith("\xFF\xD8"))
        return ImportFault::Damaged;
    return isPictureWithoutReader(head) || !QImageReader::imageFormat(path).isEmpty() ? ImportFault::NotJpeg
                                                                                      : ImportFault::NotPicture;
}

QString fileIdentity(const QString& path)
{
    const QFileInfo file(QFileInfo(path).canonicalFilePath());
    if (file.filePath().isEmpty())
        return path;
    // A folder that is mounted a second time elsewhere has paths of its own; by its device and number it is one.
    struct stat folder {};
    if (stat(QFile::encodeName(file.path()).constData(), &folder) != 0)
        return file.filePath();
    return QStringLiteral("%1:%2/%3").arg(folder.st_dev).arg(folder.st_ino).arg(file.fileName());
}

QString describeImportFault(ImportFault fault)
{
    switch (fault) {
    case ImportFault::None:
        return {};
    case ImportFault::NotJpeg:
        return localized("不是 JPEG 图片");
    case ImportFault::NotPicture:
        return localized("不是图片");
    case ImportFault::Empty:
        return localized("文件为空");
    case ImportFault::Damaged:
        return localized("已损坏或不完整");
    case ImportFault::TooLarge:
        return localized("文件过大");
    case ImportFault::UnreadableName:
        return localized("文件名无法读取");
    case ImportFault::NotAllowed:
        return localized("无权读取此文件");
    case ImportFault::Unsupported:
        return localized("此类 JPEG 无法读取");
    }
    return {};
}

FolderContents readDirectoryAtPath(const QString& folder, const ImportProgress& progress)
{
    const bool takesVideos = SKAppTypeFeatures::getAppFeature(AppFeature::FilesInsteadOfFolders);
    FolderContents contents;
    // Its listing would be empty, as that of a folder without pictures.
    if (const UniqueFd listable(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        !listable) {
        const int error = errno;
        logError("the folder %@ cannot be read: %@", folder, qt_error_string(error));
        contents.listing = Status::failure(
            localized("无法读取文件夹 %@。请检查它是否仍在，以及您是否有权读取它。", leftToRight(folder)), error);
        return contents;
    }
    // Pipes, sockets, devices and broken links too, so that the notice counts and names every file it left out.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::System, QDir::Unsorted);
    contents.leftOut = namesOutOfReach(folder);
    QStringList paths;
    for (const QString& name : names) {
        const QString path = QDir::cleanPath(folder + u'/' + name);
        const ImportFault fault = takesVideos && isVideo(name) ? ImportFault::None
                                  : isPicture(name)            ? importFaultOf(path)
                                                               : ImportFault::NotJpeg;
        if (fault == ImportFault::None)
            paths << path;
        else
            contents.leftOut << LeftOutFile{name, fault};
    }
    std::ranges::sort(contents.leftOut, {}, &LeftOutFile::name);
    readDirectoryAtPaths(paths, contents.entries, progress);
    return contents;
}

FolderContents readFilesAtPaths(const QStringList& paths, const ImportProgress& progress)
{
    FolderContents contents;
    QStringList readable;
    QSet<QString> chosen;
    for (const QString& path : paths) {
        const qsizetype chosenBefore = chosen.size();
        chosen << fileIdentity(path);
        if (chosen.size() == chosenBefore)
            continue;
        const ImportFault fault = isVideo(path)     ? ImportFault::None
                                  : isPicture(path) ? importFaultOf(path)
                                                    : ImportFault::NotJpeg;
        if (fault == ImportFault::None)
            readable << QDir::cleanPath(path);
        else
            contents.leftOut << LeftOutFile{QFileInfo(path).fileName(), fault};
    }
    readDirectoryAtPaths(readable, contents.entries, progress);
    return contents;
}

void readDirectoryAtPaths(const QStringList& paths, ImageModels& result, const ImportProgress& progress)
{
    QSet<QString> known;
    for (const ImageModelPtr& entry : std::as_const(result))
        known << entry->filePath;
    QStringList added;
    for (const QString& path : paths) {
        if ((isPicture(path) || isVideo(path)) && !known.contains(path)) {
            known << path;
            added << path;
        }
    }

    const qsizetype earlierCount = result.size();
    const qsizetype count = earlierCount + added.size();
    for (qsizetype index = 0; index < count; ++index) {
        if (index < earlierCount)
            result[index]->updateImageInfo();
        else
            result << SKImageModel::initWithPath(added[index - earlierCount]);
        if (progress)
            progress(count, index);
    }
    // A folder lists its files in the order of its disk, which a memory disk makes that of their making, newest first:
    // copies of one spread are linked in the order that the list shows them.
    ImageModels inOrder = result;
    reorderFileList(inOrder);
    linkPairs(inOrder);
}

} // namespace skrim
