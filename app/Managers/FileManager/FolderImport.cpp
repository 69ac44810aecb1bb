#include "app/Managers/FileManager/FolderImport.h"

#include "app/Managers/DeviceCatalogue/SKAppTypeFeatures.h"

#include <QDir>
#include <QSet>

namespace skrim {
namespace {

bool isPicture(const QString& path)
{
    return QStringList{"jpg", "jpeg", "JPG", "JPEG"}.contains(extensionOf(path));
}

bool isVideo(const QString& path)
{
    return extensionOf(path) == "mp4";
}

} // namespace

ImageModels readDirectoryAtPath(const QString& folder, const ImportProgress& progress)
{
    const bool takesVideos = SKAppTypeFeatures::getAppFeature(AppFeature::FilesInsteadOfFolders);
    QStringList paths;
    // Not the hidden files: among them are pages that are still being written.
    for (const QString& name : folder.isEmpty() ? QStringList() : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
        if (isPicture(name) || (takesVideos && isVideo(name)))
            paths << QDir::cleanPath(folder + u'/' + name);
    }
    ImageModels entries;
    readDirectoryAtPaths(paths, entries, progress);
    return entries;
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
