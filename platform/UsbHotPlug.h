#pragma once

#include <libusb-1.0/libusb.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace skrim {

/// Tells of the USB devices that come and go, from a libusb context and an event thread of its own. The program that
/// links this chooses the libusb that it runs on.
class UsbHotPlug {
public:
    /// A device that came or went, as its descriptor and its place on the bus tell.
    struct Event {
        bool arrived = false;
        uint16_t vendorId = 0;
        uint16_t productId = 0;
        int bus = 0;
        int address = 0;
        /// The ports from the root hub down to the device.
        std::vector<uint8_t> ports;
    };

    /// Runs on the event thread, inside libusb's event handling: it must neither block nor wait for a transfer. A
    /// device whose descriptor cannot be read is not told.
    using Callback = std::function<void(const Event& event)>;

    /// With `reportPresent`, the devices that are plugged in already are told as arrivals first.
    UsbHotPlug(Callback callback, bool reportPresent);
    ~UsbHotPlug();
    UsbHotPlug(const UsbHotPlug&) = delete;
    UsbHotPlug& operator=(const UsbHotPlug&) = delete;

    /// Whether it hears of devices: libusb could register the callback.
    bool watching() const { return eventThread_.joinable(); }

private:
    static int onEvent(libusb_context*, libusb_device* device, libusb_hotplug_event event, void* watch);

    const Callback callback_;
    libusb_context* context_ = nullptr;
    std::atomic<bool> stopping_ = false;
    std::thread eventThread_;
};

} // namespace skrim
