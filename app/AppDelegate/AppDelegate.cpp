#include "app/AppDelegate/AppDelegate.h"

#include "app/Common/Foundation/AppFolders.h"
#include "app/Common/Foundation/Localization.h"
#include "app/Common/Foundation/Notifications.h"
#include "app/Common/Foundation/UserDefaults.h"
#include "app/Common/Theme/Theme.h"
#include "app/Managers/Application/SKApplication.h"
#include "app/Managers/Device/SKUVCManager.h"
#include "app/Managers/FileManager/SKFileManager.h"
#include "app/Managers/Network/SKNetwork.h"
#include "app/Welcome/StartPage.h"
#include "platform/InstanceLock.h"
#include "platform/Log.h"
#include "platform/ServiceProcess.h"

#include <QApplication>
#include <QFile>
#include <unistd.h>

#include <cstring>

namespace skrim {
namespace {

/// Time enough for a start to reach the instance that holds the state folder, or for one that ends without having said
/// so to end.
constexpr auto kReachRunningInstance = std::chrono::seconds(5);
/// Time enough for an instance that said that it is ending to end: an unsaved edit saved, the recognition stopping, the
/// secret store and the previews, each waited for so long at most, then its services and its notices.
constexpr auto kLetInstanceEnd = Termination::kEditSaveLimitMs + std::chrono::seconds(10) +
                                 Termination::kSecretWriteLimitMs + Termination::kPreviewEndLimitMs +
                                 std::chrono::seconds(5);

QString instanceLockPath()
{
    return appStateDirectory() + "/instance.lock";
}

QString secondStartSocketPath()
{
    return appStateDirectory() + "/instance.socket";
}

} // namespace

bool AppDelegate::isOnlyInstance()
{
    return instance_lock::take(instanceLockPath());
}

instance_call::Reached AppDelegate::reachRunningInstance(const instance_call::Launch& launch)
{
    return instance_call::reachHolder(instanceLockPath(), secondStartSocketPath(), launch, kReachRunningInstance,
                                      kLetInstanceEnd);
}

void AppDelegate::startAgainInPlace(const QString& program, char** argv)
{
    // The new program would not know the services as its children, and they would stay as zombies.
    ServiceProcess::endAll();
    // A program started from the desktop meanwhile would take the lock and leave this one to quit as a second.
    instance_lock::handOnAtExec(program);
    execv(QFile::encodeName(program).constData(), argv);
    // As when the package was removed meanwhile: the user asked for a restart, and the window is gone already.
    logError("cannot start again: %@", std::strerror(errno));
    instance_lock::keepAfterFailedExec();
    SKApplication::setAppLanguage(SKApplication::appLanguage());
    postDesktopNotification(SKApplication::appBundleName(), localized("软件未能重新启动，请从桌面再次打开。"))
        .waitForFinished();
}

void AppDelegate::applyLanguageAndTheme()
{
    const QString language = SKApplication::appLanguage();
    SKApplication::setAppLanguage(language);
    logInfo("加载语言：%@", language);
    theme::apply(language);
    QApplication::setWindowIcon(applicationIcon());
}

AppDelegate::AppDelegate(Features features)
    : window_(std::move(features.screens), std::move(features.sendEmail)),
      termination_(window_, std::move(features.recognition), std::move(features.previewsEnd)), failures_(window_),
      secondStarts_(secondStartSocketPath(),
                    [this](const instance_call::Launch& launch) { return comeForward(launch); })
{
    sheetTable() = std::move(features.sheets);
    connect(&Notifications::shared(), &Notifications::terminateRequested, &termination_,
            &Termination::applicationShouldTerminate);
    followDesktop();
    startManagers();
    window_.show();
    // The language and the image folder may be among the settings that the defaults replaced.
    if (const QString reset = takeSettingsResetNotice(); !reset.isEmpty())
        failures_.report(reset);
}

instance_call::Answer AppDelegate::comeForward(const instance_call::Launch& launch)
{
    // Brought forward, the window would go all the same, and the start that asked for it would have ended: told so, it
    // waits for the state folder instead, for as long as the end may take.
    if (termination_.isQuitting())
        return instance_call::Answer::Ending;
    logInfo("brought forward for another start");
    bringApplicationForward(launch);
    return instance_call::Answer::CameForward;
}

void AppDelegate::followDesktop()
{
    connect(&sleep_, &SleepMonitor::sleepingChanged, this, [](bool sleeping) {
        logInfo(sleeping ? "========computer sleep========" : "computer wake up from sleep");
        if (sleeping)
            SKUVCManager::sharedUVCManager().stopStreamingWhenSleep();
        else
            SKUVCManager::sharedUVCManager().retryVideoStream();
    });
    connect(&sessionEnd_, &SessionEndMonitor::endRequested, &termination_, &Termination::sessionEnds);
    // A key that is released while another application is active would stay held.
    connect(qApp, &QApplication::applicationStateChanged, this, [] {
        SKApplication::sharedApplication().setIsFlagShift(false);
        SKApplication::sharedApplication().setIsFlagCommand(false);
    });
}

void AppDelegate::startManagers()
{
    SKApplication::sharedApplication().loadDeviceStillResolution();
    connect(&SKFileManager::sharedFileManager(), &SKFileManager::failed, &failures_, &FailureReporter::report);
    SKUVCManager& session = SKUVCManager::sharedUVCManager();
    // A clock put back to the second of an earlier run would give new stills the names that the journal has for its.
    session.passOverStills(SKFileManager::sharedFileManager().knownStills());
    // The journal names this run's stills as such before it names any one of them.
    SKFileManager::sharedFileManager().setStillRun(session.stillRun());
    connect(&session, &SKUVCManager::stillPairLost, &failures_, &FailureReporter::report);
    connect(&Notifications::shared(), &Notifications::failureConsequence, &failures_,
            &FailureReporter::reportConsequence);
    session.startReachability();
    SKNetwork::resendUnconfirmedEmail(this);
}

} // namespace skrim
