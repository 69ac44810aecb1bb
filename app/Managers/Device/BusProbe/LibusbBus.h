#pragma once

#include "app/Managers/Device/BusProbe/UsbDeviceInterface.h"

#include <span>

struct libusb_context;

namespace skrim {

/// The machine's USB bus through libusb. Device and configuration descriptors and the configuration value come from
/// what the system has read already, so every device is listed even when it cannot be opened; strings and the other
/// requests need the device opened, and fail without. Of the port flags, Linux tells whether the device is a root hub
/// or hangs on one, and that it is connected and enabled; the port path stands in for the rest. The scanning thread
/// owns it.
class LibusbBus : public UsbBus {
public:
    LibusbBus();
    ~LibusbBus() override;
    LibusbBus(const LibusbBus&) = delete;
    LibusbBus& operator=(const LibusbBus&) = delete;

    std::vector<std::unique_ptr<UsbBusDevice>> devices() override;
    /// libusb's hot-plug notices, heard on a thread of the watch and told on the calling thread's event loop.
    std::unique_ptr<Watch> watch(std::function<void()> changed) override;

private:
    libusb_context* context_ = nullptr;
};

/// The location id of a device: the bus number in the top byte, then a nibble for each port of its path.
uint32_t locationIDOf(uint8_t bus, std::span<const uint8_t> ports);

/// The code that the tree prints for a libusb error.
IOReturn ioReturnOfLibusb(int error);

} // namespace skrim
