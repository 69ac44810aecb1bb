#include "app/Common/Desktop/Desktop.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <fcntl.h>
#include <xcb/xcb.h>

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

/// On X11, where the window manager weighs a request to come forward by the time of the user's action behind it: the
/// launcher's, which its startup id ends with, as "_TIME" and the server's time of the click, is later than anything
/// that this process has seen; and the launch is told that it has been answered, as a window that it had made would.
class X11Launch {
public:
    explicit X11Launch(const QByteArray& startupId) : startupId_(startupId)
    {
        if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            connection_ = x11->connection();
        if (connection_)
            root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }

    void activate(const QWindow& window)
    {
        const qsizetype at = startupId_.lastIndexOf("_TIME");
        bool isTime = false;
        const uint time = at < 0 ? 0 : startupId_.sliced(at + 5).toUInt(&isTime);
        if (!connection_ || !isTime)
            return;
        xcb_client_message_event_t event{.response_type = XCB_CLIENT_MESSAGE,
                                         .format = 32,
                                         .window = xcb_window_t(window.winId()),
                                         .type = atom("_NET_ACTIVE_WINDOW")};
        // From an application, at the time of the launch.
        event.data.data32[0] = 1;
        event.data.data32[1] = time;
        send(event, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    }

    /// Ends the launch's busy cursor, from the window that answered it.
    void remove(const QWindow& window) { remove(xcb_window_t(window.winId())); }

    /// The same, for a start that makes no window of its own: the messages come from one made for them, never shown.
    void removeWithoutWindow()
    {
        if (!connection_)
            return;
        const xcb_window_t sender = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, sender, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        remove(sender);
        xcb_destroy_window(connection_, sender);
        xcb_flush(connection_);
    }

private:
    /// The message of the startup notification protocol that ends the launch's busy cursor: in pieces of 20 bytes, the
    /// first of one type, the rest of another, with its closing zero.
    void remove(xcb_window_t sender)
    {
        if (!connection_)
            return;
        const QByteArray message = "remove: ID=" + startupId_ + '\0';
        xcb_client_message_event_t event{.response_type = XCB_CLIENT_MESSAGE,
                                         .format = 8,
                                         .window = sender,
                                         .type = atom("_NET_STARTUP_INFO_BEGIN")};
        const xcb_atom_t more = atom("_NET_STARTUP_INFO");
        for (qsizetype at = 0; at < message.size(); at += qsizetype(sizeof event.data.data8)) {
            std::ranges::fill(event.data.data8, 0);
            std::ranges::copy(message.sliced(at, std::min(message.size() - at, qsizetype(sizeof event.data.data8))),
                              event.data.data8);
            send(event, XCB_EVENT_MASK_PROPERTY_CHANGE);
            event.type = more;
        }
        xcb_flush(connection_);
    }

    xcb_atom_t atom(std::string_view name) const
    {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection_, 0, uint16_t(name.size()), name.data());
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    void send(const xcb_client_message_event_t& event, uint32_t mask) const
    {
        xcb_send_event(connection_, 0, root_, mask, reinterpret_cast<const char*>(&event));
    }

    QByteArray startupId_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
};

} // namespace

void bringApplicationForward(const instance_call::Launch& launch)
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
    if (QGuiApplication::platformName() == "xcb" && !launch.startupId.isEmpty()) {
        X11Launch x11(launch.startupId);
        x11.activate(*front);
        x11.remove(**main);
    }
}

void endLaunchUnanswered(const instance_call::Launch& launch)
{
    if (QGuiApplication::platformName() == "xcb" && !launch.startupId.isEmpty())
        X11Launch(launch.startupId).removeWithoutWindow();
}

namespace {

constexpr int kReplyTimeoutMs = 2000;
/// How long a program that is ending waits for the desktop's answers, at most: the quit and the start again wait for
/// it, and a service that answers at all does so at once.
constexpr int kAnswerAtTheEndMs = 500;

/// `service` is the well-known name, or the unique one of the service that showed the notification to be replaced.
QDBusPendingCall notify(const QString& service, uint replacesId, const QString& title, const QString& text,
                        const QStringList& actions, const QVariantMap& hints, int timeoutMs = kReplyTimeoutMs)
{
    constexpr int kDesktopsOwnDuration = -1;
    QDBusMessage call = QDBusMessage::createMethodCall(service, kNotificationsPath, kNotificationsInterface, "Notify");
    // The text may hold a file's name, and servers read markup in it.
    call << QCoreApplication::applicationName() << replacesId << QString("scanner") << title << text.toHtmlEscaped()
         << actions << hints << kDesktopsOwnDuration;
    return QDBusConnection::sessionBus().asyncCall(call, timeoutMs);
}

} // namespace

QDBusPendingCall postDesktopNotification(const QString& title, const QString& text, const QString& showTitle)
{
    constexpr uint kReplacesNone = 0;
    // The default action is the one that a click on the notification itself gives, and the servers draw no button for
    // it: the button is an action of its own, which does the same.
    const QStringList actions =
        showTitle.isEmpty() ? QStringList() : QStringList{kDefaultAction, showTitle, kShowAction, showTitle};
    const QDBusPendingCall reply = notify(kNotificationsService, kReplacesNone, title, text, actions,
                                          {{"sound-name", QString("dialog-information")}});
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
    // Before the wait for the desktop's answers, in which their timers would fire.
    for (const WaitingNotification& notification : std::exchange(waitingNotifications(), {})) {
        delete notification.timer;
        calls << notify(kNotificationsService, 0, notification.title, notification.text, {},
                        {{"sound-name", QString("dialog-information")}}, kAnswerAtTheEndMs);
    }
    if (NotificationClicks::made)
        calls << NotificationClicks::shared().takeButtonsOff();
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
        followed_.insert(id.value(), {pending.title, pending.text, id.reply().service()});
}

QList<QDBusPendingCall> NotificationClicks::takeButtonsOff()
{
    // The event loop has ended. The answers still to come are waited for a moment, and each service that shows one of
    // these notices is asked once more: its word of a notice closed meanwhile comes before its answer.
    QList<QDBusPendingCall> answers;
    for (const auto& [_, pending] : pending_)
        answers << pending.call;
    QHash<QString, QDBusPendingCall> asked;
    for (const OnShow& notice : std::as_const(followed_)) {
        if (asked.contains(notice.service))
            continue;
        const QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(notice.service, kNotificationsPath, kNotificationsInterface,
                                           "GetServerInformation"),
            kAnswerAtTheEndMs);
        asked.insert(notice.service, call);
        answers << call;
    }
    // Only posted events are taken meanwhile, among them the watchers of the answers and the desktop's words before
    // them, in their order: no timer, socket or input of the program that is ending.
    constexpr QEventLoop::ProcessEventsFlags kPostedOnly =
        QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    if (!answers.isEmpty()) {
        const QDeadlineTimer deadline(kAnswerAtTheEndMs);
        while (!std::ranges::all_of(answers, &QDBusPendingCall::isFinished) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(kPostedOnly);
            QThread::msleep(1);
        }
        QCoreApplication::processEvents(kPostedOnly);
    }
    // A notice whose number has not come keeps its button.
    pending_.clear();
    // The same notice, in its place and without a sound, keeps what it told; only the button goes, which would bring
    // forward a window that is no more. It goes to the service that showed it, by its own name on the bus: where that
    // has ended, its notices have gone with it, and one started in its place would show them anew.
    // A service that has not answered now would not answer that either, and the quit would wait for it again.
    const auto answered = [&asked](const QString& service) {
        const auto call = asked.constFind(service);
        return call == asked.cend() || (call->isFinished() && !call->isError());
    };
    QList<QDBusPendingCall> calls;
    const QHash<uint, OnShow> onShow = std::exchange(followed_, {});
    for (const auto& [id, notice] : onShow.asKeyValueRange())
        if (answered(notice.service))
            calls << notify(notice.service, id, notice.title, notice.text, {}, {{"suppress-sound", true}},
                            kAnswerAtTheEndMs);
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
