#include "SkrimDeviceHelper/HotPlugWatch.h"

#include "platform/Log.h"

namespace skrim::helper {

HotPlugWatch::HotPlugWatch(Handler attached, Handler removed)
    : attached_(std::move(attached)), removed_(std::move(removed))
{
    int result = libusb_init(&context_);
    if (result == LIBUSB_SUCCESS) {
        result = libusb_hotplug_register_callback(
            context_, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, LIBUSB_HOTPLUG_NO_FLAGS,
            LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY, onEvent, this, nullptr);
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

HotPlugWatch::~HotPlugWatch()
{
    if (eventThread_.joinable()) {
        stopping_ = true;
        libusb_interrupt_event_handler(context_);
        eventThread_.join();
    }
    if (context_)
        libusb_exit(context_);
}

int HotPlugWatch::onEvent(libusb_context*, libusb_device* device, libusb_hotplug_event event, void* watch)
{
    constexpr int kKeepWatching = 0;
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS)
        return kKeepWatching;

    auto& self = *static_cast<HotPlugWatch*>(watch);
    const Handler& handler = event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED ? self.attached_ : self.removed_;
    const UsbNotice notice{formatText("%03d/%03d", libusb_get_bus_number(device), libusb_get_device_address(device)),
                           {descriptor.idVendor, descriptor.idProduct}};
    if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT) {
        logInfo("\t-----USB Removed-----\t\n");
        logInfo("\tName:\t\t%@\n", notice.deviceName);
    }
    self.handlerQueue_.post([&handler, notice] { handler(notice); });
    return kKeepWatching;
}

} // namespace skrim::helper
