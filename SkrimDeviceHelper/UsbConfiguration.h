#pragma once

#include "SkrimDeviceHelper/Owned.h"

#include <libusb-1.0/libusb.h>

#include <span>
#include <vector>

/// Reading a device's descriptors, whose lengths come from the device and are not trusted.
namespace skrim::helper {

using UsbConfiguration = Owned<libusb_config_descriptor, libusb_free_config_descriptor>;

[[nodiscard]] int readConfiguration(libusb_device_handle* handle, UsbConfiguration& configuration);

/// The alternate settings of all interfaces, in the descriptor's order.
std::vector<const libusb_interface_descriptor*> alternateSettings(const libusb_config_descriptor& configuration);

/// The class-specific descriptors that follow a setting, as far as they are whole.
std::vector<std::span<const uint8_t>> classDescriptors(const libusb_interface_descriptor& setting);

/// 0 when there is none; libuvc opens no such device.
int videoControlInterface(const libusb_config_descriptor& configuration);

/// The bytes that an isochronous endpoint carries in one interval.
int packetCapacity(const libusb_endpoint_descriptor& endpoint);

} // namespace skrim::helper
