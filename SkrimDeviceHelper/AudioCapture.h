#pragma once

#include "SkrimDeviceHelper/TransferRing.h"
#include "SkrimDeviceHelper/UsbConfiguration.h"

#include <QByteArray>

#include <optional>

namespace skrim::helper {

struct AudioFormat {
    int formatType = 0;
    int channels = 0;
    int subframeSize = 0;
    int bitResolution = 0;
    int sampleRate = 0;
};

/// The setting of a USB Audio Class 1.0 interface that brings the microphone's sound.
struct AudioInterface {
    int number = 0;
    int alternateSetting = 0;
    uint8_t endpoint = 0;
    int maxPacketBytes = 0;
    AudioFormat format;
};

/// The last such setting of the configuration, at the last of its rates up to 48000 Hz.
std::optional<AudioInterface> uac_find_streaming_interface(const libusb_config_descriptor& configuration);

/// The sound of a completed transfer, its packets in order; nothing when it brought none or a packet is damaged.
std::optional<QByteArray> uac_transfer_pcm(const libusb_transfer& transfer);

/// One capture of the device's microphone: the interface it found, the callback, and the transfers that run while it
/// lasts. The destructor ends it and gives the interface back to the system.
class uac_capture_state {
public:
    /// Runs on the USB event thread.
    using AudioCallback = std::function<void(const QByteArray& pcm, const AudioFormat& format)>;

    uac_capture_state(libusb_device_handle* handle, AudioCallback callback);
    ~uac_capture_state();

    /// Call once. Gives 0 or a negative libusb error.
    [[nodiscard]] int uac_start_capture(const libusb_config_descriptor& configuration);

    /// The format that the capture found, once it has started.
    int uac_get_sample_rate() const { return interface_.format.sampleRate; }
    int uac_get_channels() const { return interface_.format.channels; }
    int uac_get_bit_resolution() const { return interface_.format.bitResolution; }
    int uac_get_format_type() const { return interface_.format.formatType; }
    int uac_get_subframe_size() const { return interface_.format.subframeSize; }

private:
    int uac_select_interface();
    int uac_set_sampling_freq();
    bool uac_deliver_transfer(const libusb_transfer& transfer);

    libusb_device_handle* handle_;
    AudioCallback callback_;
    AudioInterface interface_;
    bool driverDetached_ = false;
    bool claimed_ = false;
    TransferRing transfers_;
};

} // namespace skrim::helper
