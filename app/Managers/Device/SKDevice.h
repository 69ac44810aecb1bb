#pragma once

#include "app/Managers/Device/DeviceTraits.h"

#include <QObject>

namespace skrim {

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
    /// While a connected device has given no version, each call asks it again, for the next one to answer.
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

private:
    SKCommand& command_;
    QString serialNumber_;
    QString firmwareVersion_;
    bool askingForVersion_ = false;
    QSize currentFrameSize_{0, 0};
};

} // namespace skrim
