#pragma once

#include "platform/InstanceCall.h"

#include "platform/UniqueFd.h"

#include <QDBusPendingCall>
#include <QHash>
#include <QObject>
#include <QString>

#include <csignal>
#include <functional>
#include <map>
#include <utility>

/// What the application needs of the desktop session. Where a service is missing, nothing happens, but for the file
/// manager, whose caller hears of it. Main thread.
namespace skrim {

/// Shows a notification, whether or not the application is in front. With `showTitle`, it has a button of that title,
/// which, as a click on the notification itself, brings the application's window to the front; a program that is about
/// to end has none. Only such a program needs to wait for the result.
QDBusPendingCall postDesktopNotification(const QString& title, const QString& text, const QString& showTitle = {});

/// Shows the notification a second from now, as the notice of something that has just ended in the window, which has
/// shown the end by then. Each is shown, however many come within that second.
void postDesktopNotificationSoon(const QString& title, const QString& text, const QString& showTitle);
/// For a program about to end: shows at once, without their buttons, the notifications still to come, takes the button
/// off those on show, which would have no window to bring forward once the program has ended, and answers their calls,
/// to be waited for.
QList<QDBusPendingCall> postWaitingDesktopNotifications();

/// Brings the main window to the front, out of the dock if need be, with the sheet over it, which takes the keys. For a
/// start that came from the desktop's launcher, `launch` carries its token, which a desktop that keeps windows from
/// taking the focus unasked looks for; the launch is told that it has been answered.
void bringApplicationForward(const instance_call::Launch& launch = {});

/// Tells the desktop's launcher that the start it made for `launch` has ended without a window, as one that found the
/// application running and could not bring it forward does: its busy cursor would otherwise spin until it gives up.
void endLaunchUnanswered(const instance_call::Launch& launch);

/// Brings the application's window to the front, with whatever sheet lies over it, when the desktop tells that one of
/// its notifications with a button was clicked. One for the process, made by the first of them. Main thread.
class NotificationClicks : public QObject {
    Q_OBJECT

public:
    static NotificationClicks& shared();

    /// A notification just posted that brings the application forward, followed by the number that the desktop answers.
    void follow(const QDBusPendingCall& posted, const QString& title, const QString& text);
    /// Shows each notification still on show again in its place, with its title and text but without its button, and
    /// forgets it. The answers of the desktop to notifications just posted, and its word of those closed meanwhile, are
    /// waited for first, a moment at most.
    QList<QDBusPendingCall> takeButtonsOff();

    /// Whether the one of the process has been made.
    static bool made;

private slots:
    void actionInvoked(uint notificationId, const QString& action);
    void notificationClosed(uint notificationId);

private:
    NotificationClicks();

    struct Pending {
        QDBusPendingCall call;
        QString title;
        QString text;
    };

    void takeAnswer(const Pending& pending);

    int lastSerial_ = 0;
    std::map<int, Pending> pending_;
    struct OnShow {
        QString title;
        QString text;
        /// The unique name on the bus of the service that shows it.
        QString service;
    };

    /// By the desktop's number, each notification on show with its button.
    QHash<uint, OnShow> followed_;
};

/// Runs, with the path that was to be shown, when no file manager could be found for it.
using Unopened = std::function<void(const QString& path)>;

/// Whether the session offers a file manager at all. A button that would only show a file is left out without one.
bool hasFileManager();

/// Opens the file manager with the file selected; where it cannot do that, on the file's folder.
void revealInFileManager(const QString& path, Unopened unopened);
void openInFileManager(const QString& folder, const Unopened& unopened);

/// Tells of the computer's sleep, as logind announces it.
class SleepMonitor : public QObject {
    Q_OBJECT

public:
    SleepMonitor();

signals:
    /// True before the computer sleeps, false once it has woken.
    void sleepingChanged(bool sleeping);
};

/// Tells that the desktop session or the computer is ending. They ask a program to end with SIGTERM, and a session's
/// scope sends SIGHUP right after it, as a closed terminal does too. The signals are taken up by the event loop, not in
/// their handler, and the handlers they had before come back when this goes. One at a time.
class SessionEndMonitor : public QObject {
    Q_OBJECT

public:
    SessionEndMonitor();
    ~SessionEndMonitor() override;

signals:
    /// Once for each signal.
    void endRequested(int signalNumber);

private:
    void takeSignals();

    UniqueFd reading_;
    UniqueFd writing_;
    struct sigaction termBefore_ = {};
    struct sigaction hangUpBefore_ = {};
};

} // namespace skrim
