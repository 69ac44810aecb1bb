#include "app/Managers/FileManager/TargetFolder.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Managers/Application/SKApplication.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QDateTime>
#include <QDir>

namespace skrim {
namespace {

bool usesImageFolderItself()
{
    return SKAppTypeFeatures::getAppFeature(AppFeature::FilesInsteadOfFolders);
}

bool makeUsable(const QString& path)
{
    if (const Status made = makeFolder(path); !made)
        logError("目录创建失败! %@", made.reason());
    const QFileInfo folder(path);
    return folder.isDir() && folder.isReadable() && folder.isWritable();
}

void storeAsImageFolder(const QString& path)
{
    setObject(path, kUserDirectoryKey);
    const AppType type = SKApplication::appType();
    if ((type == AppType::Tesh || type == AppType::Pexa || type == AppType::Mirel) &&
        SKApplication::sharedApplication().hasFeature(DeviceFeature::VideoBooth)) {
        setObject(path, "VideoSavePath");
        setObject(path, "ScreenshotsSavePath");
    }
}

} // namespace

QString TargetFolder::userSelectedDirectory()
{
    if (!path_.isEmpty() && QFileInfo(path_).isDir())
        return path_;
    const QDir images(QDir::home().absoluteFilePath(userDirectory()));
    const QString dated = QDateTime::currentDateTime().toString("yyyy_MM_dd_HH_mm_ss");
    QString chosen = QDir::cleanPath(usesImageFolderItself() ? images.path() : images.filePath(dated));
    setUserSelectedDirectory(chosen);
    return chosen;
}

void TargetFolder::setUserSelectedDirectory(const QString& path)
{
    path_ = !path.isEmpty() && makeUsable(path) ? QDir::cleanPath(path) : QString();
    if (!path_.isEmpty() && usesImageFolderItself())
        storeAsImageFolder(path_);
}

void TargetFolder::suitableCreateFolder()
{
    if (path_ == QDir::cleanPath(userDirectory()))
        path_.clear();
}

} // namespace skrim
