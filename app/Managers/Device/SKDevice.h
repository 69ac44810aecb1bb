#pragma once

#include "app/Managers/Device/DeviceTraits.h"
#include "app/Managers/Device/camera/CaptureDevice.h"

#include <QObject>

#include <atomic>
#include <memory>

namespace skrim {

class SKBusProber;
class SKCommand;

/// The record of the device that the application works with. The session fills it in. Main thread; no question waits
/// for the device.
class SKDevice : public QObject {
public:
    /// The record of the shared `SKUVCManager`.
    static SKDevice& sharedDevice();

    explicit SKDevice(SKCommand& command) : command_(command) {}

    /// The ids under which this application looks for its device.
    int VID() const { return device_traits::vendorId(kAppType); }
    int PID() const;

    // Both are empty without a device, and when the device gives none.
    QString deviceSerialNumber() const { return serialNumber_; }
    /// While a connected device has given no version, each call asks it again, for the next one to answer. On the
    /// system-camera road it is the image processor's version, which the camera control read as it was opened.
    QString deviceFWVersion();
    /// Asks the device for its type text; `done` runs later, unless `context` is gone by then.
    void deviceType(QObject* context, std::function<void(const QString&)> done);

    void setIdentity(const QString& serialNumber, const QString& firmwareVersion);
    void clearIdentity();

    QSize defaultVideoSize() const;
    static constexpr QSize videoRecordSize() { return device_traits::kVideoRecordSize; }
    static constexpr QSize backupVideoRecordSize() { return device_traits::kBackupVideoRecordSize; }
    static QSize liveVideoShowSize() { return device_traits::liveVideoShowSize(kAppType); }

    /// The size of the stream that was opened last.
    QSize currentFrameSize() const { return currentFrameSize_; }
    void setCurrentFrameSize(QSize size) { currentFrameSize_ = size; }

    // The system-camera road (app feature 18).
    /// The camera of the connected device; set on attach and cleared on removal.
    const std::optional<CaptureDevice>& captureDevice() const { return captureDevice_; }
    void setCaptureDevice(std::optional<CaptureDevice> device) { captureDevice_ = std::move(device); }
    /// Chosen when the camera's stream opens.
    const std::optional<CaptureDeviceFormat>& captureDeviceFormat() const { return captureDeviceFormat_; }
    void setCaptureDeviceFormat(std::optional<CaptureDeviceFormat> format) { captureDeviceFormat_ = std::move(format); }
    /// The USB location of the device, as the hot-plug watch gives it.
    QString locationId() const { return locationId_; }
    void setLocationId(const QString& location) { locationId_ = location; }
    /// The USB device whose camera it is, on its bus and at its whole port path.
    const UsbPlace& usbDevice() const { return usbDevice_; }
    void setUsbDevice(const UsbPlace& device) { usbDevice_ = device; }
    /// Opens the camera control of `usbDevice` for the command set, and reads the version of its image processor once;
    /// on the commands' queue, so that it waits for none.
    void conntectBusProber();
    /// Lets go of it, when the device has gone.
    void disconnectBusProber();
    /// The camera control, once it is open; none without a device, or when it could not be opened.
    const std::shared_ptr<SKBusProber>& busProber() const { return busProber_; }
    /// The device has a camera control of its own: the system-camera road found it.
    bool isSupportedBus() const { return busProber_ != nullptr; }
    /// The version text of the image processor, as read when the device connected.
    QString ispVersion() const { return ispVersion_; }

private:
    SKCommand& command_;
    std::optional<CaptureDevice> captureDevice_;
    std::optional<CaptureDeviceFormat> captureDeviceFormat_;
    QString locationId_;
    UsbPlace usbDevice_;
    std::shared_ptr<SKBusProber> busProber_;
    QString ispVersion_;
    /// Counts the connects and the removals, so that an answer for an earlier connect is dropped, and one still waiting
    /// or reading the controls on the commands' queue stops: the device that it was for may be gone, and the next one
    /// at its port and node would be asked in its place.
    std::shared_ptr<std::atomic<int>> connects_ = std::make_shared<std::atomic<int>>(0);
    QString serialNumber_;
    QString firmwareVersion_;
    bool askingForVersion_ = false;
    QSize currentFrameSize_{0, 0};
};

} // namespace skrim
