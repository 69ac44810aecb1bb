#pragma once

#include "platform/FormatText.h"
#include "tests/support/QtSupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

/// Desktop services for the tests of the shell, each on a session bus of its own.
namespace skrim::test {

/// Whether the running test had to be run again in a process of its own, and was, failing when it failed there. A
/// process connects to its session bus once, at the first use, and the accessibility bridge already uses it when the
/// first label is given a text.
inline bool ranAloneInAProcessOfItsOwn()
{
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    if (tests.test_to_run_count() == 1)
        return false;
    const testing::TestInfo& test = *tests.current_test_info();
    QProcess alone;
    alone.setProcessChannelMode(QProcess::MergedChannels);
    alone.start(QCoreApplication::applicationFilePath(),
                {formatText("--gtest_filter=%s.%s", test.test_suite_name(), test.name())});
    constexpr int kLimitMs = 120'000;
    EXPECT_TRUE(alone.waitForFinished(kLimitMs));
    EXPECT_TRUE(alone.exitStatus() == QProcess::NormalExit && alone.exitCode() == 0) << alone.readAll().toStdString();
    return true;
}

/// A desktop service on a session bus of its own, which answers as `handleMessage` does. It must be made before
/// anything in the process has used the session bus.
class ServiceOnItsBus : public QDBusVirtualObject {
public:
    ServiceOnItsBus(const QString& service, const QString& path)
    {
        const QString address = "unix:path=" + QDir::home().filePath("session-bus");
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--address=" + address});
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        EXPECT_TRUE(waitUntil([&] {
            bus_ = QDBusConnection::connectToBus(address, connectionName_);
            return bus_.isConnected() || (QDBusConnection::disconnectFromBus(connectionName_), false);
        }));
        EXPECT_TRUE(bus_.registerService(service));
        EXPECT_TRUE(bus_.registerVirtualObject(path, this));
    }

    ~ServiceOnItsBus() override
    {
        QDBusConnection::disconnectFromBus(connectionName_);
        daemon_.kill();
        daemon_.waitForFinished();
    }

    QString introspect(const QString&) const override { return {}; }

    /// As a service that ends and is started again: what it had on show goes with it, and the new one has its own
    /// name on the bus.
    void restart(const QString& service, const QString& path)
    {
        const QString address = QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
        QDBusConnection::disconnectFromBus(connectionName_);
        connectionName_ += "-again";
        bus_ = QDBusConnection::connectToBus(address, connectionName_);
        // The bus lets go of the name once it has seen the old connection end.
        EXPECT_TRUE(waitUntil([&] { return bus_.registerService(service); }));
        EXPECT_TRUE(bus_.registerVirtualObject(path, this));
    }

protected:
    const QDBusConnection& bus() const { return bus_; }

private:
    QProcess daemon_;
    QString connectionName_ = "desktop-service";
    QDBusConnection bus_{QString()};
};

/// The desktop's notifications, each kept as "title: text", the buttons that each offers, and the number of the one
/// that each takes the place of, or 0.
class NotificationsOnItsBus : public ServiceOnItsBus {
public:
    NotificationsOnItsBus() : ServiceOnItsBus("org.freedesktop.Notifications", "/org/freedesktop/Notifications") {}

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (hung)
            return true;
        uint id = 0;
        if (message.member() == "Notify") {
            shown << message.arguments().value(3).toString() + ": " + message.arguments().value(4).toString();
            actions << message.arguments().value(5).toStringList();
            replaces << message.arguments().value(1).toUInt();
            id = replaces.last() == 0 ? uint(shown.size()) : replaces.last();
        }
        connection.send(message.createReply(id));
        return true;
    }

    /// As the desktop tells every program that a notification went, by a click, its time or a hand.
    void close(uint notificationId) const
    {
        QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                         "org.freedesktop.Notifications", "NotificationClosed");
        signal << notificationId << uint(2);
        bus().send(signal);
    }

    /// As the desktop tells every program of a click on a notification, numbered from 1 in the order shown.
    void click(uint notificationId, const QString& action) const
    {
        QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                         "org.freedesktop.Notifications", "ActionInvoked");
        signal << notificationId << action;
        bus().send(signal);
    }

    void restart() { ServiceOnItsBus::restart("org.freedesktop.Notifications", "/org/freedesktop/Notifications"); }

    QStringList shown;
    QList<QStringList> actions;
    QList<uint> replaces;
    /// Takes every call and answers none, as a service that hangs.
    bool hung = false;
};

} // namespace skrim::test
