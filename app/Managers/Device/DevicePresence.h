#pragma once

#include <QObject>
#include <QTimer>

namespace skrim {

class SKCommand;
class SKDevice;
class SKDeviceHelperDriver;

/// Keeps the device connected: asks the helper for it, finds out who it is each time it appears, tells the settings,
/// and tries again for as long as the helper cannot be reached. Main thread.
class DevicePresence : public QObject {
    Q_OBJECT

public:
    DevicePresence(SKDeviceHelperDriver& helper, SKCommand& command, SKDevice& device);

    /// Does nothing more than remember the ids while a device is connected or being connected.
    void connectDevice(int vendorId, int productId);
    /// Forgets the device, and looks for none until the next `connectDevice`.
    void giveUp();

    /// The device is there and the settings know its model.
    bool isPresent() const { return state_ == State::Present; }
    bool isHelperInstalled() const { return helperInstalled_; }
    /// The helper turned the last connect away for want of the right. It stays so until a connect gets through.
    bool isHelperRefusing() const { return helperRefusing_; }

    // What the helper reports.
    void deviceConnectedCallback(bool connected);
    void connectionBroken();

signals:
    void presenceChanged(bool present);
    void helperRefusingChanged(bool refusing);
    /// `isHelperInstalled` has changed.
    void helperInstalledChanged();

private:
    enum class State { Idle, Absent, Connecting, Present };
    struct Identity;

    void requestConnection();
    /// Looks again whether the helper is there, each time before a device is asked for.
    void followHelperInstall();
    void connectedCallback(int code);
    void setHelperRefusing(bool refusing);
    void identify();
    void adopt(const Identity& identity);
    void enter(State state);

    SKDeviceHelperDriver& helper_;
    SKCommand& command_;
    SKDevice& device_;
    int vendorId_ = 0;
    int productId_ = 0;
    bool helperInstalled_;
    bool helperSilent_ = false;
    bool helperRefusing_ = false;
    State state_ = State::Idle;
    /// Counts the changes of state. An answer to a question from before a change is about another device, or none.
    int epoch_ = 0;
    QTimer reconnectTimer_;
};

} // namespace skrim
