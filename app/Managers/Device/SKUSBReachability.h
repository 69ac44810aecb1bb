#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace skrim {

class UsbHotPlug;

/// Watches whether one USB device, known by its vendor and product id, is plugged in: each arrival of such a device
/// says yes, and its removal no, if yes was said last. It reaches the bus through libusb like `SKDeviceManager`, but
/// for one device only and without looking for its camera; the session does not use it, as it hears of its device
/// from the helper or from `SKDeviceManager`. Main thread: `reachability` is called there; the watch runs on a thread
/// of its own.
class SKUSBReachability : public QObject {
public:
    using Reachability = std::function<void(bool reachable)>;

    /// Starts the watch at once: a device that is plugged in already is told as an arrival.
    SKUSBReachability(int VID, int PID, Reachability reachability);
    ~SKUSBReachability() override;

    int VID() const { return VID_; }
    int PID() const { return PID_; }
    bool isReachability() const { return isReachability_; }

    /// Watches for the device with these ids from now on, in place of the one before, which is no longer counted as
    /// there.
    void startWithVID(int VID, int PID);

private:
    void deviceCame();
    void deviceWent();

    const QPointer<QObject> self_{this};
    const Reachability reachability_;
    int VID_ = 0;
    int PID_ = 0;
    bool isReachability_ = false;
    std::unique_ptr<UsbHotPlug> watch_;
};

} // namespace skrim
