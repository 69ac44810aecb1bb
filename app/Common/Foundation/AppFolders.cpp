#include "app/Common/Foundation/AppFolders.h"

#include "app/Common/Foundation/Text.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "platform/Log.h"
#include "platform/SafeFile.h"

#include <QDir>

namespace skrim {
namespace {

QString privateFolder(const QString& path)
{
    if (!makeFolder(path, FileAccess::OwnerOnly))
        logError("目录创建失败! %@", path);
    return path;
}

QString xdgFolder(const char* variable, const char* defaultInHome)
{
    const QString base = qEnvironmentVariable(variable);
    return privateFolder((base.startsWith(u'/') ? base : QDir::home().filePath(defaultInHome)) + "/com.skrim.scanner");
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
    return privateFolder(appHomeDirectory() + "/temp");
}

QString appWorkDirectory()
{
    return privateFolder(appTempDirectory() + "/work");
}

QString appResetDirectory()
{
    return privateFolder(appTempDirectory() + "/reset");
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

} // namespace skrim
