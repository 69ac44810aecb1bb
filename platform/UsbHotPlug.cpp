#include "platform/UsbHotPlug.h"

#include "platform/Log.h"

#include <algorithm>

namespace skrim {

UsbHotPlug::UsbHotPlug(Callback callback, bool reportPresent) : callback_(std::move(callback))
{
    int result = libusb_init(&context_);
    if (result == LIBUSB_SUCCESS) {
        result = libusb_hotplug_register_callback(
            context_, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT,
            reportPresent ? LIBUSB_HOTPLUG_ENUMERATE : LIBUSB_HOTPLUG_NO_FLAGS, LIBUSB_HOTPLUG_MATCH_ANY,
            LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY, onEvent, this, nullptr);
    }
    if (result != LIBUSB_SUCCESS) {
        logError("cannot watch for USB devices: %d", result);
        return;
    }
    eventThread_ = std::thread([this] {
        while (!stopping_)
            libusb_handle_events_completed(context_, nullptr);
    });
}

UsbHotPlug::~UsbHotPlug()
{
    if (eventThread_.joinable()) {
        stopping_ = true;
        libusb_interrupt_event_handler(context_);
        eventThread_.join();
    }
    if (context_)
        libusb_exit(context_);
}

int UsbHotPlug::onEvent(libusb_context*, libusb_device* device, libusb_hotplug_event event, void* watch)
{
    constexpr int kKeepWatching = 0;
    constexpr int kDeepestPortPath = 7; // what USB allows below a root hub
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS)
        return kKeepWatching;
    Event told{.arrived = event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED,
               .vendorId = descriptor.idVendor,
               .productId = descriptor.idProduct,
               .bus = libusb_get_bus_number(device),
               .address = libusb_get_device_address(device),
               .ports = std::vector<uint8_t>(kDeepestPortPath)};
    const int depth = libusb_get_port_numbers(device, told.ports.data(), int(told.ports.size()));
    told.ports.resize(std::max(depth, 0));
    static_cast<UsbHotPlug*>(watch)->callback_(told);
    return kKeepWatching;
}

} // namespace skrim
