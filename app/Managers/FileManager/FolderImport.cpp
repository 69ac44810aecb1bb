#include "app/Managers/FileManager/FolderImport.h"

#include "app/Common/Imaging/JpegHeader.h"
#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"

#include <QDir>
#include <QFile>
#include <QSet>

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

} // namespace

bool isReadableJpeg(const QString& path)
{
    if (!readJpegHeader(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, file.size() - kEndSearchBytes)))
        return false;
    return file.read(kEndSearchBytes).contains("\xFF\xD9");
}

FolderContents readDirectoryAtPath(const QString& folder, const ImportProgress& progress)
{
    const bool takesVideos = SKAppTypeFeatures::getAppFeature(AppFeature::FilesInsteadOfFolders);
    FolderContents contents;
    QStringList paths;
    for (const QString& name : folder.isEmpty() ? QStringList() : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
        const QString path = QDir::cleanPath(folder + u'/' + name);
        if (takesVideos && isVideo(name))
            paths << path;
        else if (!isPicture(name))
            ++contents.notJpegCount;
        else if (!isReadableJpeg(path))
            ++contents.unreadableCount;
        else
            paths << path;
    }
    readDirectoryAtPaths(paths, contents.entries, progress);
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
    linkPairs(result);
}

} // namespace skrim
