#pragma once

#include <QDBusPendingCall>
#include <QObject>

/// What the application needs of the desktop session. Where a service is missing, nothing happens. Main thread.
namespace skrim {

/// Shows a notification, whether or not the application is in front. Only a program that is about to end needs to wait
/// for the result.
QDBusPendingCall postDesktopNotification(const QString& title, const QString& text);

/// Opens the file manager with the file selected; where it cannot do that, on the file's folder.
void revealInFileManager(const QString& path);
void openInFileManager(const QString& folder);

/// Tells of the computer's sleep, as logind announces it.
class SleepMonitor : public QObject {
    Q_OBJECT

public:
    SleepMonitor();

signals:
    /// True before the computer sleeps, false once it has woken.
    void sleepingChanged(bool sleeping);
};

} // namespace skrim
