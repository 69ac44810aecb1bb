#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace skrim {

class SoundServer;

struct ERAudioDevice {
    quint32 deviceID = 0; ///< The sound server's index, in which 0 is a device like any other.
    QString deviceName;   ///< As the desktop shows it.
    QString deviceUID;
};

/// The microphones as they were when it was made, and the level of one of them. Without a sound server there are none.
/// Failures are only logged. It belongs to the thread that makes it, and every call waits for the server.
class ERInputVolumeControl {
public:
    ERInputVolumeControl();
    ~ERInputVolumeControl();

    /// Without the sources that only listen in on a loudspeaker.
    const QList<ERAudioDevice>& deviceList() const { return deviceList_; }
    const std::optional<ERAudioDevice>& selectedDevice() const { return selectedDevice_; }
    /// The first with exactly this name. If there is none, the selection stays.
    [[nodiscard]] bool selectInputDevice(const QString& name);

    /// From 0 to 1; -1 without a selected device, and 0 when it cannot be read.
    float getInputDeviceVolume();
    /// Next to nothing mutes the device and keeps its level; any more ends a mute.
    void setInputDeviceVolume(float volume);

private:
    QList<ERAudioDevice> listAllAudioDevices();
    [[nodiscard]] bool setMute(bool muted);

    std::unique_ptr<SoundServer> server_;
    QList<ERAudioDevice> deviceList_;
    std::optional<ERAudioDevice> selectedDevice_;
};

} // namespace skrim
