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

/// Made here, so that a name that another run's folder holds is seen as taken, whatever the two runs do meanwhile.
QString newDatedFolder(const QString& images, const QDateTime& now)
{
    constexpr int kSecondsTried = 3600;
    const auto named = [&](int second) {
        return QDir::cleanPath(images + u'/' + now.addSecs(second).toString("yyyy_MM_dd_HH_mm_ss"));
    };
    if (!makeFolder(images))
        return named(0); // Its failure is told where the folder is set.
    QString path;
    for (int second = 0; second < kSecondsTried; ++second) {
        path = named(second);
        const Status made = makeNewFolder(path);
        if (made || made.errorNumber() != EEXIST)
            return path;
        logInfo("the folder %@ is another run's already", path);
    }
    return path;
}

} // namespace

QString TargetFolder::userSelectedDirectory()
{
    if (!path_.isEmpty() && QFileInfo(path_).isDir())
        return path_;
    const QDir images(QDir::home().absoluteFilePath(userDirectory()));
    if (usesImageFolderItself()) {
        const QString chosen = QDir::cleanPath(images.path());
        setUserSelectedDirectory(chosen);
        return chosen;
    }
    const QString chosen = newDatedFolder(images.path(), now_());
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
