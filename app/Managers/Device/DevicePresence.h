#pragma once

#include <QObject>
#include <QTimer>

#include <optional>

namespace skrim {

class DeviceConnector;
class SKCommand;
class SKDevice;

/// Keeps the device connected: asks the helper for it, finds out who it is each time it appears, and tells the
/// settings. From `connectDevice` until `giveUp`, while the device is not there, it asks again: two seconds after a
/// loss of the link or of an answer, 30 s after the helper's answer or its word that the device has gone, as the helper
/// tells of the device as it comes, and after 30 s without an answer. Main thread.
class DevicePresence : public QObject {
    Q_OBJECT

public:
    DevicePresence(DeviceConnector& helper, SKCommand& command, SKDevice& device);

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
    /// Connecting waits for the helper's answer to a connect, Identifying for the device's serial number.
    enum class State { Idle, Absent, Connecting, Identifying, Present };
    struct Identity;

    void requestConnection();
    /// The reconnect timer's end: after the pause of an absence, or a connect left unanswered.
    void askAgain();
    /// Looks again whether the helper is there, before each question for the device and after each answer.
    void followHelperInstall();
    void connectedCallback(int code);
    void setHelperRefusing(bool refusing);
    void identify();
    void adopt(const Identity& identity);
    void enter(State state);
    void followWithTimer();

    DeviceConnector& helper_;
    SKCommand& command_;
    SKDevice& device_;
    int vendorId_ = 0;
    int productId_ = 0;
    bool helperInstalled_;
    /// The code of the last connect that failed, logged once for as long as it stays the same.
    std::optional<int> lastFailure_;
    bool helperRefusing_ = false;
    /// The helper has said where the device is, and will tell when it comes.
    bool helperAnswered_ = false;
    State state_ = State::Idle;
    /// Counts the changes of state. An answer to a question from before a change is about another device, or none.
    int epoch_ = 0;
    QTimer reconnectTimer_;
};

} // namespace skrim
