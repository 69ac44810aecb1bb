#include "app/AppDelegate/AppDelegate.h"
#include "app/Common/Desktop/Desktop.h"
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

#include <QApplication>
#include <fcntl.h>
#include <unistd.h>

using namespace skrim;

namespace {

/// Started with a standard stream closed, as by a launcher that closes them, the program gave its number to the next
/// thing it opened: the X connection, or the wake-up of an event loop, into which each line of the log then went; the
/// services, which are given the same three, would give it to a file they write.
void keepStandardStreamsOpen()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free number, which is this one.
        if (const int null = open("/dev/null", O_RDWR); null > fd)
            close(null);
    }
}

void sayAlreadyRunning(const instance_call::Launch& launch)
{
    endLaunchUnanswered(launch);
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
    keepStandardStreamsOpen();
    // Started again in place of itself, the program inherits the services that its earlier self had to leave behind.
    ServiceProcess::reapInherited();
    returnLargeFreedBuffers();
    // Qt takes the launcher's token out of the environment as it connects to the display.
    const instance_call::Launch launch = instance_call::Launch::fromEnvironment();
    const QApplication application(argc, argv);
    QApplication::setApplicationName(SKApplication::appBundleName());
    QApplication::setApplicationVersion(applicationVersion());
    QApplication::setDesktopFileName(SKApplication::appBundleID());
    QApplication::setQuitOnLastWindowClosed(false);
    if (!AppDelegate::isOnlyInstance()) {
        switch (AppDelegate::reachRunningInstance(launch)) {
        case instance_call::Reached::BroughtForward:
            return EXIT_SUCCESS;
        case instance_call::Reached::NoAnswer:
            sayAlreadyRunning(launch);
            return EXIT_FAILURE;
        case instance_call::Reached::Alone:
            break;
        }
    }

    startLogFile(appStateDirectory() + "/SkrimScanner.log");
    SKMetalRenderManager::sharedSKMetalRenderManager().checkRenderEnviroment();
    AppDelegate::applyLanguageAndTheme();
    logInfo("Log 路径：%@", SKApplication::logPath());
    logInfo("Software version:%@(%@)", SKApplication::appVersion(), SKApplication::appBuildVersion());
    installCrashHandler();

    const bool relaunch = runUntilQuit();
    // A task that ended just before the quit is still told of.
    for (QDBusPendingCall& notification : postWaitingDesktopNotifications())
        notification.waitForFinished();
    if (relaunch)
        AppDelegate::startAgainInPlace(programPath("SkrimScanner"), argv);
    ServiceProcess::endAllAndExit(EXIT_SUCCESS);
}
