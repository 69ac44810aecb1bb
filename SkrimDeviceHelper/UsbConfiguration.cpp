#include "SkrimDeviceHelper/UsbConfiguration.h"

namespace skrim::helper {

int readConfiguration(libusb_device_handle* handle, UsbConfiguration& configuration)
{
    return acquire(configuration,
                   [&](auto** out) { return libusb_get_config_descriptor(libusb_get_device(handle), 0, out); });
}

std::vector<const libusb_interface_descriptor*> alternateSettings(const libusb_config_descriptor& configuration)
{
    std::vector<const libusb_interface_descriptor*> settings;
    for (const libusb_interface& interface : std::span(configuration.interface, configuration.bNumInterfaces)) {
        for (const libusb_interface_descriptor& setting : std::span(interface.altsetting, interface.num_altsetting))
            settings.push_back(&setting);
    }
    return settings;
}

std::vector<std::span<const uint8_t>> classDescriptors(const libusb_interface_descriptor& setting)
{
    constexpr size_t kShortestDescriptor = 2;
    std::vector<std::span<const uint8_t>> descriptors;
    std::span<const uint8_t> rest(setting.extra, setting.extra_length);
    while (!rest.empty() && rest[0] >= kShortestDescriptor && rest[0] <= rest.size()) {
        descriptors.push_back(rest.first(rest[0]));
        rest = rest.subspan(rest[0]);
    }
    return descriptors;
}

int videoControlInterface(const libusb_config_descriptor& configuration)
{
    constexpr int kVideoControlSubclass = 1;
    for (const libusb_interface_descriptor* setting : alternateSettings(configuration)) {
        if (setting->bInterfaceClass == LIBUSB_CLASS_VIDEO && setting->bInterfaceSubClass == kVideoControlSubclass)
            return setting->bInterfaceNumber;
    }
    return 0;
}

int packetCapacity(const libusb_endpoint_descriptor& endpoint)
{
    const int bytesPerTransaction = endpoint.wMaxPacketSize & 0x07FF;
    const int extraTransactions = (endpoint.wMaxPacketSize >> 11) & 0x03;
    return bytesPerTransaction * (extraTransactions + 1);
}

} // namespace skrim::helper
