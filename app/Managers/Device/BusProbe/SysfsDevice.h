#pragma once

#include "app/Managers/Device/BusProbe/UsbDeviceInterface.h"

#include <QString>

#include <optional>

namespace skrim {

/// What the kernel tells of one USB device in its folder in sysfs ("/sys/bus/usb/devices/1-2.3") without the device
/// being opened, which would wake it, and the device's runtime power management. Linux suspends an idle device by
/// itself where its `power/control` says "auto", and keeps it awake where it says "on"; a program cannot suspend it at
/// a moment of its own choosing. Scanning thread.
class SysfsDevice {
public:
    explicit SysfsDevice(QString deviceFolder) : folder_(std::move(deviceFolder)) {}

    /// The product name that the kernel read when the device came; empty when there is none.
    [[nodiscard]] QString product() const;

    /// Whether the device is fixed in the machine rather than plugged into a port that the user can reach, as the
    /// hub's firmware tells; nothing when it does not.
    [[nodiscard]] std::optional<bool> isCaptive() const;

    /// Whether the kernel holds the device suspended now, from `power/runtime_status`; nothing when it does not say.
    [[nodiscard]] std::optional<bool> isSuspended() const;

    /// Resuming wakes the device and keeps it awake; suspending hands it back to the kernel, which suspends it once
    /// it has been idle for its delay. Writing needs the right to, which as a rule only root has.
    [[nodiscard]] IOReturn setSuspended(bool suspended) const;

private:
    QString folder_;
};

} // namespace skrim
