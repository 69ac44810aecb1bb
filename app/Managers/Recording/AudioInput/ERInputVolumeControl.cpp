#include "app/Managers/Recording/AudioInput/ERInputVolumeControl.h"

#include "app/Managers/Recording/AudioInput/SoundServer.h"
#include "platform/Log.h"

namespace skrim {
namespace {

constexpr float kMuteThreshold = 0.005f;

void noteSuccess(pa_context*, int success, void* succeeded)
{
    *static_cast<bool*>(succeeded) = success != 0;
}

void noteMicrophone(pa_context*, const pa_source_info* source, int, void* devices)
{
    if (source && source->monitor_of_sink == PA_INVALID_INDEX)
        static_cast<QList<ERAudioDevice>*>(devices)->append({source->index, source->description, source->name});
}

void noteVolume(pa_context*, const pa_source_info* source, int, void* volume)
{
    if (source)
        *static_cast<std::optional<pa_cvolume>*>(volume) = source->volume;
}

std::optional<pa_cvolume> readVolume(SoundServer& server, quint32 deviceID)
{
    std::optional<pa_cvolume> volume;
    const bool answered =
        server.context() &&
        server.complete(pa_context_get_source_info_by_index(server.context(), deviceID, noteVolume, &volume));
    return answered ? volume : std::nullopt;
}

bool writeVolume(SoundServer& server, quint32 deviceID, const pa_cvolume& volume)
{
    bool succeeded = false;
    return server.context() &&
           server.complete(
               pa_context_set_source_volume_by_index(server.context(), deviceID, &volume, noteSuccess, &succeeded)) &&
           succeeded;
}

} // namespace

ERInputVolumeControl::ERInputVolumeControl()
    : server_(std::make_unique<SoundServer>()), deviceList_(listAllAudioDevices())
{
}

ERInputVolumeControl::~ERInputVolumeControl() = default;

QList<ERAudioDevice> ERInputVolumeControl::listAllAudioDevices()
{
    QList<ERAudioDevice> devices;
    pa_context* context = server_->context();
    const bool listed =
        context && server_->complete(pa_context_get_source_info_list(context, noteMicrophone, &devices));
    return listed ? devices : QList<ERAudioDevice>();
}

bool ERInputVolumeControl::selectInputDevice(const QString& name)
{
    const auto device = std::ranges::find(deviceList_, name, &ERAudioDevice::deviceName);
    if (device == deviceList_.end())
        return false;
    selectedDevice_ = *device;
    return true;
}

float ERInputVolumeControl::getInputDeviceVolume()
{
    if (!selectedDevice_) {
        logWarning("Error - No Audio Input Device is selected");
        return -1;
    }
    const std::optional<pa_cvolume> volume = readVolume(*server_, selectedDevice_->deviceID);
    if (!volume) {
        logWarning("Unable to read volume for device 0x%0x", selectedDevice_->deviceID);
        return 0;
    }
    return std::min(1.0f, float(pa_cvolume_max(&*volume)) / PA_VOLUME_NORM);
}

void ERInputVolumeControl::setInputDeviceVolume(float volume)
{
    if (!selectedDevice_)
        return logWarning("Device unknown");
    const quint32 deviceID = selectedDevice_->deviceID;
    const float level = std::clamp(volume, 0.0f, 1.0f);
    if (level != volume)
        logWarning("Tentative volume (%5.2f) was out of range; reset to %5.2f", volume, level);
    if (level < kMuteThreshold) {
        if (!setMute(true))
            logWarning("The device 0x%0x was not muted", deviceID);
        return;
    }

    std::optional<pa_cvolume> channels = readVolume(*server_, deviceID);
    if (!channels)
        return logWarning("The device 0x%0x does not have a volume to set", deviceID);
    pa_cvolume_scale(&*channels, pa_volume_t(std::ceil(level * PA_VOLUME_NORM)));
    if (!writeVolume(*server_, deviceID, *channels))
        logWarning("The device 0x%0x was unable to set volume", deviceID);
    if (!setMute(false))
        logWarning("Unable to set volume for device 0x%0x", deviceID);
}

bool ERInputVolumeControl::setMute(bool muted)
{
    bool succeeded = false;
    pa_context* context = server_->context();
    return context &&
           server_->complete(pa_context_set_source_mute_by_index(context, selectedDevice_->deviceID, muted, noteSuccess,
                                                                 &succeeded)) &&
           succeeded;
}

} // namespace skrim
