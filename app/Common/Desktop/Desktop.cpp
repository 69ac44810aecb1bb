#include "app/Common/Desktop/Desktop.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <list>

namespace skrim {
namespace {

const QString kFileManagerService = "org.freedesktop.FileManager1";
const QString kNotificationsService = "org.freedesktop.Notifications";
const QString kNotificationsPath = "/org/freedesktop/Notifications";
const QString kNotificationsInterface = "org.freedesktop.Notifications";
const QString kDefaultAction = "default";
const QString kShowAction = "show";

/// The main window, out of the dock if need be, and the sheet over it, which takes the keys.
void bringApplicationForward()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto main = std::ranges::find_if(windows, [](const QWindow* window) {
        return window->isVisible() && window->type() == Qt::Window && !window->transientParent();
    });
    if (main == windows.end())
        return;
    (*main)->setWindowStates((*main)->windowStates() & ~Qt::WindowMinimized);
    (*main)->raise();
    QWindow* front = QGuiApplication::modalWindow() ? QGuiApplication::modalWindow() : *main;
    front->raise();
    front->requestActivate();
}

struct WaitingNotification {
    QTimer* timer; ///< Shows it; a child of the application.
    QString title;
    QString text;
    QString showTitle;
};

/// In the order posted.
std::list<WaitingNotification>& waitingNotifications()
{
    static std::list<WaitingNotification> waiting;
    return waiting;
}

/// The pipe's end for the handler, which may run on any thread.
std::atomic<int> sessionEndPipe{-1};

void writeSignalToPipe(int number)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe has enough unread signals in it already.
    [[maybe_unused]] const ssize_t written = ::write(sessionEndPipe.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

namespace {

QDBusPendingCall notify(uint replacesId, const QString& title, const QString& text, const QStringList& actions,
                        const QVariantMap& hints)
{
    constexpr int kReplyTimeoutMs = 2000;
    constexpr int kDesktopsOwnDuration = -1;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kNotificationsService, kNotificationsPath, kNotificationsInterface, "Notify");
    // The text may hold a file's name, and servers read markup in it.
    call << QCoreApplication::applicationName() << replacesId << QString("scanner") << title << text.toHtmlEscaped()
         << actions << hints << kDesktopsOwnDuration;
    return QDBusConnection::sessionBus().asyncCall(call, kReplyTimeoutMs);
}

} // namespace

QDBusPendingCall postDesktopNotification(const QString& title, const QString& text, const QString& showTitle)
{
    constexpr uint kReplacesNone = 0;
    // The default action is the one that a click on the notification itself gives, and the servers draw no button for
    // it: the button is an action of its own, which does the same.
    const QStringList actions =
        showTitle.isEmpty() ? QStringList() : QStringList{kDefaultAction, showTitle, kShowAction, showTitle};
    const QDBusPendingCall reply =
        notify(kReplacesNone, title, text, actions, {{"sound-name", QString("dialog-information")}});
    if (!actions.isEmpty())
        NotificationClicks::shared().follow(reply, title, text);
    return reply;
}

void postDesktopNotificationSoon(const QString& title, const QString& text, const QString& showTitle)
{
    constexpr auto kDelay = std::chrono::seconds(1);
    auto* timer = new QTimer(qApp);
    timer->setSingleShot(true);
    // A coarse timer may fire a twentieth early.
    timer->setTimerType(Qt::PreciseTimer);
    waitingNotifications().push_back({timer, title, text, showTitle});
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        std::list<WaitingNotification>& waiting = waitingNotifications();
        const auto notification = std::ranges::find(waiting, timer, &WaitingNotification::timer);
        postDesktopNotification(notification->title, notification->text, notification->showTitle);
        waiting.erase(notification);
        timer->deleteLater();
    });
    timer->start(kDelay);
}

QList<QDBusPendingCall> postWaitingDesktopNotifications()
{
    QList<QDBusPendingCall> calls;
    if (NotificationClicks::made)
        calls = NotificationClicks::shared().takeButtonsOff();
    for (const WaitingNotification& notification : std::exchange(waitingNotifications(), {})) {
        delete notification.timer;
        calls << postDesktopNotification(notification.title, notification.text);
    }
    return calls;
}

bool NotificationClicks::made = false;

NotificationClicks& NotificationClicks::shared()
{
    static NotificationClicks clicks;
    return clicks;
}

void NotificationClicks::follow(const QDBusPendingCall& posted, const QString& title, const QString& text)
{
    const int serial = ++lastSerial_;
    pending_.emplace(serial, Pending{posted, title, text});
    auto* watcher = new QDBusPendingCallWatcher(posted, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, serial] {
        if (auto pending = pending_.extract(serial))
            takeAnswer(pending.mapped());
        watcher->deleteLater();
    });
}

void NotificationClicks::takeAnswer(const Pending& pending)
{
    const QDBusPendingReply<uint> id = pending.call;
    if (id.isValid())
        followed_.insert(id.value(), {pending.title, pending.text});
}

QList<QDBusPendingCall> NotificationClicks::takeButtonsOff()
{
    // The event loop has ended: the answers still to come are waited for here.
    for (auto& [_, pending] : std::exchange(pending_, {})) {
        pending.call.waitForFinished();
        takeAnswer(pending);
    }
    // The same notice, in its place and without a sound, keeps what it told; only the button goes, which would bring
    // forward a window that is no more.
    QList<QDBusPendingCall> calls;
    const QHash<uint, std::pair<QString, QString>> onShow = std::exchange(followed_, {});
    for (const auto& [id, notice] : onShow.asKeyValueRange())
        calls << notify(id, notice.first, notice.second, {}, {{"suppress-sound", true}});
    return calls;
}

NotificationClicks::NotificationClicks()
{
    made = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(kNotificationsService, kNotificationsPath, kNotificationsInterface, "ActionInvoked", this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(kNotificationsService, kNotificationsPath, kNotificationsInterface, "NotificationClosed", this,
                SLOT(notificationClosed(uint)));
}

void NotificationClicks::actionInvoked(uint notificationId, const QString& action)
{
    // The service tells every program of every click, and the numbers are its own.
    if ((action != kDefaultAction && action != kShowAction) || !followed_.contains(notificationId))
        return;
    bringApplicationForward();
}

void NotificationClicks::notificationClosed(uint notificationId)
{
    followed_.remove(notificationId);
}

bool hasFileManager()
{
    // Without a desktop of its own, Qt hands a folder to xdg-open.
    if (!QStandardPaths::findExecutable("xdg-open").isEmpty())
        return true;
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && (bus->isServiceRegistered(kFileManagerService).value() ||
                   bus->activatableServiceNames().value().contains(kFileManagerService));
}

void revealInFileManager(const QString& path, Unopened unopened)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kFileManagerService, "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    const auto fallBack = [path, file = QFileInfo(path), unopened = std::move(unopened)] {
        openInFileManager(file.isDir() ? file.filePath() : file.path(), [path, unopened](const QString&) {
            if (unopened)
                unopened(path);
        });
    };
    if (!QDBusConnection::sessionBus().isConnected())
        return fallBack();
    auto* reply = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), qApp);
    QObject::connect(reply, &QDBusPendingCallWatcher::finished, reply, [reply, fallBack] {
        if (reply->isError())
            fallBack();
        reply->deleteLater();
    });
}

void openInFileManager(const QString& folder, const Unopened& unopened)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return;
    logWarning("cannot open %@ in a file manager", folder);
    if (unopened)
        unopened(folder);
}

SleepMonitor::SleepMonitor()
{
    if (!QDBusConnection::systemBus().connect("org.freedesktop.login1", "/org/freedesktop/login1",
                                              "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                                              SIGNAL(sleepingChanged(bool))))
        logInfo("No system bus: the computer's sleep is not followed");
}

SessionEndMonitor::SessionEndMonitor()
{
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        logError("The end of the session cannot be followed: %@", std::strerror(errno));
        return;
    }
    reading_ = UniqueFd(ends[0]);
    writing_ = UniqueFd(ends[1]);
    sessionEndPipe = writing_.get();
    auto* notifier = new QSocketNotifier(reading_.get(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SessionEndMonitor::takeSignals);

    struct sigaction action = {};
    action.sa_handler = writeSignalToPipe;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &termBefore_);
    sigaction(SIGHUP, &action, &hangUpBefore_);
}

SessionEndMonitor::~SessionEndMonitor()
{
    if (!writing_)
        return;
    sigaction(SIGTERM, &termBefore_, nullptr);
    sigaction(SIGHUP, &hangUpBefore_, nullptr);
    sessionEndPipe = -1;
}

void SessionEndMonitor::takeSignals()
{
    unsigned char number = 0;
    while (::read(reading_.get(), &number, 1) == 1) {
        logInfo("Signal SIG%@: the session ends", sigabbrev_np(number));
        emit endRequested(number);
    }
}

} // namespace skrim
