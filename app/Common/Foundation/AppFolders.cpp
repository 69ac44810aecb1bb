#include "app/Common/Foundation/AppFolders.h"

#include "app/Common/Foundation/Text.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QVersionNumber>

#include <sys/stat.h>

namespace skrim {
namespace {

QString privateFolder(const QString& path)
{
    if (!makeFolder(path, FileAccess::OwnerOnly))
        logError("目录创建失败! %@", path);
    return path;
}

/// A folder of the application's own scratch, which each start empties. What stands in its place and is no folder, a
/// file, a FIFO or a link to a device, holds nothing of the user's, and would keep every page from being made, in this
/// run and the next, with a warning of a full disk: it goes. A link that leads nowhere stays, as one to a disk that is
/// not there yet. So does all that stands in a folder that a link puts in the place of the one holding it: that folder
/// is the user's, and a file of theirs there may bear the scratch folder's name.
QString scratchFolder(const QString& holder, const QString& name)
{
    const QString path = holder + u'/' + name;
    if (const QFileInfo place(path); place.exists() && !place.isDir() && !QFileInfo(holder).isSymLink()) {
        if (const Status removed = removeFile(path); removed)
            logWarning("%@ was no folder, and was removed", path);
        else
            logError("%@ is no folder: %@", path, removed.reason());
    }
    return privateFolder(path);
}

QString xdgFolder(const char* variable, const char* defaultInHome)
{
    const QString base = qEnvironmentVariable(variable);
    return privateFolder((base.startsWith(u'/') ? base : QDir::home().filePath(defaultInHome)) + u'/' +
                         jn_appBundleID());
}

} // namespace

QString appConfigDirectory()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

QString appStateDirectory()
{
    return xdgFolder("XDG_STATE_HOME", ".local/state");
}

QString appHomeDirectory()
{
    return privateFolder(appStateDirectory() + "/home");
}

QString appTempDirectory()
{
    return scratchFolder(appHomeDirectory(), "temp");
}

QString appWorkDirectory()
{
    return scratchFolder(appTempDirectory(), "work");
}

QString appResetDirectory()
{
    return scratchFolder(appTempDirectory(), "reset");
}

QString appRandomResetPath()
{
    return appResetDirectory() + u'/' + jn_UUID() + ".jpg";
}

QString laserDataPath()
{
    return appHomeDirectory() + "/laser.data";
}

QString userDirectory()
{
    if (!objectForBehaviorKey(kUserDirectoryKey).isValid())
        setObject(QDir::home().filePath("SkrimImages"), kUserDirectoryKey);
    QString path = objectForBehaviorKey(kUserDirectoryKey).toString();
    if (const Status made = makeFolder(path); !made)
        logDebug("the image folder is not there: %@", made.reason());
    return path;
}

QUrl jn_documentURL()
{
    return QUrl::fromLocalFile(jn_documentPath());
}

QUrl jn_libraryURL()
{
    return QUrl::fromLocalFile(jn_libraryPath());
}

QUrl jn_cacheURL()
{
    return QUrl::fromLocalFile(jn_cachePath());
}

QString jn_documentPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString jn_libraryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString jn_cachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

qint64 jn_sizeOfFolder(const QString& path)
{
    qint64 total = 0;
    // Links are counted as themselves, not as what they lead to.
    for (const QFileInfo& entry :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat status {};
        if (::lstat(QFile::encodeName(entry.absoluteFilePath()).constData(), &status) == 0)
            total += status.st_size;
    }
    return total;
}

QString jn_applicationSize()
{
    const qint64 total =
        jn_sizeOfFolder(jn_documentPath()) + jn_sizeOfFolder(jn_libraryPath()) + jn_sizeOfFolder(jn_cachePath());
    return QLocale().formattedDataSize(total, 1, QLocale::DataSizeSIFormat);
}

QString jn_appBundleName()
{
    return "Skrim Scanner";
}

QString jn_appBundleID()
{
    return "com.skrim.scanner";
}

QString jn_appVersion()
{
    return QCoreApplication::applicationVersion();
}

QString jn_appBuildVersion()
{
    const QVersionNumber version = QVersionNumber::fromString(jn_appVersion());
    return QString::asprintf("%d%02d%02d", version.majorVersion(), version.minorVersion(), version.microVersion());
}

} // namespace skrim
