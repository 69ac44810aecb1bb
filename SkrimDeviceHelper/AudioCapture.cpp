#include "SkrimDeviceHelper/AudioCapture.h"

#include "platform/Log.h"

namespace skrim::helper {
namespace {

constexpr int kAudioStreamingSubclass = 2;
constexpr int kHighestSampleRate = 48000;
constexpr size_t kRateBytes = 3;
constexpr int kTransferCount = 10;
constexpr int kPacketsPerTransfer = 10;

bool bringsSound(const libusb_interface_descriptor& setting)
{
    return setting.bInterfaceClass == LIBUSB_CLASS_AUDIO && setting.bInterfaceSubClass == kAudioStreamingSubclass &&
           setting.bNumEndpoints > 0 && (setting.endpoint[0].bEndpointAddress & LIBUSB_ENDPOINT_IN);
}

/// Reads the format type descriptor, a setting's second. Its rate is 0 when none that it lists will do.
std::optional<AudioFormat> uac_parse_format_type(const libusb_interface_descriptor& setting)
{
    enum Offset : size_t { FormatType = 3, Channels, SubframeSize, BitResolution, RateCount, Rates };
    const std::vector descriptors = classDescriptors(setting);
    if (descriptors.size() < 2 || descriptors[1].size() < Rates)
        return std::nullopt;

    const std::span<const uint8_t> bytes = descriptors[1];
    AudioFormat format{bytes[FormatType], bytes[Channels], bytes[SubframeSize], bytes[BitResolution]};
    const size_t rateCount = std::min<size_t>(bytes[RateCount], (bytes.size() - Rates) / kRateBytes);
    for (size_t index = 0; index < rateCount; ++index) {
        const std::span rateBytes = bytes.subspan(Rates + index * kRateBytes);
        const int rate = rateBytes[0] | rateBytes[1] << 8 | rateBytes[2] << 16;
        if (rate <= kHighestSampleRate)
            format.sampleRate = rate;
    }
    return format;
}

} // namespace

std::optional<AudioInterface> uac_find_streaming_interface(const libusb_config_descriptor& configuration)
{
    std::optional<AudioInterface> found;
    for (const libusb_interface_descriptor* setting : alternateSettings(configuration)) {
        const std::optional<AudioFormat> format =
            bringsSound(*setting) ? uac_parse_format_type(*setting) : std::nullopt;
        if (!format || format->sampleRate == 0)
            continue;
        const libusb_endpoint_descriptor& endpoint = setting->endpoint[0];
        found = {setting->bInterfaceNumber, setting->bAlternateSetting, endpoint.bEndpointAddress,
                 packetCapacity(endpoint), *format};
    }
    return found;
}

uac_capture_state::uac_capture_state(libusb_device_handle* handle, AudioCallback callback)
    : handle_(handle), callback_(std::move(callback)),
      transfers_([this](const libusb_transfer& transfer) { return uac_deliver_transfer(transfer); })
{
}

uac_capture_state::~uac_capture_state()
{
    transfers_.stop();
    if (claimed_) {
        libusb_set_interface_alt_setting(handle_, interface_.number, 0);
        libusb_release_interface(handle_, interface_.number);
    }
    if (driverDetached_)
        libusb_attach_kernel_driver(handle_, interface_.number);
}

int uac_capture_state::uac_start_capture(const libusb_config_descriptor& configuration)
{
    const std::optional<AudioInterface> found = uac_find_streaming_interface(configuration);
    if (!found)
        return LIBUSB_ERROR_NOT_FOUND;
    interface_ = *found;

    if (const int code = uac_select_interface(); code != LIBUSB_SUCCESS)
        logWarning("cannot select the audio interface: %d", code);
    if (const int code = uac_set_sampling_freq(); code < 0)
        return code;
    const TransferRing::Shape shape{interface_.endpoint, kTransferCount, kPacketsPerTransfer,
                                    interface_.maxPacketBytes};
    return transfers_.start(handle_, shape);
}

int uac_capture_state::uac_select_interface()
{
    driverDetached_ = libusb_kernel_driver_active(handle_, interface_.number) == 1 &&
                      libusb_detach_kernel_driver(handle_, interface_.number) == LIBUSB_SUCCESS;
    const int code = libusb_claim_interface(handle_, interface_.number);
    claimed_ = code == LIBUSB_SUCCESS;
    return claimed_ ? libusb_set_interface_alt_setting(handle_, interface_.number, interface_.alternateSetting) : code;
}

int uac_capture_state::uac_set_sampling_freq()
{
    const auto request = [this](uint8_t requestType, uint8_t code) {
        constexpr uint16_t kSamplingFrequencyControl = 0x0100;
        constexpr unsigned kTimeoutMs = 500;
        const int rate = interface_.format.sampleRate;
        std::array<uint8_t, kRateBytes> bytes{uint8_t(rate), uint8_t(rate >> 8), uint8_t(rate >> 16)};
        return libusb_control_transfer(handle_, requestType, code, kSamplingFrequencyControl, interface_.endpoint,
                                       bytes.data(), bytes.size(), kTimeoutMs);
    };
    constexpr uint8_t kEndpointRequestOut = 0x22, kSetCurrent = 0x01;
    constexpr uint8_t kEndpointRequestIn = 0xA2, kGetCurrent = 0x81;
    const int result = request(kEndpointRequestOut, kSetCurrent);
    if (result >= 0)
        request(kEndpointRequestIn, kGetCurrent);
    return result;
}

std::optional<QByteArray> uac_transfer_pcm(const libusb_transfer& transfer)
{
    QByteArray pcm;
    for (int index = 0; index < transfer.num_iso_packets; ++index) {
        if (transfer.iso_packet_desc[index].status != LIBUSB_TRANSFER_COMPLETED)
            return std::nullopt;
        pcm.append(QByteArrayView(isoPacketData(transfer, index)));
    }
    return pcm.isEmpty() ? std::nullopt : std::optional(pcm);
}

bool uac_capture_state::uac_deliver_transfer(const libusb_transfer& transfer)
{
    if (transfer.status != LIBUSB_TRANSFER_COMPLETED)
        return false;
    if (const std::optional<QByteArray> pcm = uac_transfer_pcm(transfer))
        callback_(*pcm, interface_.format);
    return true;
}

} // namespace skrim::helper
