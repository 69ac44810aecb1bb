#include "app/AppDelegate/AppDelegate.h"
#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Preview/SKMetalRenderManager.h"
#include "app/Common/Tools/UncaughtException/SKUncaughtExceptionHandler.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKDevice.h"
#include "platform/Installation.h"
#include "platform/Log.h"
#include "platform/Memory.h"
#include "platform/ServiceProcess.h"
#include "platform/UniqueFd.h"

#include <QApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>

#include <cstring>

using namespace skrim;

namespace {

/// A second instance would empty the first one's home folder when it quits. The lock is never released by us: it ends
/// with the process, however that ends, and with a relaunch.
bool isOnlyInstance()
{
    static const UniqueFd lock(open(QFile::encodeName(appStateDirectory() + "/instance.lock").constData(),
                                    O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    return flock(lock.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void sayAlreadyRunning()
{
    SKApplication::setAppLanguage(SKApplication::appLanguage());
    const QString text = localized("软件已在运行。");
    logError("%@", text);
    postDesktopNotification(SKApplication::appBundleName(), text).waitForFinished();
}

void installCrashHandler()
{
    SKUncaughtExceptionHandler::install();
    QObject::connect(&SKApplication::sharedApplication(), &SKApplication::deviceChanged, qApp, [] {
        SKUncaughtExceptionHandler::refresh(SKDevice::sharedDevice().deviceFWVersion());
        logInfo("Device: %@", SKApplication::sharedApplication().serialNumber());
    });
}

/// Answers whether the application is to start again.
bool runUntilQuit()
{
    AppDelegate delegate(productFeatures());
    bool relaunch = false;
    QObject::connect(&delegate.termination(), &Termination::terminated, [&relaunch](bool again) {
        relaunch = again;
        QApplication::exit();
    });
    QApplication::exec();
    return relaunch;
}

} // namespace

int main(int argc, char** argv)
{
    returnLargeFreedBuffers();
    const QApplication application(argc, argv);
    QApplication::setApplicationName(SKApplication::appBundleName());
    QApplication::setApplicationVersion(applicationVersion());
    QApplication::setDesktopFileName(SKApplication::appBundleID());
    QApplication::setQuitOnLastWindowClosed(false);
    if (!isOnlyInstance()) {
        sayAlreadyRunning();
        return EXIT_FAILURE;
    }

    startLogFile(appStateDirectory() + "/SkrimScanner.log");
    SKMetalRenderManager::sharedSKMetalRenderManager().checkRenderEnviroment();
    AppDelegate::applyLanguageAndTheme();
    logInfo("Log 路径：%@", SKApplication::logPath());
    logInfo("Software version:%@(%@)", SKApplication::appVersion(), SKApplication::appBuildVersion());
    installCrashHandler();

    if (runUntilQuit()) {
        // The new program would not know the services as its children, and they would stay as zombies.
        ServiceProcess::endAll();
        execv(QFile::encodeName(programPath("SkrimScanner")).constData(), argv);
        logError("cannot start again: %@", std::strerror(errno));
    }
    ServiceProcess::endAllAndExit(EXIT_SUCCESS);
}
